/*
 * Counts the showing in Start and logs each tap before acting on it, so the count is sent before
 * the application quits or the dialog object is destroyed. With the default name, the exit tap is
 * logged as "exit page exit tap times {0}".
 */
#include "sdk/houseads/ExitGame.h"

#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/houseads/MoreGameButton.h"

void ExitGame::Start() { AnalyticsEvent::LogEventCount(menuAnalyticsName + kDisplayPattern); }

void ExitGame::LogButtonClickEvent(const std::string& buttonType) {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + kTapPattern);
}

void ExitGame::Yes() {
    LogButtonClickEvent("exit");
    QuitGame();
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    engine::Object::Destroy(gameObject());
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
    engine::Object::Destroy(gameObject());
}

void ExitGame::QuitGame() {
    engine::Application::Quit();
    engine::Debug::Log("ExitGame: the application quits");
}
