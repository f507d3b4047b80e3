/*
 * Builds textures and sprites for Resources from a resource name. A sprite starts from the texture
 * of the same name, fetched through Resources::Load rather than LoadTexture, so the texture loader
 * must be registered before sprites are asked for.
 */
#include "engine/render/ImageAssets.h"

#include <filesystem>

#include "engine/assets/ResourceName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/Sprite.h"
#include "engine/image/SpriteSidecar.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr std::string_view kSolidPrefix = "Solid/";

}  // namespace

Resources::Asset ImageAssets::LoadTexture(std::string_view name) {
    // "Solid/white" passes "white" on but keeps the full name as the texture's name.
    if (name.starts_with(kSolidPrefix)) {
        auto texture = Texture2D::CreateSolid(name.substr(kSolidPrefix.size()));
        texture->SetName(std::string(name));
        return texture;
    }
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        auto path = Resources::ResourcePath("Resources.Load", name, extension);
        if (!path) return nullptr;
        std::error_code error;
        // With an error code a failed check does not throw; it counts as no file and the next
        // extension is tried.
        if (!std::filesystem::is_regular_file(*path, error)) continue;
        auto bytes = Resources::ReadFile(*path);
        // A picture that exists but cannot be read ends the search, so a .jpg never stands in for
        // an unreadable .png.
        if (!bytes) return nullptr;
        return ImageDecoder::Decode(*bytes, name);
    }
    Debug::LogError("Resources.Load: no picture named \"" + ResourceName::Printable(name) +
                    "\" under " + (Resources::Root() / "resources").string());
    return nullptr;
}

Resources::Asset ImageAssets::LoadSprite(std::string_view name) {
    // The texture is an asset of its own, so both share one decoded copy.
    Ref<Texture2D> texture = Resources::Load<Texture2D>(name);
    if (!texture) return nullptr;
    SpriteSidecar settings;
    if (auto path = Resources::ResourcePath("Resources.Load", name, ".sprite.json")) {
        std::error_code error;
        if (std::filesystem::is_regular_file(*path, error)) {
            // Without a readable sidecar the settings keep SpriteSidecar's defaults.
            if (auto text = Resources::ReadFile(*path))
                settings = SpriteSidecar::Parse(*text, name, texture->width(), texture->height());
        }
    }
    auto sprite = Sprite::Create(
        texture.Get(),
        Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        settings.pivot, settings.pixelsPerUnit, settings.border);
    sprite->SetName(std::string(name));
    return sprite;
}

void RegisterEngineImageTypes(TypeRegistry&) {
    Resources::RegisterLoader<Texture2D>(ImageAssets::LoadTexture);
    Resources::RegisterLoader<Sprite>(ImageAssets::LoadSprite);
}

}  // namespace engine
