// Refs of destroyed objects, scene unloads and the persistent scene.

#include "CoreTestTypes.h"

using namespace engine;

namespace {

class SceneAndRef : public core_test::CoreFixture {};

TEST_F(SceneAndRef, RefReadsNoneOnceDestroyedAndNeverDangles) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    // A reference to a component must go empty together with its object, although only the object
    // is destroyed by name.
    Ref<Transform> transform(go->transform());
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // until the end of the frame
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(ref == nullptr);
    // A new object in the freed slot is not mistaken for the old one.
    GameObject* other = GameObject::Create("B");
    EXPECT_FALSE(ref);
    EXPECT_NE(Ref<GameObject>(other), ref);
}

TEST_F(SceneAndRef, UnloadDestroysItsObjectsAndSilencesThem) {
    Scene first = world().ActiveScene();
    Scene second = world().CreateScene("Second", 2);
    core_test::Recorder* inFirst = MakeRecorder("First");
    inFirst->Invoke("Missing", 0.1f);  // unknown: refused with a log line
    // Still pending when the scene is unloaded below, and long overdue in the later steps of 10
    // seconds.
    Object::Destroy(inFirst->gameObject(), 5.0f);
    // New objects land in the active scene, so the switch has to come between the two recorders.
    ASSERT_TRUE(world().SetActiveScene(second));
    core_test::Recorder* inSecond = MakeRecorder("Second");
    Step();
    // Taken while the recorder is alive; after the unload the raw pointer must not be read.
    Ref<core_test::Recorder> dead(inFirst);
    events.clear();

    // Unloading destroys at once: both hooks are recorded without a step.
    ASSERT_TRUE(world().UnloadScene(first));
    EXPECT_EQ(events, (core_test::Events{"First.OnDisable", "First.OnDestroy"}));
    EXPECT_FALSE(dead);
    EXPECT_FALSE(first.isLoaded());
    EXPECT_EQ(first.name(), "");
    events.clear();
    // Twenty frames with two hooks each make the 40 events. Second's Start already ran in the
    // earlier step, so it is not among them.
    Step(10.0f, 20);  // the delayed destroy of the unloaded object must not fire
    EXPECT_EQ(inSecond->gameObject()->scene(), second);
    EXPECT_EQ(second.name(), "Second");
    EXPECT_EQ(second.buildIndex(), 2);
    EXPECT_EQ(world().LoadedScenes(), std::vector<Scene>{second});
    EXPECT_EQ(events.size(), 40u);  // Second's Update and LateUpdate only
}

TEST_F(SceneAndRef, LastSceneAndPersistentSceneStayLoaded) {
    // The active scene is the only one loaded here. Both unloads are refused, but just one of them
    // logs this line.
    EXPECT_FALSE(world().UnloadScene(world().ActiveScene()));
    EXPECT_FALSE(world().UnloadScene(world().PersistentScene()));
    EXPECT_EQ(log().Count("Unloading the last loaded scene is not supported."), 1);
}

TEST_F(SceneAndRef, DontDestroyOnLoadSurvivesUnload) {
    Scene first = world().ActiveScene();
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(keeper->transform());
    GameObject* doomed = GameObject::Create("Doomed");
    // The call takes the whole hierarchy along, so the child moves to the persistent scene through
    // its parent, even though its own call below is refused.
    Object::DontDestroyOnLoad(keeper);
    Object::DontDestroyOnLoad(child);  // not a root: refused with a warning
    EXPECT_TRUE(log().Contains(LogType::Warning, "DontDestroyOnLoad only works for root"));
    Ref<GameObject> doomedRef(doomed);

    // A second scene must be loaded first, since the last loaded one cannot be unloaded.
    world().SetActiveScene(world().CreateScene("Next"));
    world().UnloadScene(first);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(keeper->scene(), world().PersistentScene());
    EXPECT_EQ(child->scene(), world().PersistentScene());
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("Child"), child);
}

TEST_F(SceneAndRef, ReparentingMovesObjectToParentsScene) {
    GameObject* a = GameObject::Create("A");
    Scene other = world().CreateScene("Other");
    GameObject* b = GameObject::Create("B", other);
    EXPECT_EQ(b->scene(), other);
    // Parenting across scenes also takes the object out of the root list of the scene it leaves.
    b->transform()->SetParent(a->transform());
    EXPECT_EQ(b->scene(), a->scene());
    EXPECT_EQ(world().RootGameObjects(other).size(), 0u);
}

TEST_F(SceneAndRef, TeardownRunsOnDestroyAndLeavesNoLiveRef) {
    // Declared outside the block, so it can still be read after the inner world is gone.
    Ref<GameObject> ref;
    core_test::Events teardown;
    {
        testing_support::TestWorld inner;
        // The sink is static and shared by both worlds; redirected, it keeps the inner world's
        // hooks out of the fixture's events.
        core_test::Recorder::sink = &teardown;
        GameObject* go = GameObject::Create("Inner");
        go->AddComponent<core_test::Recorder>();
        ref = go;
        // Drops Awake and OnEnable, leaving only what the inner world's end records.
        teardown.clear();
    }
    // Points back before the local list goes out of scope; otherwise recorders of the outer world
    // would write into a dead vector.
    core_test::Recorder::sink = &events;
    EXPECT_EQ(teardown, (core_test::Events{"Inner.OnDisable", "Inner.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(World::Current(), &world());
}

}  // namespace
