#include "ui/controls/ONOFF.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "support/SystemFixture.h"

using engine::GameObject;
using engine::RectTransform;

class ONOFFTest : public testing_support::SystemFixture {};

TEST_F(ONOFFTest, ImagesFollowTheToggle) {
    GameObject* go = GameObject::Create<RectTransform>("Switch");
    auto* toggle = go->AddComponent<engine::Toggle>();
    auto* onoff = go->AddComponent<ONOFF>();
    onoff->on = GameObject::Create<RectTransform>("On")->AddComponent<engine::Image>();
    onoff->off = GameObject::Create<RectTransform>("Off")->AddComponent<engine::Image>();
    toggle->SetIsOn(true);
    Step();
    EXPECT_TRUE(onoff->on->enabled());
    EXPECT_FALSE(onoff->off->enabled());
    toggle->SetIsOn(false);
    Step();
    EXPECT_FALSE(onoff->on->enabled());
    EXPECT_TRUE(onoff->off->enabled());
}
