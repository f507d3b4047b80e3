/*
 * Turns JSON text into a list of widget rows and offers it to the resource system. A load by name
 * goes through the registered loader: LoadText, then Parse, then ownership of the result passes to
 * the asset. Parse gives up as a whole when the outer shape is wrong, but a bad row is logged and
 * left out while the others still load. Rows that repeat an id are kept.
 */
#include "ui/widget/WidgetDatabase.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"
#include "ui/util/ExtensityMethodLibrary/ExtensityMethod.h"

using Velgora::Widget::WidgetName;

// Equality covers all fields of a row, so one with the same id but another path stays. Of several
// equal rows the first is removed.
void WidgetDatabase::Remove(const WidgetData& npc) {
    auto it = std::find(database.begin(), database.end(), npc);
    if (it != database.end()) database.erase(it);
}

void WidgetDatabase::RemoveAt(int index) {
    if (index < 0 || index >= COUNT()) {
        engine::Debug::LogError("WidgetDatabase.RemoveAt: index " + std::to_string(index) +
                                " is out of range 0.." + std::to_string(COUNT() - 1));
        return;
    }
    database.erase(database.begin() + index);
}

// The pointer leads into the vector: adding, removing or sorting rows can leave it dangling or
// pointing at a different row.
const WidgetData* WidgetDatabase::GameUI(int index) const {
    if (index < 0 || index >= COUNT()) {
        engine::Debug::LogError("WidgetDatabase.GameUI: index " + std::to_string(index) +
                                " is out of range 0.." + std::to_string(COUNT() - 1));
        return nullptr;
    }
    return &database[static_cast<size_t>(index)];
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    // std::sort is not stable, so rows sharing an id may change their relative order, and with it
    // which one a first-match search finds.
    std::sort(database.begin(), database.end(), [](const WidgetData& a, const WidgetData& b) {
        return ExtensityMethodLibrary::ExtensityMethod::CompareNames(ToString(a.Id),
                                                                     ToString(b.Id)) < 0;
    });
}

std::unique_ptr<WidgetDatabase> WidgetDatabase::Parse(std::string_view text,
                                                      std::string_view source) {
    const std::string where(source);
    nlohmann::json doc =
        engine::JsonInput::Parse(text).value_or(nlohmann::json::value_t::discarded);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("database") ||
        !doc["database"].is_array()) {
        engine::Debug::LogError("WidgetDatabase '" + where +
                                "' is not a widget database (expected {\"database\": [...]})");
        return nullptr;
    }
    auto db = std::make_unique<WidgetDatabase>();
    db->SetName(where);
    int index = 0;
    for (const nlohmann::json& row : doc["database"]) {
        // Counted before any check, so the logged number is the row's zero-based place in the file
        // even after earlier rows were skipped.
        const int at = index++;
        auto bad = [&](const std::string& why) {
            engine::Debug::LogError("WidgetDatabase '" + where + "' row " + std::to_string(at) +
                                    " skipped: " + why);
        };
        if (!row.is_object()) {
            bad("not an object");
            continue;
        }
        WidgetData data;
        const nlohmann::json id = row.value("Id", nlohmann::json());
        // Unsigned values are tested as such because is_number_integer is true for them too. The
        // range test comes before the narrowing to int: 4294967298 would otherwise wrap to 2 and
        // pass as a different id.
        const bool intId = id.is_number_unsigned() ? std::in_range<int>(id.get<uint64_t>())
                                                   : id.is_number_integer() &&
                                                         std::in_range<int>(id.get<int64_t>());
        if (intId && Velgora::Widget::IsWidgetName(id.get<int>())) {
            data.Id = static_cast<WidgetName>(id.get<int>());
        } else if (id.is_string() && Velgora::Widget::WidgetNameFromString(id.get<std::string>())) {
            data.Id = *Velgora::Widget::WidgetNameFromString(id.get<std::string>());
        } else {
            bad("unknown Id " + engine::JsonInput::Excerpt(id));
            continue;
        }
        // A missing field takes the default given here, but a field that is present with the wrong
        // type, null included, makes the row fail the check below.
        const nlohmann::json path = row.value("perfabPath", nlohmann::json(""));
        const nlohmann::json pool = row.value("PoolOnLoad", nlohmann::json(false));
        const nlohmann::json dialog = row.value("dialogWidget", nlohmann::json(false));
        if (!path.is_string() || !pool.is_boolean() || !dialog.is_boolean()) {
            bad("perfabPath must be text, PoolOnLoad and dialogWidget flags");
            continue;
        }
        data.perfabPath = path.get<std::string>();
        data.PoolOnLoad = pool.get<bool>();
        data.dialogWidget = dialog.get<bool>();
        db->database.push_back(std::move(data));
    }
    return db;
}

void WidgetDatabase::RegisterLoader() {
    engine::Resources::RegisterLoader<WidgetDatabase>(
        [](std::string_view name) -> engine::Resources::Asset {
            std::optional<std::string> text = engine::Resources::LoadText(name);
            if (!text) return nullptr;
            std::unique_ptr<WidgetDatabase> db = Parse(*text, name);
            if (!db) return nullptr;
            return engine::Resources::Asset(std::move(db));
        });
}
