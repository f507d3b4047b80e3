#pragma once
// How a renderer's surface is drawn: a shader name and named properties
// (colours, floats, textures with their offset and scale). Renderers share
// a material until one asks for its own `material`, which copies it. A new
// material has "_Color" white and an empty "_MainTex", as the standard
// shader does. Loaded by name from "<name>.material.json":
//   {"shader": "Standard", "colors": {"_Color": [1, 0, 0, 1]},
//    "floats": {"_Glossiness": 0.5}}

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material : public Object {
public:
    explicit Material(std::string shaderName = "Standard");
    // A copy with every property; named like the original.
    std::unique_ptr<Material> Clone() const;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2D* texture) { SetTexture("_MainTex", texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    // Setting adds the property. Reading one the material lacks logs
    // "Material <name> doesn't have a <kind> property '<property>'" and
    // gives black, 0 or none.
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) {
        SetFloat(property, static_cast<float>(value));
    }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetTexture(std::string_view property, Texture2D* texture);
    Texture2D* GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The loader Resources uses for Material; none (logged) when the file
    // is missing or malformed.
    static std::unique_ptr<Material> LoadResource(std::string_view name);

private:
    struct TextureSlot {
        Ref<Texture2D> texture;
        Vector2 offset;
        Vector2 scale{1.0f, 1.0f};
    };
    void Missing(std::string_view kind, std::string_view property) const;

    std::string shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
