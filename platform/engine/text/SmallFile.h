#pragma once
// Reads a whole file that must stay small (a settings file, a script, an
// asset) in one checked step: missing, not a regular file, larger than the
// caller's cap, or unreadable each give no text and a reason the caller
// puts in its own log line. Nothing is thrown.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct SmallFileRead {
    enum class Outcome { Read, Missing, TooLarge, Unreadable };
    Outcome outcome = Outcome::Missing;
    std::string text;  // the content when Read
    // Words for a log line: "not found", "larger than 65536 bytes", ...
    std::string why;
    bool ok() const { return outcome == Outcome::Read; }
};

// The cap is checked before reading and again on what was read, so a file
// growing meanwhile cannot slip past it.
SmallFileRead ReadSmallFile(const std::filesystem::path& path, uintmax_t maxBytes);

}  // namespace engine
