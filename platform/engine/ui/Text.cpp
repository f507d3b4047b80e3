/*
 * Turns a string with optional style tags into styled runs, and measures and wraps the visible
 * characters with a fixed advance. GetRuns walks the content and keeps a stack of styles that
 * ReadTag pushes and pops; GetVisibleText joins the runs, and the result feeds WrapLines. Line
 * layout and best fit both rest on WrapLines and MeasureWidth, so they agree on where lines break.
 * Nothing is cached here: each query parses and wraps the text again.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/math/ColorUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/CodePoints.h"

namespace engine {

namespace {

using engine::text::CodePoints;

// Byte length of the UTF-8 sequence starting with `c`.
size_t SequenceLength(unsigned char c) {
    // The high bits of the first byte give the length: 0xC3 masked with 0xE0 is 0xC0, so 2 bytes.
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    // A byte that cannot start a sequence counts as one, so the caller still moves forward.
    return 1;
}

// The formatting in force at one point of the text. An opening tag pushes a full copy with one
// field changed, so closing it is a plain pop.
struct Style {
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

// Reads one tag at `at` ('<'); on success sets `end` past '>' and applies
// it to `stack`. Unknown or malformed tags answer false.
bool ReadTag(const std::string& s, size_t at, size_t& end, std::vector<Style>& stack,
             std::vector<char>& kinds) {
    const size_t close = s.find('>', at);
    if (close == std::string::npos) return false;
    const std::string tag = s.substr(at + 1, close - at - 1);
    // Set before the tag is recognised, so it means something to the caller only when the answer
    // is true.
    end = close + 1;
    Style top = stack.back();
    if (tag == "b" || tag == "i") {
        (tag == "b" ? top.bold : top.italic) = true;
        stack.push_back(top);
        kinds.push_back(tag[0]);
        return true;
    }
    if (tag.rfind("color=", 0) == 0) {
        std::string value = tag.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // The colour is parsed into a local copy of the style, so a failure leaves the stack as it
        // was.
        if (!ColorUtility::TryParseHtmlString(value, top.color)) return false;
        stack.push_back(top);
        kinds.push_back('c');
        return true;
    }
    if (tag.rfind("size=", 0) == 0) {
        const std::string value = tag.substr(5);
        if (value.empty() || !std::all_of(value.begin(), value.end(), ::isdigit)) return false;
        // Reading at most six digits keeps the number within an int: 1234567 is read as 123456.
        top.size = std::stoi(value.substr(0, 6));
        stack.push_back(top);
        kinds.push_back('s');
        return true;
    }
    const char closing = tag == "/b"       ? 'b'
                         : tag == "/i"     ? 'i'
                         : tag == "/color" ? 'c'
                         : tag == "/size"  ? 's'
                                           : 0;
    // A closing tag must match the innermost open one: in <b><i>x</b> the </b> is refused and
    // stays as text. The stack is one deeper than kinds, so the base style is never popped.
    if (closing && !kinds.empty() && kinds.back() == closing) {
        kinds.pop_back();
        stack.pop_back();
        return true;
    }
    return false;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetFontSize(int size) {
    size = std::max(size, 1);
    if (size == fontSize_) return;
    fontSize_ = size;
    SetLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = std::isfinite(spacing) ? spacing : 1.0f;
    SetLayoutDirty();
}

void Text::SetSupportRichText(bool value) {
    supportRichText_ = value;
    SetLayoutDirty();
}

void Text::SetResizeTextForBestFit(bool value) {
    bestFit_ = value;
    SetLayoutDirty();
}

void Text::SetResizeTextMinSize(int size) {
    bestFitMin_ = std::max(size, 1);
}
void Text::SetResizeTextMaxSize(int size) {
    bestFitMax_ = std::max(size, 1);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    SetLayoutDirty();
}

std::vector<TextRun> Text::GetRuns() const {
    std::vector<TextRun> runs;
    // With rich text off there is one run even for an empty string; with it on, an empty string
    // gives none.
    if (!supportRichText_) {
        runs.push_back({text_, color(), false, false, 0});
        return runs;
    }
    std::vector<Style> stack{Style{color(), false, false, 0}};
    std::vector<char> kinds;
    std::string current;
    // Ends the current run in the style on top of the stack. It must run before the stack changes,
    // or text would take the style of the tag after it. Two tags side by side produce no empty
    // run.
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({current, s.color, s.bold, s.italic, s.size});
        current.clear();
    };
    for (size_t i = 0; i < text_.size();) {
        if (text_[i] == '<') {
            size_t end = 0;
            // ReadTag works on copies because flush still needs the old style after the tag has
            // been accepted. For a<b>x</b> the "a" is flushed as plain before the bold style takes
            // over.
            std::vector<Style> trial = stack;
            std::vector<char> trialKinds = kinds;
            if (ReadTag(text_, i, end, trial, trialKinds)) {
                flush();
                stack = std::move(trial);
                kinds = std::move(trialKinds);
                i = end;
                continue;
            }
        }
        // A '<' that starts no valid tag lands here too and is kept as a literal character.
        current += text_[i++];
    }
    flush();
    return runs;
}

std::string Text::GetVisibleText() const {
    if (!supportRichText_) return text_;
    std::string out;
    for (const TextRun& r : GetRuns()) out += r.text;
    return out;
}

float Text::MeasureWidth(const std::string& visibleLine, int fontSize) {
    // Four characters at size 14 measure 4 * 0.5 * 14 = 28.
    return static_cast<float>(CodePoints(visibleLine)) * kAdvancePerFontSize *
           static_cast<float>(fontSize);
}

std::vector<std::string> Text::WrapLines(const std::string& visible, int fontSize, float width,
                                         bool wrap) {
    std::vector<std::string> lines;
    const float advance = kAdvancePerFontSize * static_cast<float>(fontSize);
    // Characters per line, where 0 means no wrapping. Width 70 at size 14 gives 70 / 7 = 10. The
    // small addend keeps a quotient that lands just under a whole number from losing a character,
    // and the minimum of 1 lets the word-breaking loop below advance.
    const size_t perLine =
        (wrap && advance > 0.0f && width > 0.0f)
            ? std::max<size_t>(1, static_cast<size_t>(std::floor(width / advance + 1e-4f)))
            : 0;
    size_t start = 0;
    while (true) {
        const size_t nl = visible.find('\n', start);
        std::string paragraph = visible.substr(start, nl == std::string::npos ? nl : nl - start);
        // Drops the carriage return of a CRLF line end so that it takes no width.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        // An empty paragraph passes here as one empty line, so blank lines count towards the
        // height and empty text still has one line.
        if (perLine == 0 || CodePoints(paragraph) <= perLine) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t i = 0;
            while (i < paragraph.size()) {
                size_t wordEnd = paragraph.find(' ', i);
                if (wordEnd == std::string::npos) wordEnd = paragraph.size();
                std::string word = paragraph.substr(i, wordEnd - i);
                // Fills lines greedily: with 5 characters per line, "ab cd efg" becomes "ab cd"
                // and "efg". The space at a break belongs to neither line.
                const std::string candidate = line.empty() ? word : line + " " + word;
                if (CodePoints(candidate) <= perLine) {
                    line = candidate;
                } else {
                    if (!line.empty()) lines.push_back(line);
                    line.clear();
                    // A word wider than the line is broken by characters.
                    while (CodePoints(word) > perLine) {
                        // Counts characters but cuts by bytes, so a multi-byte character stays
                        // whole. With 4 per line, "abcdefghij" gives "abcd" and "efgh".
                        size_t bytes = 0;
                        for (size_t n = 0; n < perLine; ++n) {
                            bytes += SequenceLength(static_cast<unsigned char>(word[bytes]));
                        }
                        lines.push_back(word.substr(0, bytes));
                        word = word.substr(bytes);
                    }
                    // The rest of a broken word, "ij" in that case, opens the next line, and
                    // following words may join it.
                    line = word;
                }
                i = wordEnd + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

bool Text::Fits(int size) const {
    const RectTransform* rt = rectTransform();
    // Without a rect nothing limits the text, so best fit settles on its upper bound.
    if (!rt) return true;
    const Rect r = rt->rect();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    const auto lines = WrapLines(GetVisibleText(), size, r.width, wrap);
    // Width is checked even when wrapping, since a line holds at least one character and that one
    // can be wider than the rect.
    float widest = 0.0f;
    for (const auto& l : lines) widest = std::max(widest, MeasureWidth(l, size));
    const float height = static_cast<float>(lines.size()) * static_cast<float>(size) * lineSpacing_;
    return widest <= r.width + 1e-3f && height <= r.height + 1e-3f;
}

int Text::cachedFontSize() const {
    if (!bestFit_) return fontSize_;
    const int lo = std::min(bestFitMin_, bestFitMax_);
    const int hi = std::max(bestFitMin_, bestFitMax_);
    // Tries sizes from the largest down and wraps the whole text again for each, so a wide range
    // costs more. With bounds 10 and 40 it tests 40 down to 11 and returns 10 untested.
    for (int size = hi; size > lo; --size) {
        if (Fits(size)) return size;
    }
    return lo;
}

std::vector<std::string> Text::GetLines() const {
    const RectTransform* rt = rectTransform();
    // A width of 0 turns wrapping off in WrapLines, so without a rect only newlines split the
    // text.
    const float width = rt ? rt->rect().width : 0.0f;
    return WrapLines(GetVisibleText(), cachedFontSize(), width,
                     horizontalOverflow_ == HorizontalWrapMode::Wrap);
}

float Text::preferredWidth() const {
    float widest = 0.0f;
    // Uses the set font size, not the best-fit one, which itself depends on the rect.
    for (const auto& l : WrapLines(GetVisibleText(), fontSize_, 0.0f, false)) {
        widest = std::max(widest, MeasureWidth(l, fontSize_));
    }
    return widest;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.0f;
    const auto lines = WrapLines(GetVisibleText(), fontSize_, width,
                                 horizontalOverflow_ == HorizontalWrapMode::Wrap);
    // Three lines at size 14 with spacing 1 come to 42.
    return static_cast<float>(lines.size()) * static_cast<float>(fontSize_) * lineSpacing_;
}

}  // namespace engine
