/*
 * Reads a file into a string under a byte limit and reports success and failure through one result
 * object. The checks run in order from existence and kind to size, opening and the read itself,
 * and the first that fails ends the call.
 */
#include "engine/text/SmallFile.h"

#include <fstream>

namespace engine {

SmallFileRead ReadSmallFile(const std::filesystem::path& path, uintmax_t maxBytes) {
    SmallFileRead result;
    const auto tooLarge = [&] {
        result.outcome = SmallFileRead::Outcome::TooLarge;
        result.why = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    };
    const auto unreadable = [&](std::string why) {
        result.outcome = SmallFileRead::Outcome::Unreadable;
        result.why = std::move(why);
        return result;
    };
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        // The outcome is already Missing by default, so only the reason is filled in.
        result.why = "not found";
        return result;
    }
    if (!std::filesystem::is_regular_file(status)) return unreadable("not a regular file");
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return unreadable("unreadable (" + ec.message() + ")");
    if (size > maxBytes) return tooLarge();
    std::ifstream in(path, std::ios::binary);
    if (!in) return unreadable("cannot be opened");
    std::string text;
    text.reserve(static_cast<size_t>(size));
    char chunk[16384];
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto n = static_cast<size_t>(in.gcount());
        // Tested before the append, so the text never exceeds maxBytes; a file of exactly maxBytes
        // still passes.
        if (text.size() + n > maxBytes) return tooLarge();  // it grew meanwhile
        text.append(chunk, n);
    }
    // Reaching the end sets eof and fail but not bad, so a normal finish passes this test.
    if (in.bad()) return unreadable("cannot be read");
    result.outcome = SmallFileRead::Outcome::Read;
    result.text = std::move(text);
    return result;
}

}  // namespace engine
