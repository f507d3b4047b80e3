#pragma once
// A fresh game world for the promotion library's tests, with the simulated
// promotion server on the local HTTPS fixture and the client's settings
// pointing at it (trusting its authority), a component to own routines,
// and helpers that run frames until a condition holds.

#include <chrono>
#include <thread>

#include "PromotTestServer.h"
#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "promotion/net/PromotServerSettings.h"
#include "support/SystemFixture.h"

namespace promotion_testing {

constexpr const char* kAppKey = "fedcba9876543210fedcba9876543210";
constexpr const char* kAppSecret = "0123456789abcdef0123456789abcdef";

class PromotFixture : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        promosim::Scenario scenario;
        scenario.appKey = kAppKey;
        scenario.appSecretId = kAppSecret;
        server_ = std::make_unique<promosim::PromotTestServer>(std::move(scenario));
        ASSERT_TRUE(server_->Start());
        PromotSystem::PromotServerSettings s;
        s.address = server_->baseUrl();
        s.appKey = kAppKey;
        s.appSecretId = kAppSecret;
        s.caFile = server_->caFile();
        s.totalTimeoutMs = 5000;
        PromotSystem::PromotServerSettings::Install(world(), s);
        owner_ = engine::GameObject::Create("owner")->AddComponent<engine::MonoBehaviour>();
    }
    void TearDown() override {
        server_->Stop();
        SystemFixture::TearDown();
    }

    void Settings(const std::function<void(PromotSystem::PromotServerSettings&)>& change) {
        PromotSystem::PromotServerSettings s = *PromotSystem::PromotServerSettings::Current();
        change(s);
        PromotSystem::PromotServerSettings::Install(world(), s);
    }

    template <class F>
    bool RunUntil(F done, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    static promosim::ScenarioReply Reply(std::string body, int status = 200) {
        promosim::ScenarioReply r;
        r.body = std::move(body);
        r.status = status;
        return r;
    }

    std::unique_ptr<promosim::PromotTestServer> server_;
    engine::MonoBehaviour* owner_ = nullptr;
};

}  // namespace promotion_testing
