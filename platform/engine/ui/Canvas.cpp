/*
 * Keeps a screen-space root canvas fitted to the screen and works out the order in which canvases
 * draw. Nesting is not stored: each query walks up the parent objects to the nearest enabled
 * canvas, so enabling, disabling or moving one takes effect at the next call. Enabling registers
 * the canvas with the UiSystem, whose list is the source for sorting.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

Canvas* ParentCanvas(const Canvas& canvas) {
    // The walk starts at the parent object, so another canvas on the same object does not count as
    // a parent.
    GameObject* parent = canvas.gameObject()->parent();
    for (GameObject* go = parent; go; go = go->parent()) {
        for (Canvas* c : go->GetComponents<Canvas>()) {
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    // Switching to WorldSpace leaves the rect as it last was, because UpdateRootRect returns early
    // for that mode.
    renderMode_ = mode;
    UpdateRootRect();
}

void Canvas::SetScaleFactor(float factor) {
    if (!std::isfinite(factor) || factor < kMinScaleFactor) factor = kMinScaleFactor;
    if (factor == scaleFactor_) return;
    scaleFactor_ = factor;
    UpdateRootRect();
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* at = this;
    while (Canvas* parent = ParentCanvas(*at)) at = parent;
    return const_cast<Canvas*>(at);
}

int Canvas::renderOrder() const {
    if (overrideSorting_) return sortingOrder_;
    Canvas* parent = ParentCanvas(*this);
    // With a root at order 5, a nested canvas set to 9 answers 5, or 9 once it overrides sorting.
    return parent ? parent->renderOrder() : sortingOrder_;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Vector2 Canvas::pixelSize() const {
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::UpdateRootRect() {
    // The object test must come first, since isRootCanvas follows gameObject() to its parents.
    if (!gameObject() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Vector2 screen = pixelSize();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        float factor = scaler->ComputeScaleFactor(screen, Screen::dpi());
        // An enabled scaler wins over a factor given to SetScaleFactor.
        if (factor != scaleFactor_) scaleFactor_ = factor;
        referencePixelsPerUnit_ = scaler->referencePixelsPerUnit;
    }
    const float s = scaleFactor_;
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::zero);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // With both anchors at one point the size delta is the whole size. A 1920 x 1080 screen at
    // factor 2.4 gives a rect of 800 x 450, centred at (960, 540) and scaled back up by 2.4.
    rt->SetSizeDelta(Vector2(screen.x / s, screen.y / s));
    const Vector3 position(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    if (rt->localPosition() != position) rt->SetLocalPosition(position);
    const Vector3 scale(s, s, s);
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    if (rt->localRotation() != Quaternion::identity) rt->SetLocalRotation(Quaternion::identity);
}

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::Get()) ui->AddCanvas(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Get()) ui->RemoveCanvas(this);
}

std::vector<Canvas*> Canvas::SortedRootsAndOverrides() {
    std::vector<Canvas*> out;
    UiSystem* ui = UiSystem::Get();
    if (!ui) return out;
    for (Canvas* c : ui->canvases()) {
        if (!c->isActiveAndEnabled()) continue;
        // Nested canvases that do not override sorting are left out, as they share the order of
        // their parent.
        if (c->isRootCanvas() || c->overrideSorting()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->renderOrder() < b->renderOrder();
    });
    return out;
}

}  // namespace engine
