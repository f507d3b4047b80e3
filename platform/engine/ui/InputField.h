#pragma once
// An editable text, one line unless its line type allows more: a click
// focuses it, typed text is checked
// against the content type and the character limit, `onValueChanged`
// follows every change and `onEndEdit` fires when editing ends (submit or
// deactivation). It shows its text (starred for passwords and pins) in its
// text component and its placeholder while empty.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };

    // Multi-line fields keep '\n' in the free-text content types.
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    InputField() {
        onValueChanged.SetOwner(this);
        onEndEdit.SetOwner(this);
    }

    const std::string& text() const { return text_; }
    // Filtered by content type and cut to the limit; raises onValueChanged
    // when the result differs.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    // Characters (code points); 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type);

    Text* textComponent() const;
    const Ref<Text>& textComponentRef() const { return textComponent_; }
    void SetTextComponentRef(const Ref<Text>& text);
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    const Ref<Graphic>& placeholderRef() const { return placeholder_; }
    void SetPlaceholderRef(const Ref<Graphic>& graphic);
    void SetPlaceholder(Graphic* graphic);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing: raises onEndEdit when it was focused.
    void DeactivateInputField();

    // Typing while focused: appends what the content type allows, within
    // the limit; Backspace drops the last character; Submit ends editing.
    void AppendText(std::string_view typed);
    void Backspace();
    void Submit() { DeactivateInputField(); }

    // Whether `c` may follow `before` for the content type.
    static bool IsAllowed(ContentType type, const std::string& before, char c);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string_view text, bool sendCallback);
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine
