#include "notify/NotificationCenter.h"
