#pragma once
// The static preference facade the game calls. It routes every call to the
// current world's PreferenceStore, which the engine services open on the
// world's data folder. Used before a store is open, it works from a
// memory-only store of that world and says so once in the log; with no
// world current it logs an error and answers with the given defaults.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
public:
    // Opens "prefs.sqlite" in dataDir, closing the store open before.
    static void Open(const std::string& dataDir);
    static void Open(const PreferenceStoreSettings& settings);
    static void Close();
    static bool IsOpen();
    // The world's open store, or its memory-only stand-in when none is open;
    // null, logged, with no world.
    static PreferenceStore* Store();

    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
