#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace lm {

// Decodes the files of an assets folder as the game does when it uses them, and names each one
// that fails: every sprite of the atlas folders and the title images (SDL_image: a PNG decoded, an
// SVG rasterised, and an SVG that stops before its closing </svg> tag, which nanosvg would draw
// in part or not at all, or that holds a gradient of fewer than two stops, which nanosvg reads
// past and is therefore not drawn here), every sound of Audio/ (SDL_mixer, on the dummy audio driver), every font
// descriptor of Locale/Font (fontconfig must find its face) and the sandbox store's and video's
// files (their readers, and the video's sprites present). A folder that is absent is left to the
// checks that require it.
class AssetDecoding {
 public:
  using Report = std::function<void(const std::string& where, const std::string& message)>;
  AssetDecoding(std::filesystem::path assetsDir, Report report) : m_root(std::move(assetsDir)), m_report(std::move(report)) {}

  void CheckSprites(const std::filesystem::path& folder);
  void CheckSounds();
  void CheckFonts();
  // `hasSprite` tells whether the atlas folders hold a sprite of that name.
  void CheckSandbox(const std::function<bool(const std::string&)>& hasSprite);

 private:
  void CheckSprite(const std::filesystem::path& file);
  std::string Relative(const std::filesystem::path& file) const;

  std::filesystem::path m_root;
  Report m_report;
};

}  // namespace lm
