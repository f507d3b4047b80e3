// Delayed calls by method name on scaled time.

#include "CoreTestTypes.h"

using namespace engine;
using core_test::Events;

namespace {

// Tags every event with the frame number, so the expected lists pin down the exact frame in which
// a call fired.
class Caller : public MonoBehaviour {
public:
    // Static because AddComponent creates the instance and passes it nothing; the fixture sets it
    // before any call can fire.
    static inline Events* sink = nullptr;
    void Ring() { sink->push_back("Ring@" + std::to_string(Time::frameCount())); }
    void RingAndCancel() {
        sink->push_back("RingAndCancel@" + std::to_string(Time::frameCount()));
        CancelInvoke("Ring");
    }
};

class Invokes : public core_test::CoreFixture {
public:
    Invokes() {
        Caller::sink = &events;
        world()
            .types()
            .Register<Caller, MonoBehaviour>("Caller")
            .Method("Ring", &Caller::Ring)
            .Method("RingAndCancel", &Caller::RingAndCancel);
        caller = GameObject::Create("A")->AddComponent<Caller>();
    }
    Caller* caller;
};

TEST_F(Invokes, FiresAfterScaledDelay) {
    caller->Invoke("Ring", 0.3f);
    EXPECT_TRUE(caller->IsInvoking());
    EXPECT_TRUE(caller->IsInvoking("Ring"));
    EXPECT_FALSE(caller->IsInvoking("Other"));
    // Three frames of 0.1 reach the delay of 0.3, hence Ring@3. The two extra frames show that the
    // call does not repeat.
    Step(0.1f, 5);
    EXPECT_EQ(events, Events{"Ring@3"});
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(Invokes, StandsStillAtTimeScaleZero) {
    caller->Invoke("Ring", 0.2f);
    Step(0.1f);
    Time::SetTimeScale(0.0f);
    // Frames still count while scaled time stands still: 1 + 10 + 1 gives frame 12, where scaled
    // time first reaches 0.2.
    Step(0.1f, 10);
    EXPECT_TRUE(events.empty());
    Time::SetTimeScale(1.0f);
    Step(0.1f);
    EXPECT_EQ(events, Events{"Ring@12"});
}

TEST_F(Invokes, RepeatingUntilCancelled) {
    caller->InvokeRepeating("Ring", 0.1f, 0.2f);
    // Due at 0.45, so it fires in frame 5, when time reaches 0.5. Ring, due at 0.1, 0.3 and 0.5,
    // would fire in that frame too, but the cancel takes effect first and there is no Ring@5.
    caller->Invoke("RingAndCancel", 0.45f);
    Step(0.1f, 8);
    EXPECT_EQ(events, (Events{"Ring@1", "Ring@3", "RingAndCancel@5"}));
    caller->InvokeRepeating("Ring", 0.0f, 0.0f);  // refused
    EXPECT_FALSE(caller->IsInvoking());
    EXPECT_TRUE(log().Contains(LogType::Error, "repeat rate must be above zero"));
}

TEST_F(Invokes, KeepsRunningWhileInactiveDroppedWhenDestroyed) {
    caller->Invoke("Ring", 0.1f);
    caller->gameObject()->SetActive(false);
    Step(0.1f);
    EXPECT_EQ(events, Events{"Ring@1"});
    caller->Invoke("Ring", 0.3f);
    // Ring is due at 0.1 + 0.3 = 0.4, the last of the three steps below, while the component goes
    // at the end of the first.
    Object::Destroy(caller);  // at the end of this frame, before the call is due
    Step(0.1f, 3);
    EXPECT_EQ(events, Events{"Ring@1"});
}

TEST_F(Invokes, CancelAllAndUnknownMethod) {
    caller->Invoke("Ring", 0.1f);
    caller->Invoke("RingAndCancel", 0.1f);
    caller->CancelInvoke();
    Step(0.1f, 2);
    EXPECT_TRUE(events.empty());
    // An unknown name is refused by Invoke itself: the error is there without a step and nothing
    // is left pending.
    caller->Invoke("Missing", 0.1f);
    EXPECT_EQ(
        log().Lines(LogType::Error),
        std::vector<std::string>{"Trying to Invoke method: Caller.Missing couldn't be called."});
    EXPECT_FALSE(caller->IsInvoking());
}

}  // namespace
