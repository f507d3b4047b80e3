#pragma once
// A marker that scenes may carry; it has no behaviour.

#include "engine/routine/MonoBehaviour.h"

class SetScreen : public engine::MonoBehaviour {};
