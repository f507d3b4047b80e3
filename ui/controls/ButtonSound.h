#pragma once
// Gives a pressable object its click sound: before the first frame it adds
// an audio source carrying the click clip (not looping), and a press plays
// the clip once.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

class ButtonSound : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::AudioClip> click;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    engine::AudioSource* source() const { return source_.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::AudioSource> source_;
};
