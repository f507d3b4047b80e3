// The shop page: the way back to where the player came from, and the coins
// of a watched video.

#include "engine/prefs/PlayerPrefs.h"
#include "game/shell/Main.h"
#include "game/shop/Shop.h"
#include "../flow/FlowFixture.h"

namespace flow_test {
namespace {

class ShopTest : public FlowFixture {
protected:
    // Null when no Shop object exists, which the way-back test asserts against before it calls
    // Back.
    Shop* ThePage() {
        auto found = engine::Object::FindObjectsOfType<Shop>();
        return found.empty() ? nullptr : found.front();
    }
    // The scenes active over `seconds`, each once, in order.
    std::vector<std::string> ScenesOver(float seconds) {
        std::vector<std::string> seen;
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            Step(kDt);
            // Only the last entry is compared, so a run of steps in one scene gives one entry,
            // while a scene entered again after another is listed a second time.
            if (seen.empty() || seen.back() != Active()) seen.push_back(Active());
        }
        return seen;
    }
};

TEST_F(ShopTest, BackReturnsTheWayThePlayerCame) {
    struct Case {
        const char* from;
        std::vector<std::string> way;
    };
    const Case cases[] = {
        {"Garage", {"Shop", "Loading", "Garage"}},
        {"SceneSelect", {"Shop", "SceneSelect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        StartIn(c.from);
        ChangeScene::StartChange("Shop", 2.0f);
        // These two seconds also let the change into the shop finish, so the second recording
        // holds only the way back. That one still opens with Shop, the scene active on the first
        // step after Back.
        EXPECT_EQ(ScenesOver(2.0f).back(), "Shop");
        ASSERT_NE(ThePage(), nullptr);
        EXPECT_EQ(ChangeScene::lastSceneName, c.from);
        ThePage()->Back();
        EXPECT_EQ(ScenesOver(6.0f), c.way);
    }
}

TEST_F(ShopTest, VideoCoinsAreCreditedAtOnce) {
    StartIn("Shop");
    const int before = Main::Sington()->GetUserData()->money();
    ThePage()->GetVideoRew(150);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UserData_money"), before + 150);
    // Reaches zero only while the balance before the test is at most 99850, since 150 was just
    // added.
    ThePage()->GetVideoRew(-100000);
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), 0) << "coins never go below zero";
}

}  // namespace
}  // namespace flow_test
