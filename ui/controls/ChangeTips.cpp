/*
 * Start picks a random position and calls Change, which steps to the next picture, shows it
 * transparent, starts its fade and books the next change. An early return books nothing, so the
 * cycle ends there.
 */
#include "ui/controls/ChangeTips.h"

#include "engine/core/TypeRegistry.h"
#include "engine/random/Random.h"
#include "tween/Tweening.h"
#include "tween/UiShortcuts.h"

void ChangeTips::Start() {
    if (tipsSprite.empty()) return;
    nowIndex = engine::Random::Range(0, static_cast<int>(tipsSprite.size()));
    Change();
}

void ChangeTips::Change() {
    engine::Image* image = tipsImage.Get();
    if (tipsSprite.empty() || !image) return;
    const int count = static_cast<int>(tipsSprite.size());
    // Stepping before showing means the first picture is the one after the random pick. With four
    // pictures, a pick of 3 wraps to 0.
    nowIndex = (nowIndex + 1) % count;
    if (nowIndex < 0) nowIndex += count;
    image->SetSpriteRef(tipsSprite[static_cast<size_t>(nowIndex)]);
    image->SetNativeSize();
    Invoke("Change", changetime);
    engine::Color c = image->color();
    c.a = 0.0f;
    image->SetColor(c);
    tween::Fade(image, 1.0f, 0.5f);
}

void RegisterChangeTipsType(engine::TypeRegistry& registry) {
    registry.Register<ChangeTips, engine::MonoBehaviour>("ChangeTips")
        .Field("nowIndex", &ChangeTips::nowIndex)
        .Field("changetime", &ChangeTips::changetime)
        .Field("tipsImage", &ChangeTips::tipsImage)
        .Field("tipsSprite", &ChangeTips::tipsSprite)
        .Method("Change", &ChangeTips::Change);
}
