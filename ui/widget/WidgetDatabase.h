#pragma once
// The widget database: a data asset, loaded by name ("WidgetDatabase"), that
// says for every widget id which stored template makes it, whether it is kept
// for re-use after a pop and whether it is a dialog. Its file is JSON:
//   {"database": [{"Id": 2, "perfabPath": "Widgets/SettingPanel",
//                  "PoolOnLoad": true, "dialogWidget": true}, ...]}
// where "Id" is the id's number or its name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "ui/widget/WidgetName.h"

// One row of the database.
struct WidgetData {
    Velgora::Widget::WidgetName Id = Velgora::Widget::WidgetName::None;
    std::string perfabPath;
    bool PoolOnLoad = false;
    bool dialogWidget = false;
    friend bool operator==(const WidgetData&, const WidgetData&) = default;
};

class WidgetDatabase : public engine::Object {
public:
    static constexpr const char* kAssetName = "WidgetDatabase";

    void Add(const WidgetData& npc) { database.push_back(npc); }
    void Remove(const WidgetData& npc);
    // An index outside 0..COUNT-1 is logged and changes nothing.
    void RemoveAt(int index);
    int COUNT() const { return static_cast<int>(database.size()); }
    // Null (logged) for an index outside 0..COUNT-1.
    const WidgetData* GameUI(int index) const;
    // By the text name of each row's id, with the player-facing comparison.
    void SortAlphabeticallyAtoZ();
    std::vector<WidgetData>& GetDatabase() { return database; }
    const std::vector<WidgetData>& GetDatabase() const { return database; }

    // Reads a database from its JSON text; null (logged, naming `source`)
    // when the text is not a database. Rows with an unknown id are skipped
    // with a logged error.
    static std::unique_ptr<WidgetDatabase> Parse(std::string_view text, std::string_view source);
    // Lets Resources::Load<WidgetDatabase>(name) read resources/<name>.json.
    static void RegisterLoader();

private:
    std::vector<WidgetData> database;
};
