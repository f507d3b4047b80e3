#pragma once
// An outline around the graphic on the same object: four shadow copies,
// one per diagonal, at `effectDistance`.

#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
public:
    std::vector<Vector2> CopyOffsets() const override {
        const Vector2 d = effectDistance;
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
};

}  // namespace engine
