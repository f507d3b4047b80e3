// Copies of hierarchies: fields, internal references, placement.

#include "CoreTestTypes.h"

using namespace engine;

namespace {

// Holds one field for each way a copy can treat data: plain values, references into the copied
// hierarchy, a reference out of it, a list mixing both, and a field the type registry is never
// told about.
class Linker : public MonoBehaviour {
public:
    float speed = 1.0f;
    std::vector<int> table;
    Ref<GameObject> self;
    Ref<Transform> childTransform;
    Ref<Linker> sibling;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> many;
    int notCopied = 0;  // not registered
};

// Never registered: copied as a fresh component.
class Stranger : public MonoBehaviour {
public:
    int value = 0;
};

class Instantiating : public core_test::CoreFixture {
public:
    Instantiating() {
        // A copy gets its values through this list. A new field in Linker must be added here too,
        // or copies will show its default, as notCopied does on purpose.
        world()
            .types()
            .Register<Linker, MonoBehaviour>("Linker")
            .Field("speed", &Linker::speed)
            .Field("table", &Linker::table)
            .Field("self", &Linker::self)
            .Field("childTransform", &Linker::childTransform)
            .Field("sibling", &Linker::sibling)
            .Field("outside", &Linker::outside)
            .Field("many", &Linker::many);
    }
};

TEST_F(Instantiating, CopiesFieldsAndRemapsInternalReferences) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    child->SetTag("Wheel");
    child->SetLayer(8);
    auto* a = root->AddComponent<Linker>();
    auto* b = child->AddComponent<Linker>();
    child->AddComponent<Stranger>()->value = 5;
    a->speed = 4.5f;
    a->table = {1, 2, 3};
    a->self = root;
    a->childTransform = child->transform();
    a->sibling = b;
    a->outside = outside;
    // Inside, outside, inside: each element has to be judged on its own, so the copy's list must
    // read copy, outside, copiedChild in that order.
    a->many = {root, outside, child};
    a->notCopied = 9;
    // The enabled flag is no registered field of Linker, yet the copy has to take it over as well.
    a->SetEnabled(false);

    GameObject* copy = Object::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    // Only the root's name gets the suffix; the child below keeps its plain name.
    EXPECT_EQ(copy->GetName(), "Root(Clone)");
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copiedChild->GetName(), "Child");
    EXPECT_EQ(copiedChild->tag(), "Wheel");
    EXPECT_EQ(copiedChild->layer(), 8);
    auto* ca = copy->GetComponent<Linker>();
    auto* cb = copiedChild->GetComponent<Linker>();
    EXPECT_EQ(ca->speed, 4.5f);
    EXPECT_EQ(ca->table, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ca->self.Get(), copy);
    EXPECT_EQ(ca->childTransform.Get(), copiedChild->transform());
    EXPECT_EQ(ca->sibling.Get(), cb);
    EXPECT_EQ(ca->outside.Get(), outside);
    EXPECT_EQ(ca->many, (std::vector<Ref<GameObject>>{copy, outside, copiedChild}));
    EXPECT_EQ(ca->notCopied, 0);
    EXPECT_FALSE(ca->enabled());
    ASSERT_NE(copiedChild->GetComponent<Stranger>(), nullptr);
    // The component itself is copied, but its type has no registered fields, so the 5 set above
    // falls back to the initial 0.
    EXPECT_EQ(copiedChild->GetComponent<Stranger>()->value, 0);
    // The original is untouched.
    EXPECT_EQ(a->self.Get(), root);
    // Two Linkers on the originals plus two on the copies, with the disabled ones counted.
    EXPECT_EQ(Object::FindObjectsOfType<Linker>(true).size(), 4u);
}

TEST_F(Instantiating, ComponentOriginalAnswersTheCopiedComponent) {
    GameObject* root = GameObject::Create("Root");
    auto* a = root->AddComponent<Linker>();
    // Given a component, Instantiate copies the whole object that owns it and returns the matching
    // component of the copy, hence the suffixed object name.
    Linker* copy = Object::Instantiate(a);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->gameObject()->GetName(), "Root(Clone)");
}

TEST_F(Instantiating, InactiveOriginalGivesInactiveCopy) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<core_test::Recorder>();
    root->SetActive(false);
    // Drops what the Recorder logged while its object was still active, so the empty list below
    // proves that the copy ran no hooks.
    events.clear();
    GameObject* copy = Object::Instantiate(root);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(events.empty());
    // The cast picks the GameObject overload, as a bare nullptr carries no object type. A null
    // original gives null and one log line.
    EXPECT_EQ(Object::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log().Count("The Object you want to instantiate is null."), 1);
}

TEST_F(Instantiating, Placement) {
    GameObject* original = GameObject::Create("O");
    original->transform()->SetLocalPosition({1, 2, 3});
    original->transform()->SetLocalScale({2, 2, 2});
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});

    // With no parent given, the original's local pose becomes the copy's world pose.
    GameObject* plain = Object::Instantiate(original);
    EXPECT_EQ(plain->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(plain->transform()->localScale(), Vector3(2, 2, 2));

    GameObject* local = Object::Instantiate(original, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    // With a parent alone the local pose is kept, so the parent's offset is added: 10 + 1 = 11 on
    // x.
    EXPECT_EQ(local->transform()->position(), Vector3(11, 2, 3));

    // The true flag keeps the world pose instead, so the parent's offset of 10 does not show. The
    // local variable hides the fixture's world() for the rest of this test.
    GameObject* world = Object::Instantiate(original, parent->transform(), true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));

    Quaternion turn = Quaternion::Euler(0, 90, 0);
    // An explicit pose replaces the original's position and rotation rather than being added to
    // them.
    GameObject* posed = Object::Instantiate(original, Vector3(5, 5, 5), turn);
    EXPECT_EQ(posed->transform()->position(), Vector3(5, 5, 5));
    EXPECT_EQ(posed->transform()->rotation(), turn);
}

}  // namespace
