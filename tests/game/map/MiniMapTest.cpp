/*
 * Checks how the minimap places, turns, clamps and removes the images that stand for markers and
 * blocks. The fixture builds a panel with known edges; tests then put objects in the world, step
 * frames and read the resulting rectangles through inMiniMapUI. World x and z become panel x and y
 * as value times scale plus centeroffset, and height plays no part. Apart from one direct AddPoint
 * call, objects are not handed the panel: MiniMap::single names the current one, so the fixture
 * makes it before them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/map/MiniMap.h"
#include "game/map/MiniMapKuai.h"
#include "game/map/MiniMapPoint.h"
#include "support/SystemFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A panel at the origin: `center` turns, `map` (a point rect) scrolls, and
// the edges stand at y = +-100, x = +-150 in the panel's world space.
class MiniMapTest : public testing_support::SystemFixture {
protected:
    // Nests Map in Center in the panel. The edges hang from the panel itself, so turning Center or
    // scrolling Map leaves them where they are.
    void SetUp() override {
        SystemFixture::SetUp();
        engine::GameObject* panel =
            engine::GameObject::Create<engine::RectTransform>("MiniMapPanel");
        engine::GameObject* turn = Ui("Center", panel);
        engine::GameObject* content = Ui("Map", turn);
        // Positions and names pair up by index, and limits receives them in this order: top,
        // bottom, left, right.
        const Vector3 edges[] = {{0, 100, 0}, {0, -100, 0}, {-150, 0, 0}, {150, 0, 0}};
        const char* names[] = {"Top", "Bottom", "Left", "Right"};
        std::vector<engine::Ref<engine::GameObject>> limits;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* e = Ui(names[i], panel);
            e->transform()->SetPosition(edges[i]);
            limits.emplace_back(e);
        }
        // Kept inactive while the component is added and wired, so that it is first enabled with
        // its edges, map and center in place.
        panel->SetActive(false);
        mini = panel->AddComponent<MiniMap>();
        mini->limits = limits;
        mini->map =
            engine::Ref<engine::RectTransform>(engine::RectTransform::Of(content->transform()));
        mini->center =
            engine::Ref<engine::RectTransform>(engine::RectTransform::Of(turn->transform()));
        panel->SetActive(true);
    }
    engine::GameObject* Ui(const char* name, engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Sets the type while the object is inactive, because enabling it is what registers the
    // marker. The image is there to read after the next Step.
    MiniMapPoint* Marker(const char* name, Vector3 at, MiniMapPoint::MiniPointType type,
                         float yaw = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles({0, yaw, 0});
        go->SetActive(false);
        MiniMapPoint* p = go->AddComponent<MiniMapPoint>();
        p->type = type;
        go->SetActive(true);
        return p;
    }
    // Null when there is no image, so a caller that is not sure of one has to check before using
    // the result.
    static engine::RectTransform* Rect(const engine::Ref<engine::Image>& image) {
        return image ? engine::RectTransform::Of(image->transform()) : nullptr;
    }
    // Counts direct children of the map by name. Those already marked for destruction are left
    // out, since they can stay in the list until the frame ends.
    int ImagesNamed(const std::string& name) const {
        int n = 0;
        for (engine::Transform* t : mini->map->children())
            if (t->gameObject()->name() == name && !t->gameObject()->IsDestroyRequested()) ++n;
        return n;
    }

    MiniMap* mini = nullptr;
};

TEST_F(MiniMapTest, MarkersTakeThePanelPointAndTurnAgainstTheirYaw) {
    mini->scale = 2;
    mini->centeroffset = {100, 50};
    // Works out as x = 10 * 2 + 100 = 120 and y = -20 * 2 + 50 = 10.
    MiniMapPoint* p = Marker("Crate", {10, 5, -20}, MiniMapPoint::MiniPointType::Other, 90);
    p->alwaysShow = false;
    Step();
    engine::RectTransform* rt = Rect(p->inMiniMapUI);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(mini->map.Get(), rt->parent());
    EXPECT_EQ(Vector2(120, 10), rt->anchoredPosition());
    EXPECT_NEAR(270.0f, rt->localEulerAngles().z, 1e-3f) << "yaw 90 shows as -90";
    EXPECT_EQ(Vector2(32, 32), rt->sizeDelta());
}

TEST_F(MiniMapTest, AlwaysShownMarkersAreHeldInsideTheEdges) {
    struct Case {
        const char* what;
        Vector3 world;
        Vector2 shown;
    };
    // Each axis is held on its own: (-20, 300) keeps x at -20 and only y drops to 100. The first
    // case also shows that the default scale and offset change nothing.
    const Case cases[] = {
        {"inside", {40, 0, 30}, {40, 30}},
        {"past the right edge", {400, 0, 30}, {150, 30}},
        {"past the top edge", {-20, 0, 300}, {-20, 100}},
        {"beyond the bottom left corner", {-400, 0, -300}, {-150, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MiniMapPoint* p = Marker("Crate", c.world, MiniMapPoint::MiniPointType::Other);
        Step();
        // Read in world space because the edges are given there.
        const Vector3 at = Rect(p->inMiniMapUI)->position();
        EXPECT_NEAR(c.shown.x, at.x, 1e-3f);
        EXPECT_NEAR(c.shown.y, at.y, 1e-3f);
        // Removed at once so that the next case starts with no other marker on the map.
        engine::Object::DestroyImmediate(p->gameObject());
    }
}

TEST_F(MiniMapTest, FollowingScrollsByTheHeldPositionAndTurnsWithThePlayer) {
    mini->followPlayer = true;
    mini->isAngleFollowPlayer = true;
    MiniMapPoint* p = Marker("Bus", {400, 0, 30}, MiniMapPoint::MiniPointType::Player, 30);
    // The marker is held at the edge first and the map then scrolls by the negative of that, so
    // 400 scrolls it by -150 and not by -400.
    Step();
    // Held at x = 150 in world space; the content had not moved yet.
    EXPECT_EQ(Vector2(-150, -30), mini->map->anchoredPosition());
    // Center turns by plus the yaw, the opposite sign to the marker images in the first test.
    EXPECT_NEAR(30.0f, mini->center->localEulerAngles().z, 1e-3f);
    (void)p;
}

TEST_F(MiniMapTest, AMarkerAddedTwiceHasOneImageAndLeavesWhenDisabled) {
    MiniMapPoint* p = Marker("Bus", {0, 0, 0}, MiniMapPoint::MiniPointType::Player);
    // Enabling the object has already added it, so this is the second time.
    mini->AddPoint(p);
    Step();
    EXPECT_EQ(mini->points.size(), 1u);
    EXPECT_EQ(ImagesNamed("Bus"), 1);
    p->gameObject()->SetActive(false);
    // The list is emptied at once, without a frame; the image is looked for only after the next
    // Step.
    EXPECT_TRUE(mini->points.empty());
    Step();
    EXPECT_EQ(ImagesNamed("Bus"), 0);
    p->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(ImagesNamed("Bus"), 1) << "enabled again, a fresh image";
}

TEST_F(MiniMapTest, BlocksSitOnThePanelPointAndScaleWithIt) {
    mini->scale = 0.5f;
    mini->centeroffset = {10, -10};
    // Made before the block, so the block's image cannot get sibling index 0 just by being created
    // first. Lower siblings are drawn beneath later ones.
    MiniMapPoint* marker = Marker("Bus", {0, 0, 0}, MiniMapPoint::MiniPointType::Player);
    engine::GameObject* tile = engine::GameObject::Create("Dune");
    tile->transform()->SetPosition({0, 0, 440});
    tile->transform()->SetEulerAngles({0, 90, 0});
    MiniMapKuai* block = tile->AddComponent<MiniMapKuai>();
    Step();
    engine::RectTransform* rt = Rect(block->inMiniMapUI);
    ASSERT_NE(rt, nullptr);
    // 0 * 0.5 + 10 = 10 and 440 * 0.5 - 10 = 210.
    EXPECT_EQ(Vector2(10, 210), rt->anchoredPosition()) << "the markers' formula";
    EXPECT_EQ(Vector2(65, 65), rt->sizeDelta());
    EXPECT_NEAR(270.0f, rt->localEulerAngles().z, 1e-3f);
    EXPECT_EQ(0, rt->GetSiblingIndex()) << "beneath the markers";
    EXPECT_EQ(mini->map.Get(), Rect(marker->inMiniMapUI)->parent());

    // Off and on again within one frame, then once more over frames.
    tile->SetActive(false);
    // No frame separates the two calls, so the old image must not be left beside the new one.
    tile->SetActive(true);
    Step();
    EXPECT_EQ(ImagesNamed("Dune"), 1);
    tile->SetActive(false);
    Step();
    tile->SetActive(true);
    Step();
    EXPECT_EQ(ImagesNamed("Dune"), 1);
}

TEST_F(MiniMapTest, AMinimapWithoutItsEdgesLogsOnceAndStaysIdle) {
    mini->limits.resize(2);
    MiniMapPoint* p = Marker("Bus", {40, 0, 30}, MiniMapPoint::MiniPointType::Player);
    // Three frames, so an error logged on each would be counted three times.
    Step(1.0f / 60.0f, 3);
    EXPECT_EQ(1, static_cast<int>(log().Lines(engine::LogType::Error).size()));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "not all four edges"));
    // The image is still made but stays at the origin; a placed one would read (40, 30).
    EXPECT_EQ(Vector2(0, 0), Rect(p->inMiniMapUI)->anchoredPosition()) << "nothing placed";
}

TEST_F(MiniMapTest, TheNewestMinimapIsTheScenes) {
    EXPECT_EQ(MiniMap::single.Get(), mini);
    engine::Object::DestroyImmediate(mini->gameObject());
    // The static reference tests false after its target is destroyed, which lets a marker enabled
    // later go without an image.
    EXPECT_FALSE(MiniMap::single) << "reads as none once gone";
    MiniMapPoint* p = Marker("Bus", {0, 0, 0}, MiniMapPoint::MiniPointType::Player);
    Step();
    EXPECT_FALSE(p->inMiniMapUI) << "no minimap, no image";
}

}  // namespace
