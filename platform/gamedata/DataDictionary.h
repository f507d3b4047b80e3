#pragma once
// Every record of the game-data asset, in the order the asset lists them,
// with the record keys of each schema in that same order. Built once from
// the asset's JSON text; members whose key starts with "_gdeSchema_"
// describe schemas and are not records.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gamedata/FieldDictionary.h"

namespace gamedata {

class DataDictionary {
public:
    static constexpr std::string_view kSchemaField = "_gdeSchema";
    static constexpr std::string_view kSchemaMemberPrefix = "_gdeSchema_";

    DataDictionary() = default;

    // Nothing (after logging why) when the text is not a JSON object.
    // Members that are not proper records are logged and left out; the
    // rest still load.
    static std::unique_ptr<DataDictionary> FromText(std::string_view text);

    const FieldDictionary* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Keys of the schema's records in asset order; null for a schema
    // without records.
    const std::vector<std::string>* KeysOfSchema(std::string_view schema) const;
    // Schema names in the order their first record appears.
    const std::vector<std::string>& Schemas() const { return schemaOrder_; }

    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    template <class V>
    using Index = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

    std::vector<FieldDictionary> records_;
    Index<size_t> byKey_;
    Index<std::vector<std::string>> keysBySchema_;
    std::vector<std::string> schemaOrder_;
};

}  // namespace gamedata
