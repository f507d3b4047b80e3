#pragma once
// Position, rotation and scale of a GameObject, and its place in the
// hierarchy: a parent and children in sibling order. World poses are
// derived from the local ones and cached; a change marks the node and its
// descendants stale, so reading poses in deep, mostly still hierarchies
// costs a matrix read.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // --- hierarchy -------------------------------------------------------
    Transform* parent() const { return parent_; }
    // A parent that is this transform or one of its descendants is refused
    // with a logged error. worldPositionStays keeps the world pose; without
    // it the local pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null with a logged error when out of range.
    Transform* GetChild(int index) const;
    // Copy this before changing the hierarchy while walking it.
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    // Clamped to the parent's children.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names ("Panel/Button"); inactive
    // children are found too.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

    // --- local pose ------------------------------------------------------
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    // Degrees, each in 0..360.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees);

    // --- world pose ------------------------------------------------------
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees);
    // The world scale, approximate under skewed (rotated, non-uniformly
    // scaled) parents.
    Vector3 lossyScale() const;
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetRight(const Vector3& direction);

    // Points take position, rotation and scale; directions only rotation;
    // vectors rotation and scale.
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Self moves along the object's own axes (rotation, not scale).
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
        Translate(Vector3(x, y, z), relativeTo);
    }
    // Euler degrees; Self turns about the local axes.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) {
        Rotate(Vector3(x, y, z), relativeTo);
    }
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Turns forward towards the target; no change when the target is here.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);

    // Set by every pose change; only the user clears it.
    bool hasChanged = true;

protected:
    // After the parent changed (and the world pose was kept or not); the
    // UI's rect transform recomputes its layout here.
    virtual void OnParentChanged() {}
    // After this transform moved to another place among its siblings; a
    // layout group above arranges its children in sibling order.
    virtual void OnSiblingIndexChanged() {}
    // After the local pose changed.
    void MarkWorldDirty();

private:
    friend class Cloner;
    friend class LifeCycle;
    friend class MovedTransforms;

    void UpdateWorld() const;
    void DetachFromParent();
    // Tells the world's list of moved transforms.
    void QueueMove();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
    mutable bool worldDirty_ = true;
    // How many watch this transform's moves on the world's list, and its
    // place there while queued.
    uint16_t watchers_ = 0;
    int32_t movedAt_ = -1;
};

}  // namespace engine
