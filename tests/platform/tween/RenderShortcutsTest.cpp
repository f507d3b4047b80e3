// The world-space shortcuts move colours and intensities, and a kill by the
// material, light or renderer stops them.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "support/WorldFixture.h"
#include "tween/RenderShortcuts.h"
#include "tween/TweenWorldBinding.h"
#include "tween/Tweening.h"

namespace tween {
namespace {

using engine::Color;

class RenderShortcutsTest : public testing_support::WorldFixture {
protected:
    // The binding is installed after the base class has built the world and before a test body
    // runs, so that Step advances the tweens.
    RenderShortcutsTest() { TweenWorldBinding::Install(world()); }
};

TEST_F(RenderShortcutsTest, ColoursAndIntensityMoveAndStopWithTheirTarget) {
    engine::GameObject* go = engine::GameObject::Create("Lamp");
    auto* light = go->AddComponent<engine::Light>();
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    engine::Material material;

    Intensity(light, 3.0f, 1.0f).SetEase(Ease::Linear);
    ColorTo(light, Color::red, 1.0f).SetEase(Ease::Linear);
    Fade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    ColorTo(&material, Color::black, 1.0f).SetEase(Ease::Linear);
    // Half of each one-second linear tween has passed. Intensity goes from 1 to 3 and stands at 1
    // + 2 * 0.5 = 2; the other checked channels go from 1 to 0 and stand at 0.5.
    Step(0.25f, 2);
    EXPECT_NEAR(light->intensity, 2.0f, 1e-4f);
    EXPECT_NEAR(light->color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(material.color().r, 0.5f, 1e-4f);

    // Stops the tweens of this light only; the sprite and the material reach their ends below.
    Kill(engine::Ref<engine::Object>(light));
    Step(0.25f, 2);
    EXPECT_NEAR(light->intensity, 2.0f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-4f);
    EXPECT_EQ(material.color(), Color::black);
}

TEST_F(RenderShortcutsTest, MissingObjectsGiveHandlesThatDoNothing) {
    EXPECT_FALSE(Intensity(nullptr, 1.0f, 1.0f).IsActive());
    // The cast selects the material overload, since a bare nullptr would fit the light as well.
    EXPECT_FALSE(ColorTo(static_cast<engine::Material*>(nullptr), Color::red, 1.0f).IsActive());
    Step();
}

}  // namespace
}  // namespace tween
