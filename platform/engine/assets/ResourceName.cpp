/*
 * Judges a name by its text alone, without asking the file system. Problem checks the whole string
 * first, then walks its slash-separated parts, and returns the first reason it meets.
 */
#include "engine/assets/ResourceName.h"

#include <cstdio>

namespace engine {

std::string ResourceName::Problem(std::string_view name) {
    // Has to come first, because front() below needs at least one character.
    if (name.empty()) return "empty name";
    if (name.find('\0') != std::string_view::npos) return "contains a NUL byte";
    if (name.find('\\') != std::string_view::npos) return "contains a backslash";
    if (name.front() == '/') return "absolute path";
    size_t start = 0;
    // The <= gives a trailing slash its empty last part: for "a/" start reaches 2, the size, and
    // the name is refused. For "a/b" start ends at 4, past the size of 3, and the walk stops.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") return "steps out of the assets root";
        // Empty and "." parts are harmless to the file system but would give
        // one asset several names, and with them several cache entries.
        if (part.empty() || part == ".") return "empty or '.' path part";
        start = end + 1;
    }
    return {};
}

std::string ResourceName::Printable(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control bytes;
        // this way UTF-8 text passes unchanged.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // Room for four characters and the terminator; a newline becomes \x0A.
            char buffer[5];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
