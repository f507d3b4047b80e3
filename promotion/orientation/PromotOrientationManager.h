#pragma once
// Applies a promotion window's orientation to the screen and gives the
// start-up one back. An auto-rotating configuration first forces a fixed
// orientation it allows and hands the screen to auto-rotation only once the
// device is held in another allowed orientation. One for the whole run,
// made with the promotion hub.

#include "engine/core/Ref.h"
#include "engine/device/DeviceTypes.h"
#include "engine/routine/MonoBehaviour.h"
#include "promotion/orientation/ScreenOrientationConfig.h"

namespace PromotSystem {

class PromotOrientationManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PromotOrientationManager";
    using Orientation = engine::ScreenOrientation;

    ScreenOrientationConfig oldInitOrientationConfig;
    ScreenOrientationConfig target;
    Orientation preOrientation = Orientation::AutoRotation;
    Orientation tempOrientation = Orientation::AutoRotation;
    bool needCheckScreenRotation = false;
    bool hasSetAutoRotation = false;
    bool allowPortraitUpsideDown = true;

    // Made once per run; none after it was destroyed.
    static PromotOrientationManager* Instance();
    static const char* GetTargetName() { return kTypeName; }
    static void RenameInstance();

    static Orientation screenOrientation();
    static Orientation deviceOrientation();
    static Orientation screenDirection();
    static Orientation deviceDirection();

    void SetOrientationConfig(const ScreenOrientationConfig& config);
    void SetOrientationConfig(Orientation orientation, bool autorotateToLandscapeRight, bool autorotateToLandscapeLeft,
                              bool autorotateToPortrait, bool autorotateToPortraitUpsideDown);
    void SetToInitOrientationConfig() { SetOrientationConfig(oldInitOrientationConfig); }
    static bool CheckIsAvailableOrientation(Orientation orientation, const ScreenOrientationConfig& config);
    static void SetScreenOrientationAndCheckUpsideDown(Orientation targetOrientation, bool& allowPortraitUpsideDown);
    static bool GetTargetScreenDirection(Orientation _deviceOrientation, Orientation& direction);
    std::string GetTargetConfigInfo() const;

    void Update() override;

    static void ResetStatics();

private:
    static bool Permits(Orientation orientation, const ScreenOrientationConfig& config);
    Orientation ChooseTemporary(Orientation s, Orientation d) const;

    static inline engine::Ref<PromotOrientationManager> _instance;
    static inline bool firstInit = true;
};

}  // namespace PromotSystem
