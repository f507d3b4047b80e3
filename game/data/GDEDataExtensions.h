#pragma once
// The lookups every screen and the level use on the game data: start the
// store once, list record keys by schema or by record class, build records
// by key, find a record in a list by key. Lookups never throw: a missing
// record is a logged error and a null or false result.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Debug.h"
#include "gamedata/ClassName.h"
#include "gamedata/DataDictionary.h"
#include "gamedata/GameDataStore.h"

class GDEDataExtensions {
public:
    // The text asset holding the game data.
    static constexpr const char* kDataAssetName = "gde_data";

    // True until the first InitGDEDataManager of the run; tests set it
    // again to start over.
    static bool initDataFlag;

    // Loads "gde_data" once per run (while initDataFlag is set). A failure
    // logs "Error initializing!"; the flag is cleared either way, so every
    // later lookup simply fails.
    static void InitGDEDataManager();
    static const gamedata::DataDictionary& GetDataDictionary();

    // The keys of the schema's records in asset order; empty for a schema
    // without records.
    static std::vector<std::string> GetKeysList(std::string_view schema);
    // Schema from the class name: "GDECarData" -> "Car".
    template <class T>
    static std::vector<std::string> GetKeysList() {
        return GetKeysList(gamedata::SchemaNameOf<T>());
    }
    // The records' keys in list order (empty text for a missing record).
    template <class T>
    static std::vector<std::string> GetKeysList(const std::vector<std::shared_ptr<T>>& dataValues) {
        std::vector<std::string> keys;
        keys.reserve(dataValues.size());
        for (const auto& data : dataValues) keys.push_back(data ? data->Key() : std::string());
        return keys;
    }

    // Logs "Null Item Of Target Key:" + key when the data lacks the key.
    static bool ExistKey(std::string_view key);

    // A freshly built record for `key`; false and null when the data lacks
    // the key.
    template <class T>
    static bool TryGetCustom(std::string_view key, std::shared_ptr<T>& value) {
        InitGDEDataManager();
        value = gamedata::GameDataStore::Build<T>(key);
        return value != nullptr;
    }
    template <class T>
    static std::shared_ptr<T> TryGetCustom(std::string_view key) {
        std::shared_ptr<T> value;
        TryGetCustom<T>(key, value);
        return value;
    }

    // One lookup per key in order; missing records are left out.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(const std::vector<std::string>& dataKeys) {
        std::vector<std::shared_ptr<T>> list;
        list.reserve(dataKeys.size());
        for (const std::string& key : dataKeys) {
            if (auto data = TryGetCustom<T>(key)) list.push_back(std::move(data));
        }
        return list;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(std::string_view schema) {
        return GetDataList<T>(GetKeysList(schema));
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList() {
        return GetDataList<T>(GetKeysList<T>());
    }

    // First index whose record has `targetKey`, or -1. An empty key logs
    // "Data Key is null"; missing or empty elements log
    // "Error : list[i] is null!" and are skipped.
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list,
                               std::string_view targetKey) {
        if (targetKey.empty()) {
            engine::Debug::LogError("Data Key is null");
            return -1;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& element = list[i];
            if (!element || element->IsEmpty()) {
                engine::Debug::LogError("Error : list[" + std::to_string(i) + "] is null!");
                continue;
            }
            if (element->Key() == targetKey) return static_cast<int>(i);
        }
        return -1;
    }
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list,
                               const std::shared_ptr<T>& data) {
        return GetElementIndex(list, data ? std::string_view(data->Key()) : std::string_view());
    }

    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::vector<std::shared_ptr<T>>& dataList,
                                           std::string_view key) {
        int index = GetElementIndex(dataList, key);
        return index < 0 ? nullptr : dataList[static_cast<size_t>(index)];
    }
    template <class T>
    static bool TryGetCustom(const std::vector<std::shared_ptr<T>>& dataList, std::string_view key,
                             std::shared_ptr<T>& value) {
        value = TryGetCustom(dataList, key);
        return value != nullptr;
    }

    template <class T>
    static bool IsNullOrEmpty(const std::shared_ptr<T>& value) {
        return !value || value->IsEmpty();
    }
};
