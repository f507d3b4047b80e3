#pragma once
// A TransformAdjust whose value is drawn at random, per axis, between two
// bounds before the first frame, and applied once.

#include "engine/math/Vector3.h"
#include "ui/util/TransformAdjust.h"

class TransformAdjustRandom : public TransformAdjust {
public:
    engine::Vector3 randomStartValue;
    engine::Vector3 randomEndValue;

    // Draws adjustValue (both bounds included), then Adjust.
    void RandomValue();

protected:
    void Start() override { RandomValue(); }
};
