#pragma once
// A simulated promotion server on the shared local HTTPS fixture: it
// answers the promotion paths from a scenario (scripted, malformed,
// wrong-code, held and redirected replies, and media files), checks each
// request's signature against the scenario's key and secret, and records
// every request. Tests drive it directly; promo_sim_server runs it by hand.

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/https/LocalHttpsServer.h"

namespace promosim {

struct ScenarioReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Answer after this long; a reply with hold true waits until released
    // (or the server stops).
    int delayMs = 0;
    bool hold = false;
    // Location of a 302 instead of a body.
    std::string redirect;
};

struct Scenario {
    std::string appKey;
    std::string appSecretId;
    // Replies per path, used in order; the last one repeats.
    std::map<std::string, std::vector<ScenarioReply>> routes;
    // Media: path -> bytes.
    std::map<std::string, std::string> media;

    // Reads a scenario file's text; `baseDir` resolves media "file" names.
    // Nothing, with `error` set, for text that is no scenario.
    static std::optional<Scenario> Parse(std::string_view text, const std::string& baseDir, std::string* error);
    static std::optional<Scenario> Load(const std::string& path, std::string* error);
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
    bool signatureOk = false;
};

class PromotTestServer {
public:
    explicit PromotTestServer(Scenario scenario, testing_support::LocalServerSettings settings = {});
    ~PromotTestServer();

    bool Start();
    void Stop();
    std::string baseUrl() const { return server_.baseUrl(); }
    const std::string& caFile() const { return server_.caFile(); }
    int port() const { return server_.port(); }

    // Appends one JSON line per request to this file.
    void SetLogFile(std::string path);
    void SetReplies(const std::string& path, std::vector<ScenarioReply> replies);
    void ReleaseHeld();
    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount(const std::string& path) const;

    // The signature the server expects for a body and time stamp.
    static std::string ExpectedSign(std::string_view body, std::string_view timeStamp, std::string_view secret,
                                    std::string_view key);

private:
    void Handle(const httplib::Request& req, httplib::Response& res);
    ScenarioReply NextReply(const std::string& path);

    testing_support::LocalHttpsServer server_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
    Scenario scenario_;
    std::map<std::string, size_t> served_;
    std::vector<RecordedRequest> requests_;
    std::string logFile_;
};

}  // namespace promosim
