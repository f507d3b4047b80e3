#pragma once
// Draws a mesh with its materials. There is no mesh data here, so its
// local bounds are what the scene sets (a unit cube by default).

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
