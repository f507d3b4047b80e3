#pragma once
// Watches the back key: outside loading scenes, and while no promotion
// window covers the screen, it asks for an interstitial at the exit-dialog
// position and opens one exit dialog from its template. Without a template
// it says so every frame and never opens one.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

class CheckExitGame : public engine::MonoBehaviour {
public:
    static constexpr const char* kDialogName = "ExitGame";

    bool showAdaBeforeDialog = true;
    engine::Ref<engine::GameObject> exitGamePrefab;

    engine::GameObject* exitGameInstance() const { return exitGameInstance_.Get(); }

    void Update() override;

private:
    static bool PromotionWindowShowing();

    engine::Ref<engine::GameObject> exitGameInstance_;
};
