/*
 * Fetches web addresses alongside a frame loop by driving libcurl's multi interface without
 * blocking. Start builds a transfer, adds its easy handle to the multi handle and returns the
 * shared request; Poll then moves the running transfers on while OnBody collects their bytes. Once
 * curl reports a transfer as finished, Finish sets the final state and Remove frees the handle.
 * The map from easy handle to Transfer is the state they share: an entry lives from Start to
 * Remove, and curl holds raw pointers into it meanwhile.
 */
#include "engine/platform/WebClient.h"

#include <curl/curl.h>

#include <map>

#include "engine/platform/AppVersion.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/NetworkReachability.h"

namespace lm {
namespace {

// 8 × 1,048,576 = 8,388,608 bytes; a body of exactly this size still passes.
constexpr std::size_t kMaxBody = 8u << 20;

// Must stay at one address while its easy handle lives, since curl writes through pointers to it;
// hence the unique_ptr in the map. The request is shared so that the caller can read it after this
// object is gone.
struct Transfer {
  std::shared_ptr<WebRequest> request;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
};

// Runs inside curl_multi_perform, once per piece of the body. The size is checked before
// appending, so the body never grows past the limit, and tooLarge lets Finish report that instead
// of curl's general write error.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->request->body.size() + n > kMaxBody) {
    t->tooLarge = true;
    return 0;  // makes curl abort the transfer
  }
  t->request->body.append(data, n);
  return n;
}

bool IsTlsFailure(CURLcode code) {
  switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
      return true;
    default:
      return false;
  }
}

void Fail(WebRequest& r, std::string error) {
  r.state = WebRequest::State::Failed;
  r.error = std::move(error);
  DevLog::Warning("Web: cannot fetch " + r.url + ": " + r.error);
}

// For failures before a transfer exists: the caller gets a request that has already failed, so
// Start never returns null.
std::shared_ptr<WebRequest> Failed(std::string_view url, std::string error) {
  auto r = std::make_shared<WebRequest>();
  r->url = std::string(url);
  Fail(*r, std::move(error));
  return r;
}

// To curl a 404 is a successful transfer (CURLE_OK), so the HTTP status is judged here as well.
// The status is stored first and stays readable on a failed request.
void Finish(Transfer& t, CURLcode code, long status) {
  WebRequest& r = *t.request;
  r.status = status;
  if (code != CURLE_OK) {
    std::string error = t.tooLarge ? "the response is too large" : (t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code));
    Fail(r, IsTlsFailure(code) ? "TLS failure: " + error : error);
  } else if (status >= 400) {
    Fail(r, "HTTP status " + std::to_string(status));
  } else {
    r.state = WebRequest::State::Done;
  }
}

}  // namespace

struct WebClient::Impl {
  CURLM* multi = nullptr;
  const char* protocols = "https";
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::string userAgent = "Lindenmoor/" + std::string(AppVersion::String());

  CURL* NewEasy(const std::string& url, Transfer& t, std::chrono::milliseconds timeout) const {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    // No transfer starts unless the schemes are enforced; redirects lead to https only.
    if (curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) != CURLE_OK ||
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols) != CURLE_OK ||
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https") != CURLE_OK) {
      curl_easy_cleanup(easy);
      return nullptr;
    }
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // This limit covers the whole transfer, connecting included; libcurl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    return easy;
  }

  // The order matters: the handle leaves the multi handle, then is freed, and only then does the
  // Transfer it points into go away.
  void Remove(CURL* easy) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    transfers.erase(easy);
  }
};

WebClient& WebClient::Shared() {
  static WebClient client;
  return client;
}

WebClient::WebClient(Schemes schemes) : m_impl(std::make_unique<Impl>()) {
  if (schemes == Schemes::HttpAndHttps) m_impl->protocols = "http,https";
}

// libcurl and its TLS library are set up at the first transfer, not at start: a game that never
// goes online does not page in their code and tables.
bool WebClient::Ready() {
  if (m_impl->multi) return true;
  // Runs once per process and its result is kept, so a failed global setup is not tried again,
  // while a failed curl_multi_init is retried at the next Start.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (initialised) m_impl->multi = curl_multi_init();
  return m_impl->multi != nullptr;
}

WebClient::~WebClient() {
  CancelAll();
  if (m_impl->multi) curl_multi_cleanup(m_impl->multi);
}

std::shared_ptr<const WebRequest> WebClient::Start(std::string_view url, std::chrono::milliseconds timeout) {
  if (url.empty()) return Failed(url, "no address");
  if (NetworkReachability::IsForcedOffline()) return Failed(url, "offline");
  if (!Ready()) return Failed(url, "the web client could not start");
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::make_shared<WebRequest>();
  transfer->request->url = std::string(url);
  CURL* easy = m_impl->NewEasy(transfer->request->url, *transfer, timeout);
  if (!easy) return Failed(url, "cannot set up the transfer");
  if (curl_multi_add_handle(m_impl->multi, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    return Failed(url, "cannot start the transfer");
  }
  std::shared_ptr<const WebRequest> result = transfer->request;
  m_impl->transfers.emplace(easy, std::move(transfer));
  return result;
}

void WebClient::Poll() {
  if (!m_impl->multi || m_impl->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(m_impl->multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(m_impl->multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    // Copied now because the message is no longer valid once Remove takes the handle out of the
    // multi handle.
    const CURLcode code = msg->data.result;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const auto it = m_impl->transfers.find(easy);
    if (it != m_impl->transfers.end()) Finish(*it->second, code, status);
    m_impl->Remove(easy);
  }
}

void WebClient::CancelAll() {
  while (!m_impl->transfers.empty()) {
    // Looked up anew each round because Remove erases the entry. The state is set before that,
    // while the Transfer still holds the request.
    auto it = m_impl->transfers.begin();
    WebRequest& r = *it->second->request;
    r.state = WebRequest::State::Failed;
    r.error = "cancelled";
    m_impl->Remove(it->first);
  }
}

std::size_t WebClient::runningCount() const { return m_impl->transfers.size(); }

}  // namespace lm
