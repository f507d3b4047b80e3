#pragma once
// The exit dialog: exit, close and more-games buttons, each tap and each
// showing counted under the dialog's analytics name.

#include <string>

#include "engine/routine/MonoBehaviour.h"
#include "sdk/hub/SDKManager.h"

class ExitGame : public engine::MonoBehaviour {
public:
    static constexpr const char* kDisplayPattern = " display times {0}";
    static constexpr const char* kTapPattern = " tap times {0}";

    std::string menuAnalyticsName = "exit page";
    bool moreGamesPublisherPageFlag = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    void Yes();
    void No();
    void ShowMoreGame();
    static void QuitGame();
    void LogButtonClickEvent(const std::string& buttonType);

    void Start() override;
};
