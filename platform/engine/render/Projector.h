#pragma once
// A light or decal cast through a frustum in front of its object (along its
// forward axis), drawn with a material onto whatever the frustum reaches.
// The software presenter does not paint projected light; the model holds
// what the scene sets and answers which points a projector reaches while
// it is enabled.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

class Projector : public Behaviour {
public:
    // World units along the forward axis, near < far.
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    // Degrees, the vertical opening of a perspective frustum.
    float fieldOfView = 60.0f;
    // Width over height of the frustum.
    float aspectRatio = 1.0f;
    bool orthographic = false;
    // Half the height of an orthographic frustum, world units.
    float orthographicSize = 2.0f;
    Ref<Material> material;
    // Layer mask of what the projector leaves unlit.
    int ignoreLayers = 0;

    // Whether the frustum holds `worldPoint` (scale of the object ignored).
    // False while the projector is not active and enabled.
    bool Reaches(const Vector3& worldPoint) const;
};

}  // namespace engine
