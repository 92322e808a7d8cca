// Every fixed label of the shipped screens and templates (a text whose words come from its
// LocaleText key) shows its text whole in each of the five languages and at several window sizes:
// no line runs past its rectangle and no text needs more lines than the rectangle holds. Texts
// that show a name, whose width depends on the player, are measured by NameFitTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/TextFitFixture.h"
#include "data/ConstValue.h"
#include "data/LocaleData.h"
#include "engine/platform/AssetFiles.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "ui/SmallComponents.h"

namespace lm {
namespace {

class LabelFitTest : public TextFitFixture {
 protected:
  LabelFitTest() { AddLabelledTemplates(); }

  // Templates are placed by code under some parent; those with labels are laid out on a screen
  // canvas of their own, where a fixed-size rectangle keeps its size.
  void AddLabelledTemplates() {
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFiles::Root() / "Prefabs"))
      if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    auto canvas = std::make_unique<SceneObject>("LabelledTemplates");
    canvas->AddComponent<Canvas>();
    for (const auto& folder : folders)
      for (SceneObject* templ : resources.LoadTemplateFolder("Prefabs/" + folder.filename().string()))
        if (!templ->GetComponentAll<LocaleText>().empty()) templ->Clone(canvas.get());
    world.AddRoot(std::move(canvas));
  }

  std::vector<Text*> Labels() const {
    std::vector<Text*> labels;
    for (const auto& root : world.roots())
      for (LocaleText* key : root->GetComponentAll<LocaleText>())
        if (Text* text = key->sceneObject()->GetComponent<Text>()) labels.push_back(text);
    return labels;
  }

  // The text of the label's key in the language: a name cannot be measured here.
  std::vector<std::string> LabelText(LocaleType locale, const Text& label) {
    const std::string& key = label.sceneObject()->GetComponent<LocaleText>()->key;
    std::optional<std::string> shown = LocaleTextOf(key, locale);
    if (!shown) return {};
    if (shown->find(ConstValue::PLAYER_TAG) != std::string::npos || shown->find(ConstValue::CAT_TAG) != std::string::npos)
      ADD_FAILURE() << label.sceneObject()->Path() << " (" << key << ") shows a name: measure it in NameFitTest";
    return {*shown};
  }
};

TEST_F(LabelFitTest, EveryLabelShowsWholeInEveryLanguage) {
  const std::vector<Text*> labels = Labels();
  ASSERT_FALSE(labels.empty());
  const std::vector<std::string> misfits =
      Misfits(labels, [this](LocaleType locale, const Text& label) { return LabelText(locale, label); });
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " labels would be cut, among them:\n" << Listed(misfits);
}

// Each goal's description shows whole on the achievement slot, in every language.
TEST_F(LabelFitTest, EveryGoalShowsWholeOnItsSlot) {
  Text* title = RoomText(
      "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_achiv/pnl_achiv_popout/pnl_achiv/Scroll View/"
      "Viewport/main_achiv/slot_achiv/pnl_achiv_name/Text");
  ASSERT_NE(title, nullptr);
  std::vector<std::string> keys;
  for (const LocaleData& row : *locales->stockz)
    if (row.id.starts_with("ACHIEVE/")) keys.push_back(row.id);
  ASSERT_FALSE(keys.empty());
  const std::vector<std::string> misfits = Misfits({title}, [&](LocaleType locale, const Text&) {
    std::vector<std::string> shown;
    for (const std::string& key : keys) shown.push_back(LocaleTextOf(key, locale).value_or(""));
    return shown;
  });
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " goals would be cut, among them:\n" << Listed(misfits);
}

// Every item's description shows whole beside the shop's buttons (the box ends where they begin).
TEST_F(LabelFitTest, EveryItemDescriptionShowsWholeInTheShopDetail) {
  Text* desc = RoomText("Root/BotPnl/tbtn_shop/pnl_shop/pnl_ItemInfo/item_desc/txt_itemdesc");
  ASSERT_NE(desc, nullptr);
  std::vector<std::string> keys;
  for (const LocaleData& row : *locales->stockz)
    if (row.id.starts_with("ITEM/") && row.id.ends_with("/DESC")) keys.push_back(row.id);
  ASSERT_FALSE(keys.empty());
  const std::vector<std::string> misfits = Misfits({desc}, [&](LocaleType locale, const Text&) {
    std::vector<std::string> shown;
    for (const std::string& key : keys) shown.push_back(LocaleTextOf(key, locale).value_or(""));
    return shown;
  });
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " descriptions would be cut, among them:\n" << Listed(misfits);
}

// The check itself: a label whose line runs past its rectangle, and one that wraps into more lines
// than its rectangle holds, are reported with path, language and text.
TEST_F(LabelFitTest, ALineTooWideAndLinesTooManyAreReported) {
  const struct {
    const char* path;
    Vec2 sizeDelta;
    const char* why;  // in the English report
  } cases[] = {
      {"Root/SubBotPnl/tbtn_toLobby/Text", {-130, -8}, "\"To lobby\" at size "},  // one line, 30 wide
      {"Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_achiv/pnl_achiv_popout/pnl_achiv/Scroll View/"
       "Viewport/main_achiv/slot_achiv/pnl_right/pnl_normal/Text",
       {88, 30}, " px in 2 line(s), the rectangle "},  // wraps, 30 high
  };
  for (const auto& c : cases) {
    Text* label = RoomText(c.path);
    ASSERT_NE(label, nullptr);
    label->sceneObject()->rectTransform().SetSizeDelta(c.sizeDelta);
    const std::vector<std::string> misfits =
        Misfits({label}, [this](LocaleType locale, const Text& text) { return LabelText(locale, text); });
    const std::string english = std::string("RoomOverlay/") + c.path + ", English, window 540x960: ";
    const bool reported = std::any_of(misfits.begin(), misfits.end(), [&](const std::string& m) {
      return m.rfind(english, 0) == 0 && m.find(c.why) != std::string::npos;
    });
    EXPECT_TRUE(reported) << c.path << "\n" << Listed(misfits);
  }
}

}  // namespace
}  // namespace lm
