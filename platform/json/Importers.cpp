#include "json/Importers.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace jsonmap {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// from_chars is locale-independent and rejects trailing garbage once we
// check that it consumed the whole text.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    text = Trim(text);
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (text.front() == '+') text.remove_prefix(1);
    }
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

template <class T>
void AddNumber(Importers& importers) {
    importers.Add<T>([](std::string_view text, T& out) { return ParseWhole(text, out); });
}

}  // namespace

Importers Importers::Numeric() {
    Importers importers;
    AddNumber<int32_t>(importers);
    AddNumber<int64_t>(importers);
    AddNumber<uint32_t>(importers);
    AddNumber<uint64_t>(importers);
    AddNumber<float>(importers);
    AddNumber<double>(importers);
    importers.Add<bool>([](std::string_view text, bool& out) {
        text = Trim(text);
        if (text == "true" || text == "True") {
            out = true;
            return true;
        }
        if (text == "false" || text == "False") {
            out = false;
            return true;
        }
        return false;
    });
    return importers;
}

}  // namespace jsonmap
