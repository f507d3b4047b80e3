#pragma once
// A drop shadow under the graphic on the same object: a copy in
// `effectColor` offset by `effectDistance` (canvas units; x right, y up).
// A presenter draws it; the model keeps the settings.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Shadow : public Behaviour {
public:
    Color effectColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Vector2 effectDistance{1.0f, -1.0f};
    // Multiply the shadow's alpha by the graphic's.
    bool useGraphicAlpha = true;

    // The offsets at which copies are drawn.
    virtual std::vector<Vector2> CopyOffsets() const { return {effectDistance}; }
};

}  // namespace engine
