/*
 * Brings up the analytics client and holds early events until they may go out. Start has the
 * client check its dependencies, and the answer, possibly on another thread, is written to a
 * shared CheckState. Update then carries queued log lines to the log and sends what is due, on the
 * engine's own thread. The list of held events is touched by that thread alone and needs no lock;
 * the log lines are guarded by the mutex and the flags are atomic.
 */
#include "sdk/analytics/FirebaseSington.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/hub/SdkSettings.h"

namespace {

const char* StatusName(analytics::DependencyStatus status) {
    switch (status) {
        case analytics::DependencyStatus::Available: return "Available";
        case analytics::DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

}  // namespace

FirebaseSington* FirebaseSington::Sington() {
    if (FirebaseSington* live = _sington.Get()) return live;
    engine::GameObject* go = engine::GameObject::Create("FirebaseSington");
    if (!go) return nullptr;
    auto* bootstrap = go->AddComponent<FirebaseSington>();
    engine::Object::DontDestroyOnLoad(go);
    // Stored at once rather than in the first Update, so a second call in the same frame finds
    // this object instead of making another.
    _sington = engine::Ref<FirebaseSington>(bootstrap);
    return bootstrap;
}

void FirebaseSington::Start() {
    analytics::AnalyticsClient* client = analytics::AnalyticsClient::Current();
    if (!client) {
        // Counts as answered so that SendDue does not wait for a check that will never run.
        state_->answered = true;
        return;
    }
    // The continuation holds the shared state and the client, never this
    // component: the client joins its checking thread before it goes.
    std::shared_ptr<CheckState> state = state_;
    // Read here and copied into the continuation, so the settings are not touched from the
    // checking thread.
    std::string userId = SdkSettings::Current().analyticsUserId;
    client->CheckAndFixDependencies([client, state, userId](analytics::DependencyStatus status) {
        state->status = status;
        if (status == analytics::DependencyStatus::Available)
            InitializeFirebase(*client, *state, userId);
        else
            state->Say(true, std::string("Could not resolve all Firebase dependencies: ") + StatusName(status));
        // Set last, after the user id and the other settings, so whoever sees it true finds the
        // set-up finished. A failed check sets it too, and held events are then still passed on.
        state->answered = true;
    });
}

void FirebaseSington::InitializeFirebase(analytics::AnalyticsClient& client, CheckState& state,
                                         const std::string& userId) {
    state.Say(false, "Enabling data collection.");
    client.SetAnalyticsCollectionEnabled(true);
    state.Say(false, "Set user properties.");
    // Takes the last entry of the name table, so adding a name at its end changes which property
    // is set.
    client.SetUserProperty(analytics::kStandardNames.back().value, "Google");
    client.SetUserId(userId);
    // 30 * 60 * 1000 = 1,800,000, half an hour in milliseconds.
    client.SetSessionTimeoutDuration(30LL * 60 * 1000);
    state.initialized = true;
}

void FirebaseSington::Update() {
    // A bootstrap that was not made by Sington() takes the shared place here if it is empty.
    if (!_sington) _sington = engine::Ref<FirebaseSington>(this);
    WriteCheckLines();
    SendDue();
}

void FirebaseSington::WriteCheckLines() {
    std::vector<std::pair<bool, std::string>> lines;
    {
        // The lines are swapped out under the lock and logged after it is released, so the
        // checking thread never waits for the log.
        std::lock_guard lock(state_->mutex);
        if (state_->lines.empty()) return;
        lines.swap(state_->lines);
    }
    for (auto& [error, text] : lines) {
        if (error)
            engine::Debug::LogError(text);
        else
            engine::Debug::Log(text);
    }
}

void FirebaseSington::HoldBack(float dueTime, std::string eventName, std::string parameterName,
                               int64_t parameterValue) {
    HeldEvent held{dueTime, std::move(eventName), std::move(parameterName), parameterValue};
    // upper_bound places the event behind those with the same due time: adding 11 to 11, 11, 12
    // makes it the third. The list stays sorted by due time, which SendDue relies on.
    auto at = std::upper_bound(heldBack_.begin(), heldBack_.end(), held.due,
                               [](float due, const HeldEvent& e) { return due < e.due; });
    heldBack_.insert(at, std::move(held));
}

void FirebaseSington::SendDue() {
    // An event needs both its time and the check's answer; a late answer keeps even overdue events
    // waiting.
    if (heldBack_.empty() || !state_->answered) return;
    const float now = engine::Time::unscaledTime();
    auto end = heldBack_.begin();
    while (end != heldBack_.end() && end->due <= now) ++end;
    if (end == heldBack_.begin()) return;
    // The due events leave the list before the first is sent, so changes to the list meanwhile
    // cannot disturb the loop. At 11.2 s, dues of 11, 11 and 12 give a batch of two.
    std::vector<HeldEvent> due(std::make_move_iterator(heldBack_.begin()), std::make_move_iterator(end));
    heldBack_.erase(heldBack_.begin(), end);
    for (const HeldEvent& e : due) AnalyticsEvent::LogToFirebase(e.name, e.parameterName, e.parameterValue);
}

// Waits at most 200 * 10 ms = 2 s for the answer, then sends everything regardless of due times.
// It uses Send, not LogToFirebase, because that asks Sington(), which may make a new bootstrap
// during the shutdown.
void FirebaseSington::OnDestroy() {
    if (heldBack_.empty()) return;
    analytics::AnalyticsClient* client = analytics::AnalyticsClient::Current();
    if (!client) return;
    // The user id comes with the check's answer; give it a moment to arrive.
    for (int i = 0; i < 200 && !state_->answered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (const HeldEvent& e : heldBack_) Send(*client, e);
    heldBack_.clear();
}

void FirebaseSington::Send(analytics::AnalyticsClient& client, const HeldEvent& e) {
    if (e.parameterName.empty())
        client.LogEvent(e.name);
    else
        client.LogEvent(e.name, e.parameterName, e.parameterValue);
}
