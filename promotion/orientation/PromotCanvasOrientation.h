#pragma once
// Keeps a promotion window's root canvas in step with the screen: swaps the
// canvas's reference resolution between (short, long) and (long, short)
// when the screen's direction changes, shows the portrait-only or
// landscape-only objects, and, when its template says so, asks for the
// window's own orientation while enabled and gives the start-up one back
// when disabled.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/CanvasScaler.h"
#include "promotion/orientation/ScreenOrientationConfig.h"

namespace PromotSystem {

class PromotCanvasOrientation : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PromotCanvasOrientation";
    using Orientation = engine::ScreenOrientation;

    bool showDebugLog = false;
    engine::Event<> _canvasOrientationChangeEvent;
    std::vector<engine::Ref<engine::GameObject>> portraitStateItems;
    std::vector<engine::Ref<engine::GameObject>> landscapeStateItems;
    bool inChangeCanvasOrientation = false;
    bool detectCanvasOrientation = true;
    float detectCanvasOrientationDelay = 1;
    float detectCanvasOrientationLeft = 0.5f;
    bool setDeviceOrientation = false;
    ScreenOrientationConfig targetScreenOrientation;

    engine::CanvasScaler* rootCanvasScaler();
    Orientation canvasDirection();
    static Orientation screenDirection();
    static Orientation deviceDirection();

    void CheckCanvasOrientation();
    void SetCanvasToOrientation(Orientation target);
    void SetScreenStateItems();
    void SetScreenStateItems(Orientation state);
    void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.Invoke(); }
    void ChangeDeviceToTargetScreenOrientation();
    void ChangeDeviceBackToScreenOrientation();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine SetCanvasOrientation(Orientation target);
    void DebugLog(const std::string& line) const;

    engine::Ref<engine::CanvasScaler> _rootCanvasScaler;
    engine::Ref<engine::Transform> _rootParentItem;
};

}  // namespace PromotSystem
