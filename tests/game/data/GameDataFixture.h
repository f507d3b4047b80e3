#pragma once
// A fresh start of the game data for each test: a preference store in a
// temporary folder, the real assets root, the store not yet loaded (so the
// first lookup loads "gde_data" as the game does) and the log captured.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GDEDataExtensions.h"
#include "gamedata/GameDataStore.h"
#include "support/WorldFixture.h"

class GameDataFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("game_data_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        engine::PlayerPrefs::Open(dir_.string());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        ResetGameData();
    }
    void TearDown() override {
        ResetGameData();
        engine::PlayerPrefs::Close();
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        std::filesystem::remove_all(dir_);
    }

    static void ResetGameData() {
        gamedata::GameDataStore::Clear();
        GDEDataExtensions::initDataFlag = true;
    }

    std::filesystem::path dir_;
    engine::CapturedLog log_;
};
