// The rate-me handler: completed level ids in the store, the prompt on the
// third new id, the one callback slot, and the per-run limit.

#include "sdk/rateme/RatemeLevelHandler.h"

#include "engine/prefs/PlayerPrefs.h"
#include "ui/dialogs/MessageBox.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

class RatemeLevelHandlerTest : public SdkFixture {
protected:
    // Answers the open prompt with its No button.
    void AnswerNo() {
        MessageBox* box = MessageBox::Instance();
        ASSERT_NE(box, nullptr);
        box->OnButtonClick(engine::Ref<engine::Button>(box->NoButton()));
        Step();
    }
    bool PromptOpen() { return !engine::Object::FindObjectsOfType<MessageBox>().empty(); }
};

TEST_F(RatemeLevelHandlerTest, ThirdNewLevelPromptsAndTheCallbackWaitsForTheClose) {
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    ASSERT_NE(rateme, nullptr);
    EXPECT_EQ(rateme->gameObject()->GetName(), "RatemeLevelHandler");
    EXPECT_EQ(RatemeLevelHandler::GetInstance(), rateme);
    int calls = 0;
    rateme->CompleteLevel("1", [&] { ++calls; });
    rateme->CompleteLevel("2", [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "no prompt due: the callbacks ran at once";
    rateme->CompleteLevel("2", [&] { ++calls; });
    EXPECT_TRUE(log().Contains(" Already have target ID : 2"));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_nowLevel"), "1,2");

    rateme->CompleteLevel("3", [&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 3) << "the prompt is open; the callback waits";
    ASSERT_TRUE(PromptOpen());
    EXPECT_EQ(MessageBox::Instance()->MessageText()->text(), "Would you like to rate us?");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_preLevel"), "1,2,3");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme"), 1);
    AnswerNo();
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(PromptOpen());

    // Right after a prompt, a repeated id shows nothing.
    rateme->CompleteLevel("3", [&] { ++calls; });
    EXPECT_EQ(calls, 5);
}

TEST_F(RatemeLevelHandlerTest, AnIdWithACommaIsRefusedAndTheCallbackRunsAtOnce) {
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    ASSERT_NE(rateme, nullptr);
    rateme->CompleteLevel("1", [] {});
    int calls = 0;
    rateme->CompleteLevel("2,3", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "a level id may not hold a comma"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_nowLevel"), "1");
    rateme->CompleteLevel("2", [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "the refused id counted for nothing: no prompt yet";
}

TEST_F(RatemeLevelHandlerTest, StoredListsReadBack) {
    std::vector<std::string> ids;
    RatemeLevelHandler::String2List(ids, "3,5,7");
    EXPECT_EQ(ids, (std::vector<std::string>{"3", "5", "7"}));
    RatemeLevelHandler::String2List(ids, "");
    EXPECT_TRUE(ids.empty());
    RatemeLevelHandler::String2List(ids, ",a,,b");
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(RatemeLevelHandler::List2String({"3", "5"}), "3,5");

    engine::PlayerPrefs::SetString("Rateme_nowLevel", "1,2,3,4,5,6");
    engine::PlayerPrefs::SetInt("Rateme_nowShowRateme", 2);
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    EXPECT_EQ(RatemeLevelHandler::PlayedLevelCount(), 6);
    EXPECT_TRUE(rateme->canShowDialgoNow()) << "the prompt count starts again with every run";
    RatemeLevelHandler::SetRatemeDisabled(true);
    rateme->CheckLevelTrigger();
    EXPECT_FALSE(rateme->canShowDialgoNow());
}

}  // namespace
}  // namespace sdk_test
