#pragma once
// Checks the names under which assets are loaded. A resource name is a
// relative, slash-separated path inside the assets root; anything that could
// step outside it (a ".." part, an absolute path, a backslash, a NUL byte)
// is refused, so content and callers can never make the game read other files.

#include <string>
#include <string_view>

namespace engine {

class ResourceName {
public:
    // Empty when `name` is acceptable, else a short reason for the log.
    static std::string Problem(std::string_view name);
    static bool IsValid(std::string_view name) { return Problem(name).empty(); }
    // The name with control bytes written as \xNN, for log lines.
    static std::string Printable(std::string_view name);
};

}  // namespace engine
