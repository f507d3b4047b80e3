/*
 * Checks that the game's main object is created on first use, loads the game data, shares one user
 * record, and answers questions about the current and next level. The fixture empties the data
 * store before each test, so the first Main::Sington() call does the loading. Level tests go
 * through MainAtLevel, which sets the current level and then clears the log, so that the log lines
 * can be compared as exact lists. The last test points the assets at a folder without game data
 * and checks that the same calls still return and store nothing.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "game/data/GDEDataExtensions.h"
#include "game/shell/Main.h"
#include "gamedata/GameDataStore.h"
#include "support/WorldFixture.h"

using engine::PlayerPrefs;

class MainTest : public testing_support::WorldFixture {
protected:
    // Preferences are opened before Main is first used, because the user record reads and writes
    // them. Emptying the store and raising initDataFlag makes the next creation of Main load the
    // data again instead of relying on an earlier test's load.
    void SetUp() override {
        PlayerPrefs::Open(dataDir().string());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        gamedata::GameDataStore::Clear();
        GDEDataExtensions::initDataFlag = true;
    }
    // The assets root is set back because one test moves it, and a later test in the same program
    // would otherwise look for its assets there.
    void TearDown() override {
        gamedata::GameDataStore::Clear();
        GDEDataExtensions::initDataFlag = true;
        PlayerPrefs::Close();
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
    }

    // The log is cleared last, so lines from creating Main or loading the data do not count in a
    // test's exact comparison.
    Main& MainAtLevel(int level) {
        Main* main = Main::Sington();
        main->GetUserData()->set_nowlevel(level);
        log().Clear();
        return *main;
    }
};

TEST_F(MainTest, SingtonMakesOneLastingObjectAndLoadsTheData) {
    EXPECT_FALSE(gamedata::GameDataStore::IsLoaded());
    Main* first = Main::Sington();
    Main* second = Main::Sington();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Main::mainSington.Get(), first);
    EXPECT_TRUE(gamedata::GameDataStore::IsLoaded()) << "loaded when the component is created";
    EXPECT_FALSE(GDEDataExtensions::initDataFlag);

    EXPECT_EQ(engine::Object::FindObjectsOfType<Main>().size(), 1u);
    EXPECT_EQ(first->gameObject()->GetName(), "Main");
    EXPECT_EQ(first->gameObject()->scene(), world().PersistentScene());
    EXPECT_TRUE(log().Lines().empty());

    // Once its object is gone the next use makes a new one.
    engine::Object::DestroyImmediate(first->gameObject());
    // The static reference reads as empty once its object is destroyed, and that is how Sington()
    // knows to make a new one.
    EXPECT_FALSE(Main::mainSington);
    Main* again = Main::Sington();
    ASSERT_TRUE(again);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Main>().size(), 1u);
}

TEST_F(MainTest, EveryScreenSharesOneUserRecord) {
    auto onGarage = Main::Sington()->GetUserData();
    ASSERT_TRUE(onGarage);
    EXPECT_EQ(onGarage->Key(), "UserData");
    const int32_t coins = onGarage->money();
    onGarage->set_money(coins + 250);

    auto onShop = Main::Sington()->GetUserData();
    // Both calls return the same pointer, not equal copies, so coins added on one screen show on
    // another without a reload.
    EXPECT_EQ(onShop, onGarage);
    EXPECT_EQ(onShop->money(), coins + 250);
    EXPECT_EQ(PlayerPrefs::GetInt("UserData_money"), coins + 250);
}

TEST_F(MainTest, LevelRecordsByNumber) {
    EXPECT_EQ(Main::GetLevelDataKey(7), "level7");
    // The key is plain joining with no range check; a bad number fails only later, when the record
    // is looked up.
    EXPECT_EQ(Main::GetLevelDataKey(-1), "level-1");
    Main& main = MainAtLevel(3);
    auto now = main.GetNowLevelData(3);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->Key(), "level3");
    EXPECT_NE(now, main.GetNowLevelData(3)) << "built fresh on every call";
    EXPECT_EQ(main.GetNextLevelData()->Key(), "level4");
    EXPECT_FALSE(main.GetNowLevelData(41));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "\"level41\""));
}

TEST_F(MainTest, TheLastLevelHasNoNextToUnlockOrSkip) {
    Main& main = MainAtLevel(40);
    EXPECT_TRUE(main.IsLastLevel());
    // Finding the last level means failing to find the next one: level 41 is looked up, the
    // failure is logged, and only then is the level called the last.
    EXPECT_EQ(log().Lines(),
              (std::vector<std::string>{"Null Item Of Target Key:level41", " Last Level"}));

    const size_t savedBefore = PlayerPrefs::Store()->Count();
    main.SetNextLevelUnlock();
    EXPECT_EQ(PlayerPrefs::Store()->Count(), savedBefore);
    // The log was not cleared in between, so the count of two is one line from IsLastLevel() and
    // one from SetNextLevelUnlock().
    EXPECT_EQ(log().Count(" Last Level"), 2);

    log().Clear();
    EXPECT_FALSE(main.CanShowSkipLevelButton());
    const auto lines = log().Lines(engine::LogType::Log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " Last Level");
    EXPECT_EQ(lines[1], "Can Show Skip Button : 40 --> False -> Time: " +
                            engine::text::ToString(engine::Time::time()));
}

TEST_F(MainTest, SkippingIsOfferedOnlyWhileTheNextLevelIsLocked) {
    // Moves the clock off zero first, so the time in the log line is a real reading and not just
    // the start value.
    Step(0.25f, 2);
    Main& main = MainAtLevel(3);
    EXPECT_FALSE(main.IsLastLevel());
    EXPECT_TRUE(main.CanShowSkipLevelButton());
    // The list covers both calls above. IsLastLevel() adds no line when a next level exists;
    // "level4" comes from CanShowSkipLevelButton(), as the second list below shows.
    EXPECT_EQ(log().Lines(), (std::vector<std::string>{
                                 "level4", "Can Show Skip Button : 3 --> True -> Time: " +
                                               engine::text::ToString(engine::Time::time())}));

    main.SetNextLevelUnlock();
    EXPECT_EQ(PlayerPrefs::GetInt("level4_isunlcok"), 1);
    EXPECT_TRUE(main.GetNowLevelData(4)->isunlcok());

    log().Clear();
    EXPECT_FALSE(main.CanShowSkipLevelButton());
    EXPECT_EQ(log().Lines(),
              (std::vector<std::string>{"level4", "Next Level unlocked",
                                        "Can Show Skip Button : 3 --> False -> Time: " +
                                            engine::text::ToString(engine::Time::time())}));
}

TEST_F(MainTest, WithoutGameDataTheUserRecordIsLookedForAgainEachCall) {
    // The test's data folder holds no game data, so loading fails, yet Main itself is still
    // created.
    engine::Resources::SetRoot(dataDir());
    Main* main = Main::Sington();
    ASSERT_TRUE(main);
    EXPECT_EQ(log().Count("Error initializing!"), 1);
    log().Clear();
    EXPECT_FALSE(main->GetUserData());
    EXPECT_FALSE(main->GetUserData());
    EXPECT_EQ(log().Count("GDEUserDataData: no game data record with key \"UserData\""), 2);
    EXPECT_FALSE(main->GetNextLevelData());
    // Without data the next level's record is null, which counts as being on the last level, so
    // nothing is offered for skipping and nothing is unlocked.
    EXPECT_TRUE(main->IsLastLevel());
    EXPECT_FALSE(main->CanShowSkipLevelButton());
    main->SetNextLevelUnlock();
    EXPECT_EQ(PlayerPrefs::Store()->Count(), 0u);
}
