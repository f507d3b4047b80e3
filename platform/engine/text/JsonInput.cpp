#include "engine/text/JsonInput.h"

#include <exception>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Parser messages quote the token they stopped at, which may be a whole
// hostile string; an error line keeps a bounded part of it.
constexpr size_t kMaxErrorChars = 200;

std::string Bounded(std::string text) {
    if (text.size() > kMaxErrorChars) {
        text.resize(kMaxErrorChars);
        text += "...";
    }
    return text;
}

template <class J>
constexpr bool kOrdered = !std::is_same_v<J, nlohmann::json>;

// Builds the tree as the parser reports it, like the library's own builder,
// but stops at kMaxDepth and, for ordered objects, finds repeated keys
// through a hash index instead of a walk along the members.
template <class J>
class LimitedBuilder {
public:
    using number_integer_t = typename J::number_integer_t;
    using number_unsigned_t = typename J::number_unsigned_t;
    using number_float_t = typename J::number_float_t;
    using string_t = typename J::string_t;
    using binary_t = typename J::binary_t;

    explicit LimitedBuilder(J& root) : root_(root) {}

    bool null() { return Put(J(nullptr)) != nullptr; }
    bool boolean(bool v) { return Put(J(v)) != nullptr; }
    bool number_integer(number_integer_t v) { return Put(J(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) { return Put(J(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) { return Put(J(v)) != nullptr; }
    bool string(string_t& v) { return Put(J(std::move(v))) != nullptr; }
    bool binary(binary_t& v) { return Put(J::binary(std::move(v))) != nullptr; }

    bool start_object(std::size_t) { return Open(J::value_t::object); }
    bool start_array(std::size_t) { return Open(J::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        Frame& frame = stack_.back();
        auto& members = *frame.value->template get_ptr<typename J::object_t*>();
        if constexpr (kOrdered<J>) {
            auto [at, added] = frame.keys.try_emplace(name, members.size());
            if (added) {
                members.emplace_back(std::move(name), J());
                slot_ = &members.back().second;
            } else {
                slot_ = &(members.begin() + static_cast<std::ptrdiff_t>(at->second))->second;
            }
        } else {
            slot_ = &members[std::move(name)];
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = Bounded(e.what());
        return false;
    }

    const std::string& error() const { return error_; }

private:
    struct Frame {
        J* value = nullptr;
        // Ordered objects only: member index by key.
        std::unordered_map<string_t, size_t> keys;
    };

    // Where the next value goes: the root, the end of the open array, or
    // the member slot the last key named. Containers never grow while a
    // child of theirs is open, so pointers into them stay valid.
    J* Put(J&& value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        J* top = stack_.back().value;
        if (top->is_array()) {
            auto& items = *top->template get_ptr<typename J::array_t*>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    bool Open(typename J::value_t type) {
        if (stack_.size() >= static_cast<size_t>(JsonInput::kMaxDepth)) {
            error_ = "nesting deeper than " + std::to_string(JsonInput::kMaxDepth);
            return false;
        }
        J* value = Put(J(type));
        stack_.push_back({value, {}});
        return true;
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    J& root_;
    std::vector<Frame> stack_;
    J* slot_ = nullptr;
    std::string error_;
};

template <class J>
std::optional<J> ParseLimited(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<J> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The parser takes a NUL for the end of the text and would quietly drop
    // whatever follows it; JSON never holds a raw NUL anyway.
    if (size_t nul = text.find('\0'); nul != std::string_view::npos)
        return fail("a NUL byte at offset " + std::to_string(nul));
    J root;
    LimitedBuilder<J> builder(root);
    try {
        if (!J::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                          true))
            return fail(builder.error());
    } catch (const std::exception& e) {
        return fail(Bounded(e.what()));
    }
    return root;
}

template <class J>
std::string ScalarText(const J& value) {
    return value.dump(-1, ' ', false, J::error_handler_t::replace);
}

template <class J>
std::string ExcerptOf(const J& value) {
    auto clip = [](std::string text) {
        if (text.size() > JsonInput::kExcerptChars) {
            text.resize(JsonInput::kExcerptChars);
            text += "...";
        }
        return text;
    };
    if (!value.is_structured()) return clip(ScalarText(value));
    if (value.empty()) return value.is_array() ? "[]" : "{}";
    auto shallow = [](const J& item) -> std::string {
        if (item.is_array()) return item.empty() ? "[]" : "[...]";
        if (item.is_object()) return item.empty() ? "{}" : "{...}";
        return ScalarText(item);
    };
    std::string out(1, value.is_array() ? '[' : '{');
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (out.size() > JsonInput::kExcerptChars) {
            out += ",...";
            break;
        }
        if (!first) out += ',';
        first = false;
        if (value.is_object()) out += ScalarText(J(it.key())) + ':';
        out += shallow(*it);
    }
    out += value.is_array() ? ']' : '}';
    return clip(std::move(out));
}

}  // namespace

std::optional<nlohmann::json> JsonInput::Parse(std::string_view text, std::string* error) {
    return ParseLimited<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> JsonInput::ParseOrdered(std::string_view text,
                                                              std::string* error) {
    return ParseLimited<nlohmann::ordered_json>(text, error);
}

std::string JsonInput::Excerpt(const nlohmann::json& value) {
    return ExcerptOf(value);
}

std::string JsonInput::Excerpt(const nlohmann::ordered_json& value) {
    return ExcerptOf(value);
}

}  // namespace engine
