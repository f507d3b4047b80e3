#pragma once
// The whole-run bootstrap of the analytics client: when first updated it
// has the client check its dependencies, then switches collection on and
// sets the user property, the user id and the session time-out. Kept across
// scene loads; its object also owns the events held back at start-up.

#include <atomic>
#include <string>

#include "analytics/AnalyticsClient.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

class FirebaseSington : public engine::MonoBehaviour {
public:
    // The bootstrap; made on an object "FirebaseSington" kept across loads
    // when there is none.
    static FirebaseSington* Sington();

    void InitializeFirebase();

    // The id every device reports; a setting.
    std::string userId = "parking-player";
    std::atomic<analytics::DependencyStatus> dependencyStatus{analytics::DependencyStatus::UnavailableOther};
    std::atomic<bool> firebaseInitialized{false};

    static void ResetStatics() { _sington = {}; }

    void Start() override;
    void Update() override;

private:
    static inline engine::Ref<FirebaseSington> _sington;
};
