#pragma once
// The field values of one record as the game-data asset gives them: the
// record key, its schema name and its fields by name. Records read their
// asset values through it; a value of the wrong kind is logged with the
// record key and field name and leaves the record's field as it was.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "gamedata/ValueForms.h"
#include "json/ReadContext.h"
#include "json/ValueConvert.h"

namespace gamedata {

class FieldDictionary {
public:
    FieldDictionary(std::string key, std::string schema, nlohmann::ordered_json fields);

    const std::string& Key() const { return key_; }
    const std::string& Schema() const { return schema_; }
    bool Has(std::string_view field) const;
    const nlohmann::ordered_json& Fields() const { return fields_; }

    // False (and `out` untouched) when the field is absent or cannot be
    // read as V; the latter is also logged. References are read as their
    // key text, record lists as arrays of keys.
    template <class V>
    bool TryGet(std::string_view field, V& out) const {
        const nlohmann::ordered_json* value = Find(field);
        if (!value) return false;
        jsonmap::ReadContext ctx;
        if (jsonmap::ReadValue(*value, out, ctx)) return true;
        LogProblems(field, ctx);
        return false;
    }

    // A colour field: black (0, 0, 0, 1) when absent; channels the object
    // lacks are taken from black too.
    engine::Color GetColor(std::string_view field) const;

private:
    const nlohmann::ordered_json* Find(std::string_view field) const;
    void LogProblems(std::string_view field, const jsonmap::ReadContext& ctx) const;

    std::string key_;
    std::string schema_;
    nlohmann::ordered_json fields_;
};

}  // namespace gamedata
