#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "engine/platform/WebRequest.h"

namespace lm {

// Web fetches over libcurl's multi interface, advanced without blocking by Poll (once per
// frame, on the main thread). Only https is fetched, and redirects are followed only to https
// (a client made with Schemes::HttpAndHttps also starts plain-http fetches, for tests on the
// loopback interface). A request fails at once for an empty address, when the network is
// forced offline, or when it cannot be started; otherwise it fails on a transport or TLS error,
// an HTTP status of 400 or more, a body over 8 MiB, or its timeout. Every failure but a
// cancellation is logged on the developer log.
class WebClient {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{10'000};
  enum class Schemes { HttpsOnly, HttpAndHttps };

  // An https-only client.
  static WebClient& Shared();
  explicit WebClient(Schemes schemes = Schemes::HttpsOnly);
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  std::shared_ptr<const WebRequest> Start(std::string_view url, std::chrono::milliseconds timeout = kDefaultTimeout);
  // Advances every transfer; finished ones get their final state.
  void Poll();
  // Ends every running transfer as failed ("cancelled").
  void CancelAll();
  std::size_t runningCount() const;

 private:
  // Sets libcurl up at the first transfer; false when it cannot start.
  bool Ready();

  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace lm
