/*
 * Checks the path from game data text to typed records. ClassName turns a C++ type into a schema
 * name, DataDictionary parses the asset and indexes records by key and schema, and GameDataStore
 * builds typed objects from those records, with values saved in PlayerPrefs on top. The store and
 * the preferences are reached through static calls, so the store tests share a fixture, while the
 * dictionary tests make their own world and log. Bad input is expected to be logged and refused or
 * skipped, which is why most tests check the log as well as the result.
 */
#include <gtest/gtest.h>

#include "ProbeRecords.h"
#include "StoreFixture.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Base64.h"
#include "gamedata/ClassName.h"
#include "gamedata/DataDictionary.h"
#include "gamedata/GameDataStore.h"
#include "support/WorldFixture.h"

using engine::PlayerPrefs;
using gamedata::GameDataStore;

namespace probe_ns {
// Empty on purpose: only its name matters, being a template inside a namespace.
template <class T>
struct GDEBoxData {};
}  // namespace probe_ns

TEST(ClassName, SchemaComesFromTheSimpleClassName) {
    EXPECT_EQ(gamedata::ClassNameOf<GDEProbeData>(), "GDEProbeData");
    using Box = probe_ns::GDEBoxData<std::pair<int, int>>;
    // The namespace and the template arguments must both go. The argument here has a namespace and
    // a comma of its own, so cutting at the last :: of the full name would go wrong.
    EXPECT_EQ(gamedata::ClassNameOf<Box>(), "GDEBoxData");
    EXPECT_EQ(gamedata::SchemaNameOf<GDEProbeData>(), "Probe");
    EXPECT_EQ(gamedata::SchemaNameOf<probe_ns::GDEBoxData<int>>(), "Box");

    struct Case {
        const char* className;
        const char* schema;
    };
    for (const Case& c :
         {Case{"GDECarData", "Car"}, Case{"GDELevelDataData", "LevelData"},
          Case{"GDEUserDataData", "UserData"}, Case{"GDEUnlockTypeData", "UnlockType"},
          Case{"GDEXData", "X"}, Case{"GDEData", ""}, Case{"", ""}}) {
        // The GDE prefix and one Data suffix are removed, so GDELevelDataData keeps its inner Data
        // and gives LevelData. GDEData has nothing between the two and gives an empty name.
        EXPECT_EQ(gamedata::SchemaNameFromClassName(c.className), c.schema) << c.className;
    }
}

TEST(DataDictionary, IndexesRecordsBySchemaInAssetOrder) {
    testing_support::TestWorld world;
    // The capture has to exist before the text is parsed, or messages from parsing would be
    // missed.
    engine::CapturedLog log;
    auto data = gamedata::DataDictionary::FromText(kProbeAsset);
    ASSERT_TRUE(data);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(data->size(), 6u) << "the schema description is not a record";
    EXPECT_EQ(*data->KeysOfSchema("Probe"), (std::vector<std::string>{"probe1", "probe2"}));
    EXPECT_EQ(*data->KeysOfSchema("Part"), (std::vector<std::string>{"partA", "partB"}));
    // An unknown schema gives a null pointer, not an empty list, so callers must check before they
    // dereference.
    EXPECT_EQ(data->KeysOfSchema("Car"), nullptr);
    // Schemas come in a fixed order that is not alphabetical, Probe before Part.
    EXPECT_EQ(data->Schemas(), (std::vector<std::string>{"Probe", "Part", "Node"}));
    EXPECT_FALSE(data->Contains("_gdeSchema_Probe"));
    EXPECT_EQ(data->Find("partB")->Schema(), "Part");
}

TEST(DataDictionary, LeavesOutMembersThatAreNotRecords) {
    testing_support::TestWorld world;
    engine::CapturedLog log;
    auto data = gamedata::DataDictionary::FromText(
        R"({"a": 5, "b": {"size": 1}, "c": {"_gdeSchema": 7}, "": {"_gdeSchema": "Part"},
            "d": {"_gdeSchema": "Part"}})");
    ASSERT_TRUE(data);
    // Members that cannot be used are dropped one by one and the rest still loads. A schema that
    // is a number, as in "c", is treated like a missing one.
    EXPECT_EQ(data->size(), 1u);
    EXPECT_TRUE(data->Contains("d"));
    EXPECT_EQ(log.Lines(engine::LogType::Error),
              (std::vector<std::string>{"Game data: record \"a\" is not an object and is left out",
                                        "Game data: record \"b\" names no schema and is left out",
                                        "Game data: record \"c\" names no schema and is left out",
                                        "Game data: a record with an empty key is left out"}));
}

TEST(DataDictionary, RefusesTextThatIsNotOneObject) {
    // The deep nesting must be refused without exhausting the stack. The last text has a NUL after
    // a valid object, and a parser that stopped there as at the end of a C string would accept it.
    const std::string texts[] = {
        "",
        "{\"a\":",
        "[1, 2]",
        "\"text\"",
        R"({"d": {"_gdeSchema": "Part", "x": )" + std::string(100000, '[') +
            std::string(100000, ']') + "}}",
        std::string(R"({"d": {"_gdeSchema": "Part"}})") + '\0' + "junk",
    };
    for (const std::string& text : texts) {
        // World and log are made anew for every text, so the count of one line below belongs to
        // that text alone.
        testing_support::TestWorld world;
        engine::CapturedLog log;
        EXPECT_FALSE(gamedata::DataDictionary::FromText(text)) << text.substr(0, 40);
        ASSERT_EQ(log.Lines().size(), 1u) << text.substr(0, 40);
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        EXPECT_EQ(log.Lines()[0].rfind("Game data: ", 0), 0u);
        // Some of the texts are over 200000 characters long, so the message must not quote the
        // whole input.
        EXPECT_LT(log.Lines()[0].size(), 300u);
    }
}

TEST(DataDictionary, ARepeatedKeyKeepsItsFirstPlaceAndLastValue) {
    testing_support::TestWorld world;
    engine::CapturedLog log;
    auto data = gamedata::DataDictionary::FromText(
        R"({"b": {"_gdeSchema": "Part", "v": 1}, "a": {"_gdeSchema": "Part"},
            "b": {"_gdeSchema": "Part", "v": 2}})");
    ASSERT_TRUE(data);
    // The second "b" neither moves the key behind "a" nor lists it twice, and the repeat is not
    // logged.
    EXPECT_EQ(*data->KeysOfSchema("Part"), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(data->size(), 2u);
    EXPECT_TRUE(log.Lines().empty());
}

using GameDataStoreTest = StoreFixture;

TEST_F(GameDataStoreTest, BuildsRecordsFromAssetValues) {
    auto probe = GameDataStore::Build<GDEProbeData>("probe1");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->Key(), "probe1");
    EXPECT_EQ(probe->count(), 3);
    EXPECT_TRUE(probe->flag());
    EXPECT_EQ(probe->ratio(), 0.5f);
    EXPECT_EQ(probe->label(), "one");
    EXPECT_TRUE(probe->tint().ExactlyEquals({1, 0.5f, 0, 1})) << "missing channels come from black";
    ASSERT_TRUE(probe->part());
    EXPECT_EQ(probe->part()->size(), 10);
    ASSERT_EQ(probe->parts().size(), 2u);
    EXPECT_EQ(probe->parts()[1]->size(), 20);
    // Both refer to the same data record, but each reference gets an object of its own, so the
    // pointers differ.
    EXPECT_NE(probe->parts()[0], probe->part()) << "each reference is a record of its own";
    ASSERT_EQ(probe->points().size(), 1u);
    EXPECT_EQ(probe->points()[0].z, 3.0f);

    auto empty = GameDataStore::Build<GDEProbeData>("probe2");
    ASSERT_TRUE(empty);
    // Values that the record lacks fall back to defaults: zero, black and a null reference,
    // without a message.
    EXPECT_EQ(empty->count(), 0);
    EXPECT_TRUE(empty->tint().ExactlyEquals(engine::Color::black));
    EXPECT_FALSE(empty->part());
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(GameDataStoreTest, MissingKeyOrOtherSchemaFailsWithAnError) {
    EXPECT_FALSE(GameDataStore::Build<GDEProbeData>("probe9"));
    EXPECT_FALSE(GameDataStore::Build<GDEProbeData>("partA"));
    EXPECT_EQ(
        log_.Lines(engine::LogType::Error),
        (std::vector<std::string>{
            "GDEProbeData: no game data record with key \"probe9\"",
            "GDEProbeData: game data record \"partA\" is of schema \"Part\", not \"Probe\""}));
}

TEST_F(GameDataStoreTest, SavedValuesWinOverAssetValues) {
    // A saved value is found under the record key, an underscore and the field name.
    PlayerPrefs::SetInt("probe1_count", 42);
    PlayerPrefs::SetInt("probe1_flag", 0);
    PlayerPrefs::SetFloat("probe1_ratio", 0.25f);
    PlayerPrefs::SetString("probe1_label", "saved");
    PlayerPrefs::SetString("probe1_tint", R"({"r":0,"g":0,"b":1,"a":0.5})");
    PlayerPrefs::SetString("probe1_part", "partB");
    PlayerPrefs::SetString("probe1_parts", R"(["partB"])");
    PlayerPrefs::SetString("probe1_points", "BQ==");

    auto probe = GameDataStore::Build<GDEProbeData>("probe1");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->count(), 42);
    EXPECT_FALSE(probe->flag());
    EXPECT_EQ(probe->ratio(), 0.25f);
    EXPECT_EQ(probe->label(), "saved");
    EXPECT_TRUE(probe->tint().ExactlyEquals({0, 0, 1, 0.5f}));
    EXPECT_EQ(probe->part()->Key(), "partB");
    EXPECT_EQ(probe->part()->size(), 20);
    ASSERT_EQ(probe->parts().size(), 1u);
    EXPECT_EQ(probe->parts()[0]->Key(), "partB");
    // The asset gives this record one point. The saved value reads as a valid empty list, so it
    // replaces that point instead of counting as nothing saved.
    EXPECT_TRUE(probe->points().empty());
    EXPECT_TRUE(log_.Lines().empty());

    // Saved values of a referenced record apply when it is built for the
    // reference too.
    PlayerPrefs::SetInt("partB_size", 7);
    // The reference is built with the saved values of partB itself, so its size is 7 instead of
    // the asset's 20.
    EXPECT_EQ(GameDataStore::Build<GDEProbeData>("probe1")->part()->size(), 7);
}

TEST_F(GameDataStoreTest, OnlyAStoredOneReadsAsTrue) {
    for (int stored : {1, 0, 2, -1}) {
        PlayerPrefs::SetInt("probe2_flag", stored);
        // The flag is compared with 1, not tested for being non-zero, so 2 and -1 read as false.
        EXPECT_EQ(GameDataStore::Build<GDEProbeData>("probe2")->flag(), stored == 1) << stored;
    }
}

TEST_F(GameDataStoreTest, UnusableSavedValuesKeepTheAssetValueAndAreLogged) {
    struct Case {
        const char* key;
        // Chooses whether the value is saved as text or as a float. Several cases depend on the
        // wrong kind being stored, such as the count saved as text or the flag as a float.
        bool asText;
        const char* text;
        float number;
        const char* line;
    };
    const Case cases[] = {
        {"probe1_count", true, "12", 0,
         "Game data: saved value \"probe1_count\" is not an integer; the game data value is kept"},
        {"probe1_flag", false, nullptr, 1.0f,
         "Game data: saved value \"probe1_flag\" is not an integer flag; the game data value is "
         "kept"},
        {"probe1_label", false, nullptr, 0.0f,
         "Game data: saved value \"probe1_label\" is not text; the game data value is kept"},
        {"probe1_tint", true, "red", 0,
         "Game data: saved value \"probe1_tint\" is not a colour; the game data value is kept"},
        {"probe1_part", true, "partZ", 0,
         "Game data: saved value \"probe1_part\" names \"partZ\", which the game data lacks; the "
         "game data value is kept"},
        {"probe1_part", true, "probe2", 0,
         "Game data: saved value \"probe1_part\" names \"probe2\", which the game data lacks; the "
         "game data value is kept"},
        {"probe1_parts", true, R"(["partA","partZ"])", 0,
         "Game data: saved value \"probe1_parts\" names \"partZ\", which the game data lacks; the "
         "game data value is kept"},
        {"probe1_parts", true, "partA", 0,
         "Game data: saved value \"probe1_parts\" is not a list of record keys; the game data "
         "value is kept"},
        {"probe1_points", true, "not*base64", 0,
         "Game data: saved value \"probe1_points\" is not a list of 3D vectors (not Base64); "
         "ignored"},
        {"probe1_points", true, "BAAAgD8AAABAAABAQA==", 0,
         "Game data: saved value \"probe1_points\" is not a list of 3D vectors (wrong list tag); "
         "ignored"},
        {"probe1_points", true, "BQAAgD8AAABA", 0,
         "Game data: saved value \"probe1_points\" is not a list of 3D vectors (partial "
         "element); ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case must have just one bad value. A leftover from the case before would add a
        // second log line and break the exact comparison below.
        PlayerPrefs::DeleteAll();
        log_.Clear();
        if (c.asText)
            PlayerPrefs::SetString(c.key, c.text);
        else
            PlayerPrefs::SetFloat(c.key, c.number);
        auto probe = GameDataStore::Build<GDEProbeData>("probe1");
        ASSERT_TRUE(probe);
        EXPECT_EQ(log_.Lines(), std::vector<std::string>{c.line});
        // Every field is checked in every case, so a bad value must neither change its own field
        // nor disturb another. A list with one unknown key is refused as a whole: partA and partZ
        // together still leave the asset's two parts.
        EXPECT_EQ(probe->count(), 3);
        EXPECT_TRUE(probe->flag());
        EXPECT_EQ(probe->label(), "one");
        EXPECT_EQ(probe->tint().r, 1.0f);
        EXPECT_EQ(probe->part()->Key(), "partA");
        EXPECT_EQ(probe->parts().size(), 2u);
        EXPECT_EQ(probe->points().size(), 1u);
    }
}

TEST_F(GameDataStoreTest, ReferenceCyclesAreCutNotFollowedForever) {
    auto node = GameDataStore::Build<GDENodeData>("nodeA");
    ASSERT_TRUE(node);
    int depth = 0;
    // This loop ends only because the chain was cut. Each step is an object of its own, and the
    // last one has a null next.
    for (auto at = node; at; at = at->next()) ++depth;
    EXPECT_EQ(depth, GameDataStore::kMaxReferenceDepth);
    // The whole log is compared, so the cut must be reported once and not again at each level on
    // the way back.
    EXPECT_EQ(
        log_.Lines(engine::LogType::Error),
        std::vector<std::string>{"GDENodeData: game data references nest too deep at \"nodeA\""});
}

TEST_F(GameDataStoreTest, InitFailuresLeaveNoRecords) {
    EXPECT_FALSE(GameDataStore::InitFromText("{ nope"));
    // A failed load also drops the records that were there before, so old data is not served after
    // the error.
    EXPECT_FALSE(GameDataStore::IsLoaded());
    EXPECT_TRUE(GameDataStore::Data().empty());
    EXPECT_FALSE(GameDataStore::Build<GDEPartData>("partA"));

    // The root now points at a directory without that asset, so Init fails at reading, not at
    // parsing.
    engine::Resources::SetRoot(dir_);
    // Clearing the log keeps messages from the first failure apart from the one expected next.
    log_.Clear();
    EXPECT_FALSE(GameDataStore::Init("gde_data"));
    EXPECT_TRUE(log_.Contains(engine::LogType::Error,
                              "Game data: cannot read the text asset \"gde_data\""));
    EXPECT_FALSE(GameDataStore::IsLoaded());
}
