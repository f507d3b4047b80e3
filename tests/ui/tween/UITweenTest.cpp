// The named tweens: show, hide and instant sets by name with the messages
// sent, the search of live components, relative replays and follow-ups.

#include <gtest/gtest.h>

#include "UiTweenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tween/UITween.h"

namespace ui_test {
namespace {

using engine::Vector3;

class UITweenTest : public UiTweenFixture {
protected:
    ::UITween* Make(const std::string& name, const std::string& tweenName) {
        engine::GameObject* go = MakeUi(name);
        probes.push_back(go->AddComponent<MessageProbe>());
        auto* t = go->AddComponent<::UITween>();
        t->tweenName = tweenName;
        t->tweenType = ::UITween::UITweenType::uiScale;
        t->showStartScale = Vector3(0, 0, 0);
        t->showTargetScale = Vector3(1, 1, 1);
        t->hideScale = Vector3(0.5f, 0.5f, 0.5f);
        return t;
    }
    float ScaleOf(::UITween* t) { return t->transform()->localScale().x; }
    std::vector<MessageProbe*> probes;
};

TEST_F(UITweenTest, OperationsByNameTable) {
    struct Case {
        const char* name;
        void (*call)(std::string_view);
        float scaleAtOnce;
        float scaleAfter;
        bool isShow, isHide;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"ShowTween", ::UITween::ShowTween, 0.0f, 1.0f, true, false, {"ZORUUIShow"}},
        {"HideTween", ::UITween::HideTween, 1.0f, 0.5f, false, true, {"ZORUUIHide"}},
        {"SetTweenShow", ::UITween::SetTweenShow, 0.0f, 0.0f, false, false, {}},
        {"SetTweenTarget", ::UITween::SetTweenTarget, 1.0f, 1.0f, true, false, {}},
        {"SetTweenHide", ::UITween::SetTweenHide, 0.5f, 0.5f, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::UITween* a = Make("A", "win");
        ::UITween* other = Make("Other", "lose");
        other->transform()->SetLocalScale(Vector3(7, 7, 7));
        a->transform()->SetLocalScale(Vector3(9, 9, 9));
        c.call("win");
        EXPECT_FLOAT_EQ(ScaleOf(a), c.scaleAtOnce);
        EXPECT_TRUE(probes[probes.size() - 2]->received.empty()) << "never inside the call";
        Run(0.5f);
        EXPECT_FLOAT_EQ(ScaleOf(a), c.scaleAfter);
        EXPECT_EQ(a->isShow, c.isShow);
        EXPECT_EQ(a->isHide, c.isHide);
        EXPECT_EQ(probes[probes.size() - 2]->received, c.messages);
        EXPECT_FLOAT_EQ(ScaleOf(other), 7.0f) << "other names untouched";
        engine::DestroyImmediate(a->gameObject());
        engine::DestroyImmediate(other->gameObject());
    }
}

TEST_F(UITweenTest, OnlyLiveComponentsAreFound) {
    ::UITween* t = Make("A", "Pause");
    t->gameObject()->SetActive(false);
    ::UITween::ShowTween("Pause");
    Run(0.5f);
    EXPECT_FALSE(t->isShow);
    t->gameObject()->SetActive(true);
    ::UITween::ShowTween("Pause");
    EXPECT_TRUE(::UITween::GetIsTweening("Pause"));
    t->SetEnabled(false);
    EXPECT_FALSE(::UITween::GetIsTweening("Pause")) << "disabled";
}

TEST_F(UITweenTest, AShowStopsARunningHide) {
    ::UITween* t = Make("A", "Star1");
    t->hideTime = 2.0f;
    t->SetTarget();
    t->Hide();
    Run(0.25f);
    t->Show();
    Run(1.0f);
    EXPECT_TRUE(t->isShow);
    EXPECT_FLOAT_EQ(ScaleOf(t), 1.0f) << "the hide no longer pulls it back";
    Run(2.0f);
    EXPECT_FLOAT_EQ(ScaleOf(t), 1.0f);
}

TEST_F(UITweenTest, RelativeReplaysMoveAgainAndSetHideStopsTheFollowUp) {
    ::UITween* t = Make("A", "move");
    t->isRelated = true;
    t->transform()->SetLocalScale(Vector3(1, 1, 1));
    t->Show();
    Run(0.5f);
    t->Show();
    Run(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(t), 3.0f);

    ::UITween* chain = Make("B", "chain");
    ::UITween* next = Make("C", "next");
    chain->useTweenOverCall = true;
    chain->ShowOverNextIDToPlayer = "next";
    chain->Show();
    Run(0.25f);
    chain->SetHide();
    Run(1.0f);
    EXPECT_FALSE(next->isShow) << "killed: no completion, no follow-up";
    chain->Show();
    Run(0.5f);
    EXPECT_TRUE(next->isShow) << "a follow-up delay of 0 plays inside the completion";
}

TEST_F(UITweenTest, AllThisNameTestsOnlyItself) {
    ::UITween* a = Make("A", "help");
    ::UITween* b = Make("B", "help");
    a->SetTarget();
    a->ShowAllThisName();
    EXPECT_FALSE(b->isShow);
    b->ShowAllThisName();
    EXPECT_TRUE(a->isTweening) << "the shown one replays too";
    EXPECT_TRUE(b->isShow);
}

}  // namespace
}  // namespace ui_test
