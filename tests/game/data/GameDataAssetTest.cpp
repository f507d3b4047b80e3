// The game's own data asset: every record the screens and the level look
// up is there, builds without a logged problem, and holds values a player
// would find fair.

#include <gtest/gtest.h>

#include <set>

#include "GameDataFixture.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEDataExtensions.h"
#include "game/data/GDEItemKeys.h"
#include "game/data/GDELevelDataData.h"
#include "game/data/GDESceneDataData.h"
#include "game/data/GDEUnlockTypeData.h"
#include "game/data/GDEUnlockTypeDataKeys.h"
#include "game/data/GDEUserDataData.h"

using GameDataAssetTest = GameDataFixture;

namespace {

// Counts from 1 up to and including count, without zero padding: Numbered("car", 3) gives car1,
// car2, car3, and a count of 0 gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> keys;
    for (int i = 1; i <= count; ++i) keys.push_back(prefix + std::to_string(i));
    return keys;
}

}  // namespace

TEST_F(GameDataAssetTest, KeyListsFollowTheScreensOrder) {
    // Vector equality checks length and order as well as content, so car10 has to come after car9,
    // not after car1 as a plain text sort would place it.
    EXPECT_EQ(GDEDataExtensions::GetKeysList<GDECarData>(), Numbered("car", 10));
    EXPECT_EQ(GDEDataExtensions::GetKeysList<GDELevelDataData>(), Numbered("level", 40));
    EXPECT_EQ(GDEDataExtensions::GetKeysList<GDESceneDataData>(), Numbered("scene", 4));
    EXPECT_EQ(GDEDataExtensions::GetKeysList<GDEUserDataData>(),
              std::vector<std::string>{"UserData"});
    // The unlock-type keys are the enumeration's names.
    std::vector<std::string> kinds;
    for (auto kind : {GDEUnlockTypeDataKeys::Coin, GDEUnlockTypeDataKeys::WatchAd,
                      GDEUnlockTypeDataKeys::CoinAndWatchAd, GDEUnlockTypeDataKeys::Gift})
        kinds.emplace_back(ToString(kind));
    EXPECT_EQ(GDEDataExtensions::GetKeysList<GDEUnlockTypeData>(), kinds);
    // 10 vehicles times 3 kinds times 5 items.
    EXPECT_EQ(GDEDataExtensions::GetKeysList<GDEItemData>().size(), 150u);
    // An unknown schema name must give an empty list, and the log check below also requires that
    // it does so quietly.
    EXPECT_TRUE(GDEDataExtensions::GetKeysList("Nothing").empty());
    // The streamed operand is evaluated only when the expectation fails, so Lines()[0] is never
    // read from an empty list.
    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines()[0];
}

TEST_F(GameDataAssetTest, VehiclesAreWholeAndRiseInPrice) {
    auto cars = GDEDataExtensions::GetDataList<GDECarData>();
    ASSERT_EQ(cars.size(), 10u);
    std::set<std::string> names;
    for (size_t i = 0; i < cars.size(); ++i) {
        const auto& car = cars[i];
        SCOPED_TRACE(car->Key());
        EXPECT_EQ(car->isunlcok(), i == 0);
        // The first vehicle has no predecessor, and i - 1 would wrap round for an unsigned zero.
        // Price must rise strictly from car to car, while gas, hp and upgrade cost may stay level.
        if (i > 0) {
            EXPECT_GT(car->money(), cars[i - 1]->money());
            EXPECT_GE(car->gas(), cars[i - 1]->gas());
            EXPECT_GE(car->hp(), cars[i - 1]->hp());
            EXPECT_GE(car->upDateMoney(), cars[i - 1]->upDateMoney());
        }
        // The garage bars divide by 120 and 60000: full upgrades stay inside.
        EXPECT_LE(car->speed() + 5 * car->speedAdd(), 120.0f);
        // The same five upgrade steps as for speed: a base of 50000 with a step of 2000 lands
        // exactly on 60000 and passes.
        EXPECT_LE(car->handl() + 5 * car->handlAdd(), 60000.0f);
        EXPECT_GT(car->speedAdd(), 0.0f);
        EXPECT_GT(car->handlAdd(), 0.0f);
        EXPECT_EQ(car->nowLevel(), 0);
        EXPECT_FALSE(car->toshow().empty());
        // insert reports false in second when the name is already in the set, so two vehicles
        // sharing a name fail here.
        EXPECT_TRUE(names.insert(car->carname()).second);
        ASSERT_TRUE(car->unlockType());
        EXPECT_NE(car->unlockType()->Key(), "Gift") << "a gift unlock offers no way to pay";

        // These sizes are fatal checks because the code below reads element 0 of two lists and
        // elements 0 to 4 of the paints.
        ASSERT_EQ(car->paint_list().size(), 5u);
        ASSERT_EQ(car->wheel_list().size(), 5u);
        ASSERT_EQ(car->borad_list().size(), 5u);
        // The fitted paint and wheel are compared by key, so they need not be the same objects as
        // the list entries.
        EXPECT_EQ(car->nowpaint()->Key(), car->paint_list()[0]->Key());
        EXPECT_EQ(car->nowwheel()->Key(), car->wheel_list()[0]->Key());
        EXPECT_TRUE(car->nowpaint()->isunlcok());
        EXPECT_TRUE(car->nowwheel()->isunlcok());
        // Takes addresses so that one loop body covers the three lists without copying them.
        for (const auto* list : {&car->paint_list(), &car->wheel_list(), &car->borad_list()}) {
            for (size_t j = 0; j < list->size(); ++j) {
                const auto& item = (*list)[j];
                EXPECT_EQ(item->isunlcok(), j == 0) << item->Key();
                // Comparing two conditions tests both directions: the first item must be free and
                // the other four must not be.
                EXPECT_EQ(item->money() == 0, j == 0) << item->Key();
                EXPECT_FALSE(item->resouce().empty());
                EXPECT_FALSE(item->icon().empty());
            }
        }
        // Visits each pair of paints once, 10 pairs for 5 paints, so no two paints of a vehicle
        // may have the same colour.
        for (size_t a = 0; a < 5; ++a) {
            for (size_t b = a + 1; b < 5; ++b) {
                EXPECT_FALSE(car->paint_list()[a]->paintcolor().ExactlyEquals(
                    car->paint_list()[b]->paintcolor()));
            }
        }
    }
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(GameDataAssetTest, ItemKeysFollowTheVehicleKeys) {
    std::vector<std::string> expected;
    for (const auto& car : Numbered("car", 10)) {
        // The nesting fixes the order: car1_Paint1 to 5, then car1_Borad1 to 5, then car1_Wheel1
        // to 5, then car2. The kind spellings are part of the keys.
        for (const char* kind : {"_Paint", "_Borad", "_Wheel"}) {
            for (int i = 1; i <= 5; ++i) expected.push_back(car + kind + std::to_string(i));
        }
    }
    EXPECT_EQ(GDEDataExtensions::GetKeysList<GDEItemData>(), expected);
    // STREQ compares the characters, not the pointers. The constant's schema prefix, here Item_,
    // is not part of the key it holds.
    EXPECT_STREQ(GDEItemKeys::Item_car10_Wheel5, "car10_Wheel5");
    EXPECT_STREQ(GDEItemKeys::LevelData_level1, "level1");
    EXPECT_STREQ(GDEItemKeys::UserData_UserData, "UserData");
    EXPECT_STREQ(GDEItemKeys::UnlockType_Coin, "Coin");
}

TEST_F(GameDataAssetTest, LevelsHaveFairClocksAndTenPerMap) {
    auto levels = GDEDataExtensions::GetDataList<GDELevelDataData>();
    ASSERT_EQ(levels.size(), 40u);
    std::map<std::string, int> perMap;
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        SCOPED_TRACE(level->Key());
        // With the next three checks this gives Time > g3st > g2st > g1st > 0; equal neighbours
        // fail too.
        EXPECT_GT(level->Time(), level->g3st());
        EXPECT_GT(level->g3st(), level->g2st());
        EXPECT_GT(level->g2st(), level->g1st());
        EXPECT_GT(level->g1st(), 0.0f);
        EXPECT_GT(level->money(), 0);
        EXPECT_GT(level->exmoney(), 0);
        EXPECT_EQ(level->nowStars(), 0);
        EXPECT_TRUE(level->positions().empty());
        // Integer division groups the levels by ten: index 9 (level10) gives scene1 and index 10
        // (level11) gives scene2.
        EXPECT_EQ(level->belongscene(), "scene" + std::to_string(i / 10 + 1));
        // The first level of each map is open, so a bought map can be played.
        EXPECT_EQ(level->isunlcok(), i % 10 == 0);
        // A scene seen for the first time starts from zero, so the comparison after the loop also
        // catches an unexpected scene name.
        ++perMap[level->belongscene()];
    }
    EXPECT_EQ(perMap, (std::map<std::string, int>{
                          {"scene1", 10}, {"scene2", 10}, {"scene3", 10}, {"scene4", 10}}));
}

TEST_F(GameDataAssetTest, MapsAndTheUserStartWhereAPlayerBegins) {
    auto maps = GDEDataExtensions::GetDataList<GDESceneDataData>();
    ASSERT_EQ(maps.size(), 4u);
    for (size_t i = 0; i < maps.size(); ++i) {
        const auto& map = maps[i];
        SCOPED_TRACE(map->Key());
        EXPECT_EQ(map->isunlcok(), i == 0);
        if (i > 0) {
            EXPECT_GT(map->money(), maps[i - 1]->money());
        }
        // viewId counts from 1 and itemSkin from 0, so scene3 at index 2 must hold 3 and 2.
        EXPECT_EQ(map->viewId(), static_cast<int>(i) + 1);
        EXPECT_EQ(map->itemSkin(), static_cast<int>(i));
        EXPECT_GT(map->light(), 0.0f);
        EXPECT_TRUE(map->unlockType());
        for (const std::string* text : {&map->viewImage(), &map->roadTexture(),
                                        &map->bottomTexture(), &map->info(), &map->sceneShowName()})
            EXPECT_FALSE(text->empty());
    }
    auto user = GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData");
    // Fatal, because the checks below dereference the record.
    ASSERT_TRUE(user);
    // The level is stored as a number, the car and scene as record keys. All three name entries
    // that the other tests require to be unlocked at the start.
    EXPECT_EQ(user->nowlevel(), 1);
    EXPECT_EQ(user->nowcar(), "car1");
    EXPECT_EQ(user->nowScene(), "scene1");
    EXPECT_GE(user->money(), 0);
}
