/*
 * Drives scene loading and unloading through whole frames and checks the order of everything that
 * follows. Object hooks, scene listeners and the awaiting routine write to one shared event list,
 * so a single comparison covers their relative order. Requests made between frames take effect
 * during a later Step, which is why most checks come in pairs, before and after it. Background
 * loads add a held state, in which a scene is built but stays hidden until activation is allowed.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/ObjectQueries.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineWorldBinding.h"
#include "platform/engine/assets/SceneTestTypes.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;

// Builds a scene file with one root object whose Journal records its hooks under the object's
// name, such as "InA.Update". The name is pasted in unescaped, so it must not contain quotes or
// backslashes.
std::string OneObject(const std::string& name) {
    return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "Journal"}]}]})";
}

class SceneManagerTest : public SceneFixture {
protected:
    SceneManagerTest() {
        assets.Write("build.json", R"({"scenes": ["A", "B", "C"]})");
        assets.Write("scenes/A.json", OneObject("InA"));
        assets.Write("scenes/B.json", OneObject("InB"));
        assets.Write("scenes/C.json", OneObject("InC"));
        // Left out of the build list on purpose: it loads by name but has build index -1.
        assets.Write("scenes/Loose.json", OneObject("InLoose"));
        SceneManager::sceneLoaded()->AddListener([this](Scene scene, LoadSceneMode mode) {
            events.push_back("loaded " + scene.name() +
                             (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        // A scene that is already unloaded has an empty name here, which is why the expected texts
        // read "active  -> B" with two spaces.
        SceneManager::activeSceneChanged()->AddListener([this](Scene from, Scene to) {
            events.push_back("active " + from.name() + " -> " + to.name());
        });
    }

    // Loads A as the only scene, runs its Start, and forgets what that
    // recorded.
    void StartInA() {
        SceneManager::LoadScene("A");
        // The first frame ends with the switch to A; the second runs InA.Start, which would
        // otherwise show up in the test's own events.
        Step(1.0f / 60, 2);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "A");
        events.clear();
    }
};

TEST_F(SceneManagerTest, SingleLoadSwitchesAtTheEndOfTheFrame) {
    StartInA();
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Journal>();
    engine::DontDestroyOnLoad(keeper);
    // Lets Keeper get its Start over with, so that the next frame records only its Update.
    Step();
    events.clear();

    // Index 1 is B, counted from zero in build.json.
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    Step();
    // The old scene still updates in this frame. Its objects are then torn down before the new
    // ones wake, and the active scene changes before the load is announced. Keeper gets no
    // OnDisable or OnDestroy because it is kept across loads.
    EXPECT_EQ(events, (Events{"InA.Update", "Keeper.Update", "InA.OnDisable", "InA.OnDestroy",
                              "InB.Awake", "InB.OnEnable", "active  -> B", "loaded B single"}));
    events.clear();
    Step();
    // InB's Start waits for the frame after its Awake and runs ahead of every Update.
    EXPECT_EQ(events, (Events{"InB.Start", "Keeper.Update", "InB.Update"}));

    Scene b = SceneManager::GetActiveScene();
    EXPECT_EQ(b.name(), "B");
    EXPECT_EQ(b.buildIndex(), 1);
    EXPECT_EQ(SceneManager::GetScenePath(b), "scenes/B.json");
    EXPECT_TRUE(b.isLoaded());
    // Keeper is alive but belongs to neither B's roots nor the scene count below.
    EXPECT_EQ(b.rootCount(), 1);
    EXPECT_EQ(b.GetRootGameObjects()[0]->GetName(), "InB");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("InA"), nullptr);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(SceneManagerTest, AdditiveLoadJoinsAndUnloadLeaves) {
    StartInA();
    SceneManager::LoadScene("C", LoadSceneMode::Additive);
    SceneManager::LoadScene("Loose", LoadSceneMode::Additive);
    Step();
    // Both requests complete in one frame, in the order they were made. Neither raises an active
    // scene change, and A keeps running.
    EXPECT_EQ(events, (Events{"InA.Update", "InC.Awake", "InC.OnEnable", "loaded C additive",
                              "InLoose.Awake", "InLoose.OnEnable", "loaded Loose additive"}));
    ASSERT_EQ(SceneManager::sceneCount(), 3);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "A");
    EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "C");
    EXPECT_EQ(SceneManager::GetSceneAt(2).buildIndex(), -1);
    // An index past the end gives an invalid scene that can still be queried.
    EXPECT_FALSE(SceneManager::GetSceneAt(3).IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(2), SceneManager::GetSceneByName("C"));

    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("C")));
    // No Step is needed: setting the active scene notifies listeners at once.
    EXPECT_EQ(events.back(), "active A -> C");
    events.clear();
    auto unload = SceneManager::UnloadSceneAsync("C");
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->isDone());
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(GameObject::Find("InC"), nullptr);
    EXPECT_NE(GameObject::Find("InA"), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "InC.OnDestroy"), events.end());
    // Unloading the active scene passes the role to A, one of the two that remain; C is gone by
    // then, hence the empty name.
    EXPECT_EQ(events.back(), "active  -> A");

    EXPECT_NE(SceneManager::UnloadSceneAsync("Loose"), nullptr);
    // Loose is still loaded here but already due to unload, and the refusal takes that into
    // account: A is the last scene that would stay.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("A"), nullptr);  // would leave no scene
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Unloading the last loaded scene 'A'"));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Nope"), nullptr);
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndChangeNothing) {
    StartInA();
    // This file exists but is cut off, so the failure comes from its content and not from its
    // name.
    assets.Write("scenes/Broken.json", "{\"objects\": [");
    struct Case {
        std::function<void()> request;
        const char* error;
    };
    const Case cases[] = {
        {[] { SceneManager::LoadScene("Nope"); }, "Scene 'Nope' couldn't be loaded: there is no"},
        {[] { SceneManager::LoadScene(3); }, "invalid scene index 3 (the build list has 3"},
        {[] { SceneManager::LoadScene(-1); }, "invalid scene index -1"},
        {[] { SceneManager::LoadScene("../A"); }, "steps out of the assets root"},
        {[] { SceneManager::LoadScene(""); }, "empty name"},
        {[] { SceneManager::LoadScene("Broken"); }, "scenes/Broken.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        log().Clear();
        c.request();
        // A load takes effect only at the end of a frame, so a request accepted by mistake would
        // not show without this.
        Step();
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error)) << c.error;
        EXPECT_EQ(SceneManager::sceneCount(), 1) << c.error;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "A") << c.error;
        EXPECT_NE(GameObject::Find("InA"), nullptr) << c.error;
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "InA.OnDestroy"), 0);

    auto op = SceneManager::LoadSceneAsync("Nope");
    // A failed background load still returns an operation, already done and at full progress, so
    // code waiting for it is not left hanging.
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(op->progress(), 1.0f);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNineTenthsUntilAllowed) {
    StartInA();
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    // Has to be set before the load reaches 0.9, or the scene would activate by itself.
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress(), 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(op->progress());
    }
    // Progress grows by 0.3 a frame and then stays at 0.9 for as long as activation is held back.
    EXPECT_EQ(seen, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("InB"), nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // no hook of InB has run.
    for (const std::string& e : events) EXPECT_EQ(e.rfind("InB", 0), std::string::npos) << e;

    events.clear();
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(op->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(std::count(events.begin(), events.end(), "loaded B single"), 1);
    EXPECT_EQ(events, (Events{"InA.Update", "InA.OnDisable", "InA.OnDestroy", "InB.Awake",
                              "InB.OnEnable", "active  -> B", "loaded B single"}));
    // Further frames must not announce the finished load again.
    Step(1.0f / 60, 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "loaded B single"), 1);
}

TEST_F(SceneManagerTest, LaterBackgroundLoadsWaitBehindAHeldOne) {
    StartInA();
    auto held = SceneManager::LoadSceneAsync("C", LoadSceneMode::Additive);
    held->allowSceneActivation = false;
    auto next = SceneManager::LoadSceneAsync("Loose", LoadSceneMode::Additive);
    // Five frames are more than the three a load needs to reach 0.9, so what stops the second load
    // is the held one ahead of it, not missing time.
    Step(1.0f / 60, 5);
    EXPECT_EQ(next->progress(), 0.9f);
    EXPECT_FALSE(next->isDone());
    held->allowSceneActivation = true;
    // Releasing the first lets both finish in the same frame, in request order, as the scene
    // positions below show.
    Step();
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(next->isDone());
    EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "C");
    EXPECT_EQ(SceneManager::GetSceneAt(2).name(), "Loose");
}

TEST_F(SceneManagerTest, HeldLoadKeepsItsObjectsOutOfSightAndDoesNotBlockPlainLoads) {
    StartInA();
    size_t before = world().gameObjectCount();
    auto op = SceneManager::LoadSceneAsync("B");
    op->allowSceneActivation = false;
    Step(1.0f / 60, 3);
    // The held scene's objects already exist in the world and are counted there, but Find and the
    // active scene's roots do not show them.
    EXPECT_GT(world().gameObjectCount(), before);
    EXPECT_EQ(GameObject::Find("InB"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);

    // A plain load does not queue behind the held one, and the held operation survives the switch
    // to C.
    SceneManager::LoadScene("C");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "C");
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    Step();
    // Once released, the older request still acts as a single load and replaces C.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
}  // namespace scene_test

namespace scene_test {
namespace {

class LoadAwaitTest : public SceneManagerTest {};

// The operation is taken by value, so the coroutine frame shares ownership of it across the wait.
// The event list is only referenced and must outlive the routine.
engine::Routine LoadAndRecord(Events& events, std::shared_ptr<engine::SceneLoadOperation> op) {
    events.push_back("waiting");
    co_await op;
    events.push_back("resumed " + op->scene().name());
}

// A routine of an object kept across loads waits for a background load and
// resumes once the new scene is live.
TEST_F(LoadAwaitTest, RoutineResumesAfterTheLoad) {
    StartInA();
    engine::RoutineWorldBinding::Install(world());
    GameObject* keeper = GameObject::Create("Keeper");
    // Loading B destroys the objects of A, and a routine ends with its owner, so an owner left in
    // A would never see the resume.
    auto* owner = keeper->AddComponent<Probe>();
    engine::DontDestroyOnLoad(keeper);
    auto op = SceneManager::LoadSceneAsync("B");
    engine::RoutineWorldBinding::StartCoroutine(*owner, LoadAndRecord(events, op));
    // Three frames bring the load to 0.9; the others leave room for activation and the resume.
    Step(1.0f / 60, 6);
    EXPECT_TRUE(op->isDone());
    auto loaded = std::find(events.begin(), events.end(), "loaded B single");
    auto resumed = std::find(events.begin(), events.end(), "resumed B");
    ASSERT_NE(loaded, events.end());
    ASSERT_NE(resumed, events.end());
    // Both iterators point into the same vector, so this compares the positions of the two events.
    EXPECT_LT(loaded, resumed);
    EXPECT_EQ(std::count(events.begin(), events.end(), "resumed B"), 1);
}

}  // namespace
}  // namespace scene_test

namespace scene_test {
namespace {

TEST_F(SceneManagerTest, EveryActivationIsLoggedByName) {
    StartInA();
    // The returned operation is dropped, and the load still runs to its activation.
    SceneManager::LoadSceneAsync("B");
    Step(1.0f / 60, 6);
    SceneManager::LoadScene("C", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(log().Count("Scene activated: A"), 1);
    EXPECT_EQ(log().Count("Scene activated: B"), 1);
    EXPECT_EQ(log().Count("Scene activated: C"), 0) << "an additive load does not activate";
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("C"));
    // Counted without a Step, as the change of active scene is logged immediately.
    EXPECT_EQ(log().Count("Scene activated: C"), 1);
}

}  // namespace
}  // namespace scene_test
