#pragma once
// A game world for the SDK layer's tests, with the analytics file of the
// run readable event by event.

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/RecordingAnalyticsClient.h"
#include "support/SystemFixture.h"

namespace sdk_test {

class SdkFixture : public testing_support::SystemFixture {
protected:
    // The events written so far, in order.
    std::vector<std::string> SentEvents() {
        auto* client = analytics::RecordingAnalyticsClient::Get();
        client->Flush();
        std::vector<std::string> events;
        std::ifstream in(client->path());
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
        return events;
    }
    std::vector<std::string> Errors() { return log().Lines(engine::LogType::Error); }
};

}  // namespace sdk_test
