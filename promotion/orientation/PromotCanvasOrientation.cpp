#include "promotion/orientation/PromotCanvasOrientation.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/orientation/PromotOrientationManager.h"

namespace PromotSystem {

using O = engine::ScreenOrientation;

namespace {
void SetActiveIfDiffers(const std::vector<engine::Ref<engine::GameObject>>& items, bool active) {
    for (const auto& item : items) {
        if (engine::GameObject* go = item.Get(); go && go->activeSelf() != active) go->SetActive(active);
    }
}
}  // namespace

void PromotCanvasOrientation::DebugLog(const std::string& line) const {
    if (showDebugLog) PromotDebug::Log(line);
}

engine::CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
    if (!_rootCanvasScaler && !_rootParentItem) {
        if (auto* scaler = GetComponentInParent<engine::CanvasScaler>(true))
            _rootCanvasScaler = engine::Ref<engine::CanvasScaler>(scaler);
        _rootParentItem = engine::Ref<engine::Transform>(transform()->root());
    }
    return _rootCanvasScaler.Get();
}

O PromotCanvasOrientation::canvasDirection() {
    engine::CanvasScaler* scaler = rootCanvasScaler();
    if (scaler && scaler->referenceResolution.x < scaler->referenceResolution.y) return O::Portrait;
    return O::LandscapeLeft;
}

O PromotCanvasOrientation::screenDirection() { return PromotOrientationManager::screenDirection(); }
O PromotCanvasOrientation::deviceDirection() { return PromotOrientationManager::deviceDirection(); }

void PromotCanvasOrientation::CheckCanvasOrientation() {
    if (!rootCanvasScaler()) return;
    const O d = screenDirection();
    if (d != canvasDirection()) SetCanvasToOrientation(d);
}

void PromotCanvasOrientation::SetCanvasToOrientation(O target) {
    DebugLog(engine::text::Format("PromotCanvasOrientation.SetCanvasToOrientation. target : {0}, Canvas : {1}, Device : {2}",
                                  engine::ToString(target), engine::ToString(canvasDirection()),
                                  engine::ToString(deviceDirection())));
    StartCoroutine(SetCanvasOrientation(target));
}

engine::Routine PromotCanvasOrientation::SetCanvasOrientation(O target) {
    inChangeCanvasOrientation = true;
    const O d = ScreenOrientationConfig::ClampScreenDirectionType(target);
    DebugLog("PromotCanvasOrientation.SetCanvasOrientation. target:(" + std::string(engine::ToString(d)) + ")");
    if (engine::CanvasScaler* scaler = rootCanvasScaler()) {
        const engine::Vector2 r = scaler->referenceResolution;
        const float lo = std::min(r.x, r.y), hi = std::max(r.x, r.y);
        if (d == O::Portrait) scaler->referenceResolution = {lo, hi};
        else if (d == O::LandscapeLeft) scaler->referenceResolution = {hi, lo};
    }
    SetScreenStateItems(d);
    co_await engine::EndOfFrame{};
    TriggerOrientationChangeEvent();
    co_await engine::EndOfFrame{};
    inChangeCanvasOrientation = false;
    DebugLog("PromotCanvasOrientation. End SetCanvasOrientation : " + std::string(engine::ToString(d)));
}

void PromotCanvasOrientation::SetScreenStateItems() {
    SetScreenStateItems(rootCanvasScaler() ? canvasDirection() : screenDirection());
}

void PromotCanvasOrientation::SetScreenStateItems(O state) {
    SetActiveIfDiffers(portraitStateItems, state == O::Portrait);
    SetActiveIfDiffers(landscapeStateItems, state == O::LandscapeLeft);
}

void PromotCanvasOrientation::ChangeDeviceToTargetScreenOrientation() {
    if (!setDeviceOrientation) return;
    if (PromotOrientationManager* manager = PromotOrientationManager::Instance())
        manager->SetOrientationConfig(targetScreenOrientation);
}

void PromotCanvasOrientation::ChangeDeviceBackToScreenOrientation() {
    if (!setDeviceOrientation) return;
    if (PromotOrientationManager* manager = PromotOrientationManager::Instance())
        manager->SetOrientationConfig(manager->oldInitOrientationConfig);
}

void PromotCanvasOrientation::OnEnable() {
    CheckCanvasOrientation();
    inChangeCanvasOrientation = false;
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    DebugLog(engine::text::Format("PromotCanvasOrientation.OnEnable. detectCanvasOrientation:({0}), delay:({1})",
                                  detectCanvasOrientation, detectCanvasOrientationDelay));
    ChangeDeviceToTargetScreenOrientation();
}

void PromotCanvasOrientation::OnDisable() { ChangeDeviceBackToScreenOrientation(); }

void PromotCanvasOrientation::Update() {
    if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0) {
        CheckCanvasOrientation();
    } else if (showDebugLog) {
        DebugLog(engine::text::Format(" target : {0}, Canvas : {1}, Device : {2}, Delay Left{3}, inchangeing {4}",
                                      engine::ToString(screenDirection()),
                                      rootCanvasScaler() ? std::string(engine::ToString(canvasDirection()))
                                                         : std::string(" null Canvas"),
                                      engine::ToString(deviceDirection()), detectCanvasOrientationLeft,
                                      inChangeCanvasOrientation));
    }
    if (detectCanvasOrientationLeft >= 0) detectCanvasOrientationLeft -= engine::Time::unscaledDeltaTime();
    if (!inChangeCanvasOrientation && (!portraitStateItems.empty() || !landscapeStateItems.empty()))
        SetScreenStateItems();
}

}  // namespace PromotSystem
