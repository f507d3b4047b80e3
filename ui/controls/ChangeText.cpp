/*
 * Start picks a random position and calls Change, which steps to the next text, shows it and books
 * its own next call. The cycle therefore runs until a call finds no text to show.
 */
#include "ui/controls/ChangeText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "tween/Tweening.h"
#include "tween/UiShortcuts.h"

void ChangeText::Start() {
    if (strs.empty()) return;
    nowIndex = engine::Random::Range(0, static_cast<int>(strs.size()));
    Change();
}

void ChangeText::Change() {
    engine::Text* text = GetComponent<engine::Text>();
    if (strs.empty() || !text) return;
    const int count = static_cast<int>(strs.size());
    nowIndex = (nowIndex + 1) % count;
    // A negative nowIndex can come from a scene file: with three texts, -5 steps to -4, leaves -1
    // and becomes 2.
    if (nowIndex < 0) nowIndex += count;
    text->SetText(strs[static_cast<size_t>(nowIndex)]);
    Invoke("Change", changetime);
    engine::Color c = text->color();
    c.a = 0.0f;
    text->SetColor(c);
    tween::Fade(text, 1.0f, 0.5f);
}

void RegisterChangeTextType(engine::TypeRegistry& registry) {
    registry.Register<ChangeText, engine::MonoBehaviour>("ChangeText")
        .Field("strs", &ChangeText::strs)
        .Field("nowIndex", &ChangeText::nowIndex)
        .Field("changetime", &ChangeText::changetime)
        .Method("Change", &ChangeText::Change);
}
