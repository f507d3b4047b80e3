#pragma once
// Composite formatting: Format("{0} and {1:D2}", a, b). Items are
// {index[,alignment][:format]} with the number formats of NumberFormat.h;
// "{{" and "}}" are literal braces. A bad item (missing index, unclosed
// brace) is logged as an error and left in the text as written.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberFormat.h"

namespace engine::text {

template <typename T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a composite format, captured by value or by view: it
// must not outlive the Format call it was made for.
class FormatArg {
public:
    FormatArg(bool v) : kind_(Kind::Bool) { u_ = v ? 1 : 0; }
    FormatArg(char v) : kind_(Kind::Text), owned_(1, v) { text_ = owned_; }
    FormatArg(float v) : kind_(Kind::Single) { d_ = v; }
    FormatArg(double v) : kind_(Kind::Double) { d_ = v; }
    template <Integer T>
    FormatArg(T v) : bits_(sizeof(T) * 8) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            i_ = v;
        } else {
            kind_ = Kind::Unsigned;
            u_ = v;
        }
    }
    // A null C string prints as nothing.
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    template <HasToString T>
    FormatArg(const T& v) : kind_(Kind::Text), owned_(v.ToString()) {
        text_ = owned_;
    }
    template <typename T>
    requires std::is_enum_v<T> FormatArg(T)
    = delete;  // pass the enum's name: its number is rarely what a reader wants

    FormatArg(const FormatArg& other) { *this = other; }
    FormatArg& operator=(const FormatArg& other);

    // The argument's text under `format` (ignored for flags and text).
    std::string ToString(std::string_view format) const;

private:
    enum class Kind { Bool, Signed, Unsigned, Single, Double, Text };
    Kind kind_ = Kind::Text;
    int bits_ = 64;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    double d_ = 0;
    std::string owned_;
    std::string_view text_;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

}  // namespace engine::text
