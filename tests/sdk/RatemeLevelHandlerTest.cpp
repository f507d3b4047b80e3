// The rate-me handler: completed level ids in the store, the prompt on the
// third new id, the one callback slot, the per-run limit, the star face of
// the message box with its never and maybe-later answers, and a handler
// made without its template.

#include "sdk/rateme/RatemeLevelHandler.h"

#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Image.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rateme/RatemeButton.h"
#include "sdk/rateme/StarButton.h"
#include "sdk/rateme/StarHandler.h"
#include "ui/dialogs/MessageBox.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

// Plays the part of the game: level ids go in through CompleteLevel, and the answers go in through
// the message box or the star face. Results are read from three places: the stored PlayerPrefs
// lists and counts, the box on screen, and a counter raised by each callback. A prompt holds back
// its callback until the player has answered, so the counter also tells whether the handler is
// still waiting. Most steps are followed by Step(), which lets boxes open and close before they
// are looked at.
class RatemeLevelHandlerTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // The prompt texts checked below contain this name, so it is set before a handler exists.
        engine::Application::SetProductName("Parking Town");
        SDKManager::Instance();  // the hub keeps the never flag
        Step();
    }
    // Hands the button to the box's own click handler, then runs a frame so that the answer takes
    // effect. A prompt must be open, since callers fetch the button from MessageBox::Instance()
    // before the null check here is reached.
    void Click(engine::Button* button) {
        MessageBox* box = MessageBox::Instance();
        ASSERT_NE(box, nullptr);
        box->OnButtonClick(engine::Ref<engine::Button>(button));
        Step();
    }
    void AnswerNo() { Click(MessageBox::Instance()->NoButton()); }
    // A closed box can still be found while its destruction is pending, so boxes already marked
    // for it don't count as open.
    bool PromptOpen() {
        for (MessageBox* box : engine::Object::FindObjectsOfType<MessageBox>())
            if (!box->gameObject()->IsDestroyRequested()) return true;
        return false;
    }
    // Completes ids until a prompt opens; the number of ids it took.
    int CompleteUntilPrompt(RatemeLevelHandler* rateme, int& calls, int firstId) {
        // Tries at most ten ids and gives 0 if none opens a prompt. Starting at 4 with a prompt at
        // 6, the result is 6 - 4 + 1 = 3. The last callback may run after this function has
        // returned, which works because calls is the test's own variable.
        for (int id = firstId; id < firstId + 10; ++id) {
            rateme->CompleteLevel(std::to_string(id), [&] { ++calls; });
            Step();
            if (PromptOpen()) return id - firstId + 1;
        }
        return 0;
    }
    // Null while no star face exists. StarButtons() and Lit() use the result unchecked, so they
    // need the star face to be open.
    StarHandler* Stars() {
        auto found = engine::Object::FindObjectsOfType<StarHandler>();
        return found.empty() ? nullptr : found.front();
    }
    std::vector<StarButton*> StarButtons() {
        std::vector<StarButton*> out;
        engine::Transform* bar = Stars()->StarRoot.Get()->transform();
        for (int i = 0; i < bar->childCount(); ++i)
            out.push_back(bar->GetChild(i)->gameObject()->GetComponent<StarButton>());
        return out;
    }
    // Which stars show the lit picture, as a text of 1s and 0s.
    std::string Lit() {
        std::string out;
        for (StarButton* star : StarButtons())
            out += star->GetComponent<engine::Image>()->sprite() == Stars()->SelectedSprite.Get() ? '1' : '0';
        return out;
    }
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
    // A repeated id is logged and left out of the list, but its callback still runs, so the game
    // is never held up by it.
    rateme->CompleteLevel("2", [&] { ++calls; });
    EXPECT_TRUE(log().Contains(" Already have target ID : 2"));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_nowLevel"), "1,2");

    rateme->CompleteLevel("3", [&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 3) << "the prompt is open; the callback waits";
    ASSERT_TRUE(PromptOpen());
    EXPECT_EQ(MessageBox::Instance()->MessageText()->text(), "Are you enjoying Parking Town ?");
    // Opening the prompt copies the current list to the stored "previous" list. Later prompts are
    // measured from there, so the next one needs three ids beyond these.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_preLevel"), "1,2,3");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme"), 1);
    AnswerNo();
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(PromptOpen());

    // Right after a prompt, a repeated id shows nothing.
    rateme->CompleteLevel("3", [&] { ++calls; });
    // Both stored lists now hold 1,2,3, so there are no new ids and the callback runs at once.
    EXPECT_EQ(calls, 5);
}

TEST_F(RatemeLevelHandlerTest, AnIdWithACommaIsRefusedAndTheCallbackRunsAtOnce) {
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    ASSERT_NE(rateme, nullptr);
    rateme->CompleteLevel("1", [] {});
    int calls = 0;
    // The stored list is joined with commas, so "2,3" would read back as two ids. The callback
    // still runs, so the caller goes on.
    rateme->CompleteLevel("2,3", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "a level id may not hold a comma"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_nowLevel"), "1");
    rateme->CompleteLevel("2", [&] { ++calls; });
    // Stored are 1 and 2, two new ids. Had "2,3" gone in, the list would have reached three and
    // the callback would be waiting behind a prompt.
    EXPECT_EQ(calls, 2) << "the refused id counted for nothing: no prompt yet";
}

TEST_F(RatemeLevelHandlerTest, StarFaceLightsUpAndAnyStarRates) {
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    int calls = 0;
    // Three ids are completed but calls stands at 2, since the third callback waits for the box.
    ASSERT_EQ(CompleteUntilPrompt(rateme, calls, 1), 3);
    Click(MessageBox::Instance()->YesButton());
    ASSERT_TRUE(PromptOpen()) << "Yes turns the same box into the star face";
    MessageBox* box = MessageBox::Instance();
    EXPECT_FALSE(box->MessageRoot()->activeSelf());
    EXPECT_TRUE(box->StarRoot()->activeSelf());
    EXPECT_EQ(box->RateText()->text(), "Show your love by giving Parking Town 5 stars! Or tell us what do you think.");
    EXPECT_EQ(calls, 2) << "still waiting for the star face";
    ASSERT_NE(Stars(), nullptr);
    auto stars = StarButtons();
    ASSERT_EQ(stars.size(), 5u);
    // Ids run from 0 to 4 in child order, which lets Lit() be read from left to right.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stars[static_cast<size_t>(i)]->ID, i);

    engine::PointerEventData pointer;
    EXPECT_EQ(Lit(), "00000");
    stars[2]->OnPointerEnter(pointer);
    // Hovering lights the star and all those before it: ID 2 gives three lit stars. Leaving clears
    // the whole row.
    EXPECT_EQ(Lit(), "11100");
    stars[2]->OnPointerExit(pointer);
    EXPECT_EQ(Lit(), "00000");

    // Emptied first, so the count of one below belongs to this click.
    engine::Application::ClearOpenedUrls();
    stars[1]->OnPointerClick(pointer);  // any star rates
    Step();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
    EXPECT_TRUE(RatemeLevelHandler::IsRatemeDisabled()) << "sent to the rate page once: never again";
    // Counted events keep their counts under their patterns.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rating display times {0}"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rating ok tap times {0}"), 1);
}

TEST_F(RatemeLevelHandlerTest, NeverStopsPromptsUntilReset) {
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    int calls = 0;
    ASSERT_EQ(CompleteUntilPrompt(rateme, calls, 1), 3);
    Click(MessageBox::Instance()->YesButton());
    Stars()->NeverClicked();
    Step();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ratemeDisabled"), 1);
    EXPECT_EQ(CompleteUntilPrompt(rateme, calls, 10), 0) << "never means never";
    // Ten ids, 10 to 19, are tried without a prompt, and each callback runs at once: 3 + 10 = 13.
    EXPECT_EQ(calls, 13);

    SDKManager::Instance()->ResetRateme();
    // The answer of canShowDialgoNow() is brought up to date here, after the flag was reset. This
    // opens no box; the next completed id does.
    rateme->CheckLevelTrigger();
    EXPECT_TRUE(rateme->canShowDialgoNow()) << "ten new ids since the prompt";
    rateme->CompleteLevel("20", [&] { ++calls; });
    Step();
    EXPECT_TRUE(PromptOpen());
    Click(MessageBox::Instance()->YesButton());
    Stars()->MaybeClicked();
    Step();
    // The callback of id 20 waited through the box and the star face, then ran once: 13 + 1 = 14.
    EXPECT_EQ(calls, 14);
    EXPECT_FALSE(RatemeLevelHandler::IsRatemeDisabled()) << "maybe later keeps the prompt";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rating never tap times {0}"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rating maybelater tap times {0}"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rating display times {0}"), 2);
}

TEST_F(RatemeLevelHandlerTest, TwoPromptsPerRun) {
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    int calls = 0;
    ASSERT_EQ(CompleteUntilPrompt(rateme, calls, 1), 3);
    AnswerNo();
    // Counting starts again from the last prompt, so ids 4, 5 and 6 are needed for the second one.
    ASSERT_EQ(CompleteUntilPrompt(rateme, calls, 4), 3);
    AnswerNo();
    EXPECT_EQ(CompleteUntilPrompt(rateme, calls, 7), 0) << "no third prompt in this run";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme"), 2);

    // The next start of the game counts its prompts from zero.
    engine::Object::DestroyImmediate(rateme->gameObject());
    RatemeLevelHandler* next = RatemeLevelHandler::GetInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme"), 0);
    // Ids 1 to 16 are stored and the last prompt came at 6, so ten are new, well over the three
    // needed.
    EXPECT_TRUE(next->canShowDialgoNow()) << "ten ids stored, three at the last prompt";
}

TEST_F(RatemeLevelHandlerTest, ALaterCallReplacesTheWaitingCallback) {
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    int first = 0, second = 0;
    rateme->CompleteLevel("1", [] {});
    rateme->CompleteLevel("2", [] {});
    rateme->CompleteLevel("3", [&] { ++first; });
    Step();
    ASSERT_TRUE(PromptOpen());
    // The id is already stored, yet the call still takes over the single callback slot. The first
    // callback is dropped, not queued.
    rateme->CompleteLevel("3", [&] { ++second; });
    AnswerNo();
    EXPECT_EQ(first, 0) << "replaced while it waited: it never runs";
    EXPECT_EQ(second, 1);
}

TEST_F(RatemeLevelHandlerTest, OneLevelAskAndScenePrompt) {
    // Without the star face, Yes goes straight to the rate page.
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    // Has to be set before the prompt opens, because it also decides the question the box shows.
    rateme->hasTwoLevel = false;
    int calls = 0;
    ASSERT_EQ(CompleteUntilPrompt(rateme, calls, 1), 3);
    EXPECT_EQ(MessageBox::Instance()->MessageText()->text(), "Would you like to rate us?");
    engine::Application::ClearOpenedUrls();
    Click(MessageBox::Instance()->YesButton());
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);

    // Prompting at the next scene load instead of from the win panel.
    SDKManager::Instance()->ResetRateme();
    rateme->onlyShowDiaglogAfterGameCompleteMenu = false;
    // Ids 4 to 6 make a prompt due, but with the flag off it is left for the scene load, and no
    // callback has to wait for it.
    for (int id = 4; id <= 6; ++id) rateme->CompleteLevel(std::to_string(id), [&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 6) << "each callback at once";
    EXPECT_FALSE(PromptOpen());
    engine::SceneManager::LoadScene("Cover");
    Step(1.0f / 60.0f, 2);
    EXPECT_TRUE(PromptOpen());
}

TEST_F(RatemeLevelHandlerTest, WithoutTemplatesADefaultHandlerStillAnswers) {
    // Points the resources at a folder without templates, which forces the handler to be built in
    // code with its default values.
    engine::Resources::SetRoot((dataDir() / "empty").string());
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    ASSERT_NE(rateme, nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no usable template \"RatemeLevelHandler\""));
    EXPECT_EQ(rateme->gameObject()->GetName(), "RatemeLevelHandler");
    EXPECT_EQ(RatemeLevelHandler::GetInstance(), rateme);
    EXPECT_EQ(rateme->showRatemeLevelInterval, 3);
    EXPECT_TRUE(rateme->hasTwoLevel);
    int calls = 0;
    for (int id = 1; id <= 3; ++id) rateme->CompleteLevel(std::to_string(id), [&] { ++calls; });
    EXPECT_EQ(calls, 3) << "the prompt was due but no box can show: the caller goes on";
    // The attempt is counted against the run's limit even though no box appeared.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rateme_nowShowRateme"), 1);
}

// Counting only this run's levels starts from the stored list, so the ids
// of earlier runs prompt nothing.
TEST_F(RatemeLevelHandlerTest, CountingOnlyThisRunsLevelsIgnoresEarlierIds) {
    for (bool onlyThisRun : {false, true}) {
        SCOPED_TRACE(onlyThisRun);
        // Both passes start from four stored ids and no previous list, so the flag is the one
        // thing that differs.
        engine::PlayerPrefs::SetString("Rateme_nowLevel", "1,2,3,4");
        engine::PlayerPrefs::DeleteKey("Rateme_preLevel");
        engine::GameObject* go = engine::GameObject::Create("Handler");
        // Kept inactive while the component is added, so that the flag is set before activation
        // runs the handler's start-up.
        go->SetActive(false);
        auto* handler = go->AddComponent<RatemeLevelHandler>();
        handler->countLevelOnlyCurrentPlay = onlyThisRun;
        go->SetActive(true);
        EXPECT_EQ(RatemeLevelHandler::UnSafeInstance(), handler);
        // Without the flag, four ids count as new, which is enough for three. With it, the stored
        // list becomes the starting point and none are new.
        EXPECT_EQ(handler->canShowDialgoNow(), !onlyThisRun);
        EXPECT_EQ(engine::PlayerPrefs::GetString("Rateme_preLevel"), onlyThisRun ? "1,2,3,4" : "");
        // Clears the instance at once, so the next pass can register its own handler.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(RatemeLevelHandlerTest, TheRateButtonOpensTheRatePageAndEndsThePrompts) {
    engine::Application::ClearOpenedUrls();
    auto* button = engine::GameObject::Create("Rate")->AddComponent<RatemeButton>();
    engine::PointerEventData event;
    button->OnPointerUp(event);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
    // Asked through the hub, which keeps the flag, so pressing this button also silences the level
    // prompts.
    EXPECT_TRUE(SDKManager::Instance()->IsRatemeDisabled());
}

TEST_F(RatemeLevelHandlerTest, StoredListsReadBack) {
    std::vector<std::string> ids;
    RatemeLevelHandler::String2List(ids, "3,5,7");
    EXPECT_EQ(ids, (std::vector<std::string>{"3", "5", "7"}));
    // The same vector is passed in again still holding three ids; an empty text must leave it
    // empty, so reading replaces the content instead of adding to it.
    RatemeLevelHandler::String2List(ids, "");
    EXPECT_TRUE(ids.empty());
    RatemeLevelHandler::String2List(ids, ",a,,b");
    // The leading comma adds no entry, but the double comma in the middle keeps an empty one.
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(RatemeLevelHandler::List2String({"3", "5"}), "3,5");

    engine::PlayerPrefs::SetString("Rateme_nowLevel", "1,2,3,4,5,6");
    // Two is the limit for one run. It is written before the handler exists, so its start-up finds
    // the old count and clears it.
    engine::PlayerPrefs::SetInt("Rateme_nowShowRateme", 2);
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    EXPECT_EQ(RatemeLevelHandler::PlayedLevelCount(), 6);
    EXPECT_TRUE(rateme->canShowDialgoNow()) << "the prompt count starts again with every run";
    RatemeLevelHandler::SetRatemeDisabled(true);
    // The new flag shows in canShowDialgoNow() once the trigger has been checked again.
    rateme->CheckLevelTrigger();
    EXPECT_FALSE(rateme->canShowDialgoNow());
}

}  // namespace
}  // namespace sdk_test
