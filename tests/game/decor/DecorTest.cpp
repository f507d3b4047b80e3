/*
 * Drives small decoration components frame by frame and checks the colours, offsets, flags and
 * animation choices they leave behind. Each test builds its own objects on the system fixture,
 * uses the first Step to get the component started, then steps to chosen moments and compares.
 * Frame counts are cumulative, so that first Step is part of every time named in the checks. The
 * audience tests add a fixture that builds a spectator with a chosen number of animations and
 * textures.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "game/decor/Audience.h"
#include "game/decor/Cartest.h"
#include "game/decor/ColorDoor.h"
#include "game/decor/LampCull.h"
#include "meshanim/MeshAnimationSet.h"
#include "support/SystemFixture.h"

namespace {

using engine::Color;
using engine::GameObject;

// The trace puts the moment into each failure message, so a failing channel inside a loop can be
// told from the same channel at another time.
void ExpectColor(const Color& got, const Color& want, const char* when, float tolerance = 2e-3f) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

using DecorTest = testing_support::SystemFixture;

TEST_F(DecorTest, ADoorCyclesRedGreenYellowAtHalfStrengthAndRestarts) {
    auto* go = GameObject::Create("Door");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    engine::Material shared("Standard");
    renderer->SetSharedMaterial(&shared);
    auto* door = go->AddComponent<ColorDoor>();
    Step(0.05f);  // Start builds the loop, which runs from this frame on
    ASSERT_TRUE(door->mat);
    EXPECT_NE(door->mat.Get(), &shared) << "its own copy";
    // The yellow is (1, 235/255, 4/255, 1) at half strength, about (0.5, 0.461, 0.008, 0.5).
    const Color yellow(0.5f, 0.5f * 235.0f / 255.0f, 0.5f * 4.0f / 255.0f, 0.5f);
    // Frames are counted from the previous mark. With the frame already stepped, 1 + 5 = 6 frames
    // make 0.3 s, then 12 make 0.6 s, 17 make 0.85 s and 24 make 1.2 s. The third mark falls just
    // before the yellow leg ends, hence its wider tolerance.
    const struct {
        int frames;
        Color want;
        const char* when;
        float tolerance;
    } marks[] = {{5, {0.5f, 0, 0, 0.5f}, "0.3 s", 2e-3f},
                 {6, {0, 0.5f, 0, 0.5f}, "0.6 s", 2e-3f},
                 {5, yellow, "0.85 s: nearly yellow", 0.02f},
                 {7, {0.5f, 0, 0, 0.5f}, "1.2 s: from the start again", 2e-3f}};
    for (const auto& m : marks) {
        Step(0.05f, m.frames);
        ExpectColor(door->mat->color(), m.want, m.when, m.tolerance);
    }
}

TEST_F(DecorTest, ALightSwingsRedGreenBlueAndBack) {
    auto* light = GameObject::Create("Lamp")->AddComponent<engine::Light>();
    light->gameObject()->AddComponent<LightChange>();
    Step(0.05f);  // the loop runs from this frame on
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    const struct {
        Color want;
        const char* when;
    } marks[] = {{red, "0.5 s"}, {green, "1 s"}, {blue, "1.5 s"}, {green, "2 s, on the way back"}, {red, "2.5 s"}};
    // Nine frames after the first make ten, or 0.5 s. Each pass of the loop then adds ten more, so
    // the marks lie 0.5 s apart.
    Step(0.05f, 9);
    for (const auto& m : marks) {
        ExpectColor(light->color, m.want, m.when);
        Step(0.05f, 10);
    }
}

TEST_F(DecorTest, ASignPulsesToHalfWhiteAndBack) {
    auto* go = GameObject::Create("Sign");
    go->AddComponent<engine::MeshRenderer>();
    auto* sign = go->AddComponent<Pai>();
    EXPECT_TRUE(Pai::show);
    // The way back must end on the colour a fresh Standard material has, so it is read from one
    // instead of being written out.
    const Color start = engine::Material("Standard").color();
    Step(0.05f);
    // 1 + 15 frames of 0.05 s reach 0.8 s, the turning point; eight more reach 1.2 s, the middle
    // of the way back, and the last eight reach 1.6 s.
    Step(0.05f, 15);
    ExpectColor(sign->mat->color(), Color(0.5f, 0.5f, 0.5f, 0.5f), "0.8 s");
    Step(0.05f, 8);
    const float midway = sign->mat->color().r;
    EXPECT_NEAR(midway, (start.r + 0.5f) / 2.0f, 2e-3f) << "in-out sine is halfway at half time";
    Step(0.05f, 8);
    ExpectColor(sign->mat->color(), start, "1.6 s");
}

TEST_F(DecorTest, ALampShinesOnlyWhileSeen) {
    auto* lampObject = GameObject::Create("Lamp");
    auto* projector = GameObject::Create("Glow")->AddComponent<engine::Projector>();
    auto* lamp = lampObject->AddComponent<LampCull>();
    lamp->light = projector;
    auto* unseen = GameObject::Create("Lamp2")->AddComponent<LampCull>();
    auto* dark = GameObject::Create("Glow2")->AddComponent<engine::Projector>();
    unseen->light = dark;
    // The first frame must switch off both projectors, as neither lamp has been reported visible
    // yet. The visibility callbacks are called by hand below and act at once, without another
    // frame.
    Step(0.02f);
    EXPECT_FALSE(projector->enabled());
    lamp->OnBecameVisible();
    EXPECT_TRUE(projector->enabled());
    lamp->OnBecameInvisible();
    // Ten frames pass so that a per-frame update turning the projector back on would show.
    Step(0.02f, 10);
    EXPECT_FALSE(projector->enabled()) << "off until seen again";
    lamp->OnBecameVisible();
    EXPECT_TRUE(projector->enabled());
    EXPECT_FALSE(dark->enabled()) << "never seen, never lit";
}

TEST_F(DecorTest, AScrollingTextureJumpsBackToZeroPastOne) {
    auto* scroll = GameObject::Create("Belt")->AddComponent<Cartest>();
    engine::Material belt("Standard");
    scroll->material = &belt;
    int frames = 0;
    float highest = 0.0f;
    // The offset is 0 before the first frame, so the frame count lets the loop in; afterwards a
    // return to 0 ends it. The cap of about a hundred frames keeps a texture that never wraps from
    // hanging the test.
    while (scroll->nowoffset.x > 0.0f || frames == 0) {
        Step(1.0f / 60.0f);
        highest = std::max(highest, belt.mainTextureOffset().x);
        if (++frames > 100) break;
    }
    // Accepts 60 or 61 frames: after 60 steps of 1/60 s, rounding decides whether the sum is
    // already past 1.
    EXPECT_NEAR(frames, 60.5, 1.0) << "about one second to pass 1";
    EXPECT_GT(highest, 0.98f);
    EXPECT_LE(highest, 1.0f + 1e-5f);
    EXPECT_EQ(belt.mainTextureOffset().x, 0.0f);
}

class AudienceTest : public testing_support::SystemFixture {
protected:
    // Builds the animation set from JSON with the given number of one-frame animations without
    // vertices, since only their count matters here. The animator and the textures are assigned
    // before any Step, so the component finds them when it starts.
    Audience* Spectator(int animations, int textures) {
        std::string json = R"({"vertexCount": 0, "animations": [)";
        for (int i = 0; i < animations; ++i) json += std::string(i ? "," : "") + R"({"fps": 4, "frames": [[]]})";
        set = meshanim::MeshAnimationSet::FromJson(json + "]}", "Fan", "test");
        auto* go = GameObject::Create("Fan");
        go->AddComponent<engine::MeshRenderer>();
        auto* player = go->AddComponent<meshanim::MeshAnimator>();
        player->animations = set.get();
        auto* fan = go->AddComponent<Audience>();
        fan->animator = player;
        for (int i = 0; i < textures; ++i) {
            // Each texture has its own allocation, so the pointers in the fan's list stay valid
            // while the vector grows.
            shirts.push_back(std::make_unique<engine::Texture2D>(1, 1));
            fan->list.emplace_back(shirts.back().get());
        }
        return fan;
    }
    std::unique_ptr<meshanim::MeshAnimationSet> set;
    std::vector<std::unique_ptr<engine::Texture2D>> shirts;
};

TEST_F(AudienceTest, TakesOneOfItsTexturesAndOneOfFivePosesShortlyAfterAppearing) {
    // Six animations, one more than the five that may be chosen, so an index of 5 would be
    // possible if the whole set were used.
    Audience* fan = Spectator(6, 3);
    auto* player = fan->animator.Get();
    Step(0.05f, 2);
    EXPECT_EQ(player->currentIndex(), -1) << "not before 0.1 s";
    Step(0.05f, 3);
    EXPECT_GE(player->currentIndex(), 0);
    EXPECT_LT(player->currentIndex(), 5) << "one of the first five";
    engine::Texture2D* shown = fan->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture();
    bool inList = false;
    for (const auto& t : fan->list) inList = inList || t.Get() == shown;
    EXPECT_TRUE(inList);
}

TEST_F(AudienceTest, TooFewPosesOrNoTexturesLeaveItAsItIs) {
    // Each case breaks one condition only: four animations are one short with textures present,
    // and five are just enough while the textures are missing.
    const struct {
        int animations, textures;
        const char* why;
    } cases[] = {{4, 2, "fewer than five animations"}, {5, 0, "the texture list is empty"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Audience* fan = Spectator(c.animations, c.textures);
        // Half a second is well past the 0.1 s delay, so an index still at -1 means no pose was
        // taken, not that it is yet to come.
        Step(0.25f, 2);
        EXPECT_EQ(fan->animator->currentIndex(), -1);
        EXPECT_TRUE(log().Contains(engine::LogType::Error,
                                   std::string("Audience Fan: ") + c.why + "; the spectator stays as it is."));
    }
}

}  // namespace
