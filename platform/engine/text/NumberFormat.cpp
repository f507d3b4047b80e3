/*
 * Numbers become text here by way of a Decimal: the value's digits and point position are
 * extracted, rounded as decimal digits, and then laid out as fixed, scientific, general or custom
 * text. Integers go through Integral and floats and doubles through Floating; both ask
 * ParseStandard for a letter and precision, and pass any format it doesn't recognise to Custom.
 * Sign and exponent depend on the rounded value, so each layout function rounds before it reads
 * them. Hex is the exception, since it works on the raw bits. The only state kept between calls is
 * a scratch buffer in Exact, one per thread.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace engine::text {

namespace {

// A non-negative decimal 0.d1d2d3... x 10^scale; no leading or trailing
// zero digits, and no digits at all for zero. The sign rides alongside.
struct Decimal {
    // May stay set on a zero value; Sign and Custom leave the minus out in that case.
    bool negative = false;
    std::string digits;
    // Where the point sits, counted from the first digit: 123.456 is "123456" with scale 3, and
    // 0.00123 is "123" with scale -2.
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // Gives zero a single form, whatever scale it had before its digits were trimmed away.
        if (digits.empty()) scale = 0;
    }
};

// Builds a Decimal from plain digit text with an optional point: "123.456".
Decimal FromPlainText(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    int point = -1;
    for (char c : text) {
        if (c == '.') {
            point = static_cast<int>(d.digits.size());
        } else {
            d.digits.push_back(c);
        }
    }
    // Without a point the whole text is the integer part, so the scale equals the digit count,
    // leading zeros still included.
    d.scale = point < 0 ? static_cast<int>(d.digits.size()) : point;
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    // Each leading zero removed brings the first digit one place closer to the point. "0.050"
    // collects "0050" with scale 1, loses two zeros to reach scale -1, and is trimmed to "5",
    // which is 0.5 x 10^-1.
    d.scale -= static_cast<int>(lead);
    d.Trim();
    return d;
}

Decimal FromUnsigned(uint64_t value, bool negative) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof(buf), value).ptr;
    return FromPlainText(std::string_view(buf, end - buf), negative);
}

// Digits of the shortest text that reads back to the same float (single)
// or double.
Decimal Shortest(double value, bool single) {
    char buf[64];
    double mag = std::fabs(value);
    // The cast back to float selects the shortest digits for that type. Printed as a double, 0.1f
    // would need many more digits than "0.1".
    char* end = single
                    ? std::to_chars(buf, buf + sizeof(buf), static_cast<float>(mag),
                                    std::chars_format::scientific)
                          .ptr
                    : std::to_chars(buf, buf + sizeof(buf), mag, std::chars_format::scientific).ptr;
    std::string_view text(buf, end - buf);
    size_t e = text.find('e');
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    Decimal d = FromPlainText(text.substr(0, e), std::signbit(value));
    // Scientific text has one digit before the point while Decimal has none, hence the extra one:
    // "1.5e+20" becomes "15" with scale 21. Zero keeps its scale of 0.
    if (!d.IsZero()) d.scale = exponent + 1;
    return d;
}

// Every digit of the binary value, so rounding decides ties on the true
// value rather than on a printed approximation.
Decimal Exact(double value) {
    double mag = std::fabs(value);
    if (mag == 0.0) return Decimal{std::signbit(value), {}, 0};
    int e = 0;
    std::frexp(mag, &e);
    // The lowest bit of a double is worth 2^(e-53), and a binary fraction of n places needs at
    // most n decimal places. For 0.1, e is -3, giving 56 places. The cap of 1100 still covers the
    // smallest subnormal, 2^-1074.
    int places = std::clamp(53 - e, 0, 1100);
    // Reused by later calls on the same thread; the digits are copied into the returned Decimal,
    // so nothing points into it afterwards.
    static thread_local std::vector<char> buf(1600);
    auto end =
        std::to_chars(buf.data(), buf.data() + buf.size(), mag, std::chars_format::fixed, places)
            .ptr;
    return FromPlainText(std::string_view(buf.data(), end - buf.data()), std::signbit(value));
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
    // `keep` counts from the first stored digit, not from the point, so callers that want decimals
    // pass d.scale plus their count. Asking for more digits than exist changes nothing; the layout
    // code pads with zeros.
    if (keep >= static_cast<int>(d.digits.size())) return;
    // A negative count means the value is below a tenth of the last place kept, so it can't round
    // up. 0.06 to no decimals has scale -1 and becomes zero. A count of exactly 0 goes on, because
    // 0.6 must still become 1.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    // One digit decides, since a half rounds away from zero and whatever follows can't alter the
    // outcome.
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        // Every kept digit was a 9, or none was kept, so the carry makes a new first digit and
        // moves the point. 9.96 to one decimal goes from "99" to "100" with scale 2, trimmed to
        // "1", which reads as 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.scale += 1;
        } else {
            ++d.digits[i];
        }
    }
    d.Trim();
}

std::string IntegerDigits(const Decimal& d) {
    // Values below one give an empty string rather than "0"; each caller decides whether a zero is
    // shown.
    if (d.scale <= 0 || d.IsZero()) return {};
    std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), d.scale));
    // Puts back the zeros that Trim removed: 1200 is stored as "12" with scale 4.
    s.append(d.scale - s.size(), '0');
    return s;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        // Negative while still in the zeros between the point and the first digit. For 0.05 the
        // scale is -1, so the first place prints '0' and the second prints '5'.
        int p = d.scale + i;
        s.push_back(p >= 0 && p < static_cast<int>(d.digits.size()) ? d.digits[p] : '0');
    }
    return s;
}

std::string Group(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits remains, so 1234567 gets one before
        // the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string Sign(const Decimal& d) {
    // Call this after rounding: -0.004 with two decimals has become zero by then and prints
    // "0.00".
    return d.negative && !d.IsZero() ? "-" : "";
}

std::string Fixed(Decimal d, int decimals, bool grouped) {
    // Keeps the integer digits plus `decimals` more. 1.25 to one decimal has scale 1, keeps two
    // digits and gives "1.3".
    RoundAt(d, d.scale + decimals);
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole = "0";
    std::string out = Sign(d) + (grouped ? Group(whole) : whole);
    if (decimals > 0) out += "." + FractionDigits(d, decimals);
    return out;
}

std::string ExponentText(int exponent, int minDigits, bool plusSign) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return (exponent < 0 ? "-" : (plusSign ? "+" : "")) + digits;
}

std::string Scientific(Decimal d, int decimals, char e) {
    // One digit stands before the point, so one more than `decimals` is kept.
    RoundAt(d, decimals + 1);
    std::string out = Sign(d);
    out.push_back(d.IsZero() ? '0' : d.digits[0]);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) {
            out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
        }
    }
    out.push_back(e);
    // The scale is read after rounding because a carry raises it: 9.99 to one decimal ends as
    // "1.0E+001". The exponent is one less than the scale because a digit has moved in front of
    // the point.
    out += ExponentText(d.IsZero() ? 0 : d.scale - 1, 3, true);
    return out;
}

// Fixed notation while the point sits near the digits, scientific ("1E-05",
// "1.5E+20") otherwise. maxDigits is the width fixed notation may take.
std::string General(const Decimal& d, int maxDigits, char e) {
    if (d.IsZero()) return "0";
    std::string out = Sign(d);
    int n = static_cast<int>(d.digits.size());
    // 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and becomes "1E-05". The upper
    // limit is the caller's choice.
    if (d.scale > maxDigits || d.scale < -3) {
        out.push_back(d.digits[0]);
        if (n > 1) out += "." + d.digits.substr(1);
        out.push_back(e);
        out += ExponentText(d.scale - 1, 2, true);
    } else if (d.scale <= 0) {
        // The point lies before the digits, so the missing places are filled: 0.05 is "5" with
        // scale -1 and needs one zero.
        out += "0." + std::string(-d.scale, '0') + d.digits;
    } else if (d.scale >= n) {
        out += d.digits + std::string(d.scale - n, '0');
    } else {
        out += d.digits.substr(0, d.scale) + "." + d.digits.substr(d.scale);
    }
    return out;
}

// --- custom patterns ---------------------------------------------------

enum class TokenKind { Digit, Zero, Point, Comma, Percent, Literal };

// `text` is filled for Literal only; the other kinds are fully described by `kind`.
struct Token {
    TokenKind kind;
    std::string text;
};

std::vector<std::string> SplitSections(std::string_view pattern) {
    // Starts with one section, so callers can read the first one even for an empty pattern.
    std::vector<std::string> sections(1);
    // Holds the quote character that is open, or 0. Only the same character closes it, and a ';'
    // in between is plain text. Quotes and backslashes are copied through, because Tokenize still
    // has to interpret them.
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // Copies the backslash and the character after it together, so an escaped ';' or quote
            // neither splits nor opens anything.
            sections.back().push_back(c);
            c = pattern[++i];
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back().push_back(c);
    }
    return sections;
}

std::vector<Token> Tokenize(std::string_view section) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
            case '0':
                tokens.push_back({TokenKind::Zero, {}});
                break;
            case '#':
                tokens.push_back({TokenKind::Digit, {}});
                break;
            case '.':
                tokens.push_back({TokenKind::Point, {}});
                break;
            case ',':
                tokens.push_back({TokenKind::Comma, {}});
                break;
            case '%':
                tokens.push_back({TokenKind::Percent, {}});
                break;
            case '\\':
                // A backslash at the very end of the section has nothing to escape and prints
                // nothing.
                if (i + 1 < section.size()) tokens.push_back({TokenKind::Literal, {section[++i]}});
                break;
            case '\'':
            case '"': {
                size_t close = section.find(c, i + 1);
                // An unclosed quote takes the rest of the section as its text.
                if (close == std::string_view::npos) close = section.size();
                tokens.push_back(
                    {TokenKind::Literal, std::string(section.substr(i + 1, close - i - 1))});
                i = close;
                break;
            }
            default:
                tokens.push_back({TokenKind::Literal, {c}});
                break;
        }
    }
    return tokens;
}

bool IsPlaceholder(TokenKind k) {
    return k == TokenKind::Digit || k == TokenKind::Zero;
}

// Formats the magnitude of d by one pattern section; `zero` reports whether
// the rounded value is zero.
std::string CustomSection(Decimal d, std::string_view section, bool& zero) {
    // The tokens are walked twice: first to count placeholders, which fixes rounding, padding and
    // grouping, then to write digits and literals in pattern order.
    std::vector<Token> tokens = Tokenize(section);
    int intCount = 0, firstIntZero = -1, fracCount = 0, lastFracZero = -1, percents = 0;
    bool inFraction = false, grouped = false, commaPending = false;
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::Point && !inFraction) {
            inFraction = true;
        } else if (t.kind == TokenKind::Percent) {
            ++percents;
        } else if (t.kind == TokenKind::Comma && !inFraction && intCount > 0) {
            // A comma asks for grouping only between two integer placeholders, so it waits here
            // until another one follows. A comma before the first placeholder, after the last or
            // after the point has no effect.
            commaPending = true;
        } else if (IsPlaceholder(t.kind)) {
            if (inFraction) {
                if (t.kind == TokenKind::Zero) lastFracZero = fracCount;
                ++fracCount;
            } else {
                if (commaPending) grouped = true;
                commaPending = false;
                // From the first '0' on, every integer place is mandatory, even one written '#'.
                // "#0##" has four places with the first zero at index 1, so 5 prints as "005".
                if (t.kind == TokenKind::Zero && firstIntZero < 0) firstIntZero = intCount;
                ++intCount;
            }
        }
    }
    // Each '%' multiplies by 100 by moving the point, which adds no rounding error. It has to come
    // before rounding, so that the decimals shown are those of the percentage.
    if (!d.IsZero()) d.scale += 2 * percents;
    RoundAt(d, d.scale + fracCount);
    zero = d.IsZero();

    std::string whole = IntegerDigits(d);
    int intMin = firstIntZero < 0 ? 0 : intCount - firstIntZero;
    if (static_cast<int>(whole.size()) < intMin) whole.insert(0, intMin - whole.size(), '0');
    if (grouped) whole = Group(whole);
    std::string fraction = FractionDigits(d, fracCount);
    // Places after the last '0' are optional and lose their trailing zeros: 1.5 with "0.0##"
    // starts as "500" and ends as "5". Without any '0' the fraction may vanish, and the point with
    // it.
    while (static_cast<int>(fraction.size()) > lastFracZero + 1 && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out;
    int wholeLen = static_cast<int>(whole.size());
    int intIndex = 0, fracIndex = 0;
    bool pointSeen = false;
    for (const Token& t : tokens) {
        if (IsPlaceholder(t.kind) && !pointSeen) {
            if (grouped) {
                // Grouped digits all come out at the first placeholder, so a literal between
                // integer placeholders lands after the whole number.
                if (intIndex == 0) out += whole;
            } else {
                // Lines the digits up with the placeholders from the right. Surplus digits go to
                // the first placeholder: 12345678 in "000-0000" writes "12" there and gives
                // "1234-5678". A negative position means a '#' with no digit to show.
                int at = wholeLen - intCount + intIndex;
                if (intIndex == 0 && at >= 0) {
                    out += whole.substr(0, at + 1);
                } else if (at >= 0) {
                    out.push_back(whole[at]);
                }
            }
            ++intIndex;
        } else if (IsPlaceholder(t.kind)) {
            if (fracIndex < static_cast<int>(fraction.size())) out.push_back(fraction[fracIndex]);
            ++fracIndex;
        } else if (t.kind == TokenKind::Point) {
            // A pattern such as ".00" has no integer placeholder, so the whole part is written
            // here and 12.5 gives "12.50".
            if (!pointSeen && intCount == 0) out += whole;
            if (!pointSeen && !fraction.empty()) out.push_back('.');
            pointSeen = true;
        } else if (t.kind == TokenKind::Percent) {
            out.push_back('%');
        } else if (t.kind == TokenKind::Literal) {
            out += t.text;
        }
    }
    return out;
}

std::string Custom(const Decimal& d, std::string_view pattern) {
    std::vector<std::string> sections = SplitSections(pattern);
    bool zero = false;
    if (sections.size() == 1) {
        std::string body = CustomSection(d, sections[0], zero);
        // The sign waits until the section has been rounded, so a negative value that shows as
        // zero gets none.
        return (d.negative && !zero ? "-" : "") + body;
    }
    // A non-empty negative section supplies its own marks, so no minus is added: -5 in "0;(0)"
    // gives "(5)". If that section is empty, the first is used with a minus.
    bool useNegative = d.negative && !sections[1].empty();
    const std::string& section = useNegative ? sections[1] : sections[0];
    std::string body = CustomSection(d, section, zero);
    // Zero is judged after rounding by the section chosen above, so 0.04 in "0.0;(0.0);none"
    // prints "none".
    if (zero && sections.size() > 2 && !sections[2].empty()) {
        return CustomSection(Decimal{}, sections[2], zero);
    }
    return (d.negative && !zero && !useNegative ? "-" : "") + body;
}

// --- dispatch ----------------------------------------------------------

struct Standard {
    char letter = 0;  // upper case; 0 for a custom pattern
    bool lower = false;
    // Stays -1 when no digits follow the letter, which lets each format pick its own default.
    int precision = -1;
};

Standard ParseStandard(std::string_view format) {
    Standard s;
    if (format.empty()) {
        s.letter = 'G';
        return s;
    }
    char c = format[0];
    char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (std::string_view("DFNEGRPX").find(upper) == std::string_view::npos || upper == 0) return s;
    std::string_view rest = format.substr(1);
    // Returning here leaves the letter at 0, so a known letter followed by more than three
    // characters, or by a non-digit, counts as a custom pattern.
    if (rest.size() > 3) return s;
    int precision = -1;
    if (!rest.empty()) {
        precision = 0;
        for (char d : rest) {
            if (d < '0' || d > '9') return s;
            precision = precision * 10 + (d - '0');
        }
    }
    s.letter = upper;
    s.lower = c != upper;
    // At most three digits reach this point, so the sum can't overflow. Larger counts are cut to
    // 340, and -1 passes through unchanged.
    s.precision = std::min(precision, 340);
    return s;
}

std::string Hex(uint64_t bitsValue, int bits, int minDigits, bool lower) {
    // Drops the sign extension of narrower types, so an 8-bit -1 prints "FF" and not sixteen
    // digits. Shifting by 64 would be undefined, hence the test.
    if (bits < 64) bitsValue &= (uint64_t{1} << bits) - 1;
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof(buf), bitsValue, 16).ptr;
    std::string s(buf, end);
    if (!lower)
        std::transform(s.begin(), s.end(), s.begin(), [](char ch) {
            return (ch >= 'a' && ch <= 'f') ? static_cast<char>(ch - 'a' + 'A') : ch;
        });
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, minDigits - s.size(), '0');
    return s;
}

std::string Integral(const Decimal& d, uint64_t rawBits, int bits, std::string_view format) {
    Standard s = ParseStandard(format);
    char e = s.lower ? 'e' : 'E';
    switch (s.letter) {
        case 'G':
        case 'R':
            if (s.precision > 0) {
                Decimal r = d;
                // 12345 with "G2" keeps "12" at scale 5, which is wider than 2, and prints
                // "1.2E+04".
                RoundAt(r, s.precision);
                return General(r, s.precision, e);
            }
            // The width is at least the number's own length, so an integer without a precision is
            // never put in scientific notation.
            return General(d, std::max<int>(d.scale, 1), e);
        case 'D': {
            std::string whole = IntegerDigits(d);
            if (static_cast<int>(whole.size()) < std::max(s.precision, 1)) {
                whole.insert(0, std::max(s.precision, 1) - whole.size(), '0');
            }
            return Sign(d) + whole;
        }
        case 'X':
            // Uses the raw bits because the Decimal holds sign and magnitude, not the two's
            // complement form.
            return Hex(rawBits, bits, s.precision, s.lower);
        case 'F':
            return Fixed(d, s.precision < 0 ? 2 : s.precision, false);
        case 'N':
            return Fixed(d, s.precision < 0 ? 2 : s.precision, true);
        case 'E':
            return Scientific(d, s.precision < 0 ? 6 : s.precision, e);
        case 'P': {
            Decimal p = d;
            if (!p.IsZero()) p.scale += 2;
            return Fixed(p, s.precision < 0 ? 2 : s.precision, true) + " %";
        }
        default:
            return Custom(d, format);
    }
}

std::string Floating(double value, bool single, std::string_view format) {
    // Infinities and NaN have no digits to lay out, so they are answered before the format is
    // looked at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    Standard s = ParseStandard(format);
    char e = s.lower ? 'e' : 'E';
    switch (s.letter) {
        case 'G':
        case 'R':
            if (s.precision > 0 && s.letter == 'G') {
                // A requested precision rounds the exact value; rounding the shortest text would
                // round a second time.
                Decimal d = Exact(value);
                RoundAt(d, s.precision);
                return General(d, s.precision, e);
            } else {
                Decimal d = Shortest(value, single);
                // Fixed notation may take 7 places for float and 15 for double, or more if the
                // digits need it. As a float, 1000000 has scale 7 and prints in full, while
                // 10000000 has scale 8 and prints "1E+07".
                return General(d, std::max<int>(d.digits.size(), single ? 7 : 15), e);
            }
        case 'D': {
            // Not an integer format for fractions; show the rounded whole
            // number rather than failing.
            Decimal d = Exact(value);
            RoundAt(d, d.scale);
            std::string whole = IntegerDigits(d);
            int width = std::max(s.precision, 1);
            if (static_cast<int>(whole.size()) < width) whole.insert(0, width - whole.size(), '0');
            return Sign(d) + whole;
        }
        case 'X':
            // The empty format parses as 'G', so this calls itself once and no further.
            return Floating(value, single, {});
        case 'F':
            // Exact digits decide the rounding: the double written 2.675 lies slightly below that,
            // so "F2" gives "2.67".
            return Fixed(Exact(value), s.precision < 0 ? 2 : s.precision, false);
        case 'N':
            return Fixed(Exact(value), s.precision < 0 ? 2 : s.precision, true);
        case 'E':
            return Scientific(Exact(value), s.precision < 0 ? 6 : s.precision, e);
        case 'P': {
            Decimal p = Exact(value);
            if (!p.IsZero()) p.scale += 2;
            return Fixed(p, s.precision < 0 ? 2 : s.precision, true) + " %";
        }
        default:
            return Custom(Exact(value), format);
    }
}

}  // namespace

std::string ToString(bool value) {
    return value ? "True" : "False";
}
std::string ToString(float value) {
    // Widening to double loses nothing; the flag makes the digits and the fixed width those of a
    // float.
    return Floating(value, true, {});
}
std::string ToString(double value) {
    return Floating(value, false, {});
}
std::string ToString(float value, std::string_view format) {
    return Floating(value, true, format);
}
std::string ToString(double value, std::string_view format) {
    return Floating(value, false, format);
}

namespace detail {

std::string FormatSigned(int64_t value, int bits, std::string_view format) {
    // Negating as unsigned gives 2^63 for the lowest int64_t, where a signed negation would
    // overflow.
    uint64_t mag =
        value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return Integral(FromUnsigned(mag, value < 0), static_cast<uint64_t>(value), bits, format);
}

std::string FormatUnsigned(uint64_t value, int bits, std::string_view format) {
    return Integral(FromUnsigned(value, false), value, bits, format);
}

}  // namespace detail

}  // namespace engine::text
