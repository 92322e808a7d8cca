#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/LoadingStep.h"

namespace lm {

struct WebRequest;

// The first boot step: fetches the store's listing page and opens it when the store has a newer
// version than the installed one (compared part by part, numbers as numbers: 0.10.0 is newer
// than 0.9.0). A failed or slow fetch ends the check
// with a line on the developer log (the web client logs a failed one); an unreadable version
// marker fails the step (the runner reports it).
class StoreVersionCheck : public LoadingStep {
 public:
  struct Services {
    std::function<std::string()> listingUrl;  // "" ends the check at once
    std::function<std::shared_ptr<const WebRequest>(const std::string&)> fetch;
    std::function<void(const std::string&)> open;
    std::function<double()> now;  // seconds
    std::string installedVersion;
  };
  static constexpr double kMaxWait = 2.0;  // ConstValue::MAX_UPDATE_CHECK_TIME

  explicit StoreVersionCheck(Services services) : m_services(std::move(services)) {}
  std::string Name() const override { return "PlayStoreVersionCheck"; }
  bool Advance() override;

  // The store's version in a listing page: nothing when the "softwareVersion" marker is missing or
  // at the very start; throws when the 30 characters from the marker do not hold ">version<".
  static std::optional<std::string> ExtractVersion(std::string_view page);
  // Whether `store` names a later version than `installed`: the dot-separated parts are compared
  // in order, two parts of digits by their value, others as text; a missing part counts as 0.
  static bool IsNewer(std::string_view store, std::string_view installed);

 private:
  bool Finish(const WebRequest& request);

  Services m_services;
  std::string m_url;
  std::shared_ptr<const WebRequest> m_request;
  int m_advance = 0;
  double m_startTime = 0;
};

}  // namespace lm
