#pragma once
// The ears of the scene, usually on the main camera. Its static volume
// scales every source, and pausing it holds every source that does not
// ignore the pause. Both belong to the current world.

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // 1 by default; held within 0..1.
    static float volume();
    static void SetVolume(float value);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
