// The Transform shortcuts inside a real world: the world's tween phase moves
// them, one object is one target, and destroyed objects end their tweens.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "support/WorldFixture.h"
#include "tween/TransformShortcuts.h"
#include "tween/Tweening.h"

namespace tween {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// World frames are at most a third of a second long, so steps stay below.
class TransformShortcutsTest : public testing_support::WorldFixture {
protected:
    // Makes this fixture's manager the current one before a test creates tweens, then hooks its
    // Update into the world's tween phase. From then on Step alone drives the tweens, with both
    // the scaled and the unscaled frame time.
    TransformShortcutsTest() {
        TweenManager::SetCurrent(&manager);
        world().AddFrameHook(engine::FramePhase::Tween, [this] {
            manager.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        // Decides which tweens Clear spares. A target counts as kept when its handle leads to a
        // component whose object lives in the persistent scene; if the lookup or the cast gives
        // null, the tween is not kept.
        manager.SetKeepAcrossLoadsPredicate([this](engine::Handle handle) {
            auto* component =
                dynamic_cast<engine::Component*>(engine::ObjectTable::Lookup(handle));
            return component && component->gameObject()->scene() == world().PersistentScene();
        });
        go = GameObject::Create("Panel");
        t = go->transform();
    }
    // The time scale is global, and a test here sets it to 0, so it goes back to 1 for the tests
    // that follow. The current manager is reset while `manager` still exists, because members are
    // destroyed only after this body has run.
    ~TransformShortcutsTest() override {
        engine::Time::SetTimeScale(1);
        TweenManager::SetCurrent(nullptr);
    }

    TweenManager manager;
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

TEST_F(TransformShortcutsTest, WorldFramesMoveThePose) {
    LocalMove(t, Vector3(4, 0, 0), 1).SetEase(Ease::Linear);
    Scale(t, 2, 1).SetEase(Ease::Linear);
    Step(0.25f, 2);
    // Exact comparison works because steps of 0.25 s and these end values have exact binary
    // floats: half of 4 is 2, and half way from scale 1 to 2 is 1.5.
    EXPECT_TRUE(t->localPosition().ExactlyEquals(Vector3(2, 0, 0)));
    EXPECT_TRUE(t->localScale().ExactlyEquals(Vector3(1.5f, 1.5f, 1.5f)));
    Step(0.25f, 2);
    EXPECT_TRUE(t->localPosition().ExactlyEquals(Vector3(4, 0, 0)));
    EXPECT_FALSE(IsTweening(t));
}

TEST_F(TransformShortcutsTest, PositionRotationAndScaleOfOneObjectAreOneTarget) {
    Move(t, Vector3(1, 1, 1), 1);
    LocalRotate(t, Vector3(0, 90, 0), 1);
    ShakeScale(t, ShakeSettings{});
    EXPECT_TRUE(IsTweening(t));
    // Kill returns how many tweens it ended. Three different properties were tweened, and all are
    // found through the one Transform.
    EXPECT_EQ(Kill(t), 3);
    EXPECT_FALSE(IsTweening(t));
}

TEST_F(TransformShortcutsTest, AxisTweensOfOneTransformRunSideBySide) {
    LocalMoveX(t, 2, 1).SetEase(Ease::Linear);
    LocalMoveY(t, 4, 0.5f).SetEase(Ease::Linear);
    Step(0.25f, 2);
    // Each axis tween writes only its own component. After 0.5 s x is half way to 2, while the
    // shorter y tween has already arrived at 4; writing whole vectors would let one undo the
    // other.
    EXPECT_TRUE(t->localPosition().ExactlyEquals(Vector3(1, 4, 0)));
}

TEST_F(TransformShortcutsTest, UnscaledTweenRunsWhileTheGameClockIsStopped) {
    Tween scaled = LocalMoveX(t, 1, 0.5f);
    // SetUpdate(true) puts the tween on unscaled time, which goes on when the time scale is 0.
    Tween unscaled = LocalMoveY(t, 1, 0.5f).SetUpdate(true);
    engine::Time::SetTimeScale(0);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 1.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TransformShortcutsTest, FastRotationTakesTheShortWayAndBeyond360SpinsTheNumbers) {
    // 270 degrees is the same pose as -90, so the short way is a quarter turn back and half of it
    // is -45.
    LocalRotate(t, Vector3(0, 0, 270), 1).SetEase(Ease::Linear);
    Step(0.25f, 2);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, -45)), 0, 0.05f);

    GameObject* spinner = GameObject::Create("Spinner");
    Transform* s = spinner->transform();
    float turned = 0;
    // As a pose, 720 degrees equals no turn at all, so a shortest-arc tween would stand still.
    // FastBeyond360 interpolates the angle itself: 0.375 s of 720 degrees is 270.
    LocalRotate(s, Vector3(0, 0, 720), 1, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { turned = s->localEulerAngles().z; });
    Step(0.125f, 3);  // 270 degrees into two turns
    EXPECT_NEAR(turned, 270.0f, 0.01f);
}

TEST_F(TransformShortcutsTest, RelativeRotationAddsToTheStart) {
    t->SetLocalEulerAngles(Vector3(0, 30, 0));
    // No ease is set, which does not matter here because only the end is checked: 30 degrees at
    // the start plus 30 gives 60.
    LocalRotate(t, Vector3(0, 30, 0), 1).SetRelative();
    Step(0.25f, 4);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 60, 0)), 0, 0.05f);
}

TEST_F(TransformShortcutsTest, ShakeEndsWhereItStarted) {
    t->SetLocalPosition(Vector3(3, 2, 1));
    ShakeSettings settings;
    settings.duration = 0.5f;
    settings.strength = Vector3(1, 1, 0);
    ShakePosition(t, settings);
    Step(0.1f);
    EXPECT_FALSE(t->localPosition().ExactlyEquals(Vector3(3, 2, 1)));
    Step(0.1f, 4);
    // Five steps of 0.1 s make up the 0.5 s duration. The comparison is exact because a shake must
    // leave no offset behind.
    EXPECT_TRUE(t->localPosition().ExactlyEquals(Vector3(3, 2, 1)));
}

TEST_F(TransformShortcutsTest, DestroyedObjectEndsItsTweensWithoutCompleting) {
    bool completed = false, killed = false;
    LocalMove(t, Vector3(5, 0, 0), 1).OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
    });
    Step(0.25f);
    engine::Object::Destroy(go);
    Step(0.25f);  // the object goes at the end of this frame
    // A long step after the object has gone, which would have completed the tween had it still
    // been running. Unlike an explicit Kill, losing the target runs no OnKill either.
    Step(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TransformShortcutsTest, SceneClearSparesObjectsKeptAcrossLoads) {
    GameObject* overlay = GameObject::Create("FadeCanvas");
    engine::Object::DontDestroyOnLoad(overlay);
    Tween fade = LocalMoveX(overlay->transform(), 1, 1);
    Tween local = LocalMoveX(t, 1, 1);
    // Clear returns the number of tweens it ended. The overlay's tween is spared by the predicate
    // set in the constructor.
    EXPECT_EQ(Clear(), 1);
    EXPECT_TRUE(fade.IsActive());
    EXPECT_FALSE(local.IsActive());
}

TEST_F(TransformShortcutsTest, NullTransformGivesAnInertHandle) {
    // No tween is made for a null transform, so the chained calls below have nothing to act on and
    // the manager stays empty.
    Tween none = Move(nullptr, Vector3(1, 1, 1), 1);
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::OutBack).Complete();
    EXPECT_EQ(manager.ActiveCount(), 0);
}

}  // namespace
}  // namespace tween
