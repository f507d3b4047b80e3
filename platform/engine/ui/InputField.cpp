/*
 * Runs a focusable text field in which text changes go through Set, which filters the candidate
 * byte by byte, refreshes the label and then raises onValueChanged. Typing, backspace and a new
 * line type, limit or content type all hand Set a full string, so the stored text is checked again
 * under the current rules. Focus gates typing and backspace, and losing it raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/ui/Text.h"
#include "engine/text/CodePoints.h"

namespace engine {

namespace {

using engine::text::CodePoints;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Bytes of multi-byte characters pass the letter checks, so names and
// chat in other scripts are not refused.
bool IsLetter(char c) {
    return IsAsciiLetter(c) || (static_cast<unsigned char>(c) & 0x80);
}

}  // namespace

Text* InputField::textComponent() const {
    return textComponent_.Get();
}
Graphic* InputField::placeholder() const {
    return placeholder_.Get();
}
void InputField::SetTextComponent(Text* text) {
    SetTextComponentRef(Ref<Text>(text));
}
void InputField::SetPlaceholder(Graphic* graphic) {
    SetPlaceholderRef(Ref<Graphic>(graphic));
}
void InputField::SetTextComponentRef(const Ref<Text>& text) {
    textComponent_ = text;
    UpdateLabel();
}
void InputField::SetPlaceholderRef(const Ref<Graphic>& graphic) {
    placeholder_ = graphic;
    UpdateLabel();
}

// Judges one byte against the text accepted so far, so a minus sign passes only at the start and a
// second dot is refused: under DecimalNumber, "1.2-3.4" filters to "1.234".
bool InputField::IsAllowed(ContentType type, const std::string& before, char c) {
    switch (type) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && before.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && before.empty()) ||
                   (c == '.' && before.find('.') == std::string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Name:
            return IsLetter(c) || (c == ' ' && !before.empty() && before.back() != ' ') ||
                   c == '\'' || c == '-';
        case ContentType::EmailAddress:
            return IsDigit(c) || IsLetter(c) ||
                   std::string_view("@.!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
        // Line breaks are refused here even for free text; Set lets '\n' through before asking.
        default:
            return c != '\n' && c != '\r' && c != '\0';
    }
}

void InputField::Set(std::string_view text, bool sendCallback) {
    std::string filtered;
    const bool freeText = contentType_ == ContentType::Standard || contentType_ == ContentType::Autocorrected ||
                          contentType_ == ContentType::Custom;
    const bool newlines = lineType_ != LineType::SingleLine && freeText;
    for (char c : text) {
        if (!(newlines && c == '\n') && !IsAllowed(contentType_, filtered, c)) continue;
        const bool startsCharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // Only a byte that starts a character is tested, so the continuation bytes of the last
        // character that fits still get in: with a limit of 1, a two-byte letter is kept whole.
        if (characterLimit_ > 0 && startsCharacter &&
            CodePoints(filtered) >= static_cast<size_t>(characterLimit_)) {
            break;
        }
        filtered += c;
    }
    // Unchanged text stops here without an event, so a handler that sets the same text again does
    // not loop.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::SetLineType(LineType type) {
    lineType_ = type;
    Set(text_, true);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Set(text_, true);
    // Set skips the label when the text is unchanged, yet a switch to or from Password still
    // changes how it is shown.
    UpdateLabel();
}

void InputField::UpdateLabel() {
    const bool hidden = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    if (Text* label = textComponent_.Get()) {
        label->SetText(hidden ? std::string(CodePoints(text_), '*') : text_);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends editing again finds nothing to do and
    // onEndEdit is not raised twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
    if (!focused_) return;
    Set(text_ + std::string(typed), true);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    std::string shorter = text_;
    // Drop the whole last character, not just its last byte.
    while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80) {
        shorter.pop_back();
    }
    // What is left at the end is a lead byte or a plain ASCII character.
    if (!shorter.empty()) shorter.pop_back();
    Set(shorter, true);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnEnable() {
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling a focused field ends the edit too, so onEndEdit is raised.
    DeactivateInputField();
}

}  // namespace engine
