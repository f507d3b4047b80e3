// The promotion hub's media queue and ready lists against the simulated
// server's media: download places, the waiting list, MD5 checks, cached
// files, retry delays, expired links, dropped loaders and picks.

#include <filesystem>
#include <fstream>

#include "promotion/PromotFixture.h"
#include "engine/crypto/Digest.h"
#include "engine/device/Application.h"
#include "engine/runtime/BackgroundTask.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/core/PromotSystemManagers.h"

namespace {

using namespace PromotSystem;
using State = PromotResourceInfoLoaderState;
namespace fs = std::filesystem;

class MediaQueueTest : public promotion_testing::PromotFixture {
protected:
    void SetUp() override {
        PromotFixture::SetUp();
        engine::Application::SetTemporaryCachePath((dataDir() / "cache" / "parking").string());
        manager_ = engine::GameObject::Create("hub")->AddComponent<PromotSystemManagers>();
        manager_->promotFlag->enable_promote_other = true;
    }

    PromotResourcePtr Media(const std::string& id, const std::string& bytes, PromotResourceType type = PromotResourceType::Icon,
                            std::string md5 = "") {
        std::string path = "/media/" + std::to_string(static_cast<int>(type)) + "/" + id + ".png";
        promosim::ScenarioReply r = Reply(bytes);
        server_->SetReplies(path, {r});
        auto info = std::make_shared<PromotResponseResourceInfo>();
        info->resource_id = id;
        info->resource_type = type;
        info->name = id + ".png";
        info->md5 = std::move(md5);
        info->url = server_->baseUrl() + path;
        return info;
    }

    PromotGamePtr Game(const std::string& id, std::vector<PromotResourcePtr> media) {
        auto g = std::make_shared<PromotResponseGameInfoAndResource>();
        g->game_id = id;
        g->resources = std::move(media);
        return g;
    }

    bool Settled(const std::vector<PromotSystemManagers::LoaderPtr>& loaders) {
        return std::all_of(loaders.begin(), loaders.end(),
                           [](const auto& l) { return l->state == State::Success || l->state == State::Failed; });
    }

    PromotSystemManagers* manager_ = nullptr;
};

TEST_F(MediaQueueTest, AtMostFiveDownloadsAndTheSixthWaits) {
    std::vector<PromotSystemManagers::LoaderPtr> loaders;
    for (int i = 0; i < 6; ++i) loaders.push_back(manager_->GetResourceLoader(true, Media(std::to_string(i), "img" + std::to_string(i))));
    EXPECT_EQ(manager_->RunningDownloadCount(), 5u);
    EXPECT_EQ(loaders[5]->state, State::DelayInRequesting);
    ASSERT_EQ(manager_->waitingInfoLoaderList.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Settled(loaders); }));
    for (const auto& l : loaders) EXPECT_EQ(l->state, State::Success) << l->ToString();
    EXPECT_TRUE(manager_->waitingInfoLoaderList.empty());
    EXPECT_TRUE(fs::exists(PromotCache::CachesDir() + "0_5.png"));
    EXPECT_EQ(loaders[5]->GetFilePath(), PromotCache::CachesDir() + "0_5.png");
}

TEST_F(MediaQueueTest, Md5RulesAndCachedFiles) {
    const std::string bytes = "picture";
    const std::string md5 = engine::Digest::Md5Hex(std::string_view(bytes)).value();
    std::string upper = md5;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto any = manager_->GetResourceLoader(true, Media("a", bytes));
    auto good = manager_->GetResourceLoader(true, Media("b", bytes, PromotResourceType::Icon, md5));
    auto caps = manager_->GetResourceLoader(true, Media("c", bytes, PromotResourceType::Icon, upper));
    ASSERT_TRUE(RunUntil([&] { return Settled({any, good, caps}); }));
    EXPECT_EQ(any->state, State::Success);
    EXPECT_EQ(good->state, State::Success);
    EXPECT_EQ(caps->state, State::Failed);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Error Data File MD5"));

    // A cached file that no longer matches is deleted and fetched anew.
    {
        std::ofstream(PromotCache::CachesDir() + "0_d.png") << "corrupt";
    }
    auto refetched = manager_->GetResourceLoader(true, Media("d", bytes, PromotResourceType::Icon, md5));
    ASSERT_TRUE(RunUntil([&] { return Settled({refetched}); }));
    EXPECT_EQ(refetched->state, State::Success);
    EXPECT_EQ(server_->RequestCount("/media/0/d.png"), 1u);
    std::ifstream in(PromotCache::CachesDir() + "0_d.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);

    // A changed md5 for a known id resets the loader.
    auto changed = Media("a", "new bytes");
    changed->md5 = engine::Digest::Md5Hex(std::string_view("new bytes")).value();
    auto reset = manager_->GetResourceLoader(false, changed);
    ASSERT_TRUE(reset);
    EXPECT_NE(reset, any);
    EXPECT_TRUE(any->dropped);

    // A matching cached file is read, not downloaded.
    manager_->Init(true);
    auto fromCache = manager_->GetResourceLoader(true, Media("b", "other", PromotResourceType::Icon, md5));
    ASSERT_TRUE(RunUntil([&] { return Settled({fromCache}); }));
    EXPECT_EQ(fromCache->state, State::Success);
    EXPECT_EQ(server_->RequestCount("/media/0/b.png"), 1u);
}

TEST_F(MediaQueueTest, FailedFrontMovesBackAndRetryDelaysHoldNoPlace) {
    manager_->maxResourceLoading = 1;
    auto broken = Media("x", "");
    server_->SetReplies("/media/0/x.png", {Reply("", 404)});
    auto failed = manager_->GetResourceLoader(true, broken);
    ASSERT_TRUE(RunUntil([&] { return failed->state == State::Failed; }));
    ASSERT_EQ(manager_->waitingInfoLoaderList.size(), 1u);

    // A retry waiting out its delay on a frozen clock blocks nobody.
    manager_->StartReLoadFailResourceDatas(failed);
    auto next = manager_->GetResourceLoader(true, Media("y", "ok"));
    EXPECT_EQ(next->state, State::InRequesting);
    for (int i = 0; i < 5; ++i) Step(0);
    ASSERT_TRUE(RunUntil([&] { return next->state == State::Success; }));
    EXPECT_EQ(failed->state, State::DelayInRequesting);

    // Failed at the front with a fresh one behind it: the fresh one starts.
    manager_->StopAllCoroutines();
    manager_->inRequestingInfoLoaderList.clear();
    failed->state = State::Failed;
    auto queued = std::make_shared<PromotResourceInfoLoader>(Media("z", "zz"));
    queued->state = State::DelayInRequesting;
    manager_->waitingInfoLoaderList = {failed, queued};
    manager_->StartLoadNextResourceDatas();
    EXPECT_EQ(queued->state, State::InRequesting);
    ASSERT_EQ(manager_->waitingInfoLoaderList.size(), 1u);
    EXPECT_EQ(manager_->waitingInfoLoaderList[0], failed);
    ASSERT_TRUE(RunUntil([&] { return queued->state == State::Success; }));
    // Only failed ones wait: nothing starts.
    manager_->StartLoadNextResourceDatas();
    EXPECT_EQ(failed->state, State::Failed);
}

TEST_F(MediaQueueTest, SameIdOfTwoTypesAreTwoItems) {
    manager_->maxResourceLoading = 1;
    auto icon = manager_->GetResourceLoader(true, Media("7", "icon"));
    auto video = manager_->GetResourceLoader(true, Media("7", "video", PromotResourceType::ShortVideo));
    EXPECT_EQ(manager_->waitingInfoLoaderList.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Settled({icon, video}); }));
    EXPECT_EQ(icon->state, State::Success);
    EXPECT_EQ(video->state, State::Success);
    EXPECT_TRUE(PromotCache::CheckCachesDirFileExit("4_7.png"));
}

TEST_F(MediaQueueTest, ExpiredLinkRefreshes) {
    manager_->promotGames = {Game("g", {})};
    auto info = Media("e", "");
    server_->SetReplies("/media/0/e.png", {Reply("<Error><Expires>1</Expires></Error>", 403)});
    auto loader = manager_->GetResourceLoader(true, info);
    ASSERT_TRUE(RunUntil([&] { return manager_->promotGames.empty(); }));
    EXPECT_TRUE(loader->dropped);
}

TEST_F(MediaQueueTest, LargeBodyDroppedByInitIsThrownAway) {
    auto info = Media("big", std::string(600000, 'b'));
    auto loader = manager_->GetResourceLoader(true, info);
    ASSERT_TRUE(RunUntil([&] { return engine::BackgroundTask::Install(world()).pendingCount() > 0 || loader->state != State::InRequesting; }));
    manager_->Init(true);
    engine::BackgroundTask::Install(world()).WaitIdle();
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_NE(loader->state, State::Success);
    EXPECT_TRUE(manager_->items.empty());

    auto again = manager_->GetResourceLoader(true, Media("big2", std::string(600000, 'c')));
    ASSERT_TRUE(RunUntil([&] { return again->state == State::Success; }));
    EXPECT_TRUE(PromotCache::CheckCachesDirFileExit("0_big2.png"));
}

TEST_F(MediaQueueTest, HostileNameStaysInMemory) {
    auto info = Media("h", "bytes");
    info->resource_id = "../../evil";
    auto loader = manager_->GetResourceLoader(true, info);
    ASSERT_TRUE(RunUntil([&] { return Settled({loader}); }));
    EXPECT_EQ(loader->state, State::Success);
    ASSERT_TRUE(loader->data());
    EXPECT_EQ(loader->GetFilePath(), "");
    EXPECT_FALSE(fs::exists(dataDir() / "cache" / "evil.png"));
}

TEST_F(MediaQueueTest, ReadyListsAndPicks) {
    auto a = Game("A", {Media("ia", "a")});
    auto b = Game("B", {Media("ib", "b")});
    auto bare = Game("N", {});
    manager_->promotGames = {a, b, bare};
    EXPECT_FALSE(manager_->IsPromotBannerReady());
    ASSERT_TRUE(RunUntil([&] { return manager_->IsPromotResourceReady(2, {PromotResourceType::Icon}); }));
    EXPECT_TRUE(manager_->IsPromotBannerReady());
    manager_->promotBannerResourceReadyGames.clear();
    manager_->GetPromotBannerInfo(true, nullptr);
    EXPECT_EQ(manager_->promotBannerResourceReadyGames.size(), 2u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager_->GetPromotBannerInfo(true, a), b);
    EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo({a}, a), a);

    std::vector<PromotResourceType> types{PromotResourceType::ShortVideo, PromotResourceType::Icon};
    auto group = manager_->ChechAndGetPromotGameReadyInfo(types);
    EXPECT_EQ(types, (std::vector<PromotResourceType>{PromotResourceType::Icon, PromotResourceType::ShortVideo}));
    std::vector<PromotResourceType> again{PromotResourceType::Icon, PromotResourceType::ShortVideo};
    EXPECT_EQ(manager_->ChechAndGetPromotGameReadyInfo(again), group);
    EXPECT_TRUE(manager_->IsPromotResourceReady(2, {PromotResourceType::Icon}));
    EXPECT_FALSE(manager_->IsPromotResourceReady(3, {PromotResourceType::Icon}));

    manager_->promotFlag->enable_promote_other = false;
    EXPECT_FALSE(manager_->IsPromotBannerReady());
}

}  // namespace
