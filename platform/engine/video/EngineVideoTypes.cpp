/*
 * Lists VideoPlayer in the type registry, with Behaviour as its base and the fields and methods
 * that can be reached by name. Playback speed, audio routing and errorReceived are not among them.
 */
#include "engine/video/EngineVideoTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterEngineVideoTypes(TypeRegistry& registry) {
    // The strings stand apart from the C++ names: renaming a member leaves its registered name
    // unchanged.
    registry.Register<VideoPlayer, Behaviour>("VideoPlayer")
        .Field("source", &VideoPlayer::source)
        .Field("url", &VideoPlayer::url)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
        .Field("renderMode", &VideoPlayer::renderMode)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace engine
