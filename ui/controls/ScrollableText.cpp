/*
 * Keeps a coloured, wrapped message log and shows it by appending to one text component. Update
 * measures how many characters fit across the box, and Split uses that limit for the next Append,
 * so lines already shown are not wrapped again when the box changes. Append runs Split first,
 * because both the stored log and the displayed addition are taken from nowMessage. Start clears
 * the log, which drops whatever was appended before it.
 */
#include "ui/controls/ScrollableText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/CodePoints.h"

namespace {

using engine::text::CodePoints;

// Byte offsets of the first `count` code points of `s` (all of it when
// shorter), so wrapping never cuts a character in two.
size_t PrefixBytes(const std::string& s, size_t count) {
    size_t i = 0;
    for (size_t n = 0; i < s.size() && n < count; ++n) {
        // Steps over one lead byte, then over its UTF-8 continuation bytes, which have the form
        // 10xxxxxx. For "aéb" a count of 2 gives 3 bytes.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

bool IsTrailingSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
}

// {0} and {1} of the line format, each replaced in one pass so a line that
// itself holds "{0}" stays as written.
std::string FormatLine(const std::string& format, const std::string& color,
                       const std::string& line) {
    std::string out;
    out.reserve(format.size() + color.size() + line.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += color;
            // Together with the loop's own increment this skips the three characters of the
            // placeholder.
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += line;
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

// Rounds to the nearest step: 0.5 becomes 127.5 and then 128. Values outside 0 to 1 are clamped
// first.
int ToByte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

int ScrollableText::FontSize() const {
    const engine::Text* text = textCompoment.Get();
    return text ? text->fontSize() : 0;
}

void ScrollableText::Start() {
    ClearMessage();
}

void ScrollableText::Update() {
    engine::Text* text = textCompoment.Get();
    if (!text) return;
    const engine::Rect r = text->rectTransform()->rect();
    rectSize = engine::Vector2(r.width, r.height);
    // A box 300 wide with font size 20 and an x scale of 0.5 has characters 10 wide, so the limit
    // is 30.
    const float charWidth = fontSizeScale.x * static_cast<float>(text->fontSize());
    const float limit = charWidth > 0.0f ? rectSize.x / charWidth : 0.0f;
    // Held in int range; a degenerate scale gives "no wrapping" below.
    widthCharLimit = std::isfinite(limit) && limit < 1e9f ? static_cast<int>(limit) : 0;
}

float ScrollableText::GetTargetHeight(int count) const {
    return fontSizeScale.y * static_cast<float>(FontSize()) * static_cast<float>(count);
}

// Empties the stored lines and the display together and shrinks the box back to pageCount lines.
void ScrollableText::ClearMessage() {
    if (engine::Scrollbar* bar = scrollbar.Get()) bar->SetValue(1.0f);
    messages.clear();
    nowMessage.clear();
    if (engine::Text* text = textCompoment.Get()) {
        text->SetText("");
        text->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                         GetTargetHeight(pageCount));
    }
}

void ScrollableText::Append(const std::string& message) {
    Append(message, engine::Color(1, 1, 1, 1));
}

// Without a text component the lines are still stored, but nothing is shown. The display is
// extended, not rebuilt from messages, so changing messages directly does not alter what is on
// screen.
void ScrollableText::Append(const std::string& messageStr, const engine::Color& targetColor) {
    Split(messageStr, GetColorHexString(targetColor));
    messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
    engine::Text* text = textCompoment.Get();
    if (!text) return;
    const int lines = std::max(pageCount, static_cast<int>(messages.size()));
    text->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                     GetTargetHeight(lines));
    text->SetText(text->text() + GetAddShowMessage());
}

// Cuts at newlines first, then at the character limit. With a limit of 4, "abcdefghij" becomes
// "abcd", "    efgh" and "    ij". Blank lines are dropped, and a carriage return before a newline
// goes with the trailing spaces.
void ScrollableText::Split(const std::string& message, const std::string& hexColor) {
    nowMessage.clear();
    if (message.empty()) return;
    const std::string indent = "    ";
    size_t start = 0;
    while (start <= message.size()) {
        size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        std::string piece = message.substr(start, end - start);
        while (!piece.empty() && IsTrailingSpace(piece.back())) piece.pop_back();

        bool continuation = false;
        // A limit below 1 cannot cut anything off, so the piece stays whole.
        if (widthCharLimit >= 1) {
            const auto limit = static_cast<size_t>(widthCharLimit);
            while (CodePoints(piece) > limit) {
                const size_t cut = PrefixBytes(piece, limit);
                nowMessage.push_back((continuation ? indent : "") + piece.substr(0, cut));
                piece.erase(0, cut);
                continuation = true;
            }
        }
        if (!piece.empty()) nowMessage.push_back((continuation ? indent : "") + piece);
        // When no newline is left, end is the message size, so start passes it and the loop ends.
        start = end + 1;
    }
    // Colour tags go on after wrapping, so they neither count towards the limit nor get cut in
    // two.
    for (std::string& line : nowMessage) line = FormatLine(colorFormat, hexColor, line);
}

// The leading newline separates the new lines from the text already shown.
std::string ScrollableText::GetAddShowMessage() const {
    std::string out = "\n";
    for (size_t i = 0; i < nowMessage.size(); ++i) {
        if (i > 0) out += '\n';
        out += nowMessage[i];
    }
    return out;
}

// Color(1, 0.5, 0, 1) gives "#FF8000FF".
std::string ScrollableText::GetColorHexString(const engine::Color& c) {
    return "#" + TenToHex(ToByte(c.r)) + TenToHex(ToByte(c.g)) + TenToHex(ToByte(c.b)) +
           TenToHex(ToByte(c.a));
}

std::string ScrollableText::TenToHex(int target) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Keeps both digit lookups inside the table; 200 gives 12 and 8, so "C8".
    const int byte = std::clamp(target, 0, 255);
    return {kDigits[byte / 16], kDigits[byte % 16]};
}

// nowMessage and rectSize are not registered; Split and Update fill them again.
void RegisterScrollableTextType(engine::TypeRegistry& registry) {
    registry.Register<ScrollableText, engine::MonoBehaviour>("ScrollableText")
        .Field("messages", &ScrollableText::messages)
        .Field("pageCount", &ScrollableText::pageCount)
        .Field("textCompoment", &ScrollableText::textCompoment)
        .Field("widthCharLimit", &ScrollableText::widthCharLimit)
        .Field("fontSizeScale", &ScrollableText::fontSizeScale)
        .Field("scrollbar", &ScrollableText::scrollbar)
        .Field("colorFormat", &ScrollableText::colorFormat);
}
