/*
 * Checks that a button's click sound has its audio source ready but silent before the first press,
 * and that a press plays the clip once. Each test builds a button, runs a frame, then calls
 * OnPointerDown directly instead of going through input.
 */
#include "ui/controls/ButtonSound.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "support/SystemFixture.h"

class ButtonSoundTest : public testing_support::SystemFixture {};

TEST_F(ButtonSoundTest, PreparesAQuietSourceAndPlaysOnPress) {
    auto clip = engine::AudioClip::Create("click", 0.2f);
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Button");
    auto* sound = go->AddComponent<ButtonSound>();
    sound->click = clip.get();
    Step();
    engine::AudioSource* source = go->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source, sound->source());
    EXPECT_EQ(source->clip.Get(), clip.get());
    EXPECT_FALSE(source->loop);
    EXPECT_FALSE(source->isPlaying());

    engine::PointerEventData press;
    sound->OnPointerDown(press);
    EXPECT_TRUE(source->isPlaying());
    // Four frames of 0.1 s outlast the 0.2 s clip, so a source that does not loop has stopped.
    Step(0.1f, 4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(ButtonSoundTest, NoClipStaysSilent) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Button");
    auto* sound = go->AddComponent<ButtonSound>();
    Step();
    engine::PointerEventData press;
    // No clip was set, yet the source must still exist.
    sound->OnPointerDown(press);
    EXPECT_FALSE(go->GetComponent<engine::AudioSource>()->isPlaying());
}
