/*
 * Runs the cloud panel, which shows the device's account beside the cloud copy and saves or loads
 * between them. CloudPanelOpened fills the device's column and signs in if needed;
 * TempCloudInfoDataMake then reads the store, has CloudAccountCheck judge the text and keeps an
 * accepted one in m_cloudAccountJson. Update sets the save and load buttons from that text, the
 * sign-in and the store's reachability. LoadFromCloud works from the held text, and hiding the
 * panel drops it, so the next opening reads the store afresh.
 */
#include "services/CloudDataMgr.h"

#include "core/Global.h"
#include "engine/platform/CloudFolder.h"
#include "engine/platform/CloudStore.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SignInService.h"
#include "engine/scene/CallRegistry.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Text.h"
#include "services/CloudAccountCheck.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "state/ConfigInfo.h"
#include "state/PrefsKey.h"
#include "state/SavedText.h"
#include "ui/UiServices.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// Scene references may be unset, so a null object is skipped here and callers need no test of
// their own. Put does the same for texts.
void Show(SceneObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

void Put(Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// A device without a sign-in service counts as not signed in, just as Reachable treats a missing
// store as out of reach.
bool SignedIn() {
  const ISignInService* signIn = DeviceServices::signIn();
  return signIn && signIn->IsAuthenticated();
}

std::string UserName() {
  const ISignInService* signIn = DeviceServices::signIn();
  return signIn ? signIn->UserName() : std::string();
}

// Why the sign-in failed, in the buttons' place (the save button stays hidden meanwhile); "" after
// a sign-in that succeeded.
void ShowSignInResult(Text* failText, bool success) {
  const ISignInService* signIn = DeviceServices::signIn();
  const std::string reason = success ? std::string()
                             : signIn ? signIn->FailureReason()
                                      : std::string("the device has no sign-in service");
  // A failure for which the service gives no reason also clears the text, because the headline is
  // shown only together with a reason.
  Put(failText, reason.empty() ? std::string() : ViewUtil::GetLocaleText("UI/CLOUD/SIGN_IN_FAILED") + "\n" + reason);
}

bool Reachable() {
  const ICloudStore* cloud = DeviceServices::cloud();
  return cloud && cloud->IsReachable();
}

}  // namespace

// A copied component still points at the original's scene objects, so each pointer is replaced by
// what the map gives for it. A new scene reference has to be added here as well as in Register, or
// a clone would go on writing to the original's objects.
void CloudDataMgr::RemapReferences(const CloneMap& map) {
  for (SceneObject** o : {&saveRunBtn, &saveConfirmPnl, &saveCompletePnl, &loadRunBtn, &pnlLogin, &iosPanel, &androPanel})
    *o = map.Map(*o);
  for (Text** t : {&loginID, &cloudGold, &cloudGem, &cloudCat1Name, &cloudCat1LV, &cloudUserName, &curGold, &curGem,
                   &curCat1Name, &curCat1LV, &curUserName})
    *t = map.Map(*t);
  folderField = map.Map(folderField);
  signInFailText = map.Map(signInFailText);
}

// Without a sign-in service `fn` runs at once with false, so callers handle that case in their
// ordinary failure path.
template <class Fn>
void CloudDataMgr::AuthenticateThen(Fn fn) {
  ISignInService* signIn = DeviceServices::signIn();
  if (!signIn) {
    DevLog::Warning("CloudDataMgr: the device has no sign-in service");
    return fn(*this, false);
  }
  // The answer may come after the component is destroyed. The weak pointer does not keep the
  // component alive; it only tells whether `this` may still be used, so it must be tested before
  // `fn` touches anything.
  signIn->Authenticate([this, alive = std::weak_ptr<char>(m_token.alive), fn](bool success) {
    if (!alive.expired()) fn(*this, success);
  });
}

// ---- Engine-driven steps ----

void CloudDataMgr::Start() {
  if (ICloudStore* cloud = DeviceServices::cloud()) cloud->Initialize();
  DevLog::Info(std::string("CloudDataMgr: cloud store component active and enabled ") +
               (isActiveAndEnabled() ? "true" : "false") + ", enabled " + (enabled() ? "true" : "false"));
  Show(androPanel, true);
}

void CloudDataMgr::OnEnable() {
  DevLog::Info("CloudDataMgr: panel shown");
  ShowFolder();
  CloudPanelOpened();
}

void CloudDataMgr::OnDisable() {
  DevLog::Info("CloudDataMgr: panel hidden");
  TempCloudDataClear();
}

// Load only with a cloud text while the store can be reached. The cloud file is read once per
// opening (and again after a save, a change of folder or a sign-in the player asks for), never
// every frame: a copy that is absent or refused costs one read. Save while signed in with the
// store reachable: a save button hidden before the sign-in answered comes back once it has,
// also with no cloud text yet.
void CloudDataMgr::Update() {
  // A cat without a name of its own is shown by its default name, which follows the language.
  if (Global::hasData() && m_shownLocale != Global::config().localeType) {
    // This call records the language it wrote in, so the rewrite happens once per change and not
    // on every frame.
    TempCurrentInfoDataMake();
    if (m_cloudAccountJson) TempCloudInfoDataMake();
  }
  // Asked once, so both branches below judge the frame by the same answer.
  const bool reachable = Reachable();
  if (m_cloudAccountJson && reachable) {
    Show(saveRunBtn, true);
    Show(loadRunBtn, true);
    return;
  }
  if (!m_cloudAccountJson) {
    // While the player is not signed in, this returns before it sets m_cloudTextRead, so it is
    // tried again each frame and the one real read happens as soon as the sign-in holds.
    if (!m_cloudTextRead) TempCloudInfoDataMake();
    // Tested again because the read just above may have filled the text; the load button then
    // appears through the branch above on the next frame.
    if (!m_cloudAccountJson) Show(loadRunBtn, false);
  }
  Show(saveRunBtn, SignedIn() && reachable);
  if (!reachable) Show(loadRunBtn, false);
}

// ---- Operations ----

void CloudDataMgr::CloudPanelOpened() {
  TempCurrentInfoDataMake();
  DevLog::Info(std::string("CloudDataMgr: signed in ") + (SignedIn() ? "true" : "false"));
  // Already signed in, the cloud column is filled at once; otherwise that waits for the answer,
  // while the device's column is already showing.
  if (SignedIn()) {
    Put(loginID, UserName());
    return TempCloudInfoDataMake();
  }
  // The callback works through `self` and captures nothing, since it may run long after this
  // method has returned.
  AuthenticateThen([](CloudDataMgr& self, bool success) {
    ShowSignInResult(self.signInFailText, success);
    if (!success) return DevLog::Info("CloudDataMgr: login fail");
    Put(self.loginID, UserName());
    self.TempCloudInfoDataMake();
    DevLog::Info("CloudDataMgr: login");
  });
}

void CloudDataMgr::SignIn() {
  AuthenticateThen([](CloudDataMgr& self, bool success) {
    const ISignInService* signIn = DeviceServices::signIn();
    ShowSignInResult(self.signInFailText, success && signIn);
    if (!success || !signIn) return Put(self.loginID, {});
    Put(self.loginID, signIn->UserName());
    Put(self.loginID, signIn->DisplayName());
    // TempCloudInfoDataMake does not consult m_cloudTextRead, so this reads the store again even
    // when the opening already did.
    self.TempCloudInfoDataMake();
  });
}

void CloudDataMgr::TempCurrentInfoDataMake() {
  if (!Global::hasData()) return;
  m_shownLocale = Global::config().localeType;
  const AccountInfo& account = Global::account();
  Put(curGold, ViewUtil::GetCurrencyText(account.money.goldBalance()));
  Put(curGem, ViewUtil::GetCurrencyText(account.money.gemBalance()));
  const auto& cats = account.house.catz;
  // An account without cats clears the two cat texts, because front() on an empty list is
  // undefined.
  Put(curCat1Name, cats.empty() ? std::string() : cats.front().GetCatName());
  Put(curCat1LV, cats.empty() ? std::string() : std::to_string(cats.front().level));
  Put(curUserName, account.hall.playerName);
}

void CloudDataMgr::TempCloudInfoDataMake() {
  // Leaves before m_cloudTextRead is set, so an attempt made too early does not count as this
  // opening's read.
  if (!SignedIn() || !Global::hasData()) return;
  m_cloudTextRead = true;
  const ICloudStore* cloud = DeviceServices::cloud();
  std::optional<std::string> text = cloud ? cloud->GetString(kCloudKey) : std::nullopt;
  if (!text || text == m_refusedText) return;  // a refused text is checked and logged once
  CloudAccountCheck::Result checked = CloudAccountCheck::Read(*text, Global::data());
  if (!checked.account) {
    DevLog::Error("CloudDataMgr: the cloud copy is refused: " + checked.why);
    m_refusedText = std::move(*text);
    return;
  }
  m_cloudAccountJson = std::move(text);
  const AccountInfo& cloudAccount = *checked.account;
  Put(loginID, UserName());
  Put(cloudGold, ViewUtil::GetCurrencyText(cloudAccount.money.goldBalance()));
  Put(cloudGem, ViewUtil::GetCurrencyText(cloudAccount.money.gemBalance()));
  // front() needs no test, since CloudAccountCheck refuses an account without cats.
  const CatInfo& cat = cloudAccount.house.catz.front();
  const auto& localCats = Global::account().house.catz;
  if (!cat.name.empty()) {
    Put(cloudCat1Name, cat.name);
  } else {
    Put(cloudCat1Name, localCats.empty() ? std::string() : localCats.front().GetCatName());
  }
  Put(cloudCat1LV, std::to_string(cat.level));
  Put(cloudUserName, cloudAccount.hall.playerName);
}

// m_refusedText is deliberately not among the things cleared: a refused text met again after
// reopening the panel is neither checked nor logged a second time.
void CloudDataMgr::TempCloudDataClear() {
  m_cloudAccountJson.reset();
  m_cloudTextRead = false;
  for (Text* t : {cloudGold, cloudGem, cloudCat1Name, cloudCat1LV, cloudUserName}) Put(t, {});
}

// The new text replaces the old one in one rename, so the old copy is not removed first: a
// failed write leaves it in place.
void CloudDataMgr::SaveToCloud() {
  ICloudStore* cloud = DeviceServices::cloud();
  if (!cloud || !Global::hasData()) return DevLog::Error("CloudDataMgr: no cloud store to save to");
  if (!cloud->SetString(kCloudKey, Global::account().ToIndentedJson()))
    return DevLog::Error("CloudDataMgr: the account was not saved to the cloud");
  // The store is read back instead of reusing the text just written, so the cloud column shows
  // what the store returns and a later load uses that same text.
  TempCurrentInfoDataMake();
  TempCloudInfoDataMake();
  Show(saveCompletePnl, true);
}

void CloudDataMgr::LoadFromCloud() {
  if (!m_cloudAccountJson || !Global::hasData()) return;
  // Only the text is held, not the parsed account, so it is parsed and checked again here. The
  // store itself is not read: the player gets the copy held by the panel.
  CloudAccountCheck::Result checked = CloudAccountCheck::Read(*m_cloudAccountJson, Global::data());
  if (!checked.account) return DevLog::Error("CloudDataMgr: the cloud copy is refused: " + checked.why);
  const std::string previous = SavedText::Read(PrefsKey::ACCOUNT);
  // The old account must be kept aside before SaveAccount replaces it, and a failure to do so
  // stops the load with the device's save unchanged. With no saved text there is nothing to keep
  // and the load goes on.
  if (!previous.empty()) {
    const std::string kept = SavedText::KeepAside(PrefsKey::ACCOUNT, kKeptTag, previous);
    if (kept.empty())
      return DevLog::Error("CloudDataMgr: the device's account cannot be kept aside; the cloud copy is not loaded");
    DevLog::Info("CloudDataMgr: the device's account is kept under \"" + kept + "\"");
  }
  // This writes the saved text; the running game takes up the new account through the restart
  // below.
  AccountInfo::Util::SaveAccount(*checked.account);
  const auto& restart = UiServices::Get().restart;
  if (!restart) return DevLog::Error("CloudDataMgr: the game cannot restart; the cloud account loads at the next start");
  restart();
}

// Update decides the save and load buttons afresh while the panel is shown, so for those two this
// holds until its next run. pnlLogin is not touched by Update.
void CloudDataMgr::EnableCloudBtns() {
  for (SceneObject* o : {saveRunBtn, loadRunBtn, pnlLogin}) Show(o, true);
}

void CloudDataMgr::DisableCloudBtns() {
  for (SceneObject* o : {saveRunBtn, loadRunBtn, pnlLogin}) Show(o, false);
}

void CloudDataMgr::ChangeFolder(const std::string& folder) {
  ICloudFolder* setting = DeviceServices::cloudFolder();
  if (!setting) return DevLog::Warning("CloudDataMgr: the cloud folder cannot be changed on this device");
  if (folder == setting->Folder()) return;
  if (setting->ChangeFolder(folder)) {
    // The text from the old folder is dropped before the panel is filled again, so it cannot be
    // loaded as if it came from the new one.
    TempCloudDataClear();
    Put(loginID, {});
    CloudPanelOpened();
  }
  // Runs after a failed change too, which puts the folder still in use back into the field.
  ShowFolder();
}

void CloudDataMgr::ShowFolder() {
  const ICloudFolder* setting = DeviceServices::cloudFolder();
  // Written without notifying, so showing the folder does not set off the field's own change
  // event.
  if (folderField && setting) folderField->SetTextWithoutNotify(setting->Folder());
}

// ---- Registration ----

void CloudDataMgr::Register(ComponentRegistry& kinds, CallRegistry& calls) {
  // A kind already known means the calls were registered too, so a second Register does nothing.
  if (kinds.Find(kKind)) return;
  // Layouts address the references by these strings, so renaming one breaks the layouts that use
  // it.
  kinds.Register<CloudDataMgr>()
      .Field("saveRunBtn", &CloudDataMgr::saveRunBtn)
      .Field("saveConfirmPnl", &CloudDataMgr::saveConfirmPnl)
      .Field("saveCompletePnl", &CloudDataMgr::saveCompletePnl)
      .Field("loadRunBtn", &CloudDataMgr::loadRunBtn)
      .Field("pnlLogin", &CloudDataMgr::pnlLogin)
      .Field("loginID", &CloudDataMgr::loginID)
      .Field("cloudGold", &CloudDataMgr::cloudGold)
      .Field("cloudGem", &CloudDataMgr::cloudGem)
      .Field("cloudCat1Name", &CloudDataMgr::cloudCat1Name)
      .Field("cloudCat1LV", &CloudDataMgr::cloudCat1LV)
      .Field("cloudUserName", &CloudDataMgr::cloudUserName)
      .Field("curGold", &CloudDataMgr::curGold)
      .Field("curGem", &CloudDataMgr::curGem)
      .Field("curCat1Name", &CloudDataMgr::curCat1Name)
      .Field("curCat1LV", &CloudDataMgr::curCat1LV)
      .Field("curUserName", &CloudDataMgr::curUserName)
      .Field("iosPanel", &CloudDataMgr::iosPanel)
      .Field("androPanel", &CloudDataMgr::androPanel)
      .Field("folderField", &CloudDataMgr::folderField)
      .Field("signInFailText", &CloudDataMgr::signInFailText);
  // Builds names such as "CloudDataMgr.SignIn" for operations without an argument. `op` is
  // captured by value because the call runs after Register has returned.
  const auto call = [&calls](const char* name, void (CloudDataMgr::*op)()) {
    calls.RegisterComponentCall<CloudDataMgr>(std::string(kKind) + "." + name, CallArgType::None, {},
                                              [op](CloudDataMgr& c, const CallArg&) { (c.*op)(); });
  };
  call("SignIn", &CloudDataMgr::SignIn);
  call("SaveToCloud", &CloudDataMgr::SaveToCloud);
  call("LoadFromCloud", &CloudDataMgr::LoadFromCloud);
  call("CloudPanelOpened", &CloudDataMgr::CloudPanelOpened);
  call("TempCurrentInfoDataMake", &CloudDataMgr::TempCurrentInfoDataMake);
  call("TempCloudInfoDataMake", &CloudDataMgr::TempCloudInfoDataMake);
  call("TempCloudDataClear", &CloudDataMgr::TempCloudDataClear);
  call("EnableCloudBtns", &CloudDataMgr::EnableCloudBtns);
  call("DisableCloudBtns", &CloudDataMgr::DisableCloudBtns);
  calls.RegisterComponentCall<CloudDataMgr>(std::string(kKind) + ".ChangeFolder", CallArgType::String, std::string(),
                                            [](CloudDataMgr& c, const CallArg& arg) {
                                              // An argument that holds no string is ignored and
                                              // the folder stays as it is.
                                              if (const auto* s = std::get_if<std::string>(&arg)) c.ChangeFolder(*s);
                                            });
}

}  // namespace lm
