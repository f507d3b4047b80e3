#pragma once
// The fade overlay of light scene changes: made from the stored template
// "changer" and kept across the load, it fades a full-screen picture in over
// real time, clears the tween library and loads the target when the screen
// is covered, then fades back out and removes itself. Only one change runs
// at a time; it remembers the name of the scene it left.

#include <string>

#include "engine/core/Ref.h"
#include "engine/image/Texture2D.h"
#include "engine/render/ImmediateGui.h"
#include "engine/routine/MonoBehaviour.h"

class ChangeScene : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplateName = "changer";

    // Does nothing while an object named "changer" exists.
    static void StartChange(const std::string& scenename, float caddtime);

    engine::Ref<engine::Texture2D> image;
    float nowalpha = 0.0f;
    // Opacity units per second of real time.
    float addtime = 5.0f;
    bool isOut = true;
    std::string loadName;
    // The scene that was loaded when the last fade-out completed.
    static inline std::string lastSceneName;
    double lastTime = 0.0;

    static void ResetStatics() { lastSceneName.clear(); }

    void OnGUI();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::ImmediateGui::HandlerId gui_ = 0;
};
