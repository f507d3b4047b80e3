/*
 * Holds the game clock at 0 while its list of objects has entries, and at a stored scale
 * otherwise. Freezing and unfreezing only edit the list; Update carries the effect to the engine
 * clock. One instance is claimed through SceneSingleton, and surplus ones are marked willDestroy
 * and stay idle until they go.
 */
#include "ui/time/TimeManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "ui/util/ExtensityMethodLibrary/ExtensityMethod.h"


float TimeManager::scale() {
    TimeManager* m = GetInstance();
    return m->lockTimeFreezeItems.empty() ? m->preTimeScale : 0.0f;
}

// During a freeze the value is only stored. After SetScale(0.5) with one object listed, scale()
// still gives 0; when the list is empty again, Update sets the clock to 0.5.
void TimeManager::SetScale(float value) {
    TimeManager* m = GetInstance();
    m->preTimeScale = value;
    if (m->lockTimeFreezeItems.empty() && engine::Time::timeScale() != value)
        engine::Time::SetTimeScale(value);
}

// Also true with an empty list when the stored scale itself is 0.001 or less.
bool TimeManager::IsTimeFreeze() { return scale() <= 0.001f; }

void TimeManager::FreezeTime(engine::GameObject* item) { GetInstance()->AddLockTimeFreezeItem(item); }

void TimeManager::UnFreezeTime(engine::GameObject* item) {
    // GetInstance would create a manager just to remove an item from its empty list, so it is not
    // used here.
    if (TimeManager* m = UnSafeInstance()) m->RemoveLockTimeFreezeItem(item);
}

TimeManager* TimeManager::GetInstance() {
    using Claim = engine::SceneSingleton<TimeManager>;
    if (TimeManager* live = Claim::Claimed()) return live;
    // The lock guard releases on every path, a throwing one included.
    std::lock_guard<std::mutex> lock(instanceLock);
    std::vector<TimeManager*> found = engine::Object::FindObjectsOfType<TimeManager>();
    if (!found.empty()) {
        Claim::Set(found.front());
        for (size_t i = 1; i < found.size(); ++i) {
            // Marked before the destroy lands, so the surplus manager's Awake and Update do
            // nothing in the meantime.
            found[i]->willDestroy = true;
            engine::Object::Destroy(found[i]->gameObject());
        }
    }
    if (!Claim::Claimed()) {
        engine::GameObject* go = engine::GameObject::Create("TimeManager");
        // The new component claims the clock and runs Init as it wakes.
        TimeManager* made = go->AddComponent<TimeManager>();
        Claim::Set(made);
        // Does nothing if Awake has already run Init, thanks to the initialised flag.
        made->Init();
    }
    return Claim::Claimed();
}

void TimeManager::BeforeAwake() {
    if (engine::SceneSingleton<TimeManager>::Claim(this)) return;
    willDestroy = true;
    engine::Object::Destroy(gameObject());
}

void TimeManager::Awake() {
    if (willDestroy) return;
    Init();
    if (keepAcrossSceneLoads)
        engine::Object::DontDestroyOnLoad(transform()->root()->gameObject());
}

void TimeManager::Init() {
    // A second run during a freeze would record 0 as the scale to restore.
    if (initialised) return;
    initialised = true;
    preTimeScale = engine::Time::timeScale();
    gameObject()->SetName("TimeManager");
}

void TimeManager::Update() {
    if (willDestroy) return;
    if (!lockTimeFreezeItems.empty()) {
        engine::Time::SetTimeScale(0.0f);
        // The scale is restored no earlier than the next frame, even when
        // this prune empties the list.
        ExtensityMethodLibrary::ExtensityMethod::ClearNullItem(lockTimeFreezeItems);
        return;
    }
    // This ends a freeze and also reverts a scale written straight to engine::Time, so a lasting
    // change has to go through SetScale.
    if (engine::Time::timeScale() != preTimeScale) {
        engine::Time::SetTimeScale(preTimeScale);
        engine::Debug::Log("Fix TimeSale :" + engine::text::ToString(preTimeScale));
    }
}

void TimeManager::AddLockTimeFreezeItem(engine::GameObject* item) {
    // A missing object would only hold the clock for one frame until pruned.
    if (!item) return;
    engine::Ref<engine::GameObject> ref(item);
    if (std::find(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(), ref) !=
        lockTimeFreezeItems.end())
        return;
    lockTimeFreezeItems.push_back(ref);
}

void TimeManager::RemoveLockTimeFreezeItem(engine::GameObject* item) {
    // Objects are listed once and not counted, so one removal undoes any number of freezes by the
    // same object.
    engine::Ref<engine::GameObject> ref(item);
    auto it = std::find(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(), ref);
    if (it != lockTimeFreezeItems.end()) lockTimeFreezeItems.erase(it);
}
