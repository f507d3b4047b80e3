#pragma once
// One entry of a drop-down list, and its header: a label, an optional tick
// shown while the entry is on, and an event raised when the on state is
// changed through isOn or Toggle. The owning drop-down sets states without
// the event when it only mirrors its value.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class DropDownItemElement : public engine::MonoBehaviour {
public:
    DropDownItemElement() { toggleEvent.SetOwner(this); }

    engine::Ref<engine::Image> checkImage;
    engine::Ref<engine::Text> elementText;
    engine::Event<> toggleEvent;

    // The entry's own rectangle, looked up once.
    engine::RectTransform* elementRect();
    // Empty when the entry has no label.
    std::string text() const;
    // Also renames the entry's object after the text.
    void SetText(const std::string& value);
    // Width and height of the entry's rectangle.
    engine::Vector2 size();

    bool isOn() const { return _isOn; }
    void SetIsOn(bool flag) { Toggle(flag); }
    void Toggle(bool flag);
    void Toggle();
    void SetToggleWithoutEvent(bool targetFlag);

    // Ordinal comparison with the label's text.
    bool Equals(std::string_view value) const;
    bool Equals(const DropDownItemElement* other) const;

private:
    void ToggleEvent();
    void UpdateState();

    engine::Ref<engine::RectTransform> _elementRect;
    bool _isOn = true;

    friend struct UiControlRegistrar;
};
