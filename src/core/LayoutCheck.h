#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lm {

class LayoutLoader;
class SceneObject;

// Reads every scene and template of an assets folder through the game's own layout reader, with
// the game's component kinds and calls, and reports what would stop the game, one line each:
// a missing start, lobby or room scene, a scene without roots, every error the reader reports
// (unknown component kinds and fields, listener targets and widget paths that do not resolve,
// sprites, fonts and clips that are not in the folder), a lobby or room root without its root
// component, a root type stored twice, a root type the boot needs that no scene provides, and
// every problem of binding a root's panel tree to its objects (an object or a component that a
// panel declares and the layout lacks, named by its path).
class LayoutCheck {
 public:
  explicit LayoutCheck(std::filesystem::path assetsDir);

  std::vector<std::string> Check();

 private:
  void IndexResources();
  // The game's layout reader, with lookups that resolve the names this folder holds.
  LayoutLoader Loader() const;
  void CheckScene(const std::string& scene);
  void CheckRoots(const std::string& label, const std::vector<SceneObject*>& roots);
  void CheckTemplates();
  void CheckRequiredRoots();
  void Report(std::string line) { m_violations.push_back(std::move(line)); }

  std::filesystem::path m_root;
  std::set<std::string, std::less<>> m_sprites;
  std::set<std::string, std::less<>> m_fonts;
  std::map<std::string, std::string> m_rootTypes;  // root component kind -> the scene that holds it
  std::set<std::string> m_unusable;                // scenes missing or without roots
  std::vector<std::string> m_violations;
};

}  // namespace lm
