/*
 * Wraps each test in a setup that opens the preferences, then loads the asset, then clears the
 * log, and in a teardown that undoes the first two in reverse before deleting the folder.
 */
#pragma once
// A fresh store for each test: a preference store in a temporary folder,
// the log captured (console off), and the probe asset loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gamedata/GameDataStore.h"
#include "support/WorldFixture.h"

// Holds edge cases on purpose: probe2 has no fields of its own, probe1 names parts defined after
// it, and nodeA and nodeB point at each other in a ring.
inline constexpr const char* kProbeAsset = R"({
  "_gdeSchema_Probe": {"_gdeSchema": "Probe", "count": "int"},
  "probe1": {"_gdeSchema": "Probe", "count": 3, "flag": true, "ratio": 0.5, "label": "one",
             "tint": {"r": 1, "g": 0.5}, "part": "partA", "parts": ["partA", "partB"],
             "points": [{"x": 1, "y": 2, "z": 3}]},
  "partA": {"_gdeSchema": "Part", "size": 10},
  "probe2": {"_gdeSchema": "Probe"},
  "partB": {"_gdeSchema": "Part", "size": 20},
  "nodeA": {"_gdeSchema": "Node", "next": "nodeB"},
  "nodeB": {"_gdeSchema": "Node", "next": "nodeA"}
})";

class StoreFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        // Process id and test name keep test processes running side by side out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("gamedata_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        engine::PlayerPrefs::Open(dir_.string());
        ASSERT_TRUE(gamedata::GameDataStore::InitFromText(kProbeAsset));
        // Drops lines logged while loading, so tests can compare the whole log.
        log_.Clear();
    }
    void TearDown() override {
        gamedata::GameDataStore::Clear();
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    engine::CapturedLog log_;
};
