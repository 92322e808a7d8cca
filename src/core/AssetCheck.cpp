/*
 * Collects every mismatch between an assets folder and the tables that name its files, as lines of
 * text in one list. Check first indexes the sprite names and the template names, then walks the
 * tables and the fixed defaults and looks each name up in those indexes. The poses gathered from
 * the cat-state table decide what each cat template must contain, so the tables are visited in a
 * fixed order. A file that cannot be read or parsed becomes a line in the list and the remaining
 * checks go on.
 */
#include "core/AssetCheck.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "core/AssetDecoding.h"
#include "core/LayoutCheck.h"
#include "data/ConstValue.h"
#include "data/JsonReader.h"

namespace lm {
namespace fs = std::filesystem;

namespace {

// The four folders feed one set of names, so a sprite that a table names may lie in any of them.
constexpr std::array<const char*, 4> kAtlasFolders = {"Furniture", "Character", "Use", "Common"};
// Furniture slots in equip-type order (value 1 first): the template folders and default names.
constexpr std::array<const char*, 12> kSlots = {"Wallpaper", "Floortile", "Rug",   "Picture",   "Window",    "Cattower",
                                                "Table",     "Chair",     "Catbed", "Floordeco", "Cattoilet", "Feedbowl"};
// Elements nanosvg skips or cannot draw.
constexpr std::array<const char*, 8> kUndrawn = {"<text", "<style", "<filter", "<mask", "<clipPath", "<image",
                                                 "<foreignObject", " style=\""};
// "color" is also the tail of "stop-color", so CheckSvg looks at the character before each match.
constexpr std::array<const char*, 4> kColourAttributes = {"fill", "stroke", "stop-color", "color"};

// False means that the file did not open; an empty file gives true and an empty string.
bool ReadFile(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// The characters are taken as unsigned because isalnum is undefined for negative values, which the
// bytes of a non-ASCII name can be where char is signed.
bool LoadableName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == ' ';
  });
}

bool EqualsNoCase(const std::string& a, const char* b) {
  const std::string bs(b);
  return a.size() == bs.size() && std::equal(a.begin(), a.end(), bs.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Takes '#' with three or six hex digits: "#fff" (4 characters) and "#a0b1c2" (7) pass, "#ffff"
// (5) does not.
bool HexColour(const std::string& v) {
  if (v.size() != 4 && v.size() != 7) return false;
  return v[0] == '#' && std::all_of(v.begin() + 1, v.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// The value of attribute `name` inside one tag's text, or nullopt.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
  // The leading space keeps a short name from matching the end of a longer one: "r" is searched as
  // a space and r=", which does not occur inside fr=".
  const std::string key = " " + name + "=\"";
  const size_t at = tag.find(key);
  if (at == std::string::npos) return std::nullopt;
  const size_t begin = at + key.size();
  const size_t end = tag.find('"', begin);
  return end == std::string::npos ? std::nullopt : std::optional<std::string>(tag.substr(begin, end - begin));
}

// nanosvg takes plain numbers of a gradient in bounding-box units as pixels ("1" is one pixel,
// not the whole shape): such gradients must be written in percentages.
bool HasPixelFractionGradient(const std::string& svg) {
  for (const char* open : {"<linearGradient", "<radialGradient"}) {
    for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
      // Without a closing '>' find gives npos, and substr cuts the oversized length down to the
      // rest of the text.
      const std::string tag = svg.substr(at, svg.find('>', at) - at);
      // In user space plain numbers are meant as drawing coordinates, so they need no percent
      // sign.
      if (Attribute(tag, "gradientUnits") == std::optional<std::string>("userSpaceOnUse")) continue;
      for (const char* coord : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        const std::optional<std::string> v = Attribute(tag, coord);
        // Zero is the same point in either reading, so "0" passes without a percent sign; "0.5" is
        // caught and "50%" passes.
        if (v && !v->empty() && v->back() != '%' && std::strtod(v->c_str(), nullptr) != 0.0) return true;
      }
    }
  }
  return false;
}

// A row that is not an object, a missing member and a value that is not a string all give an empty
// name, which the callers take as "names nothing".
std::string Str(const rapidjson::Value& row, const char* key) {
  if (!row.IsObject()) return {};
  const auto it = row.FindMember(key);
  return (it != row.MemberEnd() && it->value.IsString()) ? std::string(it->value.GetString()) : std::string();
}

// The name of an enumerator stored as a name or as a number; empty when out of range.
std::string SlotName(const rapidjson::Value& row, const char* key) {
  if (!row.IsObject() || !row.HasMember(key)) return {};
  const rapidjson::Value& v = row[key];
  if (v.IsInt()) {
    const int i = v.GetInt();
    // Numbers count from 1: 3 gives kSlots[2], "Rug", while 0 and 13 give an empty name.
    return (i >= 1 && i <= static_cast<int>(kSlots.size())) ? kSlots[static_cast<size_t>(i - 1)] : "";
  }
  if (!v.IsString()) return {};
  // Returns the spelling of kSlots, not that of the table, because the result is used as a folder
  // name: "catbed" becomes "Catbed".
  for (const char* s : kSlots)
    if (EqualsNoCase(v.GetString(), s)) return s;
  return {};
}

// The type may be stored as the number 3 or as the name in any letter case.
bool IsFurniture(const rapidjson::Value& row) {
  if (!row.IsObject() || !row.HasMember("type")) return false;
  const rapidjson::Value& v = row["type"];
  return (v.IsInt() && v.GetInt() == 3) || (v.IsString() && EqualsNoCase(v.GetString(), "Furniture"));
}

// The rows of a table file's text ("stockz"), read by the game's own bounded reader, or nullptr
// with the reason in error.
const rapidjson::Value* ParsedRows(const std::string& text, rapidjson::Document& doc, std::string& error) {
  try {
    JsonReader::Parse(text, doc);
  } catch (const std::exception& e) {
    error = std::string("not valid JSON (") + e.what() + ")";
    return nullptr;
  }
  if (!doc.IsObject() || !doc.HasMember("stockz") || !doc["stockz"].IsArray()) {
    error = "has no \"stockz\" list";
    return nullptr;
  }
  // The pointer leads into doc, so the caller must keep doc alive and unchanged while it uses the
  // rows.
  return &doc["stockz"];
}

}  // namespace

std::vector<std::string> AssetCheck::Check() {
  // Everything gathered by an earlier call is dropped, so a second call starts afresh and repeats
  // no violation.
  m_violations.clear();
  m_sprites.clear();
  m_templates.clear();
  m_poses.clear();
  // Both indexes must be filled before the checks below: with empty ones every name in the tables
  // would be reported as missing.
  IndexSprites();
  IndexTemplates();
  // These lines are taken over as they come, without the place that Report puts in front.
  for (std::string& v : LayoutCheck(m_root).Check()) m_violations.push_back(std::move(v));
  CheckTables();
  CheckDefaults();
  CheckTitles();
  CheckDecoding();
  return m_violations;
}

void AssetCheck::Report(const std::string& where, const std::string& message) {
  m_violations.push_back(where + ": " + message);
}

// When no relative path can be worked out, the path is given as it was passed in, so a report
// still names its file.
std::string AssetCheck::Relative(const fs::path& file) const {
  std::error_code ec;
  const fs::path rel = fs::relative(file, m_root, ec);
  return (ec ? file : rel).generic_string();
}

void AssetCheck::IndexSprites() {
  std::error_code ec;
  for (const char* folder : kAtlasFolders) {
    const fs::path dir = m_root / "Atlas" / folder;
    if (!fs::is_directory(dir, ec)) {
      Report("Atlas/" + std::string(folder), "sprite folder is missing");
      continue;
    }
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file(ec) || (ext != ".svg" && ext != ".png")) continue;
      // The extension is dropped, so cat.svg and cat.png count as one sprite, "cat".
      const std::string stem = e.path().stem().string();
      // A refused name stays out of the index, so a table that uses it gets a "no sprite" line as
      // well. The contents of an SVG are checked either way.
      if (!LoadableName(stem))
        Report(Relative(e.path()), "the boot loader skips this name (ASCII letters, digits, '_' and ' ' only)");
      else
        m_sprites.insert(stem);
      if (ext == ".svg") CheckSvg(e.path());
    }
  }
}

void AssetCheck::IndexTemplates() {
  std::error_code ec;
  const fs::path dir = m_root / "Prefabs";
  // A missing Prefabs folder gives no line of its own here; it shows up as missing templates, at
  // least the twelve defaults that CheckDefaults asks for.
  if (!fs::is_directory(dir, ec)) return;
  for (const auto& folder : fs::directory_iterator(dir, ec)) {
    if (!folder.is_directory(ec)) continue;
    std::set<std::string>& names = m_templates[folder.path().filename().string()];
    for (const auto& e : fs::directory_iterator(folder.path(), ec))
      if (e.is_regular_file(ec) && e.path().extension() == ".json") names.insert(e.path().stem().string());
  }
}

void AssetCheck::CheckSvg(const fs::path& file) {
  std::string text;
  if (!ReadFile(file, text)) {
    Report(Relative(file), "cannot be read");
    return;
  }
  // A plain text search, without parsing the SVG. The entry that starts with a space is an
  // attribute and not an element, which is why the message tests the first character.
  for (const char* tag : kUndrawn)
    if (text.find(tag) != std::string::npos)
      Report(Relative(file), std::string("uses ") + (tag[0] == ' ' ? "CSS (style=)" : std::string(tag) + ">") +
                                 ", which the rasteriser does not draw");
  if (HasPixelFractionGradient(text))
    Report(Relative(file), "gradient coordinates in bounding-box units must be percentages (the rasteriser reads \"1\" as one pixel)");
  // Shared by the four attributes, so a colour used a hundred times in a file is reported once.
  std::set<std::string> reported;
  for (const char* attr : kColourAttributes) {
    const std::string key = std::string(attr) + "=\"";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size())) {
      // A search for color=" also stops inside stop-color=", where the character before is '-', so
      // that match is skipped. The test for 0 comes first because there is no character before the
      // start.
      if (at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1])) == 0) continue;  // part of a longer name
      const size_t begin = at + key.size();
      const size_t end = text.find('"', begin);
      // No quote is left after this point, so no further match can have a closed value either.
      if (end == std::string::npos) break;
      const std::string value = text.substr(begin, end - begin);
      // The insert stands last, so only values that failed the other tests enter the set, and a
      // value already there is skipped.
      if (HexColour(value) || value == "none" || value.rfind("url(", 0) == 0 || !reported.insert(value).second)
        continue;
      Report(Relative(file), "colour \"" + value + "\" is not written as #rrggbb (the rasteriser may draw it grey)");
    }
  }
}

void AssetCheck::RequireSprite(const std::string& where, const std::string& name) {
  if (m_sprites.count(name) == 0) Report(where, "no sprite \"" + name + "\" in the atlas folders");
}

void AssetCheck::RequireTemplate(const std::string& where, const std::string& folder, const std::string& name) {
  const auto it = m_templates.find(folder);
  // An unknown folder and an unknown name in a known folder give the same message.
  if (it == m_templates.end() || it->second.count(name) == 0)
    Report(where, "no template \"" + name + "\" in Prefabs/" + folder);
}

void AssetCheck::CheckTables() {
  // The documents own the values that rows points to, so both maps live until the end of this
  // method. Adding an entry to a std::map moves none of the others, so earlier pointers stay valid
  // while later tables load.
  std::map<std::string, rapidjson::Document> docs;
  std::map<std::string, const rapidjson::Value*> rows;
  for (const char* table : {"CatState", "Cat", "Item", "Job", "Memo", "Event", "Achieve", "NpcSpeak"}) {
    std::string text;
    // Stands when the file cannot be opened; ParsedRows replaces it when the text is read but
    // refused.
    std::string error = "is missing";
    const fs::path file = m_root / "Data" / (std::string(table) + ".json");
    rapidjson::Document& doc = docs[table];
    const rapidjson::Value* list = nullptr;
    if (ReadFile(file, text)) list = ParsedRows(text, doc, error);
    if (!list) Report("Data/" + std::string(table) + ".json", error);
    rows[table] = list;
  }
  const auto each = [&](const char* table, const auto& visit) {
    // A table that did not load has been reported above, so its rows are passed over.
    if (!rows[table]) return;
    for (const auto& row : rows[table]->GetArray()) {
      std::string id = Str(row, "id");
      // An id may be a string or an integer. Row 12 of Cat gives the prefix "Cat 12 ", and with
      // the field name added a report reads "Cat 12 refName: ...".
      if (id.empty() && row.IsObject() && row.HasMember("id") && row["id"].IsInt()) id = std::to_string(row["id"].GetInt());
      visit(std::string(table) + " " + id + " ", row);
    }
  };
  // An empty or absent field names no sprite and is no violation.
  const auto sprite = [&](const std::string& rec, const rapidjson::Value& row, const char* field) {
    const std::string name = Str(row, field);
    if (!name.empty()) RequireSprite(rec + field, name);
  };

  // CatState has to be visited before Cat, since CheckCatTemplate compares each template with the
  // finished pose list. "idle" is required even if the table does not name it.
  m_poses = {"idle"};
  each("CatState", [&](const std::string& rec, const rapidjson::Value& row) {
    const std::string pose = Str(row, "sprite");
    if (!pose.empty() && std::find(m_poses.begin(), m_poses.end(), pose) == m_poses.end()) m_poses.push_back(pose);
    sprite(rec, row, "bubble");
  });
  each("Cat", [&](const std::string& rec, const rapidjson::Value& row) {
    const std::string ref = Str(row, "refName");
    if (ref.empty()) return;
    RequireTemplate(rec + "refName", "Cat", ref);
    // A refName "momo" needs the sprites momo_idle, momo_face and momo_hide.
    for (const char* tag : {"idle", "face", "hide"}) RequireSprite(rec + "refName", ref + "_" + tag);
    sprite(rec, row, "eatSpriteName");
    CheckCatTemplate(rec + "refName", ref);
  });
  each("Item", [&](const std::string& rec, const rapidjson::Value& row) {
    sprite(rec, row, "iconName");
    if (!IsFurniture(row)) return;
    // The slot name is also the folder under Prefabs that must hold the template, so without a
    // slot the template cannot be looked up.
    const std::string slot = SlotName(row, "equipType");
    const std::string ref = Str(row, "refName");
    if (slot.empty())
      Report(rec + "equipType", "furniture without a room slot");
    else if (!ref.empty())
      RequireTemplate(rec + "refName", slot, ref);
  });
  each("Job", [&](const std::string& rec, const rapidjson::Value& row) { sprite(rec, row, "icon"); });
  each("Memo", [&](const std::string& rec, const rapidjson::Value& row) { sprite(rec, row, "bg"); });
  each("Achieve", [&](const std::string& rec, const rapidjson::Value& row) { sprite(rec, row, "icon"); });
  each("NpcSpeak", [&](const std::string& rec, const rapidjson::Value& row) { sprite(rec, row, "portrait"); });
  each("Event", [&](const std::string& rec, const rapidjson::Value& row) {
    sprite(rec, row, "eventBg");
    if (!row.IsObject() || !row.HasMember("scriptz") || !row["scriptz"].IsArray()) return;
    // A page that is not an object yields an empty portrait name through Str and is skipped.
    for (const auto& page : row["scriptz"].GetArray()) sprite(rec + "scriptz ", page, "portrait");
  });
}

void AssetCheck::CheckCatTemplate(const std::string& record, const std::string& refName) {
  const fs::path file = m_root / "Prefabs" / "Cat" / (refName + ".json");
  std::string text;
  rapidjson::Document doc;
  if (!ReadFile(file, text)) return;  // the missing template is reported on its own
  try {
    JsonReader::Parse(text, doc);
  } catch (const std::exception&) {
    return;  // reported by the layout check
  }
  if (!doc.IsObject()) return;
  // Only direct children count: a pose nested deeper in the template is reported as missing.
  std::set<std::string> children;
  if (doc.HasMember("children") && doc["children"].IsArray())
    for (const auto& child : doc["children"].GetArray()) children.insert(Str(child, "name"));
  for (const std::string& pose : m_poses)
    if (children.count(pose) == 0) Report(Relative(file), "no child for the pose \"" + pose + "\" (" + record + ")");
}

void AssetCheck::CheckDefaults() {
  // The slot "Cattower" asks for def_cattower in Prefabs/def.
  for (const char* slot : kSlots) RequireTemplate("default furniture", "def", "def_" + Lower(slot));
}

void AssetCheck::CheckDecoding() {
  // The callback passes what the decoder finds to Report, so those lines join the same list.
  AssetDecoding decoding(m_root, [this](const std::string& where, const std::string& message) { Report(where, message); });
  for (const char* folder : kAtlasFolders) decoding.CheckSprites(m_root / "Atlas" / folder);
  decoding.CheckSprites(m_root / "Locale" / "Title");
  decoding.CheckSounds();
  decoding.CheckFonts();
  // The sandbox lookup uses m_sprites, which IndexSprites has filled by now; title images are not
  // part of it.
  decoding.CheckSandbox([this](const std::string& name) { return m_sprites.count(name) > 0; });
}

void AssetCheck::CheckTitles() {
  const LocaleData& titles = ConstValue::localeTitle();
  std::error_code ec;
  for (const std::string* name : {&titles.korean, &titles.english, &titles.japanese, &titles.t_chinese, &titles.s_chinese}) {
    const fs::path base = m_root / "Locale" / "Title" / *name;
    // concat changes the path it is called on, so each test works on its own copy. It appends the
    // extension, so a dot in the name would not be cut off. Either format is enough.
    if (!fs::exists(fs::path(base).concat(".png"), ec) && !fs::exists(fs::path(base).concat(".svg"), ec))
      Report("Locale/Title", "no title image \"" + *name + "\"");
  }
}

}  // namespace lm
