/*
 * Calls the trigger callbacks for the finish, the border, the stars and the cargo area directly,
 * with colliders made for the purpose, so no physics contact is needed. Each trigger answers by
 * posting a notification, and the Rule component writes these down in the order they arrive.
 * Comparing that list shows which colliders count, how often a trigger fires, and what the sender
 * held at the moment of posting.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/objects/GoalTriggers.h"
#include "notify/NotificationCenter.h"
#include "support/SystemFixture.h"

namespace {

class Rule : public engine::MonoBehaviour {
public:
    std::vector<std::string> heard;
    // The sender is looked at during delivery, because lastChange is overwritten by the next cargo
    // event. For other senders, and for none, the cast gives null and the name is recorded alone.
    void Hear(notify::Notification* n) {
        std::string line = n->name();
        if (auto* g = dynamic_cast<GoodTriger*>(n->sender())) line += " " + std::to_string(g->lastChange);
        heard.push_back(line);
    }
    void MissionComplete(notify::Notification* n) { Hear(n); }
    void OutSide(notify::Notification* n) { Hear(n); }
    void EatStar(notify::Notification* n) { Hear(n); }
    void GoodChange(notify::Notification* n) { Hear(n); }
};

class GoalTriggersTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        world().types().Register<Rule, engine::MonoBehaviour>("Rule")
            .Method("MissionComplete", &Rule::MissionComplete)
            .Method("OutSide", &Rule::OutSide)
            .Method("EatStar", &Rule::EatStar)
            .Method("GoodChange", &Rule::GoodChange);
        rule = engine::GameObject::Create("Rule")->AddComponent<Rule>();
        // Each name here must have a method of the same name registered above, since the observer
        // is called by name.
        for (const char* n : {"MissionComplete", "OutSide", "EatStar", "GoodChange"})
            notify::NotificationCenter::DefaultCenter().AddObserver(rule, n);
    }
    // The default tag makes a collider that does not belong to the player; tests that need the
    // vehicle pass "Player".
    engine::Collider* MakeCollider(const char* name, const char* tag = "Untagged") {
        auto* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<engine::BoxCollider>();
    }
    Rule* rule = nullptr;
};

TEST_F(GoalTriggersTest, FinishAndBorderFireForEveryPlayerColliderEveryTime) {
    auto* end = engine::GameObject::Create("End")->AddComponent<EndTriger>();
    auto* out = engine::GameObject::Create("Out")->AddComponent<OutSideTriger>();
    engine::Collider* body = MakeCollider("Body", "Player");
    engine::Collider* cabin = MakeCollider("Cabin", "Player");
    // The tag differs from "Player" only in its first letter and must not match, which shows that
    // case counts.
    engine::Collider* crate = MakeCollider("Crate", "player");
    // Body enters twice without leaving and fires both times. Of the four entries the crate gives
    // nothing, so three remain, each with one post from the finish and one from the border.
    for (engine::Collider* c : {body, cabin, crate, body}) {
        end->OnTriggerEnter(c);
        out->OnTriggerEnter(c);
    }
    EXPECT_EQ(rule->heard, (std::vector<std::string>{"MissionComplete", "OutSide", "MissionComplete", "OutSide",
                                                     "MissionComplete", "OutSide"}));
}

TEST_F(GoalTriggersTest, AStarIsPickedUpOnceAndTurnsOnlyWhileSeen) {
    auto* starObject = engine::GameObject::Create("Star");
    auto* star = starObject->AddComponent<EatStar>();
    Step(0.1f);
    EXPECT_FLOAT_EQ(starObject->transform()->eulerAngles().y, 0.0f) << "off screen it does not turn";
    star->OnBecameVisible();
    Step(0.1f);
    // The star turned 30 degrees in 0.1 s, which is 300 degrees per second. The 0.1 s spent off
    // screen before added nothing.
    EXPECT_NEAR(starObject->transform()->eulerAngles().y, 30.0f, 1e-3f);
    star->OnBecameInvisible();
    engine::Collider* body = MakeCollider("Body", "Player");
    engine::Ref<engine::GameObject> ref(starObject);
    // Both hits come before the next step, while the star object still exists. It is the hasEat
    // flag that has to hold back the second post, not the removal.
    star->OnTriggerEnter(body);
    star->OnTriggerEnter(MakeCollider("Cabin", "Player"));  // same frame: ignored
    EXPECT_TRUE(star->hasEat);
    Step(0.02f);
    EXPECT_FALSE(ref) << "gone at the end of the frame";
    EXPECT_EQ(rule->heard, (std::vector<std::string>{"EatStar"}));
}

TEST_F(GoalTriggersTest, CargoOutAndBackIsTwoChangesEndingWhereItBegan) {
    auto* area = engine::GameObject::Create("Area");
    auto* bed = engine::GameObject::Create("Bed");
    auto* good = engine::GameObject::Create("good");
    good->transform()->SetParent(bed->transform(), false);
    good->transform()->SetLocalPosition(engine::Vector3(0, 1, 0));
    // The bed moves after the cargo was attached, so the cargo's local (0, 1, 0) becomes (0, 1, 5)
    // in the world. It must keep that place when it is detached.
    bed->transform()->SetPosition(engine::Vector3(0, 0, 5));
    auto* trigger = area->AddComponent<GoodTriger>();
    // The cargo is listed before the first frame, because that is when the area detaches its goods
    // from the bed.
    trigger->goods.emplace_back(good->transform());
    Step(0.02f);
    EXPECT_EQ(good->transform()->parent(), nullptr) << "cargo is detached at the start";
    EXPECT_EQ(good->transform()->position(), engine::Vector3(0, 1, 5));

    engine::Collider* cargo = good->AddComponent<engine::BoxCollider>();
    trigger->OnTriggerEnter(cargo);
    trigger->OnTriggerEnter(MakeCollider("Good"));  // names compare exactly
    // The count is read after both entries, so the test depends on the change alone: one exit
    // takes it down by 1 and the next entry brings it back.
    const int start = trigger->totleGoods;
    // Clearing drops the posts made by the preparing entries, so that just the exit and the return
    // are compared.
    rule->heard.clear();
    trigger->OnTriggerExit(cargo);
    trigger->OnTriggerEnter(cargo);
    EXPECT_EQ(trigger->totleGoods, start);
    // The rule tells a loss from a load by the sender's last change.
    EXPECT_EQ(rule->heard, (std::vector<std::string>{"GoodChange -1", "GoodChange 1"}));
}

}  // namespace
