#include "ui/controls/ButtonSound.h"

void ButtonSound::Start() {
    auto* audio = gameObject()->AddComponent<engine::AudioSource>();
    audio->playOnAwake = false;
    audio->clip = click;
    audio->loop = false;
    source_ = audio;
}

void ButtonSound::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    // A button that prepares a click sound is meant to be heard when pressed.
    if (source_ && click) source_->PlayOneShot(click.Get());
}
