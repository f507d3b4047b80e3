#pragma once
// The scene panel of test and development scenes; its static
// GetCurrentSceneName is also how the SDK layer asks for the active scene.

#include <string>

#include "engine/routine/MonoBehaviour.h"

class SceneLoading : public engine::MonoBehaviour {
public:
    // The active scene's name.
    static std::string GetCurrentSceneName();
};
