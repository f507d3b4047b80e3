/*
 * Checks the panel's static helpers that switch objects on and off and make buttons pressable.
 * They take single objects, components or lists, act only on a real change of an object's own
 * switch, and pass over null or destroyed entries. A counting component shows whether a call
 * really reached the engine's handlers.
 */
#include <gtest/gtest.h>

#include "game/garage/UnlockTypePanel.h"
#include "support/SystemFixture.h"

namespace {

// Counts its enable and disable handlers.
class EnableCounter : public engine::MonoBehaviour {
public:
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

}  // namespace

class UnlockTypePanelToggleTest : public testing_support::SystemFixture {};

TEST_F(UnlockTypePanelToggleTest, OnlyRealChangesRunHandlers) {
    auto* counter = engine::GameObject::Create("obj")->AddComponent<EnableCounter>();
    engine::GameObject* go = counter->gameObject();
    UnlockTypePanel::ToggleOjectActive(go, true);
    EXPECT_EQ(counter->enables, 1);  // only the one from creation
    UnlockTypePanel::ToggleOjectActive(go, false);
    // The repeated call finds the object already off, so OnDisable has run once.
    UnlockTypePanel::ToggleOjectActive(go, false);
    EXPECT_EQ(counter->disables, 1);
    // Given a component, the helper switches the object it sits on.
    UnlockTypePanel::ToggleOjectActive(counter, true);
    EXPECT_EQ(counter->enables, 2);
}

TEST_F(UnlockTypePanelToggleTest, OwnSwitchCountsNotHierarchy) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    auto* counter = engine::GameObject::Create("child")->AddComponent<EnableCounter>();
    counter->transform()->SetParent(parent->transform());
    // Switching the parent off disables the child, yet the child's own switch stays on. Asking for
    // true is therefore no change, and enables stays at the 1 from creation.
    parent->SetActive(false);
    UnlockTypePanel::ToggleOjectActive(counter->gameObject(), true);
    EXPECT_TRUE(counter->gameObject()->activeSelf());
    EXPECT_EQ(counter->disables, 1);
    EXPECT_EQ(counter->enables, 1);
}

TEST_F(UnlockTypePanelToggleTest, ListsSkipMissingEntries) {
    std::vector<engine::Ref<engine::GameObject>> list;
    for (const char* n : {"a", "b", "c"}) list.emplace_back(engine::GameObject::Create(n));
    engine::Object::DestroyImmediate(list[1].Get());
    // The list is now empty reference, a, destroyed b, c, so the living objects are at 1 and 3.
    list.insert(list.begin(), engine::Ref<engine::GameObject>());
    UnlockTypePanel::ToggleOjectActive(list, false);
    EXPECT_FALSE(list[1]->activeSelf());
    EXPECT_FALSE(list[3]->activeSelf());
    UnlockTypePanel::ToggleOjectActive(true, {list[1].Get(), nullptr, list[3].Get()});
    EXPECT_TRUE(list[1]->activeSelf());
    EXPECT_TRUE(list[3]->activeSelf());

    // The list itself may be null too, and that must not log an error either.
    const std::vector<engine::Ref<engine::GameObject>>* missing = nullptr;
    UnlockTypePanel::ToggleOjectActive(missing, true);
    UnlockTypePanel::ToggleButtonInteractable(
        static_cast<const std::vector<engine::Ref<engine::Button>>*>(nullptr), true);
    EXPECT_TRUE(log().Lines(engine::LogType::Error).empty());
}

TEST_F(UnlockTypePanelToggleTest, ButtonsInteractable) {
    auto* a = engine::GameObject::Create("a")->AddComponent<engine::Button>();
    auto* b = engine::GameObject::Create("b")->AddComponent<engine::Button>();
    // The null sits in the middle, so b shows that the loop carries on past it.
    std::vector<engine::Ref<engine::Button>> list{a, nullptr, b};
    UnlockTypePanel::ToggleButtonInteractable(list, false);
    EXPECT_FALSE(a->interactable());
    EXPECT_FALSE(b->interactable());
    UnlockTypePanel::ToggleButtonInteractable(a, true);
    EXPECT_TRUE(a->interactable());
    UnlockTypePanel::ToggleButtonInteractable(static_cast<engine::Button*>(nullptr), true);
}
