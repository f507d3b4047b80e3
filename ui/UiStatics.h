#pragma once
// The one list of the UI framework's class statics: each is defined in
// UiStatics.cpp and put back to its starting value there whenever a world
// is made (engine::WorldStatics), so no world sees the last one's instance,
// lists or scene name.

struct UiStatics {
    static void Reset();
};
