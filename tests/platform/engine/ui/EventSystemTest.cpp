// Pointer events from scripted input: the order of a click and of a drag
// recorded whole, which target is topmost (sibling order, canvas sorting),
// and canvas groups that block interaction or let raycasts through.

#include "UiFixture.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace engine;
using ui_test::Events;
using ui_test::UiFixture;

namespace {

Events* gEvents = nullptr;

void Record(const Component& c, const char* what) {
    if (gEvents) gEvents->push_back(c.GetName() + "." + what);
}

class ClickRecorder : public MonoBehaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Record(*this, "Enter"); }
    void OnPointerExit(PointerEventData&) override { Record(*this, "Exit"); }
    void OnPointerDown(PointerEventData&) override { Record(*this, "Down"); }
    void OnPointerUp(PointerEventData&) override { Record(*this, "Up"); }
    void OnPointerClick(PointerEventData& e) override {
        Record(*this, "Click");
        clickCount = e.clickCount;
    }
    int clickCount = 0;
};

class DragRecorder : public MonoBehaviour,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { Record(*this, "PotentialDrag"); }
    void OnBeginDrag(PointerEventData&) override { Record(*this, "BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Record(*this, "Drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Record(*this, "EndDrag"); }
    Vector2 lastDelta;
};

class EventSystemTest : public UiFixture {
protected:
    EventSystemTest() { gEvents = &events; }
    ~EventSystemTest() override { gEvents = nullptr; }

    // A raycast-target image of `size` centred at `position` in `parent`.
    RectTransform* MakeTarget(const std::string& name, Transform* parent, Vector2 position,
                              Vector2 size = {100, 100}) {
        RectTransform* rt = MakeRect(name, parent, position, size);
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }
    // Screen point of a canvas-local point (canvas scale 1, centred).
    static Vector2 Screen(Vector2 local) { return {640 + local.x, 360 + local.y}; }

    Events events;
};

TEST_F(EventSystemTest, ClickSendsEnterDownUpClickInOrder) {
    Canvas* canvas = MakeCanvas();
    RectTransform* a = MakeTarget("A", canvas->transform(), {0, 0});
    auto* recorder = a->gameObject()->AddComponent<ClickRecorder>();
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(EventSystem::current(), es) << "one per world";

    es->Click(Screen({10, 10}));
    EXPECT_EQ(events, (Events{"A.Enter", "A.Down", "A.Up", "A.Click"}));
    es->Click(Screen({12, 10}));
    EXPECT_EQ(recorder->clickCount, 2) << "a second click within the interval";

    events.clear();
    es->Move(Screen({300, 300}));
    EXPECT_EQ(events, (Events{"A.Exit"}));
    // Released elsewhere: up, no click.
    events.clear();
    es->Press(Screen({0, 0}));
    es->Release(Screen({300, 300}));
    EXPECT_EQ(events, (Events{"A.Enter", "A.Down", "A.Exit", "A.Up"}));
}

TEST_F(EventSystemTest, DragPastThresholdTakesThePressFromTheChild) {
    Canvas* canvas = MakeCanvas();
    RectTransform* list = MakeTarget("List", canvas->transform(), {0, 0}, {400, 400});
    auto* drag = list->gameObject()->AddComponent<DragRecorder>();
    RectTransform* item = MakeTarget("Item", list, {0, 0});
    item->gameObject()->AddComponent<ClickRecorder>();
    EventSystem* es = EventSystem::current();

    es->Press(Screen({0, 0}));
    es->Move(Screen({0, 5}));  // below the 10-pixel threshold
    es->Move(Screen({0, 30}));
    es->Move(Screen({0, 70}));
    es->Release(Screen({0, 70}));
    EXPECT_EQ(events, (Events{"Item.Enter", "Item.Down", "List.PotentialDrag", "List.BeginDrag",
                              "Item.Up", "List.Drag", "Item.Exit", "List.Drag", "List.EndDrag"}));
    EXPECT_TRUE(ui_test::Near(drag->lastDelta, {0, 40}));
}

TEST_F(EventSystemTest, TopmostTargetFollowsSiblingAndCanvasOrder) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 1);
    RectTransform* first = MakeTarget("First", back->transform(), {0, 0});
    RectTransform* second = MakeTarget("Second", back->transform(), {0, 0});
    RectTransform* over = MakeTarget("Over", front->transform(), {200, 0});
    EventSystem* es = EventSystem::current();

    EXPECT_EQ(es->Raycast(Screen({0, 0})), second->gameObject());
    second->SetAsFirstSibling();
    EXPECT_EQ(es->Raycast(Screen({0, 0})), first->gameObject());
    // The front canvas draws last, whatever was created first.
    RectTransform* under = MakeTarget("Under", back->transform(), {200, 0});
    EXPECT_EQ(es->Raycast(Screen({200, 0})), over->gameObject());
    front->SetSortingOrder(-1);
    EXPECT_EQ(es->Raycast(Screen({200, 0})), under->gameObject());
    over->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    front->SetSortingOrder(5);
    EXPECT_EQ(es->Raycast(Screen({200, 0})), under->gameObject());
    EXPECT_EQ(es->Raycast(Screen({500, 0})), nullptr);
}

TEST_F(EventSystemTest, CanvasGroupsBlockClicksAndRaycastsDownTheTree) {
    Canvas* canvas = MakeCanvas();
    RectTransform* behind = MakeTarget("Behind", canvas->transform(), {0, 0});
    behind->gameObject()->AddComponent<ClickRecorder>();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {300, 300});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* inner = MakeRect("Inner", panel, {0, 0}, {300, 300});
    RectTransform* buttonRect = MakeTarget("Button", inner, {0, 0});
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EventSystem* es = EventSystem::current();

    es->Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    es->Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "the group two levels up makes the button not interactable";
    EXPECT_TRUE(events.empty()) << "the button still takes the hit";

    auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    es->Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 2) << "a group that ignores its parents lets it work again";

    own->SetIgnoreParentGroups(false);
    group->SetBlocksRaycasts(false);
    es->Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(events, (Events{"Behind.Enter", "Behind.Down", "Behind.Up", "Behind.Click"}));

    group->SetAlpha(0.5f);
    own->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(buttonRect->GetComponent<Image>()->GetRenderColor().a, 0.25f);
}

TEST_F(EventSystemTest, InactiveObjectsAndDisabledHandlersGetNothing) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = MakeTarget("Parent", canvas->transform(), {0, 0});
    parent->gameObject()->AddComponent<ClickRecorder>();
    RectTransform* child = MakeTarget("Child", parent, {0, 0});
    auto* childRecorder = child->gameObject()->AddComponent<ClickRecorder>();
    EventSystem* es = EventSystem::current();

    childRecorder->SetEnabled(false);
    es->Click(Screen({0, 0}));
    // The hit is the child; with its handler disabled the parent handles.
    EXPECT_EQ(events, (Events{"Parent.Enter", "Parent.Down", "Parent.Up", "Parent.Click"}));
    events.clear();
    child->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(false);
    es->Click(Screen({0, 0}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(es->Raycast(Screen({0, 0})), nullptr);
}

}  // namespace
