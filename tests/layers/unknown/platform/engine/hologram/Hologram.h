#include "engine/log/Debug.h"
