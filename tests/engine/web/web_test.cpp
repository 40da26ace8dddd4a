/*
 * Tries web requests, pings, link opening and pattern search against servers on the local machine
 * and a fake browser script. Requests and pings are started first and get their answers when their
 * service is polled; Await does that for requests. The local servers supply redirects, endless
 * bodies and an unknown certificate to provoke each kind of failure.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "engine/web/links.h"
#include "engine/web/pattern.h"
#include "engine/web/pinger.h"
#include "engine/web/web_client.h"
#include "support/captured_log.h"
#include "support/site.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using support::Site;

// Polls before each look at Done, so an answer that is already there returns without a sleep. It
// has no deadline of its own: a request that never finishes hangs the test.
template <class T>
T Await(Service& service, const Pending<T>& pending) {
  for (service.Poll(); !pending.Done(); service.Poll()) std::this_thread::sleep_for(1ms);
  return pending.Answer();
}

// A body that never ends; `left` runs when its client goes away.
httplib::Server::Handler Endless(size_t piece, std::chrono::milliseconds pause,
                                 std::function<void(bool)> left = nullptr) {
  return [=](const Request&, Response& response) {
    const auto provide = [=](size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(pause);
      // A write that fails because the client has gone returns false, which makes httplib end the
      // stream.
      return sink.write(std::string(piece, 'x').data(), piece);
    };
    response.set_chunked_content_provider("image/png", provide, left);
  };
}

TEST(WebClientTest, PostsItsBodyAndFollowsRedirects) {
  httplib::Server server;
  server.Post("/echo", [](const Request& request, Response& response) {
    response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
  });
  // /done takes only GET, so the client must turn the redirected POST into a GET to reach it.
  server.Post("/moved", [](const Request&, Response& response) { response.set_redirect("/done"); });
  server.Get("/done", [](const Request&, Response& response) { response.body = "selesai"; });
  const Site site(server);
  WebClient web;
  const WebRequest echo = web.Post(site.Url("/echo"), "{\"nama\":\"é\"}", "application/json");
  const WebRequest moved = web.Post(site.Url("/moved"), "{}", "application/json");
  EXPECT_EQ(Await(web, echo).text, "application/json{\"nama\":\"é\"}");
  EXPECT_EQ(Await(web, moved).text, "selesai");
}

TEST(WebClientTest, EveryBadAnswerEndsAsAFailure) {
  const support::TempFolder folder;
  const std::string file = "file://" + folder.Write("secret", "secret").string();
  httplib::Server server;
  // At 4096 bytes a piece, the 25th brings the total to 102,400, past the limit of 100,000 set
  // below.
  server.Get("/flood", Endless(4096, 0ms));
  // The limit must count the unpacked bytes: packed, 200,000 equal letters are far below it.
  server.Get("/bomb", [](const Request&, Response& response) {
    response.set_content(std::string(200'000, 'x'), "text/plain");  // sent compressed
  });
  server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
  server.Get("/file", [&](const Request&, Response& response) { response.set_redirect(file); });
  const Site site(server);
  const std::pair<std::string, WebResult> cases[] = {
      {"", WebResult::ConnectionError},
      {file, WebResult::ConnectionError},
      {"http://127.0.0.1:1/", WebResult::ConnectionError},
      {site.Url("/file"), WebResult::ConnectionError},
      {site.Url("/loop"), WebResult::ConnectionError},
      {site.Url("/missing"), WebResult::ProtocolError},
      {site.Url("/flood"), WebResult::DataError},
      {site.Url("/bomb"), WebResult::DataError},
  };
  WebClient web({.sizeLimit = 100'000});
  for (const auto& [url, result] : cases) {
    const WebResponse response = Await(web, web.Get(url));
    EXPECT_EQ(response.result, result) << url;
    EXPECT_EQ(response.text, "") << url;
    EXPECT_NE(response.error, "") << url;
  }
}

TEST(WebClientTest, ATrickleEndsAtTheTimeLimitOrWhenItsHandleIsDropped) {
  // Declared before the server because its handlers hold them by reference, and locals are
  // destroyed in reverse order. Each takes a value once, so /dropped may be asked for only once.
  std::promise<void> arrived, left;
  httplib::Server server;
  // Bytes keep coming every 5 ms, so a limit on silence would not fire; it takes one on total time
  // to end this.
  server.Get("/slow", Endless(1, 5ms));
  server.Get("/dropped", [&](const Request& request, Response& response) {
    Endless(1, 5ms, [&](bool) { left.set_value(); })(request, response);
    arrived.set_value();
  });
  const Site site(server);

  WebClient hasty({.timeLimit = 100ms});
  EXPECT_EQ(Await(hasty, hasty.Get(site.Url("/slow"))).result, WebResult::ConnectionError);

  WebClient web({.timeLimit = 1h});
  {
    const WebRequest request = web.Get(site.Url("/dropped"));
    // Without this wait the handle could go before the request had reached the server, and `left`
    // might never be set.
    arrived.get_future().wait();
    web.Poll();
    EXPECT_FALSE(request.Done());
  }
  // No poll follows the drop: destroying the handle must close the connection by itself, as the
  // time limit is an hour.
  EXPECT_EQ(left.get_future().wait_for(30s), std::future_status::ready);
}

TEST(WebClientTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  // Valid from a minute ago until an hour ahead, so its dates cannot be the reason for the
  // refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer server(certificate.get(), key.get());
  ASSERT_TRUE(server.is_valid());
  const Site site(server);
  WebClient web;
  EXPECT_THAT(Await(web, web.Get("https://" + site.Address())).error,
              testing::HasSubstr("certificate"));
}

TEST(PingerTest, TellsALiveServiceFromADeadOneOnTheFirstPatientPoll) {
  httplib::Server server;
  const Site site(server);
  Pinger pinger(1min);
  const Ping live = pinger.Send(site.Address());
  const Ping dead = pinger.Send("127.0.0.1:1");
  const Ping host = pinger.Send("127.0.0.1");
  const Ping unset = pinger.Send("");
  EXPECT_FALSE(unset.Done());
  // This one poll has to wait for the answers itself, as they are read right after it.
  pinger.Poll();
  EXPECT_GE(live.Answer(), 0);
  EXPECT_GE(host.Answer(), 0);
  EXPECT_LT(dead.Answer(), 0);
  EXPECT_LT(unset.Answer(), 0);
}

TEST(LinkOpenerTest, OnlyWebLinksReachTheBrowserAndNoShellReadsThem) {
  const support::TempFolder folder;
  // Logs the number of arguments and the first one, so a link split or expanded by a shell would
  // show. It uses only shell built-ins, as PATH is about to hold nothing but this folder.
  const auto browser = folder.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" >>\"$0.log\"\n");
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::string path = std::getenv("PATH");
  setenv("PATH", folder.Path().c_str(), 1);
  support::CapturedLog captured;
  BrowserLinkOpener links(captured.log);
  for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a b",
                          "https://example.org/$(id);`id`&a='b'"}) {
    links.Open(url);
  }
  setenv("PATH", path.c_str(), 1);
  for (int i = 0; i < 10'000 && folder.Read("xdg-open.log").empty(); ++i) {
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(folder.Read("xdg-open.log"), "1:https://example.org/$(id);`id`&a='b'\n");
  EXPECT_EQ(captured.warnings.size(), 5u);
}

TEST(PatternTest, FindsTheFirstMatchInAnyBytes) {
  constexpr const char* kTitle = "<title>(.*?)</title>";
  // 12 has no dotted part and the dot after 2.10.3 no digit behind it; 4.5 would match but comes
  // later.
  EXPECT_EQ(FirstMatch("12 v2.10.3. 4.5", R"(\d+(\.\d+)+)"), "2.10.3");
  EXPECT_EQ(FirstMatch("<title>\xff 1.0</title><title>b</title>", kTitle, 1), "\xff 1.0");
  // Three MiB without a closing tag: the search must end with an empty result, not exhaust the
  // stack.
  EXPECT_EQ(FirstMatch("<title>" + std::string(3 << 20, 'x'), kTitle, 1), "");
  EXPECT_EQ(FirstMatch({}, kTitle, 1), "");
}

}  // namespace
}  // namespace engine
