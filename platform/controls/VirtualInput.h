#pragma once
// The static face of the virtual input that game code reads and controls
// write: axes by name in the current world's registry. Reading an axis
// that no control registered falls back to the engine's input axis of the
// same name, so the keyboard drives the game where no touch control does;
// a registered axis that reads 0 also yields to a non-zero engine axis.

#include <memory>
#include <string_view>

#include "controls/VirtualAxis.h"

namespace controls {

class VirtualInput {
public:
    static bool AxisExists(std::string_view name);
    // False, with a logged error, for a name registered already.
    static bool RegisterVirtualAxis(std::shared_ptr<VirtualAxis> axis);
    static void UnRegisterVirtualAxis(std::string_view name);
    // None when no axis of that name is registered.
    static std::shared_ptr<VirtualAxis> VirtualAxisReference(std::string_view name);
    // The registered axis if there is one, else a new one registered under
    // that name.
    static std::shared_ptr<VirtualAxis> FindOrRegister(std::string_view name);

    // A name that neither the virtual input nor the engine knows logs the
    // engine's "Input Axis <name> is not setup." and reads 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // Setting an axis nobody registered logs an error and changes nothing.
    static void SetAxis(std::string_view name, float value);
    static void SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
    static void SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
    static void SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }
};

}  // namespace controls
