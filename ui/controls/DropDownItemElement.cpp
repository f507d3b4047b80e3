/*
 * Each state change stores _isOn first and then refreshes the tick through UpdateState. The Toggle
 * overloads raise toggleEvent between those two steps, so listeners already read the new state,
 * while SetToggleWithoutEvent leaves the event out.
 */
#include "ui/controls/DropDownItemElement.h"

engine::RectTransform* DropDownItemElement::elementRect() {
    if (!_elementRect) _elementRect = engine::RectTransform::Of(transform());
    return _elementRect.Get();
}

std::string DropDownItemElement::text() const {
    return elementText ? elementText->text() : std::string();
}

void DropDownItemElement::SetText(const std::string& value) {
    if (elementText) elementText->SetText(value);
    gameObject()->SetName(value);
}

engine::Vector2 DropDownItemElement::size() {
    engine::RectTransform* rect = elementRect();
    if (!rect) return engine::Vector2::zero;
    engine::Rect r = rect->rect();
    return engine::Vector2(r.width, r.height);
}

void DropDownItemElement::Toggle(bool flag) {
    // A repeated state raises no event. _isOn begins as true, so Toggle(true) on a new entry does
    // nothing and Toggle(false) raises the event.
    if (flag == _isOn) return;
    _isOn = flag;
    ToggleEvent();
}

void DropDownItemElement::Toggle() {
    _isOn = !_isOn;
    ToggleEvent();
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
    _isOn = targetFlag;
    UpdateState();
}

bool DropDownItemElement::Equals(std::string_view value) const {
    return text() == value;
}

bool DropDownItemElement::Equals(const DropDownItemElement* other) const {
    return other && Equals(other->text());
}

void DropDownItemElement::ToggleEvent() {
    // Taken before Invoke, because a plain this pointer cannot be tested once the object is gone.
    const engine::Ref<DropDownItemElement> self(this);
    toggleEvent.Invoke();
    // A listener may have destroyed the entry.
    if (self) UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (checkImage) checkImage->SetEnabled(_isOn);
}
