#include "core/LayoutCheck.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "core/CoreComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/LayoutLoader.h"
#include "engine/scene/CallRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/World.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/LoadableComponent.h"

namespace lm {
namespace fs = std::filesystem;

namespace {

// The start scene, then the scenes whose roots the boot stores.
constexpr const char* kStartScene = "Loading";
constexpr const char* kRootScenes[] = {"Lobby", "Room"};
// The root types the boot takes from the stored roots, and the scene that holds each.
struct RequiredRoot {
  // The kind is searched among the roots of both root scenes; the scene here only names the file
  // in the report and tells whether that scene was usable.
  const char* kind;
  const char* scene;
};
constexpr RequiredRoot kRequiredRoots[] = {{"LobbyOverlay", "Lobby"}, {"RoomOverlay", "Room"}, {"RoomField", "Room"}};

std::optional<std::string> ReadFile(const fs::path& file) {
  // Binary mode keeps the bytes as they are on disk, without line break translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Stems of the files under `dir` (recursively) with one of the extensions.
void AddStems(const fs::path& dir, std::initializer_list<const char*> exts, std::set<std::string, std::less<>>& out) {
  std::error_code ec;
  // A missing folder adds no names and is not reported here; layouts that use its names then fail
  // to resolve them.
  if (!fs::is_directory(dir, ec)) return;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
    if (!e.is_regular_file(ec)) continue;
    for (const char* ext : exts)
      if (e.path().extension() == ext) out.insert(e.path().stem().string());
  }
}

// Stand-ins that the lookups hand out for names that exist: the check only asks whether a
// name resolves, it draws and plays nothing.
const Sprite& KnownSprite() {
  // Static, so the pointers given to the reader stay valid after the lookup returns.
  static const Sprite sprite("known", "", Vec2{}, std::shared_ptr<SDL_Surface>());
  return sprite;
}
const Font& KnownFont() {
  static const Font font;
  return font;
}
const AudioClip& KnownClip() {
  static const AudioClip clip("known", "");
  return clip;
}

// Makes `world` the one whose roots the panels bind to, for the life of the scope.
class WorldScope {
 public:
  explicit WorldScope(World& world) : m_previous(ExtensionOfSceneObject::world()) { ExtensionOfSceneObject::SetWorld(&world); }
  ~WorldScope() { ExtensionOfSceneObject::SetWorld(m_previous); }
  WorldScope(const WorldScope&) = delete;
  WorldScope& operator=(const WorldScope&) = delete;

 private:
  World* m_previous;
};

bool HasClip(const fs::path& root, std::string_view path) {
  std::error_code ec;
  // Clip paths carry no extension: "a/b" matches a/b.ogg or a/b.wav under the root.
  for (const char* ext : {".ogg", ".wav"})
    if (fs::is_regular_file(root / (std::string(path) + ext), ec)) return true;
  return false;
}

}  // namespace

LayoutCheck::LayoutCheck(fs::path assetsDir) : m_root(std::move(assetsDir)) {}

std::vector<std::string> LayoutCheck::Check() {
  // The reader takes its kinds from the default registry, which must be filled before the first
  // scene is read.
  RegisterCoreComponents();
  // Results of an earlier call are dropped, so Check can be repeated on the same object.
  m_violations.clear();
  m_rootTypes.clear();
  m_unusable.clear();
  IndexResources();
  CheckScene(kStartScene);
  for (const char* scene : kRootScenes) CheckScene(scene);
  // Must follow the scene loop, which fills m_rootTypes and m_unusable.
  CheckRequiredRoots();
  CheckTemplates();
  return m_violations;
}

void LayoutCheck::IndexResources() {
  m_sprites.clear();
  m_fonts.clear();
  // Names are file stems without their folder: Atlas/x/cat.png is known as "cat", and a cat.svg
  // elsewhere adds nothing new. Title images share the same set, so a sprite name may come from
  // either place.
  AddStems(m_root / "Atlas", {".svg", ".png"}, m_sprites);
  AddStems(m_root / "Locale" / "Title", {".svg", ".png"}, m_sprites);
  AddStems(m_root / "Locale" / "Font", {".json"}, m_fonts);
}

LayoutLoader LayoutCheck::Loader() const {
  ResourceLookup lookup;
  // The lookups hold this object and read its sets, so a loader must not outlive the check. Null
  // tells the reader that the name does not exist.
  lookup.sprite = [this](std::string_view n) { return m_sprites.count(n) ? &KnownSprite() : nullptr; };
  lookup.font = [this](std::string_view n) { return m_fonts.count(n) ? &KnownFont() : nullptr; };
  lookup.clip = [this](std::string_view p) { return HasClip(m_root, p) ? &KnownClip() : nullptr; };
  return LayoutLoader(ComponentRegistry::Default(), CallRegistry::Default(), std::move(lookup));
}

void LayoutCheck::CheckScene(const std::string& scene) {
  const std::string label = "Scenes/" + scene + ".json";
  const std::optional<std::string> text = ReadFile(m_root / label);
  if (!text) {
    Report(label + ": missing; the game cannot start without it");
    m_unusable.insert(scene);
    return;
  }
  const LayoutLoader loader = Loader();
  LayoutResult result = loader.ReadScene(label, *text);
  for (const std::string& e : result.errors) Report(e);
  // The roots live in a world of their own, where binding finds them by name as in the game.
  World world;
  const WorldScope scope(world);
  std::vector<SceneObject*> roots;
  for (auto& r : result.roots)
    if (!r->CompareTag("EditorOnly")) roots.push_back(&world.AddRoot(std::move(r)));
  if (roots.empty()) {
    if (result.errors.empty()) Report(label + ": no roots");
    m_unusable.insert(scene);
    return;
  }
  if (scene == kStartScene) {
    bool boot = false;
    for (const SceneObject* r : roots) boot = boot || r->GetComponentByKind("Loader");
    if (!boot) Report(label + ": no root with a Loader; the boot never starts");
    return;
  }
  CheckRoots(label, roots);
}

// Binds each root's panel tree as the boot loader does, so a path a panel declares and the
// layout lacks is named here rather than at the first start.
void LayoutCheck::CheckRoots(const std::string& label, const std::vector<SceneObject*>& roots) {
  for (SceneObject* r : roots) {
    auto* component = r->GetComponent<LoadableComponent>();
    if (!component) {
      Report(label + ": root " + r->name() + " has no root component");
      continue;
    }
    const std::string kind(component->Kind());
    const auto [it, fresh] = m_rootTypes.emplace(kind, label);
    if (!fresh) {
      Report(label + ": root " + r->name() + ": a second root of type " + kind + " (the first is in " + it->second + ")");
      continue;
    }
    component->BindRoot();
    for (const std::string& problem : component->bindProblems()) Report(label + ": " + problem);
  }
}

// A scene already reported missing or empty is not reported again for each root it lacks.
void LayoutCheck::CheckRequiredRoots() {
  for (const RequiredRoot& r : kRequiredRoots) {
    // If Room is missing, RoomOverlay and RoomField are both skipped and only the missing scene is
    // reported.
    if (m_rootTypes.count(r.kind) || m_unusable.count(r.scene)) continue;
    Report(std::string("Scenes/") + r.scene + ".json: no root of type " + r.kind + "; the lobby cannot open");
  }
}

void LayoutCheck::CheckTemplates() {
  const LayoutLoader loader = Loader();
  std::error_code ec;
  const fs::path dir = m_root / "Prefabs";
  // A folder without templates is accepted silently, unlike a missing scene.
  if (!fs::is_directory(dir, ec)) return;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
    if (!e.is_regular_file(ec) || e.path().extension() != ".json") continue;
    // The path relative to the assets root, with forward slashes on every platform, so reports
    // read alike.
    const std::string label = fs::relative(e.path(), m_root, ec).generic_string();
    const std::optional<std::string> text = ReadFile(e.path());
    if (!text) {
      Report(label + ": cannot be read");
      continue;
    }
    // The file stem is passed as the template's name. Only the errors are kept; the objects read
    // are dropped with the result.
    for (const std::string& err : loader.ReadTemplate(label, *text, e.path().stem().string()).errors) Report(err);
  }
}

}  // namespace lm
