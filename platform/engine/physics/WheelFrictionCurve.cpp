/*
 * Evaluate maps slip to grip and SlipFor maps grip back to slip; they are inverses up to the
 * extremum, which lets a caller test whether a wanted force holds.
 */
#include "engine/physics/WheelFrictionCurve.h"

#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    if (!std::isfinite(s)) s = asymptoteSlip;
    float value;
    if (extremumSlip > 0.0f && s < extremumSlip) {
        // Rising: steepest at no slip, flat at the extremum.
        float t = s / extremumSlip;
        // Half the extremum slip already gives 0.75 of the peak.
        value = extremumValue * t * (2.0f - t);
    } else if (asymptoteSlip > extremumSlip && s < asymptoteSlip) {
        float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        float smooth = u * u * (3.0f - 2.0f * u);
        value = extremumValue + (asymptoteValue - extremumValue) * smooth;
    } else {
        value = asymptoteValue;
    }
    return value * stiffness;
}

float WheelFrictionCurve::SlipFor(float grip) const {
    float peak = extremumValue * stiffness;
    // Written as a negation so that a NaN peak also returns here, before the divisions.
    if (!(peak > 0.0f)) return asymptoteSlip;
    float y = std::fabs(grip);
    // Solves y = peak * t * (2 - t) for t.
    if (y <= peak) return extremumSlip * (1.0f - std::sqrt(1.0f - y / peak));
    return extremumSlip * (y / peak);
}

}  // namespace engine
