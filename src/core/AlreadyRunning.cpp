/*
 * Tells the player, in one of five languages, that the data folder is already in use. Report
 * drives the rest: PlayerLanguage picks the language, TextsFor joins that row of the wording with
 * the folder, and the result goes to stderr and, unless headless, to a message box.
 */
#include "core/AlreadyRunning.h"

#include <array>
#include <cstdio>
#include <exception>

#include "engine/platform/PrefsDatabase.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/NoticeBox.h"
#include "state/ConfigInfo.h"
#include "state/PrefsKey.h"

namespace lm {
namespace {

struct Wording {
  const char* lang;  // for the font match
  const char* title;
  const char* running;  // followed by a line with the folder
  const char* folder;
  const char* button;
};

// In LocaleType order.
constexpr std::array<Wording, 5> kWording{{
    {"ko", "린덴무어", "린덴무어가 이미 실행 중이에요.", "데이터 폴더: ", "확인"},
    {"en", "Lindenmoor", "Lindenmoor is already running.", "Data folder: ", "OK"},
    {"ja", "リンデンムーア", "リンデンムーアはすでに起動しています。", "データフォルダー: ", "OK"},
    {"zh-tw", "林登莫爾", "林登莫爾已在執行中。", "資料夾：", "確定"},
    {"zh-cn", "林登莫尔", "林登莫尔已在运行。", "数据文件夹：", "确定"},
}};

}  // namespace

AlreadyRunning::Texts AlreadyRunning::TextsFor(LocaleType language, const std::filesystem::path& folder) {
  const auto index = static_cast<std::size_t>(language);
  // The enum value is the row number. A value past the table, or a negative one, which becomes a
  // huge size_t, takes the English row.
  const Wording& w = kWording[index < kWording.size() ? index : static_cast<std::size_t>(LocaleType::English)];
  return {w.title, std::string(w.running) + "\n" + w.folder + folder.string(), w.button, w.lang};
}

LocaleType AlreadyRunning::PlayerLanguage(const std::filesystem::path& folder) {
  try {
    if (auto db = PrefsDatabase::OpenForReading(folder / PrefsStore::kFileName, nullptr)) {
      PrefsDatabase::Rows rows;
      // A failed read gives end(), just as a missing record does, so both fall through to the
      // system's language.
      const auto config = db->ReadAll(rows, nullptr) ? rows.find(PrefsKey::CONFIG) : rows.end();
      if (config != rows.end()) return ConfigInfo::FromJson(config->second).localeType;
    }
  } catch (const std::exception&) {
    // Settings that do not read: the system's language.
  }
  return ConfigInfo::Util::LocaleOf(SystemLanguageReader::Read());
}

int AlreadyRunning::Report(const std::filesystem::path& folder, bool headless) {
  const Texts texts = TextsFor(PlayerLanguage(folder), folder);
  // Written before the box, which holds this call until it is closed.
  std::fprintf(stderr, "lindenmoor: %s\n", texts.message.c_str());
  if (!headless) NoticeBox::Show({texts.title, texts.message, texts.button, texts.lang});
  return kExitCode;
}

}  // namespace lm
