#include "gamedata/FieldDictionary.h"

#include "engine/log/Debug.h"
#include "gamedata/ValueForms.h"

namespace gamedata {

FieldDictionary::FieldDictionary(std::string key, std::string schema, nlohmann::ordered_json fields)
    : key_(std::move(key)), schema_(std::move(schema)), fields_(std::move(fields)) {}

const nlohmann::ordered_json* FieldDictionary::Find(std::string_view field) const {
    // The asset's record objects are small (a few dozen members), so the
    // ordered map's linear search is cheaper than keeping an index.
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        if (it.key() == field) return &it.value();
    }
    return nullptr;
}

bool FieldDictionary::Has(std::string_view field) const {
    return Find(field) != nullptr;
}

engine::Color FieldDictionary::GetColor(std::string_view field) const {
    engine::Color color = engine::Color::black;
    TryGet(field, color);
    return color;
}

void FieldDictionary::LogProblems(std::string_view field, const jsonmap::ReadContext& ctx) const {
    for (const std::string& problem : ctx.Problems()) {
        std::string line = "Game data: record \"" + key_ + "\" field \"";
        line += field;
        line += "\": " + problem;
        engine::Debug::LogError(line);
    }
}

}  // namespace gamedata
