/*
 * Start schedules Creat by name, Creat builds the dots under this object, and Update restyles them
 * each frame from the selector's nowPage. The index in points is the page number, so a destroyed
 * dot is skipped rather than removed.
 */
#include "ui/controls/PagePoint1.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"

void PagePoint1::Start() {
    points.clear();
    Invoke("Creat", kCreateDelay);
}

void PagePoint1::Creat() {
    for (const auto& point : points) {
        if (point) engine::Object::Destroy(point->gameObject());
    }
    points.clear();
    if (!selector) {
        engine::Debug::LogError(gameObject()->name() + " has no page selector to show dots for.");
        return;
    }
    for (int32_t i = 0; i < selector->maxPage; ++i) {
        engine::GameObject* dot = engine::GameObject::Create<engine::RectTransform>(
            "point" + std::to_string(i), gameObject()->scene());
        auto* image = dot->AddComponent<engine::Image>();
        // Dots have no size until Update gives them a sprite and calls SetNativeSize.
        engine::RectTransform::Of(dot->transform())->SetSizeDelta(engine::Vector2::zero);
        dot->transform()->SetParent(transform(), true);
        // SetParent keeps the world transform here, which can alter the local scale, so it is
        // reset afterwards.
        dot->transform()->SetLocalScale(engine::Vector3::one);
        points.emplace_back(image);
    }
    PlacePoints();
}

void PagePoint1::PlacePoints() {
    for (size_t i = 0; i < points.size(); ++i) {
        engine::Image* point = points[i].Get();
        if (!point) continue;
        // With positionOffset (5, 0) and the default distances, dot 2 lands at (25, 0).
        const float k = static_cast<float>(i);
        engine::RectTransform::Of(point->transform())
            ->SetAnchoredPosition(engine::Vector2(positionOffset.x + xDistance * k,
                                                  positionOffset.y + yDistance * k));
    }
}

void PagePoint1::Update() {
    if (freashPositionInRuntime) PlacePoints();
    if (points.empty()) return;
    // Every dot is reset before the chosen one is marked, so the previous page needs no tracking.
    for (const auto& point : points) {
        if (!point) continue;
        point->SetSprite(noChoosePoint.Get());
        point->SetNativeSize();
    }
    // A pager outside its page range marks no dot rather than reading past the row.
    if (!selector || selector->nowPage < 0 ||
        static_cast<size_t>(selector->nowPage) >= points.size())
        return;
    if (engine::Image* chosen = points[static_cast<size_t>(selector->nowPage)].Get()) {
        chosen->SetSprite(choosePoint.Get());
        chosen->SetNativeSize();
    }
}
