#include "promotion/orientation/PromotOrientationManager.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/text/Format.h"
#include "promotion/net/PromotDebug.h"

namespace PromotSystem {

using O = engine::ScreenOrientation;

namespace {
bool IsHeld(O o) { return static_cast<int>(o) >= 1 && static_cast<int>(o) <= 4; }
}  // namespace

void PromotOrientationManager::ResetStatics() {
    _instance = {};
    firstInit = true;
}

PromotOrientationManager* PromotOrientationManager::Instance() {
    if (!_instance && firstInit) {
        firstInit = false;
        engine::GameObject* go = engine::GameObject::Create(GetTargetName());
        auto* manager = go->AddComponent<PromotOrientationManager>();
        manager->target.name = "TargetOrientation";
        manager->oldInitOrientationConfig = ScreenOrientationConfig::InitOrientationConfig();
        engine::Object::DontDestroyOnLoad(go);
        _instance = engine::Ref<PromotOrientationManager>(manager);
    }
    return _instance.Get();
}

void PromotOrientationManager::RenameInstance() {
    if (auto* manager = _instance.Get()) manager->gameObject()->SetName(GetTargetName());
}

O PromotOrientationManager::screenOrientation() {
    if (engine::Application::isEditor())
        return engine::Screen::width() > engine::Screen::height() ? O::LandscapeRight : O::Portrait;
    return engine::Screen::orientation();
}

O PromotOrientationManager::deviceOrientation() {
    if (engine::Application::isEditor()) return screenOrientation();
    return static_cast<O>(static_cast<int>(engine::Screen::deviceOrientation()));
}

O PromotOrientationManager::screenDirection() {
    O s = screenOrientation();
    return s == O::LandscapeLeft || s == O::LandscapeRight ? O::LandscapeLeft : O::Portrait;
}

O PromotOrientationManager::deviceDirection() {
    O d = deviceOrientation();
    return IsHeld(d) ? d : screenOrientation();
}

void PromotOrientationManager::SetOrientationConfig(const ScreenOrientationConfig& config) {
    SetOrientationConfig(config.orientation, config.autorotateToLandscapeRight, config.autorotateToLandscapeLeft,
                         config.autorotateToPortrait, config.autorotateToPortraitUpsideDown);
}

bool PromotOrientationManager::Permits(O o, const ScreenOrientationConfig& c) {
    switch (o) {
        case O::Portrait: return c.autorotateToPortrait;
        case O::PortraitUpsideDown: return c.autorotateToPortraitUpsideDown;
        case O::LandscapeLeft: return c.autorotateToLandscapeLeft;
        case O::LandscapeRight: return c.autorotateToLandscapeRight;
        default: return false;
    }
}

void PromotOrientationManager::SetOrientationConfig(O orientation, bool right, bool left, bool portrait,
                                                    bool upsideDown) {
    target.orientation = orientation;
    target.autorotateToLandscapeRight = right;
    target.autorotateToLandscapeLeft = left;
    target.autorotateToPortrait = portrait;
    target.autorotateToPortraitUpsideDown = upsideDown && allowPortraitUpsideDown;
    const O s = screenOrientation();
    const O d = deviceOrientation();
    if (orientation != O::AutoRotation) {
        preOrientation = s;
        needCheckScreenRotation = false;
        hasSetAutoRotation = false;
        SetScreenOrientationAndCheckUpsideDown(target.orientation, allowPortraitUpsideDown);
        return;
    }
    const O t = ChooseTemporary(s, d);
    needCheckScreenRotation = true;
    hasSetAutoRotation = false;
    preOrientation = s;
    tempOrientation = t;
    SetScreenOrientationAndCheckUpsideDown(t, allowPortraitUpsideDown);
}

O PromotOrientationManager::ChooseTemporary(O s, O d) const {
    if (CheckIsAvailableOrientation(s, target)) return s;
    if (IsHeld(d) && Permits(d, target)) return d;
    if (preOrientation != O::AutoRotation && CheckIsAvailableOrientation(preOrientation, target)) return preOrientation;
    const bool right = target.autorotateToLandscapeRight, left = target.autorotateToLandscapeLeft;
    const bool portrait = target.autorotateToPortrait, upside = target.autorotateToPortraitUpsideDown;
    auto landscape = [&] { return right ? O::LandscapeRight : (left ? O::LandscapeLeft : O::LandscapeRight); };
    auto upright = [&] { return portrait ? O::Portrait : (upside ? O::PortraitUpsideDown : O::Portrait); };
    switch (s) {
        case O::Portrait: return upside && !portrait ? O::PortraitUpsideDown : landscape();
        case O::PortraitUpsideDown: return portrait && !upside ? O::Portrait : landscape();
        case O::LandscapeLeft: return right && !left ? O::LandscapeRight : upright();
        case O::LandscapeRight: return left && !right ? O::LandscapeLeft : upright();
        default:
            PromotDebug::LogError(engine::text::Format(
                "this shouldn't happen. didn't find target orientation. keep oldOrientation {0} as tempOrientation",
                engine::ToString(preOrientation)));
            return preOrientation;
    }
}

bool PromotOrientationManager::CheckIsAvailableOrientation(O o, const ScreenOrientationConfig& config) {
    if (config.orientation == O::AutoRotation) {
        switch (o) {
            case O::LandscapeRight: return config.autorotateToLandscapeRight;
            case O::Portrait: return config.autorotateToPortrait;
            case O::PortraitUpsideDown: return config.autorotateToPortraitUpsideDown;
            case O::LandscapeLeft: return config.autorotateToLandscapeLeft || config.autorotateToLandscapeRight;
            default: return false;
        }
    }
    switch (o) {
        case O::Portrait: return config.orientation == O::Portrait;
        case O::PortraitUpsideDown: return config.orientation == O::PortraitUpsideDown;
        case O::LandscapeLeft: return config.orientation == O::LandscapeLeft || config.orientation == O::LandscapeRight;
        case O::LandscapeRight: return config.orientation == O::LandscapeRight;
        default: return false;
    }
}

void PromotOrientationManager::SetScreenOrientationAndCheckUpsideDown(O targetOrientation,
                                                                      bool& allowPortraitUpsideDown) {
    engine::Screen::SetOrientation(targetOrientation);
    if (targetOrientation == O::PortraitUpsideDown && allowPortraitUpsideDown &&
        engine::Screen::orientation() == O::Portrait)
        allowPortraitUpsideDown = false;
}

bool PromotOrientationManager::GetTargetScreenDirection(O _deviceOrientation, O& direction) {
    if (!IsHeld(_deviceOrientation)) return false;
    direction = _deviceOrientation;
    return true;
}

std::string PromotOrientationManager::GetTargetConfigInfo() const {
    return oldInitOrientationConfig.ToString() + "\n" + target.ToString() +
           engine::text::Format("\npre:{0}, temp:{1}, needCheck:{2}, hasSetAuto:({3})", engine::ToString(preOrientation),
                                engine::ToString(tempOrientation), needCheckScreenRotation, hasSetAutoRotation);
}

void PromotOrientationManager::Update() {
    if (!needCheckScreenRotation) return;
    const O a = deviceOrientation();
    if (!IsHeld(a) || a == tempOrientation || !CheckIsAvailableOrientation(a, target)) return;
    SetScreenOrientationAndCheckUpsideDown(a, allowPortraitUpsideDown);
    engine::Screen::SetAutorotateToLandscapeRight(target.autorotateToLandscapeRight);
    engine::Screen::SetAutorotateToLandscapeLeft(target.autorotateToLandscapeLeft);
    engine::Screen::SetAutorotateToPortrait(target.autorotateToPortrait);
    engine::Screen::SetAutorotateToPortraitUpsideDown(target.autorotateToPortraitUpsideDown);
    engine::Screen::SetOrientation(target.orientation);
    needCheckScreenRotation = false;
}

}  // namespace PromotSystem
