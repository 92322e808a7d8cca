#pragma once

#include <functional>
#include <string>

namespace lm {

// How a rewarded video ended.
enum class ShowResult { Failed, Skipped, Finished };

// The rewarded-video ads service as the game uses it. The result callback is called once, from
// the frame loop (the main thread).
class IAdsService {
 public:
  virtual ~IAdsService() = default;
  virtual bool IsSupported() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  // Whether a video can be shown now.
  virtual bool IsReady() const = 0;
  virtual void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace lm
