#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace lm {

// Where the window sits and how large it is, remembered between runs in a file of its own
// ("window.json" in the data folder), in window coordinates (not drawable pixels). The position
// is the outer corner of the window's frame, title bar included, as a window manager places a new
// window at the position it is given; the size is the inside of the frame.
struct WindowPlacement {
  struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const Box&, const Box&) = default;
  };

  Box box;                   // the windowed size and position (kept while fullscreen)
  bool fullscreen = false;   // desktop fullscreen
  bool maximized = false;    // maximised when windowed (kept while fullscreen)
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;

  // The remembered placement; nothing (with a log line) for a missing, unreadable or damaged
  // file, or one whose size is not a plausible window.
  static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
  // Written atomically; false (logged) when it cannot be.
  bool Save(const std::filesystem::path& file) const;

  // The smallest text the screens draw unshrunk, in reference pixels, and the smallest height in
  // window pixels at which its letters (Hangul and Kanji included) stay readable.
  static constexpr int kSmallestText = 13;
  static constexpr int kReadablePixels = 9;
  // The smallest window (x, y zero): the reference area scaled so that the smallest text is
  // readable, cut to fit the usable area with its decorations where it is smaller, aspect kept.
  static Box MinimumSize(int referenceW, int referenceH, const Box& usable, int decorationW, int decorationH);
  // The first-start window: the wanted size scaled down (keeping its aspect) so that it and its
  // decorations fit the display's usable area, centred there with them.
  static Box FirstStart(int wantedW, int wantedH, const Box& usable, int decorationW, int decorationH);
  // A remembered placement made to fit the displays of this run: a window that would not show
  // on any usable area is centred on the first one, and every window is cut to fit its area.
  static WindowPlacement Fit(WindowPlacement remembered, const std::vector<Box>& usable, int decorationW,
                             int decorationH);
};

}  // namespace lm
