// The loading scene: it restarts the game clock, shows 0% for its first
// second, then follows the background load of the latest target; a target
// the build does not know ends on the title instead of here for ever.

#include "game/flow/Loading.h"

#include "engine/ui/Text.h"
#include "FlowFixture.h"
#include "ui/time/TimeManager.h"

namespace flow_test {
namespace {

class LoadingTest : public FlowFixture {
protected:
    std::string Percent() {
        engine::GameObject* go = engine::GameObject::Find("Percent");
        return go ? go->GetComponent<engine::Text>()->text() : "";
    }
};

TEST_F(LoadingTest, FromAFrozenClockThroughTheLoadingSceneToTheTarget) {
    StartIn("Cover");
    TimeManager::SetScale(0.0f);
    Loading::LoadScene("Garage", "Loading");
    Run(0.55f);
    EXPECT_EQ(Active(), "Loading") << "the fade runs on real time";
    Run(0.05f);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    Run(0.8f);
    EXPECT_EQ(Percent(), "0%");
    EXPECT_EQ(Active(), "Loading");
    Run(0.3f);
    EXPECT_EQ(Active(), "Garage");
    EXPECT_EQ(Loading::loadName, "Garage") << "the target stays set after the load";
}

TEST_F(LoadingTest, TheLastTargetWinsAndAnUnknownOneEndsOnTheTitle) {
    StartIn("Help");
    Loading::LoadScene("Garage", "Loading");
    Loading::LoadScene("Shop", "Loading");  // the overlay drops this request, the target stays
    Run(2.5f);
    EXPECT_EQ(Active(), "Shop");

    Loading::LoadScene("NoSuchScene", "Loading");
    Run(2.5f);
    EXPECT_EQ(Active(), "Cover");
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Loading: the scene \"NoSuchScene\" is not in the build; loading \"Cover\" instead"));
}

}  // namespace
}  // namespace flow_test
