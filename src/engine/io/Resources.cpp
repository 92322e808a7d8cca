/*
 * Loads sprites, templates, fonts and audio clips from the assets tree, and owns them for as long
 * as it lives, handing out plain pointers. Each kind has a map keyed by resource path without
 * extension, so asking twice gives the same object. Sprites and fonts also have a map by name,
 * which layout files use: lookup passes those searches to the layout loader, so reading a scene or
 * template can load further resources on the way. Failures are logged and give null, or an error
 * in the result for scenes.
 */
#include "engine/io/Resources.h"

#include "engine/io/FontResolver.h"
#include "engine/io/ResourceFolder.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DevLog.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/scene/AudioClip.h"
#include "engine/scene/CallRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace lm {

namespace {

constexpr std::string_view kSpriteExts[] = {".svg", ".png"};
constexpr std::string_view kJson[] = {".json"};
constexpr std::string_view kAudioExts[] = {".ogg", ".wav"};

// The path drops the extension: "Atlas/Use" and milk.svg give "Atlas/Use/milk". An empty folder
// leaves the bare stem, with no leading slash.
std::string Join(std::string_view folder, const std::filesystem::path& file) {
  std::string stem = file.stem().string();
  return folder.empty() ? stem : std::string(folder) + "/" + stem;
}

// Calls load(file, resource path) for each matching file of the folder; keeps what it returns.
template <class T, class Load>
std::vector<T*> EachFile(std::string_view folder, std::span<const std::string_view> exts, Load load) {
  std::vector<T*> out;
  for (const auto& file : ResourceFolder::List(folder, exts)) {
    // A file that fails to load is left out, so the result can be shorter than the folder.
    if (T* x = load(file, Join(folder, file))) out.push_back(x);
  }
  return out;
}

// The file of a resource path, or empty with "<what>: cannot read <path>: no .a or .b file" logged.
std::filesystem::path FileOf(std::string_view path, std::span<const std::string_view> exts,
                             const char* what) {
  std::filesystem::path file = ResourceFolder::Find(path, exts);
  if (file.empty()) {
    std::string list;
    for (std::size_t i = 0; i < exts.size(); ++i) list += (i ? " or " : "") + std::string(exts[i]);
    DevLog::Error(std::string(what) + ": cannot read " + std::string(path) + ": no " + list + " file");
  }
  return file;
}

// Rasterises the file when the sprite is first drawn; a file that cannot be drawn then is
// logged (once: the sprite does not try again) and draws nothing.
Sprite::Draw DrawOnFirstUse(std::filesystem::path file, std::string label, Vec2 size, float scale) {
  // The closure owns copies of all it needs, since it runs long after the load has returned.
  return [file = std::move(file), label = std::move(label), size, scale] {
    std::string error;
    std::shared_ptr<SDL_Surface> pixels = SpriteRasterizer::Draw(file, size, scale, error);
    if (!pixels) DevLog::Error("Sprite: cannot read " + label + ": " + error);
    return pixels;
  };
}

std::string Dimensions(Vec2 size) {
  return std::to_string(static_cast<long long>(size.x)) + "x" + std::to_string(static_cast<long long>(size.y));
}

// The scale a sprite of that own size is rasterised at: `scale`, or less so that its pixels stay
// within SpriteRasterizer::kMaxSide a side (logged). Nothing (logged) for a PNG over the limit,
// which cannot be drawn smaller without decoding it whole.
std::optional<float> CappedScale(const std::string& label, bool svg, Vec2 size, float scale) {
  const float max = SpriteRasterizer::kMaxSide;
  // The tightest of the three wins. If the limit were 1000, a 4000x500 SVG at scale 2 would get
  // min(2, 0.25, 2) = 0.25 and be drawn at 1000x125.
  const float fit = std::min({scale, max / size.x, max / size.y});
  if (fit >= scale) return scale;
  const std::string limit = std::to_string(static_cast<int>(max)) + " pixels a side";
  if (!svg) {
    DevLog::Error("Sprite: " + label + " is " + Dimensions(size) + ", over " + limit + ": not loaded");
    return std::nullopt;
  }
  // A very thin picture could round to 0 on its short side, so the size reported is at least 1.
  Vec2 drawn{std::max(1.0f, std::round(size.x * fit)), std::max(1.0f, std::round(size.y * fit))};
  DevLog::Warning("Sprite: " + label + " declares " + Dimensions(size) + ": drawn at " + Dimensions(drawn) +
                  ", the most for " + limit);
  return fit;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  // An empty file gives an empty string, not nothing, so callers can tell it from one that cannot
  // be opened.
  s << in.rdbuf();
  return s.str();
}

}  // namespace

Resources::Resources() : Resources(ComponentRegistry::Default(), CallRegistry::Default()) {}

Resources::Resources(const ComponentRegistry& kinds, const CallRegistry& calls)
    : m_kinds(kinds), m_calls(calls) {}

// Defined here, where the owned types are complete, as unique_ptr needs that to delete them.
Resources::~Resources() = default;

// --- Sprites -------------------------------------------------------------------------------------

const Sprite* Resources::LoadSpriteFile(const std::filesystem::path& file, std::string_view path) {
  // Files that differ only in extension share a path, so the second one gets the sprite of the
  // first. Failures are not remembered: a later request measures the file again.
  if (auto it = m_sprites.find(path); it != m_sprites.end()) return it->second.get();
  std::string label = std::string(path) + file.extension().string();  // "Atlas/Use/milk.svg"
  std::string error;
  std::optional<Vec2> size = SpriteRasterizer::Measure(file, error);
  if (!size) {
    DevLog::Error("Sprite: cannot read " + label + ": " + error);
    return nullptr;
  }
  const std::string ext = file.extension().string();
  // Tells CappedScale whether the picture can be drawn at a smaller scale. Only the size has been
  // measured so far; the pixels wait for the first draw.
  std::optional<float> scale = CappedScale(label, ext == ".svg" || ext == ".SVG", *size, m_rasterScale);
  if (!scale) return nullptr;
  auto sprite = std::make_unique<Sprite>(file.stem().string(), std::string(path), *size,
                                         DrawOnFirstUse(file, std::move(label), *size, *scale));
  // Taken before the move. The sprite stays where it is on the heap, so the pointer remains good
  // as the map grows.
  const Sprite* s = sprite.get();
  m_sprites.emplace(std::string(path), std::move(sprite));
  m_spriteNames.emplace(s->name(), s);  // the first of a name stays
  return s;
}

std::vector<const Sprite*> Resources::LoadSpriteFolder(std::string_view folder) {
  return EachFile<const Sprite>(folder, kSpriteExts,
                                [this](const auto& f, std::string_view p) { return LoadSpriteFile(f, p); });
}

const Sprite* Resources::LoadSprite(std::string_view path) {
  // Checked before the disk is searched, so a sprite already loaded needs no file lookup.
  if (auto it = m_sprites.find(path); it != m_sprites.end()) return it->second.get();
  std::filesystem::path file = FileOf(path, kSpriteExts, "Sprite");
  return file.empty() ? nullptr : LoadSpriteFile(file, path);
}

void Resources::IndexAtlas() {
  // Set before the scan, so a missing Atlas folder is not searched again for each unknown name.
  // Files added after the scan are not seen.
  m_atlasIndexed = true;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  std::filesystem::recursive_directory_iterator it(AssetFiles::Root() / "Atlas", ec);
  // Errors arrive in ec instead of being thrown. A failed step ends the walk, and the files found
  // up to then are still indexed.
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::string ext = it->path().extension().string();
    if (it->is_regular_file(ec) && (ext == ".svg" || ext == ".png")) files.push_back(it->path());
  }
  // Directory order is unspecified, and emplace keeps the first file of a name. Sorting makes that
  // choice repeatable: Atlas/A/milk.png wins over Atlas/B/milk.svg.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) m_atlasIndex.emplace(f.stem().string(), f);
}

const Sprite* Resources::FindSprite(std::string_view name) {
  // Sprites already loaded come first, whatever folder they came from; the Atlas index is built
  // only when a name is not among them.
  if (auto it = m_spriteNames.find(name); it != m_spriteNames.end()) return it->second;
  if (!m_atlasIndexed) IndexAtlas();
  auto it = m_atlasIndex.find(name);
  if (it == m_atlasIndex.end()) return nullptr;
  std::string rel = ResourceFolder::Relative(it->second);
  // Cuts the extension off: "Atlas/Use/milk.svg" has 18 characters, less 4 leaves
  // "Atlas/Use/milk". That is the key LoadSprite uses, so both ways lead to one cached sprite.
  std::string path = rel.substr(0, rel.size() - it->second.extension().string().size());
  return LoadSpriteFile(it->second, path);
}

// --- Templates -----------------------------------------------------------------------------------

SceneObject* Resources::LoadTemplateFile(const std::filesystem::path& file, std::string_view path) {
  if (auto it = m_templates.find(path); it != m_templates.end()) return it->second.get();
  std::optional<std::string> text = ReadFile(file);
  if (!text) {
    DevLog::Error("Template: cannot read " + ResourceFolder::Relative(file));
    return nullptr;
  }
  LayoutResult r = loader().ReadTemplate(ResourceFolder::Relative(file), *text, file.stem().string());
  // Only the lack of a root object counts as failure here. A template with errors is kept with
  // what could be read.
  if (r.roots.empty()) return nullptr;
  // Fetched before the root is moved into the map, after which r holds an empty pointer.
  SceneObject* t = r.roots.front().get();
  m_templates.emplace(std::string(path), std::move(r.roots.front()));
  return t;
}

std::vector<SceneObject*> Resources::LoadTemplateFolder(std::string_view folder) {
  return EachFile<SceneObject>(folder, kJson,
                               [this](const auto& f, std::string_view p) { return LoadTemplateFile(f, p); });
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
  // The cache is consulted in LoadTemplateFile, so the file is looked up even for a template
  // already loaded.
  std::filesystem::path file = FileOf(path, kJson, "Template");
  return file.empty() ? nullptr : LoadTemplateFile(file, path);
}

// --- Fonts ---------------------------------------------------------------------------------------

const Font* Resources::LoadFontFile(const std::filesystem::path& file, std::string_view path) {
  if (auto it = m_fonts.find(path); it != m_fonts.end()) return it->second.get();
  std::optional<std::string> text = ReadFile(file);
  // This text is for the case where the file could not be read; otherwise Resolve runs and sets
  // its own on failure.
  std::string error = "cannot read the file";
  std::optional<Font> font = text ? FontResolver::Resolve(*text, error) : std::nullopt;
  if (!font) {
    DevLog::Error("Font: " + ResourceFolder::Relative(file) + ": " + error);
    return nullptr;
  }
  auto owned = std::make_unique<Font>(std::move(*font));
  // Done while the font can still be changed, as callers only get it const.
  ChainFallbacks(*owned);
  const Font* f = owned.get();
  m_fonts.emplace(std::string(path), std::move(owned));
  // The first font of a name stays. A later one with the same name is reachable by its path only.
  m_fontNames.emplace(f->name, f);
  return f;
}

std::vector<const Font*> Resources::LoadFontFolder(std::string_view folder) {
  return EachFile<const Font>(folder, kJson,
                              [this](const auto& f, std::string_view p) { return LoadFontFile(f, p); });
}

const Font* Resources::LoadFont(std::string_view path) {
  std::filesystem::path file = FileOf(path, kJson, "Font");
  return file.empty() ? nullptr : LoadFontFile(file, path);
}

const Font* Resources::FindFont(std::string_view name) {
  if (auto it = m_fontNames.find(name); it != m_fontNames.end()) return it->second;
  // A font not yet loaded is expected in a file of its own name: "Title" is looked for as
  // Locale/Font/Title.json.
  std::string path = "Locale/Font/" + std::string(name);
  std::filesystem::path file = ResourceFolder::Find(path, kJson);
  if (file.empty()) return nullptr;
  const Font* f = LoadFontFile(file, path);
  // The name inside the file decides. If Title.json calls itself "Heading", the search for "Title"
  // gives null, though the font is loaded and can now be found as "Heading".
  return f && f->name == name ? f : nullptr;
}

const Font* Resources::DefaultFont() {
  // One attempt only: after a failure each call returns null without searching or logging again.
  if (m_defaultTried) return m_defaultFont.get();
  m_defaultTried = true;
  std::string error;
  std::optional<Font> f = FontResolver::Match({"default", "Noto Sans CJK KR", "Regular", "ko"}, error);
  if (!f) {
    DevLog::Error("Font: the default font: " + error);
    return nullptr;
  }
  m_defaultFont = std::make_unique<Font>(std::move(*f));
  ChainFallbacks(*m_defaultFont);
  return m_defaultFont.get();
}

void Resources::ChainFallbacks(Font& font) {
  std::vector<std::string> missing;
  for (Font& fallback : FontResolver::Fallbacks(font, missing)) {
    // A font collection holds several faces in one file, so the file alone would not tell them
    // apart; the face index completes the key.
    const std::string key = fallback.file + "#" + std::to_string(fallback.faceIndex);
    auto it = m_fallbackFonts.find(key);
    // Fonts that need the same face share one object. It is moved in only when new, and so keeps
    // the name given by the first font that asked for it.
    if (it == m_fallbackFonts.end()) it = m_fallbackFonts.emplace(key, std::make_unique<Font>(std::move(fallback))).first;
    // Order matters, as Fallbacks returns the preferred face first. The pointers are not owning;
    // m_fallbackFonts keeps the fonts alive.
    font.fallbacks.push_back(it->second.get());
  }
  // Reported once for this object, since each font loaded would otherwise repeat much the same
  // list.
  if (missing.empty() || m_fallbacksReported) return;
  m_fallbacksReported = true;
  std::string names;
  for (const std::string& m : missing) names += (names.empty() ? "" : ", ") + m;
  DevLog::Warning("Font: fallback fonts not installed: " + names + "; characters only they have show as a mark");
}

// --- Audio, scenes -------------------------------------------------------------------------------

const AudioClip* Resources::LoadClip(std::string_view path) {
  if (auto it = m_clips.find(path); it != m_clips.end()) return it->second.get();
  std::filesystem::path file = FileOf(path, kAudioExts, "Audio");
  if (file.empty()) return nullptr;
  // The file has only been located at this point; nothing in this method reads its sound data.
  auto clip = std::make_unique<AudioClip>(std::string(path), file.string());
  const AudioClip* c = clip.get();
  m_clips.emplace(std::string(path), std::move(clip));
  return c;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
  std::optional<std::string> text = AssetFiles::ReadText(path);
  if (!text) DevLog::Error("Text: cannot read " + std::string(path) + ".json");
  return text;
}

LayoutResult Resources::ReadScene(std::string_view name) {
  std::string label = "Scenes/" + std::string(name) + ".json";
  // ReadText is given the name without extension, while the label carries ".json" for messages.
  std::optional<std::string> text = AssetFiles::ReadText("Scenes/" + std::string(name));
  if (!text) {
    LayoutResult r;
    // The failure goes both to the caller, as a result without roots whose ok() is false, and to
    // the log.
    r.errors.push_back(label + ": cannot read the file");
    DevLog::Error("Layout: " + r.errors.back());
    return r;
  }
  return loader().ReadScene(label, *text);
}

ResourceLookup Resources::lookup() {
  // The three functions capture this object, so a lookup, or a loader holding one, must not be
  // used after it is gone.
  return {[this](std::string_view n) { return FindSprite(n); },
          [this](std::string_view n) { return FindFont(n); },
          [this](std::string_view p) { return LoadClip(p); }};
}

// A loader is made afresh for each read; what has been loaded lives in the maps here, so nothing
// is lost with it.
LayoutLoader Resources::loader() { return LayoutLoader(m_kinds, m_calls, lookup()); }

}  // namespace lm
