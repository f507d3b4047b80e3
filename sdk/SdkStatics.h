#pragma once
// The one list of the SDK layer's class statics: each is defined in
// SdkStatics.cpp and put back to its start value there whenever a world is
// made (engine::WorldStatics), so every world starts without a hub, a
// wrapper, a bootstrap or a banner state of an earlier one.

struct SdkStatics {
    static void Reset();
};
