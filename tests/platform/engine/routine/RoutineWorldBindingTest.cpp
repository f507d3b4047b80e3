// Routines inside a real world: where their phases sit among the hooks, and
// that deactivation and destruction of their behaviour end them.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/ObjectQueries.h"
#include "engine/routine/RoutineWorldBinding.h"
#include "support/WorldFixture.h"

namespace routine_test {
namespace {

using engine::Routine;
using engine::Time;
using Events = std::vector<std::string>;

struct Tracker {
    // Points into the fixture's event list, which therefore has to outlive any suspended routine
    // that holds a Tracker.
    Events* events;
    ~Tracker() { events->push_back("locals gone"); }
};

class Blinker : public engine::MonoBehaviour {
public:
    Events* events = nullptr;

    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }

    // The loop has no exit, so Blink ends only when its suspended frame is destroyed from outside;
    // Tracker's destructor then records it. One turn of the loop spans two frames: the fixed step
    // of one, then the update phase and the end of the next.
    Routine Blink() {
        Tracker tracker{events};
        for (;;) {
            co_await engine::FixedStep{};
            Record("after fixed step");
            co_await engine::NextFrame{};
            Record("frame routine");
            co_await engine::EndOfFrame{};
            Record("end of frame");
        }
    }

    void Record(const std::string& what) {
        events->push_back(what + " " + std::to_string(Time::frameCount()));
    }
};

class RoutineWorldBindingTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        binding = &engine::RoutineWorldBinding::Install(world());
        go = engine::GameObject::Create("Blinker");
        blinker = go->AddComponent<Blinker>();
        blinker->events = &events;
        // Taken while the component exists, because one test destroys the blinker and TearDown
        // still has to name the owner.
        blinkerHandle = blinker->GetHandle();
    }
    // The world outlives this fixture's members; its routines must not.
    void TearDown() override { binding->scheduler().OwnerStopped(blinkerHandle); }

    engine::RoutineWorldBinding* binding = nullptr;
    engine::GameObject* go = nullptr;
    Blinker* blinker = nullptr;
    engine::Handle blinkerHandle;
    Events events;
};

TEST_F(RoutineWorldBindingTest, RoutinePhasesSitBetweenTheFrameHooks) {
    // A second Install on the same world hands back the existing binding instead of a new one.
    EXPECT_EQ(&engine::RoutineWorldBinding::Install(world()), binding);
    EXPECT_EQ(engine::RoutineScheduler::Current(), &binding->scheduler());
    Step(0.02f);  // one fixed step per frame at the default step
    auto id = engine::RoutineWorldBinding::StartCoroutine(*blinker, blinker->Blink());
    events.clear();
    // In frame 2 the routine wakes after FixedUpdate and then waits for the next frame, so frame 3
    // shows no fixed step entry: it resumes there between Update and LateUpdate, then once more
    // after LateUpdate.
    Step(0.02f, 2);
    EXPECT_EQ(events, (Events{"FixedUpdate 2", "after fixed step 2", "Update 2", "LateUpdate 2",
                              "FixedUpdate 3", "Update 3", "frame routine 3", "LateUpdate 3",
                              "end of frame 3"}));
    EXPECT_TRUE(binding->scheduler().IsRunning(id));
}

TEST_F(RoutineWorldBindingTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
    auto id = engine::RoutineWorldBinding::StartCoroutine(*blinker, blinker->Blink());
    go->SetActive(false);
    EXPECT_FALSE(binding->scheduler().IsRunning(id));
    // No frame has run, yet the Tracker was built and destroyed, so Blink's body had already been
    // entered before the first Step.
    EXPECT_EQ(events, Events{"locals gone"});

    // An inactive owner cannot start one.
    EXPECT_FALSE(engine::RoutineWorldBinding::StartCoroutine(*blinker, blinker->Blink()));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Routine not started: object \"Blinker\" is inactive"));

    go->SetActive(true);
    events.clear();
    id = engine::RoutineWorldBinding::StartCoroutine(*blinker, blinker->Blink());
    engine::Destroy(blinker);
    Step(0.02f);
    EXPECT_FALSE(binding->scheduler().IsRunning(id));
    // Compares the last event only, since hooks may record during the same frame before the
    // routine ends.
    EXPECT_EQ(events.back(), "locals gone");
}

}  // namespace
}  // namespace routine_test
