/*
 * Exercises a drop-down menu from building its entries to choosing a value, folding, and
 * converting between enum values and text. SetUp hand-builds the hierarchy a scene would supply: a
 * header, an arrow, a list root holding the entry template, and a mask. Tests call Init first,
 * which makes or reuses entries, lays them out for the direction, and selects a value. They then
 * toggle or choose, step frames for the tweens, and compare the hierarchy, the log and the events
 * the listener recorded.
 */
#include "ui/controls/DropDownItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "support/SystemFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Dir = DropDownItem::DropDownDirction;

// Declared out of value order on purpose of the name test: the list must come out sorted by value,
// not by declaration.
enum class BannerSize { Large = 2, Small = 0, Medium = 1 };
// The drop-down's enum functions read names from this specialization, which must be declared
// before their first use with BannerSize.
template <>
struct DropDownEnum<BannerSize> {
    static constexpr std::string_view typeName = "BannerSize";
    static constexpr std::array<std::pair<BannerSize, std::string_view>, 3> entries{
        {{BannerSize::Large, "Large"},
         {BannerSize::Small, "Small"},
         {BannerSize::Medium, "Medium"}}};
};

namespace {

RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 size) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    auto* rect = RectTransform::Of(go->transform());
    // False keeps the local values instead of the world position. Without a parent the rectangle
    // stays a root.
    if (parent) rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
}

DropDownItemElement* MakeElement(const std::string& name, engine::Transform* parent, Vector2 size) {
    RectTransform* rect = MakeRect(name, parent, size);
    auto* element = rect->gameObject()->AddComponent<DropDownItemElement>();
    RectTransform* label = MakeRect("Label", rect, size);
    // Label and tick are wired on the element itself, so entries made from the template have both
    // to work with.
    element->elementText = label->gameObject()->AddComponent<engine::Text>();
    RectTransform* tick = MakeRect("Tick", rect, Vector2(10, 10));
    element->checkImage = tick->gameObject()->AddComponent<engine::Image>();
    return element;
}

}  // namespace

class DropDownItemTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvas = RectTransform::Of(canvasObject->transform());
        // Siblings on both sides put the menu at index 1, so a menu that returned as first or last
        // child would be noticed.
        MakeRect("Before", canvas, Vector2(10, 10));
        RectTransform* root = MakeRect("Drop", canvas, Vector2(100, 40));
        MakeRect("After", canvas, Vector2(10, 10));
        drop = root->gameObject()->AddComponent<DropDownItem>();
        drop->selectValue = MakeElement("Header", root, Vector2(100, 40));
        drop->foldArrowFlag = MakeRect("Arrow", root, Vector2(20, 20));
        // The folded angle. The fold test expects the arrow back at 90 degrees.
        drop->foldArrowFlag->SetLocalEulerAngles(Vector3(0, 0, 90));
        drop->itemButtonRoot = MakeRect("List", root, Vector2(100, 0));
        drop->itemPrefab = MakeElement("Template", drop->itemButtonRoot.Get(), Vector2(100, 30));
        drop->menuBgMask = MakeRect("Mask", root, Vector2(10, 10));
        // Records the value at the moment of each event, so the tests can check both how many came
        // and what they carried.
        drop->ValueChangeEvent.AddListener(
            [this](DropDownItem* d) { events.push_back(d->Value()); });
    }

    // Private state is set the way a scene file sets it.
    void SetField(engine::Component* c, const char* name, const nlohmann::json& value) {
        // Finds the field by name in the type registry and writes it through its JSON reader.
        // ASSERT macros return from the function, which is why this one is void.
        const engine::TypeInfo* info = world().types().TypeOf(*c);
        ASSERT_NE(info, nullptr);
        const engine::FieldInfo* field = info->FindField(name);
        ASSERT_NE(field, nullptr) << name;
        ASSERT_TRUE(field->fromJson(*c, value, nullptr));
    }

    Vector2 Pos(size_t i) const { return drop->itemButtons[i]->elementRect()->anchoredPosition(); }
    bool Ticked(size_t i) const { return drop->itemButtons[i]->checkImage->enabled(); }

    RectTransform* canvas = nullptr;
    DropDownItem* drop = nullptr;
    std::vector<std::string> events;
};

TEST_F(DropDownItemTest, InitBuildsNamedEntriesSelectsQuietlyAndFolds) {
    drop->Init({"a", "b", "c"}, "b");
    ASSERT_EQ(drop->itemButtons.size(), 3u);
    const char* names[] = {"a", "b", "c"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(drop->itemButtons[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(drop->itemButtons[i]->text(), names[i]);
        EXPECT_EQ(drop->itemButtons[i]->transform()->parent(), drop->itemButtonRoot.Get());
        EXPECT_EQ(Ticked(i), i == 1) << i;
    }
    EXPECT_EQ(drop->Value(), "b");
    EXPECT_EQ(drop->selectValue->text(), "b");
    EXPECT_EQ(drop->selectValue->gameObject()->name(), "b");
    // The first selection made by Init is quiet when the value is in the list.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(drop->foldFlag);
    EXPECT_FALSE(drop->itemPrefab->gameObject()->activeSelf());
    EXPECT_FALSE(drop->menuBgMask->gameObject()->activeSelf());
    // A downward list folds by shrinking its y scale to 0, while x stays 1.
    EXPECT_EQ(drop->itemButtonRoot->localScale(), Vector3(1, 0, 1));
}

TEST_F(DropDownItemTest, InitAgainReusesEntriesByPosition) {
    drop->Init({"a", "b", "c"}, "a");
    // References, not raw pointers, so that the test can ask later whether the entry still exists.
    engine::Ref<DropDownItemElement> first = drop->itemButtons[0];
    engine::Ref<DropDownItemElement> third = drop->itemButtons[2];
    drop->Init({"x", "y"}, "y");
    // A frame passes before the surplus entry is checked to be gone.
    Step();
    EXPECT_FALSE(third);
    ASSERT_EQ(drop->itemButtons.size(), 2u);
    // The same object now carries the text of the new first item.
    EXPECT_EQ(drop->itemButtons[0], first);
    EXPECT_EQ(first->text(), "x");

    // Growing from two to four keeps the existing entries and adds the others behind them.
    drop->Init({"p", "q", "r", "s"}, "s");
    ASSERT_EQ(drop->itemButtons.size(), 4u);
    EXPECT_EQ(drop->itemButtons[0], first);
    EXPECT_EQ(drop->itemButtons[3]->text(), "s");
    EXPECT_TRUE(Ticked(3));
    EXPECT_FALSE(Ticked(0));
}

TEST_F(DropDownItemTest, ADestroyedEntryIsMadeAgainWhenTheCountStaysTheSame) {
    drop->Init({"a", "b", "c"}, "a");
    engine::Ref<DropDownItemElement> first = drop->itemButtons[0];
    // The list still has three slots, one of them dead, so comparing counts alone would not reveal
    // that an entry is missing.
    engine::Object::DestroyImmediate(drop->itemButtons[1]->gameObject());
    drop->Init({"x", "y", "z"}, "z");
    ASSERT_EQ(drop->itemButtons.size(), 3u);
    EXPECT_EQ(drop->itemButtons[0], first);
    const char* names[] = {"x", "y", "z"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(drop->itemButtons[i]) << i;
        EXPECT_EQ(drop->itemButtons[i]->text(), names[i]);
        // The header takes 40 and each entry 30, so the rows sit at -40, -70 and -100, with the
        // remade one in the middle.
        EXPECT_NEAR(Pos(i).y, -40.0f - 30.0f * static_cast<float>(i), 1e-3f) << i;
        EXPECT_EQ(Ticked(i), i == 2) << i;
    }
}

TEST_F(DropDownItemTest, InitKeepsTheListItIsGivenAndTheStaticInitSharesOne) {
    GameObject* other = GameObject::Instantiate(drop->gameObject());
    DropDownItem* second = other->GetComponent<DropDownItem>();
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
    DropDownItem::Init(list, "a", {drop, second});
    EXPECT_EQ(drop->itemList, list);
    EXPECT_EQ(second->itemList, list);

    // Added through the test's own pointer; both menus see it because they hold the same list.
    list->push_back("c");
    second->SetValue("c");
    EXPECT_EQ(second->Value(), "c") << "the shared list already holds the new text";
    // Without arguments, Init rebuilds from the list already held, so the third entry appears now.
    drop->Init();
    EXPECT_EQ(drop->itemButtons.size(), 3u);

    DropDownItem::Init(std::vector<std::string>{"p", "q"}, "q", {drop, second});
    // A list passed by value also ends up as one object that both menus hold.
    EXPECT_EQ(drop->itemList, second->itemList);
    EXPECT_EQ(*drop->itemList, (std::vector<std::string>{"p", "q"}));

    // A copy of the object gets a list of its own, as a scene file would.
    DropDownItem* copy = GameObject::Instantiate(drop->gameObject())->GetComponent<DropDownItem>();
    // Different objects with equal contents: editing the copy's list must not reach the original.
    EXPECT_NE(copy->itemList, drop->itemList);
    EXPECT_EQ(*copy->itemList, *drop->itemList);
}

TEST_F(DropDownItemTest, LayoutInEachDirection) {
    struct Case {
        Dir direction;
        Vector2 itemSize;
        Vector2 anchor;
        Vector2 rootSize;
        Vector3 foldScale;
        std::vector<Vector2> positions;
    };
    // Along its direction the list is as long as the header plus three entries: 40 + 3 x 30 = 130
    // down, 100 + 3 x 80 = 340 right. Entry i starts after the header, so the second one to the
    // right is at 100 + 80 = 180. The fold scale is 0 on that same axis.
    const Case cases[] = {
        {Dir::Down, {100, 30}, {0.5f, 1}, {100, 130}, {1, 0, 1}, {{0, -40}, {0, -70}, {0, -100}}},
        {Dir::Up, {100, 30}, {0.5f, 0}, {100, 130}, {1, 0, 1}, {{0, 40}, {0, 70}, {0, 100}}},
        {Dir::Right, {80, 40}, {0, 0.5f}, {340, 40}, {0, 1, 1}, {{100, 0}, {180, 0}, {260, 0}}},
        {Dir::Left, {80, 40}, {1, 0.5f}, {340, 40}, {0, 1, 1}, {{-100, 0}, {-180, 0}, {-260, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        drop->direction = c.direction;
        drop->itemPrefab->elementRect()->SetSizeDelta(c.itemSize);
        // One menu goes through all the cases, so Init must replace the anchors, sizes and scales
        // left by the previous direction.
        drop->Init({"a", "b", "c"}, "a");
        const RectTransform* root = drop->itemButtonRoot.Get();
        EXPECT_EQ(root->anchorMin(), c.anchor);
        EXPECT_EQ(root->anchorMax(), c.anchor);
        EXPECT_EQ(root->pivot(), c.anchor);
        EXPECT_EQ(root->anchoredPosition(), Vector2::zero);
        EXPECT_NEAR(root->rect().width, c.rootSize.x, 1e-3f);
        EXPECT_NEAR(root->rect().height, c.rootSize.y, 1e-3f);
        EXPECT_EQ(root->localScale(), c.foldScale);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(Pos(i).x, c.positions[i].x, 1e-3f) << i;
            EXPECT_NEAR(Pos(i).y, c.positions[i].y, 1e-3f) << i;
            EXPECT_TRUE(drop->itemButtons[i]->gameObject()->activeSelf());
            EXPECT_EQ(drop->itemButtons[i]->elementRect()->anchorMin(), c.anchor);
        }
    }
}

TEST_F(DropDownItemTest, EntriesTakeTheHeaderCrossSize) {
    drop->direction = Dir::Right;
    drop->itemPrefab->elementRect()->SetSizeDelta(Vector2(80, 25));
    drop->Init({"a", "b"}, "a");
    // Header 100 x 40: the list runs right, so every entry is 40 high.
    EXPECT_NEAR(drop->itemButtons[1]->size().y, 40.0f, 1e-3f);
    // The template takes the header's height as well, not only the entries.
    EXPECT_NEAR(drop->itemPrefab->size().y, 40.0f, 1e-3f);
    // 100 for the header plus 2 x 80 for the entries.
    EXPECT_NEAR(drop->itemButtonRoot->rect().width, 260.0f, 1e-3f);
    EXPECT_NEAR(Pos(1).x, 180.0f, 1e-3f);
}

TEST_F(DropDownItemTest, UnfoldLiftsMenuAndTweensFoldBackReturnsIt) {
    drop->Init({"a", "b", "c"}, "a");
    Step();
    // Taken before unfolding, which moves the menu among its siblings.
    const int homeIndex = drop->transform()->GetSiblingIndex();

    drop->ToggleFold();
    EXPECT_FALSE(drop->foldFlag);
    RectTransform* mask = drop->menuBgMask.Get();
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_EQ(mask->parent(), canvas);
    EXPECT_EQ(drop->transform()->parent(), canvas);
    // Later siblings draw on top, so the open menu lies above the mask and the mask above
    // everything else on the canvas.
    EXPECT_EQ(drop->transform()->GetSiblingIndex(), canvas->childCount() - 1);
    EXPECT_EQ(mask->GetSiblingIndex(), canvas->childCount() - 2);
    EXPECT_EQ(mask->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(mask->anchorMax(), Vector2(1, 1));
    // With anchors in opposite corners, zero offsets make the mask fill the canvas exactly.
    EXPECT_EQ(mask->offsetMin(), Vector2::zero);
    EXPECT_EQ(mask->offsetMax(), Vector2::zero);

    // Scale from 0 to 1 in y takes 0.5 s, the arrow's quarter turn too.
    Step(0.25f);
    const float midScale = drop->itemButtonRoot->localScale().y;
    // The bounds are loose because only being under way matters here, not the shape of the easing.
    EXPECT_GT(midScale, 0.1f);
    EXPECT_LT(midScale, 0.99f);
    // 0.25 + 0.3 s is just past the end of the 0.5 s tween.
    Step(0.3f);
    EXPECT_EQ(drop->itemButtonRoot->localScale(), Vector3(1, 1, 1));
    // Adding 1 first lets an angle just below a full turn count as zero: 359.999 becomes 360.999,
    // and its remainder 0.999 is close to 1.
    EXPECT_NEAR(std::fmod(drop->foldArrowFlag->localEulerAngles().z + 1.0f, 360.0f), 1.0f, 1e-2f);

    drop->ToggleFold();
    EXPECT_TRUE(drop->foldFlag);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_EQ(mask->parent(), drop->transform());
    // Back under the menu as its first child, so it draws behind the header and the list.
    EXPECT_EQ(mask->GetSiblingIndex(), 0);
    EXPECT_EQ(drop->transform()->parent(), canvas);
    EXPECT_EQ(drop->transform()->GetSiblingIndex(), homeIndex);
    Step(0.1f, 6);
    EXPECT_EQ(drop->itemButtonRoot->localScale(), Vector3(1, 0, 1));
    EXPECT_NEAR(drop->foldArrowFlag->localEulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(DropDownItemTest, FoldHalfWayGoesBackInHalfTheTime) {
    drop->Init({"a", "b"}, "a");
    // The argument is the fold state wanted, so false opens the menu and true closes it.
    drop->ToggleFold(false);
    Step(0.25f);
    drop->ToggleFold(true);
    // Less than a full fold's 0.5 s brings it back.
    Step(0.1f, 4);
    EXPECT_EQ(drop->itemButtonRoot->localScale(), Vector3(1, 0, 1));
}

TEST_F(DropDownItemTest, EqualArrowRotationsTurnAtOnce) {
    // Both arrow angles are now 90 degrees. A turn of zero degrees must not end in a division by
    // zero, hence the NaN checks below.
    SetField(drop, "unfoldArrowRotation", {0, 0, 90});
    drop->Init({"a", "b"}, "a");
    drop->ToggleFold(false);
    Step();
    const Vector3 e = drop->foldArrowFlag->localEulerAngles();
    EXPECT_FALSE(std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z));
    EXPECT_NEAR(e.z, 90.0f, 1e-3f);
    // The list still needs its own time to open, even though the arrow has nothing to do.
    Step(0.1f, 7);
    EXPECT_EQ(drop->itemButtonRoot->localScale(), Vector3(1, 1, 1));
}

TEST_F(DropDownItemTest, ChoosingAnEntryRaisesTheEventOnce) {
    drop->Init({"a", "b", "c"}, "a");
    // Stands in for a click on the third entry.
    drop->OnElementToggle(drop->itemButtons[2].Get());
    EXPECT_EQ(events, std::vector<std::string>{"c"});
    EXPECT_EQ(drop->Value(), "c");
    EXPECT_EQ(drop->selectValue->text(), "c");
    EXPECT_FALSE(Ticked(0));
    EXPECT_TRUE(Ticked(2));

    // Setting the value it already has raises nothing, so the count stays at one.
    drop->SetValue("c");
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(DropDownItemTest, ValueNotAmongItemsIsLoggedAndEmptied) {
    drop->Init({"a", "b"}, "a");
    drop->SetValue("zzz");
    EXPECT_EQ(log().Count("Drop didn't have a selection of Value(zzz)"), 1);
    EXPECT_EQ(drop->Value(), "");
    // Falling back to the empty text is a change from "a", so the listener hears of it.
    EXPECT_EQ(events, std::vector<std::string>{""});
    EXPECT_FALSE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
}

TEST_F(DropDownItemTest, InitWithUnknownSelection) {
    drop->Init({"a", "b"}, "q");
    EXPECT_EQ(log().Count("Drop didn't have a selection of Value(q)"), 1);
    EXPECT_EQ(drop->Value(), "");
    // Unlike a known selection, an unknown one raises the event even from Init, and it carries the
    // empty text.
    EXPECT_EQ(events, std::vector<std::string>{""});

    events.clear();
    drop->Init({"a", "b"}, "");
    EXPECT_EQ(log().Count("Drop didn't have a selection of Value()"), 1);
    // Empty text is not in the list either, so it is logged. The value was already empty, so
    // nothing changed and no event follows.
    EXPECT_TRUE(events.empty());
}

TEST_F(DropDownItemTest, EnumNamesComeInValueOrder) {
    EXPECT_EQ(DropDownItem::GetEnumStringList<BannerSize>(),
              (std::vector<std::string>{"Small", "Medium", "Large"}));
    // Passing an enum value fills the list with its names and selects the matching one.
    drop->Init(BannerSize::Medium);
    EXPECT_EQ(*drop->itemList, (std::vector<std::string>{"Small", "Medium", "Large"}));
    EXPECT_EQ(drop->Value(), "Medium");
    EXPECT_EQ(drop->GetEnumValue<BannerSize>(), BannerSize::Medium);
    drop->OnElementToggle(drop->itemButtons[2].Get());
    BannerSize size = BannerSize::Small;
    EXPECT_TRUE(drop->TryGetEnumValue(size));
    EXPECT_EQ(size, BannerSize::Large);
    // A number in text form is accepted as the underlying value.
    EXPECT_EQ(DropDownItem::ParseEnum<BannerSize>("1"), BannerSize::Medium);
}

TEST_F(DropDownItemTest, UnparsableEnumTextIsRefusedWithoutACrash) {
    // "Huge" is a valid entry of the list but not a name of the enum, so selecting works and only
    // the conversion fails.
    drop->Init({"Small", "Huge"}, "Huge");
    BannerSize size = BannerSize::Medium;
    EXPECT_FALSE(drop->TryGetEnumValue(size));
    // A failed conversion leaves the caller's variable as it was.
    EXPECT_EQ(size, BannerSize::Medium);
    EXPECT_EQ(log().Count("Parse Value(Huge) to  EnumType(BannerSize) Exception :Requested value "
                          "'Huge' was not found."),
              1);
    // The same text that TryGetEnumValue turns down with false and a log line makes GetEnumValue
    // throw.
    EXPECT_THROW(drop->GetEnumValue<BannerSize>(), EnumParseError);
    // Names are matched by case: "Small" exists, "small" does not.
    EXPECT_THROW(DropDownItem::ParseEnum<BannerSize>("small"), EnumParseError);
}

TEST_F(DropDownItemTest, StaticInitAndAddListenerSkipEmptySlots) {
    GameObject* other = GameObject::Instantiate(drop->gameObject());
    DropDownItem* second = other->GetComponent<DropDownItem>();
    // The empty slot sits in the middle, so the menu after it shows that the loop goes on.
    std::vector<DropDownItem*> items{drop, nullptr, second};
    DropDownItem::Init(BannerSize::Large, items);
    EXPECT_EQ(drop->Value(), "Large");
    EXPECT_EQ(second->Value(), "Large");
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Init items Null Element Item At Index 1 -> "));

    int calls = 0;
    DropDownItem::AddListener([&](DropDownItem*) { ++calls; }, items);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "AddListener items Null Element Item At Index 1 -> "));
    // Both menus start at "Large", the third entry, so picking the first and the second are real
    // changes and give one call each.
    second->OnElementToggle(second->itemButtons[0].Get());
    drop->OnElementToggle(drop->itemButtons[1].Get());
    EXPECT_EQ(calls, 2);
}

TEST_F(DropDownItemTest, AutoInitRunsAfterItsUnscaledDelay) {
    *drop->itemList = {"a", "b"};
    drop->AutoInit = true;
    drop->autoInitDelayTime = 0.5f;
    // Stops the game clock, so only unscaled time can bring the delay to its end.
    engine::Time::SetTimeScale(0.0f);
    Step(0.1f);
    Step(0.3f);
    // At most 0.4 s have passed, short of the 0.5 s delay; the next frame adds 0.3 s and passes
    // it.
    EXPECT_TRUE(drop->itemButtons.empty());
    Step(0.3f);
    EXPECT_EQ(drop->itemButtons.size(), 2u);
    // No selection was given, and the first entry is the one chosen.
    EXPECT_EQ(drop->Value(), "a");
}
