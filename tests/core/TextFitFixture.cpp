/*
 * Loads the shipped lobby and room scenes into one world and measures whether their texts fit, for
 * each supported language and window size. The constructor redirects three pieces of global state,
 * namely the asset root, the font lookup and the current language's saved value, and the
 * destructor puts them back. Misfits drives the work: it sets the language, lays out the world for
 * a window, puts each string into its text and collects the reasons given by the shared text-fit
 * helper.
 */
#include "core/TextFitFixture.h"

#include "support/TextFit.h"

#include "core/CoreComponents.h"
#include "core/Global.h"
#include "data/FieldList.h"
#include "data/TableLoader.h"
#include "engine/platform/AssetFiles.h"
#include "engine/render/RichText.h"
#include "engine/scene/Font.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "state/ConfigInfo.h"
#include "ui/UiServices.h"
#include "ui/ViewExtension.h"

#include <cmath>
#include <sstream>

namespace lm {

TextFitFixture::TextFitFixture() : m_oldRoot(AssetFiles::Root()), m_oldLocale(Global::config().localeType) {
  AssetFiles::SetRoot(LM_SOURCE_ASSETS);
  locales = TableLoader::ReadTable<LocaleTable>();
  RegisterCoreComponents();
  m_oldGetFont = UiServices::Get().getFont;
  // The lookup captures this fixture, so it must not outlive it; the destructor puts the old
  // function back.
  UiServices::Get().getFont = [this](std::string_view name) { return resources.FindFont(name); };
  for (const char* scene : {"Lobby", "Room"}) {
    LayoutResult read = resources.ReadScene(scene);
    EXPECT_EQ(read.errors, std::vector<std::string>{}) << scene;
    for (auto& root : read.roots) world.AddRoot(std::move(root));
  }
}

TextFitFixture::~TextFitFixture() {
  UiServices::Get().getFont = m_oldGetFont;
  Global::config().localeType = m_oldLocale;
  AssetFiles::SetRoot(m_oldRoot);
}

TextFitFixture::Laid TextFitFixture::LayOut(const Text& text) { return test::LayOut(fonts, text); }

std::string TextFitFixture::Misfit(const Text& text) { return test::Misfit(fonts, text); }

std::vector<std::string> TextFitFixture::Misfits(const std::vector<Text*>& texts, const Shown& shown) {
  // A text under a hidden ancestor would not be laid out as shown, so the whole parent chain is
  // switched on. It stays on afterwards, and the list must hold no null pointer.
  for (Text* text : texts)
    for (SceneObject* o = text->sceneObject(); o; o = o->parent()) o->SetActive(true);
  LayoutPass pass;
  std::vector<std::string> misfits;
  for (LocaleType locale : kLocales) {
    // SetLocaleText takes no language argument, so the configuration must name the language before
    // any string is set.
    Global::config().localeType = locale;
    std::vector<std::vector<std::string>> strings;
    for (const Text* text : texts) strings.push_back(shown(locale, *text));
    for (const auto& [width, height] : kWindows) {
      // One pass places the rectangles for a window; every string is then measured against them
      // without another pass.
      pass.Run(world, Vec2{static_cast<float>(width), static_cast<float>(height)});
      for (std::size_t i = 0; i < texts.size(); ++i) {
        for (const std::string& string : strings[i]) {
          ViewExtension::SetLocaleText(*texts[i], string);
          std::string why = Misfit(*texts[i]);
          if (!why.empty())
            misfits.push_back(texts[i]->sceneObject()->Path() + ", " +
                              std::string(EnumNames<LocaleType>::kNames[static_cast<int>(locale)].name) +
                              ", window " + std::to_string(width) + "x" + std::to_string(height) + ": " + why);
        }
      }
    }
  }
  return misfits;
}

Text* TextFitFixture::RoomText(const std::string& path) {
  SceneObject* o = world.FindRoot("RoomOverlay")->Find(path);
  EXPECT_NE(o, nullptr) << path;
  return o ? o->GetComponent<Text>() : nullptr;
}

std::optional<std::string> TextFitFixture::LocaleTextOf(std::string_view key, LocaleType locale) {
  // The first record with the key wins. A table that failed to load ends in the same failure as a
  // missing key.
  if (locales)
    for (const LocaleData& text : *locales->stockz)
      if (text.id == key) return text.GetVal(locale);
  ADD_FAILURE() << "no locale text " << key;
  return std::nullopt;
}

std::string TextFitFixture::Listed(const std::vector<std::string>& misfits) {
  std::ostringstream shown;
  // Capped at 20 lines, since one bad text can fail in 5 languages times 10 windows.
  for (std::size_t i = 0; i < misfits.size() && i < 20; ++i) shown << misfits[i] << "\n";
  return shown.str();
}

}  // namespace lm
