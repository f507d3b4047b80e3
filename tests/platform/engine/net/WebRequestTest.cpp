// Web requests against the real local HTTPS server: schemes, TLS checks,
// status errors, redirects, time-outs, the size cap and file reads.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/crypto/Digest.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "support/WorldFixture.h"
#include "support/https/LocalHttpsServer.h"

namespace {

using engine::WebRequest;
using engine::WebRequestSettings;
using testing_support::LocalHttpsServer;
using testing_support::LocalServerSettings;

// Gives each test its own running HTTPS server with a fixed set of routes, plus helpers to send a
// request and pump it to its end. Tests build a request from server_.baseUrl(), usually with
// Trusting() settings, pass it to Run() and then read error(), responseCode() and text().
class WebRequestTest : public testing_support::WorldFixture {
protected:
    // The routes are registered before Start(), so the set does not change while the server is
    // answering.
    void SetUp() override {
        auto& http = server_.http();
        http.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        http.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Sends the received Content-Type back in front of the body, so a test can check both
            // from one text.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        http.Get("/forbidden", [](const httplib::Request&, httplib::Response& res) {
            res.status = 403;
            res.set_content("<Error><Expires>1</Expires></Error>", "text/xml");
        });
        // Each hop redirects to the next lower number and /hop/0 answers, so /hop/5 takes exactly
        // five redirects.
        http.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            int n = std::stoi(req.matches[1]);
            if (n == 0)
                res.set_content("landed", "text/plain");
            else
                res.set_redirect("/hop/" + std::to_string(n - 1));
        });
        http.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        http.Get("/to-http", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://127.0.0.1:1/hello");
        });
        http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Far longer than the 300 ms time-out used below, and long enough for a request to be
            // still active when it is dropped.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        ASSERT_TRUE(server_.Start());
    }

    // Adds the test server's CA file to otherwise default settings. They are returned by value, so
    // a test can change a time-out or a cap for itself alone.
    WebRequestSettings Trusting() {
        WebRequestSettings s;
        s.extraCaFile = server_.caFile();
        return s;
    }

    // Calls Step() until the request is done or the time is up, with a short sleep so the loop
    // does not spin. The steady clock keeps the deadline free of changes to the system time.
    // ASSERT_TRUE leaves just this function: after a time-out the failure is recorded, but the
    // caller carries on.
    void Await(WebRequest& r, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!r.isDone() && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(r.isDone());
    }

    // Holds a reference while waiting, because a request whose last reference goes away is dropped
    // from the pump.
    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> r) {
        r->Send();
        Await(*r);
        return r;
    }

    LocalHttpsServer server_;
};

TEST_F(WebRequestTest, GetAndRawPostOverTrustedTls) {
    auto get = Run(WebRequest::Get(server_.baseUrl() + "/hello", Trusting()));
    EXPECT_EQ(get->error(), "");
    EXPECT_EQ(get->responseCode(), 200);
    EXPECT_EQ(get->text(), "hello");

    auto post = Run(WebRequest::Post(server_.baseUrl() + "/echo?timestamp=1&appkey=secretvalue",
                                     "{\"a\":\"b\"}", Trusting()));
    EXPECT_EQ(post->error(), "");
    // The JSON text arrives as it was given, with no form encoding, even though the Content-Type
    // names a form.
    EXPECT_EQ(post->text(), "application/x-www-form-urlencoded|{\"a\":\"b\"}");
}

TEST_F(WebRequestTest, ErrorStatusCarriesTheStatusLineAndKeepsTheBody) {
    auto r = Run(WebRequest::Get(server_.baseUrl() + "/forbidden", Trusting()));
    // The error is the status line, but the body stays readable, so a caller can still look into
    // the XML for the reason.
    EXPECT_EQ(r->error(), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(r->responseCode(), 403);
    EXPECT_EQ(r->text(), "<Error><Expires>1</Expires></Error>");
}

TEST_F(WebRequestTest, RefusedBeforeSending) {
    // The schemes are a bit mask, so a row can allow several. The CR LF row must count as
    // malformed because a raw line break would end the request line and turn the rest into a
    // header.
    struct Case {
        std::string url;
        unsigned schemes;
        std::string error;
    } cases[] = {
        {"http://127.0.0.1:1/hello", engine::kSchemeHttps, "scheme not allowed: http"},
        {"ftp://127.0.0.1/x", engine::kSchemeHttps | engine::kSchemeHttp, "scheme not allowed: ftp"},
        {"file:///etc/passwd", engine::kSchemeHttps, "scheme not allowed: file"},
        {"no scheme", engine::kSchemeHttps, "malformed URL"},
        {"https://127.0.0.1/a\r\nHost: x", engine::kSchemeHttps, "malformed URL"},
    };
    for (const Case& c : cases) {
        WebRequestSettings s;
        s.schemes = c.schemes;
        auto r = WebRequest::Get(c.url, s);
        r->Send();
        // There is no Step() between Send() and this check: the refusal has to be complete when
        // Send() returns.
        EXPECT_TRUE(r->isDone()) << c.url;
        EXPECT_EQ(r->error(), c.error) << c.url;
    }
}

TEST_F(WebRequestTest, UntrustedAndWrongHostCertificatesAreRefused) {
    // Default settings do not include the test server's CA, so the certificate has no known
    // issuer.
    auto untrusted = Run(WebRequest::Get(server_.baseUrl() + "/hello?appkey=k123"));
    EXPECT_NE(untrusted->error(), "");
    EXPECT_EQ(untrusted->text(), "");
    // The query may carry keys, so its values must not show up in error texts.
    EXPECT_EQ(untrusted->error().find("k123"), std::string::npos);

    LocalServerSettings wrong;
    // The certificate names another host while its CA is accepted below, which leaves the host
    // name as the reason to refuse.
    wrong.certificateHost = "promo.invalid";
    LocalHttpsServer other(wrong);
    // With a working route here, a request that got through would return "hello" and fail both
    // checks.
    other.http().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
    });
    ASSERT_TRUE(other.Start());
    WebRequestSettings s;
    s.extraCaFile = other.caFile();
    auto wrongHost = Run(WebRequest::Get(other.baseUrl() + "/hello", s));
    EXPECT_NE(wrongHost->error(), "");
    EXPECT_EQ(wrongHost->text(), "");
}

TEST_F(WebRequestTest, RedirectsAreLimitedAndRechecked) {
    auto five = Run(WebRequest::Get(server_.baseUrl() + "/hop/5", Trusting()));
    EXPECT_EQ(five->error(), "");
    EXPECT_EQ(five->text(), "landed");

    // One redirect over the limit: the request ends in an error and never shows the final page.
    auto six = Run(WebRequest::Get(server_.baseUrl() + "/hop/6", Trusting()));
    EXPECT_NE(six->error(), "");
    EXPECT_NE(six->text(), "landed");

    auto downgrade = Run(WebRequest::Get(server_.baseUrl() + "/to-http", Trusting()));
    EXPECT_NE(downgrade->error(), "");

    auto loop = Run(WebRequest::Get(server_.baseUrl() + "/loop?token=abc123", Trusting()));
    // The error has to name the redirect as the cause, yet leave out the token from the query.
    EXPECT_NE(loop->error().find("redirect"), std::string::npos) << loop->error();
    EXPECT_EQ(loop->error().find("abc123"), std::string::npos) << loop->error();
}

TEST_F(WebRequestTest, TimeOutEndsAHungRequestWithoutTheQuery) {
    WebRequestSettings s = Trusting();
    // Shorter than the handler's 1500 ms delay and far below the 10 seconds Await() allows, so the
    // request's own limit ends it.
    s.totalTimeoutMs = 300;
    auto r = Run(WebRequest::Get(server_.baseUrl() + "/slow?sign=abcdef0123&appkey=k999", s));
    EXPECT_NE(r->error(), "");
    EXPECT_EQ(r->error().find("k999"), std::string::npos) << r->error();
    EXPECT_EQ(r->error().find("abcdef0123"), std::string::npos) << r->error();
}

TEST_F(WebRequestTest, BodyOverTheCapFails) {
    WebRequestSettings s = Trusting();
    // The route sends 4096 bytes, about four times this cap.
    s.maxBodyBytes = 1000;
    auto r = Run(WebRequest::Get(server_.baseUrl() + "/big", s));
    EXPECT_EQ(r->error(), "body larger than the size cap");
}

TEST_F(WebRequestTest, DroppedRequestLeavesThePump) {
    WebRequestSettings s = Trusting();
    {
        // r is the test's one reference and ends with this block. Dropping it must take the
        // request out of the active count, though the server has not answered yet.
        auto r = WebRequest::Get(server_.baseUrl() + "/slow", s);
        r->Send();
        Step();
        EXPECT_EQ(engine::NetSystem::Get()->activeCount(), 1u);
    }
    EXPECT_EQ(engine::NetSystem::Get()->activeCount(), 0u);
    auto aborted = WebRequest::Get(server_.baseUrl() + "/slow", s);
    aborted->Send();
    // Abort() finishes the request at once, without a Step().
    aborted->Abort();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "aborted");
}

TEST_F(WebRequestTest, FileReadsStayInsideTheirFolder) {
    namespace fs = std::filesystem;
    fs::path root = dataDir() / "cache";
    fs::create_directories(root / "sub");
    std::ofstream(root / "a.png") << "PNGDATA";
    std::ofstream(dataDir() / "outside.txt") << "secret";
    // The link lies inside the folder but leads out of it, so comparing path text alone would let
    // it through; the link has to be resolved first.
    fs::create_symlink(dataDir() / "outside.txt", root / "link.txt");
    // The URLs use the resolved path while fileRoot gets the plain one, so the check must match
    // them even if they are spelled differently.
    std::string rootText = fs::canonical(root).string();

    struct Case {
        // rootText starts with a slash itself, so the first row has four slashes and the second
        // the usual three; both must work. A folder below the root counts as not found, and the
        // root itself as outside.
        std::string url;
        std::string error;
        std::string body;
    } cases[] = {
        {"file:///" + rootText + "/a.png", "", "PNGDATA"},
        {"file://" + rootText + "/a.png", "", "PNGDATA"},
        {"file:///" + rootText + "/../outside.txt", "file outside the allowed folder", ""},
        {"file:///" + rootText + "/link.txt", "file outside the allowed folder", ""},
        {"file:///" + rootText + "/sub", "file not found", ""},
        {"file:///" + rootText + "/missing.png", "file not found", ""},
        {"file:///" + rootText, "file outside the allowed folder", ""},
    };
    for (const Case& c : cases) {
        WebRequestSettings s;
        s.schemes = engine::kSchemeFile;
        s.fileRoot = root.string();
        auto r = Run(WebRequest::Get(c.url, s));
        EXPECT_EQ(r->error(), c.error) << c.url;
        EXPECT_EQ(r->text(), c.body) << c.url;
    }
    // Allowing the file scheme is not enough: with fileRoot left unset, even an existing file is
    // refused.
    WebRequestSettings noRoot;
    noRoot.schemes = engine::kSchemeFile;
    auto r = Run(WebRequest::Get("file:///" + rootText + "/a.png", noRoot));
    EXPECT_EQ(r->error(), "file reads are not allowed here");
}

TEST(DigestTest, KnownVectors) {
    // Digests are compared as lower-case hex, two digits per byte: 40 for SHA-1 and 32 for MD5.
    EXPECT_EQ(engine::Digest::Sha1Hex("abc").value(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(engine::Digest::Md5Hex(std::string_view("")).value(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Digest::Md5Hex(std::string_view("abc")).value(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
