#pragma once
// The boarding trigger placed at a tall vehicle (a snowcat) the walker climbs up into; it
// behaves exactly as every boarding trigger does.

#include "game/player/BoardingTrigger.h"

class GoUpTriger : public BoardingTrigger {};
