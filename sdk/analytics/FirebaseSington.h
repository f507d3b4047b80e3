#pragma once
// The whole-run bootstrap of the analytics client: when first updated it
// has the client check its dependencies (the answer may come on a worker
// thread), then switches collection on and sets the user property, the user
// id of the SDK settings and the session time-out. Kept across scene loads,
// it also holds the events sent too early in the run and sends them once
// their time has come, so no scene change or tween clear drops them.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "analytics/AnalyticsClient.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"

struct SdkStatics;

class FirebaseSington : public engine::MonoBehaviour {
public:
    // The bootstrap; made on an object "FirebaseSington" kept across loads
    // when there is none.
    static FirebaseSington* Sington();

    // Holds an event until `dueTime` seconds of unscaled time since start.
    void HoldBack(float dueTime, std::string eventName, std::string parameterName, int64_t parameterValue);
    size_t heldBackCount() const { return heldBack_.size(); }

    analytics::DependencyStatus dependencyStatus() const { return state_->status.load(); }
    bool firebaseInitialized() const { return state_->initialized.load(); }
    bool dependencyCheckAnswered() const { return state_->answered.load(); }

    void Start() override;
    void Update() override;
    // A run that ends during the hold still sends what it held.
    void OnDestroy() override;

private:
    friend struct SdkStatics;
    // What the dependency check's continuation writes from its thread; the
    // log lines it asks for are written by the main thread in Update.
    struct CheckState {
        std::atomic<analytics::DependencyStatus> status{analytics::DependencyStatus::UnavailableOther};
        std::atomic<bool> initialized{false};
        // The check answered (either way), or there is no client to ask.
        std::atomic<bool> answered{false};
        std::mutex mutex;
        std::vector<std::pair<bool, std::string>> lines;  // (is error, text)
        void Say(bool error, std::string text) {
            std::lock_guard lock(mutex);
            lines.emplace_back(error, std::move(text));
        }
    };
    static void InitializeFirebase(analytics::AnalyticsClient& client, CheckState& state, const std::string& userId);
    void WriteCheckLines();
    void SendDue();

    struct HeldEvent {
        float due = 0;
        std::string name;
        std::string parameterName;
        int64_t parameterValue = 0;
    };
    static void Send(analytics::AnalyticsClient& client, const HeldEvent& e);

    static engine::Ref<FirebaseSington> _sington;
    std::shared_ptr<CheckState> state_ = std::make_shared<CheckState>();
    // In the order they were held; equal delays keep that order.
    std::vector<HeldEvent> heldBack_;
};
