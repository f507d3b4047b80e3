/*
 * Expands patterns with numbered items into text. FormatList scans the pattern once from left to
 * right, copies literal text, and for each item splits off format and alignment, then asks the
 * FormatArg at that index for its text. Inserted values are not scanned again, so braces inside an
 * argument come out unchanged.
 */
#include "engine/text/Format.h"

#include <charconv>

#include "engine/log/Debug.h"

namespace engine::text {

// The copy constructor relies on this too. Copying text_ blindly would leave it pointing into the
// other object, which may die first; owned_ has to be assigned before the view is taken from it.
FormatArg& FormatArg::operator=(const FormatArg& other) {
    kind_ = other.kind_;
    bits_ = other.bits_;
    i_ = other.i_;
    u_ = other.u_;
    d_ = other.d_;
    owned_ = other.owned_;
    // A view into the other's own copy must point at ours instead.
    bool ownsText = !other.owned_.empty() && other.text_.data() == other.owned_.data();
    text_ = ownsText ? std::string_view(owned_) : other.text_;
    return *this;
}

// Integers are stored in 64 bits, so bits_ carries the argument's real width along. A float was
// widened to double, and casting it back restores the exact value, so it prints as a float.
std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
        case Kind::Bool:
            return text::ToString(u_ != 0);
        case Kind::Signed:
            return detail::FormatSigned(i_, bits_, format);
        case Kind::Unsigned:
            return detail::FormatUnsigned(u_, bits_, format);
        case Kind::Single:
            return text::ToString(static_cast<float>(d_), format);
        case Kind::Double:
            return text::ToString(d_, format);
        case Kind::Text:
            return std::string(text_);
    }
    return {};
}

namespace {

void ReportBadItem(std::string_view pattern, std::string_view why) {
    Debug::LogError("Format: " + std::string(why) + " in \"" + std::string(pattern) + "\"");
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // "}}" and a lone "}" both come out as one brace; only the step differs.
        if (c == '}') {
            out.push_back('}');
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            ReportBadItem(pattern, "unclosed brace");
            out.append(pattern.substr(i));
            break;
        }
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        std::string_view formatText;
        // The colon is split off before the comma is looked for, so a comma inside the format
        // isn't taken for an alignment. "{0,8:N2}" gives format "N2", then alignment 8 and index
        // 0.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            formatText = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            // from_chars doesn't skip leading spaces, so "{0, 8}" needs them trimmed first.
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            std::from_chars(a.data(), a.data() + a.size(), alignment);
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        size_t index = 0;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        // The whole item must be a number in range: an empty item, "1a" and "-1" are all refused,
        // as is index 2 with two arguments.
        if (ec != std::errc() || end != item.data() + item.size() || index >= args.size()) {
            ReportBadItem(pattern, "no argument for {" + std::string(item) + "}");
            out.append(pattern.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string value = args[index].ToString(formatText);
        size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        // Alignment 5 turns "42" into three spaces and "42"; -5 puts the spaces after it. A longer
        // value is never cut.
        if (value.size() < width) {
            if (alignment > 0) {
                value.insert(0, width - value.size(), ' ');
            } else {
                value.append(width - value.size(), ' ');
            }
        }
        out += value;
        i = close + 1;
    }
    return out;
}

}  // namespace engine::text
