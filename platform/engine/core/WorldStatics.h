#pragma once
// Class statics of the libraries above the engine (a last scene name, a
// cached widget list, a claimed instance) live for the whole run. Each
// library lists them in one reset function and registers it here; every new
// world runs every registered reset before anything of it runs, so two
// worlds in one program never see each other's leftovers.

namespace engine {

class WorldStatics {
public:
    using Reset = void (*)();
    // For a namespace-scope constant in the file that defines the library's
    // statics (so the registration is linked wherever they are used).
    // Always true; a reset registered twice runs once.
    static bool Register(Reset reset);
    // Called by the World as it is made.
    static void RunResets();
};

}  // namespace engine
