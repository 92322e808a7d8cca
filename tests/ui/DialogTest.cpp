// The dialogs' open-and-confirm protocol and the name-entry form.

#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/scene/InputField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/LogProbe.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/PanelInputName.h"
#include "ui/RoomConfirmBase.h"

namespace lm {
namespace {

// A dialog that records its calls; `form` makes it stay open on a click, as a form does.
class ProbeDialog : public RoomConfirmBase<std::string> {
 public:
  std::vector<std::string> calls;
  bool form = false;
  // Read at click time, so a test can flip `form` on a dialog that is already bound.
  bool isClickForEnd() const override { return !form; }

 protected:
  void OnOpen() override {
    // Notes whether the object was active during the call, which shows if filling came before or
    // after opening.
    calls.push_back("open " + arg() + (sceneObject()->activeSelf() ? " shown" : " hidden"));
  }
  void OnClick() override { calls.push_back("click " + arg()); }
};

// Each widget registers with this root under a path relative to the root object; a slash steps
// down to a child, as in "pnl_for_input/InputField".
class DialogRoot : public RootPanelBase {
 public:
  Widget<ProbeDialog> plain{this, "dlg_plain"};
  Widget<ProbeDialog> withButton{this, "dlg_button"};
  Widget<PanelInputName> inputName{this, "pnl_for_input/InputField"};
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_oldStrict = PanelBase::Util::StrictBinding();
    PanelBase::Util::SetStrictBinding(true);
    SceneObject& root = world.CreateRoot("Dialogs");
    root.CreateChild("dlg_plain").SetActive(false);
    SceneObject& withButton = root.CreateChild("dlg_button");
    ownButton = &withButton.AddComponent<Button>();
    withButton.SetActive(false);
    SceneObject& input = root.CreateChild("pnl_for_input").CreateChild("InputField");
    input.AddComponent<InputField>();
    input.CreateChild("btn_enter").AddComponent<Button>();
    ExtensionOfSceneObject::SetWorld(&world);
    EXPECT_EQ(tree.ResetAll("Dialogs"), std::vector<std::string>{});
    tree.inputName->SetReturnFunc([this](const std::string& name) { returned.push_back(name); });
    tree.InitAll();
  }
  void TearDown() override {
    ExtensionOfSceneObject::SetWorld(nullptr);
    PanelBase::Util::SetStrictBinding(m_oldStrict);
  }

  test::LogProbe log;
  World world;
  DialogRoot tree;
  std::vector<std::string> returned;  // the names the form returned
  Button* ownButton = nullptr;
  bool m_oldStrict = true;
};

TEST_F(DialogTest, DoConfirmStoresTheArgumentFillsThenOpens) {
  ProbeDialog& d = *tree.plain;
  d.DoConfirm("a");
  EXPECT_TRUE(d.sceneObject()->activeSelf());
  d.DoConfirm("b");  // refilled, stays open
  EXPECT_EQ(d.arg(), "b");
  // The first call fills the dialog while it is still hidden, so old content is never shown; the
  // second finds it already open.
  EXPECT_EQ(d.calls, (std::vector<std::string>{"open a hidden", "open b shown"}));
}

TEST_F(DialogTest, AClickOnTheDialogConfirmsAndEndsUnlessItIsAForm) {
  ProbeDialog& d = *tree.plain;
  ASSERT_TRUE(d.confirmBtn);  // added to the dialog's own object
  EXPECT_EQ(d.confirmBtn->sceneObject(), d.sceneObject());
  d.DoConfirm("x");
  // One press runs OnClick with the stored argument and then hides the object, as isClickForEnd()
  // is true here.
  d.confirmBtn->onClick().Invoke();
  EXPECT_EQ(d.calls.back(), "click x");
  EXPECT_FALSE(d.sceneObject()->activeSelf());

  // With isClickForEnd() now false, the same press still reaches OnClick but leaves the dialog
  // open.
  d.form = true;
  d.DoConfirm("y");
  d.confirmBtn->onClick().Invoke();
  EXPECT_EQ(d.calls.back(), "click y");
  EXPECT_TRUE(d.sceneObject()->activeSelf());
}

TEST_F(DialogTest, TheLayoutsOwnButtonIsTheConfirmControl) {
  ProbeDialog& d = *tree.withButton;
  EXPECT_EQ(d.confirmBtn.get(), ownButton);
  // A count of one shows that no second button was added beside the layout's own.
  EXPECT_EQ(d.sceneObject()->GetComponentAll<Button>().size(), 1u);
  d.DoConfirm("z");
  ownButton->onClick().Invoke();
  EXPECT_EQ(d.calls.back(), "click z");
}

TEST_F(DialogTest, ADialogWithoutAnObjectCannotStartAndTheErrorNamesItsType) {
  // Never bound to a scene object, unlike the dialogs in `tree`.
  ProbeDialog lone;
  try {
    lone.OnStart();
    // Reached only if OnStart returns normally; an exception of another type would escape the
    // catch and fail the test as well.
    FAIL() << "started without an object";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("ProbeDialog"), std::string::npos) << e.what();
  }
}

// The return button follows the 1–16-byte rule, counted in UTF-8 bytes.
TEST_F(DialogTest, TheNameFormAcceptsOneToSixteenBytesWithoutControls) {
  PanelInputName& form = *tree.inputName;
  EXPECT_FALSE(form.returnBtn->interactable());  // nothing entered yet
  const struct {
    std::string name;
    bool usable;
  } cases[] = {
      {"", false},
      {"a", true},
      {"Marshmallow", true},
      {std::string(16, 'x'), true},
      {std::string(17, 'x'), false},
      {"나비나비나", true},     // five characters of three bytes: 15
      {"나비나비나비", false},  // six: 18 bytes
      {"ふわふわマ", true},
      {"ふわふわマシ", false},
      {"Mo\nchi", false},            // control characters cannot be confirmed
      {"Mochi\x7F", false},
      {"Mo\xC2\x85" "chi", false},  // U+0085, a C1 control
      {"\xE3\x81", false},          // a cut-off sequence
      {"Z\xC3\xA9lie", true},
      {"<color=#ff0000>A", true},  // markup is text like any other: 16 bytes
  };
  for (const auto& c : cases) {
    form.inputField->SetText(c.name);
    EXPECT_EQ(form.returnBtn->interactable(), c.usable) << c.name << " (" << c.name.size() << " bytes)";
  }
  form.inputField->SetText("Mochi");
  form.returnBtn->onClick().Invoke();
  EXPECT_EQ(returned, std::vector<std::string>{"Mochi"});
  // A text changed without a notice is checked again on the press.
  form.inputField->SetTextWithoutNotify(std::string(17, 'x'));
  form.returnBtn->onClick().Invoke();
  EXPECT_EQ(returned, std::vector<std::string>{"Mochi"});
}

}  // namespace
}  // namespace lm
