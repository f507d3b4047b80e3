/*
 * Checks the static helpers of ExtensityMethod: digit grouping, the layer mask test, component
 * search by type name, and the cleaning and sorting of object lists. Grouping is pure text work,
 * while the other tests build objects in the world of SystemFixture. The search tests share one
 * small tree with a DemoScript2 on each node, so a result list shows which nodes were visited and
 * in what order.
 */
#include "ui/util/ExtensityMethodLibrary/ExtensityMethod.h"

#include <gtest/gtest.h>

#include "support/SystemFixture.h"
#include "ui/util/ExtensityMethodLibrary/DemoScript1.h"

using ExtensityMethodLibrary::DemoScript1;
using ExtensityMethodLibrary::DemoScript2;
using ExtensityMethodLibrary::ExtensityMethod;

TEST(ExtensityMethodTest, ToSeparatedNumber) {
    struct Case {
        const char* text;
        int count;
        const char* separator;
        const char* expected;
    };
    // Groups are counted leftwards from the decimal point or the end, so 12345 by 2 splits into 1,
    // 23 and 45, and digits after the point stay whole. A count of 0 turns grouping off.
    const Case cases[] = {
        {"1234567", 3, ",", "1,234,567"},
        {"1234567.89", 3, ",", "1,234,567.89"},
        {"1234", 3, ",", "1,234"},
        {"123", 3, ",", "123"},
        {"12", 3, ",", "12"},
        {"", 3, ",", ""},
        {"0.5", 3, ",", "0.5"},
        // A sign is not a digit: no separator right after it.
        {"-123456", 3, ",", "-123,456"},
        {"-12345", 3, ",", "-12,345"},
        {"-123", 3, ",", "-123"},
        {"12345", 2, ".", "1.23.45"},
        {"12000", 3, ",", "12,000"},
        {"1234", 0, ",", "1234"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensityMethod::ToSeparatedNumber(c.text, c.count, c.separator), c.expected)
            << c.text << " by " << c.count;
    }
}

class ExtensityMethodWorld : public testing_support::SystemFixture {};

TEST_F(ExtensityMethodWorld, IsInLayerMaskTestsEveryBitUnsigned) {
    struct Case {
        int layer;
        int32_t mask;
        bool expected;
    };
    // A mask of -1 has all 32 bits set. Layer 31 is the sign bit, so testing the masked value for
    // greater than zero would get its rows wrong.
    const Case cases[] = {
        {0, -1, true}, {31, -1, true}, {31, static_cast<int32_t>(0x80000000u), true},
        {0, 1, true},  {0, 2, false},  {30, 0x40000000, true}, {5, 0, false},
    };
    engine::GameObject* go = engine::GameObject::Create("obj");
    for (const Case& c : cases) {
        go->SetLayer(c.layer);
        EXPECT_EQ(ExtensityMethod::IsInLayerMask(go, c.mask), c.expected)
            << "layer " << c.layer << " mask " << c.mask;
    }
    EXPECT_FALSE(ExtensityMethod::IsInLayerMask(nullptr, -1));
}

namespace {

struct Tree {
    engine::GameObject* root;
    engine::GameObject* a;
    engine::GameObject* a1;
    engine::GameObject* b;
};

// A is attached before B, which puts A's branch first among the root's children; the expected
// pre-order lists depend on that.
Tree MakeTree() {
    Tree t{engine::GameObject::Create("root"), engine::GameObject::Create("A"),
           engine::GameObject::Create("A1"), engine::GameObject::Create("B")};
    t.a->transform()->SetParent(t.root->transform());
    t.a1->transform()->SetParent(t.a->transform());
    t.b->transform()->SetParent(t.root->transform());
    for (auto* go : {t.root, t.a, t.a1, t.b}) go->AddComponent<DemoScript2>();
    return t;
}

std::vector<std::string> Names(const std::vector<engine::Component*>& list) {
    std::vector<std::string> out;
    for (auto* c : list) out.push_back(c->gameObject()->GetName());
    return out;
}

}  // namespace

TEST_F(ExtensityMethodWorld, FindsByTypeNameInPreOrder) {
    Tree t = MakeTree();
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(ExtensityMethod::GetComponentsInChildren(t.root, "DemoScript2", false)),
              (V{"root", "A", "A1", "B"}));
    // A1 keeps its own active flag but drops out together with its parent, because activity counts
    // through the whole chain.
    t.a->SetActive(false);
    EXPECT_EQ(Names(ExtensityMethod::GetComponentsInChildren(t.root, "DemoScript2", false)),
              (V{"root", "B"}));
    EXPECT_EQ(Names(ExtensityMethod::GetComponentsInChildren(t.root, "DemoScript2", true)),
              (V{"root", "A", "A1", "B"}));
    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(t.root, "NoSuchType", true).empty());

    // The search begins at the given object itself, so A can be its own first match, but while
    // inactive only if inactive objects are included.
    engine::Component* first = ExtensityMethod::GetComponentInChildren(t.a, "DemoScript2", true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject(), t.a);
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(t.a, "DemoScript2", false), nullptr);
}

TEST_F(ExtensityMethodWorld, EmptyTypeNameLogsUnlessRootIsSkipped) {
    Tree t = MakeTree();
    // With the root inactive and inactive objects left out, the single search returns null without
    // logging the empty name, while the list search logs it in the same setting. The counts add up
    // over the test.
    t.root->SetActive(false);
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(t.root, "", false), nullptr);
    EXPECT_EQ(log().Count("is NUll"), 0);
    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(t.root, "", false).empty());
    EXPECT_EQ(log().Count("is NUll"), 1);
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(t.b, "", true), nullptr);
    EXPECT_EQ(log().Count("is NUll"), 2);
}

TEST_F(ExtensityMethodWorld, ClearNullItemDropsDestroyedAndKeepsOrder) {
    std::vector<engine::Ref<engine::GameObject>> list;
    for (const char* n : {"one", "two", "three", "four"}) list.emplace_back(engine::GameObject::Create(n));
    engine::Object::DestroyImmediate(list[1].Get());
    // Destroy takes effect during the step, unlike DestroyImmediate, so Step must run before the
    // list is cleaned.
    engine::Object::Destroy(list[2].Get());
    Step();
    ExtensityMethod::ClearNullItem(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetName(), "one");
    EXPECT_EQ(list[1]->GetName(), "four");

    std::vector<engine::Ref<engine::GameObject>> empty;
    ExtensityMethod::ClearNullItem(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(ExtensityMethodWorld, SortByNameBothWays) {
    std::vector<engine::Ref<engine::GameObject>> list;
    for (const char* n : {"c", "a", "B", "b"}) list.emplace_back(engine::GameObject::Create(n));
    auto names = [&] {
        std::string s;
        for (auto& r : list) s += r->GetName();
        return s;
    };
    // b comes before B although B was added first, and plain byte order would put B ahead of a.
    // Descending is the exact reverse.
    ExtensityMethod::SortByName(list, false);
    EXPECT_EQ(names(), "abBc");
    ExtensityMethod::SortByName(list, true);
    EXPECT_EQ(names(), "cBba");
}

TEST_F(ExtensityMethodWorld, DemoScriptCollectsBeforeFirstFrame) {
    Tree t = MakeTree();
    auto* demo = t.root->AddComponent<DemoScript1>();
    // The name is set after AddComponent, so the script has to search during the step and not
    // while it is being added.
    demo->targetTypeName = "DemoScript2";
    Step();
    ASSERT_TRUE(demo->current);
    EXPECT_EQ(demo->current->gameObject(), t.root);
    EXPECT_EQ(demo->list.size(), 4u);
}
