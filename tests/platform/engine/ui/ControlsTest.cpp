// Toggles and their groups, sliders and input fields: values, events and
// the rules groups and content types enforce.

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using ui_test::Events;
using ui_test::UiFixture;

namespace {

class ControlsTest : public UiFixture {
protected:
    Toggle* MakeToggle(const std::string& name, ToggleGroup* group, bool on, Events& events) {
        RectTransform* rt = MakeRect(name, canvas->transform(), {0, 0}, {50, 50});
        rt->gameObject()->AddComponent<Image>();
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        t->SetIsOnWithoutNotify(on);
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&events, name](bool v) { events.push_back(name + (v ? " on" : " off")); });
        return t;
    }
    Canvas* canvas = MakeCanvas();
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Events events;
    Toggle* a = MakeToggle("A", group, true, events);
    Toggle* b = MakeToggle("B", group, false, events);
    Toggle* c = MakeToggle("C", group, false, events);

    b->SetIsOn(true);
    EXPECT_EQ(events, (Events{"A off", "B on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));

    events.clear();
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn()) << "the last one on stays on";
    EXPECT_TRUE(events.empty());

    // A click on C (C is last, so on top) turns it on and B off.
    EventSystem::current()->Click({640, 360});
    EXPECT_EQ(events, (Events{"B off", "C on"}));

    group->SetAllowSwitchOff(true);
    events.clear();
    c->SetIsOn(false);
    EXPECT_EQ(events, (Events{"C off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, ToggleOutsideAGroupFlipsAndShowsItsMark) {
    Events events;
    Toggle* t = MakeToggle("T", nullptr, false, events);
    auto* mark =
        MakeRect("Mark", t->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
    mark->SetRaycastTarget(false);
    t->SetGraphic(mark);
    EXPECT_FLOAT_EQ(mark->canvasRenderer().GetAlpha(), 0.0f);
    EventSystem::current()->Click({640, 360});
    EXPECT_TRUE(t->isOn());
    EXPECT_FLOAT_EQ(mark->canvasRenderer().GetAlpha(), 1.0f);
    t->SetInteractable(false);
    EventSystem::current()->Click({640, 360});
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(events, (Events{"T on"}));
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    RectTransform* track = MakeRect("Slider", canvas->transform(), {0, 0}, {200, 20});
    track->gameObject()->AddComponent<Image>();
    RectTransform* fill = MakeRect("Fill", track, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->SetValue(25);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(fill->rect().width, 60);
    // Pressing at three quarters of the track (x from 540 to 740).
    EventSystem::current()->Press({690, 360});
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds to even
    EventSystem::current()->Move({560, 360});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EventSystem::current()->Release({560, 360});
    EXPECT_EQ(values, (std::vector<float>{10, 3, 8, 1}));
}

TEST_F(ControlsTest, InputFieldFiltersLimitsAndReportsEdits) {
    RectTransform* rt = MakeRect("Input", canvas->transform(), {0, 0}, {200, 40});
    rt->gameObject()->AddComponent<Image>();
    auto* label = MakeRect("Text", rt, {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    label->SetRaycastTarget(false);
    auto* field = rt->gameObject()->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    Events events;
    field->onValueChanged.AddListener(
        [&](const std::string& s) { events.push_back("value " + s); });
    field->onEndEdit.AddListener([&](const std::string& s) { events.push_back("end " + s); });

    field->AppendText("12");
    EXPECT_TRUE(field->text().empty()) << "typing needs focus";
    EventSystem::current()->Click({640, 360});
    ASSERT_TRUE(field->isFocused());
    field->AppendText("-1a2");
    field->AppendText("3456");
    field->Backspace();
    field->Submit();
    EXPECT_EQ(events, (Events{"value -12", "value -123", "value -12", "end -12"}));
    EXPECT_EQ(label->text(), "-12");

    field->SetContentType(InputField::ContentType::Pin);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(label->text(), "**");
}

TEST_F(ControlsTest, InputFieldKeepsLineBreaksOnlyWhenMultiLine) {
    auto* field = MakeRect("Box", canvas->transform(), {0, 0}, {200, 40})->gameObject()->AddComponent<InputField>();
    field->SetText("a\nb");
    EXPECT_EQ(field->text(), "ab");
    field->SetLineType(InputField::LineType::MultiLineNewline);
    field->SetText("a\nb\r");
    EXPECT_EQ(field->text(), "a\nb");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    EXPECT_EQ(field->text(), "") << "numbers take no line breaks";
    field->SetContentType(InputField::ContentType::Standard);
    field->SetText("1\n2");
    field->SetLineType(InputField::LineType::SingleLine);
    EXPECT_EQ(field->text(), "12");
}

}  // namespace

namespace {

// A control that overrides every hook without calling its base: the state
// and tint must still follow, and each hook must already see them.
class HookOnlyControl : public Selectable {
public:
    Events* events = nullptr;
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }

protected:
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }

private:
    void Note(const std::string& hook) {
        if (!events) return;
        const char* states[] = {"normal", "highlighted", "pressed", "disabled"};
        events->push_back(hook + " " + states[static_cast<int>(currentSelectionState())] +
                          (isPointerDown() ? " down" : "") + (isPointerInside() ? " inside" : ""));
    }
};

TEST_F(ControlsTest, TintAndPointerStateFollowAroundHooksThatNeverCallTheirBase) {
    RectTransform* rt = MakeRect("Control", canvas->transform(), {0, 0}, {100, 100});
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* control = rt->gameObject()->AddComponent<HookOnlyControl>();
    Events events;
    control->events = &events;
    control->SetTargetGraphic(image);
    const ColorBlock colors;
    auto tint = [&] { return image->canvasRenderer().GetColor(); };
    EventSystem* es = EventSystem::current();

    es->InjectPointerMove({640, 360});
    EXPECT_EQ(tint(), colors.highlightedColor);
    es->InjectPointerDown({640, 360});
    EXPECT_EQ(tint(), colors.pressedColor);
    es->InjectPointerUp({640, 360});
    es->InjectPointerMove({10, 10});
    EXPECT_EQ(tint(), colors.normalColor);
    es->InjectPointerMove({640, 360});
    es->InjectPointerDown({640, 360});
    control->SetEnabled(false);
    EXPECT_FALSE(control->isPointerDown());
    EXPECT_FALSE(control->isPointerInside());
    EXPECT_EQ(tint(), colors.disabledColor);
    control->SetInteractable(false);
    control->SetEnabled(true);
    EXPECT_EQ(tint(), colors.disabledColor);
    control->SetInteractable(true);
    EXPECT_EQ(tint(), colors.normalColor);
    EXPECT_EQ(events, (Events{"enter highlighted inside", "down pressed down inside",
                              "up highlighted inside", "exit normal", "enter highlighted inside",
                              "down pressed down inside", "disable disabled down inside",
                              "enable disabled"}));
    control->events = nullptr;  // the world's teardown disables it once more
}

}  // namespace
