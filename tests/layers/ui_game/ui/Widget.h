#include "game/menus/SoundSetting.h"
