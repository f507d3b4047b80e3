/*
 * Turns the argument list into an Options value and holds the matching help text. One pass from
 * left to right matches each argument by its exact name; an option that takes a value pulls in the
 * next argument through a local lambda, which moves the loop on past it. The first bad argument
 * ends the pass, and the options read so far come back beside the error, so a caller has to look
 * at the error first. The help text is separate from the matching, so a new option has to be added
 * to both.
 */
#include "Options.h"

#include <charconv>

namespace app {

namespace {

// The end check refuses trailing characters: "12x" stops at the x and fails. A number too large
// for long fails through ec. "-5" is parsed and then refused by the sign test, so out can hold a
// value even when the result is false.
bool ParseCount(const std::string& text, long& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

std::string Usage() {
    return "usage: parking [--frames N] [--data DIR] [--input FILE] [--assets DIR] [--fixed-step]\n"
           "               [--scene NAME] [--promo-server URL] [--promo-ca FILE] [--promo-check]\n"
           "               [--headless] [--screenshot FILE]\n"
           "               [--open-links]\n"
           "  --frames N     run N frames, then quit (default: until the game quits)\n"
           "  --data DIR     folder for saved progress (default: the user's data folder)\n"
           "  --input FILE   scripted input to play back\n"
           "  --assets DIR   assets folder (default: the one the game was built with)\n"
           "  --fixed-step   advance the clock by 1/60 s per frame instead of real time\n"
           "                 and never wait between frames\n"
           "  --scene NAME   start in this scene of the build list instead of its first\n"
           "  --headless     no window even where a display exists (the default without one)\n"
           "  --screenshot FILE  write the last frame as a PNG picture\n"
           "  --promo-server URL  promotion server address (https), over promotion.json\n"
           "  --promo-ca FILE     extra certificate authority to trust for it\n"
           "  --promo-check       ask the promotion server once, print the outcome, exit 0 or 1\n"
           "  --open-links   hand the web links the game opens to the desktop (default: only logged)\n";
}

// A repeated option overwrites the earlier value, so the last one wins. --help does not end the
// pass: "--help --bogus" still comes back as an error.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures i by reference, so that taking a value also makes the loop skip it. An empty
        // argument counts as missing, and out is left alone on failure.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = a + " needs a value";
                return false;
            }
            // "--data --frames 5" means a forgotten value, not a folder
            // named "--frames".
            if (args[i + 1].rfind("--", 0) == 0) {
                result.error = a + " needs a value, not the option '" + args[i + 1] + "'";
                return false;
            }
            // Only a double dash is refused above, so the "-5" in "--frames -5" gets through and
            // is turned down by ParseCount.
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            std::string text;
            if (!value(text)) return result;
            long n = 0;
            if (!ParseCount(text, n)) {
                result.error = "--frames needs a whole number of at least 0, not '" + text + "'";
                return result;
            }
            // Zero is stored as a set value, which differs from leaving the option out: unset
            // means no limit.
            o.frames = n;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return result;
        } else if (a == "--input") {
            if (!value(o.inputFile)) return result;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return result;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return result;
        } else if (a == "--promo-server") {
            if (!value(o.promoServer)) return result;
        } else if (a == "--promo-ca") {
            if (!value(o.promoCa)) return result;
        } else if (a == "--promo-check") {
            o.promoCheck = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return result;
        } else if (a == "--open-links") {
            o.openLinks = true;
        } else {
            result.error = "unknown argument '" + a + "'";
            return result;
        }
    }
    return result;
}

}  // namespace app
