#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lm {

// Opens an http or https address in the desktop's browser: `xdg-open ADDRESS` started with
// posix_spawnp (an argument vector, never a shell). Other schemes and addresses with control
// characters or spaces are refused. Finished openers are reaped at the next call.
class UrlOpener {
 public:
  using Handler = std::function<bool(std::string_view url)>;

  static bool IsOpenable(std::string_view url);
  // True when the opener was started (not whether a browser showed the page).
  static bool Open(std::string_view url);
  // The program started for an address (default "xdg-open", looked up on PATH).
  static void SetProgram(std::string program);
  // Replaces spawning altogether (headless runs record the address instead); empty restores it.
  static void SetHandler(Handler handler);
};

}  // namespace lm
