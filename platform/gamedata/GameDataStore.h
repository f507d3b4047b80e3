#pragma once
// The game-data store: parses the game-data text asset once, keeps its
// records by key and by schema, and builds record objects from the asset's
// values and the saved ones. Every lookup builds a new object; two objects
// of the same key are independent. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "gamedata/ClassName.h"
#include "gamedata/DataDictionary.h"
#include "gamedata/DataRecord.h"

namespace gamedata {

class GameDataStore {
public:
    // References nest (a vehicle names its items); deeper chains than this
    // mean a malformed asset and are cut with a logged error.
    static constexpr int kMaxReferenceDepth = 8;

    // Loads the text asset `resourceName` through Resources. On failure the
    // store holds no records, the reason is logged and the result is false.
    static bool Init(std::string_view resourceName);
    static bool InitFromText(std::string_view text);
    // Forgets the loaded records.
    static void Clear();
    static bool IsLoaded();

    // The loaded records; an empty dictionary when none are loaded.
    static const DataDictionary& Data();
    static bool HoldsRecord(std::string_view key, std::string_view schema);

    // A new record of class T for `key`: asset values, then saved values.
    // When the asset lacks the key (or holds it under another schema than
    // T's), the saved values are still loaded, the record is marked empty,
    // an error naming the class and the key is logged and the result is
    // null.
    template <class T>
    static std::shared_ptr<T> Build(std::string_view key) {
        static_assert(std::is_base_of_v<DataRecord, T>);
        auto record = std::make_shared<T>();
        if (!BuildInto(*record, key, ClassNameOf<T>(), SchemaNameOf<T>())) return nullptr;
        return record;
    }

private:
    static bool BuildInto(DataRecord& record, std::string_view key, const std::string& className,
                          const std::string& schema);
};

template <class R>
std::shared_ptr<R> BuildRecord(std::string_view key) {
    return GameDataStore::Build<R>(key);
}

}  // namespace gamedata
