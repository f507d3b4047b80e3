/*
 * Drives a sprite animation through simulated frames and checks which sprite the Image shows, when
 * the run ends and what happens then. The fixture creates three sprites that differ in size and
 * name, and Make builds an animation over the first few that waits for StartPlay or PlayOnce. Most
 * tests then advance in steps of 0.11 s, each just over the default frame time of 0.1 s, so that
 * one step means one sprite. Others cover the game clock's scale, frame callbacks, pausing, an
 * empty sprite list, sorting and calls by name in real time.
 */
#include "ui/tween/UiAnimation.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/image/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "support/SystemFixture.h"
#include "ui/time/TimeManager.h"

namespace {

// Records calls by name from InvokeRealTime.
class NameReceiver : public engine::MonoBehaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

}  // namespace

class UiAnimationTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        // InvokeRealTime gets its target as a string, so the method has to be registered under the
        // name that the test passes.
        world()
            .types()
            .Register<NameReceiver, engine::MonoBehaviour>("NameReceiver")
            .Method("Hit", &NameReceiver::Hit);
        texture_ = engine::Texture2D::CreateSolid("white", 64, 64);
        for (int i = 0; i < 3; ++i) {
            // Sizes of 10, 20 and 30 let a test recognise a sprite by its native size, and the
            // names give the sort an order to restore.
            sprites_.push_back(engine::Sprite::Create(
                texture_.get(), engine::Rect(0, 0, 10.0f * (i + 1), 10.0f * (i + 1))));
            sprites_.back()->SetName("frame" + std::to_string(i));
        }
    }

    // An animation over `frames` sprites that does not start by itself.
    UiAnimation* Make(int frames, int loop, float fSep = 0.1f) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("anim");
        image_ = go->AddComponent<engine::Image>();
        // The object stays inactive while the fields are set, so the animation first becomes
        // active with its settings in place and without playing.
        go->SetActive(false);
        auto* a = go->AddComponent<UiAnimation>();
        a->aotoPlay = false;
        a->loop = loop;
        a->fSep = fSep;
        // The animation only refers to the sprites; the fixture owns them. At most three frames
        // can be asked for.
        for (int i = 0; i < frames; ++i)
            a->lSprites.emplace_back(sprites_[static_cast<size_t>(i)].get());
        go->SetActive(true);
        return a;
    }

    // Steps 0.11 s frames, each of which passes one frame time of 0.1 s.
    void Frames(int n) { Step(0.11f, n); }

    std::unique_ptr<engine::Texture2D> texture_;
    // Declared after the texture and so destroyed before it, as the sprites were created from its
    // raw pointer.
    std::vector<std::unique_ptr<engine::Sprite>> sprites_;
    // Belongs to the object that Make built last.
    engine::Image* image_ = nullptr;
};

TEST_F(UiAnimationTest, PlaysLoopPlusOnePassesThenHides) {
    UiAnimation* a = Make(3, 2);
    a->StartPlay();
    EXPECT_EQ(image_->sprite(), sprites_[0].get());
    EXPECT_EQ(image_->rectTransform()->rect().width, 10.0f);  // native size
    // A loop value of 2 means three passes of three frames. Starting shows the first sprite, so
    // eight steps reach the last sprite of the last pass and the ninth ends the run.
    Frames(3 * 3 - 1);
    EXPECT_TRUE(a->doPlay);
    EXPECT_EQ(image_->sprite(), sprites_[2].get());
    Frames(1);
    EXPECT_FALSE(a->doPlay);
    EXPECT_FALSE(image_->enabled());
    EXPECT_EQ(a->loopsLeft(), 2);  // reset for the next run
}

TEST_F(UiAnimationTest, EveryPlayOnceFormPlaysOnePassWhateverTheRepeatCount) {
    struct Case {
        const char* name;
        std::function<void(UiAnimation&, int& finished)> play;
        bool imageStays;
        bool destroyed;
    };
    const Case cases[] = {
        {"finish action, hide", [](UiAnimation& a, int& f) { a.PlayOnce([&f] { ++f; }, false); },
         false, false},
        {"finish action, show", [](UiAnimation& a, int& f) { a.PlayOnce([&f] { ++f; }, true); },
         true, false},
        {"auto destroy", [](UiAnimation& a, int&) { a.PlayOnce(true); }, false, true},
        {"kept", [](UiAnimation& a, int&) { a.PlayOnce(false); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The large repeat count shows that a play-once ends after three frames without using it
        // up.
        UiAnimation* a = Make(3, 9999);
        // The reference turns false when the object is destroyed, which lets the test detect that
        // without touching the component.
        engine::Ref<engine::GameObject> go(a->gameObject());
        int finished = 0;
        c.play(*a, finished);
        Frames(2);
        ASSERT_TRUE(go);
        EXPECT_TRUE(a->doPlay);
        EXPECT_EQ(image_->sprite(), sprites_[2].get());
        Frames(1);
        EXPECT_EQ(static_cast<bool>(go), !c.destroyed);
        // The component went with its object, so the checks that read it must be skipped.
        if (!go) continue;
        EXPECT_FALSE(a->doPlay);
        EXPECT_EQ(image_->enabled(), c.imageStays);
        // The cases with a finish action are those whose name begins with 'f', so a renamed case
        // must keep or avoid that letter.
        EXPECT_EQ(finished, c.name[0] == 'f' ? 1 : 0);
        EXPECT_EQ(a->loop, 9999);
        EXPECT_EQ(a->loopsLeft(), 9999) << "the next run plays the configured count again";
        engine::Object::DestroyImmediate(go.Get());
    }
}

TEST_F(UiAnimationTest, PlayOnceWithShowKeepsLastFrame) {
    UiAnimation* a = Make(3, 0);
    int finished = 0;
    a->PlayOnce([&] { ++finished; }, true);
    Frames(3);
    EXPECT_FALSE(a->doPlay);
    EXPECT_TRUE(image_->enabled());
    EXPECT_EQ(image_->sprite(), sprites_[2].get());
    EXPECT_EQ(finished, 1);
    // A later start stops again at once: the frame stands past the end.
    a->StartPlay();
    EXPECT_EQ(finished, 2);
}

TEST_F(UiAnimationTest, PlayOncePlaysExactlyOnePassAndCanDestroyItself) {
    UiAnimation* a = Make(3, 9999);
    engine::Ref<engine::GameObject> go(a->gameObject());
    a->PlayOnce(true);
    Frames(2);
    ASSERT_TRUE(go);
    EXPECT_TRUE(a->doPlay);
    // The single pass leaves the configured repeat count alone even while it is playing.
    EXPECT_EQ(a->loop, 9999);
    Frames(1);  // the pass ends as its 0.3 s of real time run out
    EXPECT_FALSE(go);
}

TEST_F(UiAnimationTest, FollowsTheGameClock) {
    struct Case {
        float scale;
        float dt;
        int framesToAdvance;  // updates until the second sprite shows
    };
    // The frame time is 0.1 s. At scale 1 two updates give 0.12; at 0.5 each gives 0.03, so three
    // reach only 0.09 and the fourth passes it. A scale of 0 does not freeze the animation: it
    // advances as at scale 1.
    for (Case c : {Case{1.0f, 0.06f, 2}, Case{0.5f, 0.06f, 4}, Case{0.0f, 0.06f, 2}}) {
        UiAnimation* a = Make(3, 0);
        a->StartPlay();
        TimeManager::SetScale(c.scale);
        Step(c.dt);  // the new scale takes effect from this frame on
        int n = 1;
        // The limit of 20 ends the loop if the animation never advances, so the test fails instead
        // of hanging.
        while (a->currentFrame() == 0 && n < 20) {
            Step(c.dt);
            ++n;
        }
        EXPECT_EQ(n, c.framesToAdvance) << "scale " << c.scale;
        engine::Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(UiAnimationTest, FrameCallbacksRunEachTimeTheFrameShows) {
    UiAnimation* a = Make(3, 2);
    std::vector<int> calls;
    auto first = UiAnimation::delegateMovieEvent::Make([&] { calls.push_back(1); });
    auto second = UiAnimation::delegateMovieEvent::Make([&] { calls.push_back(2); });
    a->RegistMovieEvent(0, first);
    a->RegistMovieEvent(0, second);
    a->StartPlay();
    Frames(9);
    // The first sprite shows at the start and again after steps 3 and 6, and both callbacks run
    // each time in the order they were registered. Step 9 ends the run without showing it again.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

TEST_F(UiAnimationTest, PauseAndResumeShowsTheFrameAgain) {
    UiAnimation* a = Make(3, 0);
    int shown = 0;
    auto onFrame1 = UiAnimation::delegateMovieEvent::Make([&] { ++shown; });
    a->RegistMovieEvent(1, onFrame1);
    a->StartPlay();
    Frames(1);
    EXPECT_EQ(shown, 1);
    a->Puase();
    Frames(5);
    EXPECT_EQ(a->currentFrame(), 1);
    // Resuming stays on the paused frame but shows it anew, which runs its callback again.
    a->StartPlay();
    EXPECT_EQ(shown, 2);
    // Removal takes the same delegate that was registered, so the test keeps it in a variable.
    a->UnregistMovieEvent(1, onFrame1);
    a->Puase();
    a->StartPlay();
    EXPECT_EQ(shown, 2);
}

TEST_F(UiAnimationTest, EmptySpriteListCountsPassesDownAndStops) {
    UiAnimation* a = Make(0, 2);
    int finished = 0;
    a->PlayOnce([&] { ++finished; }, true);
    EXPECT_EQ(image_->sprite(), nullptr);
    // With no sprites the progress is a plain 0, not the result of a division by zero.
    EXPECT_EQ(a->process(), 0.0f);
    EXPECT_FALSE(a->doPlay) << "one empty pass ends at once";
    EXPECT_EQ(finished, 1);
    // With a loop value of 2 there are three empty passes: one is spent by the start itself and
    // one by each of the two steps.
    a->StartPlay();
    Frames(1);
    EXPECT_TRUE(a->doPlay) << "the repeats still count down";
    Frames(1);
    EXPECT_FALSE(a->doPlay);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(log().Lines(engine::LogType::Error).empty());
}

TEST_F(UiAnimationTest, StartsByItselfAndSortsByName) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("auto");
    go->AddComponent<engine::Image>();
    auto* a = go->AddComponent<UiAnimation>();
    EXPECT_EQ(a->movieName, "movieName");
    // The list is deliberately out of order: frame2, frame0, frame1.
    a->lSprites = {sprites_[2].get(), sprites_[0].get(), sprites_[1].get()};
    a->SortSprite();
    EXPECT_EQ(a->lSprites[0].Get(), sprites_[0].get());
    EXPECT_EQ(a->lSprites[2].Get(), sprites_[2].get());
    Step();
    EXPECT_TRUE(a->doPlay);
}

TEST_F(UiAnimationTest, InvokeRealTimeCountsUnscaledTime) {
    UiAnimation* a = Make(1, 0);
    auto* receiver = a->gameObject()->AddComponent<NameReceiver>();
    TimeManager::SetScale(0.0f);
    // Lets the zero scale take effect, so that game time stands still while the call below is
    // waiting.
    Step(0.1f);
    a->InvokeRealTime("Hit", 0.15f);  // counts this frame's 0.1 s at once
    Step(0.1f);
    EXPECT_EQ(receiver->hits, 0);
    Step(0.1f);
    EXPECT_EQ(receiver->hits, 1);
    // A delay of 0 calls the method before InvokeRealTime returns; no step is needed.
    a->InvokeRealTime("Hit", 0.0f);
    EXPECT_EQ(receiver->hits, 2);
}
