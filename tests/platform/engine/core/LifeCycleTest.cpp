// The hook order the engine keeps, recorded as events and compared whole.

#include <functional>

#include "CoreTestTypes.h"

using namespace engine;
using core_test::Events;
using core_test::Recorder;

namespace {

// One scenario and the full event list it must leave. Whatever the setup records counts too,
// unless the scenario clears the events first.
struct LifeCycleCase {
    const char* name;
    // Runs the scenario; `step` runs one frame.
    std::function<void(core_test::CoreFixture&, std::function<void()> step)> run;
    Events expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name on a failure; without it
// the parameter would be dumped as raw bytes.
void PrintTo(const LifeCycleCase& c, std::ostream* os) {
    *os << c.name;
}

class LifeCycleOrder : public core_test::CoreFixture,
                       public ::testing::WithParamInterface<LifeCycleCase> {};

TEST_P(LifeCycleOrder, RecordsExpectedEvents) {
    const LifeCycleCase& c = GetParam();
    // Every step is 0.1 seconds long, which the delayed destroy scenario counts on.
    c.run(*this, [&] { Step(0.1f); });
    EXPECT_EQ(events, c.expected);
}

using F = core_test::CoreFixture;
using Step = std::function<void()>;

// Within a frame the hooks run phase by phase over all objects: Start, then Update, then
// LateUpdate. A "--" pushed by a scenario separates what happened before a point from what
// happened after it.
const LifeCycleCase kCases[] = {
    {"AddComponentOnActiveObject",
     [](F& f, Step step) {
         // Awake and OnEnable run inside this call, before any frame. Start waits for the first
         // step and is not repeated in the second.
         f.MakeRecorder("A");
         step();
         step();
     },
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}},
    {"AddComponentOnInactiveObjectWaitsForActivation",
     [](F& f, Step step) {
         GameObject* go = GameObject::Create("A");
         go->SetActive(false);
         // Adding to an inactive object raises nothing, and the step below adds nothing either, so
         // the marker comes first in the list.
         go->AddComponent<Recorder>();
         step();
         f.events.push_back("--");
         go->SetActive(true);
         step();
     },
     {"--", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"StartPostponedWhileDisabled",
     [](F& f, Step step) {
         GameObject* go = GameObject::Create("A");
         go->SetActive(false);
         auto* r = go->AddComponent<Recorder>();
         r->SetEnabled(false);
         go->SetActive(true);  // Awake only: the behaviour is disabled
         // Two whole frames pass without Start or Update. Start then follows OnEnable in the first
         // frame after enabling.
         step();
         step();
         f.events.push_back("--");
         r->SetEnabled(true);
         r->SetEnabled(true);  // no change, no second OnEnable
         step();
     },
     {"A.Awake", "--", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"DeactivateAndReactivateParent",
     [](F& f, Step step) {
         Recorder* parent = f.MakeRecorder("P");
         f.MakeRecorder("C", parent->gameObject());
         step();
         f.events.clear();
         parent->gameObject()->SetActive(false);
         parent->gameObject()->SetActive(false);  // no change
         step();
         // Waking again brings OnEnable but neither Awake nor Start, since both already ran before
         // the events were cleared.
         parent->gameObject()->SetActive(true);
         step();
     },
     {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable", "P.Update", "C.Update",
      "P.LateUpdate", "C.LateUpdate"}},
    {"InactiveChildStaysAsleepWhenParentActivates",
     [](F& f, Step step) {
         GameObject* parent = GameObject::Create("P");
         parent->SetActive(false);
         Recorder* child = f.MakeRecorder("C", parent);
         // The child's own flag goes off before it ever woke, so activating the parent cannot wake
         // it. Its later activation runs Awake and OnEnable at once, and Start is missing because
         // no frame follows.
         child->gameObject()->SetActive(false);
         parent->SetActive(true);
         step();
         f.events.push_back("--");
         child->gameObject()->SetActive(true);
     },
     {"--", "C.Awake", "C.OnEnable"}},
    {"DeferredDestroyAtEndOfFrame",
     [](F& f, Step step) {
         Recorder* r = f.MakeRecorder("A");
         step();
         f.events.clear();
         // The object stays usable until the frame ends, so it still gets its Update and
         // LateUpdate before OnDisable and OnDestroy. The second step shows that nothing comes
         // after.
         Object::Destroy(r->gameObject());
         f.events.push_back(r->gameObject() ? "still there" : "gone");
         step();
         step();
     },
     {"still there", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
    {"DestroyImmediate",
     [](F& f, Step step) {
         Recorder* r = f.MakeRecorder("A");
         step();
         f.events.clear();
         // Taken beforehand, because the raw pointer must not be used once DestroyImmediate has
         // returned.
         Ref<Recorder> ref(r);
         Object::DestroyImmediate(r->gameObject());
         f.events.push_back(ref ? "still there" : "gone");
         step();
     },
     {"A.OnDisable", "A.OnDestroy", "gone"}},
    {"DelayedDestroyAfterScaledSeconds",
     [](F& f, Step step) {
         Recorder* r = f.MakeRecorder("A");
         // Disabling puts OnDisable before the timed part and keeps Start and Update out of the
         // list, so OnDestroy is all that the frames can add. An already disabled component gets
         // no second OnDisable.
         r->SetEnabled(false);
         Object::Destroy(r->gameObject(), 0.25f);
         step();  // t = 0.1
         step();  // t = 0.2
         f.events.push_back("t=0.2");
         step();  // t = 0.3: destroyed at the end of this frame
         f.events.push_back("t=0.3");
         step();
     },
     {"A.Awake", "A.OnEnable", "A.OnDisable", "t=0.2", "A.OnDestroy", "t=0.3"}},
    {"DestroyingParentDestroysChildren",
     [](F& f, Step step) {
         Recorder* parent = f.MakeRecorder("P");
         Recorder* child = f.MakeRecorder("C", parent->gameObject());
         f.MakeRecorder("D", child->gameObject());
         f.events.clear();
         // The whole tree is disabled first, parents before children, and only then does OnDestroy
         // run in the same order. The order is not object by object.
         Object::DestroyImmediate(parent->gameObject());
         step();
     },
     {"P.OnDisable", "C.OnDisable", "D.OnDisable", "P.OnDestroy", "C.OnDestroy", "D.OnDestroy"}},
    {"DestroyComponentAlone",
     [](F& f, Step step) {
         Recorder* r = f.MakeRecorder("A");
         // Fetched now, since the recorder can no longer be asked for its object after the step.
         GameObject* go = r->gameObject();
         f.events.clear();
         // The component still goes through its first full frame, Start included, before it is
         // removed; the object that carried it remains.
         Object::Destroy(r);
         step();
         f.events.push_back(go->GetComponent<Recorder>() ? "component left" : "object left");
     },
     {"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy", "object left"}},
    {"NeverActiveObjectGetsNoOnDestroy",
     [](F& f, Step step) {
         GameObject* go = GameObject::Create("A");
         go->SetActive(false);
         go->AddComponent<Recorder>();
         // Awake never ran here, so there is nothing to pair with OnDisable or OnDestroy, and the
         // list holds just the marker.
         Object::Destroy(go);
         step();
         f.events.push_back("done");
     },
     {"done"}},
    {"InstantiateWakesCopyParentsFirst",
     [](F& f, Step step) {
         GameObject* original = GameObject::Create("P");
         original->SetActive(false);
         original->AddComponent<Recorder>();
         GameObject* child = GameObject::Create("C");
         child->transform()->SetParent(original->transform());
         child->AddComponent<Recorder>();
         original->SetActive(true);
         f.events.clear();
         // The copies wake inside this call, parent before child. No frame has run yet, so the
         // originals still owe their Start and take it before the copies do. The copied child
         // keeps the name C, which is why each C line of a frame phase appears twice.
         Object::Instantiate(original);
         step();
     },
     {"P(Clone).Awake", "P(Clone).OnEnable", "C.Awake", "C.OnEnable", "P.Start", "C.Start",
      "P(Clone).Start", "C.Start", "P.Update", "C.Update", "P(Clone).Update", "C.Update",
      "P.LateUpdate", "C.LateUpdate", "P(Clone).LateUpdate", "C.LateUpdate"}},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LifeCycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
