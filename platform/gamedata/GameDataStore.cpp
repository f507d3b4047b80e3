/*
 * Keeps the loaded game data as a service of the current world and builds records from it. Init
 * reads the text asset, InitFromText parses it, and lookups then go through Data, which answers
 * with an empty dictionary while nothing is loaded. BuildInto fills one record; its reference
 * fields lead back into BuildInto through BuildRecord, and the nesting depth is counted in the
 * shared state.
 */
#include "gamedata/GameDataStore.h"

#include "engine/assets/Resources.h"
#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"

namespace gamedata {
namespace {

// The world's game data: the dictionary loaded from "gde_data" and how
// deep record references are being followed right now.
struct State {
    // Null means not loaded; IsLoaded and Data both go by this pointer.
    std::unique_ptr<DataDictionary> data;
    int depth = 0;
};

State* GetState() {
    return engine::CurrentService<State>("GameDataStore");
}

// What Data() answers while nothing is loaded.
const DataDictionary kEmptyDictionary;

}  // namespace

bool GameDataStore::Init(std::string_view resourceName) {
    // Dropping the old records first means an unreadable asset leaves the store empty instead of
    // holding the previous data.
    Clear();
    auto text = engine::Resources::LoadText(resourceName);
    if (!text) {
        engine::Debug::LogError("Game data: cannot read the text asset \"" +
                                std::string(resourceName) + "\"");
        return false;
    }
    return InitFromText(*text);
}

bool GameDataStore::InitFromText(std::string_view text) {
    State* state = GetState();
    if (!state) return false;
    // Assigned even when parsing gives null, so a failed parse also discards what was loaded
    // before.
    state->data = DataDictionary::FromText(text);
    return state->data != nullptr;
}

void GameDataStore::Clear() {
    if (engine::World::Current() == nullptr) return;  // nothing was loaded
    GetState()->data.reset();
}

bool GameDataStore::IsLoaded() {
    const State* state = GetState();
    return state && state->data != nullptr;
}

const DataDictionary& GameDataStore::Data() {
    const State* state = GetState();
    return state && state->data ? *state->data : kEmptyDictionary;
}

bool GameDataStore::HoldsRecord(std::string_view key, std::string_view schema) {
    const FieldDictionary* record = Data().Find(key);
    // A key held under another schema counts as not held, the same test BuildInto makes.
    return record && record->Schema() == schema;
}

bool HoldsRecord(std::string_view key, std::string_view schema) {
    return GameDataStore::HoldsRecord(key, schema);
}

bool GameDataStore::BuildInto(DataRecord& record, std::string_view key,
                              const std::string& className, const std::string& schema) {
    State* current = GetState();
    if (!current) return false;
    State& state = *current;
    // The outermost record is built at depth 0, so with a limit of 8 a chain of eight records is
    // built and the ninth is refused. This also ends a cycle of records that name each other.
    if (state.depth >= kMaxReferenceDepth) {
        engine::Debug::LogError(className + ": game data references nest too deep at \"" +
                                std::string(key) + "\"");
        return false;
    }
    // Counts this build for as long as its fields load, and counts back on every way out, so
    // sibling references each start from the same depth.
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(state.depth);

    const std::string dataKey(key);
    const FieldDictionary* fields = Data().Find(key);
    if (fields && fields->Schema() == schema) {
        record.set_Key(dataKey);
        record.LoadFromDict(dataKey, *fields);
        // Has to follow LoadFromDict: saved values replace asset values, and a saved reference is
        // compared with the one the asset gave before a new record is built.
        record.LoadFromSavedData(dataKey);
        return true;
    }
    record.LoadFromSavedData(dataKey);
    record.set_Key(std::string());
    if (fields) {
        engine::Debug::LogError(className + ": game data record \"" + dataKey +
                                "\" is of schema \"" + fields->Schema() + "\", not \"" + schema +
                                "\"");
    } else {
        engine::Debug::LogError(className + ": no game data record with key \"" + dataKey + "\"");
    }
    return false;
}

}  // namespace gamedata
