/*
 * Reads JSON text into C++ structs and writes it back through field maps, which pair member names
 * with member pointers. JsonText parses the text, the map of the target type assigns each listed
 * member, and ReadContext gathers a problem with its path for each member that is refused. A
 * context may also carry importers, which turn text into other types. Bad input leaves the old
 * field values in place, so most tests fill the target first and check what survives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "json/FieldMap.h"
#include "json/Importers.h"
#include "json/JsonText.h"

namespace {

using jsonmap::FieldMap;
using jsonmap::JsonText;
using jsonmap::ReadContext;

// The values have a gap at 2. Without an importer the mapping reads and writes this type as its
// number, so 3 becomes WatchAd.
enum class Kind : int { None = 0, Coin = 1, WatchAd = 3 };

struct Point {
    float x = 0, y = 0;
};

// A type the mapping cannot change is mapped through the trait.
struct Foreign {
    int id = 0;
};

struct Game {
    std::string name;
    int32_t price = -1;
    bool unlocked = false;
    double weight = 0;
    float ratio = 0;
    Kind kind = Kind::None;
    std::vector<Point> points;
    std::map<std::string, int> counts;
    std::optional<std::string> note;
    Foreign foreign;
    nlohmann::json extra;

    // The map is built once, on the first call, and shared from then on. The order of the Field
    // calls is also the order in which members are written, so moving one changes the output text.
    static const FieldMap<Game>& JsonFields() {
        static const auto map = FieldMap<Game>()
                                    .Field("name", &Game::name)
                                    .Field("price", &Game::price)
                                    .Field("unlocked", &Game::unlocked)
                                    .Field("weight", &Game::weight)
                                    .Field("ratio", &Game::ratio)
                                    .Field("kind", &Game::kind)
                                    .Field("points", &Game::points)
                                    .Field("counts", &Game::counts)
                                    .Field("note", &Game::note)
                                    .Field("foreign", &Game::foreign)
                                    .Field("extra", &Game::extra);
        return map;
    }
};

}  // namespace

// A specialisation has to stand in a namespace that encloses jsonmap, so this one comes after the
// unnamed namespace is closed. Point itself needs no member function for its mapping.
template <>
struct jsonmap::Fields<Point> {
    static const FieldMap<Point>& Get() {
        static const auto map = FieldMap<Point>().Field("x", &Point::x).Field("y", &Point::y);
        return map;
    }
};
template <>
struct jsonmap::Fields<Foreign> {
    static const FieldMap<Foreign>& Get() {
        static const auto map = FieldMap<Foreign>().Field("id", &Foreign::id);
        return map;
    }
};

TEST(FieldMap, ReadsListedMembersByNameAndIgnoresOthers) {
    Game game;
    // Differs from the default of -1, so the check below can tell a kept value from a reset one.
    game.price = 7;
    ReadContext ctx;
    ASSERT_TRUE(JsonText::Read(R"({"name":"Bus","unlocked":true,"weight":2.5,"ratio":0.25,
        "kind":3,"points":[{"x":1,"y":2},{"x":3}],"counts":{"a":1},"note":"hi",
        "foreign":{"id":9},"extra":{"k":[1]},"unknown":123})",
                               game, ctx));
    EXPECT_TRUE(ctx.Ok());
    EXPECT_EQ(game.name, "Bus");
    EXPECT_EQ(game.price, 7) << "an absent member keeps the field";
    EXPECT_TRUE(game.unlocked);
    EXPECT_EQ(game.weight, 2.5);
    EXPECT_EQ(game.ratio, 0.25f);
    EXPECT_EQ(game.kind, Kind::WatchAd);
    ASSERT_EQ(game.points.size(), 2u);
    EXPECT_EQ(game.points[1].x, 3);
    EXPECT_EQ(game.points[1].y, 0);
    EXPECT_EQ(game.counts.at("a"), 1);
    EXPECT_EQ(game.note, "hi");
    EXPECT_EQ(game.foreign.id, 9);
    EXPECT_EQ(game.extra["k"][0], 1);
}

TEST(FieldMap, BadMembersKeepTheirValueAndNameTheirPath) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text breaks one rule and must give exactly one problem. 4294967296 is 2^32, above the
    // int32 maximum of 2147483647. In the points case element 0 is good and element 1 is not, and
    // the whole list is still left as it was. A wrong root has no path, so its message starts
    // without one.
    const Case cases[] = {
        {R"({"price":"12"})", "price: expected an integer, found string"},
        {R"({"price":3.5})", "price: number 3.5 is out of range"},
        {R"({"price":4294967296})", "price: number 4294967296 is out of range"},
        {R"({"unlocked":1})", "unlocked: expected a flag, found number"},
        {R"({"name":5})", "name: expected text, found number"},
        {R"({"points":[{"x":1},{"x":"a"}]})", "points[1].x: expected a number, found string"},
        {R"({"foreign":[]})", "foreign: expected an object, found array"},
        {R"([1,2])", "expected an object, found array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Game game;
        game.name = "old";
        game.price = 7;
        game.points = {{9, 9}};
        ReadContext ctx;
        EXPECT_FALSE(JsonText::Read(c.text, game, ctx));
        ASSERT_EQ(ctx.Problems().size(), 1u);
        EXPECT_EQ(ctx.Problems()[0], c.problem);
        EXPECT_EQ(game.name, "old");
        EXPECT_EQ(game.price, 7);
        ASSERT_EQ(game.points.size(), 1u) << "a list with a bad element keeps its old contents";
        EXPECT_EQ(game.points[0].x, 9);
    }
}

TEST(FieldMap, DoublesAtThe64BitEdgesAreCheckedExactly) {
    // Each type's maximum rounds up to the double 2^63 or 2^64, which the
    // type does not hold; the cast of such a value is undefined.
    const double two63 = std::ldexp(1.0, 63);
    const double two64 = std::ldexp(1.0, 64);
    // The second argument picks the target type and also serves as the buffer, since it is passed
    // by value. A refused number comes back as nullopt, so it cannot be mistaken for the starting
    // 7.
    auto readsAs = [](double value, auto out) -> std::optional<decltype(out)> {
        ReadContext ctx;
        if (!ReadValue(nlohmann::json(value), out, ctx)) return std::nullopt;
        return out;
    };
    EXPECT_EQ(readsAs(two63, int64_t{7}), std::nullopt);
    // -2^63 is itself the int64 minimum and exact as a double, so the lower edge is accepted while
    // the upper one is refused.
    EXPECT_EQ(readsAs(-two63, int64_t{7}), std::numeric_limits<int64_t>::min());
    // Doubles just below 2^63 are 1024 apart, so this is 2^63 - 1024. Below 2^64 the gap is 2048.
    EXPECT_EQ(readsAs(std::nextafter(two63, 0.0), int64_t{7}), int64_t{9223372036854774784});
    EXPECT_EQ(readsAs(two64, uint64_t{7}), std::nullopt);
    EXPECT_EQ(readsAs(std::nextafter(two64, 0.0), uint64_t{7}), uint64_t{18446744073709549568u});
    EXPECT_EQ(readsAs(-1.0, uint64_t{7}), std::nullopt);
    EXPECT_EQ(readsAs(2147483648.0, int32_t{7}), std::nullopt);
}

// A number with an empty fraction fits an integer field. Null leaves a plain field alone but
// clears an optional, which can express "no value".
TEST(FieldMap, IntegralFloatsAndNullsAreAccepted) {
    Game game;
    game.name = "kept";
    game.note = "old";
    ReadContext ctx;
    ASSERT_TRUE(JsonText::Read(R"({"price":12.0,"name":null,"note":null})", game, ctx));
    EXPECT_EQ(game.price, 12);
    EXPECT_EQ(game.name, "kept");
    EXPECT_FALSE(game.note.has_value());
}

TEST(Importers, TurnTextIntoValuesOnlyWhereRegistered) {
    jsonmap::Importers importers = jsonmap::Importers::Numeric();
    // Returning false refuses the text; out is then left untouched, and the read reports a problem
    // for that member.
    importers.Add<Kind>([](std::string_view text, Kind& out) {
        if (text == "Coin")
            out = Kind::Coin;
        else if (text == "WatchAd")
            out = Kind::WatchAd;
        else
            return false;
        return true;
    });
    Game game;
    ReadContext ctx(&importers);
    EXPECT_TRUE(JsonText::Read(
        R"({"price":" 120 ","unlocked":"True","ratio":"0.5","kind":"Coin","name":"x"})", game,
        ctx));
    // The streamed message is evaluated only when the expectation fails, so an empty problem list
    // is not indexed.
    EXPECT_TRUE(ctx.Ok()) << ctx.Problems()[0];
    EXPECT_EQ(game.price, 120);
    EXPECT_TRUE(game.unlocked);
    EXPECT_EQ(game.ratio, 0.5f);
    EXPECT_EQ(game.kind, Kind::Coin);

    // Problems gather in a context, so the second read gets a fresh one. Both bad members are
    // reported, which shows that reading goes on after the first. "12abc" is refused as a whole;
    // its leading 12 is not used.
    ReadContext refused(&importers);
    EXPECT_FALSE(JsonText::Read(R"({"price":"12abc","kind":"Gift"})", game, refused));
    ASSERT_EQ(refused.Problems().size(), 2u);
    EXPECT_EQ(refused.Problems()[0], "price: cannot import \"12abc\" as an integer");
    EXPECT_EQ(game.price, 120);
    EXPECT_EQ(game.kind, Kind::Coin);
}

TEST(FieldMap, WritesInDeclarationOrderWithShortFloats) {
    Game game;
    game.name = "Bus";
    game.price = 5;
    game.ratio = 0.1f;
    game.points = {{0.3f, 1}};
    const std::string text = JsonText::Write(game);
    // Floats are written with the fewest digits that give the same float back: 0.1f appears as
    // 0.1, not as its double value 0.10000000149011612. Fields at their defaults are written too,
    // and an empty optional becomes null.
    EXPECT_EQ(text, R"({"name":"Bus","price":5,"unlocked":false,"weight":0.0,"ratio":0.1,"kind":0,)"
                    R"("points":[{"x":0.3,"y":1.0}],"counts":{},"note":null,"foreign":{"id":0},)"
                    R"("extra":null})");
    Game back;
    ReadContext ctx;
    ASSERT_TRUE(JsonText::Read(text, back, ctx));
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.points[0].x, 0.3f);
}

TEST(JsonText, RefusesMalformedAndTooDeepText) {
    std::string error;
    EXPECT_FALSE(JsonText::Parse("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(JsonText::Parse("", &error));

    const std::string deep(100000, '[');
    // The text is also unclosed, but the depth limit is reported first, long before the 100000
    // brackets are used up.
    EXPECT_FALSE(JsonText::Parse(deep, &error));
    EXPECT_EQ(error, "nesting deeper than 256");
    // Brackets inside text do not count as nesting.
    const std::string quoted = "\"" + std::string(1000, '[') + "\\\"\"";
    // The text ends in an escaped quote before the real one, so the depth count has to follow
    // escapes to know where the text stops.
    EXPECT_TRUE(JsonText::Parse(quoted));

    Game game;
    ReadContext ctx;
    EXPECT_FALSE(JsonText::Read("nope", game, ctx));
    ASSERT_EQ(ctx.Problems().size(), 1u);
    // rfind with position 0 tests for a prefix, which leaves the parser's own wording open.
    EXPECT_EQ(ctx.Problems()[0].rfind("malformed JSON: ", 0), 0u);
}

TEST(JsonText, OrderedParseKeepsMemberOrder) {
    // The default nlohmann object sorts its keys and would put "a" first.
    auto parsed = JsonText::ParseOrdered(R"({"b":1,"a":2})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->begin().key(), "b");
}
