/*
 * Posts named notifications through the default center and checks who is called, in which order,
 * and what happens when the list or its objects change during a post. Observers are registered
 * under a name, and the center calls the method of that name through the world's type registry.
 * Probe objects write a line per call into the fixture's record, and a probe's onPing hook lets a
 * test act from inside a running post.
 */
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "notify/NotificationCenter.h"
#include "support/WorldFixture.h"

namespace {

using notify::Notification;
using notify::NotificationCenter;

class Probe : public engine::MonoBehaviour {
public:
    std::string label;
    std::vector<std::string>* record = nullptr;
    std::function<void(Notification*)> onPing;

    // DataAs gives null when the post carries no int, and the entry then has no "=" part. The
    // entry is recorded before onPing runs, so lines from nested posts follow it.
    void Ping(Notification* n) {
        std::string entry = label + ":Ping";
        if (const int* value = n->DataAs<int>()) entry += "=" + std::to_string(*value);
        record->push_back(entry);
        if (onPing) onPing(n);
    }
    // Takes no notification: a handler may be registered with or without that parameter.
    void Pong() { record->push_back(label + ":Pong"); }
};

// Registers no methods, so it can act as a plain sender or as an observer that cannot answer.
class Deaf : public engine::MonoBehaviour {};

class NotificationCenterTest : public testing_support::WorldFixture {
protected:
    // Methods are looked up by their registered names, so both types have to be known before a
    // test posts anything.
    void SetUp() override {
        world()
            .types()
            .Register<Probe, engine::MonoBehaviour>("Probe")
            .Method("Ping", &Probe::Ping)
            .Method("Pong", &Probe::Pong);
        world().types().Register<Deaf, engine::MonoBehaviour>("Deaf");
        sender = engine::GameObject::Create("Sender")->AddComponent<Deaf>();
    }

    // Passing nullptr as the name creates a probe that observes nothing yet.
    Probe* MakeProbe(const std::string& label, const char* name = "Ping") {
        auto* p = engine::GameObject::Create(label)->AddComponent<Probe>();
        p->label = label;
        p->record = &record;
        if (name) center().AddObserver(p, name);
        return p;
    }
    NotificationCenter& center() { return NotificationCenter::DefaultCenter(); }

    std::vector<std::string> record;
    Deaf* sender = nullptr;
};

TEST_F(NotificationCenterTest, NestedPostsDeliverAtOnceAndListChangesWaitForTheNextPost) {
    Probe* a = MakeProbe("A");
    MakeProbe("B");
    MakeProbe("C");
    MakeProbe("D", "Pong");
    Probe* e = MakeProbe("E", nullptr);
    // The nested Pong reaches D before B gets its Ping. A's removal and E's arrival do not alter
    // the running post; they show in the second one, where A is gone and E comes last.
    a->onPing = [&](Notification*) {
        center().PostNotification(a, "Pong");
        center().RemoveObserver(a, "Ping");
        center().AddObserver(e, "Ping");
    };
    center().PostNotification(sender, "Ping", 7);
    EXPECT_EQ(record, (std::vector<std::string>{"A:Ping=7", "D:Pong", "B:Ping=7", "C:Ping=7"}));
    record.clear();
    center().PostNotification(sender, "Ping");
    EXPECT_EQ(record, (std::vector<std::string>{"B:Ping", "C:Ping", "E:Ping"}));
}

TEST_F(NotificationCenterTest, APostStopsWhenAHandlerDestroysTheSender) {
    Probe* a = MakeProbe("A");
    MakeProbe("B");
    a->onPing = [&](Notification* n) { engine::Object::DestroyImmediate(n->sender()); };
    center().PostNotification(sender, "Ping");
    // B is still registered but is not called, because the sender no longer exists when its turn
    // comes.
    EXPECT_EQ(record, (std::vector<std::string>{"A:Ping"}));
}

TEST_F(NotificationCenterTest, ObserversDestroyedDuringAPostAreSkippedAndDropped) {
    Probe* a = MakeProbe("A");
    Probe* b = MakeProbe("B");
    Probe* c = MakeProbe("C");
    a->onPing = [&](Notification*) {
        engine::Object::DestroyImmediate(b->gameObject());
        engine::Object::Destroy(c->gameObject());  // still there until the frame ends
    };
    center().PostNotification(sender, "Ping");
    EXPECT_EQ(record, (std::vector<std::string>{"A:Ping", "C:Ping"}));
    // B is dropped during the post itself. C still counts until the Step below ends the frame and
    // completes its delayed destruction.
    EXPECT_EQ(center().ObserverCount("Ping"), 2);
    Step();
    record.clear();
    // The hook uses b and c, which are both destroyed by now, so it must not run again.
    a->onPing = nullptr;
    // A post may have no sender from the start; only one destroyed during the post ends it early.
    center().PostNotification(nullptr, "Ping");
    EXPECT_EQ(record, (std::vector<std::string>{"A:Ping"}));
    EXPECT_EQ(center().ObserverCount("Ping"), 1);
}

TEST_F(NotificationCenterTest, DuplicatesAreIgnoredAndOnlyDestroyedObserversAreSkipped) {
    Probe* a = MakeProbe("A");
    center().AddObserver(a, "Ping");
    Probe* inactive = MakeProbe("B");
    inactive->gameObject()->SetActive(false);
    Probe* disabled = MakeProbe("C");
    disabled->SetEnabled(false);
    Probe* child = MakeProbe("D");
    child->transform()->SetParent(inactive->transform(), false);
    engine::Object::DestroyImmediate(MakeProbe("E")->gameObject());
    center().PostNotification(sender, "Ping");
    // A was added twice but is called once. An inactive object, a disabled component and a child
    // of an inactive parent are all still called; only the destroyed E is missing.
    EXPECT_EQ(record, (std::vector<std::string>{"A:Ping", "B:Ping", "C:Ping", "D:Ping"}));
    EXPECT_EQ(center().ObserverCount("Ping"), 4);
}

TEST_F(NotificationCenterTest, NamesNobodyObservesOnlyLeaveALine) {
    center().PostNotification(sender, "GoodAdd");
    EXPECT_EQ(log().Count("Notify list not found in PostNotification: GoodAdd"), 1);

    // A name that had observers keeps its list even once they are gone.
    Probe* a = MakeProbe("A");
    engine::Object::DestroyImmediate(a->gameObject());
    center().PostNotification(sender, "Ping");
    EXPECT_EQ(log().Count("Notify list not found in PostNotification: Ping"), 0);
    EXPECT_TRUE(record.empty());
}

TEST_F(NotificationCenterTest, AnObserverWithoutTheMethodIsReported) {
    Deaf* deaf = engine::GameObject::Create("Deaf")->AddComponent<Deaf>();
    center().AddObserver(deaf, "Ping");
    MakeProbe("B");
    // The error does not end the post: B comes after the observer without the method and still
    // gets its call.
    center().PostNotification(sender, "Ping");
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "PostNotification Ping: Deaf has no method Ping."));
    EXPECT_EQ(record, (std::vector<std::string>{"B:Ping"}));
}

TEST_F(NotificationCenterTest, TheNotificationEndsWithItsPost) {
    // The reference reads as empty once its object is gone, so it can be tested after the post,
    // when a plain pointer would dangle.
    engine::Ref<engine::Object> kept;
    Probe* a = MakeProbe("A");
    a->onPing = [&](Notification* n) {
        EXPECT_EQ(n->name(), "Ping");
        EXPECT_EQ(n->sender(), sender);
        kept = engine::Ref<engine::Object>(n);
    };
    center().PostNotification(sender, "Ping");
    EXPECT_FALSE(kept);
}

}  // namespace
