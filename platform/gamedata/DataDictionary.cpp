/*
 * Parses the asset text into a list of records and builds two indexes over it: key to position,
 * and schema to keys. FromText fills all of them in one pass, and the lookups then read them
 * without changing anything.
 */
#include "gamedata/DataDictionary.h"

#include "engine/log/Debug.h"
#include "json/JsonText.h"

namespace gamedata {

std::unique_ptr<DataDictionary> DataDictionary::FromText(std::string_view text) {
    std::string error;
    auto document = jsonmap::JsonText::ParseOrdered(text, &error);
    if (!document) {
        engine::Debug::LogError("Game data: malformed JSON: " + error);
        return nullptr;
    }
    if (!document->is_object()) {
        engine::Debug::LogError(std::string("Game data: expected one JSON object, found ") +
                                document->type_name());
        return nullptr;
    }

    auto dictionary = std::make_unique<DataDictionary>();
    // An upper bound, since schema descriptions and rejected members are counted too.
    dictionary->records_.reserve(document->size());
    for (auto it = document->begin(); it != document->end(); ++it) {
        const std::string& key = it.key();
        // Tests the start of the key only: "_gdeSchema_Car" is skipped without a log line.
        if (key.rfind(kSchemaMemberPrefix, 0) == 0) continue;
        nlohmann::ordered_json& fields = it.value();
        if (key.empty()) {
            engine::Debug::LogError("Game data: a record with an empty key is left out");
            continue;
        }
        if (!fields.is_object()) {
            engine::Debug::LogError("Game data: record \"" + key +
                                    "\" is not an object and is left out");
            continue;
        }
        auto schema = fields.find(kSchemaField);
        if (schema == fields.end() || !schema->is_string() ||
            schema->get_ref<const std::string&>().empty()) {
            engine::Debug::LogError("Game data: record \"" + key +
                                    "\" names no schema and is left out");
            continue;
        }
        // Copied out because schema points into fields, which is moved into the record below.
        std::string schemaName = schema->get<std::string>();
        if (dictionary->byKey_.count(key)) continue;  // the parser already merged duplicates

        // Records a (Car), b (Track) and c (Car) give the schema order Car, Track, and Car holds
        // the keys a and c.
        auto [slot, inserted] = dictionary->keysBySchema_.try_emplace(schemaName);
        if (inserted) dictionary->schemaOrder_.push_back(schemaName);
        slot->second.push_back(key);
        // The size before the append is the new record's position, so this line must come before
        // emplace_back. Positions, unlike pointers, would survive a reallocation of records_.
        dictionary->byKey_.emplace(key, dictionary->records_.size());
        dictionary->records_.emplace_back(key, std::move(schemaName), std::move(fields));
    }
    return dictionary;
}

const FieldDictionary* DataDictionary::Find(std::string_view key) const {
    // The transparent hash lets a string_view be looked up without building a std::string.
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : &records_[it->second];
}

const std::vector<std::string>* DataDictionary::KeysOfSchema(std::string_view schema) const {
    auto it = keysBySchema_.find(schema);
    return it == keysBySchema_.end() ? nullptr : &it->second;
}

}  // namespace gamedata
