#pragma once
// A light in the scene: its kind, colour, intensity, reach and shadows.
// The presenter shades meshes by the first enabled directional light.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;
    // World units; point and spot lights only.
    float range = 10.0f;
    // Degrees; spot lights only.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
