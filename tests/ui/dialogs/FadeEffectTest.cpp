/*
 * Drives the screen fade through real frames, using a temporary asset root that holds two empty
 * scenes and a copy of the overlay template. A fade darkens the screen, sends a message or loads a
 * scene at full black, holds, then brightens and removes its overlay. The tests step simulated
 * time to chosen points on that timeline and read the overlay's alpha, the calls a receiver has
 * recorded and the active scene. The overlay is reached through one static reference and the
 * previous scene's name is static too, so tests in one process share both.
 */
#include "ui/tween/FadeEffect.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "support/SystemFixture.h"
#include "tween/Tweening.h"
#include "ui/time/TimeManager.h"

namespace {

// Records the overlay's alpha at the moment its call arrives.
class DarkPointReceiver : public engine::MonoBehaviour {
public:
    // Gets one entry per call, so its size counts deliveries and its values show how dark the
    // screen was. An entry of -1 means there was no overlay or fader to read.
    std::vector<float> alphaAtCall;
    void DoRide() {
        FadeEffect* fade = FadeEffect::single.Get();
        alphaAtCall.push_back(fade && fade->fader ? fade->fader->color().a : -1.0f);
    }
};

}  // namespace

class FadeEffectTest : public testing_support::SystemFixture {
protected:
    // The base set-up comes first because the world and the data directory are used right after
    // it.
    void SetUp() override {
        SystemFixture::SetUp();
        world()
            .types()
            .Register<DarkPointReceiver, engine::MonoBehaviour>("DarkPointReceiver")
            .Method("DoRide", &DarkPointReceiver::DoRide);
        // Static, so a name recorded by an earlier test would otherwise still be here, and going
        // back would find a scene to load.
        FadeEffect::LastSceneName.clear();
        // Two loadable scenes beside the real overlay template.
        root_ = dataDir() / "assets";
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "resources");
        for (const char* name : {"SceneA", "SceneB"})
            std::ofstream(root_ / "scenes" / (std::string(name) + ".json")) << R"({"objects": []})";
        // A copy lets a test delete the template without touching the real assets.
        std::filesystem::copy_file(
            std::filesystem::path(PARKING_ASSETS_DIR) / "resources" / "FadeCanvas.json",
            root_ / "resources" / "FadeCanvas.json");
        engine::Resources::SetRoot(root_);
    }
    // The shared asset root is set back before the base tears down, so later tests don't load from
    // this test's directory.
    void TearDown() override {
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        SystemFixture::TearDown();
    }

    DarkPointReceiver* Receiver() {
        return engine::GameObject::Create("Trigger")->AddComponent<DarkPointReceiver>();
    }
    // Returns -1 when no overlay exists, a value no real alpha can take.
    static float Alpha() {
        FadeEffect* fade = FadeEffect::single.Get();
        return fade ? fade->fader->color().a : -1.0f;
    }
    // The load is only requested by the call, and the step lets it take place. A failed assertion
    // here leaves this helper, not the test that called it.
    void LoadScene(const char* name) {
        engine::SceneManager::LoadScene(name);
        Step();
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), name);
    }
    // Steps of 0.05 s for `seconds`.
    void Run(float seconds) { Step(0.05f, static_cast<int>(seconds / 0.05f + 0.5f)); }

    std::filesystem::path root_;
};

// Timeline for a 1 s fade with a 0.5 s hold: alpha 0.5 at 0.5 s, black and the call at 1.0 s, hold
// until 1.5 s, alpha 0.5 again at 2.0 s and clear at 2.5 s.
TEST_F(FadeEffectTest, MessageFadeCallsAtFullBlackHoldsThenFadesBackAndGoes) {
    DarkPointReceiver* target = Receiver();
    FadeEffect::DoFade(1.0f, target->gameObject(), "DoRide", 0.5f);
    ASSERT_TRUE(FadeEffect::Busy());
    EXPECT_EQ(FadeEffect::single->fader->color(), engine::Color(0, 0, 0, 0));
    Run(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-3f);
    EXPECT_TRUE(target->alphaAtCall.empty());
    Run(0.5f);
    ASSERT_EQ(target->alphaAtCall.size(), 1u);
    EXPECT_FLOAT_EQ(target->alphaAtCall[0], 1.0f);
    Run(0.5f);  // the hold
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Run(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-3f);
    Run(0.5f);
    // One more frame after the fade has reached its end, so that the overlay's removal is complete
    // before the checks.
    Step();
    EXPECT_FALSE(FadeEffect::Busy());
    EXPECT_TRUE(engine::Object::FindObjectsOfType<FadeEffect>().empty());
    EXPECT_EQ(target->alphaAtCall.size(), 1u);
}

// The first request wins and the later two are dropped, not queued. The dropped scene change must
// not record a scene name either, or a later step back would go to the wrong place.
TEST_F(FadeEffectTest, RequestsWhileAnOverlayExistsAreDroppedAndANewOneStartsAfter) {
    DarkPointReceiver* first = Receiver();
    DarkPointReceiver* second = Receiver();
    FadeEffect::DoFade(0.2f, first->gameObject(), "DoRide", 0.0f);
    FadeEffect::DoFade(0.2f, second->gameObject(), "DoRide", 0.0f);
    FadeEffect::DoChangeScene("SceneB", 0.2f, 0.0f);
    // The accepted fade needs 0.2 s each way with no hold, so 1 s would also expose a queued
    // second fade.
    Run(1.0f);
    EXPECT_EQ(first->alphaAtCall.size(), 1u);
    EXPECT_TRUE(second->alphaAtCall.empty());
    EXPECT_TRUE(FadeEffect::LastSceneName.empty());
    EXPECT_FALSE(FadeEffect::Busy());
    FadeEffect::DoFade(0.2f, second->gameObject(), "DoRide", 0.0f);
    EXPECT_TRUE(FadeEffect::Busy());
}

// With the game scale at 0, a fade that ran on scaled time would never reach black. The call must
// still come after 0.5 s, and 0.55 s covers the way back plus one spare 0.05 s frame.
TEST_F(FadeEffectTest, FadesAtFullSpeedWhileTheGameClockIsFrozen) {
    TimeManager::SetScale(0.0f);
    DarkPointReceiver* target = Receiver();
    FadeEffect::DoFade(0.5f, target->gameObject(), "DoRide", 0.0f);
    Run(0.5f);
    EXPECT_EQ(target->alphaAtCall.size(), 1u);
    Run(0.55f);
    EXPECT_FALSE(FadeEffect::Busy());
}

TEST_F(FadeEffectTest, SceneChangeSurvivesItsLoadAndBackLastSceneAlternates) {
    LoadScene("SceneA");
    FadeEffect::DoChangeScene("SceneB", 0.5f, 0.2f);
    // The scene being left is recorded at the request, before the load happens.
    EXPECT_EQ(FadeEffect::LastSceneName, "SceneA");
    Run(0.5f);
    // The load asked for at full black takes effect a frame later.
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SceneB");
    EXPECT_TRUE(FadeEffect::Busy());  // kept across the load
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Covers the 0.2 s hold and the 0.5 s fade back, with 0.1 s to spare.
    Run(0.8f);
    EXPECT_FALSE(FadeEffect::Busy());

    // Going back is itself a scene change that records the scene it leaves, so repeated calls swap
    // between SceneA and SceneB.
    FadeEffect::BackLastScene(0.5f, 0.2f);
    EXPECT_EQ(FadeEffect::LastSceneName, "SceneB");
    Run(1.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SceneA");
    FadeEffect::BackLastScene(0.5f, 0.2f);
    Run(1.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SceneB");
    EXPECT_FALSE(FadeEffect::Busy());
}

// Each case runs 0.5 s in, 0.4 s hold and 0.5 s back, 1.4 s in total, and has its tweens stopped
// partway. The 2 s that follow outlast any remaining stage, so an overlay still present then is
// stuck.
TEST_F(FadeEffectTest, AClearOrKillAtAnyStageNeverLeavesTheOverlayStuck) {
    enum class Stop { SceneClear, KillAll };
    struct Case {
        bool sceneChange;
        float at;  // seconds after the start: 0.3 fading in, 0.7 holding, 1.2 fading back
        Stop how;
    };
    const Case cases[] = {
        {true, 0.3f, Stop::SceneClear},  {true, 0.7f, Stop::SceneClear},
        {true, 1.2f, Stop::SceneClear},  {true, 0.7f, Stop::KillAll},
        {false, 0.3f, Stop::SceneClear}, {false, 0.7f, Stop::SceneClear},
        {false, 1.2f, Stop::KillAll},
    };
    LoadScene("SceneA");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene change " << c.sceneChange << " at " << c.at
                                        << " kill all " << (c.how == Stop::KillAll));
        DarkPointReceiver* target = Receiver();
        if (c.sceneChange) {
            FadeEffect::DoChangeScene("SceneA", 0.5f, 0.4f);
        } else {
            FadeEffect::DoFade(0.5f, target->gameObject(), "DoRide", 0.4f);
        }
        Run(c.at);
        ASSERT_TRUE(FadeEffect::Busy());
        c.how == Stop::KillAll ? tween::KillAll() : tween::Clear();
        Run(2.0f);
        EXPECT_FALSE(FadeEffect::Busy());
        EXPECT_TRUE(engine::Object::FindObjectsOfType<FadeEffect>().empty());
        // The count must be 1 at each stage: a clear at 0.3 s, before black, must not lose the
        // call, and one at 0.7 s or 1.2 s must not repeat it. The scene-change cases skip this
        // because the load destroys the receiver.
        if (!c.sceneChange) {
            EXPECT_EQ(target->alphaAtCall.size(), 1u);
        }
    }
    // Later fades still run.
    DarkPointReceiver* target = Receiver();
    FadeEffect::DoFade(0.2f, target->gameObject(), "DoRide", 0.0f);
    Run(0.6f);
    EXPECT_EQ(target->alphaAtCall.size(), 1u);
    EXPECT_FALSE(FadeEffect::Busy());
}

TEST_F(FadeEffectTest, SpareClearOfASceneChangeKeepsTheFadeOnSchedule) {
    LoadScene("SceneA");
    FadeEffect::DoChangeScene("SceneB", 0.5f, 0.4f);
    // At 0.7 s the fade is inside its hold, which runs from 0.5 s to 0.9 s. Had the clear cut the
    // hold short, alpha would already be falling at the next check.
    Run(0.7f);
    EXPECT_GT(tween::Clear(), -1);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);  // still holding: the clear spared the overlay's tween
    Run(0.5f);
    EXPECT_FALSE(FadeEffect::Busy());
}

// Unlike a scene change, a message fade belongs to the scene it started in, so loading another
// scene takes the overlay with it.
TEST_F(FadeEffectTest, MessageFadeGoesWithItsSceneAndItsStepsNeverRun) {
    LoadScene("SceneA");
    DarkPointReceiver* target = Receiver();
    FadeEffect::DoFade(0.5f, target->gameObject(), "DoRide", 0.0f);
    // Turns false once the receiver is destroyed; the raw pointer must not be used after the load.
    engine::Ref<DarkPointReceiver> ref(target);
    Run(0.2f);
    LoadScene("SceneB");
    EXPECT_FALSE(FadeEffect::Busy());
    EXPECT_FALSE(ref);
    // Long enough to pass the original moment of black, where a leftover step would have fired.
    Run(1.0f);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<FadeEffect>().empty());
    DarkPointReceiver* next = Receiver();
    FadeEffect::DoFade(0.2f, next->gameObject(), "DoRide", 0.0f);
    Run(0.3f);
    EXPECT_EQ(next->alphaAtCall.size(), 1u);
}

// Whether the target is destroyed, the method is unknown or the scene does not exist, the failure
// at full black must not stop the fade back. Each fade needs 0.6 s, and 1 s is allowed.
TEST_F(FadeEffectTest, BadTargetsAndScenesStillFadeBackAndGo) {
    DarkPointReceiver* gone = Receiver();
    FadeEffect::DoFade(0.3f, gone->gameObject(), "DoRide", 0.0f);
    engine::Object::Destroy(gone->gameObject());
    Run(1.0f);
    EXPECT_FALSE(FadeEffect::Busy());

    DarkPointReceiver* target = Receiver();
    FadeEffect::DoFade(0.3f, target->gameObject(), "NoSuchMethod", 0.0f);
    Run(1.0f);
    EXPECT_FALSE(FadeEffect::Busy());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "NoSuchMethod"));

    FadeEffect::DoChangeScene("Nowhere", 0.3f, 0.0f);
    Run(1.0f);
    EXPECT_FALSE(FadeEffect::Busy());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Nowhere"));
}

TEST_F(FadeEffectTest, MissingTemplateOrNoSceneToGoBackToMakesNoOverlay) {
    // The recorded name was emptied in the set-up, so there is nowhere to go back to.
    FadeEffect::BackLastScene(0.5f, 0.0f);
    EXPECT_FALSE(FadeEffect::Busy());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "no scene change recorded"));

    std::filesystem::remove(root_ / "resources" / "FadeCanvas.json");
    engine::Resources::SetRoot(PARKING_ASSETS_DIR);
    engine::Resources::SetRoot(root_);
    DarkPointReceiver* target = Receiver();
    FadeEffect::DoFade(0.5f, target->gameObject(), "DoRide", 0.0f);
    EXPECT_FALSE(FadeEffect::Busy());
    EXPECT_EQ(FadeEffect::single.Get(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "\"FadeCanvas\" is missing"));
    // Runs past the moment the call would have come: without an overlay, the message is not sent
    // at all.
    Run(1.0f);
    EXPECT_TRUE(target->alphaAtCall.empty());
}
