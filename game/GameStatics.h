#pragma once
// The one list of the game's class statics: each is defined in
// GameStatics.cpp and put back to its starting value there whenever a world
// is made (engine::WorldStatics), so a second world in one program starts
// with no claimed instance, no shared sound lists and game data to load.

struct GameStatics {
    static void Reset();
};
