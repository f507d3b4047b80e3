// The per-frame cost of rewarded-video buttons: twenty buttons of the
// three polling kinds (with a cooldown, two-state, without a wait) asking
// the hub for a ready video and showing their state, as one frame's Update
// calls them.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/GameRuntime.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rewards/WatchADsGetRewardNoWait.h"
#include "sdk/rewards/WatchAdButtonWithTwoStates.h"
#include "sdk/rewards/WatchAdGetReward.h"
#include "support/WorldFixture.h"

namespace {

// Makes a fresh object on each call, so no two reward buttons share a Button and showing or hiding
// one leaves the others alone.
engine::Ref<engine::Button> MakeButton(const char* name) {
    return engine::Ref<engine::Button>(
        engine::GameObject::Create(name)->AddComponent<engine::Button>());
}

// Twenty objects dealt out by i % 3: cooldown buttons at 0, 3, ... 18 (seven), two-state ones at
// 1, 4, ... 19 (seven), and no-wait ones at 2, 5, ... 17 (six).
struct RewardWorld {
    explicit RewardWorld(bool waiting) {
        RegisterAllTypes(test.world().types());
        InstallGameServices(test.world(), test.dataDir().string());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        SDKManager::Instance();
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Reward");
            switch (i % 3) {
                case 0: {
                    auto* r = go->AddComponent<WatchAdGetReward>();
                    r->watchAdButton = MakeButton("Watch");
                    r->waitAdButton = MakeButton("Wait");
                    r->noAdButton = MakeButton("NoAd");
                    r->text = engine::Ref<engine::Text>(go->AddComponent<engine::Text>());
                    // Outside the waiting case each cooldown button has its own key, from "k0" and
                    // "k3" up to "k18".
                    r->keyWord = waiting ? "" : "k" + std::to_string(i);
                    behaviours.push_back(r);
                    break;
                }
                case 1: {
                    auto* r = go->AddComponent<WatchAdButtonWithTwoStates>();
                    r->availableObject =
                        engine::Ref<engine::GameObject>(engine::GameObject::Create("On"));
                    r->noAvailableObject =
                        engine::Ref<engine::GameObject>(engine::GameObject::Create("Off"));
                    behaviours.push_back(r);
                    break;
                }
                default: {
                    auto* r = go->AddComponent<WatchADsGetRewardNoWait>();
                    r->watchAdButton = MakeButton("Watch");
                    r->noAdButton = MakeButton("NoAd");
                    behaviours.push_back(r);
                }
            }
        }
        test.Step(0.25f, 8);  // started, the first video loaded
        // Needs the completed load above. Each WatchAdGetReward is completed three times with two
        // steps of 0.3 after each, so the seven of them move the world on by 7 * 3 * 0.6 = 12.6
        // before timing starts. The cast yields null for a behaviour that is not one, which is
        // then passed over.
        if (waiting)
            for (auto* b : behaviours)
                if (auto* r = dynamic_cast<WatchAdGetReward*>(b))
                    for (int n = 0; n < 3; ++n) {
                        r->OnRewardAdCompleted();
                        test.Step(0.3f, 2);
                    }
    }
    testing_support::TestWorld test;
    // Plain pointers to components living in the world of `test`; they own nothing and must not be
    // used once that world is gone.
    std::vector<engine::Behaviour*> behaviours;
};

// 0: a video ready, no wait; 1: the cooldown buttons count down their wait.
void BM_TwentyRewardButtonsPollOneFrame(benchmark::State& state) {
    RewardWorld w(state.range(0) != 0);
    // Without a ready video the buttons would be timed in another state, so the run is reported as
    // an error and the loop below does not execute.
    if (!SDKManager::Instance()->IsRewardAdReady()) state.SkipWithError("no video ready");
    // Update is called directly rather than through a world step, so one iteration is exactly
    // twenty Update calls with no other frame work.
    for (auto _ : state)
        for (engine::Behaviour* b : w.behaviours) b->Update();
}
BENCHMARK(BM_TwentyRewardButtonsPollOneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
