#include "sdk/demo/SceneLoading.h"

#include "engine/scene/SceneManager.h"

std::string SceneLoading::GetCurrentSceneName() { return std::string(engine::SceneManager::GetActiveScene().name()); }
