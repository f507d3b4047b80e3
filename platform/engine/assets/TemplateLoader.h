#pragma once
// Loads stored templates for Resources: resources/<name>.json read as a
// template file into one object tree that waits, never live, on the
// template shelf until Instantiate copies it.

#include <string_view>

#include "engine/assets/Resources.h"

namespace engine {

class TemplateLoader {
public:
    // The template's root as a world-owned asset, or none (logged) when the
    // file is missing or malformed or there is no World.
    static Resources::Asset Load(std::string_view name);
};

}  // namespace engine
