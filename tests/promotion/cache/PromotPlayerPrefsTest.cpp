// Stored marks and click-record lists in the preference store.

#include "engine/prefs/PlayerPrefs.h"
#include "promotion/cache/PromotPlayerPrefs.h"
#include "promotion/core/PromotSystemStatics.h"
#include "promotion/net/PromotResponseGameInfo.h"
#include "support/SystemFixture.h"

namespace {

using namespace PromotSystem;
using engine::PlayerPrefs;

// Checks how marks and click records pass between memory and the engine's text preferences. A mark
// is stored as a word; a record list is stored as one JSON array under its key, loaded into a
// cached list on first use and written back whole when a record is added. The tests therefore
// plant the stored text before the first access, and reset the statics whenever they need the
// store to be read again.
class PromotPlayerPrefsTest : public testing_support::SystemFixture {};

TEST_F(PromotPlayerPrefsTest, StoredMark) {
    EXPECT_FALSE(PromotPlayerPrefs::hasSendInstalledEvent());
    // Reading ignores surrounding blanks and accepts lower case, though the setter writes "True".
    PlayerPrefs::SetString(PromotPlayerPrefs::HasSendInstallEventPrefsKey, " true ");
    EXPECT_TRUE(PromotPlayerPrefs::hasSendInstalledEvent());
    PlayerPrefs::SetString(PromotPlayerPrefs::HasSendInstallEventPrefsKey, "yes");
    // Text that is present but is no truth value reads as false; the default of true does not
    // apply to it.
    EXPECT_FALSE(PromotPlayerPrefs::GetBool(PromotPlayerPrefs::HasSendInstallEventPrefsKey, true));
    PromotPlayerPrefs::set_hasSendInstalledEvent(true);
    EXPECT_EQ(PlayerPrefs::GetString(PromotPlayerPrefs::HasSendInstallEventPrefsKey), "True");
}

TEST_F(PromotPlayerPrefsTest, ListsLoadOnceAndKeepOldRecords) {
    const char* key = PromotPlayerPrefs::InnerInstallOtherRecordDatasPrefsKey;
    // The null element is dropped on loading, and fields absent from the old record come back with
    // their defaults in the text written below.
    PlayerPrefs::SetString(key, "[{\"gameName\":\"A\",\"gameId\":\"a\",\"hasSendInnerFirstClick\":true},null]");
    PromotResponseGameInfo game;
    game.game_id = "b";
    game.name = "B";
    game.url = "u";
    PromotPlayerPrefs::AddInnerInstallOtherClickEvent(&game, "acc", "", "");
    // Comparing the whole text also pins the field order and shows that the old record keeps its
    // place ahead of the new one.
    EXPECT_EQ(PlayerPrefs::GetString(key),
              "[{\"gameName\":\"A\",\"gameId\":\"a\",\"gameUrl\":\"\",\"promot_account_id\":\"\",\"promot_game_id\":\"\","
              "\"promot_broadcast_id\":\"\",\"showBroadcast_game_id\":\"\",\"hasSendInnerInstallOther\":false,"
              "\"hasSendInnerFirstClick\":true},{\"gameName\":\"B\",\"gameId\":\"b\",\"gameUrl\":\"u\","
              "\"promot_account_id\":\"acc\",\"promot_game_id\":\"\",\"promot_broadcast_id\":\"\","
              "\"showBroadcast_game_id\":\"\",\"hasSendInnerInstallOther\":false,\"hasSendInnerFirstClick\":false}]");
    EXPECT_TRUE(PromotPlayerPrefs::CheckHasRecordInnerInstallOtherClickEvent("a"));

    for (std::string bad : {"not json", "null"}) {
        // Without the reset the second pass would get the list cached by the first and never read
        // its own text.
        ResetPromotSystemStatics();
        PlayerPrefs::SetString(PromotPlayerPrefs::InnerFirstClickRecordDatasPrefsKey, bad);
        auto& list = PromotPlayerPrefs::GetInnerFirstClickRecordData();
        EXPECT_TRUE(list.empty()) << bad;
        // Read once: an emptied cache is not refilled from the store.
        EXPECT_EQ(&PromotPlayerPrefs::GetInnerFirstClickRecordData(), &list);
        auto added = PromotPlayerPrefs::AddBroadcastFirstClickEvent("me", "b7");
        EXPECT_EQ(added->showBroadcast_game_id, "me");
        EXPECT_EQ(added->GetSendGameId(), "me");
        EXPECT_TRUE(PromotPlayerPrefs::CheckHasRecordBroadcastFirstClickEvent("b7"));
        PromotPlayerPrefs::AddInnerFirstClickEvent(nullptr, "", "g", "");
        // Saving replaces the complete stored value, so nothing of the unreadable text survives.
        EXPECT_EQ(PlayerPrefs::GetString(PromotPlayerPrefs::InnerFirstClickRecordDatasPrefsKey).find("not json"),
                  std::string::npos);
        EXPECT_EQ(PromotPlayerPrefs::GetInnerFirstClickRecordData().size(), 1u);
    }
}

}  // namespace
