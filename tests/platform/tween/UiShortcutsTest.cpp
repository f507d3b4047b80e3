// The UI shortcuts: one UI object is one target for every pose and size
// tween, and fades keep running on unscaled time while the clock stands.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/EngineUiTypes.h"
#include "support/WorldFixture.h"
#include "tween/TransformShortcuts.h"
#include "tween/Tweening.h"
#include "tween/UiShortcuts.h"

namespace tween {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Runs the UI shortcuts on one panel that carries a rect transform, a graphic and a canvas group,
// and reads the results back from those components. The constructor makes the fixture's own
// manager the current one, which the shortcuts then use, and hooks it into the world's tween
// phase, so each Step advances the tweens. Tweens on the transform share it as their target, while
// colour and fade tweens belong to the component they change.
class UiShortcutsTest : public testing_support::WorldFixture {
protected:
    UiShortcutsTest() {
        engine::RegisterEngineUiTypes(world().types());
        TweenManager::SetCurrent(&manager);
        // Both deltas are passed on, and each tween uses the one it was set to. Without this hook
        // Step would run frames but move no tween.
        world().AddFrameHook(engine::FramePhase::Tween, [this] {
            manager.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        // Created with a RectTransform as its transform, which is what makes the static_cast below
        // valid.
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Panel");
        rect = static_cast<engine::RectTransform*>(go->transform());
        graphic = go->AddComponent<engine::Graphic>();
        group = go->AddComponent<engine::CanvasGroup>();
    }
    // Time scale and current manager are global: a scale of 0 left by the fade test would stop the
    // next test's tweens, and the current pointer would outlive the manager member.
    ~UiShortcutsTest() override {
        engine::Time::SetTimeScale(1);
        TweenManager::SetCurrent(nullptr);
    }

    TweenManager manager;
    engine::RectTransform* rect = nullptr;
    engine::Graphic* graphic = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(UiShortcutsTest, PositionScaleRotationAndSizeOfOneObjectAreOneTarget) {
    int completions = 0;
    AnchorPos(rect, Vector2(10, 0), 1).OnComplete([&] { ++completions; });
    SizeDelta(rect, Vector2(300, 50), 1).OnComplete([&] { ++completions; });
    Scale(rect, 2, 1).OnComplete([&] { ++completions; });
    LocalRotate(rect, Vector3(0, 0, 45), 1).OnComplete([&] { ++completions; });
    // Its target is the graphic, not the rect, so the kill below returns 4 and leaves this tween
    // running.
    Tween colour = ColorTo(graphic, Color(1, 0, 0, 1), 1);
    Step(0.25f);
    EXPECT_EQ(Kill(rect), 4);
    Step(0.25f, 4);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(IsTweening(rect));
    EXPECT_FALSE(colour.IsActive());  // its own target, played out to the end
    EXPECT_TRUE(graphic->color().ExactlyEquals(Color(1, 0, 0, 1)));
}

TEST_F(UiShortcutsTest, AnchoredPositionAndSizeReachTheirEnds) {
    rect->SetAnchoredPosition(Vector2(0, 0));
    rect->SetSizeDelta(Vector2(100, 100));
    AnchorPosY(rect, 40, 0.5f).SetEase(Ease::Linear);
    SizeDelta(rect, Vector2(200, 50), 0.5f).SetEase(Ease::Linear);
    Step(0.25f);
    // Halfway through a linear 0.5 s: y goes from 0 to 40 and reads 20, while x is left alone.
    EXPECT_TRUE(rect->anchoredPosition().ExactlyEquals(Vector2(0, 20)));
    // Width 100 to 200 reads 150, height 100 to 50 reads 75.
    EXPECT_TRUE(rect->sizeDelta().ExactlyEquals(Vector2(150, 75)));
    Step(0.25f);
    EXPECT_TRUE(rect->sizeDelta().ExactlyEquals(Vector2(200, 50)));
}

TEST_F(UiShortcutsTest, FadesRunOnUnscaledTimeWhileTheClockStands) {
    graphic->SetColor(Color(0, 0, 0, 0));
    // Scaled delta time is now 0, so only tweens set to unscaled time with SetUpdate(true) can
    // advance.
    engine::Time::SetTimeScale(0);
    Fade(graphic, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Fade(group, 0, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Step(0.25f);
    EXPECT_FLOAT_EQ(graphic->color().a, 0.5f);
    // The fade must write alpha alone: if it wrote back a whole colour remembered from its start,
    // this new red, green and blue would be lost in the next step.
    graphic->SetColor(Color(0.2f, 0.4f, 0.6f, graphic->color().a));  // someone recolours meanwhile
    Step(0.25f);
    EXPECT_TRUE(graphic->color().ExactlyEquals(Color(0.2f, 0.4f, 0.6f, 1)));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(UiShortcutsTest, FillAmountTweensTheImage) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Gauge");
    auto* image = go->AddComponent<engine::Image>();
    // The tween starts from the current amount, so this makes the halfway value 0.8 / 2 = 0.4.
    image->SetFillAmount(0);
    FillAmount(image, 0.8f, 0.5f).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);
}

TEST_F(UiShortcutsTest, NullElementsGiveInertHandles) {
    // The cast picks the overload, because Fade takes a graphic as well as a canvas group.
    EXPECT_FALSE(Fade(static_cast<engine::CanvasGroup*>(nullptr), 1, 1).IsActive());
    EXPECT_FALSE(AnchorPos(nullptr, Vector2(1, 1), 1).IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

}  // namespace
}  // namespace tween
