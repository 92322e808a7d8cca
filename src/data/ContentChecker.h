#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "data/TableLoader.h"

namespace lm {

// Checks the game tables for everything the rules rely on. Each violation is one line naming the
// table, the record and the field.
class ContentChecker {
 public:
  explicit ContentChecker(const TableLoader& tables) : m_tables(tables) {}
  std::vector<std::string> Check();
  // What is wrong with the Korean particle pairs of one text: a pair after a name that is not
  // one of the known pairs, or a pair that follows no name.
  static std::vector<std::string> ParticleProblems(std::string_view text);
  // The first letter of `text` in a script `language` never writes in (Hangul in a Japanese
  // text, kana in Chinese, any of them in English), or 0 when there is none.
  static char32_t ForeignLetter(std::string_view text, LocaleType language);

 private:
  void CheckReadable();
  void CheckCats();
  void CheckItems();
  void CheckCatStates();
  void CheckLevelUps();
  void CheckShop();
  void CheckJobs();
  void CheckAchievements();
  void CheckEventsAndMemos();
  void CheckLocaleKeys();
  void CheckParticlePairs();
  void CheckScripts();
  void CheckBestAnswers();
  void CheckCommon();

  void Report(std::string table, std::string record, std::string field, std::string message);
  bool CatExists(const std::string& id) const;
  bool ItemExists(const std::string& id) const;
  void RequireText(const std::string& table, const std::string& record, const std::string& field,
                   const std::string& key);

  const TableLoader& m_tables;
  std::vector<std::string> m_violations;
};

// Reads the tables of an assets folder, prints every violation and returns the exit code (0 when
// the tables pass, 1 otherwise).
int RunContentCheck(const std::string& assetsDir);

}  // namespace lm
