/*
 * Keeps the parent and child links of the hierarchy and derives world poses from local ones on
 * demand. Setters for world values convert into the parent's space and end in the local setters,
 * which store the value and call MarkWorldDirty; reads go through UpdateWorld, which recomputes a
 * stale node after its ancestors. The two share one invariant: below a stale node every descendant
 * is stale too. That lets marking stop early, so code that changes a local pose or a parent link
 * has to mark the node afterwards.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

Transform::~Transform() {
    // The world frees children before parents; this covers a transform that
    // is freed while still linked (world teardown of a broken hierarchy).
    for (Transform* child : children_) child->parent_ = nullptr;
    // Takes this node out of the parent's child list, and below out of the world's list of moved
    // transforms, so neither keeps a pointer to freed memory. movedAt_ is negative while it is not
    // queued.
    DetachFromParent();
    if (movedAt_ >= 0) {
        if (World* world = gameObject() ? gameObject()->world() : nullptr)
            world->movedTransforms().Drop(*this);
    }
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // From the back: children leave in bulk newest first (a scene going
    // live, a hierarchy torn down), which makes each removal constant time.
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base() lies one element further on, so it is advanced first. For
    // children A, B, C and this being C, std::next(it).base() points at C itself.
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again does nothing: the sibling order stays and no callback runs.
    if (parent == parent_) return;
    // A cycle would make the walks up the parent links in root, IsChildOf and UpdateWorld endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("Transform.SetParent: '" + GetName() +
                        "' cannot become a child of itself or of its own descendant '" +
                        parent->GetName() + "'.");
        return;
    }
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    if (worldPositionStays) {
        // The world pose has to be read before the links change, since it is derived through the
        // old parent.
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }
    DetachFromParent();
    parent_ = parent;
    // A new child goes to the end of the sibling order.
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPosition);
            localRotation_ = Quaternion::Inverse(parent->rotation()) * worldRotation;
            Vector3 ps = parent->lossyScale();
            // Dividing by the parent's world scale gives the local one: 6 under a parent scaled by
            // 2 becomes 3. Where the parent's scale is 0 the world value is taken as it is, which
            // avoids infinities.
            auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
            localScale_ = Vector3(divide(worldScale.x, ps.x), divide(worldScale.y, ps.y),
                                  divide(worldScale.z, ps.z));
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // Needed even when the world pose is kept, because the cached matrix was derived through the
    // old parent. The notifications come after it, so they see the new links and local pose.
    MarkWorldDirty();
    if (GameObject* go = gameObject(); go && go->world()) {
        go->world()->lifeCycle().HierarchyChanged(*go);
    }
    OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: index " + std::to_string(index) + " of " +
                        std::to_string(childCount()) + " on '" + GetName() + "'.");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots are ordered by creation within their scene.
        if (!gameObject()) return 0;
        // A root that is not found in its scene's list reports 0, as does a transform without a
        // GameObject.
        auto roots = gameObject()->scene().GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Roots are left alone, because their order is not held by any parent.
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int before = GetSiblingIndex();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places in the list without this child. For A, B, C, moving A to 3 leaves
    // two siblings, clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    if (index != before) OnSiblingIndexChanged();
}

void Transform::SetAsLastSibling() {
    // The size is one past the last valid place; SetSiblingIndex clamps it after taking this child
    // out.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "Panel//Button" and "/Panel/Button" find the same child as
        // "Panel/Button".
        if (step.empty()) continue;
        const Transform* next = nullptr;
        // The first child with the name is taken and the search does not come back to try a later
        // one of the same name.
        for (Transform* child : current->children_) {
            if (child->GetName() == step) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    // A path with no real step, such as "" or "/", has not moved from this node and gives null.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself. A null ancestor gives false, since the loop ends before
// comparing null.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, so the loop walks a copy.
    std::vector<Transform*> children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::MarkWorldDirty() {
    hasChanged = true;
    // Comes before the early return, so a watched node that is already stale but not queued still
    // gets onto the list.
    if (watchers_ && movedAt_ < 0) QueueMove();
    // Its descendants are stale already, each queued when it went stale
    // and not read since: reading any of them would have cleaned this node
    // too.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::QueueMove() {
    if (World* world = gameObject() ? gameObject()->world() : nullptr)
        world->movedTransforms().Queue(*this);
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // The parent is brought up to date first, which recurses up to the nearest clean ancestor.
        // This node is marked clean last, so a clean node has only clean ancestors.
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        // Rotation is accumulated apart from the matrix, so it does not have to be extracted from
        // one that also holds scale.
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation.normalized();
    MarkWorldDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkWorldDirty();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Vector3 Transform::position() const {
    return localToWorldMatrix().GetPosition();
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    // The order does not matter to the result: the position is stored in the parent's space, which
    // this node's own rotation does not affect.
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::lossyScale() const {
    return localToWorldMatrix().lossyScale();
}

void Transform::SetForward(const Vector3& direction) {
    SetRotation(Quaternion::LookRotation(direction));
}
void Transform::SetUp(const Vector3& direction) {
    // The rotation is built from the world axis and not from the current rotation, so any earlier
    // turn is replaced. SetRight works the same way.
    SetRotation(Quaternion::FromToRotation(Vector3::up, direction));
}
void Transform::SetRight(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::right, direction));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(position() + translation);
    } else {
        // The offset is turned but not scaled, so it is measured in world units. Under an
        // unrotated parent scaled by 2, a move of 1 along z changes the local position by 0.5.
        SetPosition(position() + TransformDirection(translation));
    }
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about the world's. Quaternion products do not commute, so the order
        // matters.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the pivot, then the object itself by the same amount. With the pivot
    // at (2,0,0) and the object at (3,0,0), 180 degrees about y turns the offset (1,0,0) into
    // (-1,0,0) and places it at (1,0,0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // The limit is on the squared length, so targets nearer than about 1e-6 units are ignored;
    // they give no usable direction.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

}  // namespace engine
