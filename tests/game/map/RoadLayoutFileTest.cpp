/*
 * Checks a patcher that edits a level's JSON as text. Scan walks the document, finds the single
 * RoadMapCreator and records where its three lists lie; Patched then splices new lists into those
 * spans and leaves the other bytes alone. Patched and span rely on a Scan that succeeded. A
 * refused document makes Scan return false with the reason in the error string.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/map/RoadLayoutFile.h"

namespace {

// Laid out to trip a plain text search: another component has a mapsName of its own, the lists
// stand in a different order from Patched's arguments with other fields between them, and one name
// contains escaped quotes.
const char* kLayout = R"({
 "root": {
  "name": "Level21",
  "components": [
   {"type": "Transform", "fields": {"mapsName": "not this one"}},
   {
    "type": "RoadMapCreator",
    "fields": {
     "mapsAnlge": [],
     "easyCount": 2,
     "mapsName": ["Old \"tile\""],
     "mapsPosition": [[0, 0, 220]],
     "BestTime": 13
    }
   }
  ]
 }
})";

TEST(RoadLayoutFile, PatchesOnlyTheThreeListsInPlace) {
    RoadLayoutFile file;
    std::string error;
    ASSERT_TRUE(file.Scan(kLayout, error)) << error;
    // As a float, 359.99999 rounds to exactly 360, the nearest value it can hold, and has to be
    // written as 0.
    const std::string out = file.Patched({"Dune", "Gap"}, {{0, 0, 220}, {0, 0.5f, 440.25f}},
                                         {{0, 359.99999f, 0}, {0, 90, 0}});
    const std::string text = kLayout;
    // Everything before the first list and after the last is untouched.
    EXPECT_EQ(text.substr(0, file.span(2).begin), out.substr(0, file.span(2).begin));
    // The new lists differ in length from the old ones, so the tail is lined up from the end of
    // the output. Span numbers do not follow the text: span 2 is mapsAnlge, first in the file, and
    // span 1 is mapsPosition, last in it.
    const std::string tail = text.substr(file.span(1).end);
    EXPECT_EQ(tail, out.substr(out.size() - tail.size()));
    auto doc = nlohmann::json::parse(out);
    const auto& f = doc["root"]["components"][1]["fields"];
    EXPECT_EQ(f["mapsName"], nlohmann::json({"Dune", "Gap"}));
    EXPECT_EQ(f["mapsPosition"], nlohmann::json::parse("[[0, 0, 220], [0, 0.5, 440.25]]"));
    EXPECT_EQ(f["mapsAnlge"], nlohmann::json::parse("[[0, 0, 0], [0, 90, 0]]"))
        << "a full turn is none";
    EXPECT_EQ(f["easyCount"], 2);
    EXPECT_EQ(doc["root"]["components"][0]["fields"]["mapsName"], "not this one");
    // Parsing would hide the layout, so the raw text is searched: one item per line, indented one
    // space deeper than its key.
    EXPECT_NE(out.find("     \"mapsName\": [\n      \"Dune\",\n      \"Gap\"\n     ],"),
              std::string::npos)
        << out;
}

TEST(RoadLayoutFile, RefusesWhatItCannotPatch) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // A reader that recursed once per bracket without a limit could exhaust the stack here, so the
    // depth has to be refused early.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Each text breaks one rule, and its error is a fragment looked for inside the full message.
    // The control character case is an ordinary literal, so its \t is a real tab inside the JSON
    // string; in a raw literal it would be a valid escape.
    const Case cases[] = {
        {"deep nesting", deep, "nesting too deep"},
        {"deep nesting inside the builder",
         R"({"type": "RoadMapCreator", "fields": {"mapsName": )" + std::string(300, '[') +
             std::string(300, ']') + "}}",
         "nesting too deep"},
        {"not JSON", R"({"type": "RoadMapCreator",)", "ends inside"},
        {"text after the document", "{} {}", "text after"},
        {"a bad number", R"({"a": 01})", "expected"},
        {"a raw control character", "{\"a\": \"x\ty\"}", "broken string"},
        {"no builder", R"({"type": "Map", "fields": {}})", "no RoadMapCreator"},
        {"two builders",
         R"([{"type": "RoadMapCreator", "fields": {}}, {"type": "RoadMapCreator", "fields": {}}])",
         "more than one"},
        {"a list missing",
         R"({"type": "RoadMapCreator", "fields": {"mapsName": [], "mapsPosition": []}})",
         "does not store mapsAnlge"},
        {"a list that is not one",
         R"({"type": "RoadMapCreator", "fields": {"mapsName": {}, "mapsPosition": [],
         "mapsAnlge": []}})",
         "mapsName is not a list"},
        {"a list stored twice",
         R"({"type": "RoadMapCreator", "fields": {"mapsName": [], "mapsName": [], "mapsPosition": [], "mapsAnlge": []}})",
         "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoadLayoutFile file;
        std::string error;
        EXPECT_FALSE(file.Scan(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(RoadLayoutFile, NumbersAreWrittenAsTheContentWritesThem) {
    struct Case {
        double value;
        const char* text;
    };
    // Values are rounded to four decimals and trailing zeros dropped, so 1.23456 becomes 1.2346
    // and 220 has no point. What rounds to nothing is a bare 0, without a sign: both -0.0 and
    // 1e-7.
    for (const Case& c : {Case{220, "220"}, Case{-0.0, "0"}, Case{0.1, "0.1"},
                          Case{1.23456, "1.2346"}, Case{-440.5, "-440.5"}, Case{1e-7, "0"}}) {
        EXPECT_EQ(c.text, RoadLayoutFile::Number(c.value)) << c.value;
    }
}

}  // namespace
