#pragma once
// A game world for the garage's tests: the game data loaded afresh, the
// user record with a chosen balance, a dialog parent ("FWindow"), and the
// SDK hub with a rewarded video ready on request.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GDEDataExtensions.h"
#include "game/shell/Main.h"
#include "gamedata/GameDataStore.h"
#include "sdk/hub/SDKManager.h"
#include "support/SystemFixture.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace garage_test {

class GarageFixture : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        gamedata::GameDataStore::Clear();
        GDEDataExtensions::initDataFlag = true;
        engine::GameObject::Create("FWindow");
    }
    void TearDown() override {
        gamedata::GameDataStore::Clear();
        GDEDataExtensions::initDataFlag = true;
    }

    std::shared_ptr<GDEUserDataData> User(int32_t money) {
        auto user = Main::Sington()->GetUserData();
        user->set_money(money);
        return user;
    }
    // The stored balance, as the next run would read it.
    static int32_t StoredMoney() { return engine::PlayerPrefs::GetInt("UserData_money", -1); }

    // Makes the hub and waits for its first video to load.
    SDKManager* VideoReady() {
        SDKManager* hub = SDKManager::Instance();
        for (int i = 0; i < 40 && !hub->IsRewardAdReady(); ++i) Step(0.25f);
        EXPECT_TRUE(hub->IsRewardAdReady());
        return hub;
    }
    // Lets the video that plays now pay out (3 s on screen).
    void WatchToTheEnd() { Step(0.25f, 13); }

    static bool DialogShows(const std::string& text) {
        InfoWindowsCtrl* dialog = InfoWindowsCtrl::Current();
        return dialog && dialog->info && dialog->info->text() == text;
    }
};

}  // namespace garage_test
