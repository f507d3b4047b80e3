// Payouts of a paid video: coins in the user record at once, the floating
// "+N" text, the sound after it, the count-ups of a multiplied reward and
// the video button switched off after them; shown numbers read leniently.

#include "sdk/rewards/RewardResponses.h"

#include "SdkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/shell/Main.h"
#include "sdk/rewards/GetRewardAnim.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"
#include "sdk/rewards/WatchAdGetRewardButtonEffect.h"
#include "ui/time/TimeManager.h"

namespace sdk_test {
namespace {

// Checks how a paid video's coins reach the user record and how the labels move afterwards.
// MakePayout builds the payout target with a two-state button on the same object; a test then
// binds the labels it needs, calls one reward method and steps through the count-ups. The money
// must change during the call itself, while the multiplier, reward and total texts follow in
// stepped time and the button goes off after them. The fields button and available refer to the
// latest payout built, so they cannot be used to check an earlier one.
class RewardPayoutTest : public SdkFixture {
protected:
    engine::Text* MakeText(const char* name, const char* shown,
                           engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent);
        auto* t = go->AddComponent<engine::Text>();
        t->SetText(shown);
        return t;
    }
    // A payout target with its floating text and, on the same object, a
    // two-state video button.
    RewardResponses* MakePayout(bool withAnim) {
        engine::GameObject* panel = engine::GameObject::Create("WinPanel");
        auto* pay = panel->AddComponent<RewardResponses>();
        button = panel->AddComponent<WatchAdButtonWithTwoStates>();
        available = engine::GameObject::Create("Available");
        button->availableObject = engine::Ref<engine::GameObject>(available);
        // Without the animation, cashAnim and cashAnimText stay unset, which is the case where the
        // coins must be paid with no floating text.
        if (withAnim) {
            // The floating text copies itself, so its copies show while it is off.
            engine::Text* label = MakeText("Cash", "", panel->transform());
            engine::GameObject* cash = label->gameObject();
            auto* anim = cash->AddComponent<GetRewardAnim>();
            anim->targetText = engine::Ref<engine::Transform>(label->transform());
            pay->cashAnim = engine::Ref<engine::GameObject>(cash);
            pay->cashAnimText = engine::Ref<engine::Text>(label);
        }
        // Gives the payout its first update, in which it hides the floating text; the bindings
        // above have to be made before that.
        Step();
        return pay;
    }
    int Money() { return Main::Sington()->GetUserData()->money(); }
    // Counts the text labels in the whole world, so it means something only as a difference
    // between two moments, such as one more while a copy rises.
    size_t FloatingCopies() { return engine::Object::FindObjectsOfType<engine::Text>().size(); }

    WatchAdButtonWithTwoStates* button = nullptr;
    engine::GameObject* available = nullptr;
};

TEST_F(RewardPayoutTest, CoinRewardPaysAtOnceAndTheTextRisesAndGoes) {
    RewardResponses* pay = MakePayout(true);
    EXPECT_FALSE(pay->cashAnim->activeSelf()) << "hidden when first updated";
    const int before = Money();
    const size_t texts = FloatingCopies();
    TimeManager::SetScale(0.0f);
    pay->CoinReward(100);
    EXPECT_EQ(Money(), before + 100) << "credited at once, under the animation";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserData_money"), before + 100);
    EXPECT_EQ(pay->cashAnimText->text(), "+100");
    EXPECT_EQ(FloatingCopies(), texts + 1);
    Step(0.1f, 25);  // 2.5 s of unscaled time with the game clock stopped
    EXPECT_EQ(FloatingCopies(), texts) << "the copy rose, faded and went";
    // Checked again after the animation, so a second credit at its end would be noticed.
    EXPECT_EQ(Money(), before + 100);
}

TEST_F(RewardPayoutTest, WithoutItsAnimationCoinRewardPaysAtOnce) {
    RewardResponses* pay = MakePayout(false);
    const int before = Money();
    pay->CoinReward(100);
    EXPECT_EQ(Money(), before + 100);
}

TEST_F(RewardPayoutTest, MultipliedRewardCountsUpThenSwitchesTheButtonOff) {
    RewardResponses* pay = MakePayout(true);
    pay->TargetText = engine::Ref<engine::Text>(MakeText("Reward", "250"));
    pay->TargetTotalText = engine::Ref<engine::Text>(MakeText("Total", "1,000"));
    pay->TargetMultiText = engine::Ref<engine::Text>(MakeText("Multi", "x1"));
    const int before = Money();
    // The argument is the share of the shown reward to pay: 1.0 of 250 pays 250. The shown reward
    // then grows by that amount to 500 and the multiplier from x1 to x2.
    pay->CoinRewardWithAnim(1.0f);
    EXPECT_EQ(Money(), before + 250);
    EXPECT_EQ(pay->cashAnimText->text(), "+250");
    // The texts move one after another: by 2.1 s the multiplier has arrived, half a second later
    // the reward is still between 250 and 500, and 3 s more finish the rest.
    Step(0.1f, 21);
    EXPECT_EQ(pay->TargetMultiText->text(), "x2");
    Step(0.1f, 5);
    const int midway = std::stoi(pay->TargetText->text());
    EXPECT_GT(midway, 250);
    EXPECT_LT(midway, 500);
    Step(0.1f, 30);
    EXPECT_EQ(pay->TargetText->text(), "500");
    // The comma in "1,000" is read but not written back: 1000 + 250 is shown as 1250.
    EXPECT_EQ(pay->TargetTotalText->text(), "1250");
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(available->activeSelf());
    EXPECT_EQ(Money(), before + 250) << "paid once";
}

TEST_F(RewardPayoutTest, PartOfTheShownRewardAndTheOneArgumentMultiplier) {
    struct Case {
        const char* name;
        const char* shown;
        float pesent;
        int paid;
        const char* multiAfter;
    };
    // Half of 25 is 12.5 and pays 12. The multiplier grows by the same share: x2 becomes 2 x 1.5 =
    // x3 for 0.5, and 2 x 2 = x4 for 1.0.
    for (const Case& c :
         {Case{"half of 25", "25", 0.5f, 12, "x3"}, Case{"plus sign", "+40", 1.0f, 40, "x4"}}) {
        SCOPED_TRACE(c.name);
        RewardResponses* pay = MakePayout(true);
        pay->TargetText = engine::Ref<engine::Text>(MakeText("Reward", c.shown));
        pay->TargetMultiText = engine::Ref<engine::Text>(MakeText("Multi", "x2"));
        const int before = Money();
        pay->CoinRewardWithAnim(c.pesent);
        EXPECT_EQ(Money(), before + c.paid);
        Step(0.1f, 25);
        EXPECT_EQ(pay->TargetMultiText->text(), c.multiAfter);
    }
    RewardResponses* pay = MakePayout(true);
    pay->TargetMultiText = engine::Ref<engine::Text>(MakeText("Multi", "x3"));
    // The amount is passed in rather than read from a label, so no TargetText is bound here.
    pay->CoinCountRewardWithAnim(70);
    Step(0.1f, 25);
    EXPECT_EQ(pay->TargetMultiText->text(), "x0") << "the one-argument form multiplies by zero";
}

TEST_F(RewardPayoutTest, ShownNumbersParseOrReadAsZero) {
    struct Case {
        const char* text;
        int value;
        bool error;
    };
    // A leading plus and a comma between digits are accepted. Empty text, letters, a comma with no
    // digit after it, a minus sign and a value above the int limit of 2147483647 all give 0 with
    // an error.
    for (const Case& c : {Case{"250", 250, false}, Case{"+7", 7, false}, Case{"1,250", 1250, false},
                          Case{"", 0, true}, Case{"x1", 0, true}, Case{"12a", 0, true},
                          Case{"1,", 0, true}, Case{"99999999999", 0, true}, Case{"-5", 0, true}}) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so the error of one case is not taken for that of the next.
        log().Clear();
        EXPECT_EQ(RewardResponses::ReadInt(c.text, "TargetText"), c.value);
        EXPECT_EQ(!Errors().empty(), c.error);
    }
}

TEST_F(RewardPayoutTest, AnUnreadableTotalStillCountsUpToTheEnd) {
    RewardResponses* pay = MakePayout(true);
    pay->TargetTotalText = engine::Ref<engine::Text>(MakeText("Total", "lots"));
    pay->CoinCountRewardWithAnim(30);
    Step(0.1f, 40);
    // The unreadable total counts as 0, so the count-up ends at 0 + 30. The button is still
    // switched off afterwards, so the bad label does not break the sequence.
    EXPECT_EQ(pay->TargetTotalText->text(), "30");
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "TargetTotalText does not show a whole number"));
    EXPECT_FALSE(available->activeSelf());
}

TEST_F(RewardPayoutTest, ButtonEffectPulsesAndGrowsWhileHeld) {
    struct Case {
        const char* name;
        bool animate;
        bool press;
        float scaleAfter;
    };
    // Holding and pulsing both lead to 1.1, so no case turns on both; the scale could not tell
    // which of them had worked.
    for (const Case& c :
         {Case{"still, untouched", false, false, 1.0f}, Case{"still, held", false, true, 1.1f},
          Case{"pulsing", true, false, 1.1f}}) {
        SCOPED_TRACE(c.name);
        auto* fx = engine::GameObject::Create("Fx")->AddComponent<WatchAdGetRewardButtonEffect>();
        fx->IsAnimate = c.animate;
        engine::PointerEventData data;
        if (c.press) fx->OnPointerDown(data);
        // Eleven steps of 0.05 s make 0.55 s.
        Step(0.05f, 11);  // the pulse reaches its top
        EXPECT_NEAR(fx->transform()->localScale().x, c.scaleAfter, 1e-3f);
    }
}

}  // namespace
}  // namespace sdk_test
