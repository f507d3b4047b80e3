/*
 * Derives a UI rectangle from its parent's rect and keeps placements consistent when either
 * changes. Rects are computed on demand up the parent chain; only the local position, anchors,
 * pivot and size delta are stored. Setters that reshape the rect record the old one first, change
 * the fields, then call RectChanged, which passes the old and new rects down through Rebase.
 * Children need both, because their stored local position still belongs to the old parent rect.
 * Layout is told last.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

// Bad values (NaN, infinities) from files or scripts must not spread
// through every rect below; they read as 0.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
// Cleans each component separately, so (NaN, 5) becomes (0, 5) and the good half survives.
Vector2 Finite(const Vector2& v) {
    return {Finite(v.x), Finite(v.y)};
}

const RectTransform* AsRect(const Transform* t) {
    return RectTransform::Of(t);
}

}  // namespace

Rect RectTransform::parentRect() const {
    if (const RectTransform* p = AsRect(parent())) return p->rect();
    return Rect();
}

// The rect's origin is the pivot, so x and y are minus the pivot's share of the size. With a
// parent 200 wide, anchors at 0 and 1, a size delta of -20 and pivot 0.5, the width is 180 and x
// is -90.
Rect RectTransform::RectFor(const Rect& parent) const {
    Vector2 size(parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    size = Finite(size);
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The pivot picks a point between the two anchors, which is then mapped into the parent's rect.
// For a parent with x -100 and width 200, anchors 0 and 1 and pivot 0.25 give -100 + 200 * 0.25 =
// -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 anchor(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                   anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return Finite(Vector2(parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y));
}

Rect RectTransform::rect() const {
    return RectFor(parentRect());
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& local = localPosition();
    return Vector2(local.x, local.y) - AnchorReference(parentRect());
}

void RectTransform::SetLocalXY(const Vector2& xy) {
    const Vector3& local = localPosition();
    Vector2 v = Finite(xy);
    // An unchanged position must not bump the revision, since readers take a bump as a real
    // change.
    if (v.x == local.x && v.y == local.y) return;
    SetLocalPosition(Vector3(v.x, v.y, local.z));
    ++revision_;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    SetLocalXY(Finite(value) + AnchorReference(parentRect()));
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return Vector3(a.x, a.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    SetAnchoredPosition(Vector2(value.x, value.y));
    const Vector3& local = localPosition();
    // The x and y are already placed by the call above; z has no anchor, so it is written directly
    // and only when it differs.
    if (local.z != Finite(value.z)) SetLocalPosition(Vector3(local.x, local.y, Finite(value.z)));
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    Vector2 v = Finite(value);
    if (v == anchorMin_) return;
    // The anchored position is derived from the anchors, so it must be read before they change and
    // written back after. The local position then moves to suit the new reference point.
    const Vector2 keep = anchoredPosition();
    const Rect old = rect();
    anchorMin_ = v;
    SetAnchoredPosition(keep);
    RectChanged(old);
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    Vector2 v = Finite(value);
    if (v == anchorMax_) return;
    const Vector2 keep = anchoredPosition();
    const Rect old = rect();
    anchorMax_ = v;
    SetAnchoredPosition(keep);
    RectChanged(old);
}

void RectTransform::SetPivot(const Vector2& value) {
    Vector2 v = Finite(value);
    if (v == pivot_) return;
    // The pivot shifts both the anchor reference and the rect's origin, so the children are
    // rebased even though the size stays the same.
    const Vector2 keep = anchoredPosition();
    const Rect old = rect();
    pivot_ = v;
    SetAnchoredPosition(keep);
    RectChanged(old);
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Vector2 v = Finite(value);
    if (v == sizeDelta_) return;
    const Rect old = rect();
    sizeDelta_ = v;
    RectChanged(old);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. Raising the offset by 10
// with pivot 0.25 shrinks the size by 10 and moves the position by 7.5, so offsetMax changes by
// 7.5 - 10 * 0.75 = 0.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset = Finite(value) - offsetMin();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, Vector2::one - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(position);
}

// Mirror of SetOffsetMin: the size grows by the offset and the position takes the pivot's share,
// which keeps offsetMin fixed.
void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = Finite(value) - offsetMax();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Rect parent = parentRect();
    float parentSize = i == 0 ? parent.width : parent.height;
    Vector2 delta = sizeDelta_;
    // Takes off what the anchors already span: 150 wanted in a parent 200 wide with anchors 0 and
    // 1 gives a delta of -50.
    delta[i] = Finite(size) - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    inset = Finite(inset);
    size = Finite(size);

    Vector2 aMin = anchorMin_, aMax = anchorMax_, delta = sizeDelta_;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    delta[axis] = size;
    Vector2 position = anchoredPosition();
    // Measured from the edge to the pivot, and negative for the top and right because the rect
    // lies inward. Right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60.
    position[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];

    // Set everything, then place once: the intermediate anchored positions
    // would be relative to half-changed anchors.
    const Rect old = rect();
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    sizeDelta_ = delta;
    SetAnchoredPosition(position);
    RectChanged(old);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& m = localToWorldMatrix();
    for (Vector3& c : corners) {
        c = m.MultiplyPoint3x4(c);
        // A matrix with extreme or bad values can still turn finite corners into non-finite ones.
        c = Vector3(Finite(c.x), Finite(c.y), Finite(c.z));
    }
    return corners;
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    auto c = GetLocalCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<size_t>(i)];
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<size_t>(i)];
}

// Call it after the fields are changed, with the rect from before. The revision and the layout
// request go out even when the rect comes out equal; the children are touched only when it
// differs.
void RectTransform::RectChanged(const Rect& oldRect) {
    ++revision_;
    const Rect now = rect();
    if (now.width != oldRect.width || now.height != oldRect.height || now.x != oldRect.x ||
        now.y != oldRect.y) {
        for (Transform* child : children()) {
            if (auto* r = Of(child)) r->Rebase(oldRect, now);
        }
    }
    NotifyLayout();
}

// Recovers the anchored position with the old parent rect, then applies it to the new one. The
// pivot is constant here, so an equal size means an equal rect and the walk down can stop.
void RectTransform::Rebase(const Rect& oldParent, const Rect& newParent) {
    const Vector3& local = localPosition();
    const Vector2 anchored = Vector2(local.x, local.y) - AnchorReference(oldParent);
    const Rect oldRect = RectFor(oldParent);
    SetLocalXY(anchored + AnchorReference(newParent));
    const Rect now = RectFor(newParent);
    if (now.width != oldRect.width || now.height != oldRect.height) {
        ++revision_;
        for (Transform* child : children()) {
            if (auto* r = Of(child)) r->Rebase(oldRect, now);
        }
        NotifyLayout();
    }
}

void RectTransform::NotifyLayout() {
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnParentChanged() {
    // The former parent lost a child and needs a new layout too, so it is marked before
    // lastParent_ is overwritten.
    if (auto* old = dynamic_cast<RectTransform*>(lastParent_.Get())) {
        LayoutRebuilder::MarkLayoutForRebuild(old);
    }
    lastParent_ = Ref<Transform>(parent());
    ++revision_;
    NotifyLayout();
}

void RectTransform::OnEnable() {
    // Records the parent so that a later move knows which one to notify.
    lastParent_ = Ref<Transform>(parent());
    NotifyLayout();
}

void RectTransform::OnDisable() {
    NotifyLayout();
}

}  // namespace engine
