#pragma once
// A graphic that shows a string. The content is kept exactly as set, rich
// text tags included (<color=#ff0000>x</color>, <b>, <i>, <size=n>); with
// rich text on they style the runs and take no room. Sizes come from a
// fixed-advance font metric, documented below, so layout is the same on
// every machine.
//
// Metric: every character (UTF-8 code point) advances 0.5 x font size; a
// line is font size x lineSpacing tall. Wrapping breaks at spaces, and
// inside a word only when the word alone is wider than the line.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiTypes.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// One styled piece of a rich text.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    // 0 for the text's own size.
    int size = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr float kAdvancePerFontSize = 0.5f;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    // Below 1 is held at 1.
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    // Font by resource name; the metric is the same for every font.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }

    // The content without its tags when rich text is on; as is otherwise.
    std::string GetVisibleText() const;
    // Styled runs of the content, in order (one run when rich text is off).
    // Malformed tags stay as literal text.
    std::vector<TextRun> GetRuns() const;
    // The size drawn: the font size, or with best fit the largest size in
    // min..max at which the text fits the rect (min when none does).
    int cachedFontSize() const;
    // The lines as laid out in the rect at the drawn size.
    std::vector<std::string> GetLines() const;

    // Without wrapping: the longest line.
    float preferredWidth() const override;
    // Wrapped to the rect's width when wrapping is on.
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    // Metric helpers, for code that measures like the text does.
    static float MeasureWidth(const std::string& visibleLine, int fontSize);
    static std::vector<std::string> WrapLines(const std::string& visible, int fontSize, float width,
                                              bool wrap);

private:
    bool Fits(int size) const;

    std::string text_;
    std::string font_ = "Arial";
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace engine
