// Finding objects and components: by name, path, tag, type and type name.

#include "CoreTestTypes.h"

using namespace engine;
using core_test::Idle;
using core_test::Recorder;

namespace {

// A small tree: Root holds Panel and the inactive Hidden, and Panel holds Button. Hidden and
// Button share the tag "Player", so a search that forgot to skip inactive objects would show at
// once.
class Find : public core_test::CoreFixture {
public:
    Find() {
        root = GameObject::Create("Root");
        panel = GameObject::Create("Panel");
        panel->transform()->SetParent(root->transform());
        button = GameObject::Create("Button");
        button->transform()->SetParent(panel->transform());
        hidden = GameObject::Create("Hidden");
        hidden->transform()->SetParent(root->transform());
        hidden->SetTag("Player");
        button->SetTag("Player");
        // The Idle values follow the order in which the components are added, 1, 2, 3, which
        // differs on purpose from both tree order and object order. A result list thus tells which
        // order a search used.
        hidden->AddComponent<Idle>()->value = 1;
        button->AddComponent<Idle>()->value = 2;
        panel->AddComponent<Idle>()->value = 3;
        // Switched off last, after its tag and component are in place.
        hidden->SetActive(false);
    }
    GameObject* root;
    GameObject* panel;
    GameObject* button;
    GameObject* hidden;
};

TEST_F(Find, ByNameAndPathSeeOnlyActiveObjects) {
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/Panel/Button"), button);
    // A leading slash ties the path to a root object. Without it the path may start at any object,
    // as "Panel/Button" does below.
    EXPECT_EQ(GameObject::Find("/Root/Panel"), panel);
    EXPECT_EQ(GameObject::Find("/Panel/Button"), nullptr);  // Panel is no root
    EXPECT_EQ(GameObject::Find("Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Root/Hidden"), nullptr);
    // Transform.Find sees inactive children.
    EXPECT_EQ(root->transform()->Find("Hidden"), hidden->transform());
    EXPECT_EQ(root->transform()->Find("Panel/Missing"), nullptr);
}

TEST_F(Find, ByTag) {
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    // Hidden has the tag too, but tag searches pass over inactive objects.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{button});
    EXPECT_EQ(GameObject::FindWithTag("Nobody"), nullptr);
    // Asking a component about its tag asks the object it sits on.
    EXPECT_TRUE(button->GetComponent<Idle>()->CompareTag("Player"));
    EXPECT_EQ(root->tag(), "Untagged");
}

TEST_F(Find, ObjectsOfTypeInCreationOrder) {
    auto values = [](const std::vector<Idle*>& list) {
        std::vector<int> out;
        for (Idle* i : list) out.push_back(i->value);
        return out;
    };
    EXPECT_EQ(values(Object::FindObjectsOfType<Idle>()), (std::vector<int>{2, 3}));
    // With true the inactive Hidden is included, and its Idle comes first because it was added
    // first.
    EXPECT_EQ(values(Object::FindObjectsOfType<Idle>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Object::FindObjectOfType<Idle>()->value, 2);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
}

// Has no registered type name, yet searches by class must find it, both as itself and as an Idle.
class IdleKind : public Idle {};

// The finds answer from tables kept by name, tag and class: renames,
// retags and destruction must show at once, and results keep creation
// order across names, tags and subclasses.
TEST_F(Find, RenameRetagAndDestroyShowAtOnce) {
    // Two objects are now called "Button". Panel was created first, so it wins even though it got
    // the name later.
    panel->SetName("Button");
    EXPECT_EQ(GameObject::Find("Button"), panel) << "the older of two";
    button->SetName("Other");
    EXPECT_EQ(GameObject::Find("Other"), button);
    // Each part of the path is matched against the current names, so both renames have to show.
    EXPECT_EQ(GameObject::Find("Root/Button/Other"), button);
    // Renaming through a component renames its object.
    root->GetComponent<Transform>()->SetName("Base");
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    EXPECT_EQ(GameObject::Find("Base"), root);

    root->SetTag("Player");
    // Root was tagged last but created first, so it leads the list: order follows creation, not
    // tagging.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{root, button}));
    button->GetComponent<Idle>()->SetTag("Untagged");
    EXPECT_EQ(GameObject::FindWithTag("Player"), root);

    auto* later = GameObject::Create("Later");
    later->AddComponent<IdleKind>()->value = 5;
    GameObject::Create("Last")->AddComponent<Idle>()->value = 6;
    auto values = [] {
        std::vector<int> out;
        for (Idle* i : Object::FindObjectsOfType<Idle>()) out.push_back(i->value);
        return out;
    };
    // The subclass value 5 stands between 3 and 6, so components of both classes are merged by
    // creation and not listed class by class.
    EXPECT_EQ(values(), (std::vector<int>{2, 3, 5, 6}));
    EXPECT_EQ(Object::FindObjectOfType<IdleKind>()->value, 5);

    // Destroys Button's object as well, because it is Panel's child. Values 2 and 3 vanish in the
    // same call, and the fixture's panel and button pointers must not be used after it.
    Object::DestroyImmediate(panel);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(GameObject::Find("Other"), nullptr) << "went with its parent";
    EXPECT_EQ(values(), (std::vector<int>{5, 6}));
    Object::DestroyImmediate(later);
    EXPECT_EQ(Object::FindObjectOfType<IdleKind>(), nullptr);
}

TEST_F(Find, ComponentsInChildrenAndParents) {
    auto values = [](const std::vector<Idle*>& list) {
        std::vector<int> out;
        for (Idle* i : list) out.push_back(i->value);
        return out;
    };
    EXPECT_EQ(root->GetComponentInChildren<Idle>()->value, 3);  // depth first: Panel first
    // Searches below an object go in tree order, so Panel's 3 comes before Button's 2, the reverse
    // of FindObjectsOfType.
    EXPECT_EQ(values(root->GetComponentsInChildren<Idle>()), (std::vector<int>{3, 2}));
    EXPECT_EQ(values(root->GetComponentsInChildren<Idle>(true)), (std::vector<int>{3, 2, 1}));
    // The search upwards starts with the object itself, so Button's own Idle is found before
    // Panel's.
    EXPECT_EQ(button->GetComponentInParent<Idle>()->value, 2);
    EXPECT_EQ(root->GetComponentInParent<Idle>(), nullptr);
    // An inactive starting object is skipped too; its own Idle turns up only when inactive ones
    // are asked for.
    EXPECT_EQ(hidden->GetComponentInChildren<Idle>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Idle>(true)->value, 1);
    // Asking for a base class finds Idle through it. The Transform is not a Behaviour and does not
    // count.
    EXPECT_EQ(button->GetComponents<Behaviour>().size(), 1u);
}

TEST_F(Find, ByRegisteredTypeNameIncludingBases) {
    EXPECT_EQ(button->GetComponent("Idle"), button->GetComponent<Idle>());
    // A base class name matches a component of a derived type, just as the templated call does.
    EXPECT_EQ(button->GetComponent("MonoBehaviour"), button->GetComponent<Idle>());
    EXPECT_EQ(button->GetComponent("Behaviour"), button->GetComponent<Idle>());
    EXPECT_EQ(button->GetComponent("Transform"), button->transform());
    // Registered but not on this object, so the answer is null just as for a name nobody
    // registered.
    EXPECT_EQ(button->GetComponent("Recorder"), nullptr);
    EXPECT_EQ(button->GetComponent("NoSuchType"), nullptr);
    Component* added = root->AddComponent("Idle");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(root->GetComponent<Idle>(), added);
    // An unknown name adds nothing, returns null and logs an error that quotes the name.
    EXPECT_EQ(root->AddComponent("NoSuchType"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "'NoSuchType'"));
}

TEST_F(Find, SecondTransformAndBadLayerAreRefused) {
    EXPECT_EQ(root->AddComponent<Transform>(), nullptr);
    // Still just the Transform that every object is created with.
    EXPECT_EQ(root->componentCount(), 1);
    root->SetLayer(5);
    // Refused without touching the value, so layer 5 stays. Together with the second Transform
    // this makes the two errors counted below.
    root->SetLayer(32);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(log().Lines(LogType::Error).size(), 2u);
}

}  // namespace
