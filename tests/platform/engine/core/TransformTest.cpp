// Hierarchy order and poses of Transform, hand-computed, and which watched
// transforms a watcher's list hands out after each kind of pose change.

#include <functional>

#include "CoreTestTypes.h"
#include "engine/core/MovedTransforms.h"

using namespace engine;

namespace {

class TransformTest : public core_test::CoreFixture {
public:
    // Parents with the local pose kept, so a new child starts exactly at its parent's pose.
    // Without a parent it makes a root.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->transform();
        if (parent) t->SetParent(parent, false);
        return t;
    }
    static std::vector<std::string> Names(const Transform* t) {
        std::vector<std::string> out;
        for (const Transform* c : t->children()) out.push_back(c->GetName());
        return out;
    }
};

TEST_F(TransformTest, SiblingOrder) {
    Transform* p = Make("P");
    Transform* a = Make("A", p);
    Transform* b = Make("B", p);
    Transform* c = Make("C", p);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"A", "B", "C"}));
    c->SetAsFirstSibling();
    EXPECT_EQ(Names(p), (std::vector<std::string>{"C", "A", "B"}));
    a->SetAsLastSibling();
    EXPECT_EQ(Names(p), (std::vector<std::string>{"C", "B", "A"}));
    // With three children, 99 becomes the last index, 2, and logs nothing.
    b->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(Names(p), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(p->GetChild(0), c);
    // An index past the end gives null and one error, the only one counted in this test.
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_EQ(log().Lines(LogType::Error).size(), 1u);
    EXPECT_EQ(a->root(), p);
    EXPECT_TRUE(a->IsChildOf(p));
}

TEST_F(TransformTest, CycleIsRefused) {
    Transform* p = Make("P");
    Transform* c = Make("C", p);
    // Would make the parent a child of its own child; the next call would make it its own parent.
    // Each is refused with an error and both links stay as they were.
    p->SetParent(c);
    p->SetParent(p);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(c->parent(), p);
    EXPECT_EQ(log().Lines(LogType::Error).size(), 2u);
}

TEST_F(TransformTest, WorldPoseFollowsParents) {
    Transform* p = Make("P");
    p->SetPosition({10, 0, 0});
    p->SetRotation(Quaternion::Euler(0, 90, 0));  // local +z points to world +x
    p->SetLocalScale({2, 2, 2});
    Transform* c = Make("C", p);
    // One unit along local z is doubled by the scale, turned to world x and added to 10, which
    // gives 12.
    c->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(c->position(), Vector3(12, 0, 0));
    EXPECT_EQ(c->forward(), Vector3(1, 0, 0));
    EXPECT_EQ(c->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(p->TransformPoint({0, 0, 1}), Vector3(12, 0, 0));
    EXPECT_EQ(p->InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 1));
    // A direction is only turned: neither scale nor position applies, so its length stays 1.
    // TransformVector below scales as well and gives 2.
    EXPECT_EQ(p->TransformDirection({0, 0, 1}), Vector3(1, 0, 0));
    EXPECT_EQ(p->InverseTransformDirection({1, 0, 0}), Vector3(0, 0, 1));
    EXPECT_EQ(p->TransformVector({0, 0, 1}), Vector3(2, 0, 0));
    // Moving the parent later moves the (cached) child.
    p->SetPosition({0, 5, 0});
    // The child's position was read before the parent moved, so a stale cached value would still
    // say 12. The new one is the parent's (0, 5, 0) plus the same offset of 2 on x.
    EXPECT_EQ(c->position(), Vector3(2, 5, 0));
    // The world offset from the parent is (0, 0, 4). Undoing the quarter turn maps it to local -x,
    // and dividing by the scale of 2 leaves -2.
    c->SetPosition({0, 5, 4});
    EXPECT_EQ(c->localPosition(), Vector3(-2, 0, 0));
    EXPECT_NEAR(c->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
    Transform* p = Make("P");
    p->SetPosition({5, 0, 0});
    Transform* kept = Make("Kept");
    kept->SetPosition({1, 1, 1});
    // By default the world pose is kept, so the local one is worked out: 1 - 5 = -4 on x.
    kept->SetParent(p);
    EXPECT_EQ(kept->position(), Vector3(1, 1, 1));
    EXPECT_EQ(kept->localPosition(), Vector3(-4, 1, 1));
    Transform* local = Make("Local");
    local->SetPosition({1, 1, 1});
    // With false the local pose is kept and the object jumps to 5 + 1 = 6 on x. Detaching it
    // afterwards leaves it there.
    local->SetParent(p, false);
    EXPECT_EQ(local->position(), Vector3(6, 1, 1));
    local->SetParent(nullptr);
    EXPECT_EQ(local->position(), Vector3(6, 1, 1));
}

TEST_F(TransformTest, TranslateRotateLookAt) {
    Transform* t = Make("T");
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Translate(0, 0, 2);  // along its own forward: world +x
    EXPECT_EQ(t->position(), Vector3(2, 0, 0));
    t->Translate(Vector3(0, 0, 2), Space::World);
    EXPECT_EQ(t->position(), Vector3(2, 0, 2));
    // Adds to the earlier turn: 90 + 90 = 180 degrees, so forward now points along -z.
    t->Rotate(0, 90, 0);
    EXPECT_EQ(t->forward(), Vector3(0, 0, -1));
    t->LookAt(Vector3(2, 0, 10));
    EXPECT_EQ(t->forward(), Vector3(0, 0, 1));
    t->LookAt(t->position());  // no direction: unchanged
    EXPECT_EQ(t->forward(), Vector3(0, 0, 1));
    // The offset from the pivot is (2, 0, 0). A quarter turn about up makes it (0, 0, -2), and
    // adding the pivot gives the origin.
    t->RotateAround(Vector3(0, 0, 2), Vector3::up, 90);
    EXPECT_EQ(t->position(), Vector3(0, 0, 0));
    EXPECT_EQ(t->localToWorldMatrix().GetPosition(), Vector3(0, 0, 0));
}

TEST_F(TransformTest, DeactivatingThroughReparentRunsHooks) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    core_test::Recorder* r = MakeRecorder("R");
    events.clear();
    // Reparenting changes the activity in the hierarchy at once, without a step. The object's own
    // active flag stays on, so leaving the inactive parent enables it again, with no second Awake.
    r->transform()->SetParent(off->transform());
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    r->transform()->SetParent(nullptr);
    EXPECT_EQ(events, (core_test::Events{"R.OnDisable", "R.OnEnable"}));
}

// Reparents every child of its object while the world walks them.
class Shuffler : public MonoBehaviour {
public:
    Ref<Transform> target;
    void Update() override {
        // A copy is needed, because each SetParent below takes an entry out of the list being
        // walked.
        std::vector<Transform*> children = transform()->children();
        for (Transform* c : children) c->SetParent(target.Get());
        // Takes effect at the end of the frame. The children have moved away by then, so they
        // survive their old parent.
        Object::Destroy(gameObject());
    }
};

TEST_F(TransformTest, ReparentingDuringTheFrameIsSafe) {
    Transform* from = Make("From");
    Transform* to = Make("To");
    for (const char* name : {"A", "B", "C"}) MakeRecorder(name, from->gameObject());
    from->gameObject()->AddComponent<Shuffler>()->target = to;
    Step();
    // Walks the new hierarchy for one frame after the old parent is gone.
    Step();
    EXPECT_EQ(Names(to), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(GameObject::Find("From"), nullptr);
    EXPECT_NE(GameObject::Find("To/B"), nullptr);
}

// The world's list of moved transforms, read as a watcher must read it.
class MovedTransformsTest : public TransformTest {
public:
    // The names handed out, each pose read.
    std::string Take() {
        std::string out;
        // Reading the pose is part of the contract: a change stops at a transform that is still
        // stale, so one left unread could miss later moves of its parents.
        moves.Take([&out](Transform& t) {
            (void)t.position();
            out += t.GetName();
        });
        return out;
    }
    // Bound once the base fixture is built, so world() already exists; it refers to the world's
    // own list, not to a copy.
    MovedTransforms& moves = world().movedTransforms();
};

// root > mid > leaf, and root > side; leaf and side are watched.
TEST_F(MovedTransformsTest, HandsOutEachMovedTransformOncePerTake) {
    // One kind of change, given as an action on the tree, and the names it must hand out, joined
    // without a separator: "leafside" means leaf, then side.
    struct Case {
        const char* what;
        std::function<void(Transform& root, Transform& mid, Transform& leaf, Transform& side)> act;
        const char* taken;
    };
    const Case cases[] = {
        {"nothing moves", [](Transform&, Transform&, Transform&, Transform&) {}, ""},
        {"the leaf moves",
         [](Transform&, Transform&, Transform& l, Transform&) {
             l.SetLocalPosition(Vector3(1, 0, 0));
         },
         "leaf"},
        {"the leaf moves three times",
         [](Transform&, Transform&, Transform& l, Transform&) {
             for (int i = 1; i <= 3; ++i) l.SetLocalPosition(Vector3(i, 0, 0));
         },
         "leaf"},
        {"the root turns",
         [](Transform& r, Transform&, Transform&, Transform&) {
             // The change runs down to both watched transforms. The root and the mid change as
             // well, but nobody watches them, so they are not handed out.
             r.SetLocalRotation(Quaternion::Euler(0, 90, 0));
         },
         "leafside"},
        // The mid is stale when the root moves, so the root's change stops
        // there: the leaf must already be queued from the mid's move.
        {"the mid, then the root",
         [](Transform& r, Transform& m, Transform&, Transform&) {
             m.SetLocalPosition(Vector3(0, 2, 0));
             r.SetLocalPosition(Vector3(0, 0, 3));
         },
         "leafside"},
        {"the side is rescaled",
         [](Transform&, Transform&, Transform&, Transform& s) {
             // The position stays the same, yet a new scale counts as a pose change too.
             s.SetLocalScale(Vector3(2, 2, 2));
         },
         "side"},
        {"the side moves under the mid",
         [](Transform&, Transform& m, Transform&, Transform& s) { s.SetParent(&m, true); }, "side"},
        {"only the mid is read after moving",
         [](Transform&, Transform& m, Transform&, Transform&) {
             // Reading the mid refreshes the mid alone; the leaf's entry must survive that. The
             // side is not below the mid and stays out.
             m.SetLocalPosition(Vector3(4, 0, 0));
             (void)m.position();
         },
         "leaf"},
    };
    for (const Case& c : cases) {
        Transform* root = Make("root");
        Transform* mid = Make("mid", root);
        Transform* leaf = Make("leaf", mid);
        Transform* side = Make("side", root);
        moves.Watch(*leaf);
        moves.Watch(*side);
        // Also empties the list and reads the poses, so that the action starts from a known state.
        EXPECT_EQ(Take(), "leafside") << c.what << ": a new watch is handed out once";
        c.act(*root, *mid, *leaf, *side);
        EXPECT_EQ(Take(), c.taken) << c.what;
        EXPECT_EQ(Take(), "") << c.what << ": a take empties the list";
        // Each case leaves the tree read, so a later move of the root must
        // reach both again.
        root->SetLocalPosition(Vector3(-7, 0, 0));
        EXPECT_EQ(Take(), "leafside") << c.what << ": then the root moves";
        // Every case builds its tree in the same world, so the watches and the objects are removed
        // before the next one.
        moves.Unwatch(*leaf);
        moves.Unwatch(*side);
        Object::DestroyImmediate(root->gameObject());
    }
}

TEST_F(MovedTransformsTest, WatchersCountAndGoneTransformsAreSkipped) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    moves.Watch(*a);
    // Watches are counted, so two calls need two Unwatch calls, but the transform is still handed
    // out just once.
    moves.Watch(*a);  // a second collider on the same object
    moves.Watch(*b);
    EXPECT_EQ(Take(), "ab");
    moves.Unwatch(*a);
    a->SetLocalPosition(Vector3(1, 0, 0));
    EXPECT_EQ(Take(), "a") << "one watcher is left";
    moves.Unwatch(*a);
    a->SetLocalPosition(Vector3(2, 0, 0));
    EXPECT_EQ(Take(), "") << "no watcher is left";

    // Queued, then unwatched or freed before the take.
    Transform* c = Make("c");
    moves.Watch(*a);
    moves.Watch(*c);
    // Clears the entries that the two new watches queued, so only the moves below are left to hand
    // out.
    Take();
    a->SetLocalPosition(Vector3(3, 0, 0));
    b->SetLocalPosition(Vector3(3, 0, 0));
    c->SetLocalPosition(Vector3(3, 0, 0));
    // Both a and c are queued at this point. One loses its last watcher and the other is freed,
    // and the take has to skip each of them.
    moves.Unwatch(*a);
    Object::DestroyImmediate(c->gameObject());
    EXPECT_EQ(Take(), "b");

    // A move made while the list is handed out waits for the next take.
    std::string seen;
    b->SetLocalPosition(Vector3(5, 0, 0));
    // Moves the transform it has just been handed. The move must queue for the next take; if the
    // running one picked it up, it would be handed the same transform over and over.
    moves.Take([&](Transform& t) {
        (void)t.position();
        seen += t.GetName();
        t.SetLocalPosition(Vector3(6, 0, 0));
    });
    EXPECT_EQ(seen, "b");
    EXPECT_EQ(Take(), "b");
}

}  // namespace
