#pragma once
// The boarding trigger placed at a truck or car the walker gets into; it
// behaves exactly as every boarding trigger does.

#include "game/player/BoardingTrigger.h"

class RideTriger : public BoardingTrigger {};
