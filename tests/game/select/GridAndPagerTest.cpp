// The grid maker's layout and page backgrounds, and the two pagers' page
// maths, as tables.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/select/LevelListMaker.h"
#include "game/select/SelectType1.h"
#include "game/select/SelectType2.h"
#include "support/SystemFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Shared by the grid tests and, through the two derived fixtures, by the pager tests.
class GridAndPagerTest : public testing_support::SystemFixture {
protected:
    GameObject* Ui(const std::string& name, GameObject* parent = nullptr) {
        // Creating with RectTransform replaces the plain Transform, which is what lets the cast in
        // Rect succeed.
        GameObject* go = GameObject::Create<RectTransform>(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static RectTransform* Rect(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }
    static RectTransform* Rect(const engine::Ref<GameObject>& go) { return Rect(go.Get()); }

    // Both templates are children of the grid root, so they appear in ChildNames until they are
    // destroyed. Settings a test does not override keep the maker's defaults, which the expected
    // values below rely on.
    LevelListMaker* Grid(bool withBackground) {
        GameObject* root = Ui("Grid");
        auto* maker = root->AddComponent<LevelListMaker>();
        maker->copyLevel = Ui("Button", root);
        if (withBackground) maker->pagebg = Ui("Page", root);
        return maker;
    }
    std::vector<std::string> ChildNames(GameObject* root) {
        std::vector<std::string> names;
        for (auto* child : root->transform()->children()) {
            // Destruction is deferred, so objects already marked for it are skipped. The names
            // come in sibling order, which the background checks depend on.
            if (!child->gameObject()->IsDestroyRequested()) names.push_back(child->gameObject()->name());
        }
        return names;
    }
};

TEST_F(GridAndPagerTest, MakeListNamesButtonsAndMakesOneBackgroundPerPage) {
    struct Case {
        int number;
        int buttons;
        std::vector<std::string> backgrounds;
    } cases[] = {
        {10, 10, {"Page_0"}},
        {11, 11, {"Page_1", "Page_0"}},  // each new background goes first among its siblings
        {1, 1, {}},                      // the first background comes after the first button, unless it was the last
        {0, 1, {}},
        {-4, 1, {}},
        {21, 21, {"Page_2", "Page_1", "Page_0"}},
    };
    for (const Case& c : cases) {
        LevelListMaker* maker = Grid(true);
        // The default grid holds ten buttons a page, so 21 buttons need three pages. A count of
        // zero or below still yields one button.
        const auto& made = maker->MakeList(c.number);
        ASSERT_EQ(static_cast<int>(made.size()), c.buttons) << c.number;
        for (int i = 0; i < c.buttons; ++i) EXPECT_EQ(made[i]->name(), "Button_" + std::to_string(i));
        // One frame lets the pending destruction of the templates finish before the references are
        // read.
        Step();
        std::vector<std::string> backgrounds;
        for (const std::string& name : ChildNames(maker->gameObject())) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test that leaves out the Button_ names.
            if (name.rfind("Page_", 0) == 0) backgrounds.push_back(name);
        }
        EXPECT_EQ(backgrounds, c.backgrounds) << c.number;
        EXPECT_FALSE(maker->copyLevel) << "the template is destroyed";
        EXPECT_FALSE(maker->pagebg);
        if (c.number == 11) {
            GameObject* second = maker->transform()->Find("Page_1")->gameObject();
            // Page 1 lies one page width of 1280 along x.
            EXPECT_EQ(Rect(second)->anchoredPosition(), Vector2(1280, 0));
        }
        GameObject::Destroy(maker->gameObject());
        Step();
    }
}

TEST_F(GridAndPagerTest, OneButtonPerPageMakesNoBackgrounds) {
    LevelListMaker* maker = Grid(true);
    // With one cell a page, three buttons fill three pages, yet only buttons remain. The exact
    // list also shows that both templates are gone.
    maker->tileX = 1;
    maker->tileY = 1;
    maker->MakeList(3);
    Step();
    EXPECT_EQ(ChildNames(maker->gameObject()), (std::vector<std::string>{"Button_0", "Button_1", "Button_2"}));
}

// The index splits into page = index / 10, column = index % 5 and row = (index % 10) / 5. Cells
// are 10 apart and pages 1280 apart. Index 19 is page 1, row 1, column 4, which gives x = 1280 +
// 40 and y = 10. useYDir moves the page step to y, and positionOffset is added at the end.
TEST_F(GridAndPagerTest, ButtonsArePlacedByPageRowAndColumn) {
    struct Case {
        bool useYDir;
        Vector2 offset;
        int index;
        Vector2 expected;
    } cases[] = {
        {false, {0, 0}, 7, {20, 10}},     // page 0, row 1, column 2
        {false, {0, 0}, 12, {1300, 0}},   // page 1, row 0, column 2
        {false, {5, -3}, 0, {5, -3}},
        {false, {0, 0}, 19, {1320, 10}},
        {true, {0, 0}, 12, {20, 1280}},
        {true, {1, 2}, 7, {21, 12}},
    };
    for (const Case& c : cases) {
        LevelListMaker* maker = Grid(false);
        maker->useYDir = c.useYDir;
        maker->positionOffset = c.offset;
        // Twenty buttons fill two pages, so index 19 is the last one valid.
        const auto& made = maker->MakeList(20);
        EXPECT_EQ(Rect(made[c.index])->anchoredPosition(), c.expected) << c.index << " ydir " << c.useYDir;
    }
}

TEST_F(GridAndPagerTest, GridsWithoutCellsNeitherDivideByZeroNorPlace) {
    struct Case {
        int tileX, tileY, level, page;
    } cases[] = {
        {5, 2, 1, 0}, {5, 2, 10, 0}, {5, 2, 11, 1}, {5, 2, 21, 2}, {0, 2, 11, 0}, {5, 0, 11, 0}, {-1, 3, 7, 0},
    };
    for (const Case& c : cases) {
        LevelListMaker* maker = Grid(true);
        maker->tileX = c.tileX;
        maker->tileY = c.tileY;
        // Levels count from 1, so level 10 is still on page 0 and level 11 opens page 1, as in
        // (level - 1) / 10. A grid with a zero or negative side reports page 0 instead of
        // dividing.
        EXPECT_EQ(maker->GetLevelPage(c.level), c.page) << c.tileX << "x" << c.tileY << " level " << c.level;
        const auto& made = maker->MakeList(4);
        EXPECT_EQ(made.size(), 4u);
        if (c.tileX <= 0 || c.tileY <= 0) {
            // The buttons are still made, but they stay at the origin because there is no cell to
            // work from.
            for (const auto& button : made) EXPECT_EQ(Rect(button)->anchoredPosition(), Vector2(0, 0));
        }
    }
}

TEST_F(GridAndPagerTest, MakeListWithoutTemplateIsLoggedAndEmpty) {
    auto* maker = Ui("Grid")->AddComponent<LevelListMaker>();
    // A missing template gives an empty list and a logged error, not a crash.
    EXPECT_TRUE(maker->MakeList(5).empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no button template"));
}

// Adds a pager whose content is moved directly, so each case can start from an exact offset.
class DragPagerTest : public GridAndPagerTest {
protected:
    SelectType1* Pager(int maxPage) {
        GameObject* content = Ui("Content");
        GameObject* pagerObject = Ui("Pager");
        auto* pager = pagerObject->AddComponent<SelectType1>();
        pager->rectTransfrom = Rect(content);
        // Both scales are 1, so a drag delta moves the content by the same number of units.
        pager->screenScale = 1.0f;
        pager->moveScale = 1.0f;
        pager->maxPage = maxPage;
        return pager;
    }
};

// Drag rounds the content offset to a page, and EndDrag may then step one further. At -1.4 pages
// the nearest page is 1, the same as at pointer down, so a last delta of -60 flicks on to 2 while
// -40 does not. Halves round to even: 0.5 gives 0 and 1.5 gives 2. With three pages the result
// stays within 0 to 2.
TEST_F(DragPagerTest, DragTakesThePageUnderTheContentAndReleaseFlicks) {
    struct Case {
        float contentX;       // offset of the content from rest when the last drag event arrives
        int pageAtDown;
        float lastDelta;
        int expectedAfterDrag;
        int expectedAfterRelease;
    } cases[] = {
        {-1.4f * 1280, 1, -60, 1, 2},  // a flick moves one page on
        {-1.4f * 1280, 1, -40, 1, 1},  // too slow: stays
        {-1.4f * 1280, 1, 60, 1, 0},
        {-0.5f * 1280, 0, 0, 0, 0},    // a half goes to the even page
        {-1.5f * 1280, 0, 0, 2, 2},    // the drag itself changed the page: no flick step
        {-2.0f * 1280, 2, -80, 2, 2},  // a flick past the last page stays on it
        {+0.6f * 1280, 0, 80, 0, 0},   // and before the first on it
    };
    for (const Case& c : cases) {
        SelectType1* pager = Pager(3);
        pager->rectTransfrom->SetAnchoredPosition({c.contentX, 0});
        // Must be set before OnPointerDown, since the release compares the page with the one held
        // when the pointer went down.
        pager->nowPage = c.pageAtDown;
        engine::PointerEventData down;
        pager->OnPointerDown(down);
        pager->Drag({c.lastDelta, 0}, true);
        EXPECT_EQ(pager->nowPage, c.expectedAfterDrag) << c.contentX;
        EXPECT_TRUE(pager->draging);
        pager->EndDrag();
        EXPECT_FALSE(pager->draging);
        EXPECT_EQ(pager->nowPage, c.expectedAfterRelease) << c.contentX << " delta " << c.lastDelta;
    }
}

TEST_F(DragPagerTest, FixLimitKeepsTheContentOverThePagesAndReleaseEasesToThePage) {
    SelectType1* pager = Pager(3);
    pager->fixLimit = true;
    pager->Drag({-5000, 0}, true);
    // Three pages let the content travel from 0 to -2 * 1280 = -2560, so -5000 stops there and
    // +9000 then stops at 0.
    EXPECT_FLOAT_EQ(pager->rectTransfrom->anchoredPosition().x, -2560.0f);
    pager->Drag({+9000, 0}, true);
    EXPECT_FLOAT_EQ(pager->rectTransfrom->anchoredPosition().x, 0.0f);
    // Set after the drags because Drag rewrites nowPage itself.
    pager->nowPage = 1;
    pager->EndDrag();
    // Six seconds of easing bring the content within 0.01 of page 1 at -1280.
    Step(0.1f, 60);
    EXPECT_NEAR(pager->rectTransfrom->anchoredPosition().x, -1280.0f, 0.01f);
}

TEST_F(DragPagerTest, AnEmptyPagerRestsOnPageZero) {
    SelectType1* pager = Pager(0);
    // An offset of -3000 is about 2.3 pages along, so without a limit the drag would pick page 2.
    // With no pages the upper limit must not fall to -1 either.
    pager->rectTransfrom->SetAnchoredPosition({-3000, 0});
    pager->Drag({-70, 0}, true);
    EXPECT_EQ(pager->nowPage, 0);
    pager->EndDrag();
    EXPECT_EQ(pager->nowPage, 0);
}

class CarouselTest : public GridAndPagerTest {
protected:
    // Positions, loop and nowPage are set before MakeList and the settling steps, so the pages
    // head for these values from the start. The three y values differ so that a test can tell
    // front, side and hidden apart.
    SelectType2* Carousel(int pages, bool loop, int nowPage) {
        GameObject* root = Ui("Carousel");
        auto* carousel = root->AddComponent<SelectType2>();
        carousel->copyLevel = Ui("Page", root);
        carousel->loop = loop;
        carousel->nowPage = nowPage;
        carousel->topPosition = {0, 10, 0};
        carousel->sidePosition = {0, 20, 5};
        carousel->noPosition = {0, -900, 0};
        carousel->MakeList(pages);
        Step(0.1f, 30);  // long enough to settle
        return carousel;
    }
    static Vector3 At(const engine::Ref<GameObject>& page) { return Rect(page)->anchoredPosition3D(); }
    // Reads x alone, as a single figure for the page's scale.
    static float Scale(const engine::Ref<GameObject>& page) { return page->transform()->localScale().x; }
};

// The z of an expected vector is the scale, not a depth: 1 in front, 0.6 at the sides and 0 when
// hidden. With looping, page 4 of 5 has page 3 on its left and page 0 on its right. Without it,
// page 0 has no left neighbour. With two looping pages, page 1 is both next and previous, and it
// settles on the left.
TEST_F(CarouselTest, PagesSettleToFrontSidesAndHidden) {
    struct Case {
        int pages;
        bool loop;
        int nowPage;
        // per page: x, y and scale it settles to
        std::vector<Vector3> expected;
    } cases[] = {
        {5, true, 0, {{0, 10, 1}, {1280, 20, 0.6f}, {0, -900, 0}, {0, -900, 0}, {-1280, 20, 0.6f}}},
        {5, true, 4, {{1280, 20, 0.6f}, {0, -900, 0}, {0, -900, 0}, {-1280, 20, 0.6f}, {0, 10, 1}}},
        {5, false, 0, {{0, 10, 1}, {1280, 20, 0.6f}, {0, -900, 0}, {0, -900, 0}, {0, -900, 0}}},
        {3, false, 1, {{-1280, 20, 0.6f}, {0, 10, 1}, {1280, 20, 0.6f}}},
        {1, true, 0, {{0, 10, 1}}},  // a single looping page still comes to the front
        {2, true, 0, {{0, 10, 1}, {-1280, 20, 0.6f}}},
    };
    for (const Case& c : cases) {
        SelectType2* carousel = Carousel(c.pages, c.loop, c.nowPage);
        // Asserted, not expected, because the loop below indexes the list by the expected size.
        ASSERT_EQ(carousel->list.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(At(carousel->list[i]).x, c.expected[i].x, 0.01f) << c.pages << " page " << i;
            EXPECT_NEAR(At(carousel->list[i]).y, c.expected[i].y, 0.01f) << c.pages << " page " << i;
            EXPECT_NEAR(Scale(carousel->list[i]), c.expected[i].z, 0.001f) << c.pages << " page " << i;
        }
        EXPECT_EQ(carousel->GetNowPage(), carousel->list[c.nowPage].Get());
        GameObject::Destroy(carousel->gameObject());
        Step();
    }
}

}  // namespace
