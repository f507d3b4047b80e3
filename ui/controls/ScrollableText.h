#pragma once
// Turns a UI text inside a scroll view into an append-only, coloured log:
// each message is cut into lines, long lines are wrapped at a character
// limit measured from the box's width and font size, every line gets a
// rich-text colour tag, and the box grows with the lines so its scroll
// view can scroll through them.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace engine {
class TypeRegistry;
}

class ScrollableText : public engine::MonoBehaviour {
public:
    // Every formatted line shown so far, oldest first. Callers number their
    // messages by its count.
    std::vector<std::string> messages;
    // The formatted lines of the latest append.
    std::vector<std::string> nowMessage;
    // The box is never less tall than this many lines.
    int pageCount = 10;
    engine::Ref<engine::Text> textCompoment;
    // Characters per line, measured every frame. Below 1 (before the first
    // measurement, or a box narrower than a character) lines are not wrapped.
    int widthCharLimit = 0;
    // Character width (x) and line height (y) as multiples of the font size.
    engine::Vector2 fontSizeScale{1.0f, 1.0f};
    engine::Vector2 rectSize;
    engine::Ref<engine::Scrollbar> scrollbar;
    std::string colorFormat = "<color={0}>{1}</color>";

    // In white.
    void Append(const std::string& message);
    void Append(const std::string& messageStr, const engine::Color& targetColor);
    void ClearMessage();
    float GetTargetHeight(int count) const;
    std::string GetAddShowMessage() const;
    // "#RRGGBBAA", upper case.
    static std::string GetColorHexString(const engine::Color& targetColor);
    // One byte as two upper-case hex digits.
    static std::string TenToHex(int target);

    void Start() override;
    void Update() override;

private:
    void Split(const std::string& message, const std::string& hexColor);
    int FontSize() const;
};

void RegisterScrollableTextType(engine::TypeRegistry& registry);
