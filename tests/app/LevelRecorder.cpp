// Writes the input script of a won run for LevelRunTest: the real game
// runs a level from a seeded save while a careful driver works the arrow
// keys (full throttle, braking to stop the marker in each bay, waiting
// while passengers board, through a finish gate), and every key change is
// written with its frame number. The binary replays it frame for frame.
//
//   LEVEL=10 MAP=scene1 CAR=car1 OUT=tests/app/levels/level10-won.jsonl
//   build/tests/app_tests --gtest_also_run_disabled_tests --gtest_filter='*LevelRecorder*'
// (the variables set for the second line).
// ASSETS=DIR takes another assets root.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
#include "game/objects/ParkArea.h"
#include "game/shell/GameRuntime.h"
#include "graph/Blackboard.h"

namespace {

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
    int held = 0;  // -1 down arrow, 0 none, +1 up arrow
    auto press = [&](int want, int64_t frame) {
        if (want == held) return;
        auto key = [&](int which, bool down) {
            const engine::KeyCode code =
                which > 0 ? engine::KeyCode::UpArrow : engine::KeyCode::DownArrow;
            keys->AtFrame(frame, engine::InputEvent::KeyEvent(code, down));
            script << "{\"frame\": " << frame << ", \"key\": \""
                   << (which > 0 ? "UpArrow" : "DownArrow")
                   << "\", \"down\": " << (down ? "true" : "false") << "}\n";
        };
        if (held != 0) key(held, false);
        if (want != 0) key(want, true);
        held = want;
    };

    bool done = false;
    for (int n = 0; n < 60 * 400 && !done; ++n) {
        CarParkGameRule* rule = engine::Object::FindObjectOfType<CarParkGameRule>();
        engine::Ref<CarParkGameRule> ruleRef(rule);
        engine::GameObject* car = rule ? rule->player.Get() : nullptr;
        int want = 0;
        if (car && rule->userCar && rule->userCar.Get()->canControl && !rule->isFail &&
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
        press(want, engine::Time::frameCount() + 1);
        runtime.world().Step(1.0f / 60.0f);
        if (CarParkGameRule* r = ruleRef.Get(); r && r->isWin) done = true;
    }
    press(0, engine::Time::frameCount() + 1);
    EXPECT_TRUE(done) << "the careful driver did not win level " << save.level;
    std::filesystem::remove_all(dir);
}

}  // namespace
