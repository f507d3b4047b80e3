/*
 * Tests how typed game records join the shipped data asset with the values saved in PlayerPrefs.
 * Fetching by key builds a record whose fields take the saved value where there is one and the
 * asset's value otherwise; setters write back under the record key, an underscore and the field
 * name. Fetched records are separate objects, so a change in the store shows only in a record
 * fetched afterwards. Log lines count as behaviour here and are checked through log_. The loaded
 * asset is shared state, so tests that swap the asset or imitate a restart call ResetGameData
 * before loading again.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "GameDataFixture.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEDataExtensions.h"
#include "game/data/GDELevelDataData.h"
#include "game/data/GDESceneDataData.h"
#include "game/data/GDEUserDataData.h"

using engine::PlayerPrefs;
using GDEDataExtensionsTest = GameDataFixture;

TEST_F(GDEDataExtensionsTest, RecordsJoinAssetAndSavedValues) {
    // The values are saved before the first fetch because a record takes them in when it is built.
    PlayerPrefs::SetInt("UserData_money", 1234);
    PlayerPrefs::SetInt("level7_nowStars", 2);
    PlayerPrefs::SetInt("car3_isunlcok", 1);
    // A field that refers to another record is saved as that record's key. Reading it back gives
    // the paint itself, joined with its own saved values, which is why the unlock flag set below
    // is visible through nowpaint().
    PlayerPrefs::SetString("car3_nowpaint", "car3_Paint4");
    PlayerPrefs::SetInt("car3_Paint4_isunlcok", 1);

    EXPECT_EQ(GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData")->money(), 1234);
    auto level = GDEDataExtensions::TryGetCustom<GDELevelDataData>("level7");
    EXPECT_EQ(level->nowStars(), 2);
    EXPECT_EQ(level->Time(), 90.0f) << "unsaved fields keep the asset's values";

    std::shared_ptr<GDECarData> car;
    ASSERT_TRUE(GDEDataExtensions::TryGetCustom("car3", car));
    EXPECT_TRUE(car->isunlcok());
    EXPECT_EQ(car->nowpaint()->Key(), "car3_Paint4");
    EXPECT_TRUE(car->nowpaint()->isunlcok());
    // Indices start at 0, so [3] is "car3_Paint4". The list's entry has to show the saved flag
    // just as nowpaint() does.
    EXPECT_TRUE(car->paint_list()[3]->isunlcok());
    EXPECT_EQ(car->nowwheel()->Key(), "car3_Wheel1");
    EXPECT_TRUE(log_.Lines().empty());

    // Clearing the store returns every field to its asset value.
    PlayerPrefs::DeleteAll();
    // The car is fetched again on purpose: the record held so far was built from the values that
    // have just been deleted.
    car = GDEDataExtensions::TryGetCustom<GDECarData>("car3");
    EXPECT_FALSE(car->isunlcok());
    EXPECT_EQ(car->nowpaint()->Key(), "car3_Paint1");
}

TEST_F(GDEDataExtensionsTest, TheGameWritesUnderRecordKeyAndFieldName) {
    auto user = GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData");
    // The starting value is read instead of written in as a number, so this test survives a change
    // of the shipped coins.
    const int32_t coins = user->money();
    user->set_money(coins);
    EXPECT_FALSE(PlayerPrefs::HasKey("UserData_money")) << "an equal value writes nothing";
    user->set_money(coins + 50);
    EXPECT_EQ(PlayerPrefs::GetInt("UserData_money"), coins + 50);
    user->set_nowlevel(7);
    user->set_nowcar("car3");
    user->set_nowScene("scene2");
    EXPECT_EQ(PlayerPrefs::GetInt("UserData_nowlevel"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("UserData_nowcar"), "car3");
    EXPECT_EQ(PlayerPrefs::GetString("UserData_nowScene"), "scene2");

    auto car = GDEDataExtensions::TryGetCustom<GDECarData>("car3");
    car->set_isunlcok(true);
    car->set_nowLevel(2);
    // Saves the key of the wheel that is passed in: index 2 is the third wheel, "car3_Wheel3".
    car->set_nowwheel(car->wheel_list()[2]);
    EXPECT_EQ(PlayerPrefs::GetInt("car3_isunlcok"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("car3_nowLevel"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("car3_nowwheel"), "car3_Wheel3");
    // The write goes under the paint's own key, not the car's, although the paint was reached
    // through the car.
    car->paint_list()[1]->set_isunlcok(true);
    EXPECT_EQ(PlayerPrefs::GetInt("car3_Paint2_isunlcok"), 1);

    // A fresh record of the paint already chosen is another object: the
    // setter counts it as a change and writes the same key text again.
    EXPECT_FALSE(PlayerPrefs::HasKey("car3_nowpaint"));
    car->set_nowpaint(GDEDataExtensions::TryGetCustom<GDEItemData>("car3_Paint1"));
    EXPECT_EQ(PlayerPrefs::GetString("car3_nowpaint"), "car3_Paint1");

    auto level = GDEDataExtensions::TryGetCustom<GDELevelDataData>("level7");
    level->set_isunlcok(true);
    level->set_nowStars(3);
    // positions() hands out the list itself, so editing it bypasses the setters and stores nothing
    // until Set_positions is called. An emptied list still writes a text instead of leaving the
    // key unset.
    level->positions().clear();
    level->Set_positions();
    EXPECT_EQ(PlayerPrefs::GetInt("level7_isunlcok"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("level7_nowStars"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("level7_positions"), "BQ==");

    GDEDataExtensions::TryGetCustom<GDESceneDataData>("scene3")->set_isunlcok(true);
    EXPECT_EQ(PlayerPrefs::GetInt("scene3_isunlcok"), 1);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(GDEDataExtensionsTest, ARecordFetchedEarlierKeepsItsValueUntilRebuilt) {
    auto before = GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData");
    auto writer = GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData");
    writer->set_money(before->money() + 100);
    // Shows that the two records are separate. With 500 coins the writer goes to 600 while before
    // stays at 500, and 500 + 100 matches. If they shared one value, the left side would be 700.
    EXPECT_EQ(before->money() + 100, writer->money());
    EXPECT_EQ(GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData")->money(),
              writer->money());
}

TEST_F(GDEDataExtensionsTest, MissingKeysFailWithTheirLogLines) {
    EXPECT_FALSE(GDEDataExtensions::TryGetCustom<GDELevelDataData>("level41"));
    std::shared_ptr<GDELevelDataData> level;
    EXPECT_FALSE(GDEDataExtensions::TryGetCustom("level41", level));
    EXPECT_FALSE(level);
    // The count is 2 because each form of the lookup, the returning one and the one with an
    // out-parameter, logs its own miss.
    EXPECT_EQ(log_.Count("GDELevelDataData: no game data record with key \"level41\""), 2);

    // Cleared because the whole log is compared below, which also proves that a key that exists
    // logs nothing.
    log_.Clear();
    EXPECT_TRUE(GDEDataExtensions::ExistKey("level40"));
    EXPECT_FALSE(GDEDataExtensions::ExistKey("level41"));
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"Null Item Of Target Key:level41"});

    // Records of another schema are not handed out as this class.
    EXPECT_FALSE(GDEDataExtensions::TryGetCustom<GDECarData>("level1"));

    // Unknown keys are dropped and the requested order is kept, not the asset's: level2, level99,
    // level1 gives level2, level1.
    auto levels = GDEDataExtensions::GetDataList<GDELevelDataData>(
        std::vector<std::string>{"level2", "level99", "level1"});
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(GDEDataExtensions::GetKeysList(levels),
              (std::vector<std::string>{"level2", "level1"}));
    // A single string is taken as a schema name, unlike the vector above, which lists record keys.
    EXPECT_EQ(GDEDataExtensions::GetDataList<GDESceneDataData>("SceneData").size(), 4u);
}

TEST_F(GDEDataExtensionsTest, GetElementIndexSkipsMissingElementsAndRefusesEmptyKeys) {
    auto a = GDEDataExtensions::TryGetCustom<GDESceneDataData>("scene1");
    auto b = GDEDataExtensions::TryGetCustom<GDESceneDataData>("scene2");
    // Slot 1 is null and slot 2 is a record that was never given a key; both count as missing. The
    // real records stand at 0 and 3.
    std::vector<std::shared_ptr<GDESceneDataData>> list = {a, nullptr,
                                                           std::make_shared<GDESceneDataData>(), b};
    log_.Clear();

    EXPECT_EQ(GDEDataExtensions::GetElementIndex(list, "scene1"), 0);
    EXPECT_TRUE(log_.Lines().empty()) << "the walk stops at the first match";
    // Skipped slots still count towards the index, so the answer is 3, not 1. Passing slots 1 and
    // 2 logs one line for each.
    EXPECT_EQ(GDEDataExtensions::GetElementIndex(list, "scene2"), 3);
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{"Error : list[1] is null!", "Error : list[2] is null!"}));
    log_.Clear();
    EXPECT_EQ(GDEDataExtensions::GetElementIndex(list, "scene9"), -1);
    // A search that finds nothing walks the whole list, so it logs both missing slots but adds no
    // line of its own.
    EXPECT_EQ(log_.Lines().size(), 2u);

    log_.Clear();
    EXPECT_EQ(GDEDataExtensions::GetElementIndex(list, ""), -1);
    EXPECT_EQ(GDEDataExtensions::GetElementIndex(list, std::shared_ptr<GDESceneDataData>()), -1);
    EXPECT_EQ(GDEDataExtensions::GetElementIndex(list, list[2]), -1);
    EXPECT_EQ(log_.Count("Data Key is null"), 3);
    // Three calls leave three lines in total, so none of them reached slots 1 and 2: a search
    // without a usable key is turned down before the walk.
    EXPECT_EQ(log_.Lines().size(), 3u);

    EXPECT_EQ(GDEDataExtensions::GetElementIndex(list, b), 3);
    EXPECT_EQ(GDEDataExtensions::TryGetCustom(list, "scene2"), b);
    std::shared_ptr<GDESceneDataData> found;
    EXPECT_FALSE(GDEDataExtensions::TryGetCustom(list, "scene9", found));
    EXPECT_FALSE(found);

    EXPECT_TRUE(GDEDataExtensions::IsNullOrEmpty(list[1]));
    EXPECT_TRUE(GDEDataExtensions::IsNullOrEmpty(list[2]));
    EXPECT_FALSE(GDEDataExtensions::IsNullOrEmpty(a));
}

TEST_F(GDEDataExtensionsTest, AMissingOrMalformedAssetFailsEveryLookupOnce) {
    const std::string texts[] = {"", "{\"UserData\": {\"_gdeSchema\": ", "[]"};
    // Variant -1 leaves the file out altogether; 0 to 2 pick a text. Variant 1 is JSON cut off in
    // the middle of an object, and variant 2 is valid JSON whose root is an array.
    for (int variant = -1; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        // A failed load is not tried again, so without this reset the later variants would only
        // see the outcome of the first.
        ResetGameData();
        log_.Clear();
        const auto root = dir_ / "assets";
        std::filesystem::create_directories(root / "resources");
        // Removing a file that does not exist is no error, so the same line serves the first pass.
        std::filesystem::remove(root / "resources" / "gde_data.json");
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the lookup below reads it.
        if (variant >= 0) std::ofstream(root / "resources" / "gde_data.json") << texts[variant];
        engine::Resources::SetRoot(root);

        EXPECT_FALSE(GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData"));
        EXPECT_FALSE(GDEDataExtensions::initDataFlag);
        // The first lookup triggers the load and logs the failure. Those after it return empty
        // results, and the count is taken again at the end to show they added no second line.
        EXPECT_EQ(log_.Count("Error initializing!"), 1);
        EXPECT_TRUE(GDEDataExtensions::GetKeysList<GDECarData>().empty());
        EXPECT_TRUE(GDEDataExtensions::GetDataList<GDECarData>().empty());
        EXPECT_FALSE(GDEDataExtensions::ExistKey("car1"));
        EXPECT_TRUE(GDEDataExtensions::GetDataDictionary().empty());
        EXPECT_EQ(log_.Count("Error initializing!"), 1) << "the load is not retried";
    }
}

// Progress written by one process is what the next run reads: the child
// plays a little and exits, the parent starts again from the same folder.
TEST_F(GDEDataExtensionsTest, ProgressSurvivesARestart) {
    // Closed before the fork so that the child does not inherit an open store. Each process then
    // opens the folder for itself.
    engine::PlayerPrefs::Close();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        engine::PlayerPrefs::Open(dir_.string());
        auto user = GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData");
        auto car = GDEDataExtensions::TryGetCustom<GDECarData>("car2");
        auto level = GDEDataExtensions::TryGetCustom<GDELevelDataData>("level3");
        // The child reports through its exit code. A fatal assertion would only return from the
        // test body and let the child run on through the rest of the suite as a second copy.
        if (!user || !car || !level) _exit(3);
        user->set_money(4321);
        user->set_nowcar("car2");
        car->set_isunlcok(true);
        car->set_nowLevel(4);
        car->set_nowpaint(car->paint_list()[2]);
        level->set_nowStars(3);
        level->positions() = {{0, 1.5f, -2}};
        level->Set_positions();
        _exit(0);  // no orderly shutdown: every set must already be on disk
    }
    int status = 0;
    // Blocks until the child has ended, so the parent reads the folder only after the last write.
    // The exit code has a meaning only if the child exited normally and was not killed by a
    // signal, hence the order of the checks.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // The parent drops any game data it holds before opening the store, so the records below are
    // built from what the child left on disk.
    ResetGameData();
    engine::PlayerPrefs::Open(dir_.string());
    auto user = GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData");
    EXPECT_EQ(user->money(), 4321);
    EXPECT_EQ(user->nowcar(), "car2");
    auto car = GDEDataExtensions::TryGetCustom<GDECarData>("car2");
    EXPECT_TRUE(car->isunlcok());
    EXPECT_EQ(car->nowLevel(), 4);
    EXPECT_EQ(car->nowpaint()->Key(), "car2_Paint3");
    auto level = GDEDataExtensions::TryGetCustom<GDELevelDataData>("level3");
    EXPECT_EQ(level->nowStars(), 3);
    ASSERT_EQ(level->positions().size(), 1u);
    // Compared without a tolerance: 1.5 and -2 have exact float forms, so the trip through the
    // saved text must not change them at all.
    EXPECT_TRUE(level->positions()[0].ExactlyEquals({0, 1.5f, -2}));
}
