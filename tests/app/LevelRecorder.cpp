// Writes the input script of a won run for LevelRunTest: the real game
// runs a level from a seeded save while a careful driver works the arrow
// keys (full throttle, braking to stop the marker in each bay, waiting
// while passengers board, through a finish gate; at the finales it walks,
// boards with V and drives on, or flies the helicopter with R), and every
// key change is written with its frame number. The binary replays it frame
// for frame.
//
//   LEVEL=10 MAP=scene1 CAR=car1 OUT=tests/app/levels/level10-won.jsonl
//   build/tests/app_tests --gtest_also_run_disabled_tests --gtest_filter='*LevelRecorder*'
// (the variables set for the second line).
// ASSETS=DIR takes another assets root.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelRun.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/level/CarParkGameRule.h"
#include "game/objects/GoalTriggers.h"
#include "game/helicopter/Helicopter.h"
#include "game/objects/ParkArea.h"
#include "game/player/GoUpTriger.h"
#include "game/player/RideTriger.h"
#include "game/shell/GameRuntime.h"
#include "graph/Blackboard.h"

namespace {

// The finales, once the last bay has parked the car: the walker walks to
// the boarding trigger, V boards, and the boarded vehicle drives on; or R
// spools the helicopter up and, once it is clear of its pad, it flies
// forward, climbing until it is six metres up.
struct FinaleDriver {
    bool boardingAsked = false;
    int64_t vDownAt = -1;

    template <class Set>
    bool Drive(int& want, Set&& set) {
        ParkArea* last = nullptr;
        for (ParkArea* a : engine::Object::FindObjectsOfType<ParkArea>())
            if (a->gameObject()->name() == "LastBay") last = a;
        if (!last || !last->succeed) return false;
        const int64_t frame = engine::Time::frameCount();
        if (vDownAt >= 0 && frame >= vDownAt + 2) set(engine::KeyCode::V, false);
        if (Helicopter* h = engine::Object::FindObjectOfType<Helicopter>()) {
            engine::GameObject* pad = engine::GameObject::Find("HeliPad");
            const float climb =
                h->transform()->position().y - (pad ? pad->transform()->position().y : 0.0f);
            const bool flying = h->state == Helicopter::HelicoperState::Fly;
            set(engine::KeyCode::R, !flying || climb < 6.0f);
            want = flying && climb > 2.0f ? 1 : 0;
            return true;
        }
        std::vector<BoardingTrigger*> triggers;
        for (auto* t : engine::Object::FindObjectsOfType<RideTriger>()) triggers.push_back(t);
        for (auto* t : engine::Object::FindObjectsOfType<GoUpTriger>()) triggers.push_back(t);
        want = 1;
        for (BoardingTrigger* t : triggers) {
            if (t->rider) return true;
            if (t->havePeople) {
                want = 0;
                if (!boardingAsked) {
                    boardingAsked = true;
                    vDownAt = frame + 1;
                    set(engine::KeyCode::V, true);
                }
            }
        }
        if (boardingAsked) want = 0;
        return true;
    }
};

std::string Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

TEST(LevelRecorder, DISABLED_WritesAWonRunScript) {
    level_run::LevelSave save;
    save.level = std::stoi(Env("LEVEL", "1"));
    save.map = Env("MAP", "scene1");
    save.car = Env("CAR", "car1");
    const std::string out = Env("OUT", "level-won.jsonl");
    auto dir = level_run::FreshDir("record");
    level_run::SeedSave(dir, save);

    GameRuntimeSettings settings;
    settings.dataDir = dir.string();
    settings.assetsDir = Env("ASSETS", PARKING_ASSETS_DIR);
    settings.fixedStep = true;
    settings.startScene = "ingame";
    GameRuntime runtime(settings);
    auto owned = std::make_unique<engine::ScriptedInputBackend>();
    engine::ScriptedInputBackend* keys = owned.get();
    engine::InputSystem::Install(runtime.world()).SetBackend(std::move(owned));
    ASSERT_TRUE(runtime.Start());

    std::ofstream script(out);
    // Keys held now; a change is scripted for the next frame.
    std::map<engine::KeyCode, bool> held;
    auto set = [&](engine::KeyCode code, bool down, int64_t frame) {
        if (held[code] == down) return;
        held[code] = down;
        keys->AtFrame(frame, engine::InputEvent::KeyEvent(code, down));
        script << "{\"frame\": " << frame << ", \"key\": \"" << engine::KeyCodeName(code)
               << "\", \"down\": " << (down ? "true" : "false") << "}\n";
    };
    auto press = [&](int want, int64_t frame) {
        set(engine::KeyCode::UpArrow, want > 0, frame);
        set(engine::KeyCode::DownArrow, want < 0, frame);
    };

    FinaleDriver finales;
    bool done = false;
    for (int n = 0; n < 60 * 400 && !done; ++n) {
        CarParkGameRule* rule = engine::Object::FindObjectOfType<CarParkGameRule>();
        engine::Ref<CarParkGameRule> ruleRef(rule);
        engine::GameObject* car = rule ? rule->player.Get() : nullptr;
        const int64_t next = engine::Time::frameCount() + 1;
        int want = 0;
        bool finale = false;
        if (car && rule->userCar && !rule->isFail && !rule->finished() && !rule->isPause) {
            finale = finales.Drive(want, [&](engine::KeyCode code, bool down) { set(code, down, next); });
        }
        if (!finale && car && rule->userCar && rule->userCar.Get()->canControl && !rule->isFail &&
            !rule->finished()) {
            auto* body = car->GetComponent<engine::Rigidbody>();
            engine::Transform* cube = car->transform()->Find("ParkCube");
            // The next place to stop, in road order; a gate is driven through.
            float goal = 1e9f;
            bool bay = false;
            for (ParkArea* area : engine::Object::FindObjectsOfType<ParkArea>())
                if (!area->succeed && area->transform()->position().z < goal) {
                    goal = area->transform()->position().z;
                    bay = true;
                }
            for (EndTriger* gate : engine::Object::FindObjectsOfType<EndTriger>())
                if (gate->transform()->position().z + 20.0f < goal &&
                    !gate->GetComponent<ParkArea>()) {
                    goal = gate->transform()->position().z + 20.0f;
                    bay = false;
                }
            const float v = engine::Vector3::Dot(body->velocity(), car->transform()->forward());
            const float dist = goal - (cube ? cube->position().z : car->transform()->position().z);
            if (!bay) {
                want = 1;
            } else if (dist > 0.0f) {
                want = v * v / (2.0f * 5.5f) + v * 0.05f < dist ? 1 : 0;
                if (v < 0.3f && dist > 0.35f) want = 1;
            } else if (dist < -0.35f && v > -0.3f) {
                want = -1;
            }
        }
        if (car && std::getenv("TRACE") && n % 15 == 0) {
            auto* body = car->GetComponent<engine::Rigidbody>();
            const auto p = car->transform()->position();
            auto* board = car->GetComponent<graph::Blackboard>();
            std::printf(
                "f %d pos %.2f %.2f %.2f pitch %.1f v %.2f want %d hp %.1f gas %.1f clock %.1f "
                "fail %d\n",
                n, p.x, p.y, p.z, car->transform()->eulerAngles().x, body->velocity().magnitude(),
                want, board ? board->GetFloat("Hp") : -1.0f, board ? board->GetFloat("Gas") : -1.0f,
                rule->time, rule->isFail);
        }
        if (!finale) set(engine::KeyCode::R, false, next);
        press(want, next);
        runtime.world().Step(1.0f / 60.0f);
        if (CarParkGameRule* r = ruleRef.Get(); r && r->isWin) done = true;
    }
    press(0, engine::Time::frameCount() + 1);
    set(engine::KeyCode::R, false, engine::Time::frameCount() + 1);
    EXPECT_TRUE(done) << "the careful driver did not win level " << save.level;
    std::filesystem::remove_all(dir);
}

}  // namespace
