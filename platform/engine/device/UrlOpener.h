#pragma once
// Decides which links the game may open and hands the safe ones to the
// desktop. Only a fixed table of schemes passes; a link with control
// characters never does, since it could smuggle arguments or headers into
// whatever opens it. The desktop hand-off starts xdg-open directly with the
// link as its only argument, never through a shell.

#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    // The scheme in lower case, or empty when the text has none.
    static std::string SchemeOf(std::string_view url);
    static bool IsAllowedScheme(std::string_view scheme);
    // Empty when `url` may be opened, else the reason it may not.
    static std::string Check(std::string_view url);
    // Starts xdg-open for http and https links; false when it could not be
    // started or the scheme is not one a desktop browser takes.
    static bool HandToDesktop(const std::string& url);
};

}  // namespace engine
