/*
 * Checks that renderers sharing a material can be changed separately, and that a particle system
 * emits, pauses and stops on time. The material test asks one renderer for its own copy, changes
 * that, and looks for side effects on the original and on a second renderer. The particle test
 * steps one system through its states in eighths of a second, so particle counts follow directly
 * from rate times elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/WorldFixture.h"

namespace {

using engine::Color;
using engine::Material;

class MaterialAndParticlesTest : public testing_support::WorldFixture {};

TEST_F(MaterialAndParticlesTest, AnInstanceCopyLeavesTheSharedMaterialAlone) {
    Material shared;
    shared.SetName("Body");
    shared.SetFloat("_Glossiness", 0.5f);
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);

    // The first call makes a copy, marks its name with "(Instance)" and puts it in the renderer's
    // shared slot as well. Later calls return that same copy.
    Material* own = a->material();
    own->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(own->GetName(), "Body (Instance)");
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_FLOAT_EQ(own->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(shared.color(), Color(1, 1, 1, 1));
    EXPECT_EQ(b->sharedMaterial()->color(), Color(1, 1, 1, 1));

    own->SetMainTextureOffset({0.25f, 0});
    EXPECT_EQ(own->mainTextureOffset(), engine::Vector2(0.25f, 0));
    EXPECT_TRUE(own->HasProperty("_MainTex"));
    EXPECT_FALSE(own->HasProperty("_EmissionColor"));
    // Reading a float the material lacks gives 0 and logs a message instead of failing.
    EXPECT_FLOAT_EQ(own->GetFloat("_Metallic"), 0.0f);
    EXPECT_TRUE(
        log().Contains("Material Body (Instance) doesn't have a float property '_Metallic'"));
}

TEST_F(MaterialAndParticlesTest, ParticlesEmitAtTheirRateAndOutliveAStop) {
    auto* go = engine::GameObject::Create("Smoke");
    // Kept inactive while being set up, so playOnAwake is already off when activation would act on
    // it.
    go->SetActive(false);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.startLifetime = 1.0f;
    ps->main.playOnAwake = false;
    ps->emission.rateOverTime = 8.0f;
    go->SetActive(true);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    // 0.5 s at 8 per second gives 4 particles, none yet at the end of its 1 s life.
    Step(0.125f, 4);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Pause();
    // While paused, no particles are born and none age away.
    Step(0.125f, 4);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Play();
    ps->Stop();
    // After a plain stop the system is neither playing nor stopped until its last particle dies; 8
    // steps, the full 1 s lifetime, are enough for that.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(ps->isStopped());
    Step(0.125f, 8);
    EXPECT_TRUE(ps->isStopped());

    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->Play();
    // Emission ends after 0.5 s with 4 particles out. At 0.75 s even the oldest is under 1 s old,
    // so all 4 remain.
    Step(0.125f, 6);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // until its particles die
    EXPECT_EQ(ps->particleCount(), 4);
    // Clearing removes the live particles at once, so the system counts as stopped without another
    // step.
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
}

}  // namespace
