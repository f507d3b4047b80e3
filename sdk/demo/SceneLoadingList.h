#pragma once
// The scene names a SceneLoading panel offers in its drop-downs, in the
// order shown. It only holds the list; a scene or a stored template carries
// it as a component.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"

class SceneLoadingList : public engine::MonoBehaviour {
public:
    std::vector<std::string> sceneList;
};
