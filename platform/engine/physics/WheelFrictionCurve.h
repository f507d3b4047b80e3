#pragma once
// Tyre grip as a function of slip, and the suspension spring of a wheel.
// The friction curve rises from (0, 0) to the extremum, falls to the
// asymptote and stays there; every value is scaled by `stiffness`. A value
// is a friction coefficient: the force it allows is value times the load.

namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 1.0f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 2.0f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Grip at this slip (its sign ignored), stiffness included.
    float Evaluate(float slip) const;
    // The slip at which the curve gives `grip` on its rising part; beyond
    // the extremum, the slip grows in proportion to the grip asked for.
    float SlipFor(float grip) const;
};

struct JointSpring {
    // Newtons per metre of compression.
    float spring = 35000.0f;
    // Newton seconds per metre.
    float damper = 4500.0f;
    // Rest point along the travel: 0 fully extended, 1 fully compressed.
    float targetPosition = 0.5f;
};

}  // namespace engine
