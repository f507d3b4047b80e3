/*
 * Checks the stored level content by instantiating it and inspecting the object trees that result.
 * Record keys or plain numbers become resource names such as "Bus/car1", Build turns a name into a
 * live instance, and All and CollectNamed gather the components or objects that the assertions
 * look at. Fatal assertions guard the pointers and sizes that later lines rely on; the others let
 * a test go on and report several defects in one run. The last test reads the audio set-up as JSON
 * instead and loads the clips it names.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GDEDataExtensions.h"
#include "game/data/GDESceneDataData.h"
#include "game/effects/AudioCtrl.h"
#include "game/effects/BackLight.h"
#include "game/effects/DriverMan.h"
#include "game/effects/SmokePar.h"
#include "game/effects/WheelColiiderEnter.h"
#include "game/helicopter/Helicopter.h"
#include "game/helicopter/HelicopterAudioCtrl.h"
#include "game/level/Camera2d.h"
#include "game/player/GoUpTriger.h"
#include "game/player/Player.h"
#include "game/player/RideTriger.h"
#include "game/objects/BusParkMission.h"
#include "game/objects/BusRoadInfo.h"
#include "game/objects/DancePeople.h"
#include "game/objects/GoalTriggers.h"
#include "game/objects/ParkArea.h"
#include "graph/Blackboard.h"
#include "graph/GraphOwner.h"
#include "support/SystemFixture.h"
#include "ui/tween/UITween.h"
#include "vehicle/CarController.h"

namespace {

using engine::GameObject;

// The stored templates the level scene builds from: a vehicle per car
// record, a backdrop per map record, a layout per level record.
class LevelTemplatesTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        // The flag is static, so its value outlives a single test. A failed load leaves it false,
        // and setting it here keeps the result of an earlier test from carrying over into this
        // one.
        GDEDataExtensions::initDataFlag = true;
    }

    // Returns null when no template loads under the name, so callers assert the result before
    // using it. Each call makes a fresh instance and the tests do not destroy the earlier ones, so
    // every search must start from the returned root, not from the scene as a whole.
    GameObject* Build(const std::string& name) {
        engine::Ref<GameObject> original = engine::Resources::Load<GameObject>(name);
        if (!original) return nullptr;
        return engine::Object::Instantiate(original.Get());
    }

    // T appears only in the return type, so each call has to name it. The root is dereferenced
    // without a check; assert it first.
    template <class T>
    static std::vector<T*> All(GameObject* root) {
        return root->GetComponentsInChildren<T>(true);
    }

    // Walks depth first, parent before children, and tests the starting object too. Matches are
    // appended and out is never cleared, so pass an empty vector when the count matters.
    // Duplicates are kept on purpose: callers assert a size of 1 to prove that a name is unique.
    static void CollectNamed(engine::Transform* t, const std::string& name, std::vector<GameObject*>& out) {
        if (t->gameObject()->name() == name) out.push_back(t->gameObject());
        for (int i = 0; i < t->childCount(); ++i) CollectNamed(t->GetChild(i), name, out);
    }

    // Every drawn part names a mesh and at least one material.
    static void ExpectDrawn(GameObject* root, const std::string& what) {
        auto renderers = All<engine::MeshRenderer>(root);
        // Without this check a tree with no renderers would skip the loop and pass.
        EXPECT_FALSE(renderers.empty()) << what << " draws nothing";
        for (auto* r : renderers) {
            const std::string part = what + ": " + r->gameObject()->name();
            auto* filter = r->gameObject()->GetComponent<engine::MeshFilter>();
            // A fatal assertion returns from this helper only: the remaining renderers go
            // unchecked, but the calling test carries on. It also means the helper has to keep its
            // void return type.
            ASSERT_TRUE(filter) << part << " has no mesh filter";
            EXPECT_TRUE(filter->sharedMesh) << part << " names no mesh";
            ASSERT_FALSE(r->sharedMaterials().empty()) << part << " names no material";
            for (const auto& m : r->sharedMaterials()) EXPECT_TRUE(m) << part << ": a material is missing";
        }
    }
};

std::vector<std::string> Keys(const char* schema) { return GDEDataExtensions::GetKeysList(schema); }

TEST_F(LevelTemplatesTest, EveryCarRecordHasAVehicleBoundAsTheLevelReadsIt) {
    auto cars = Keys("Car");
    // The exact count comes first, since an empty key list would skip the loop and pass with
    // nothing checked. Adding a vehicle record means raising this number.
    ASSERT_EQ(cars.size(), 10u);
    for (const std::string& key : cars) {
        SCOPED_TRACE(key);
        // The record key doubles as the template's name, so the record "car3" needs a template
        // "Bus/car3".
        GameObject* car = Build("Bus/" + key);
        ASSERT_TRUE(car);
        auto* body = car->GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(body) << "the rigid body sits on the root";
        auto* controller = car->GetComponent<vehicle::CarController>();
        ASSERT_TRUE(controller);
        // The list holds the addresses of the four reference fields, so *wheel asks whether a
        // reference is bound and wheel->Get() reaches the collider behind it.
        for (auto* wheel : {&controller->FrontLeftWheelCollider, &controller->FrontRightWheelCollider,
                            &controller->RearLeftWheelCollider, &controller->RearRightWheelCollider}) {
            ASSERT_TRUE(*wheel);
            // A bound reference is not enough: it has to lead into this instance. One that still
            // pointed at the stored original, or at another vehicle, would fail here.
            EXPECT_TRUE(wheel->Get()->transform()->IsChildOf(car->transform()));
        }
        auto* board = car->GetComponent<graph::Blackboard>();
        ASSERT_TRUE(board);
        const graph::Variable* name = board->Find("CarName");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->stringValue, key) << "the graph loads this template's own record";
        // Find gives null for an unknown name, so presence is asserted before the type is read.
        // The type is compared as text, so a variable stored under another type name fails even if
        // its value is a number.
        for (const char* v : {"Gas", "MaxGas", "Hp", "MaxHp"}) {
            const graph::Variable* var = board->Find(v);
            ASSERT_TRUE(var) << v;
            EXPECT_EQ(var->type, "float") << v;
        }
        auto* owner = car->GetComponent<graph::GraphOwner>();
        ASSERT_TRUE(owner);
        EXPECT_TRUE(owner->CheckGraph());

        std::vector<GameObject*> cubes;
        CollectNamed(car->transform(), "ParkCube", cubes);
        ASSERT_EQ(cubes.size(), 1u) << "exactly one parking marker";
        // The body was found on the root itself, so this requires the marker to be a direct child
        // of the root, not nested deeper.
        EXPECT_EQ(cubes[0]->transform()->parent(), body->transform()) << "its parent holds the body";
        auto* collider = cubes[0]->GetComponent<engine::Collider>();
        ASSERT_TRUE(collider);
        EXPECT_TRUE(collider->isTrigger());
        auto* road = cubes[0]->GetComponent<BusRoadInfo>();
        ASSERT_TRUE(road);
        // The minimum size also keeps the loop below from passing on an empty list.
        ASSERT_GE(road->list.size(), 2u);
        for (const auto& point : road->list) EXPECT_TRUE(point);

        // The tag is read from each collider's own object, not from the root. The parking marker
        // is included, and any collider part added to a vehicle later needs the tag as well.
        for (auto* c : All<engine::Collider>(car))
            EXPECT_EQ(c->gameObject()->tag(), "Player") << c->gameObject()->name();

        int doors = 0;
        // The comparison adds 1 for a match and 0 otherwise: three tweens of which one is named
        // "OpenBusDoor" give 1. Other tweens are allowed.
        for (auto* t : All<UITween>(car)) doors += t->tweenName == "OpenBusDoor";
        EXPECT_EQ(doors, 1);
        ExpectDrawn(car, key);
    }
}

TEST_F(LevelTemplatesTest, EveryMapRecordHasItsBackdrop) {
    auto maps = Keys("SceneData");
    ASSERT_EQ(maps.size(), 4u);
    // The set drops repeats, so two maps sharing a backdrop show up as a smaller size: ids 1, 2,
    // 2, 3 would leave 3 entries and fail the final check.
    std::set<int> views;
    for (const std::string& key : maps) {
        auto map = GDEDataExtensions::TryGetCustom<GDESceneDataData>(key);
        ASSERT_TRUE(map) << key;
        views.insert(map->viewId());
        GameObject* view = Build("View/" + std::to_string(map->viewId()));
        ASSERT_TRUE(view) << key;
        EXPECT_TRUE(All<engine::Collider>(view).empty()) << "a backdrop is scenery only";
        ExpectDrawn(view, key);
    }
    EXPECT_EQ(views.size(), 4u) << "one backdrop per map";
}

TEST_F(LevelTemplatesTest, EveryLevelRecordHasALayoutWithStartFinishBorderAndStars) {
    auto levels = Keys("LevelData");
    // The records only supply the count. The layouts are found by number from 1 up, so i = 7 loads
    // "Level/Level7", and the numbering may have no gaps.
    ASSERT_EQ(levels.size(), 40u);
    for (size_t i = 1; i <= levels.size(); ++i) {
        SCOPED_TRACE("Level" + std::to_string(i));
        GameObject* level = Build("Level/Level" + std::to_string(i));
        ASSERT_TRUE(level);
        std::vector<GameObject*> starts;
        CollectNamed(level->transform(), "CarStartPoint", starts);
        EXPECT_EQ(starts.size(), 1u);

        // A level may end at an EndTriger or at a finish bay, and both feed one count. One trigger
        // and no finish bay gives 1, as does the reverse; one of each gives 2 and fails.
        int finishes = static_cast<int>(All<EndTriger>(level).size());
        int stops = 0;
        for (auto* bay : All<ParkArea>(level)) {
            ASSERT_TRUE(bay->center);
            ASSERT_EQ(bay->Sides.size(), 4u);
            for (const auto& side : bay->Sides) EXPECT_TRUE(side);
            auto* mission = bay->GetComponent<BusParkMission>();
            // Bays are sorted into three kinds, and the order of the tests matters. The completion
            // message decides first, then the name "LastBay"; whatever is left must be a bus stop
            // with passengers.
            if (bay->ParkCompleteSendMessge == "MissionComplete") {
                EXPECT_FALSE(mission) << "the finish bay ends the level, nobody boards there";
                ++finishes;
                continue;
            }
            EXPECT_EQ(bay->ParkCompleteSendMessge, "ParkComplete");
            if (bay->gameObject()->name() == "LastBay") {
                // A finale's bay hands control on: to the walker, or to nobody
                // but the helicopter waiting past it.
                EXPECT_FALSE(mission);
                // A helicopter anywhere in the level is enough, but a walker counts only if its
                // controlBay is this very bay. The value stays true once set, so further walkers
                // cannot undo it.
                bool handed = level->GetComponentInChildren<Helicopter>() != nullptr;
                for (auto* walker : All<Player>(level)) handed = handed || walker->controlBay.Get() == bay;
                EXPECT_TRUE(handed) << "nothing takes over after the last bay";
                continue;
            }
            ASSERT_TRUE(mission) << "a bay that hands control back is a bus stop";
            ++stops;
            // At least five people are required: with four leaving, 5 - 4 = 1 still stays.
            EXPECT_GT(mission->list.size(), 4u) << "three or four leave, at least one stays";
            for (const auto& person : mission->list) {
                ASSERT_TRUE(person);
                EXPECT_FALSE(person->transform()->IsChildOf(bay->transform()))
                    << "the stop shrinks to nothing when boarding starts; its passengers must not";
                auto* animator = person->GetComponent<engine::Animator>();
                ASSERT_TRUE(animator);
                auto* states = animator->runtimeAnimatorController.Get();
                ASSERT_TRUE(states);
                // Layer 0 is indexed just below, so the list must be known to hold something.
                // FindState gives a negative index for a state it cannot find, hence the
                // comparison with 0.
                ASSERT_FALSE(states->layers.empty());
                for (const char* s : {"stand", "IdleWalk", "UphillWalk"})
                    EXPECT_GE(states->layers[0].FindState(s), 0) << s;
            }
        }
        EXPECT_EQ(finishes, 1) << "one way to win";
        EXPECT_EQ(All<EatStar>(level).size(), 3u);
        EXPECT_GE(All<OutSideTriger>(level).size(), 3u) << "behind, past the finish, below";
        for (auto* good : All<GoodTriger>(level)) EXPECT_FALSE(good->goods.empty());
        // Only level 1 has its number of stops fixed. In the other levels any number passes, zero
        // included.
        if (i == 1) {
            EXPECT_EQ(stops, 0) << "the first level only parks";
        }
        ExpectDrawn(level, "layout");
    }
}

// Every player vehicle lights its sides, smokes, shows a driver whose three
// drive states exist, and reports each wheel's contacts.
TEST_F(LevelTemplatesTest, EveryVehicleCarriesItsEffects) {
    // The names come from a fixed range, not from the car records, so an eleventh vehicle needs
    // this bound raised along with the count in the first test.
    for (int i = 1; i <= 10; ++i) {
        const std::string key = "Bus/car" + std::to_string(i);
        SCOPED_TRACE(key);
        GameObject* car = Build(key);
        ASSERT_TRUE(car);
        auto lights = All<BackLight>(car);
        // Exactly two are needed because both are indexed next. The comparison then holds
        // whichever of the two comes first in the tree.
        ASSERT_EQ(lights.size(), 2u);
        EXPECT_NE(lights[0]->isRight, lights[1]->isRight) << "one light each side";
        for (auto* l : lights) EXPECT_TRUE(l->GetComponent<engine::SpriteRenderer>());
        ASSERT_EQ(All<SmokePar>(car).size(), 1u);
        EXPECT_TRUE(All<SmokePar>(car)[0]->smoke);
        auto drivers = All<DriverMan>(car);
        ASSERT_EQ(drivers.size(), 1u);
        auto* anim = drivers[0]->GetComponent<engine::Animator>();
        ASSERT_TRUE(anim && anim->runtimeAnimatorController);
        for (const char* s : {"IdleDrive", "DriveTurnLeft", "DriveTurnRight"})
            EXPECT_GE(anim->runtimeAnimatorController->layers[0].FindState(s), 0) << s;
        // This does not check how many wheels there are; the four bound to the controller are
        // covered by the first vehicle test.
        for (auto* wheel : All<engine::WheelCollider>(car))
            EXPECT_TRUE(wheel->GetComponent<WheelColiiderEnter>()) << wheel->gameObject()->name();
        EXPECT_TRUE(All<AudioCtrl>(car).empty()) << "the buses keep their own engine sound";
    }
}

// Levels 10 and 40 end on foot in a truck or a snowcat, level 20 in a
// helicopter; everything of a finale stays in the plane of the road, and a
// "CAM" zone holds the wide view.
TEST_F(LevelTemplatesTest, TheFinalesHaveTheirWalkerVehiclesAndCameraZone) {
    // The vehicle is the exact object name that CollectNamed looks for in the level's tree, so
    // renaming the object in a layout breaks the match.
    struct Case {
        int level;
        const char* vehicle;
    };
    for (Case c : {Case{10, "Truck"}, Case{20, "Helicopter"}, Case{40, "Snowcat"}}) {
        SCOPED_TRACE("Level" + std::to_string(c.level));
        GameObject* level = Build("Level/Level" + std::to_string(c.level));
        ASSERT_TRUE(level);
        std::vector<GameObject*> found;
        CollectNamed(level->transform(), c.vehicle, found);
        ASSERT_EQ(found.size(), 1u);
        GameObject* v = found[0];
        EXPECT_TRUE(v->CompareTag("Player")) << "the finish counts it";
        // The road's plane is x = 0. The comparison is exact, so an offset as small as 0.001
        // fails.
        EXPECT_EQ(v->transform()->position().x, 0.0f);
        bool wide = false;
        // The index and the tag have to meet in the same zone; one zone with index 4 and another
        // tagged "CAM" do not add up to a match.
        for (auto* zone : All<CameraTriggerInfo>(level)) wide = wide || (zone->index == 4 && zone->CompareTag("CAM"));
        EXPECT_TRUE(wide);
        auto walkers = All<Player>(level);
        // The helicopter finale has no walker and no boarding trigger to check, so it leaves the
        // loop here. The lines below apply to levels 10 and 40 only.
        if (c.level == 20) {
            auto* heli = v->GetComponent<Helicopter>();
            ASSERT_TRUE(heli);
            EXPECT_TRUE(heli->isCanUse);
            EXPECT_TRUE(heli->body);
            EXPECT_TRUE(v->GetComponent<HelicopterAudioCtrl>()->audioClip);
            EXPECT_TRUE(walkers.empty());
            continue;
        }
        ASSERT_EQ(walkers.size(), 1u);
        EXPECT_TRUE(walkers[0]->CompareTag("Walker"));
        EXPECT_EQ(walkers[0]->transform()->position().x, 0.0f);
        // Here the bay only has to be bound. That a "LastBay" is the one a walker points to is
        // checked by the layout test.
        EXPECT_TRUE(walkers[0]->controlBay);
        EXPECT_FALSE(walkers[0]->hasControl) << "it waits for its bay";
        auto* vc = v->GetComponent<VehicleController>();
        ASSERT_TRUE(vc);
        // Unlike the helicopter, which is stored ready for use, these vehicles are stored switched
        // off.
        EXPECT_FALSE(vc->isCanUse);
        auto* sound = v->GetComponent<AudioCtrl>();
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->lowClip && sound->hightClip);
        // Both trigger classes are held through their common base, so the checks at the end serve
        // either. The pointer stays null if the expected kind is absent: level 10 needs a
        // RideTriger, and a GoUpTriger there would not count. The search starts at the vehicle, so
        // the trigger has to sit inside its tree.
        BoardingTrigger* trigger = nullptr;
        if (c.level == 10) {
            if (!All<RideTriger>(v).empty()) trigger = All<RideTriger>(v)[0];
        } else if (!All<GoUpTriger>(v).empty()) {
            trigger = All<GoUpTriger>(v)[0];
        }
        ASSERT_TRUE(trigger);
        EXPECT_EQ(trigger->car.Get(), v);
    }
}

// The sounds and the playlist the level plays by name, the star pick-up's
// sound among them, stand in the audio manager's set-up.
TEST_F(LevelTemplatesTest, TheLevelsSoundsAndMusicAreSetUp) {
    auto text = engine::Resources::LoadText("Audio/AudioManager");
    ASSERT_TRUE(text);
    // The last argument turns parse exceptions off. Malformed text then yields a discarded value,
    // which is not an object, so the next line reports it as an ordinary failure.
    nlohmann::json setup = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(setup.is_object());
    std::set<std::string> groups, playlists;
    // A missing "groups" entry reads as null, which iterates as empty. The mistake then surfaces
    // below, as one failure for each expected sound.
    for (const auto& g : setup["groups"]) {
        groups.insert(g.value("name", ""));
        // Each variation names a clip that loads and plays for a while.
        for (const auto& v : g.value("variations", nlohmann::json::array())) {
            auto clip = engine::Resources::Load<engine::AudioClip>(v.value("clip", ""));
            EXPECT_TRUE(clip && clip->length() > 0.0f) << g.value("name", "") << ": " << v.value("clip", "");
        }
    }
    for (const auto& p : setup["playlists"]) playlists.insert(p.value("name", ""));
    // The level's own sounds, then those of its hazards, props and finales.
    for (const char* sound : {"Ready", "TimeOut", "Fail", "LevelComplete", "level_star1", "level_star2",
                              "level_star3", "Buy", "EatStar", "Crash", "Fireball", "RockStartBreak",
                              "RockBreaked", "Explo_Small", "Ride", "Horn", "Break"})
        EXPECT_TRUE(groups.count(sound)) << sound;
    EXPECT_TRUE(playlists.count("InGame"));
    // The engine loops and the rotor loop the boardable vehicles play.
    for (const char* loop : {"Audio/engine_idle", "Audio/engine_run", "Audio/rotor"}) {
        // These loops are loaded by path, so they need no group in the audio manager's set-up.
        auto clip = engine::Resources::Load<engine::AudioClip>(loop);
        EXPECT_TRUE(clip && clip->length() > 0.0f) << loop;
    }
}

}  // namespace
