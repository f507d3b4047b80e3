#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of its
// own size), an anchored position and a size delta. The local position stays
// the truth for the plain Transform API; anchored values are derived from it
// and the parent's rect, and children keep their anchored values when this
// rect changes.

#include <array>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    // `t` as a rect transform, or null. Cheaper than a dynamic_cast in the
    // common case, which layout passes hit for every child.
    static RectTransform* Of(Transform* t) {
        if (!t) return nullptr;
        if (t->traits().type == &typeid(RectTransform)) return static_cast<RectTransform*>(t);
        return dynamic_cast<RectTransform*>(t);
    }
    static const RectTransform* Of(const Transform* t) { return Of(const_cast<Transform*>(t)); }

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    const Vector2& pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around its pivot.
    void SetPivot(const Vector2& value);
    // Offset of the pivot from the anchor reference point, in parent units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    // The size minus the anchors' span of the parent's size.
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // In local space, relative to the pivot. Width and height may be
    // negative when the size delta says so; they are always finite.
    Rect rect() const;
    // The parent's rect, or an empty rect at the origin for a root (a
    // canvas drives its own size) and for a parent that is not a rect.
    Rect parentRect() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one parent edge (both anchors on that edge), at
    // `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The rect this transform would have under a parent rect `parent`.
    Rect RectFor(const Rect& parent) const;
    // The local position of the anchor reference point under `parent`.
    Vector2 AnchorReference(const Rect& parent) const;

    // Bumps whenever this rect's size or placement changes; layout and
    // scroll views compare it instead of keeping copies of the rect.
    uint32_t revision() const { return revision_; }

protected:
    void OnParentChanged() override;
    void OnSiblingIndexChanged() override { NotifyLayout(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    // After this rect changed from `oldRect`: children keep their anchored
    // values, layout hears of it.
    void RectChanged(const Rect& oldRect);
    void Rebase(const Rect& oldParent, const Rect& newParent);
    void SetLocalXY(const Vector2& xy);
    void NotifyLayout();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Ref<Transform> lastParent_;
    uint32_t revision_ = 0;
};

}  // namespace engine
