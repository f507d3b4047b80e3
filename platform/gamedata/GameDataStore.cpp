#include "gamedata/GameDataStore.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace gamedata {
namespace {

struct State {
    std::unique_ptr<DataDictionary> data;
    int depth = 0;
};

State& GetState() {
    static State state;
    return state;
}

const DataDictionary& EmptyDictionary() {
    static const DataDictionary empty;
    return empty;
}

}  // namespace

bool GameDataStore::Init(std::string_view resourceName) {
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
    GetState().data = DataDictionary::FromText(text);
    return GetState().data != nullptr;
}

void GameDataStore::Clear() {
    GetState().data.reset();
}

bool GameDataStore::IsLoaded() {
    return GetState().data != nullptr;
}

const DataDictionary& GameDataStore::Data() {
    const auto& data = GetState().data;
    return data ? *data : EmptyDictionary();
}

bool GameDataStore::HoldsRecord(std::string_view key, std::string_view schema) {
    const FieldDictionary* record = Data().Find(key);
    return record && record->Schema() == schema;
}

bool HoldsRecord(std::string_view key, std::string_view schema) {
    return GameDataStore::HoldsRecord(key, schema);
}

bool GameDataStore::BuildInto(DataRecord& record, std::string_view key,
                              const std::string& className, const std::string& schema) {
    State& state = GetState();
    if (state.depth >= kMaxReferenceDepth) {
        engine::Debug::LogError(className + ": game data references nest too deep at \"" +
                                std::string(key) + "\"");
        return false;
    }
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
