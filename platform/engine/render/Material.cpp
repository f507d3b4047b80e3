/*
 * Holds a material's named colours, floats and textures, and reads materials from JSON resources.
 * Each setter creates the property if it is new, so a getter's error means that nothing has set
 * that name on this material. A getter with nothing to return logs the name through Missing and
 * gives a fallback value instead of failing. LoadResource fills a material through the same
 * setters and hands it over only once the colours and floats have all been read.
 */
#include "engine/render/Material.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine {

// A new material starts with a white _Color and a _MainTex entry, so reading these two logs no
// error even before they are set.
Material::Material(std::string shaderName) : shader_(std::move(shaderName)) {
    colors_["_Color"] = Color(1.0f, 1.0f, 1.0f, 1.0f);
    textures_["_MainTex"] = {};
}

// The copied maps replace the constructor's defaults, and later changes to the copy's properties
// leave this material alone.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(shader_);
    copy->SetName(GetName());
    copy->colors_ = colors_;
    copy->floats_ = floats_;
    copy->textures_ = textures_;
    return copy;
}

void Material::Missing(std::string_view kind, std::string_view property) const {
    Debug::LogError("Material " + GetName() + " doesn't have a " + std::string(kind) +
                    " property '" + std::string(property) + "'");
}

void Material::SetColor(std::string_view property, const Color& value) {
    colors_.insert_or_assign(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    if (it != colors_.end()) return it->second;
    Missing("color", property);
    return Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    if (it != floats_.end()) return it->second;
    Missing("float", property);
    return 0.0f;
}

void Material::SetTexture(std::string_view property, Texture2D* texture) {
    textures_[std::string(property)].texture = texture;
}

Texture2D* Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    if (it != textures_.end()) return it->second.texture.Get();
    Missing("texture", property);
    return nullptr;
}

// Setting an offset for an unknown name makes an entry without assigning a texture; HasProperty
// then reports the name and GetTexture logs no error for it.
void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    textures_[std::string(property)].offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto it = textures_.find(property);
    if (it != textures_.end()) return it->second.offset;
    Missing("texture", property);
    return {};
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    textures_[std::string(property)].scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    auto it = textures_.find(property);
    if (it != textures_.end()) return it->second.scale;
    Missing("texture", property);
    return {1.0f, 1.0f};
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

std::unique_ptr<Material> Material::LoadResource(std::string_view name) {
    auto path = Resources::ResourcePath("Resources.Load", name, ".material.json");
    if (!path) return nullptr;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) {
        Debug::LogError("Resources.Load: no material named \"" + std::string(name) + "\" under " +
                        (Resources::Root() / "resources").string());
        return nullptr;
    }
    auto text = Resources::ReadFile(*path);
    if (!text) return nullptr;
    // A failed parse becomes a discarded value, so one test below covers bad JSON and a non-object
    // alike.
    nlohmann::json j =
            JsonInput::Parse(*text).value_or(nlohmann::json::value_t::discarded);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("Resources.Load: " + path->string() + " is not a JSON object.");
        return nullptr;
    }
    // value() and get() throw on a wrong type, including a shader that is not a string; the catch
    // turns that into a null result.
    try {
        auto material = std::make_unique<Material>(j.value("shader", std::string("Standard")));
        material->SetName(std::string(name));
        // Named copies, because items() only refers to the object it is called on; a temporary
        // could be gone before the loop ran.
        const nlohmann::json colors = j.value("colors", nlohmann::json::object());
        const nlohmann::json floats = j.value("floats", nlohmann::json::object());
        for (const auto& [key, value] : colors.items()) {
            auto c = value.get<std::vector<float>>();
            // [1, 0.5, 0] is taken with alpha 1, two numbers fail the whole load, and entries past
            // the fourth are ignored.
            if (c.size() < 3) {
                Debug::LogError("Resources.Load: " + path->string() + ": colour " + key +
                                " needs at least r, g and b.");
                return nullptr;
            }
            material->SetColor(key, Color(c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f));
        }
        for (const auto& [key, value] : floats.items()) {
            material->SetFloat(key, value.get<float>());
        }
        return material;
    } catch (const nlohmann::json::exception&) {
        Debug::LogError("Resources.Load: " + path->string() +
                        " has a colour or float that cannot be read.");
        return nullptr;
    }
}

}  // namespace engine
