#pragma once
// The menu scenes' back button: it first closes what the scene's widget
// stack shows (or re-opens the cached widgets), and only when nothing is
// open changes to its back scene. A second click within the guard time of
// real time is ignored, so it works while the game clock is frozen.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Button.h"

class MainBackButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> backButton;
    std::string backSceneName = "Cover";
    float clickMinInterval = 1.0f;
    bool checkifNeedItem = false;
    std::vector<engine::Ref<engine::GameObject>> conflitItems;

    static bool NeedBackButton(const std::string& backSceneName);
    static bool OnBackAction(engine::Object* aSender, const std::string& backSceneName);
    // The click: guarded, then OnBackAction.
    void OnBackClick();

    // Takes the button on the same object (what the editor's reset does).
    void Reset();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float lastClickTime = -1.0f;
    engine::Event<>::ListenerId listener_ = 0;
    engine::Ref<engine::Button> listenedButton_;
};
