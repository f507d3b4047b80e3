// engine::Event: re-entrant dispatch (a listener that removes another,
// adds one, destroys the owner), persistent listeners bound by method
// name through the registry, their file form, their copies and events that
// share one set of listeners.

#include "UiFixture.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/ObjectQueries.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventField.h"
#include "engine/ui/Slider.h"

using namespace engine;
using ui_test::Events;
using ui_test::UiFixture;

namespace {

class Receiver : public MonoBehaviour {
public:
    void Ping() { calls.push_back("Ping"); }
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    void SetLevel(float v) { calls.push_back("SetLevel " + std::to_string(static_cast<int>(v))); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    Events calls;
};

// Maps objects to their instance ids, as a file reader or writer would.
class IdMapper : public FieldRefMapper {
public:
    nlohmann::ordered_json WriteRef(const Object* target) override {
        return target->GetInstanceID();
    }
    Object* ReadRef(const nlohmann::json& value, const std::type_info&) override {
        for (Object* o : known) {
            if (o->GetInstanceID() == value.get<int>()) return o;
        }
        return nullptr;
    }
    std::vector<Object*> known;
};

class EventTest : public UiFixture {
protected:
    EventTest() {
        world()
            .types()
            .Register<Receiver, MonoBehaviour>("Receiver")
            .Method("Ping", &Receiver::Ping)
            .Method("Add", &Receiver::Add)
            .Method("SetLevel", &Receiver::SetLevel)
            .Method("Say", &Receiver::Say);
    }
    Receiver* MakeReceiver() { return GameObject::Create("R")->AddComponent<Receiver>(); }
    Button* MakeButton() { return GameObject::Create<RectTransform>("B")->AddComponent<Button>(); }
};

TEST_F(EventTest, InvokeIsReentrant) {
    Event<int> event;
    Events calls;
    Event<int>::ListenerId second = 0;
    bool added = false;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.RemoveListener(second);
        if (!added) {
            added = true;
            event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
        }
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    const auto third = event.AddListener([&](int v) {
        calls.push_back("third");
        if (v == 1) event.Invoke(2);  // nested raise
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (Events{"first 1", "third", "first 2", "third", "late 2"}));
    calls.clear();
    event.RemoveListener(third);
    event.Invoke(3);
    EXPECT_EQ(calls, (Events{"first 3", "late 3"}));
    event.RemoveAllListeners();
    event.Invoke(4);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventTest, StopsWhenAListenerDestroysTheOwner) {
    Button* button = MakeButton();
    Events calls;
    button->onClick.AddListener([&] { calls.push_back("one"); });
    button->onClick.AddListener([&, button] {
        calls.push_back("destroy");
        DestroyImmediate(button->gameObject());
    });
    button->onClick.AddListener([&] { calls.push_back("never"); });
    button->onClick.Invoke();
    EXPECT_EQ(calls, (Events{"one", "destroy"}));
}

TEST_F(EventTest, SharedEventsHoldOneSetOfListenersButKeepTheirOwners) {
    Receiver* receiver = MakeReceiver();
    Button* source = MakeButton();
    Button* target = MakeButton();
    Events calls;
    source->onClick.AddListener([&] { calls.push_back("source's"); });
    source->onClick.AddPersistentListener(receiver, "Ping");
    target->onClick.AddListener([&] { calls.push_back("dropped"); });
    target->onClick.Share(source->onClick);
    target->onClick.AddListener([&, target] {
        calls.push_back("added to the target");
        DestroyImmediate(target->gameObject());
    });
    source->onClick.AddListener([&] { calls.push_back("after"); });
    source->onClick.Invoke();
    EXPECT_EQ(calls, (Events{"source's", "added to the target", "after"}))
        << "the source's own owner is alive, so its raise goes on";
    EXPECT_EQ(receiver->calls, (Events{"Ping"}));

    // Copies still take the persistent listeners alone, into a set of their own.
    Event<> copy = source->onClick;
    EXPECT_EQ(copy.GetPersistentEventCount(), 1);
    EXPECT_EQ(copy.listenerCount(), 0);
    copy.AddListener([] {});
    EXPECT_EQ(source->onClick.listenerCount(), 3);
}

TEST_F(EventTest, PersistentListenersCallByName) {
    Receiver* r = MakeReceiver();
    Button* button = MakeButton();
    button->onClick.AddPersistentListener(r, "Ping");
    button->onClick.AddPersistentListener(r, "Add", 5);
    button->onClick.AddPersistentListener(r->gameObject(), "Say", std::string("hi"));
    Events order;
    button->onClick.AddListener([&order, ref = Ref<Receiver>(r)] {
        if (ref) order = ref->calls;
    });
    button->onClick.Invoke();
    EXPECT_EQ(r->calls, (Events{"Ping", "Add 5", "Say hi"}));
    EXPECT_EQ(order, r->calls) << "persistent listeners run before code listeners";

    // The event's own argument, for a slider bound to a float method.
    auto* slider = GameObject::Create<RectTransform>("S")->AddComponent<Slider>();
    slider->SetMaxValue(10);
    slider->onValueChanged.AddPersistentListener(
        {Ref<Object>(r), "SetLevel", {}, PersistentArgMode::EventDefined});
    slider->SetValue(7);
    EXPECT_EQ(r->calls.back(), "SetLevel 7");

    // A gone target is skipped quietly; an unknown method is reported.
    button->onClick.AddPersistentListener(r, "Nope");
    DestroyImmediate(r->gameObject());
    button->onClick.Invoke();
    EXPECT_TRUE(log().Lines().empty());
    Receiver* other = MakeReceiver();
    button->onClick.RemovePersistentListeners();
    button->onClick.AddPersistentListener(other, "Nope");
    button->onClick.Invoke();
    EXPECT_EQ(log().Count("Event: no method 'Nope' on 'R'."), 1);
}

TEST_F(EventTest, FileFormRoundTripsAndCopiesRemapTargets) {
    Receiver* r = MakeReceiver();
    Button* button = MakeButton();
    button->onClick.AddPersistentListener(r, "Add", 3);
    button->onClick.AddPersistentListener(r, "Ping");
    const TypeInfo* info = world().types().Find("Button");
    ASSERT_NE(info, nullptr);
    const FieldInfo* field = info->FindField("onClick");
    ASSERT_NE(field, nullptr);
    IdMapper mapper;
    mapper.known = {r};
    const nlohmann::json j = field->toJson(*button, &mapper);
    EXPECT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["method"], "Add");
    EXPECT_EQ(j[0]["argType"], "Int");
    EXPECT_EQ(j[0]["arg"], 3);
    // Listener entries are stored with their members in name order.
    const nlohmann::ordered_json written = field->toJson(*button, &mapper);
    std::vector<std::string> keys;
    for (const auto& [key, value] : written[0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"arg", "argType", "method", "mode", "target"}));

    Button* loaded = MakeButton();
    ASSERT_TRUE(field->fromJson(*loaded, j, &mapper));
    loaded->onClick.Invoke();
    EXPECT_EQ(r->calls, (Events{"Add 3", "Ping"}));
    EXPECT_FALSE(field->fromJson(*loaded, nlohmann::json("oops"), &mapper));
    EXPECT_EQ(loaded->onClick.GetPersistentEventCount(), 2) << "a bad value changes nothing";

    // A button whose listener targets its own hierarchy: the copy's
    // listener targets the copy.
    GameObject* panel = GameObject::Create<RectTransform>("Panel");
    auto* inner = panel->AddComponent<Receiver>();
    auto* own = panel->AddComponent<Button>();
    own->onClick.AddPersistentListener(inner, "Ping");
    own->onClick.AddListener([] {});
    Button* copy = Instantiate(own);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->onClick.listenerCount(), 0) << "code listeners are not copied";
    copy->onClick.Invoke();
    EXPECT_TRUE(inner->calls.empty());
    EXPECT_EQ(copy->GetComponent<Receiver>()->calls, (Events{"Ping"}));
}

}  // namespace
