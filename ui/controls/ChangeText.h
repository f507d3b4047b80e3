#pragma once
// Shows the texts of a list one after the other in the UI text of its
// object, fading each one in; the first is picked at random, then the list
// is walked in order and wraps round. The changes follow the game clock.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"

namespace engine {
class TypeRegistry;
}

class ChangeText : public engine::MonoBehaviour {
public:
    std::vector<std::string> strs;
    int nowIndex = 0;
    // Scaled seconds between changes.
    float changetime = 2.0f;

    void Start() override;

private:
    friend void RegisterChangeTextType(engine::TypeRegistry& registry);

    // An empty list (or no text to show it in) changes nothing and
    // schedules nothing.
    void Change();
};

void RegisterChangeTextType(engine::TypeRegistry& registry);
