#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/LocalizedText.h"

namespace lm {

// The rewarded video's file (assets "Sandbox/Video.json", resource "Sandbox/Video"): its
// length, its texts and the sprites it is made of.
//
//   {"seconds": 5, "texts": {"caption": {...}, "skip": {...}, "notice": {...}},
//    "sprites": {"background": "lobby_bg", "roof": ..., "storey": ..., "ground": ...},
//    "newsboys": {"GemBoy": "npc_gemboy", ...}}
class SandboxVideo {
 public:
  static constexpr std::string_view kResource = "Sandbox/Video";
  static constexpr double kMaxSeconds = 30;

  // Throws std::runtime_error naming the problem when the text is damaged.
  static SandboxVideo Parse(std::string_view json);

  double seconds() const { return m_seconds; }
  const LocalizedText& caption() const { return m_caption; }
  const LocalizedText& skip() const { return m_skip; }
  const LocalizedText& notice() const { return m_notice; }
  // The sprite of a part ("background", "roof", "storey", "ground"); empty when none is named.
  const std::string& Sprite(std::string_view part) const;
  // The sprite of the newsboy of that visitor type, else the first one listed.
  const std::string& Newsboy(std::string_view type) const;

 private:
  double m_seconds = 5;
  LocalizedText m_caption, m_skip, m_notice;
  std::map<std::string, std::string, std::less<>> m_sprites;
  std::map<std::string, std::string, std::less<>> m_newsboys;
  std::string m_firstNewsboy;
};

}  // namespace lm
