/*
 * Judges links by their scheme and starts the desktop opener for web links. Check rejects empty
 * text and control characters first, then takes the scheme from SchemeOf and looks it up in a
 * fixed table. HandToDesktop runs Check itself, so it does not depend on the caller having done
 * so. It takes fewer schemes than Check: a mailto link can pass Check and still get false here.
 */
#include "engine/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <thread>

extern char** environ;

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kAllowedSchemes = {
    "http", "https", "market", "itms", "itms-apps", "mailto",
};

}  // namespace

std::string UrlOpener::SchemeOf(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    // RFC 3986: a letter, then letters, digits, '+', '-' or '.'.
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

// Compares exactly, so the scheme must already be in lower case, as SchemeOf returns it.
bool UrlOpener::IsAllowedScheme(std::string_view scheme) {
    for (std::string_view allowed : kAllowedSchemes)
        if (scheme == allowed) return true;
    return false;
}

std::string UrlOpener::Check(std::string_view url) {
    if (url.empty()) return "the link is empty";
    for (char c : url) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return "the link contains control characters";
    }
    std::string scheme = SchemeOf(url);
    if (scheme.empty()) return "the link has no scheme";
    if (!IsAllowedScheme(scheme)) return "scheme \"" + scheme + "\" is not allowed";
    return {};
}

bool UrlOpener::HandToDesktop(const std::string& url) {
    std::string scheme = SchemeOf(url);
    if (scheme != "http" && scheme != "https") return false;
    if (!Check(url).empty()) return false;
    std::string program = "xdg-open";
    // The link starts with a checked scheme, so it cannot pass for an option.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns 0 on success. True therefore means only that the
    // program was started; its exit status is dropped.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // Reap it off the main thread so a slow browser start never stalls a frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
