// The media queue of the promotion hub: finding and starting loaders, the
// download routine, the waiting list, expired links and the ready-list
// refresh timer.

#include <algorithm>

#include "engine/crypto/Digest.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/BackgroundTask.h"
#include "engine/time/Time.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/PromotServerSettings.h"

namespace PromotSystem {

using State = PromotResourceInfoLoaderState;

PromotSystemManagers::LoaderPtr PromotSystemManagers::GetResourceLoader(bool forceLoad,
                                                                        const PromotResourcePtr& resourceInfo) {
    if (!resourceInfo) return nullptr;
    return GetResourceLoader(forceLoad, PromotResourceInfoLoaderArray::GetLoaders(items, resourceInfo->resource_type),
                             resourceInfo);
}

PromotSystemManagers::LoaderPtr PromotSystemManagers::GetResourceLoader(bool forceLoad, std::vector<LoaderPtr>& list,
                                                                        const PromotResourcePtr& resourceInfo) {
    if (!resourceInfo) return nullptr;
    int at = PromotResourceInfoLoader::IndexOf(list, *resourceInfo);
    if (at >= 0) {
        LoaderPtr loader = list[static_cast<size_t>(at)];
        if (loader->resourceInfo->md5 != resourceInfo->md5) {
            PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, *loader);
            PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, *loader);
            // A worker may still finish for the old record; a fresh loader
            // takes its place so that result is thrown away.
            loader->dropped = true;
            auto fresh = std::make_shared<PromotResourceInfoLoader>(resourceInfo);
            list[static_cast<size_t>(at)] = fresh;
            loader = fresh;
        }
        StartLoadResourceDatas(loader);
        return loader;
    }
    if (!forceLoad) return nullptr;
    auto loader = std::make_shared<PromotResourceInfoLoader>(resourceInfo);
    list.push_back(loader);
    StartLoadResourceDatas(loader);
    return loader;
}

size_t PromotSystemManagers::RunningDownloadCount() const {
    return static_cast<size_t>(std::count_if(inRequestingInfoLoaderList.begin(), inRequestingInfoLoaderList.end(),
                                             [](const LoaderPtr& l) { return l->state == State::InRequesting; }));
}

void PromotSystemManagers::StartLoadResourceDatas(const LoaderPtr& loader, float delay) {
    if (loader->state == State::Success) return;
    if (loader->InRequesting() && PromotResourceInfoLoader::Contains(inRequestingInfoLoaderList, *loader)) return;
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    bool placeFree = maxResourceLoading <= 0 || RunningDownloadCount() < static_cast<size_t>(maxResourceLoading);
    if (delay > 0 || placeFree) {
        PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, *loader);
        PromotResourceInfoLoader::AddWithCheck(inRequestingInfoLoaderList, loader);
        StartCoroutine(LoadResourceDatas(loader, delay));
    } else {
        loader->state = State::DelayInRequesting;
        PromotResourceInfoLoader::AddWithCheck(waitingInfoLoaderList, loader);
    }
}

void PromotSystemManagers::StartReLoadFailResourceDatas(const LoaderPtr& infoLoader) {
    if (infoLoader) StartLoadResourceDatas(infoLoader, static_cast<float>(failReconnectDelay));
}

engine::Routine PromotSystemManagers::LoadResourceDatas(LoaderPtr loader, float delay) {
    if (delay > 0) {
        loader->state = State::DelayInRequesting;
        co_await engine::WaitForSeconds{delay};
        // Waited without a place; take one now or queue up.
        if (maxResourceLoading > 0 && RunningDownloadCount() >= static_cast<size_t>(maxResourceLoading)) {
            PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, *loader);
            PromotResourceInfoLoader::AddWithCheck(waitingInfoLoaderList, loader);
            co_return;
        }
    }
    loader->state = State::InRequesting;
    const std::string cached = loader->GetCachesDirFilePath();
    bool fromCache = !cached.empty();
    for (int attempt = 0; attempt < 2; ++attempt) {
        engine::WebRequestSettings ws;
        std::string url;
        if (fromCache) {
            ws.schemes = engine::kSchemeFile;
            ws.fileRoot = PromotCache::CachesDir();
            url = std::string(PromotCache::filePathHead) + cached;
        } else {
            ws.schemes = engine::kSchemeHttp | engine::kSchemeHttps;
            if (const auto* settings = PromotServerSettings::Current()) ws.extraCaFile = settings->caFile;
            url = loader->resourceInfo->url;
        }
        auto request = engine::WebRequest::Get(url, ws);
        request->Send();
        co_await request;
        const std::string& md5 = loader->resourceInfo->md5;
        // A cached file that no longer matches is removed and fetched again.
        if (fromCache && request->error().empty() && !md5.empty() &&
            engine::Digest::Md5Hex(request->text()).value_or("") != md5) {
            PromotDebug::LogError("Cached file fails its MD5, fetching it again: " +
                                  loader->resourceInfo->GetCacheFileName());
            std::error_code ec;
            std::filesystem::remove(cached, ec);
            fromCache = false;
            continue;
        }
        if (request->error().empty() && request->text().size() > kWorkerBodyBytes) {
            // Large bodies are hashed and written off the main thread; the
            // loader stays InRequesting until the file is in place.
            auto body = std::make_shared<const std::vector<uint8_t>>(request->text().begin(), request->text().end());
            PromotResponseResourceInfo info = *loader->resourceInfo;
            std::weak_ptr<PromotResourceInfoLoader> weak = loader;
            engine::Ref<PromotSystemManagers> self(this);
            bool done = false;
            bool* donePtr = &done;
            auto alive = std::make_shared<bool>(true);
            std::weak_ptr<bool> routineAlive = alive;
            engine::BackgroundTask::Install(*engine::World::Current()).Run([=]() -> std::function<void()> {
                bool matches = info.md5.empty() ||
                               engine::Digest::Md5Hex(std::span<const uint8_t>(*body)).value_or("") == info.md5;
                std::string path = matches ? PromotCache::SaveFileToCachesDir(info.GetCacheFileName(), *body, false)
                                           : std::string();
                return [=] {
                    auto l = weak.lock();
                    if (auto flag = routineAlive.lock()) *donePtr = true;
                    if (!l || l->dropped || !self.Get()) return;
                    if (!matches) PromotResourceInfoLoader::CheckMd5(*body, info.md5);
                    l->ApplyData(body, matches, path);
                    self.Get()->FinishLoad(l, {}, {});
                };
            });
            co_await engine::WaitUntil{[donePtr] { return *donePtr; }};
            co_return;
        }
        if (request->error().empty() && !request->text().empty())
            loader->SetData(std::make_shared<const std::vector<uint8_t>>(request->text().begin(), request->text().end()));
        else
            loader->SetData(nullptr);
        FinishLoad(loader, request->error(), request->text());
        co_return;
    }
}

void PromotSystemManagers::FinishLoad(const LoaderPtr& loader, const std::string& error, const std::string& body) {
    if (loader->dropped) return;
    if (loader->state == State::Success) AddNewResourceLoad(loader->resourceInfo->resource_type);
    EndLoadResourceDatas(loader);
    if (error.find(expireErrorCode) != std::string::npos && body.find(expireErrorKeyWord) != std::string::npos)
        AddExpireResourceUrl(loader);
    else
        StartLoadNextResourceDatas(false);
}

void PromotSystemManagers::EndLoadResourceDatas(const LoaderPtr& loader) {
    if (loader->state != State::Success && loader->state != State::Failed) return;
    if (loader->state != State::Success && !PromotResourceInfoLoader::Contains(waitingInfoLoaderList, *loader))
        waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), loader);
    PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, *loader);
}

void PromotSystemManagers::StartLoadNextResourceDatas(bool reloadFail) {
    if (waitingInfoLoaderList.empty()) return;
    if (maxResourceLoading >= 1 && RunningDownloadCount() >= static_cast<size_t>(maxResourceLoading)) return;
    LoaderPtr next = waitingInfoLoaderList.front();
    if (!reloadFail && next->state == State::Failed && waitingInfoLoaderList.size() >= 2 &&
        waitingInfoLoaderList[1]->state != State::Failed) {
        waitingInfoLoaderList.erase(waitingInfoLoaderList.begin());
        waitingInfoLoaderList.push_back(next);
        next = waitingInfoLoaderList.front();
    }
    if (!reloadFail && next->state == State::Failed) return;
    StartLoadResourceDatas(next);
}

void PromotSystemManagers::AddExpireResourceUrl(const LoaderPtr& loader) {
    expiresUrlInfoLoaderList.push_back(loader);
    if (static_cast<int>(expiresUrlInfoLoaderList.size()) >= maxExpiresResourceUrlCount) Init(false);
}

void PromotSystemManagers::AddNewResourceLoad(PromotResourceType type) {
    if (std::find(requireAutoFreshResourceTypes.begin(), requireAutoFreshResourceTypes.end(), type) ==
        requireAutoFreshResourceTypes.end())
        requireAutoFreshResourceTypes.push_back(type);
}

void PromotSystemManagers::CheckAutoFreshResourceReadyGameList() {
    if (requireAutoFreshResourceTypes.empty()) return;
    if (autoFreshResourceTypeTimeLeft > 0) autoFreshResourceTypeTimeLeft -= engine::Time::unscaledDeltaTime();
    if (autoFreshResourceTypeTimeLeft <= 0) {
        autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
        FreshResourceReadyGameList(false);
    }
}

void PromotSystemManagers::FreshResourceReadyGameList(bool forceFresh) {
    auto wanted = [&](const ResourceTypes& types) {
        return forceFresh || ContainOneTargetResourceType(requireAutoFreshResourceTypes, types);
    };
    if (wanted(promotBannerResourceTypes)) IsPromotBannerReady();
    if (wanted(promotInterstitialResourceTypes)) IsPromotInterstitialReady();
    if (wanted(promotFullScreenInterstitialResourceTypes)) IsPromotFullScreenInterstitialReady();
    if (wanted(promotVideoResourceTypes)) IsPromotVideoReady();
    requireAutoFreshResourceTypes.clear();
}

void PromotSystemManagers::ClampCacheResourceCount() {
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
}

bool PromotSystemManagers::ContainOneTargetResourceType(const ResourceTypes& targetTypes, const ResourceTypes& array) {
    return std::any_of(array.begin(), array.end(), [&](PromotResourceType t) {
        return std::find(targetTypes.begin(), targetTypes.end(), t) != targetTypes.end();
    });
}

}  // namespace PromotSystem
