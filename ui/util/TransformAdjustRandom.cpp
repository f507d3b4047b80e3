/*
 * Draws each axis independently, overwrites adjustValue with the result and applies it; with
 * Addition, repeated RandomValue calls accumulate.
 */
#include "ui/util/TransformAdjustRandom.h"

#include "engine/random/Random.h"

void TransformAdjustRandom::RandomValue() {
    using engine::Random;
    adjustValue = engine::Vector3(Random::Range(randomStartValue.x, randomEndValue.x),
                                  Random::Range(randomStartValue.y, randomEndValue.y),
                                  Random::Range(randomStartValue.z, randomEndValue.z));
    Adjust();
}
