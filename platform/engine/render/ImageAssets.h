#pragma once
// Textures and sprites by resource name: resources/<name>.png (else .jpg,
// .jpeg) decoded to RGBA, the sprite taking the whole picture with the
// settings of its sidecar. "Solid/<colour>" names a generated texture of
// one colour ("Solid/white", "Solid/#FF8000") for content without a file.

#include <string_view>

#include "engine/assets/Resources.h"

namespace engine {

class TypeRegistry;

class ImageAssets {
public:
    static Resources::Asset LoadTexture(std::string_view name);
    static Resources::Asset LoadSprite(std::string_view name);
};

// Installs the texture and sprite loaders.
void RegisterEngineImageTypes(TypeRegistry& registry);

}  // namespace engine
