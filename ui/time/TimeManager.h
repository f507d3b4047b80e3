#pragma once
// The game clock: the one owner of the engine's time scale. It remembers
// the last scale asked for and keeps a freeze list of scene objects; while
// any object is on that list the engine's scale is held at 0. Every frame
// it forces the engine's scale back to what the clock stands for, so a
// stray write elsewhere lasts at most one frame.

#include <mutex>
#include <vector>

#include "engine/core/AwakeBookkeeping.h"
#include "engine/core/SceneSingleton.h"
#include "engine/routine/MonoBehaviour.h"

class TimeManager : public engine::MonoBehaviour, public engine::AwakeBookkeeping {
public:
    // The remembered scale: the last value given to `scale`, or the engine's
    // time scale at Init if nothing was set before.
    float preTimeScale = 1.0f;

    // 0 while the freeze list is not empty, otherwise the remembered scale.
    // Creates the manager if none exists.
    static float scale();
    // Stores the value; applies it at once unless the freeze list holds it
    // at 0, in which case it waits for the list to empty.
    static void SetScale(float value);
    // True when scale is at most 0.001, frozen or not.
    static bool IsTimeFreeze();
    static void FreezeTime(engine::GameObject* item);
    // Never creates a manager.
    static void UnFreezeTime(engine::GameObject* item);
    // Never none: found in the loaded scenes or made.
    static TimeManager* GetInstance();
    static TimeManager* Instance() { return GetInstance(); }
    // The stored instance as it is, without lookup or creation.
    static TimeManager* UnSafeInstance() { return engine::SceneSingleton<TimeManager>::Claimed(); }

    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }

    void Update() override;

protected:
    // The first manager claims the clock before its Awake; a surplus copy
    // sends itself away.
    void BeforeAwake() final;
    // The creation handler: initialises the claimed manager and keeps it
    // across scene loads.
    void Awake() override;
    virtual void Init();
    bool WillBeDestroyed() const { return willDestroy; }

    // Nothing in the game clears it; kept as a switch for tools.
    static bool keepAcrossSceneLoads;

private:
    void AddLockTimeFreezeItem(engine::GameObject* item);
    void RemoveLockTimeFreezeItem(engine::GameObject* item);

    std::vector<engine::Ref<engine::GameObject>> lockTimeFreezeItems;
    bool initialised = false;
    bool willDestroy = false;

    static std::mutex instanceLock;
    // Reset with every new world (ui/UiStatics.cpp).
    friend struct UiStatics;
};
