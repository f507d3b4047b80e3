/*
 * Loads each level template from 1 to 40 and checks that it carries the pieces its map calls for,
 * then loads the level scene and checks its camera. The level test takes the map from the level
 * number and compares component counts, inactive objects included, with what that map and number
 * should have. It then gathers solid pieces to test their distance from x = 0, and roadside props
 * to test their layer. The camera test shares that layer number: its cull distances must end props
 * and scenery before the far plane.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraCullByDistanceWithLayer.h"
#include "game/data/GDEDataExtensions.h"
#include "game/decor/Audience.h"
#include "game/decor/Cartest.h"
#include "game/decor/ColorDoor.h"
#include "game/decor/LampCull.h"
#include "game/hazards/BreakBridge.h"
#include "game/hazards/CarItem.h"
#include "game/hazards/FireTriger.h"
#include "game/hazards/HitedBox.h"
#include "game/hazards/MovePlane.h"
#include "game/hazards/PositionFixedTrigger.h"
#include "game/hazards/StationDoor.h"
#include "game/objects/BusParkMission.h"
#include "game/objects/GoalTriggers.h"
#include "game/objects/ParkArea.h"
#include "game/traffic/AICar.h"
#include "game/traffic/RoadPoint.h"
#include "game/traffic/ShadowCar.h"
#include "support/SystemFixture.h"

namespace {

using engine::GameObject;

// Must agree with the layer set in the level templates and with the "Props" entry in the level
// camera's name table.
constexpr int kPropsLayer = 9;

class HazardContentTest : public testing_support::SystemFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        GDEDataExtensions::initDataFlag = true;
    }
    // Passing true takes in inactive objects, so pieces that wait switched off are counted too.
    template <class T>
    int Count(GameObject* level) {
        return static_cast<int>(level->GetComponentsInChildren<T>(true).size());
    }
};

// Carries no parameter, so the scene test runs once and not once per level.
class LevelCameraContentTest : public testing_support::SystemFixture {};

// What each map's levels carry; everything solid the car could meet
// stands off the driven line (x = 0).
TEST_P(HazardContentTest, EachLevelCarriesItsMapsPieces) {
    const int n = GetParam();
    GameObject* level =
        engine::Object::Instantiate(engine::Resources::Load<GameObject>("Level/Level" + std::to_string(n)).Get());
    ASSERT_TRUE(level);
    // The four ranges meet without overlap, so exactly one flag is true: level 10 is city, 11
    // harbour, 24 desert and 31 snow.
    const bool city = n <= 10, harbour = n > 10 && n <= 20, desert = n > 20 && n <= 30, snow = n > 30;
    const int bays = Count<ParkArea>(level);
    const int stops = Count<BusParkMission>(level);

    EXPECT_EQ(Count<ColorDoor>(level) > 0 && Count<LightChange>(level) > 0 && Count<Pai>(level) > 0, city);
    EXPECT_EQ(Count<LampCull>(level) > 0, city || snow);
    int smallCars = 0, ploughs = 0;
    for (AICar* car : level->GetComponentsInChildren<AICar>(true)) {
        const std::string& name = car->gameObject()->name();
        // The comparison yields 0 or 1, so each car whose name contains the word adds one.
        smallCars += name.find("SmallCar") != std::string::npos;
        ploughs += name.find("Snowplough") != std::string::npos;
        // Stops the test here, since the next lines dereference the first road point.
        ASSERT_TRUE(car->point) << name;
        EXPECT_FALSE(car->point->gameObject()->activeInHierarchy()) << "road points wait inactive";
        int chain = 0;
        // The cap ends the walk if the points link back into a ring; a ring counts as 1000 and
        // passes. An open road needs at least six points.
        for (RoadPoint* p = car->point.Get(); p && chain < 1000; p = p->next.Get()) ++chain;
        EXPECT_GT(chain, 5);
    }
    EXPECT_EQ(smallCars, city && n >= 3 ? 2 : 0);
    EXPECT_EQ(ploughs, snow ? 1 : 0);
    // Compared with the bays counted above, so adding a bay to city levels 3 to 10 calls for a
    // guide as well.
    EXPECT_EQ(Count<PositionFixedTrigger>(level), city && n >= 3 ? bays : 0) << "a lane guide before every bay";
    for (auto* guide : level->GetComponentsInChildren<PositionFixedTrigger>(true)) EXPECT_TRUE(guide->frontTrigger);
    EXPECT_EQ(Count<StationDoor>(level), city ? stops : 0) << "doors at every stop";
    for (auto* door : level->GetComponentsInChildren<StationDoor>(true)) {
        EXPECT_EQ(door->doors.size(), 2u);
        ASSERT_TRUE(door->transform()->parent());
        EXPECT_TRUE(door->transform()->parent()->GetComponent<BusParkMission>()) << "moved up under its stop";
    }
    EXPECT_EQ(Count<CarItem>(level) > 0, (city && n >= 5) || snow);

    int goods = 0;
    // Sums the goods of all zones. In a harbour level, zones with 3 and 4 goods would call for
    // exactly 7 crates; on other maps the crate count must be 0 whatever the sum.
    for (auto* zone : level->GetComponentsInChildren<GoodTriger>(true)) goods += static_cast<int>(zone->goods.size());
    EXPECT_EQ(Count<HitedBox>(level), harbour ? goods : 0) << "the harbour's cargo are crates";
    EXPECT_EQ(Count<MovePlane>(level) > 0, (harbour && n >= 13) || snow);
    EXPECT_EQ(Count<FireTriger>(level) > 0, harbour && n >= 16);

    EXPECT_EQ(Count<ShadowCar>(level), n == 24 || n == 27 || n == 30 ? 1 : 0);
    for (auto* rival : level->GetComponentsInChildren<ShadowCar>(true)) EXPECT_GT(rival->positions.size(), 20u);
    // The conditional takes the whole "or" as its test, so levels 25 to 40 need exactly one bridge
    // and the rest none.
    EXPECT_EQ(Count<BreakBridge>(level), (desert && n >= 25) || snow ? 1 : 0);
    for (auto* bridge : level->GetComponentsInChildren<BreakBridge>(true)) EXPECT_FALSE(bridge->bodys.empty());
    EXPECT_EQ(Count<Cartest>(level), desert ? 1 : 0) << "heat haze";
    EXPECT_EQ(Count<Audience>(level), n == 30 ? 8 : 0);
    for (auto* fan : level->GetComponentsInChildren<Audience>(true)) {
        // Both pointers are checked before the animation count is read through them.
        ASSERT_TRUE(fan->animator);
        ASSERT_TRUE(fan->animator->animations);
        EXPECT_GE(fan->animator->animations->animationCount(), 5);
        EXPECT_FALSE(fan->list.empty());
    }

    // The pieces' own solid colliders keep clear of the car's line.
    std::set<const GameObject*> pieces;
    // The auto parameter lets one lambda take the list of any component type. The set keeps an
    // object once even if it carries several of these components.
    auto collect = [&](auto components) {
        for (auto* c : components) pieces.insert(c->gameObject());
    };
    collect(level->GetComponentsInChildren<AICar>(true));
    collect(level->GetComponentsInChildren<HitedBox>(true));
    collect(level->GetComponentsInChildren<MovePlane>(true));
    collect(level->GetComponentsInChildren<BreakBridge>(true));
    collect(level->GetComponentsInChildren<CarItem>(true));
    for (const GameObject* piece : pieces) {
        for (auto* collider : piece->GetComponents<engine::Collider>()) {
            // Triggers do not block the car, so they may lie on its line.
            if (collider->isTrigger()) continue;
            // Measured at the piece's own position and on either side: x = -2.5 passes, x = 1.5
            // fails.
            EXPECT_GE(std::fabs(piece->transform()->position().x), 2.0f) << piece->name();
        }
    }

    // The roadside props sit on the layer the level camera drops out first.
    std::vector<const GameObject*> props;
    // A vector is enough here, as an object listed twice is merely checked twice.
    auto prop = [&](auto components) {
        for (auto* c : components) props.push_back(c->gameObject());
    };
    prop(level->GetComponentsInChildren<ColorDoor>(true));
    prop(level->GetComponentsInChildren<LightChange>(true));
    prop(level->GetComponentsInChildren<Pai>(true));
    prop(level->GetComponentsInChildren<LampCull>(true));
    prop(level->GetComponentsInChildren<CarItem>(true));
    prop(level->GetComponentsInChildren<Audience>(true));
    for (const GameObject* p : props) {
        EXPECT_EQ(p->layer(), kPropsLayer) << p->name();
        // Each child has a layer of its own, so a prop with the right layer can still fail through
        // a child left on another one.
        for (const engine::Transform* child : p->transform()->children())
            EXPECT_EQ(child->gameObject()->layer(), kPropsLayer) << p->name() << "/" << child->gameObject()->name();
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log().Lines(engine::LogType::Error).empty()) << log().Lines(engine::LogType::Error).front();
}

// The level scene's camera culls the props layer (and the scenery's)
// nearer than its far plane, one entry per layer.
TEST_F(LevelCameraContentTest, TheLevelCameraDropsPropsAndSceneryBeforeItsFarPlane) {
    engine::SceneManager::LoadScene("ingame");
    // Gives the load two frames to take effect before the active scene is read.
    Step(1.0f / 60.0f, 2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "ingame");
    auto culls = engine::Object::FindObjectsOfType<CameraCullByDistanceWithLayer>();
    // Must stop the test on a mismatch, because the first entry is used right after.
    ASSERT_EQ(culls.size(), 1u);
    const CameraCullByDistanceWithLayer* cull = culls[0];
    const auto* cam = cull->GetComponent<engine::Camera>();
    ASSERT_TRUE(cam);
    // The sizes are asserted first because the name table is indexed at 8 and 9 below.
    ASSERT_EQ(cull->cullDistance.size(), 32u);
    ASSERT_EQ(cull->layerName.size(), 32u);
    EXPECT_EQ(cull->layerName[kPropsLayer], "Props");
    EXPECT_EQ(cull->layerName[8], "Scenery");
    // A distance must be above 0 as well as below the far plane, since 0 stands for no cull
    // distance of its own, as on layer 0 below.
    for (int layer : {8, kPropsLayer}) {
        EXPECT_GT(cam->layerCullDistances[static_cast<size_t>(layer)], 0.0f) << layer;
        EXPECT_LT(cam->layerCullDistances[static_cast<size_t>(layer)], cam->farClipPlane) << layer;
    }
    EXPECT_EQ(cam->layerCullDistances[0], 0.0f) << "the road itself reaches the far plane";
}

// The end of Range is exclusive, so this runs levels 1 to 40; the lambda names each case after its
// level, such as Level24.
INSTANTIATE_TEST_SUITE_P(AllLevels, HazardContentTest, testing::Range(1, 41),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
