#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lm {

// Checks an assets folder against what its tables and layouts name:
// - every sprite a table names (cat sprites, eating sprites, item icons, job and achievement
//   icons, bubbles, letter papers, walk places, portraits) is in one of the four atlas folders;
// - every scene and template reads through the game's layout reader without an error, and the
//   scenes hold what the boot needs (LayoutCheck);
// - every template a table names exists in its folder (cats in Prefabs/Cat, furniture in
//   Prefabs/<EquipType>, the twelve def_<slot> defaults in Prefabs/def);
// - every cat template has a child for every pose of the cat-state table and for "idle";
// - the title image of every language is in Locale/Title;
// - every SVG keeps to what SDL_image's rasteriser draws: hex colours (other colour names come
//   out grey), no text, no CSS, no filters, masks or clip paths, and gradients over a shape's box
//   written in percentages;
// - every sprite file has a name the boot loader accepts (ASCII letters, digits, '_' and ' ');
// - every sprite, sound, font descriptor and sandbox file decodes as the game decodes it
//   (AssetDecoding).
// It reads the tables and sprites itself (RapidJSON, std::filesystem), the layouts through the
// game's layout reader; a damaged or missing file is one more violation, never a failure.
class AssetCheck {
 public:
  explicit AssetCheck(std::filesystem::path assetsDir) : m_root(std::move(assetsDir)) {}

  // Every violation, one line each, naming the file or the table record and the missing name.
  std::vector<std::string> Check();

 private:
  void IndexSprites();
  void IndexTemplates();
  void CheckSvg(const std::filesystem::path& file);
  void CheckTables();
  void CheckCatTemplate(const std::string& record, const std::string& refName);
  void CheckDefaults();
  void CheckTitles();
  // Every sprite, sound, font descriptor and sandbox file decoded as the game does (AssetDecoding).
  void CheckDecoding();

  void RequireSprite(const std::string& where, const std::string& name);
  void RequireTemplate(const std::string& where, const std::string& folder, const std::string& name);
  void Report(const std::string& where, const std::string& message);
  std::string Relative(const std::filesystem::path& file) const;

  std::filesystem::path m_root;
  std::set<std::string> m_sprites;
  std::map<std::string, std::set<std::string>> m_templates;  // folder under Prefabs -> names
  std::vector<std::string> m_poses;
  std::vector<std::string> m_violations;
};

}  // namespace lm
