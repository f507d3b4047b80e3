// Ready lists and game picks of the promotion hub: which games have every
// medium a slot needs loaded, and a random pick among them that avoids the
// game shown before.

#include <algorithm>

#include "engine/random/Random.h"
#include "promotion/core/PromotSystemManagers.h"

namespace PromotSystem {

std::shared_ptr<PromotResourceReadyInfo> PromotSystemManagers::ChechAndGetPromotGameReadyInfo(
    ResourceTypes& resourceTypes) {
    return ChechAndGetPromotGameReadyInfo(unSpeicalItemResourceReadyInfoList, resourceTypes);
}

std::shared_ptr<PromotResourceReadyInfo> PromotSystemManagers::ChechAndGetPromotGameReadyInfo(
    std::vector<std::shared_ptr<PromotResourceReadyInfo>>& list, ResourceTypes& resourceTypes) {
    if (resourceTypes.empty()) return nullptr;
    if (resourceTypes.size() > 1) std::sort(resourceTypes.begin(), resourceTypes.end());
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (CheckSameResourceTypesArray((*it)->resourceTypes, resourceTypes)) return *it;
    }
    auto group = std::make_shared<PromotResourceReadyInfo>();
    group->resourceTypes = resourceTypes;
    list.push_back(group);
    return group;
}

bool PromotSystemManagers::CheckSameResourceTypesArray(const ResourceTypes& a, const ResourceTypes& b) {
    return a == b;
}

void PromotSystemManagers::CheckTargetTypeGroup(std::shared_ptr<PromotResourceReadyInfo>& target,
                                                ResourceTypes& types) {
    if (!target || !CheckSameResourceTypesArray(target->resourceTypes, types))
        target = ChechAndGetPromotGameReadyInfo(types);
}

void PromotSystemManagers::CheckResourceReady(std::vector<PromotGamePtr>& readyGames,
                                              const std::vector<PromotGamePtr>& allGames, int limitPreLoadCount,
                                              const ResourceTypes& types) {
    if (readyGames.size() == allGames.size()) return;
    readyGames.clear();
    for (size_t i = 0; i < allGames.size(); ++i) {
        bool forceLoad = limitPreLoadCount <= 0 || static_cast<int>(i) < limitPreLoadCount;
        if (allGames[i] && IsResourceReady(forceLoad, *allGames[i], types)) readyGames.push_back(allGames[i]);
    }
}

bool PromotSystemManagers::IsResourceReady(bool forceLoad, const PromotResponseGameInfoAndResource& game,
                                           const ResourceTypes& types) {
    bool ready = true;
    // Every type is asked, so each loader is made and started.
    for (PromotResourceType t : types) ready = IsResourceReady(forceLoad, game.GetResource(t, false)) && ready;
    return ready;
}

bool PromotSystemManagers::IsResourceReady(bool forceLoad, const PromotResourcePtr& resourceInfo) {
    PromotSystemManagers* manager = Instance();
    if (!manager || !resourceInfo) return false;
    LoaderPtr loader = manager->GetResourceLoader(forceLoad, resourceInfo);
    return loader && loader->state == PromotResourceInfoLoaderState::Success;
}

PromotGamePtr PromotSystemManagers::GetPromotInfo(bool requireReady, const PromotGamePtr& cullItem,
                                                  int limitPreLoadCount, const std::vector<PromotGamePtr>& allGames,
                                                  std::vector<PromotGamePtr>& readyGames,
                                                  const ResourceTypes& resource_type) {
    if (readyGames.size() != allGames.size()) CheckResourceReady(readyGames, allGames, limitPreLoadCount, resource_type);
    const auto& pool = requireReady || !readyGames.empty() ? readyGames : allGames;
    return GetRandomGamsInfo(pool, cullItem);
}

PromotGamePtr PromotSystemManagers::GetRandomGamsInfo(const std::vector<PromotGamePtr>& games,
                                                      const PromotGamePtr& cullItem) {
    if (games.empty()) return nullptr;
    if (games.size() == 1) return games.front();
    temp_Cache_randomGamesList.assign(games.begin(), games.end());
    if (cullItem && !cullItem->game_id.empty()) {
        auto it = std::find_if(temp_Cache_randomGamesList.begin(), temp_Cache_randomGamesList.end(),
                               [&](const PromotGamePtr& g) { return g && g->game_id == cullItem->game_id; });
        if (it != temp_Cache_randomGamesList.end()) temp_Cache_randomGamesList.erase(it);
    }
    int n = static_cast<int>(temp_Cache_randomGamesList.size());
    if (n == 0) return nullptr;
    int r = engine::Random::Range(0, n * 100);
    return temp_Cache_randomGamesList[static_cast<size_t>(r % n)];
}

PromotGamePtr PromotSystemManagers::GetPromotBannerInfo(bool requireReady, const PromotGamePtr& cullItem) {
    return GetPromotInfo(requireReady, cullItem, 0, promotGames, promotBannerResourceReadyGames,
                         promotBannerResourceTypes);
}

PromotGamePtr PromotSystemManagers::GetPromotInterstitialInfo(bool requireReady, const PromotGamePtr& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotInterstitialGames,
                         promotInterstitialResourceReadyGames, promotInterstitialResourceTypes);
}

PromotGamePtr PromotSystemManagers::GetPromotFullScreenInterstitialInfo(bool requireReady,
                                                                        const PromotGamePtr& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount,
                         promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames,
                         promotFullScreenInterstitialResourceTypes);
}

PromotGamePtr PromotSystemManagers::GetPromotVideoInfo(bool requireReady, const PromotGamePtr& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotVideoGames,
                         promotVideoResourceReadyGames, promotVideoResourceTypes);
}

PromotGamePtr PromotSystemManagers::GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& target,
                                                          bool requireReady, ResourceTypes& resourceTypes,
                                                          const PromotGamePtr& cullItem) {
    CheckTargetTypeGroup(target, resourceTypes);
    if (!target) return nullptr;
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames,
                         target->resourceReadyGames, resourceTypes);
}

bool PromotSystemManagers::IsPromotBannerReady() {
    if (!enablePromot()) return false;
    return !promotBannerResourceReadyGames.empty() || GetPromotBannerInfo(true, nullptr) != nullptr;
}

bool PromotSystemManagers::IsPromotInterstitialReady() {
    if (!enablePromot()) return false;
    return !promotInterstitialResourceReadyGames.empty() || GetPromotInterstitialInfo(true, nullptr) != nullptr;
}

bool PromotSystemManagers::IsPromotFullScreenInterstitialReady() {
    if (!enablePromot()) return false;
    return !promotFullScreenInterstitialResourceReadyGames.empty() ||
           GetPromotFullScreenInterstitialInfo(true, nullptr) != nullptr;
}

bool PromotSystemManagers::IsPromotVideoReady() {
    if (!enablePromot()) return false;
    return !promotVideoResourceReadyGames.empty() || GetPromotVideoInfo(true, nullptr) != nullptr;
}

bool PromotSystemManagers::IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& target,
                                                 ResourceTypes& resourceTypes) {
    if (resourceTypes.empty() || !enablePromot()) return false;
    CheckTargetTypeGroup(target, resourceTypes);
    if (!target) return false;
    return !target->resourceReadyGames.empty() || GetPromotResourceInfo(target, true, resourceTypes, nullptr) != nullptr;
}

bool PromotSystemManagers::IsPromotResourceReady(int gameCount, const ResourceTypes& resourceTypes) {
    int wanted = std::max(1, gameCount);
    int ready = 0;
    for (const auto& game : promotGames) {
        if (game && IsResourceReady(true, *game, resourceTypes) && ++ready >= wanted) return true;
    }
    return false;
}

}  // namespace PromotSystem
