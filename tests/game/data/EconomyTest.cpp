// The coin economy of the shipped game data, for a player who never watches
// a video: what the levels and the daily bonus pay against what the maps,
// vehicles, upgrades and items cost. A change of prices or pay shows here
// as a changed sum, and the rules below keep the game playable without
// videos.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "GameDataFixture.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEItemData.h"
#include "game/data/GDELevelDataData.h"
#include "game/data/GDESceneDataData.h"
#include "game/data/GDEUnlockTypeData.h"
#include "game/data/GDEUserDataData.h"

using EconomyTest = GameDataFixture;

namespace {

constexpr int kUpgradeSteps = 5;  // the garage stops offering upgrades at level 5
constexpr int kWinsPerLevel = 3;
constexpr int kDaysInAMonth = 30;
constexpr int kThreeCups = 3;

nlohmann::json ReadAsset(const std::string& name) {
    std::ifstream in(std::string(PARKING_ASSETS_DIR) + "/resources/" + name + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Components of one type anywhere in a template's tree.
void Collect(const nlohmann::json& node, const std::string& type, std::vector<nlohmann::json>& out) {
    if (node.is_object()) {
        if (node.contains("type") && node["type"] == type && node.contains("id")) out.push_back(node);
        for (const auto& [key, value] : node.items()) Collect(value, type, out);
    } else if (node.is_array()) {
        for (const auto& value : node) Collect(value, type, out);
    }
}

int PickUps(int level) {
    std::vector<nlohmann::json> stars;
    Collect(ReadAsset("Level/Level" + std::to_string(level)), "EatStar", stars);
    return static_cast<int>(stars.size());
}

}  // namespace

TEST_F(EconomyTest, LevelsAndDailyBonusPayForEverythingForSale) {
    auto levels = GDEDataExtensions::GetDataList<GDELevelDataData>();
    auto maps = GDEDataExtensions::GetDataList<GDESceneDataData>();
    auto cars = GDEDataExtensions::GetDataList<GDECarData>();
    auto user = GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData");
    ASSERT_EQ(levels.size(), 40u);
    ASSERT_EQ(maps.size(), 4u);
    ASSERT_TRUE(user);

    // What the levels pay: the first three-cup win pays every cup and every
    // pick-up; a replay pays the pick-ups again but no cups.
    std::map<std::string, int> cupsOfMap;
    int firstWins = 0, replays = 0;
    for (const auto& level : levels) {
        const int n = std::stoi(level->Key().substr(5));
        const int pickUps = level->exmoney() * PickUps(n);
        cupsOfMap[level->belongscene()] += kThreeCups * level->money();
        firstWins += kThreeCups * level->money() + pickUps;
        replays += (kWinsPerLevel - 1) * pickUps;
    }
    std::vector<nlohmann::json> tiles;
    Collect(ReadAsset("DailyBonus"), "DayItem", tiles);
    ASSERT_EQ(tiles.size(), 5u);
    int cycle = 0;
    for (const auto& tile : tiles) cycle += tile["fields"]["coins"].get<int>();
    int month = 0;
    for (int day = 0; day < kDaysInAMonth; ++day) month += tiles[day % tiles.size()]["fields"]["coins"].get<int>();

    // What is for sale.
    int mapPrices = 0, carPrices = 0, upgrades = 0, items = 0;
    for (const auto& map : maps)
        if (!map->isunlcok()) mapPrices += map->money();
    for (const auto& car : cars) {
        SCOPED_TRACE(car->Key());
        if (!car->isunlcok()) {
            carPrices += car->money();
            EXPECT_NE(car->unlockType()->Key().find("Coin"), std::string::npos)
                << "every vehicle can be had for coins";
            EXPECT_GT(car->money(), 0);
        }
        upgrades += kUpgradeSteps * car->upDateMoney();
        for (const auto* list : {&car->paint_list(), &car->wheel_list(), &car->borad_list()})
            for (const auto& item : *list)
                if (!item->isunlcok()) items += item->money();
    }
    const int income = firstWins + replays + month;
    const int garage = carPrices + upgrades + items;

    struct Sum {
        const char* name;
        int actual, expected;
    };
    const Sum sums[] = {
        {"starting coins", user->money(), 500},
        {"map 1, three cups", cupsOfMap["scene1"], 8700},
        {"map 2, three cups", cupsOfMap["scene2"], 11700},
        {"map 3, three cups", cupsOfMap["scene3"], 14700},
        {"map 4, three cups", cupsOfMap["scene4"], 17700},
        {"first wins of every level", firstWins, 59100},
        {"two replays of every level", replays, 12600},
        {"a daily bonus cycle", cycle, 1500},
        {"a month of daily bonuses", month, 9000},
        {"income", income, 80700},
        {"maps", mapPrices, 8000},
        {"vehicles", carPrices, 32000},
        {"upgrades", upgrades, 13200},
        {"items", items, 31930},
    };
    for (const Sum& row : sums) EXPECT_EQ(row.actual, row.expected) << row.name;

    // Winning every level of a map with three cups, from the starting coins,
    // opens the next map.
    for (size_t i = 1; i < maps.size(); ++i) {
        SCOPED_TRACE(maps[i]->Key());
        EXPECT_GE(user->money() + cupsOfMap[maps[i - 1]->Key()], maps[i]->money());
    }
    // The garage's whole stock, and the stock with the maps, each cost within
    // a tenth of what three wins of every level and a month of bonuses pay.
    EXPECT_NEAR(garage, income, income / 10);
    EXPECT_NEAR(garage + mapPrices, income, income / 10);
}
