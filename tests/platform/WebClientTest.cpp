// Web fetches against a small HTTP server on the loopback interface (never an outside address):
// success, server errors, refused connections, timeouts, the addresses that fail at once, and
// the https-only rule. Plain http is refused by the shared client, so these tests use a client
// that also starts plain-http fetches.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/platform/NetworkReachability.h"
#include "engine/platform/WebClient.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

// Serves one canned response per connection (or none, to make the client time out).
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string response) : m_response(std::move(response)) {
    m_fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    listen(m_fd, 4);
    m_thread = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    m_stop = true;
    shutdown(m_fd, SHUT_RDWR);
    m_thread.join();
    close(m_fd);
  }
  std::string Url(const char* path = "/app?id=org.lindenmoor.game") const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }
  int connections() const { return m_connections; }

 private:
  void Serve() {
    while (!m_stop) {
      const int client = accept(m_fd, nullptr, nullptr);
      if (client < 0) return;
      ++m_connections;
      char buf[4096];
      if (read(client, buf, sizeof buf) > 0 && !m_response.empty())
        (void)!write(client, m_response.data(), m_response.size());
      if (m_response.empty()) {
        while (!m_stop) usleep(1000);  // hold the connection open without answering
      }
      close(client);
    }
  }

  std::string m_response;
  int m_fd = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_connections{0};
  std::thread m_thread;
};

std::string HttpResponse(const char* status, const std::string& body) {
  return std::string("HTTP/1.1 ") + status + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// Polls as a frame loop would until the request settles (bounded so a fault cannot hang).
void PollUntilSettled(WebClient& client, const WebRequest& request) {
  for (int frame = 0; frame < 20'000 && request.running(); ++frame) {
    client.Poll();
    usleep(500);
  }
}

TEST(WebClientTest, FetchesABodyFromALocalServer) {
  const std::string body = R"(<div itemprop="softwareVersion"> 1.3 </div>)";
  LoopbackServer server(HttpResponse("200 OK", body));
  WebClient client(WebClient::Schemes::HttpAndHttps);
  auto request = client.Start(server.Url());
  EXPECT_TRUE(request->running());
  PollUntilSettled(client, *request);
  EXPECT_TRUE(request->done()) << request->error;
  EXPECT_EQ(request->status, 200);
  EXPECT_EQ(request->body, body);
  EXPECT_EQ(client.runningCount(), 0u);
}

TEST(WebClientTest, ServerErrorRefusedPortAndTimeoutFailAndAreLogged) {
  test::LogProbe log;
  LoopbackServer notFound(HttpResponse("404 Not Found", "gone"));
  LoopbackServer silent("");
  int port = 0;
  {
    LoopbackServer closed("");
    port = std::stoi(closed.Url().substr(17));
  }  // nothing listens on `port` any more
  WebClient client(WebClient::Schemes::HttpAndHttps);
  auto missing = client.Start(notFound.Url());
  auto refused = client.Start("http://127.0.0.1:" + std::to_string(port) + "/");
  auto slow = client.Start(silent.Url(), std::chrono::milliseconds(300));
  for (const auto* r : {missing.get(), refused.get(), slow.get()}) PollUntilSettled(client, *r);
  EXPECT_TRUE(missing->failed());
  EXPECT_EQ(missing->status, 404);
  EXPECT_TRUE(refused->failed());
  EXPECT_FALSE(refused->error.empty());
  EXPECT_TRUE(slow->failed());
  EXPECT_NE(slow->error.find("imed out"), std::string::npos) << slow->error;
  for (const auto* r : {missing.get(), refused.get(), slow.get()})
    EXPECT_TRUE(log.Contains("Web: cannot fetch " + r->url + ": " + r->error)) << r->url;
}

// The shared client refuses plain http before connecting; no client follows a redirect to
// plain http; a server that does not speak TLS fails an https fetch as a logged TLS failure.
TEST(WebClientTest, FetchesStayOnHttps) {
  test::LogProbe log;
  LoopbackServer page(HttpResponse("200 OK", "plain"));
  WebClient httpsOnly;
  auto plain = httpsOnly.Start(page.Url());
  PollUntilSettled(httpsOnly, *plain);
  EXPECT_TRUE(plain->failed());
  EXPECT_EQ(page.connections(), 0);

  LoopbackServer redirect("HTTP/1.1 302 Found\r\nLocation: " + page.Url("/downgraded") +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  WebClient client(WebClient::Schemes::HttpAndHttps);
  auto redirected = client.Start(redirect.Url());
  PollUntilSettled(client, *redirected);
  EXPECT_TRUE(redirected->failed());
  EXPECT_EQ(redirect.connections(), 1);
  EXPECT_EQ(page.connections(), 0);
  EXPECT_TRUE(redirected->body.empty());

  std::string https = page.Url();
  https.insert(4, "s");
  auto tls = httpsOnly.Start(https, std::chrono::milliseconds(3000));
  PollUntilSettled(httpsOnly, *tls);
  EXPECT_TRUE(tls->failed());
  EXPECT_TRUE(log.Contains("Web: cannot fetch " + https + ": TLS failure")) << tls->error;
}

TEST(WebClientTest, SomeAddressesFailAtOnce) {
  WebClient client(WebClient::Schemes::HttpAndHttps);
  EXPECT_TRUE(client.Start("")->failed());
  auto file = client.Start("file:///etc/hostname");
  PollUntilSettled(client, *file);
  EXPECT_TRUE(file->failed());
  EXPECT_TRUE(file->body.empty());
  NetworkReachability::SetForcedOffline(true);
  const auto offline = client.Start("http://127.0.0.1:9/");
  NetworkReachability::SetForcedOffline(false);
  EXPECT_TRUE(offline->failed());
  EXPECT_EQ(offline->error, "offline");
}

TEST(WebClientTest, CancelAllEndsRunningTransfers) {
  LoopbackServer silent("");
  WebClient client(WebClient::Schemes::HttpAndHttps);
  auto request = client.Start(silent.Url());
  client.Poll();
  client.CancelAll();
  EXPECT_TRUE(request->failed());
  EXPECT_EQ(request->error, "cancelled");
  EXPECT_EQ(client.runningCount(), 0u);
}

}  // namespace
}  // namespace lm
