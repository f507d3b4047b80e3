// The frame's phases, frame hooks, stop notices and application events.

#include "CoreTestTypes.h"

using namespace engine;
using core_test::Events;

namespace {

// The callbacks write through sink unchecked, so the fixture points it at its own events before
// any probe exists.
class PhaseProbe : public MonoBehaviour {
public:
    static inline Events* sink = nullptr;
    void FixedUpdate() override { sink->push_back("FixedUpdate"); }
    void Update() override { sink->push_back("Update"); }
    void LateUpdate() override { sink->push_back("LateUpdate"); }
    // Not one of the engine's callbacks: it is registered by name so that Invoke("Tick") can find
    // it, and its mark shows where delayed calls fall in the frame.
    void Tick() { sink->push_back("Invoke"); }
    void OnApplicationPause(bool p) override { sink->push_back(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { sink->push_back(f ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { sink->push_back("Quit"); }
};

class WorldTest : public core_test::CoreFixture {
public:
    WorldTest() {
        PhaseProbe::sink = &events;
        world()
            .types()
            .Register<PhaseProbe, MonoBehaviour>("PhaseProbe")
            .Method("Tick", &PhaseProbe::Tick);
    }
    // Marks nine hook phases; FixedUpdate, Update and LateUpdate have no hook here and are marked
    // by the probe's own callbacks.
    void HookAll() {
        const std::pair<FramePhase, const char*> phases[] = {
            {FramePhase::BeginFrame, "BeginFrame"},
            {FramePhase::AfterFixedUpdate, "AfterFixedUpdate"},
            {FramePhase::FixedStep, "FixedStep"},
            {FramePhase::AfterFixedStep, "AfterFixedStep"},
            {FramePhase::AfterUpdate, "AfterUpdate"},
            {FramePhase::Tween, "Tween"},
            {FramePhase::Presentation, "Presentation"},
            {FramePhase::EndOfFrame, "EndOfFrame"},
            {FramePhase::AfterDestroy, "AfterDestroy"},
        };
        for (auto [phase, name] : phases) {
            // The name is copied with an init capture because C++17 doesn't let a lambda capture a
            // structured binding directly.
            world().AddFrameHook(phase,
                                 [this, name = std::string(name)] { events.push_back(name); });
        }
    }
};

TEST_F(WorldTest, FramePhasesRunInOrder) {
    auto* probe = GameObject::Create("P")->AddComponent<PhaseProbe>();
    Step(0.02f);  // Start happens here; fixed steps follow from the next frame
    HookAll();
    // A delay of zero doesn't run Tick on the spot: it waits for the next frame and comes after
    // AfterUpdate and before Tween.
    probe->Invoke("Tick", 0.0f);
    events.clear();
    Step(0.04f);  // two fixed steps
    // The run from FixedUpdate to AfterFixedStep appears twice, once per fixed step, while Update
    // and everything after it happen once.
    EXPECT_EQ(events, (Events{"BeginFrame", "FixedUpdate", "AfterFixedUpdate", "FixedStep",
                              "AfterFixedStep", "FixedUpdate", "AfterFixedUpdate", "FixedStep",
                              "AfterFixedStep", "Update", "AfterUpdate", "Invoke", "Tween",
                              "LateUpdate", "Presentation", "EndOfFrame", "AfterDestroy"}));
}

// Overrides Update privately, as scripts often do.
class PrivateUpdater : public MonoBehaviour {
public:
    int updates = 0;

private:
    // Virtual dispatch ignores access, so the engine can call this through the base class. The
    // phase lists must also notice the override although it is private.
    void Update() override { ++updates; }
};

TEST_F(WorldTest, OnlyOverridersSitInPhaseLists) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<core_test::Idle>();
    go->AddComponent<core_test::FixedRecorder>();
    Step();
    // Neither component overrides Update, so stepping a frame must not put them in that list.
    EXPECT_EQ(world().lifeCycle().PhaseSize(kPhaseUpdate), 0u);
    auto* updater = GameObject::Create("B")->AddComponent<PrivateUpdater>();
    Step();
    Step();
    EXPECT_EQ(updater->updates, 2);
    EXPECT_EQ(world().lifeCycle().PhaseSize(kPhaseUpdate), 1u);
    EXPECT_EQ(world().lifeCycle().PhaseSize(kPhaseFixedUpdate), 1u);
    // Deactivating takes the component off its phase list at once, with no Step in between.
    go->SetActive(false);
    EXPECT_EQ(world().lifeCycle().PhaseSize(kPhaseFixedUpdate), 0u);
}

TEST_F(WorldTest, HooksOrderedAndRemovableFromInside) {
    // Captured by reference, because the id is known only after AddFrameHook returns, and the hook
    // needs it to remove itself.
    World::HookId self = 0;
    world().AddFrameHook(
        FramePhase::Tween, [this] { events.push_back("late"); }, 5);
    self = world().AddFrameHook(FramePhase::Tween, [this, &self] {
        events.push_back("once");
        // The lambda goes on using its captured this after removing itself, so the world has to
        // keep a removed hook alive until its call returns.
        world().RemoveFrameHook(self);
        world().AddFrameHook(
            FramePhase::Tween, [this] { events.push_back("added"); }, -1);
    });
    world().AddFrameHook(
        FramePhase::Tween, [this] { events.push_back("first"); }, -5);
    Step();
    Step();
    // Lower numbers run first, and a hook given none falls between -1 and 5. In the first frame
    // "added" joins at -1 while "once" is running, so its turn has passed and it waits; the second
    // frame runs it between "first" and "late".
    EXPECT_EQ(events, (Events{"first", "once", "late", "first", "added", "late"}));
}

TEST_F(WorldTest, StoppedNoticesOnDeactivateAndDestroy) {
    std::vector<std::pair<std::string, StopReason>> notices;
    World::HookId id = world().AddBehaviourStoppedListener(
        [&](Behaviour& b, StopReason r) { notices.emplace_back(b.GetName(), r); });
    GameObject* parent = GameObject::Create("P");
    core_test::Recorder* child = MakeRecorder("C", parent);
    child->SetEnabled(false);  // disabling alone stops nothing
    child->SetEnabled(true);
    // The parent is switched off, not the child, and the notice still names the child: going
    // inactive through the hierarchy counts as a stop.
    parent->SetActive(false);
    parent->SetActive(true);
    Object::DestroyImmediate(child);
    world().RemoveBehaviourStoppedListener(id);
    // D is destroyed after the listener was removed, so the count stays at two.
    MakeRecorder("D");
    Object::DestroyImmediate(GameObject::Find("D"));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], std::make_pair(std::string("C"), StopReason::Deactivated));
    EXPECT_EQ(notices[1], std::make_pair(std::string("C"), StopReason::Destroyed));
}

TEST_F(WorldTest, ApplicationEventsReachLiveBehavioursOnly) {
    GameObject::Create("On")->AddComponent<PhaseProbe>();
    GameObject::Create("Disabled")->AddComponent<PhaseProbe>()->SetEnabled(false);
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    // Added while its object is already inactive, so this probe never becomes live, and like the
    // disabled one it must hear nothing.
    off->AddComponent<PhaseProbe>();
    world().RaiseApplicationPause(true);
    world().RaiseApplicationPause(false);
    world().RaiseApplicationFocus(false);
    world().RaiseApplicationQuit();
    EXPECT_EQ(events, (Events{"Pause", "Resume", "Blur", "Quit"}));
}

// An exception costs the hook that threw it and no other: the next hook in the same phase still
// runs, and the message goes to the log.
TEST_F(WorldTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
    world().AddFrameHook(FramePhase::Tween, [] { throw std::runtime_error("boom"); });
    world().AddFrameHook(FramePhase::Tween, [this] { events.push_back("next"); });
    Step();
    EXPECT_EQ(events, Events{"next"});
    EXPECT_TRUE(log().Contains(LogType::Exception, "boom"));
}

}  // namespace
