#include "sdk/analytics/FirebaseSington.h"

#include "engine/log/Debug.h"

FirebaseSington* FirebaseSington::Sington() {
    if (FirebaseSington* live = _sington.Get()) return live;
    engine::GameObject* go = engine::GameObject::Create("FirebaseSington");
    if (!go) return nullptr;
    auto* bootstrap = go->AddComponent<FirebaseSington>();
    engine::Object::DontDestroyOnLoad(go);
    _sington = engine::Ref<FirebaseSington>(bootstrap);
    return bootstrap;
}

void FirebaseSington::Start() {
    analytics::AnalyticsClient* client = analytics::AnalyticsClient::Current();
    if (!client) return;
    const engine::Ref<FirebaseSington> self(this);
    client->CheckAndFixDependencies([this, self](analytics::DependencyStatus status) {
        // The answer may come on a worker thread; the main thread reads
        // neither field.
        dependencyStatus = status;
        if (status == analytics::DependencyStatus::Available)
            InitializeFirebase();
        else
            engine::Debug::LogError("Could not resolve all Firebase dependencies: UnavailableOther");
    });
}

void FirebaseSington::Update() {
    if (!_sington) _sington = engine::Ref<FirebaseSington>(this);
}

void FirebaseSington::InitializeFirebase() {
    analytics::AnalyticsClient* client = analytics::AnalyticsClient::Current();
    if (!client) return;
    engine::Debug::Log("Enabling data collection.");
    client->SetAnalyticsCollectionEnabled(true);
    engine::Debug::Log("Set user properties.");
    client->SetUserProperty("sign_up_method", "Google");
    client->SetUserId(userId);
    client->SetSessionTimeoutDuration(30LL * 60 * 1000);
    firebaseInitialized = true;
}
