#pragma once
// Adds to, multiplies or sets one property of its object's transform
// (position, rotation or scale, in world, own or local space) by a fixed
// value. It does nothing by itself; Adjust runs from UI events, the editor
// or the helpers built on it.

#include <cstdint>

#include "engine/routine/MonoBehaviour.h"
#include "engine/math/Vector3.h"

enum class TransformAdjustSpace : int32_t { World = 0, Self = 1, Local = 2 };
enum class TransformProperties : int32_t { Position = 0, Rotaition = 1, Scale = 2 };
enum class TransformAdjustCalculation : int32_t { Addition = 0, multiply = 1, SetValue = 2 };

class TransformAdjust : public engine::MonoBehaviour {
public:
    TransformAdjustSpace targetSpace = TransformAdjustSpace::Self;
    TransformProperties targetProperties = TransformProperties::Position;
    TransformAdjustCalculation targetCaculation = TransformAdjustCalculation::Addition;
    engine::Vector3 adjustValue;

    // The value targetProperties and targetSpace select; rotations as
    // Euler degrees, scale always local.
    engine::Vector3 CurrentValue() const;
    void SetCurrentValue(const engine::Vector3& value);
    void Adjust();
};
