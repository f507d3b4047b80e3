// Hierarchy order and poses of Transform, hand-computed.

#include "CoreTestTypes.h"

using namespace engine;

namespace {

class TransformTest : public core_test::CoreFixture {
public:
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
    b->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(Names(p), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_EQ(log().Lines(LogType::Error).size(), 1u);
    EXPECT_EQ(a->root(), p);
    EXPECT_TRUE(a->IsChildOf(p));
}

TEST_F(TransformTest, CycleIsRefused) {
    Transform* p = Make("P");
    Transform* c = Make("C", p);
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
    c->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(c->position(), Vector3(12, 0, 0));
    EXPECT_EQ(c->forward(), Vector3(1, 0, 0));
    EXPECT_EQ(c->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(p->TransformPoint({0, 0, 1}), Vector3(12, 0, 0));
    EXPECT_EQ(p->InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 1));
    EXPECT_EQ(p->TransformDirection({0, 0, 1}), Vector3(1, 0, 0));
    EXPECT_EQ(p->InverseTransformDirection({1, 0, 0}), Vector3(0, 0, 1));
    EXPECT_EQ(p->TransformVector({0, 0, 1}), Vector3(2, 0, 0));
    // Moving the parent later moves the (cached) child.
    p->SetPosition({0, 5, 0});
    EXPECT_EQ(c->position(), Vector3(2, 5, 0));
    c->SetPosition({0, 5, 4});
    EXPECT_EQ(c->localPosition(), Vector3(-2, 0, 0));
    EXPECT_NEAR(c->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
    Transform* p = Make("P");
    p->SetPosition({5, 0, 0});
    Transform* kept = Make("Kept");
    kept->SetPosition({1, 1, 1});
    kept->SetParent(p);
    EXPECT_EQ(kept->position(), Vector3(1, 1, 1));
    EXPECT_EQ(kept->localPosition(), Vector3(-4, 1, 1));
    Transform* local = Make("Local");
    local->SetPosition({1, 1, 1});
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
    t->Rotate(0, 90, 0);
    EXPECT_EQ(t->forward(), Vector3(0, 0, -1));
    t->LookAt(Vector3(2, 0, 10));
    EXPECT_EQ(t->forward(), Vector3(0, 0, 1));
    t->LookAt(t->position());  // no direction: unchanged
    EXPECT_EQ(t->forward(), Vector3(0, 0, 1));
    t->RotateAround(Vector3(0, 0, 2), Vector3::up, 90);
    EXPECT_EQ(t->position(), Vector3(0, 0, 0));
    EXPECT_EQ(t->localToWorldMatrix().GetPosition(), Vector3(0, 0, 0));
}

TEST_F(TransformTest, DeactivatingThroughReparentRunsHooks) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    core_test::Recorder* r = MakeRecorder("R");
    events.clear();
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
        std::vector<Transform*> children = transform()->children();
        for (Transform* c : children) c->SetParent(target.Get());
        Object::Destroy(gameObject());
    }
};

TEST_F(TransformTest, ReparentingDuringTheFrameIsSafe) {
    Transform* from = Make("From");
    Transform* to = Make("To");
    for (const char* name : {"A", "B", "C"}) MakeRecorder(name, from->gameObject());
    from->gameObject()->AddComponent<Shuffler>()->target = to;
    Step();
    Step();
    EXPECT_EQ(Names(to), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(GameObject::Find("From"), nullptr);
    EXPECT_NE(GameObject::Find("To/B"), nullptr);
}

}  // namespace
