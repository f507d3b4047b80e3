// Messages by method name and their re-entrant delivery.

#include "CoreTestTypes.h"

using namespace engine;
using core_test::Events;

namespace {

// One method for each kind of argument a message can carry. The object's name leads every event,
// so that tests with several objects can tell who received what.
class Receiver : public MonoBehaviour {
public:
    static inline Events* sink = nullptr;
    void Ping() { sink->push_back(GetName() + ".Ping"); }
    void Count(int n) { sink->push_back(GetName() + ".Count " + std::to_string(n)); }
    void Scale(float f) { sink->push_back(GetName() + ".Scale " + std::to_string(f)); }
    void Say(const std::string& s) { sink->push_back(GetName() + ".Say " + s); }
    void Flag(bool b) { sink->push_back(GetName() + (b ? ".Flag true" : ".Flag false")); }
    void Take(Ref<GameObject> go) { sink->push_back(GetName() + ".Take " + go->GetName()); }
};

// Its Ping destroys the object it was sent on.
class Destroyer : public MonoBehaviour {
public:
    void Ping() {
        // Recorded before the destroy, as nothing of this component may be touched once its object
        // is gone.
        Receiver::sink->push_back("Destroyer.Ping");
        Object::DestroyImmediate(gameObject());
    }
};

// Its Ping removes itself and adds a new receiver.
class Replacer : public MonoBehaviour {
public:
    void Ping() {
        Receiver::sink->push_back("Replacer.Ping");
        // Kept in a local because gameObject() cannot be asked for after the component has
        // destroyed itself on the next line.
        GameObject* go = gameObject();
        Object::DestroyImmediate(this);
        go->AddComponent<Receiver>();
    }
};

class Messages : public core_test::CoreFixture {
public:
    Messages() {
        Receiver::sink = &events;
        // Messages find methods by these registered names. Three unrelated types share the name
        // Ping, so one message can reach all of them on the same object.
        world()
            .types()
            .Register<Receiver, MonoBehaviour>("Receiver")
            .Method("Ping", &Receiver::Ping)
            .Method("Count", &Receiver::Count)
            .Method("Scale", &Receiver::Scale)
            .Method("Say", &Receiver::Say)
            .Method("Flag", &Receiver::Flag)
            .Method("Take", &Receiver::Take);
        world()
            .types()
            .Register<Destroyer, MonoBehaviour>("Destroyer")
            .Method("Ping", &Destroyer::Ping);
        world()
            .types()
            .Register<Replacer, MonoBehaviour>("Replacer")
            .Method("Ping", &Replacer::Ping);
    }
};

TEST_F(Messages, ArgumentsReachTheMatchingMethod) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Receiver>();
    go->SendMessage("Ping");
    go->SendMessage("Count", 3);
    // The 2 arrives as 2.0f, which std::to_string prints as 2.000000.
    go->SendMessage("Scale", 2);  // an int goes to a float method
    go->SendMessage("Say", std::string("hi"));
    go->SendMessage("Flag", true);
    // Sent as a reference to the base type; the delivery has to turn it into the Ref<GameObject>
    // that Take expects.
    go->SendMessage("Take", Ref<Object>(go));
    go->SendMessage("Ping", 7);  // a method without parameters drops the argument
    EXPECT_EQ(events, (Events{"A.Ping", "A.Count 3", "A.Scale 2.000000", "A.Say hi", "A.Flag true",
                              "A.Take A", "A.Ping"}));
    EXPECT_TRUE(log().Lines(LogType::Error).empty());
}

TEST_F(Messages, ReceiverRequiredOrNot) {
    GameObject* go = GameObject::Create("A");
    // With this option a missing receiver leaves no line of any log type, not merely no error.
    go->SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(log().Lines().empty());
    go->SendMessage("Nobody");
    EXPECT_EQ(log().Lines(LogType::Error),
              std::vector<std::string>{"SendMessage Nobody has no receiver!"});
    // Empties the log so that the exact list below holds only the lines of the next two calls,
    // each naming the function that was used.
    log().Clear();
    go->BroadcastMessage("Nobody");
    go->SendMessageUpwards("Nobody");
    EXPECT_EQ(log().Lines(LogType::Error),
              (std::vector<std::string>{"BroadcastMessage Nobody has no receiver!",
                                        "SendMessageUpwards Nobody has no receiver!"}));
}

TEST_F(Messages, DisabledBehavioursReceiveInactiveObjectsDoNot) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Receiver>()->SetEnabled(false);
    // Being disabled does not stop a message; only the object's activity matters. The second send,
    // to the inactive object, finds no one and logs the error.
    go->SendMessage("Ping");
    go->SetActive(false);
    go->SendMessage("Ping");
    EXPECT_EQ(events, Events{"A.Ping"});
    EXPECT_EQ(log().Count("SendMessage Ping has no receiver!"), 1);
}

TEST_F(Messages, BroadcastGoesDownUpwardsGoesUp) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid");
    GameObject* leaf = GameObject::Create("Leaf");
    GameObject* off = GameObject::Create("Off");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    off->transform()->SetParent(root->transform());
    for (GameObject* go : {root, mid, leaf, off}) go->AddComponent<Receiver>();
    // Has a receiver and sits right below the root, so its absence from the broadcast can only
    // come from being inactive.
    off->SetActive(false);
    root->BroadcastMessage("Ping");
    events.push_back("--");
    // The upward walk begins with the sender itself and ends at the root, while the broadcast
    // above goes parent first.
    leaf->SendMessageUpwards("Count", 1);
    EXPECT_EQ(events, (Events{"Root.Ping", "Mid.Ping", "Leaf.Ping", "--", "Leaf.Count 1",
                              "Mid.Count 1", "Root.Count 1"}));
}

TEST_F(Messages, DispatchSurvivesReceiversChangingTheObject) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Receiver>();
    // Placed between two receivers, so the delivery must go on past a component that vanishes
    // while being called.
    go->AddComponent<Replacer>();  // removes itself, adds a Receiver
    go->AddComponent<Receiver>();
    go->SendMessage("Ping");
    // The added receiver waits for the next message.
    EXPECT_EQ(events, (Events{"A.Ping", "Replacer.Ping", "A.Ping"}));
    events.clear();
    // The replacer is gone and its new receiver now counts: two old receivers and one added make
    // three equal lines.
    go->SendMessage("Ping");
    EXPECT_EQ(events, (Events{"A.Ping", "A.Ping", "A.Ping"}));

    GameObject* doomed = GameObject::Create("B");
    doomed->AddComponent<Receiver>();
    doomed->AddComponent<Destroyer>();
    // Sits behind the Destroyer on purpose: if delivery went on after the object was gone, a
    // second B.Ping would show.
    doomed->AddComponent<Receiver>();
    Ref<GameObject> ref(doomed);
    events.clear();
    doomed->BroadcastMessage("Ping");  // delivery stops once the sender is gone
    EXPECT_EQ(events, (Events{"B.Ping", "Destroyer.Ping"}));
    EXPECT_FALSE(ref);
}

}  // namespace
