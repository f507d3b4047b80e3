#pragma once
// Demonstrates the type-name finder: before its first frame it collects,
// from its own object down, the components whose type is named
// `targetTypeName`.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"

namespace ExtensityMethodLibrary {

class DemoScript1 : public engine::MonoBehaviour {
public:
    bool includeInactive = false;
    std::string targetTypeName;
    std::vector<engine::Ref<engine::Component>> list;
    engine::Ref<engine::Component> current;

    void Start() override { GetComponentList(); }
    void GetComponentList();
};

// Carries nothing; a marker type for the finder's demonstration scenes.
class DemoScript2 : public engine::MonoBehaviour {};

}  // namespace ExtensityMethodLibrary
