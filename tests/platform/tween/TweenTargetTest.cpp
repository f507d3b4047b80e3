// Kills and lookups by target and id, kill-all, the scene-change clear and
// tweens whose target is destroyed.

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace tween::testing {
namespace {

// Ends tweens by target, by id, all at once, on a scene change and through the loss of their
// target, and checks what each way counts, leaves behind and calls. On builds a one-second tween
// to 1 whose two callbacks append to events, so the content and order of events show how a tween
// ended. The tests move time with Frame and Frames; a check placed before the next frame sees the
// state straight after the kill, a later one shows that nothing moved on.
class TweenTargetTest : public TweenFixture {
protected:
    // A tween on `target` that records its completion and kill.
    Tween On(const engine::Object& target, float& value, const std::string& name) {
        // The callbacks run after On has returned, so they hold their own copy of the name.
        return FloatTo(value, 1, 1)
            .SetTarget(engine::Ref<engine::Object>(&target))
            .OnComplete([this, name] { events.push_back(name + " complete"); })
            .OnKill([this, name] { events.push_back(name + " kill"); });
    }
};

TEST_F(TweenTargetTest, KillByTargetEndsEveryTweenOfThatTargetAndNoOther) {
    Target panel, other;
    float position = 0, scale = 0, size = 0, unrelated = 0;
    // Position, scale and size of one UI object share one target.
    On(panel, position, "position");
    // Still waiting out its delay when the kill comes, yet counted by it.
    On(panel, scale, "scale").SetDelay(5);
    Tween seq = Sequence().Append(On(panel, size, "size"));
    On(other, unrelated, "other");
    Frame(0.5f);

    EXPECT_TRUE(IsTweening(&panel));
    // The running tween, the delayed one and the one nested in seq make three. The sequence has no
    // target of its own, so it is neither counted nor killed.
    EXPECT_EQ(Kill(&panel), 3);
    EXPECT_FALSE(IsTweening(&panel));
    EXPECT_EQ(events, (std::vector<std::string>{"position kill", "scale kill", "size kill"}));

    Frames(3, 0.25f);
    // Out-quad at half time: 1 - 0.5 * 0.5 = 0.75. The extra frames bring the clock to 1.25 s,
    // past the point where a live tween would read 1.
    EXPECT_NEAR(position, 0.75f, 1e-5f);  // stays where the kill left it
    EXPECT_NEAR(unrelated, 1.0f, 1e-5f);
    EXPECT_FALSE(seq.IsActive());  // it played out its length without the killed member
}

TEST_F(TweenTargetTest, KillByTargetWithCompletionRunsTheCompletionsFirst) {
    Target panel;
    float a = 0, b = 0;
    On(panel, a, "a");
    // An endless loop has no end to jump to: the kill counts this tween and runs its kill
    // callback, but not its completion.
    On(panel, b, "b").SetLoops(-1);
    Frame(0.25f);
    EXPECT_EQ(Kill(&panel, true), 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a complete", "a kill", "b kill"}));
}

TEST_F(TweenTargetTest, CompleteByTargetJumpsToTheEnd) {
    Target panel;
    float a = 0;
    On(panel, a, "a");
    // No frame has run yet, so the jump must work on a tween that has not started. Completing also
    // kills it, hence both events.
    EXPECT_EQ(Complete(&panel), 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a complete", "a kill"}));
}

TEST_F(TweenTargetTest, KillAndFindByIdOfEachKind) {
    Target owner;
    float a = 0, b = 0, c = 0, d = 0;
    FloatTo(a, 1, 1).SetId(7);
    FloatTo(b, 1, 1).SetId("fade");
    // An id made from an object is a third kind beside number and text; it sets no target.
    FloatTo(c, 1, 1).SetId(TweenId::Of(&owner));
    FloatTo(d, 1, 1).SetId("fade");

    EXPECT_EQ(TweensById("fade").size(), 2u);
    EXPECT_TRUE(manager.IsTweeningId(7));
    EXPECT_EQ(Kill("fade"), 2);
    EXPECT_EQ(Kill(TweenId::Of(&owner)), 1);
    EXPECT_EQ(Kill(8), 0);
    EXPECT_EQ(Kill("Fade"), 0);  // ids compare exactly
    // Four were made, two went with "fade" and one with the owner's id, which leaves the tween
    // with id 7.
    EXPECT_EQ(manager.ActiveCount(), 1);
    Frame(1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(TweenTargetTest, KillAllEndsTweensAndDelayedCallsWithoutCompleting) {
    float a = 0;
    int calls = 0;
    // The temporary target dies at the end of this statement, so KillAll meets a tween whose
    // target is already gone; it still counts it and runs its kill callback.
    On(Target{}, a, "a");
    FloatTo(a, 1, 1).OnComplete([&] { events.push_back("untargeted complete"); });
    DelayedCall(0.1f, [&] { ++calls; });
    Sequence().AppendInterval(1).AppendCallback([&] { ++calls; });

    // Two tweens, the delayed call and the sequence; the interval and callback inside the sequence
    // add nothing to the count.
    EXPECT_EQ(KillAll(), 4);
    EXPECT_EQ(events, std::vector<std::string>{"a kill"});
    Frames(10, 0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTargetTest, ClearSparesOnlyWhatIsKeptAcrossSceneLoads) {
    Target fader, sceneImage;
    manager.SetKeepAcrossLoadsPredicate([&](engine::Handle h) { return h == fader.GetHandle(); });
    float kept = 0, lost = 0, loose = 0;
    int keptCalls = 0, lostCalls = 0;
    On(fader, kept, "fader");
    On(sceneImage, lost, "scene");
    FloatTo(loose, 1, 1).OnKill([&] { events.push_back("loose kill"); });
    // A delayed call is kept by the same rule as a tween: through its target. The next one has
    // none and is lost.
    DelayedCall(0.5f, [&] { ++keptCalls; }).SetTarget(&fader);
    DelayedCall(0.5f, [&] { ++lostCalls; });
    Frame(0.25f);

    // The scene image's tween, the loose one and the untargeted call.
    EXPECT_EQ(Clear(), 3);
    EXPECT_TRUE(events.empty());  // the clear is quiet: no completion, no kill callback
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(kept, 1.0f);
    // 1 - 0.75 * 0.75 = 0.4375, the value of the one frame that ran before the clear.
    EXPECT_FLOAT_EQ(lost, 0.4375f);  // out-quad at a quarter
    EXPECT_FLOAT_EQ(loose, 0.4375f);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(lostCalls, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"fader complete", "fader kill"}));
}

TEST_F(TweenTargetTest, ClearWithoutAPredicateEndsEverything) {
    Target t;
    float a = 0;
    On(t, a, "a");
    EXPECT_EQ(Clear(), 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTargetTest, DestroyedTargetEndsItsTweensQuietly) {
    auto target = std::make_unique<Target>();
    float alone = 0, member = 0, after = 0;
    int setsAfterDestroy = 0;
    bool destroyed = false;
    To([&] { return alone; },
       [&](float v) {
           alone = v;
           // Counts writes made once the target is gone; earlier ones are expected.
           if (destroyed) ++setsAfterDestroy;
       },
       1.0f, 1.0f)
        .SetTarget(target.get())
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    // The target belongs to the first member alone, so its loss must not end the sequence or the
    // second member.
    Tween seq = Sequence()
                    .Append(FloatTo(member, 1, 1).SetTarget(target.get()).OnComplete([&] {
                        events.push_back("member complete");
                    }))
                    .Append(FloatTo(after, 1, 1))
                    .OnComplete([&] { events.push_back("sequence complete"); });
    DelayedCall(0.5f, [&] { events.push_back("call"); }).SetTarget(target.get());
    Frame(0.25f);

    // Taken while the object lives, since the lookup below needs a handle after the object is
    // gone.
    engine::Handle handle = target->GetHandle();
    target.reset();
    destroyed = true;
    // Three seconds, enough for the two-second sequence to finish without its first member.
    Frames(12, 0.25f);
    EXPECT_EQ(setsAfterDestroy, 0);
    EXPECT_FALSE(IsTweening(handle));
    EXPECT_FLOAT_EQ(alone, 0.4375f);  // out-quad at a quarter
    EXPECT_FLOAT_EQ(member, 0.4375f);
    // The sequence itself had no target: it plays on without its lost member.
    EXPECT_FLOAT_EQ(after, 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"sequence complete"});
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTargetTest, JumpsOnATweenWhoseTargetIsGoneTouchNothing) {
    auto target = std::make_unique<Target>();
    float* value = new float(0);  // freed with the target, as a component's field would be
    auto write = [value](float v) { *value = v; };
    Tween t = To([value] { return *value; }, write, 1.0f, 1.0f)
                  .SetTarget(target.get())
                  .OnComplete([this] { events.push_back("complete"); });
    Tween u = To([value] { return *value; }, write, 1.0f, 1.0f).SetTarget(target.get());
    Frame(0.5f);
    target.reset();
    delete value;
    // No frame runs between the loss of the target and these jumps, so no update can have removed
    // the tweens first. Each jump has to check the target itself before it calls the getter or
    // setter, which would touch freed memory.
    t.Complete();
    u.Goto(0.75f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(u.IsActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTargetTest, TweenMadeOnAnAlreadyDestroyedTargetNeverWrites) {
    auto target = std::make_unique<Target>();
    engine::Ref<engine::Object> ref(target.get());
    target.reset();
    int writes = 0;
    // With a duration of 0 the first frame would already write the end value and complete, so one
    // short frame is enough to show that the lost target is noticed first.
    Tween t = To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 0.0f)
                  .SetTarget(ref)
                  .OnComplete([this] { events.push_back("complete"); });
    Frame(0.1f);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace tween::testing
