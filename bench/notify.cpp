// Cost of one post of the notification centre to 100 observers, each
// answered through its method registered by name.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/routine/EngineRoutineTypes.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "notify/NotificationCenter.h"

using namespace engine;

namespace {

class Listener : public MonoBehaviour {
public:
    int heard = 0;
    // The comparison adds 1 for a real notification and 0 for a null one.
    void ParkComplete(notify::Notification* note) { heard += note != nullptr; }
};

void BM_PostTo100Observers(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    // Declared before the world, which is given its address, so that it is destroyed after the
    // world.
    ManualClock clock;
    WorldSettings settings;
    settings.manualClock = &clock;
    auto world = std::make_unique<World>(settings);
    RegisterEngineRoutineTypes(world->types());
    // The name given here has to match the string passed to AddObserver, as the method is reached
    // by name.
    world->types()
        .Register<Listener, MonoBehaviour>("Listener")
        .Method("ParkComplete", &Listener::ParkComplete);
    auto& center = notify::NotificationCenter::DefaultCenter();
    for (int i = 0; i < 100; ++i) {
        center.AddObserver(GameObject::Create("Listener")->AddComponent<Listener>(),
                           "ParkComplete");
    }
    GameObject* sender = GameObject::Create("Sender");
    for (auto _ : state) {
        center.PostNotification(sender, "ParkComplete");
    }
    // Counts deliveries, not posts: 1,000 iterations make 100,000 items. The time per iteration
    // still covers a whole post to the 100 listeners.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_PostTo100Observers);

}  // namespace

BENCHMARK_MAIN();
