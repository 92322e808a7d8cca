#pragma once

#include "engine/io/LayoutLoader.h"
#include "engine/io/LayoutResult.h"
#include "engine/io/ResourceLookup.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

class ComponentRegistry;
class CallRegistry;
class Sprite;
struct Font;
class AudioClip;
class SceneObject;

// The resources under the assets root: sprites, templates, fonts, audio clips, scenes. Paths are
// resource paths without extension ("Atlas/Use/milk"); names are file stems. Everything loaded
// is kept (by path) for the life of this object, so loading a folder again (a restart) returns
// the same objects without reading the files again. A file that cannot be read is logged
// ("Sprite: cannot read Atlas/Use/milk.svg: ...") and left out; nothing here throws.
// Loading a sprite registers it with its size only: its pixels are rasterised when it is first
// drawn (Sprite::pixels), so a folder of hundreds of sprites loads in the time of reading them.
class Resources {
 public:
  Resources();
  Resources(const ComponentRegistry& kinds, const CallRegistry& calls);
  ~Resources();

  // SVG sprites are rasterised at this many window pixels per sprite pixel (set it before the
  // sprites are loaded: each keeps the scale it was loaded at).
  void SetRasterScale(float scale) { m_rasterScale = scale > 0 ? scale : 1; }
  float rasterScale() const { return m_rasterScale; }

  // Every .svg and .png directly in the folder, in file-name order.
  std::vector<const Sprite*> LoadSpriteFolder(std::string_view folder);
  const Sprite* LoadSprite(std::string_view path);
  // A sprite by name: one already loaded (the first of that name), else the first file of that
  // stem found under "Atlas" (folders in name order).
  const Sprite* FindSprite(std::string_view name);

  // Every template (.json) directly in the folder, in file-name order; the objects stay owned
  // here, outside any world (clone them to use them).
  std::vector<SceneObject*> LoadTemplateFolder(std::string_view folder);
  SceneObject* LoadTemplate(std::string_view path);

  // Every font descriptor (.json) directly in the folder, in file-name order.
  std::vector<const Font*> LoadFontFolder(std::string_view folder);
  const Font* LoadFont(std::string_view path);
  // A font by name: one already loaded, else the descriptor "Locale/Font/<name>".
  const Font* FindFont(std::string_view name);
  // Noto Sans CJK (Korean face, covering Latin and the CJK scripts): texts without a font.
  const Font* DefaultFont();

  // A text resource ("Data/Cat" → Data/Cat.json); nothing (logged) when it cannot be read.
  std::optional<std::string> ReadText(std::string_view path);

  // A .ogg or .wav file.
  const AudioClip* LoadClip(std::string_view path);

  // The objects of "Scenes/<name>.json", detached; errors are in the result (and logged).
  LayoutResult ReadScene(std::string_view name);
  // A reader whose resource names resolve through this object.
  LayoutLoader loader();
  ResourceLookup lookup();

 private:
  const Sprite* LoadSpriteFile(const std::filesystem::path& file, std::string_view path);
  SceneObject* LoadTemplateFile(const std::filesystem::path& file, std::string_view path);
  const Font* LoadFontFile(const std::filesystem::path& file, std::string_view path);
  // Gives the font its chain of fallback fonts, shared between the fonts that use the same face.
  void ChainFallbacks(Font& font);
  void IndexAtlas();

  const ComponentRegistry& m_kinds;
  const CallRegistry& m_calls;
  float m_rasterScale = 1;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> m_sprites;  // by path
  std::map<std::string, const Sprite*, std::less<>> m_spriteNames;
  std::map<std::string, std::filesystem::path, std::less<>> m_atlasIndex;
  bool m_atlasIndexed = false;
  std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> m_templates;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> m_fonts;
  std::map<std::string, const Font*, std::less<>> m_fontNames;
  std::unique_ptr<Font> m_defaultFont;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> m_fallbackFonts;  // by file and face
  bool m_fallbacksReported = false;
  bool m_defaultTried = false;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> m_clips;
};

}  // namespace lm
