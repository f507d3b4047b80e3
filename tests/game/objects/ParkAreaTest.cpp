/*
 * Parks a marker in a bay made of one centre volume and four side volumes, and checks when the bay
 * accepts it. The tests call the volumes' enter and exit callbacks themselves, while stepping
 * frames lets ParkArea add up the time the marker is held. Time counts while the centre is
 * touched, no side is, and the vehicle is nearly still. On success the bay first tells its own
 * object and then posts to the level; both probes write into one shared list, so that order can be
 * compared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/objects/ParkArea.h"
#include "game/objects/ParkInfo.h"
#include "game/objects/ParkTriger.h"
#include "notify/NotificationCenter.h"
#include "support/SystemFixture.h"

namespace {

using engine::Vector3;

// The probes sit on different objects, so a shared pointer lets them write into one list in true
// call order. It is valid only between SetUp and TearDown.
std::vector<std::string>* g_calls = nullptr;

// Sits on the bay's object (hears "ParkOK") and on the level (hears the post).
class BayProbe : public engine::MonoBehaviour {
public:
    // A call without an object is recorded as "none", so it shows up in the comparison and no null
    // pointer is followed.
    void ParkOK(engine::Object* obj) { g_calls->push_back("ParkOK " + (obj ? obj->name() : "none")); }
    void ParkComplete(notify::Notification*) { g_calls->push_back("ParkComplete"); }
};

class ParkAreaTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        world().types().Register<BayProbe, engine::MonoBehaviour>("BayProbe")
            .Method("ParkOK", &BayProbe::ParkOK)
            .Method("ParkComplete", &BayProbe::ParkComplete);
        g_calls = &calls;
        auto* bayObject = engine::GameObject::Create("Bay");
        bayObject->AddComponent<BayProbe>();
        bay = bayObject->AddComponent<ParkArea>();
        for (int i = 0; i < 5; ++i) {
            // The conditional picks the place that is assigned: the first volume becomes the
            // centre, and each of the other four is put into a new entry of Sides. No side entry
            // is added for the first one.
            auto* t = engine::GameObject::Create("Volume")->AddComponent<ParkTriger>();
            (i == 0 ? bay->center : bay->Sides.emplace_back()) = engine::Ref<ParkTriger>(t);
        }
        auto* level = engine::GameObject::Create("Level")->AddComponent<BayProbe>();
        notify::NotificationCenter::DefaultCenter().AddObserver(level, "ParkComplete");
        car = engine::GameObject::Create("Bus");
        body = car->AddComponent<engine::Rigidbody>();
        // Without gravity the body does not gain speed by falling, so its velocity stays under the
        // test's control.
        body->SetUseGravity(false);
        cube = engine::GameObject::Create("ParkCube");
        // The marker hangs below the car, so the bay has to look up the hierarchy to find the
        // rigid body whose speed it needs.
        cube->transform()->SetParent(car->transform(), false);
        marker = cube->AddComponent<engine::BoxCollider>();
    }
    void TearDown() override {
        // The pointer is cleared before the base fixture shuts down, so it does not outlive the
        // list it points to.
        g_calls = nullptr;
        SystemFixture::TearDown();
    }
    void Enter(ParkTriger* t) { t->OnTriggerEnter(marker); }
    void Leave(ParkTriger* t) { t->OnTriggerExit(marker); }
    // The value -1 means that there is no bar to read, which keeps it apart from a bar with an
    // empty fill of 0.
    float BarFill() const {
        ParkInfo* b = bay->bar.Get();
        return b && b->bar ? b->bar->fillAmount() : -1.0f;
    }

    std::vector<std::string> calls;
    ParkArea* bay = nullptr;
    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::GameObject* cube = nullptr;
    engine::BoxCollider* marker = nullptr;
};

TEST_F(ParkAreaTest, MarkersAreCountedByName) {
    ParkTriger* c = bay->center.Get();
    auto* other = engine::GameObject::Create("Wheel")->AddComponent<engine::BoxCollider>();
    c->OnTriggerEnter(other);
    EXPECT_EQ(c->hitCount, 0);
    Enter(c);
    EXPECT_EQ(c->hitCount, 1);
    EXPECT_EQ(c->target.Get(), cube->transform());
    Leave(c);
    EXPECT_EQ(c->hitCount, 0);
    // The target is held only while a marker is inside; when the last one leaves it is cleared
    // along with the count.
    EXPECT_FALSE(c->target);
}

TEST_F(ParkAreaTest, HeldStillForItsTimeTheBaySucceedsOnceParkOKFirst) {
    Enter(bay->center.Get());
    int frames = 0;
    // The limit of 200 frames is a little over 3.3 s, so a bay that never succeeds fails the test
    // and does not hang it.
    while (calls.empty() && frames < 200) {
        Step(1.0f / 60.0f);
        ++frames;
    }
    // The frame on which the summed frame times first reach 2 s.
    float sum = 0.0f;
    // The frame count is worked out by the same float additions and not written as 120. 1/60 has
    // no exact float value, so rounding can move the crossing of 2 s by a frame.
    int expected = 0;
    while (sum < 2.0f) {
        sum += 1.0f / 60.0f;
        ++expected;
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(calls, (std::vector<std::string>{"ParkOK ParkCube", "ParkComplete"}));
    EXPECT_TRUE(bay->succeed);
    EXPECT_FLOAT_EQ(bay->time, 2.0f);
    Step(1.0f / 60.0f);
    EXPECT_FALSE(bay->bar) << "the bar goes with success";

    // Entering again after success must not start a second parking: no new bar appears, and the
    // record keeps its two calls.
    Leave(bay->center.Get());
    Enter(bay->center.Get());
    Step(1.0f / 60.0f, 30);
    EXPECT_FALSE(bay->bar) << "no bar after success";
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ParkAreaTest, ASideTouchOrSpeedResetsTheCountKeepingTheBarsLastFill) {
    Enter(bay->center.Get());
    Step(0.1f, 5);
    EXPECT_NEAR(bay->time, 0.5f, 1e-5f);
    // After five steps of 0.1 s the progress is 0.5 / 2 = 0.25, but the bar still shows the frame
    // before, 0.4 / 2 = 0.2.
    EXPECT_NEAR(BarFill(), 0.2f, 1e-5f) << "the fill lags the progress by a frame";
    // A touched side sets time and progress back to 0 although the centre is still occupied.
    Enter(bay->Sides[2].Get());
    Step(0.1f, 3);
    EXPECT_FLOAT_EQ(bay->time, 0.0f);
    EXPECT_FLOAT_EQ(bay->progress, 0.0f);
    EXPECT_NEAR(BarFill(), 0.2f, 1e-5f) << "the bar keeps its last fill";
    Leave(bay->Sides[2].Get());

    struct Case {
        Vector3 velocity;
        bool counts;
    };
    // The limit is exclusive: 0.1 is already too fast, while 0.09 still counts. Vertical speed is
    // left out, so 5 upwards does not stop the count.
    for (const Case& c : {Case{Vector3(0, 0, 0.1f), false}, Case{Vector3(0, 0, 0.09f), true},
                          Case{Vector3(0, 5, 0), true}}) {
        body->SetVelocity(c.velocity);
        Step(0.1f);
        // The velocity is set again so that the second frame, too, sees exactly the speed of this
        // case.
        body->SetVelocity(c.velocity);
        Step(0.1f);
        EXPECT_EQ(bay->time > 0.0f, c.counts) << c.velocity.z << " " << c.velocity.y;
        // A speed of 1 is well over the limit and brings the time back to 0, so the next case does
        // not inherit it.
        body->SetVelocity(Vector3(0, 0, 1));
        Step(0.1f);
    }
    Leave(bay->center.Get());
    Step(0.1f);
    EXPECT_FALSE(bay->bar) << "leaving the centre removes the bar";
}

TEST_F(ParkAreaTest, AMarkerWithoutBodyOrNameIsLoggedAndTheBayStillWorks) {
    cube->transform()->SetParent(nullptr, true);  // no rigid body above it
    Enter(bay->center.Get());
    // Thirty steps make 3 s, more than the 2 s needed. The marker does not move, so the speed
    // taken from its movement is 0 and the time counts. The message must still appear once, not
    // once per frame.
    Step(0.1f, 30);
    EXPECT_EQ(log().Count("ParkArea Bay: the marker ParkCube has no rigid body above it; its speed is taken from its movement"), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"ParkOK ParkCube", "ParkComplete"}));
}

TEST_F(ParkAreaTest, ACountedMarkerThatCannotBeNamedIsLoggedNotTaken) {
    ParkTriger* c = bay->center.Get();
    Enter(c);
    Enter(c);
    // The exit lowers the count from 2 to 1 and clears the target, so the centre is occupied by a
    // marker it no longer knows. The 3 s that follow would be enough for success, yet nothing may
    // be reported.
    Leave(c);  // two markers in, one out: counted but unnamed
    Step(0.1f, 30);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log().Count("ParkArea Bay: the centre counts a marker it cannot name; it waits for one to enter again"), 1);
}

}  // namespace
