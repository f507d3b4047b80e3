#include "promotion/core/PromotSystemManagers.h"

#include "engine/assets/Resources.h"
#include "engine/core/ObjectQueries.h"
#include "engine/device/Application.h"
#include "engine/time/Time.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/platform/PromotPlatform.h"

namespace PromotSystem {

PromotSystemManagers* PromotSystemManagers::Instance() {
    if (PromotSystemManagers* known = _instance.Get()) return known;
    if (auto* found = engine::FindObjectOfType<PromotSystemManagers>(true)) {
        _instance = engine::Ref<PromotSystemManagers>(found);
        firstInit = false;
        if (found->gameObject()) found->gameObject()->SetName(kTypeName);
        return found;
    }
    if (!firstInit) return nullptr;
    firstInit = false;
    engine::GameObject* go = nullptr;
    if (auto prefab = engine::Resources::Load<engine::GameObject>(kTypeName))
        go = engine::Object::Instantiate(prefab.Get());
    if (!go) go = engine::GameObject::Create(kTypeName);
    if (!go) return nullptr;
    auto* manager = go->GetComponent<PromotSystemManagers>();
    if (!manager) manager = go->AddComponent<PromotSystemManagers>();
    engine::Object::DontDestroyOnLoad(go);
    go->SetName(kTypeName);
    _instance = engine::Ref<PromotSystemManagers>(manager);
    return manager;
}

float PromotSystemManagers::NowTime() { return engine::Time::unscaledTime(); }

void PromotSystemManagers::ResetStatics() {
    _instance = {};
    firstInit = true;
    temp_Cache_randomGamesList.clear();
}

void PromotSystemManagers::Awake() {
    PromotDebug::SetDebug(debugFlag);
    if (!_instance.Get()) _instance = engine::Ref<PromotSystemManagers>(this);
}

void PromotSystemManagers::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
    DropLoaders(false);
}

void PromotSystemManagers::Update() {
    if (!_instance.Get()) _instance = engine::Ref<PromotSystemManagers>(this);
    CheckAutoFreshResourceReadyGameList();
}

const std::string& PromotSystemManagers::bundle() {
    if (_bundle.empty()) _bundle = engine::Application::identifier();
    return _bundle;
}

PromotPlatformType PromotSystemManagers::platform() {
    if (_platform == PromotPlatformType::Unknown)
        _platform = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer
                        ? PromotPlatformType::IOS
                        : PromotPlatformType::Android;
    return _platform;
}

void PromotSystemManagers::DropLoaders(bool keepSuccess) {
    inRequestingInfoLoaderList.clear();
    waitingInfoLoaderList.clear();
    expiresUrlInfoLoaderList.clear();
    for (auto& group : items) {
        std::erase_if(group.loaders, [&](const LoaderPtr& l) {
            bool drop = !keepSuccess || l->state != PromotResourceInfoLoaderState::Success;
            if (drop) l->dropped = true;
            return drop;
        });
    }
    if (!keepSuccess) items.clear();
}

// The steps the media queue and the ready lists rely on; the start chain's
// requests are the next layer's.
void PromotSystemManagers::Init(bool forceClearAll) {
    StopAllCoroutines();
    if (forceClearAll) ClampCacheResourceCount();
    PromotPlatform::ClearCacheInstalledInfos();
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    requireAutoFreshResourceTypes.clear();
    if (forceClearAll) promotFlag = std::make_shared<PromotResponseBodyPromotFlag>();
    promotGames.clear();
    promotBannerResourceReadyGames.clear();
    promotInterstitialResourceReadyGames.clear();
    promotFullScreenInterstitialResourceReadyGames.clear();
    promotVideoResourceReadyGames.clear();
    promotInterstitialGames.clear();
    promotFullScreenInterstitialGames.clear();
    promotVideoGames.clear();
    for (auto& group : unSpeicalItemResourceReadyInfoList) group->resourceReadyGames.clear();
    DropLoaders(!forceClearAll);
}

}  // namespace PromotSystem
