/*
 * Checks which asset names are accepted and how Resources turns a name into an asset. The two
 * ResourceName tests need no files; the others share a fixture with an assets root and a captured
 * log, because a refused name or missing text shows up as an empty result plus an error line.
 * These tests write files under the root, load them by a name without extension, then look at both
 * the result and the log. The loader table is reached through static calls, so a test that
 * registers a loader replaces it with nullptr before it ends.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ResourceName.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "platform/engine/assets/TempAssets.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

struct NameCase {
    std::string name;
    bool valid;
};

TEST(ResourceName, RefusesNamesThatLeaveTheRoot) {
    // Parts are judged between slashes: ".." is refused as a whole part, even in "Level/.." which
    // would not climb above the root, while "Play..Big" passes. Empty parts, as in "Level//Level3"
    // and "Level/", are refused too.
    const NameCase cases[] = {
        {"gde_data", true},
        {"Level/Level3", true},
        {"UI/Buttons/Play..Big", true},  // dots inside a part are fine
        {"", false},
        {"..", false},
        {"../secret", false},
        {"Level/../../etc/passwd", false},
        {"Level/..", false},
        {"/etc/passwd", false},
        {"Level\\Level3", false},
        {std::string("Level\0x", 7), false},
        {"Level//Level3", false},
        {"Level/", false},
        {"./Level3", false},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ResourceName::IsValid(c.name), c.valid) << ResourceName::Printable(c.name);
    }
}

TEST(ResourceName, PrintableEscapesControlBytes) {
    // The explicit length 4 keeps the NUL and what follows it; a plain literal would end after
    // "a". Each control byte becomes a backslash, an x and two upper-case hex digits, so the
    // newline gives \x0A.
    EXPECT_EQ(ResourceName::Printable(std::string("a\0b\n", 4)), "a\\x00b\\x0A");
}

class ResourcesTest : public testing_support::WorldFixture {
protected:
    // The initializer saves the current console setting before the body switches it off, so the
    // destructor can put back what it found.
    ResourcesTest() : console_(Debug::ConsoleEnabled()) { Debug::SetConsoleEnabled(false); }
    ~ResourcesTest() override { Debug::SetConsoleEnabled(console_); }

    bool console_;
    TempAssets assets;
    // Hides the log() accessor inherited from WorldFixture, so tests in this class write
    // log.Clear() without the call parentheses.
    CapturedLog log;
};

TEST_F(ResourcesTest, RefusedNamesLogAndGiveNothing) {
    const std::string names[] = {"", "../x", "/abs", "a\\b", std::string("a\0b", 3)};
    // A file a refused name could reach if it were not refused.
    assets.Write("../outside.txt", "secret");
    for (const std::string& name : names) {
        // Without this, the error line of an earlier name would satisfy the check for a later one.
        log.Clear();
        EXPECT_FALSE(Resources::LoadText(name)) << ResourceName::Printable(name);
        EXPECT_FALSE(Resources::Load<TextAsset>(name));
        EXPECT_TRUE(log.Contains(LogType::Error, "refused resource name"))
            << ResourceName::Printable(name);
    }
    EXPECT_FALSE(Resources::LoadText("../outside"));
}

TEST_F(ResourcesTest, LinksAreFollowedOnlyToFilesInsideTheRoot) {
    assets.Write("../outside.txt", "secret");
    assets.Write("resources/Real.txt", "real");
    std::filesystem::create_symlink(assets.Root().parent_path() / "outside.txt",
                                    assets.Root() / "resources" / "Escape.txt");
    // A relative target is resolved from the directory that holds the link: the two ".." steps go
    // from resources to the root, then to its parent, where outside.txt lies.
    std::filesystem::create_symlink("../../outside.txt", assets.Root() / "resources" / "Relative.txt");
    std::filesystem::create_symlink("Real.txt", assets.Root() / "resources" / "Alias.txt");

    EXPECT_FALSE(Resources::LoadText("Escape"));
    EXPECT_FALSE(Resources::LoadText("Relative"));
    // One line for each refused link; the count is taken before Alias is loaded.
    EXPECT_EQ(log.Lines(LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Contains(LogType::Error, "it leads outside the assets root"));
    EXPECT_EQ(Resources::LoadText("Alias"), "real");
}

TEST_F(ResourcesTest, TextAssetLooksForTxtThenJsonThenBytes) {
    assets.Write("resources/A.txt", "txt");
    assets.Write("resources/A.json", "json");
    assets.Write("resources/A.bytes", "bytes");
    assets.Write("resources/B.json", "{\"b\":1}");
    assets.Write("resources/B.bytes", "bytes");
    // The length argument keeps the zero byte in the middle, so the test can tell whether binary
    // content arrives whole.
    assets.Write("resources/Data/C.bytes", std::string("\x01\x00\xff", 3));

    EXPECT_EQ(Resources::LoadText("A"), "txt");
    EXPECT_EQ(Resources::LoadText("B"), "{\"b\":1}");
    Ref<TextAsset> c = Resources::Load<TextAsset>("Data/C");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->bytes().size(), 3u);
    EXPECT_EQ(c->bytes()[0], 0x01);
    EXPECT_EQ(c->bytes()[1], 0x00);
    // Holds only while bytes() yields unsigned values; a signed char would compare as -1.
    EXPECT_EQ(c->bytes()[2], 0xff);
    EXPECT_EQ(c->GetName(), "Data/C");
    EXPECT_TRUE(log.Lines(LogType::Error).empty());
}

TEST_F(ResourcesTest, MissingTextIsAnErrorAndNothing) {
    EXPECT_FALSE(Resources::LoadText("Nope"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no text asset named \"Nope\""));
}

TEST_F(ResourcesTest, CacheGivesTheSameAssetUntilUnloaded) {
    assets.Write("resources/T.txt", "one");
    Ref<TextAsset> first = Resources::Load<TextAsset>("T");
    ASSERT_TRUE(first);
    EXPECT_EQ(Resources::Load<TextAsset>("T"), first);
    EXPECT_EQ(Resources::NameOf(first.Get()), "T");

    assets.Write("resources/T.txt", "two");
    // The file already says "two", but the cached asset answers without a new read.
    EXPECT_EQ(Resources::LoadText("T"), "one");
    Resources::UnloadUnusedAssets();
    // The Ref is still in scope here, yet it does not keep the asset alive: unloading empties it.
    EXPECT_FALSE(first);
    EXPECT_EQ(Resources::CachedCount(), 0u);
    EXPECT_EQ(Resources::LoadText("T"), "two");
}

struct Marker : Object {};

TEST_F(ResourcesTest, OtherKindsPlugInThroughTheLoaderTable) {
    EXPECT_FALSE(Resources::Load<Marker>("Any"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no loader for the asset type of \"Any\""));

    std::vector<std::string> asked;
    // The loader notes each name it is asked for, which shows below which loads reached it.
    Resources::RegisterLoader<Marker>([&](std::string_view name) -> Resources::Asset {
        asked.emplace_back(name);
        if (name == "Missing") return nullptr;
        return std::make_unique<Marker>();
    });
    EXPECT_TRUE(Resources::Load<Marker>("Any"));
    EXPECT_TRUE(Resources::Load<Marker>("Any"));
    EXPECT_FALSE(Resources::Load<Marker>("Missing"));
    EXPECT_FALSE(Resources::Load<Marker>("../Any"));
    // Four loads but two calls: the second "Any" came from the cache, and "../Any" was refused
    // before the loader saw it.
    EXPECT_EQ(asked, (std::vector<std::string>{"Any", "Missing"}));
    // A kind's assets and another kind's with the same name stay apart.
    assets.Write("resources/Any.txt", "text");
    EXPECT_EQ(Resources::LoadText("Any"), "text");
    // The lambda refers to the local vector asked, so it must leave the table before that vector
    // is destroyed.
    Resources::RegisterLoader<Marker>(nullptr);
}

// A reference to an asset is stored by the name it was loaded under: the
// cached assets answer, a fresh load of the same name answers again, an
// object never loaded does not, and one object a loader handed out under two
// names answers with the first of them in name order.
TEST_F(ResourcesTest, NameOfAnswersWhatTheCacheHolds) {
    assets.Write("resources/T.txt", "one");
    Ref<TextAsset> first = Resources::Load<TextAsset>("T");
    ASSERT_TRUE(first);
    EXPECT_EQ(Resources::NameOf(first.Get()), "T");
    Resources::UnloadUnusedAssets();
    Ref<TextAsset> again = Resources::Load<TextAsset>("T");
    ASSERT_TRUE(again);
    EXPECT_EQ(Resources::NameOf(again.Get()), "T");

    // Never went through a load, so it has no name to answer with.
    Marker loose;
    EXPECT_EQ(Resources::NameOf(&loose), std::nullopt);

    GameObject* shared = GameObject::Create("Shared");
    Resources::RegisterLoader<Marker>(
        [&](std::string_view) -> Resources::Asset { return Resources::Asset::Shared(shared); });
    // LoadObject takes the type as a value and returns a plain object, which lets a GameObject
    // stand in for a Marker. M2 is loaded before M1 so that the later answer "M1" can only come
    // from name order, not from load order.
    ASSERT_EQ(Resources::LoadObject(typeid(Marker), "M2"), shared);
    EXPECT_EQ(Resources::NameOf(shared), "M2");
    ASSERT_EQ(Resources::LoadObject(typeid(Marker), "M1"), shared);
    EXPECT_EQ(Resources::NameOf(shared), "M1");
    Resources::RegisterLoader<Marker>(nullptr);
}

}  // namespace
}  // namespace engine
