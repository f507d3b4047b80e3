#include "game/shell/GameRuntime.h"
