#pragma once
// The one world a fuzz program runs its inputs in: made on first use and
// kept for the life of the process, as libFuzzer calls the target once per
// input. Every type of the system is registered and every service the game
// runs on is installed, with the preference store in a temporary folder and
// the assets root of the source tree, so scene and template inputs can name
// real types and stored templates. Logging goes nowhere.

#include "engine/core/World.h"

namespace fuzzing {

engine::World& SharedWorld();

}  // namespace fuzzing
