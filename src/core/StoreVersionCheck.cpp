/*
 * Decides at boot whether to send the player to the store's listing page. Advance is called once a
 * frame: the first call starts the fetch, later calls poll the shared request until it fails, is
 * done or has taken too long. Finish then cuts the version out of the page with ExtractVersion and
 * opens the listing if IsNewer says so. Errors thrown by ExtractVersion pass through Advance to
 * its caller.
 */
#include "core/StoreVersionCheck.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/DevLog.h"
#include "engine/platform/WebRequest.h"

namespace lm {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool IsNumber(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

// The next dot-separated part of `rest` ("0" when none is left), taken off it.
std::string_view NextPart(std::string_view& rest) {
  if (rest.empty()) return "0";
  const std::size_t dot = rest.find('.');
  const std::string_view part = rest.substr(0, dot);
  // A trailing dot leaves nothing behind it, so "1.2." yields the same parts as "1.2".
  rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  return part;
}

// <0, 0 or >0 as `a` is before, equal to or after `b`; digits by value, whatever their length.
int CompareParts(std::string_view a, std::string_view b) {
  if (!IsNumber(a) || !IsNumber(b)) return a.compare(b);
  // For a part of zeros the search gives npos, and min turns that into the whole length: "0" and
  // "00" both become empty and compare equal.
  a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
  b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
  // Without leading zeros the longer number is the larger, so "10" beats "9" and no conversion can
  // overflow.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

bool StoreVersionCheck::IsNewer(std::string_view store, std::string_view installed) {
  while (!store.empty() || !installed.empty()) {
    const int order = CompareParts(NextPart(store), NextPart(installed));
    if (order != 0) return order > 0;
  }
  return false;
}

std::optional<std::string> StoreVersionCheck::ExtractVersion(std::string_view page) {
  const std::size_t at = page.find("softwareVersion");
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  // The marker takes 15 of the 30 characters, leaving 15 for what stands between it and the
  // closing "<".
  if (page.size() - at < 30) throw std::out_of_range("store page: the version marker is cut off");
  const std::string_view window = page.substr(at, 30);
  const std::size_t open = window.find('>');
  const std::size_t close = window.find('<');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open)
    throw std::runtime_error("store page: no version after the marker");
  return std::string(Trim(window.substr(open + 1, close - open - 1)));
}

bool StoreVersionCheck::Advance() {
  ++m_advance;
  if (m_advance == 1) {
    m_url = m_services.listingUrl ? m_services.listingUrl() : std::string();
    if (m_url.empty()) return false;  // no store configured
    m_request = m_services.fetch(m_url);
    return true;
  }
  if (!m_request || m_request->failed()) return false;
  // The wait is timed from the second call, so the frame that started the request does not count
  // against kMaxWait.
  if (m_advance == 2) m_startTime = m_services.now();
  // Tested before the time limit, so an answer found on a late frame is still used.
  if (m_request->done()) return Finish(*m_request);
  if (m_services.now() - m_startTime <= kMaxWait) return true;
  DevLog::Warning("Store version check: no answer from " + m_url + " in time; boot goes on without it");
  return false;
}

bool StoreVersionCheck::Finish(const WebRequest& request) {
  const std::optional<std::string> storeVersion = ExtractVersion(request.body);
  if (storeVersion && IsNewer(*storeVersion, m_services.installedVersion) && m_services.open) m_services.open(m_url);
  return false;
}

}  // namespace lm
