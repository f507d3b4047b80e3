/*
 * Builds new strings from views without changing the input, working byte by byte rather than by
 * character. The trimming functions and the white-space test share one set of white-space bytes,
 * and case mapping and case-blind comparison share the two ASCII letter helpers. Searches turn the
 * npos of the standard library into an empty result, false or -1.
 */
#include "engine/text/Strings.h"

namespace engine::text {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Plain range arithmetic instead of std::toupper, whose result depends on the C locale and which
// is undefined for negative char values such as UTF-8 bytes.
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ToUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Upper(c);
    return out;
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folding never changes a length, so unequal sizes settle the answer, and the loop may index b
    // with a's range.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string Trim(std::string_view s, std::string_view chars) {
    size_t first = s.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    // Some byte outside the set exists at this point, so last cannot be npos and is at least
    // first.
    size_t last = s.find_last_not_of(chars);
    return std::string(s.substr(first, last - first + 1));
}

std::string Trim(std::string_view s) {
    return Trim(s, kWhiteSpace);
}

std::string TrimStart(std::string_view s) {
    size_t first = s.find_first_not_of(kWhiteSpace);
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string TrimEnd(std::string_view s) {
    size_t last = s.find_last_not_of(kWhiteSpace);
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

bool IsNullOrWhiteSpace(std::string_view s) {
    return s.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, bool removeEmpty) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        if (!(removeEmpty && s.empty())) parts.emplace_back(s);
        return parts;
    }
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        // After a trailing separator start equals s.size(), which substr accepts: "a," gives "a"
        // and an empty part. Empty text likewise gives one empty part, or none with removeEmpty.
        std::string_view part = s.substr(start, at == std::string_view::npos ? s.npos : at - start);
        if (!(removeEmpty && part.empty())) parts.emplace_back(part);
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return parts;
}

std::vector<std::string> Split(std::string_view s, char separator, bool removeEmpty) {
    return Split(s, std::string_view(&separator, 1), removeEmpty);
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position without moving start on, so the loop below would
    // never end.
    if (from.empty()) return std::string(s);
    std::string out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(s.substr(start, at - start));
        out.append(to);
        // The search resumes behind the match in the source, so inserted text is not searched
        // again: replacing "a" by "aa" in "aba" gives "aabaa".
        start = at + from.size();
    }
    out.append(s.substr(start));
    return out;
}

std::string PadLeft(std::string_view s, size_t width, char fill) {
    std::string out(s);
    if (out.size() < width) out.insert(0, width - out.size(), fill);
    return out;
}

std::string PadRight(std::string_view s, size_t width, char fill) {
    std::string out(s);
    if (out.size() < width) out.append(width - out.size(), fill);
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}
bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

int IndexOf(std::string_view s, std::string_view part) {
    size_t at = s.find(part);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// An empty part is found at the end here but at the start in IndexOf: for "abc" the answers are 3
// and 0.
int LastIndexOf(std::string_view s, std::string_view part) {
    size_t at = s.rfind(part);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace engine::text
