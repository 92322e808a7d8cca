// What a second copy on a data folder in use says: in the language the running copy's settings
// hold, else in the system's, with the folder named.

#include <gtest/gtest.h>

#include "core/AlreadyRunning.h"
#include "platform/ScopedEnv.h"
#include "engine/platform/PrefsStore.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// The system language is set to Korean and the saved one to Japanese, so each answer shows which
// source it came from. The language is asked for with no store, with usable settings and with
// unusable ones. The texts are then read for each language with a folder given, which needs no
// store at all.
TEST(AlreadyRunningTest, TheMessageIsInTheSavedLanguageElseTheSystemsAndNamesTheFolder) {
  test::TempDir dir;
  test::LogProbe quiet;
  {
  test::ScopedEnv env;
  env.Set("LANGUAGE", "ko_KR");
  EXPECT_EQ(AlreadyRunning::PlayerLanguage(dir.path()), LocaleType::Korean) << "no store: the system's language";
  {
    auto store = PrefsStore::OpenFile(dir.path() / PrefsStore::kFileName);
    store->SetString("Config", R"({"localeType":2,"useBgm":true,"useSfx":true,"skipTutorial":false})");
    // PlayerLanguage gets only the folder, not this open store, so the text has to be flushed
    // before it can be read there.
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(AlreadyRunning::PlayerLanguage(dir.path()), LocaleType::Japanese) << "read while the store is open";
    // The store itself stays sound; only the text under Config is unusable, so this reaches the
    // fallback by another way than the absent file above.
    store->SetString("Config", "not settings");
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(AlreadyRunning::PlayerLanguage(dir.path()), LocaleType::Korean) << "damaged settings";
  }
  }

  const AlreadyRunning::Texts english = AlreadyRunning::TextsFor(LocaleType::English, "/home/ada/.local/share/lindenmoor");
  EXPECT_EQ(english.message, "Lindenmoor is already running.\nData folder: /home/ada/.local/share/lindenmoor");
  EXPECT_EQ(english.button, "OK");
  for (const LocaleType language : {LocaleType::Korean, LocaleType::Japanese, LocaleType::T_Chinese, LocaleType::S_Chinese}) {
    const AlreadyRunning::Texts texts = AlreadyRunning::TextsFor(language, "/srv/data");
    EXPECT_NE(texts.message, english.message);
    EXPECT_TRUE(texts.message.ends_with("/srv/data")) << texts.message;
    EXPECT_FALSE(texts.button.empty());
  }
}

}  // namespace
}  // namespace lm
