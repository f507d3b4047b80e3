// Every setter of every game-data record, with the preference key it writes
// and the stored form: saves made by earlier versions of the game must keep
// loading, so these keys and forms never change. Each row also builds the
// record afresh and checks that the saved value is read back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEItemData.h"
#include "game/data/GDELevelDataData.h"
#include "game/data/GDESceneDataData.h"
#include "game/data/GDEUnlockTypeData.h"
#include "game/data/GDEUserDataData.h"

namespace {

using engine::PlayerPrefs;
using gamedata::GameDataStore;

// One row of the table: a single setter call and the two ways its effect is checked, first in the
// preference store and then through a rebuilt record. The members are callables so that nothing
// runs while the table is being built; the loop at the end of the test decides when each step
// happens.
struct KeyCase {
    // Shown by the scoped trace, so a failure in the shared loop can be tied to its row.
    std::string name;
    // Looks the record up and changes one value. It must cause exactly one preference write, since
    // the loop counts the keys afterwards.
    std::function<void()> set;
    // The full preference key, made of the record key, an underscore and the field name: car1 and
    // money give car1_money. It is written out as a literal so that a change in how the code
    // builds keys shows up as a failure.
    std::string key;
    // The stored form: the int for bools and ints, else the text.
    std::function<bool()> stored;
    // Has to run after set and stored, because it throws away the loaded game data and builds the
    // record again from the asset and the saved preferences.
    std::function<bool()> readBack;
};

// Looks a record up by its key in the currently loaded data. The rows dereference the result
// without a null check, so the key passed in must exist in the asset with type R.
template <class R>
std::shared_ptr<R> Get(const char* key) {
    return GDEDataExtensions::TryGetCustom<R>(key);
}

// The record as a new run of the game builds it: asset values, then saved.
template <class R>
std::shared_ptr<R> Fresh(const char* key) {
    // Does the same two steps as ResetGameData, which is a protected member of the fixture and out
    // of reach for a free function. The preferences are deliberately left alone: the value under
    // test survives only there, so a correct read after this point proves it was loaded and not
    // just kept in memory.
    GameDataStore::Clear();
    GDEDataExtensions::initDataFlag = true;
    return Get<R>(key);
}

// The fallback is a number that no row stores, so an absent key compares unequal instead of
// passing by accident. A fallback of 0 would let the check for car1_isunlcok succeed with nothing
// saved.
bool IntIs(const std::string& key, int value) {
    return PlayerPrefs::GetInt(key, -12345) == value;
}
// Exact comparison works here because the rows use values with short binary fractions, such as
// 12.5, 0.75 and 0.125. A new row with a value like 0.1 would depend on the store keeping every
// bit of the float.
bool FloatIs(const std::string& key, float value) {
    return PlayerPrefs::GetFloat(key, -12345.0f) == value;
}
// The fallback text differs from every expected value, so an absent key fails. An empty saved
// string also stays distinct from an absent one.
bool TextIs(const std::string& key, const std::string& value) {
    return PlayerPrefs::GetString(key, "<none>") == value;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own while keeping the
// fresh folder, the reset and the captured log.
class RecordKeysTest : public GameDataFixture {};

// A single test walks the whole table, and the loop does for each row the clearing that SetUp
// would otherwise do per test. A new setter needs only a new row.
TEST_F(RecordKeysTest, EachSetterWritesItsOwnKeyInItsFormAndLoadsItBack) {
    // These helpers look the record up at each call instead of holding a pointer. The loop clears
    // the game data before every row, so a pointer taken once here would refer to a record from an
    // earlier load.
    auto car = [] { return Get<GDECarData>("car1"); };
    // The second paint starts locked in the asset, as do level3 and scene2 below, while car1
    // starts unlocked. The isunlcok rows therefore set the opposite of the asset value, and
    // reading back the plain asset value cannot pass for a successful load.
    auto item = [] { return Get<GDEItemData>("car1_Paint2"); };
    auto level = [] { return Get<GDELevelDataData>("level3"); };
    auto scene = [] { return Get<GDESceneDataData>("scene2"); };
    auto user = [] { return Get<GDEUserDataData>("UserData"); };
    auto unlock = [] { return Get<GDEUnlockTypeData>("Gift"); };
    // Used as the value for paint, wheel and board fields alike. They share the item type and save
    // just the item's key, so one item serves for all of them. It also differs from the first
    // paint, which car1 has fitted at the start.
    auto paint3 = [] { return Get<GDEItemData>("car1_Paint3"); };
    // The same record as unlock, but used as a value to assign to a car or scene, whereas unlock
    // is the record whose own field is written.
    auto gift = [] { return Get<GDEUnlockTypeData>("Gift"); };

    // The setters capture the helpers above by reference, so the table must not outlive this
    // function. The check lambdas capture nothing and spell out key and value again. A reference
    // to another record is saved as that record's key, a list of references as a JSON array of
    // keys, and a colour as a JSON object in which whole numbers keep a decimal point, as in 1.0.
    const std::vector<KeyCase> cases = {
        // vehicle
        {"car isunlcok", [&] { car()->set_isunlcok(false); }, "car1_isunlcok",
         [] { return IntIs("car1_isunlcok", 0); },
         [] { return !Fresh<GDECarData>("car1")->isunlcok(); }},
        {"car money", [&] { car()->set_money(4321); }, "car1_money",
         [] { return IntIs("car1_money", 4321); },
         [] { return Fresh<GDECarData>("car1")->money() == 4321; }},
        {"car nowLanLevel", [&] { car()->set_nowLanLevel(7); }, "car1_nowLanLevel",
         [] { return IntIs("car1_nowLanLevel", 7); },
         [] { return Fresh<GDECarData>("car1")->nowLanLevel() == 7; }},
        {"car nowLevel", [&] { car()->set_nowLevel(4); }, "car1_nowLevel",
         [] { return IntIs("car1_nowLevel", 4); },
         [] { return Fresh<GDECarData>("car1")->nowLevel() == 4; }},
        {"car upDateMoney", [&] { car()->set_upDateMoney(99); }, "car1_upDateMoney",
         [] { return IntIs("car1_upDateMoney", 99); },
         [] { return Fresh<GDECarData>("car1")->upDateMoney() == 99; }},
        {"car speed", [&] { car()->set_speed(12.5f); }, "car1_speed",
         [] { return FloatIs("car1_speed", 12.5f); },
         [] { return Fresh<GDECarData>("car1")->speed() == 12.5f; }},
        {"car handl", [&] { car()->set_handl(3.25f); }, "car1_handl",
         [] { return FloatIs("car1_handl", 3.25f); },
         [] { return Fresh<GDECarData>("car1")->handl() == 3.25f; }},
        {"car gas", [&] { car()->set_gas(77.5f); }, "car1_gas",
         [] { return FloatIs("car1_gas", 77.5f); },
         [] { return Fresh<GDECarData>("car1")->gas() == 77.5f; }},
        {"car hp", [&] { car()->set_hp(0.75f); }, "car1_hp", [] { return FloatIs("car1_hp", 0.75f); },
         [] { return Fresh<GDECarData>("car1")->hp() == 0.75f; }},
        {"car speedAdd", [&] { car()->set_speedAdd(1.5f); }, "car1_speedAdd",
         [] { return FloatIs("car1_speedAdd", 1.5f); },
         [] { return Fresh<GDECarData>("car1")->speedAdd() == 1.5f; }},
        {"car handlAdd", [&] { car()->set_handlAdd(2.5f); }, "car1_handlAdd",
         [] { return FloatIs("car1_handlAdd", 2.5f); },
         [] { return Fresh<GDECarData>("car1")->handlAdd() == 2.5f; }},
        {"car toshow", [&] { car()->set_toshow("Bus9"); }, "car1_toshow",
         [] { return TextIs("car1_toshow", "Bus9"); },
         [] { return Fresh<GDECarData>("car1")->toshow() == "Bus9"; }},
        {"car carname", [&] { car()->set_carname("Rover"); }, "car1_carname",
         [] { return TextIs("car1_carname", "Rover"); },
         [] { return Fresh<GDECarData>("car1")->carname() == "Rover"; }},
        {"car unlockType", [&] { car()->set_unlockType(gift()); }, "car1_unlockType",
         [] { return TextIs("car1_unlockType", "Gift"); },
         [] { return Fresh<GDECarData>("car1")->unlockType()->Key() == "Gift"; }},
        {"car nowpaint", [&] { car()->set_nowpaint(paint3()); }, "car1_nowpaint",
         [] { return TextIs("car1_nowpaint", "car1_Paint3"); },
         [] { return Fresh<GDECarData>("car1")->nowpaint()->Key() == "car1_Paint3"; }},
        {"car nowwheel", [&] { car()->set_nowwheel(paint3()); }, "car1_nowwheel",
         [] { return TextIs("car1_nowwheel", "car1_Paint3"); },
         [] { return Fresh<GDECarData>("car1")->nowwheel()->Key() == "car1_Paint3"; }},
        {"car paint_list", [&] { car()->set_paint_list({paint3()}); }, "car1_paint_list",
         [] { return TextIs("car1_paint_list", R"(["car1_Paint3"])"); },
         [] { return Fresh<GDECarData>("car1")->paint_list().size() == 1; }},
        {"car wheel_list", [&] { car()->set_wheel_list({paint3()}); }, "car1_wheel_list",
         [] { return TextIs("car1_wheel_list", R"(["car1_Paint3"])"); },
         [] { return Fresh<GDECarData>("car1")->wheel_list().size() == 1; }},
        {"car borad_list", [&] { car()->set_borad_list({paint3()}); }, "car1_borad_list",
         [] { return TextIs("car1_borad_list", R"(["car1_Paint3"])"); },
         [] { return Fresh<GDECarData>("car1")->borad_list().size() == 1; }},
        // paint, wheel or board
        {"item isunlcok", [&] { item()->set_isunlcok(true); }, "car1_Paint2_isunlcok",
         [] { return IntIs("car1_Paint2_isunlcok", 1); },
         [] { return Fresh<GDEItemData>("car1_Paint2")->isunlcok(); }},
        {"item money", [&] { item()->set_money(250); }, "car1_Paint2_money",
         [] { return IntIs("car1_Paint2_money", 250); },
         [] { return Fresh<GDEItemData>("car1_Paint2")->money() == 250; }},
        {"item resouce", [&] { item()->set_resouce("R7"); }, "car1_Paint2_resouce",
         [] { return TextIs("car1_Paint2_resouce", "R7"); },
         [] { return Fresh<GDEItemData>("car1_Paint2")->resouce() == "R7"; }},
        {"item icon", [&] { item()->set_icon("I7"); }, "car1_Paint2_icon",
         [] { return TextIs("car1_Paint2_icon", "I7"); },
         [] { return Fresh<GDEItemData>("car1_Paint2")->icon() == "I7"; }},
        {"item paintcolor", [&] { item()->set_paintcolor({0.25f, 0.5f, 1, 1}); },
         "car1_Paint2_paintcolor",
         [] { return TextIs("car1_Paint2_paintcolor", R"({"r":0.25,"g":0.5,"b":1.0,"a":1.0})"); },
         [] {
             // Exact equality is possible because 0.25, 0.5 and 1 survive the trip through decimal
             // text unchanged.
             return Fresh<GDEItemData>("car1_Paint2")->paintcolor().ExactlyEquals({0.25f, 0.5f, 1, 1});
         }},
        // level
        {"level isunlcok", [&] { level()->set_isunlcok(true); }, "level3_isunlcok",
         [] { return IntIs("level3_isunlcok", 1); },
         [] { return Fresh<GDELevelDataData>("level3")->isunlcok(); }},
        {"level unlockMoney", [&] { level()->set_unlockMoney(31); }, "level3_unlockMoney",
         [] { return IntIs("level3_unlockMoney", 31); },
         [] { return Fresh<GDELevelDataData>("level3")->unlockMoney() == 31; }},
        {"level hp", [&] { level()->set_hp(32); }, "level3_hp", [] { return IntIs("level3_hp", 32); },
         [] { return Fresh<GDELevelDataData>("level3")->hp() == 32; }},
        {"level nowStars", [&] { level()->set_nowStars(3); }, "level3_nowStars",
         [] { return IntIs("level3_nowStars", 3); },
         [] { return Fresh<GDELevelDataData>("level3")->nowStars() == 3; }},
        {"level exmoney", [&] { level()->set_exmoney(33); }, "level3_exmoney",
         [] { return IntIs("level3_exmoney", 33); },
         [] { return Fresh<GDELevelDataData>("level3")->exmoney() == 33; }},
        {"level money", [&] { level()->set_money(34); }, "level3_money",
         [] { return IntIs("level3_money", 34); },
         [] { return Fresh<GDELevelDataData>("level3")->money() == 34; }},
        {"level Time", [&] { level()->set_Time(35.5f); }, "level3_Time",
         [] { return FloatIs("level3_Time", 35.5f); },
         [] { return Fresh<GDELevelDataData>("level3")->Time() == 35.5f; }},
        {"level g3st", [&] { level()->set_g3st(36.5f); }, "level3_g3st",
         [] { return FloatIs("level3_g3st", 36.5f); },
         [] { return Fresh<GDELevelDataData>("level3")->g3st() == 36.5f; }},
        {"level g2st", [&] { level()->set_g2st(37.5f); }, "level3_g2st",
         [] { return FloatIs("level3_g2st", 37.5f); },
         [] { return Fresh<GDELevelDataData>("level3")->g2st() == 37.5f; }},
        {"level g1st", [&] { level()->set_g1st(38.5f); }, "level3_g1st",
         [] { return FloatIs("level3_g1st", 38.5f); },
         [] { return Fresh<GDELevelDataData>("level3")->g1st() == 38.5f; }},
        {"level best", [&] { level()->set_best(39.5f); }, "level3_best",
         [] { return FloatIs("level3_best", 39.5f); },
         [] { return Fresh<GDELevelDataData>("level3")->best() == 39.5f; }},
        {"level showName", [&] { level()->set_showName("L three"); }, "level3_showName",
         [] { return TextIs("level3_showName", "L three"); },
         [] { return Fresh<GDELevelDataData>("level3")->showName() == "L three"; }},
        {"level belongscene", [&] { level()->set_belongscene("scene4"); }, "level3_belongscene",
         [] { return TextIs("level3_belongscene", "scene4"); },
         [] { return Fresh<GDELevelDataData>("level3")->belongscene() == "scene4"; }},
        {"level positions",
         [&] {
             // Keeps one pointer so that the edit and the save act on the same record.
             auto l = level();
             // Replaces the list through the returned reference with a single position, x 1, y 2,
             // z 3. Unlike the other rows, no setter is involved in this step.
             l->positions() = {{1, 2, 3}};
             // Saves the list as it stands now, so it has to follow the edit; called before it,
             // the list without the new position would be saved.
             l->Set_positions();
         },
         "level3_positions",
         [] { return TextIs("level3_positions", "BQAAgD8AAABAAABAQA=="); },
         [] {
             // Holds the rebuilt record so that both conditions look at the same load; calling
             // Fresh twice would reload the data in between.
             auto l = Fresh<GDELevelDataData>("level3");
             // The size is tested first, so element 0 is not read when the list came back empty.
             // The asset's own list is empty, so a size of 1 can come only from the saved value.
             return l->positions().size() == 1 && l->positions()[0].z == 3;
         }},
        // scene
        {"scene isunlcok", [&] { scene()->set_isunlcok(true); }, "scene2_isunlcok",
         [] { return IntIs("scene2_isunlcok", 1); },
         [] { return Fresh<GDESceneDataData>("scene2")->isunlcok(); }},
        {"scene money", [&] { scene()->set_money(41); }, "scene2_money",
         [] { return IntIs("scene2_money", 41); },
         [] { return Fresh<GDESceneDataData>("scene2")->money() == 41; }},
        {"scene viewId", [&] { scene()->set_viewId(42); }, "scene2_viewId",
         [] { return IntIs("scene2_viewId", 42); },
         [] { return Fresh<GDESceneDataData>("scene2")->viewId() == 42; }},
        {"scene itemSkin", [&] { scene()->set_itemSkin(43); }, "scene2_itemSkin",
         [] { return IntIs("scene2_itemSkin", 43); },
         [] { return Fresh<GDESceneDataData>("scene2")->itemSkin() == 43; }},
        {"scene light", [&] { scene()->set_light(0.125f); }, "scene2_light",
         [] { return FloatIs("scene2_light", 0.125f); },
         [] { return Fresh<GDESceneDataData>("scene2")->light() == 0.125f; }},
        {"scene sceneName", [&] { scene()->set_sceneName("S"); }, "scene2_sceneName",
         [] { return TextIs("scene2_sceneName", "S"); },
         [] { return Fresh<GDESceneDataData>("scene2")->sceneName() == "S"; }},
        {"scene viewImage", [&] { scene()->set_viewImage("V"); }, "scene2_viewImage",
         [] { return TextIs("scene2_viewImage", "V"); },
         [] { return Fresh<GDESceneDataData>("scene2")->viewImage() == "V"; }},
        {"scene roadTexture", [&] { scene()->set_roadTexture("R"); }, "scene2_roadTexture",
         [] { return TextIs("scene2_roadTexture", "R"); },
         [] { return Fresh<GDESceneDataData>("scene2")->roadTexture() == "R"; }},
        {"scene cliffTexture", [&] { scene()->set_cliffTexture("C"); }, "scene2_cliffTexture",
         [] { return TextIs("scene2_cliffTexture", "C"); },
         [] { return Fresh<GDESceneDataData>("scene2")->cliffTexture() == "C"; }},
        {"scene groundTexture", [&] { scene()->set_groundTexture("G"); }, "scene2_groundTexture",
         [] { return TextIs("scene2_groundTexture", "G"); },
         [] { return Fresh<GDESceneDataData>("scene2")->groundTexture() == "G"; }},
        {"scene twoTexture", [&] { scene()->set_twoTexture("T"); }, "scene2_twoTexture",
         [] { return TextIs("scene2_twoTexture", "T"); },
         [] { return Fresh<GDESceneDataData>("scene2")->twoTexture() == "T"; }},
        {"scene bottomTexture", [&] { scene()->set_bottomTexture("B"); }, "scene2_bottomTexture",
         [] { return TextIs("scene2_bottomTexture", "B"); },
         [] { return Fresh<GDESceneDataData>("scene2")->bottomTexture() == "B"; }},
        {"scene info", [&] { scene()->set_info("I"); }, "scene2_info",
         [] { return TextIs("scene2_info", "I"); },
         [] { return Fresh<GDESceneDataData>("scene2")->info() == "I"; }},
        {"scene sceneShowName", [&] { scene()->set_sceneShowName("N"); }, "scene2_sceneShowName",
         [] { return TextIs("scene2_sceneShowName", "N"); },
         [] { return Fresh<GDESceneDataData>("scene2")->sceneShowName() == "N"; }},
        {"scene unlockType", [&] { scene()->set_unlockType(gift()); }, "scene2_unlockType",
         [] { return TextIs("scene2_unlockType", "Gift"); },
         [] { return Fresh<GDESceneDataData>("scene2")->unlockType()->Key() == "Gift"; }},
        // player
        {"user money", [&] { user()->set_money(51); }, "UserData_money",
         [] { return IntIs("UserData_money", 51); },
         [] { return Fresh<GDEUserDataData>("UserData")->money() == 51; }},
        {"user nowlevel", [&] { user()->set_nowlevel(52); }, "UserData_nowlevel",
         [] { return IntIs("UserData_nowlevel", 52); },
         [] { return Fresh<GDEUserDataData>("UserData")->nowlevel() == 52; }},
        {"user nowcar", [&] { user()->set_nowcar("car5"); }, "UserData_nowcar",
         [] { return TextIs("UserData_nowcar", "car5"); },
         [] { return Fresh<GDEUserDataData>("UserData")->nowcar() == "car5"; }},
        {"user nowScene", [&] { user()->set_nowScene("scene3"); }, "UserData_nowScene",
         [] { return TextIs("UserData_nowScene", "scene3"); },
         [] { return Fresh<GDEUserDataData>("UserData")->nowScene() == "scene3"; }},
        // unlock kind
        {"unlock TypeName", [&] { unlock()->set_TypeName("Present"); }, "Gift_TypeName",
         [] { return TextIs("Gift_TypeName", "Present"); },
         [] { return Fresh<GDEUnlockTypeData>("Gift")->TypeName() == "Present"; }},
    };
    // Uses EXPECT checks throughout, so one failing row does not keep the later rows from running.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous row saved, and must come before the setter triggers a load.
        // Otherwise the second row would find car1_isunlcok beside its own car1_money, count two
        // keys, and build the car with the earlier row's value.
        PlayerPrefs::DeleteAll();
        // The previous row's readBack left records loaded that contain its saved value. Dropping
        // them makes the setter's lookup load again, this time from the asset alone because the
        // preferences are now empty.
        ResetGameData();
        c.set();
        // Exactly one key shows that loading the asset saves nothing by itself and that the setter
        // touches no second field. Assigning a paint to a car, for instance, must not write any
        // key of the paint.
        EXPECT_EQ(PlayerPrefs::Store()->Count(), 1u);
        // Together with the count of one, this proves that the only key written is the expected
        // one.
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        // Reads the preference store directly, without going through a record, so a mistake shared
        // by the saving and loading code cannot hide a changed format.
        EXPECT_TRUE(c.stored());
        // Comes last because it replaces the loaded data. The preference store stays open between
        // set and this call, so the value is read from the open store and not from a reopened one.
        EXPECT_TRUE(c.readBack());
    }
    // Checked once after the loop: neither the repeated loads nor the parsing of saved lists,
    // colours and positions may log a line.
    EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
