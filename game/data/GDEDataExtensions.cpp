/*
 * Starts the game data store on first use and answers key queries from it.
 */
#include "game/data/GDEDataExtensions.h"

void GDEDataExtensions::InitGDEDataManager() {
    if (!initDataFlag) return;
    if (!gamedata::GameDataStore::Init(kDataAssetName))
        engine::Debug::LogError("Error initializing!");
    initDataFlag = false;
}

// Initialises first, so callers need no set-up call of their own.
const gamedata::DataDictionary& GDEDataExtensions::GetDataDictionary() {
    InitGDEDataManager();
    return gamedata::GameDataStore::Data();
}

std::vector<std::string> GDEDataExtensions::GetKeysList(std::string_view schema) {
    const std::vector<std::string>* keys = GetDataDictionary().KeysOfSchema(schema);
    // Returns a copy, so callers may sort or trim it without touching the store's own list.
    return keys ? *keys : std::vector<std::string>();
}

bool GDEDataExtensions::ExistKey(std::string_view key) {
    if (GetDataDictionary().Contains(key)) return true;
    engine::Debug::LogError("Null Item Of Target Key:" + std::string(key));
    return false;
}
