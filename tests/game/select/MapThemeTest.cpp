// The chosen map's dressing: textures, light and skin index in a level,
// the skin views in a level and on the level page, scenery placeholders
// swapped in the garage only, and the authoring operations.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/data/GDEUserDataData.h"
#include "game/shell/Main.h"
#include "game/theme/ItemSkin.h"
#include "game/theme/LevelCreator.h"
#include "game/theme/MapSkin.h"
#include "game/theme/RandomStopPosition.h"
#include "game/theme/RespawnController.h"
#include "game/theme/SceneChanger.h"
#include "game/theme/SceneryBrushGroup.h"
#include "../flow/FlowFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Tests choose a map, start a scene and then look at what the scene was dressed with.
class MapThemeTest : public flow_test::FlowFixture {
protected:
    // Call before StartIn: the choice is picked up while the scene starts.
    void Choose(const std::string& map) { Main::Sington()->GetUserData()->set_nowScene(map); }
    static std::vector<std::string> ChildNames(GameObject* go) {
        std::vector<std::string> names;
        for (auto* child : go->transform()->children()) {
            if (!child->gameObject()->IsDestroyRequested()) names.push_back(child->gameObject()->name());
        }
        return names;
    }
    // A tree placeholder under a parent of its own, scaled, in the active scene.
    GameObject* Placeholder(GameObject* parent, const Vector3& at) {
        GameObject* go = GameObject::Create("Placeholder");
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
        // The scale of 2 is a marker: Look checks that a replacement has taken it over from its
        // placeholder.
        go->transform()->SetLocalScale({2, 2, 2});
        go->AddComponent<ItemSkin>();
        return go;
    }
    // Counts what became of the placeholders under `parent`.
    struct Outcome {
        int placeholders = 0, variants = 0;
        std::vector<std::string> names;
    };
    // A child that still has an ItemSkin counts as an untouched placeholder, any other as a
    // variant. Pieces removed by a skin's density count as neither, so the two sums can be lower
    // than the number created. The holder named Off is passed over so that it is not taken for a
    // variant.
    static Outcome Look(GameObject* parent) {
        Outcome out;
        for (auto* child : parent->transform()->children()) {
            GameObject* go = child->gameObject();
            if (go->IsDestroyRequested() || go->name() == "Off") continue;
            if (go->GetComponent<ItemSkin>()) {
                ++out.placeholders;
            } else {
                ++out.variants;
                out.names.push_back(go->name());
                EXPECT_EQ(child->localScale(), Vector3(2, 2, 2));
            }
        }
        return out;
    }
};

TEST_F(MapThemeTest, ALevelWearsTheChosenMapsTexturesLightSkinAndScenery) {
    Choose("scene4");
    StartIn("ingame");
    auto road = engine::Resources::Load<engine::Material>("Skin/Materials/Road");
    auto bottom = engine::Resources::Load<engine::Material>("Skin/Materials/Bottom");
    // Both materials are dereferenced below, so a failed load has to end the test here.
    ASSERT_TRUE(road && bottom);
    EXPECT_EQ(road->mainTexture(), engine::Resources::Load<engine::Texture2D>("road_snow").Get());
    EXPECT_EQ(bottom->mainTexture(), engine::Resources::Load<engine::Texture2D>("bottom_snow").Get());
    // Needed because the comparisons above would also hold if texture and material slot were both
    // null.
    EXPECT_NE(road->mainTexture(), nullptr);
    EXPECT_FLOAT_EQ(GameObject::Find("Directional light")->GetComponent<engine::Light>()->intensity, 0.8f);
    // Map names count from 1 and the index from 0, so scene4 gives 3, and the scenery view carries
    // the index in its name.
    EXPECT_EQ(SceneChanger::index, 3);
    EXPECT_EQ(ChildNames(GameObject::Find("Scenery")), std::vector<std::string>{"SceneryMap3(Clone)"});
}

TEST_F(MapThemeTest, TheLevelPageShowsTheChosenMapsBackdrop) {
    Choose("scene2");
    StartIn("LevelSelect");
    // The level page uses the same index, here 1 for scene2, but shows a backdrop view instead of
    // scenery.
    EXPECT_EQ(ChildNames(GameObject::Find("Backdrop")), std::vector<std::string>{"BackdropMap1(Clone)"});
    EXPECT_EQ(SceneChanger::index, 1);
}

TEST_F(MapThemeTest, WithoutAChosenMapRecordNothingIsDressed) {
    Choose("");
    StartIn("LevelSelect");
    // An index of 0 is also what scene1 gives, so it is the empty backdrop that shows nothing was
    // dressed.
    EXPECT_TRUE(ChildNames(GameObject::Find("Backdrop")).empty());
    EXPECT_EQ(SceneChanger::index, 0);
}

TEST_F(MapThemeTest, InTheGaragePlaceholdersTakeTheSkinElsewhereTheyStay) {
    // Skin 2 replaces with density 0.5.
    StartIn("Garage");
    // Set after StartIn, because starting the garage sets the index from the chosen map and would
    // overwrite it.
    SceneChanger::index = 2;
    GameObject* parent = GameObject::Create("Trees");
    for (int i = 0; i < 200; ++i) Placeholder(parent, {static_cast<float>(i), 0, 0});
    Step(kDt, 2);
    Outcome garage = Look(parent);
    EXPECT_EQ(garage.placeholders, 0);
    // At density 0.5 about 100 of 200 trees are kept. If each is drawn independently the standard
    // deviation is about 7, so the limits of 70 and 130 lie some four deviations out and chance
    // should not fail the test.
    EXPECT_GT(garage.variants, 70);
    EXPECT_LT(garage.variants, 130);
    for (const std::string& name : garage.names) {
        EXPECT_TRUE(name == "TreeCactus(Clone)" || name == "TreeShrub(Clone)") << name;
    }

    // The same two frames in another scene leave the placeholder as it was, which ties the swap to
    // the garage.
    StartIn("LevelSelect");
    GameObject* elsewhere = GameObject::Create("Trees");
    Placeholder(elsewhere, {0, 0, 0});
    Step(kDt, 2);
    EXPECT_EQ(Look(elsewhere).placeholders, 1);
}

TEST_F(MapThemeTest, TheGaragesTreesAndLightWearTheChosenMap) {
    struct Case {
        const char* map;
        int skin;
        std::vector<std::string> variants;
        // Only a density of 1 fixes the number of trees. For the other map the draw is random, so
        // the test just asks for more than none.
        bool everyTreeKept;  // density 1
        float light;
    } cases[] = {
        {"scene1", 0, {"TreeOak(Clone)", "TreeLime(Clone)"}, true, 1.0f},
        {"scene4", 3, {"TreePine(Clone)", "TreeFir(Clone)"}, false, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        Choose(c.map);
        StartIn("Garage");
        EXPECT_EQ(SceneChanger::index, c.skin);
        EXPECT_FLOAT_EQ(GameObject::Find("Directional light")->GetComponent<engine::Light>()->intensity, c.light);
        // Asserted below before ChildNames dereferences it.
        GameObject* scenery = GameObject::Find("Scenery");
        ASSERT_NE(scenery, nullptr);
        int trees = 0;
        for (const std::string& name : ChildNames(scenery)) {
            EXPECT_NE(std::find(c.variants.begin(), c.variants.end(), name), c.variants.end()) << name;
            ++trees;
        }
        if (c.everyTreeKept) {
            EXPECT_EQ(trees, 10);
        }
        EXPECT_GT(trees, 0);
    }
}

TEST_F(MapThemeTest, ASkinIndexBeyondTheListIsLoggedAndUsesTheFirstSkin) {
    StartIn("LevelSelect");
    GameObject* parent = GameObject::Create("Trees");
    // One index above the range 0 to 3 and one below it. Each is logged and then treated as skin
    // 0, whose density of 1 means neither piece can be dropped.
    for (int index : {9, -1}) {
        Placeholder(parent, {0, 0, 0})->GetComponent<ItemSkin>()->ChangeSkin(index);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "skin " + std::to_string(index) + " is not among the 4 skins"));
    }
    Step();
    Outcome out = Look(parent);
    EXPECT_EQ(out.variants, 2) << "the first skin replaces every placeholder";
    for (const std::string& name : out.names) EXPECT_TRUE(name == "TreeOak(Clone)" || name == "TreeLime(Clone)") << name;
    // The skin list is held in a static shared by the ItemSkin components, and it must be loaded
    // before its size can be read.
    ASSERT_TRUE(ItemSkin::loadSkinItem);
    EXPECT_EQ(ItemSkin::loadSkinItem->skinList.size(), 4u);
}

TEST_F(MapThemeTest, GroupOperationsReskinActivePiecesOnly) {
    StartIn("LevelSelect");
    GameObject* group = GameObject::Create("Group");
    auto* brush = group->AddComponent<SceneryBrushGroup>();
    for (int i = 0; i < 3; ++i) Placeholder(group, {static_cast<float>(i), 0, 0});
    GameObject* off = GameObject::Create("Off");
    off->transform()->SetParent(group->transform(), false);
    off->SetActive(false);
    // This piece is active itself and only its holder is not, so the group operation has to judge
    // activity through the parents.
    Placeholder(off, {0, 0, 0});
    brush->Creart3();  // density 0.9: pine and fir variants
    Step();
    Outcome out = Look(group);
    // The number of variants is left unchecked, since at density 0.9 a piece may be removed
    // instead of replaced.
    EXPECT_EQ(out.placeholders, 0);
    for (const std::string& name : out.names) EXPECT_TRUE(name == "TreePine(Clone)" || name == "TreeFir(Clone)") << name;
    EXPECT_EQ(Look(off).placeholders, 1) << "a piece under an inactive holder is left alone";
}

// Holders count from 1 while maps counts from 0, so maps[0] goes under SceneryMap1. Each holder
// stands at the MapSkin's own position.
TEST_F(MapThemeTest, SetMapNameGroupsTheVariantsUnderNumberedHolders) {
    StartIn("LevelSelect");
    GameObject* skin = GameObject::Create("Scenery");
    skin->transform()->SetPosition({5, 0, 0});
    auto* mapSkin = skin->AddComponent<MapSkin>();
    for (int i = 0; i < 3; ++i) {
        GameObject* v = GameObject::Create("Variant" + std::to_string(i));
        v->transform()->SetPosition({1, 2, 3});
        mapSkin->maps.emplace_back(v);
    }
    mapSkin->SetMapName();
    for (int i = 0; i < 3; ++i) {
        GameObject* holder = GameObject::Find("SceneryMap" + std::to_string(i + 1));
        ASSERT_NE(holder, nullptr) << i;
        EXPECT_EQ(holder->transform()->position(), Vector3(5, 0, 0));
        EXPECT_EQ(ChildNames(holder), std::vector<std::string>{"Variant" + std::to_string(i)});
        // The variant keeps its world position when it is reparented, so under a holder at (5, 0,
        // 0) its local position becomes (-4, 2, 3).
        EXPECT_EQ(mapSkin->maps[i]->transform()->position(), Vector3(1, 2, 3)) << "kept in place";
    }
    // ViewName puts the number in as given, without adding 1.
    EXPECT_EQ(mapSkin->ViewName(2), "View/SceneryMap2");
}

TEST_F(MapThemeTest, CreartLevelKeepsSomeMissionsPutsTheStartOverAnotherAndOneFinish) {
    StartIn("LevelSelect");
    auto* creator = GameObject::Create("Level")->AddComponent<LevelCreator>();
    std::vector<engine::Ref<GameObject>> missions, finals;
    for (int i = 0; i < 7; ++i) {
        GameObject* m = GameObject::Create("Mission" + std::to_string(i));
        // Pieces stand 10 apart along z, so a position can be turned back into an index later.
        m->transform()->SetPosition({0, 0, static_cast<float>(10 * i)});
        missions.emplace_back(m);
    }
    for (int i = 0; i < 3; ++i) finals.emplace_back(GameObject::Create("Finish" + std::to_string(i)));
    // The creator gets copies of the lists. The local references still show which objects
    // survived, since a reference to a destroyed object tests false.
    creator->missionlist = missions;
    creator->finallist = finals;
    creator->startpoint = GameObject::Create("Start");
    creator->CreartLevel();
    int kept = 0;
    for (const auto& m : missions) kept += m ? 1 : 0;
    EXPECT_EQ(kept, 4);
    int finishes = 0;
    for (const auto& f : finals) finishes += f ? 1 : 0;
    EXPECT_EQ(finishes, 1);
    const Vector3 start = creator->startpoint->transform()->position();
    EXPECT_FLOAT_EQ(start.y, 2.5f);
    // Adding 0.5 before truncating rounds to the nearest piece: z = 30 gives 3.5 and so index 3.
    const int spot = static_cast<int>(start.z / 10.0f + 0.5f);
    EXPECT_FALSE(missions[spot]) << "the start stands over a removed mission piece";

    creator->number = 9;  // more than there are
    // A single entry cannot be more than 9, so the call logs the error whichever piece it is.
    creator->missionlist = {missions[0]};
    creator->CreartLevel();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "LevelCreator: needs more than 9 mission pieces"));
}

TEST_F(MapThemeTest, OneStopIsKeptAndTheDropStaysInItsRange) {
    StartIn("LevelSelect");
    GameObject* holder = GameObject::Create("Stops");
    GameObject* only = GameObject::Create("Stop");
    only->transform()->SetParent(holder->transform(), false);
    only->SetActive(false);
    GameObject* stopsObject = GameObject::Create("Chooser");
    // The chooser is inactive while the component is added and its list filled, so its start-up
    // code first runs on SetActive(true) with stopPoints in place.
    stopsObject->SetActive(false);
    stopsObject->AddComponent<RandomStopPosition>()->stopPoints = {engine::Ref<GameObject>(only)};
    stopsObject->SetActive(true);
    Step();
    // With one candidate the random choice is certain. The chosen stop is switched on and detached
    // from its holder.
    EXPECT_TRUE(only->activeSelf());
    EXPECT_EQ(only->transform()->parent(), nullptr);

    auto* drop = GameObject::Create("Drop")->AddComponent<RespawnController>();
    // Spawn draws a random place, so it is repeated to sample the range: x and z within 5 of zero,
    // y from 20 to 40.
    for (int i = 0; i < 50; ++i) {
        drop->Spawn();
        const Vector3 p = drop->transform()->position();
        EXPECT_TRUE(p.x >= -5 && p.x <= 5 && p.z >= -5 && p.z <= 5 && p.y >= 20 && p.y <= 40) << p.x << " " << p.y;
    }
}

}  // namespace
