#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/VirtualInput.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/data/GDEDataExtensions.h"
#include "game/data/GDELevelDataData.h"
#include "game/helicopter/Helicopter.h"
#include "game/objects/BusParkMission.h"
#include "game/objects/GoalTriggers.h"
#include "game/objects/ParkArea.h"
#include "game/player/GoUpTriger.h"
#include "game/player/RideTriger.h"
#include "graph/Blackboard.h"
#include "notify/NotificationCenter.h"
#include "support/SystemFixture.h"
#include "vehicle/CarController.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Stands in for the level's referee: it hears what the level objects and the
// vehicle's graph report and runs the clock the way the level does (still
// for the three seconds of start lights, then counting down).
class Referee : public engine::MonoBehaviour {
public:
    engine::Ref<vehicle::CarController> car;
    bool won = false;
    std::string failed;
    int stars = 0;
    int boarded = 0;
    float clock = 0.0f;
    bool running = false;

    void ParkComplete(notify::Notification*) {
        if (auto* c = car.Get()) c->canControl = false;
    }
    void BusPeopleGoInOver(notify::Notification*) {
        ++boarded;
        if (auto* c = car.Get()) c->canControl = true;
    }
    void MissionComplete(notify::Notification*) {
        if (failed.empty()) won = true;
        running = false;
    }
    void GameFail(notify::Notification*) {
        if (!won && failed.empty()) failed = "GameFail";
    }
    void OutSide(notify::Notification*) {
        if (!won && failed.empty()) failed = "OutSide";
    }
    void EatStar(notify::Notification*) { ++stars; }
};

struct Outcome {
    bool won = false;
    std::string failed;
    float clockLeft = 0.0f;
    float gasLeft = 0.0f;
    int stars = 0;
    int stops = 0;
    int boarded = 0;
    // At a finale: the walker rode, or the helicopter flew.
    bool finale = false;
    bool finaleDone = false;
};

// Drives one level with "car1" as a careful player would with the arrow
// keys: full throttle, braking to stop the marker in each bay, waiting
// while passengers board, and through the finish; at a finale on foot, on
// to the boarding trigger and in, or up in the helicopter with R.
class LevelDriveFixture : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        GDEDataExtensions::initDataFlag = true;
        world().types().Register<Referee, engine::MonoBehaviour>("Referee")
            .Method("ParkComplete", &Referee::ParkComplete)
            .Method("BusPeopleGoInOver", &Referee::BusPeopleGoInOver)
            .Method("MissionComplete", &Referee::MissionComplete)
            .Method("GameFail", &Referee::GameFail)
            .Method("OutSide", &Referee::OutSide)
            .Method("EatStar", &Referee::EatStar);
        controls::VirtualInput::FindOrRegister("Vertical");
        controls::VirtualInput::FindOrRegister("Horizontal");
    }

    // `cruise`: the speed (m/s) above which the driver lets go of the pedal.
    Outcome Drive(int n, const std::string& carKey = "car1", float cruise = 1e9f) {
        const float kFrame = 1.0f / 60.0f;
        auto record = GDEDataExtensions::TryGetCustom<GDELevelDataData>("level" + std::to_string(n));
        EXPECT_TRUE(record);
        Outcome out;
        if (!record) return out;

        auto* referee = GameObject::Create("Rule")->AddComponent<Referee>();
        auto& centre = notify::NotificationCenter::DefaultCenter();
        for (const char* name : {"ParkComplete", "BusPeopleGoInOver", "MissionComplete", "GameFail", "OutSide",
                                 "EatStar"})
            centre.AddObserver(referee, name);
        GameObject* level = engine::Object::Instantiate(
            engine::Resources::Load<GameObject>("Level/Level" + std::to_string(n)).Get());
        GameObject* car = engine::Object::Instantiate(engine::Resources::Load<GameObject>("Bus/" + carKey).Get());
        if (!level || !car) {
            ADD_FAILURE() << "templates missing";
            return out;
        }
        out.stops = static_cast<int>(level->GetComponentsInChildren<BusParkMission>().size());
        auto* controller = car->GetComponent<vehicle::CarController>();
        auto* body = car->GetComponent<engine::Rigidbody>();
        auto* board = car->GetComponent<graph::Blackboard>();
        engine::Transform* cube = car->transform()->Find("ParkCube");
        referee->car = engine::Ref<vehicle::CarController>(controller);
        controller->canControl = false;

        // The places to stop, in road order; a finish gate is driven through.
        struct Goal {
            float z;
            engine::Ref<ParkArea> bay;
            bool gate = false;
        };
        std::vector<Goal> goals;
        for (auto* bay : level->GetComponentsInChildren<ParkArea>())
            goals.push_back({bay->transform()->position().z, engine::Ref<ParkArea>(bay)});
        for (auto* gate : level->GetComponentsInChildren<EndTriger>())
            goals.push_back({gate->transform()->position().z + 20.0f, {}, true});
        std::sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) { return a.z < b.z; });

        ParkArea* lastBay = nullptr;
        for (auto* bay : level->GetComponentsInChildren<ParkArea>())
            if (bay->gameObject()->name() == "LastBay") lastBay = bay;
        std::vector<BoardingTrigger*> boarding;
        for (auto* t : level->GetComponentsInChildren<RideTriger>()) boarding.push_back(t);
        for (auto* t : level->GetComponentsInChildren<GoUpTriger>()) boarding.push_back(t);
        controls::VirtualInput::FindOrRegister("LeftVertical");

        referee->clock = record->Time();
        size_t next = 0;
        float t = 0.0f;
        const float limit = record->Time() + 20.0f;
        while (t < limit && !referee->won && referee->failed.empty()) {
            if (!referee->running && t >= 3.0f && referee->clock == record->Time()) {
                controller->canControl = true;
                referee->running = true;
            }
            float input = 0.0f;
            // A bay is done once it succeeded; a bus stop goes away after boarding.
            while (next < goals.size() && !goals[next].gate && (!goals[next].bay || goals[next].bay->succeed)) ++next;
            if (referee->running && controller->canControl && next < goals.size()) {
                const float v = Vector3::Dot(body->velocity(), car->transform()->forward());
                const float dist = goals[next].z - cube->position().z;
                if (goals[next].gate) {
                    input = v < cruise ? 1.0f : 0.0f;
                } else if (dist > 0.0f) {
                    // Let go once the brakes, about 6 m/s/s, end the run on the mark.
                    input = v * v / (2.0f * 5.5f) + v * 0.05f < dist && v < cruise ? 1.0f : 0.0f;
                    if (v < 0.3f && dist > 0.35f) input = 1.0f;
                } else if (dist < -0.35f && v > -0.3f) {
                    input = -1.0f;
                }
            }
            // The finales, once the last bay holds the car: walk to the boarding
            // trigger, get in (as the V key's fade does at full black) and drive
            // on; or climb with the helicopter and fly forward once clear.
            if (lastBay && lastBay->succeed && referee->running) {
                input = 1.0f;
                if (Helicopter* h = level->GetComponentInChildren<Helicopter>()) {
                    const float climb = h->transform()->position().y - lastBay->transform()->position().y;
                    const bool flying = h->state == Helicopter::HelicoperState::Fly;
                    controls::VirtualInput::SetAxis("LeftVertical", !flying || climb < 6.0f ? -1.0f : 0.0f);
                    input = flying && climb > 2.0f ? 1.0f : 0.0f;
                }
                for (BoardingTrigger* t : boarding) {
                    if (t->havePeople && !t->rider) t->DoRide();
                    out.finaleDone = out.finaleDone || t->rider;
                }
                if (Helicopter* h = level->GetComponentInChildren<Helicopter>())
                    out.finaleDone = out.finaleDone || h->state == Helicopter::HelicoperState::Fly;
            }
            controls::VirtualInput::SetAxis("Vertical", input);
            Step(kFrame);
            t += kFrame;
            if (referee->running) referee->clock -= kFrame;
            if (referee->running && referee->clock <= 0.0f) referee->failed = "OutOfTime";
        }
        controls::VirtualInput::SetAxis("Vertical", 0.0f);
        controls::VirtualInput::SetAxis("LeftVertical", 0.0f);
        out.finale = lastBay != nullptr;
        out.won = referee->won;
        out.failed = referee->failed;
        out.clockLeft = referee->clock;
        out.gasLeft = board->GetFloat("Gas");
        out.stars = referee->stars;
        out.boarded = referee->boarded;
        return out;
    }
};

class LevelDriveTest : public LevelDriveFixture, public testing::WithParamInterface<int> {};

TEST_P(LevelDriveTest, CarOneWinsWithThreeCupsWithinItsFuel) {
    const int n = GetParam();
    auto record = GDEDataExtensions::TryGetCustom<GDELevelDataData>("level" + std::to_string(n));
    ASSERT_TRUE(record);
    Outcome o = Drive(n);
    std::printf("Level%d: won %d failed '%s' clock left %.2f (cups at %.0f/%.0f/%.0f) gas left %.2f stars %d\n",
                n, o.won, o.failed.c_str(), o.clockLeft, record->g3st(), record->g2st(), record->g1st(),
                o.gasLeft, o.stars);
    EXPECT_TRUE(o.won) << o.failed;
    EXPECT_GT(o.clockLeft, record->g3st()) << "a good drive earns three cups";
    EXPECT_GT(o.gasLeft, 0.0f);
    EXPECT_EQ(o.stars, 3) << "every star lies on the road";
    EXPECT_EQ(o.boarded, o.stops) << "every bus stop's passengers got in";
    EXPECT_EQ(o.finaleDone, o.finale) << "won on foot or in the air";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelDriveTest, testing::Range(1, 41),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// A timid drive, at half speed, still wins but misses the third cup.
TEST_P(LevelDriveTest, ATimidDriveWinsWithFewerCups) {
    const int n = GetParam();
    auto record = GDEDataExtensions::TryGetCustom<GDELevelDataData>("level" + std::to_string(n));
    ASSERT_TRUE(record);
    Outcome o = Drive(n, "car1", 7.0f);
    EXPECT_TRUE(o.won) << o.failed;
    EXPECT_LT(o.clockLeft, record->g3st());
    EXPECT_GT(o.clockLeft, record->g1st());
}

// Every vehicle drives, parks at a bus stop, takes its passengers and
// parks in the finish bay of a level of the first map.
class VehicleDriveTest : public LevelDriveFixture, public testing::WithParamInterface<int> {};

TEST_P(VehicleDriveTest, ParksBoardsAndWinsTheFirstBusStopLevel) {
    const std::string key = "car" + std::to_string(GetParam());
    Outcome o = Drive(3, key);
    EXPECT_TRUE(o.won) << key << " " << o.failed;
    EXPECT_EQ(o.stops, 1);
    EXPECT_EQ(o.boarded, 1) << key;
}

INSTANTIATE_TEST_SUITE_P(AllVehicles, VehicleDriveTest, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) {
                             return "car" + std::to_string(info.param);
                         });

}  // namespace
