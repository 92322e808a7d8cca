#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/Enums.h"
#include "engine/scene/Behaviour.h"

namespace lm {

class CallRegistry;
class ComponentRegistry;
class InputField;
class Text;

// The cloud panel: the account on this device and the copy in the cloud side by side, with
// save and load. The layout sets the scene references and wires the buttons to the operations;
// the engine drives it (Start, shown, hidden, every frame while shown). The copy lives in the
// device's cloud store under kCloudKey, signed in through the device's sign-in service.
//
// Only a cloud text that CloudAccountCheck accepts is held: a text that is not an account, or
// one the game cannot show, leaves the cloud column empty and the load button hidden (the
// reason is logged once per text). Loading keeps the device's previous account text aside under
// "Account.beforecloud.<UTC time>" before it is replaced, then restarts the game.
class CloudDataMgr final : public ComponentOf<CloudDataMgr, Behaviour> {
 public:
  static constexpr std::string_view kKind = "CloudDataMgr";
  static constexpr const char* kCloudKey = "Lindenmoor_userdata";
  static constexpr const char* kKeptTag = "beforecloud";

  CloudDataMgr() = default;
  // A copy waits for no sign-in of the original.
  CloudDataMgr(const CloudDataMgr& other) = default;
  void RemapReferences(const CloneMap& map) override;

  // Scene references (set in the layout).
  SceneObject* saveRunBtn = nullptr;
  SceneObject* saveConfirmPnl = nullptr;
  SceneObject* saveCompletePnl = nullptr;
  SceneObject* loadRunBtn = nullptr;
  SceneObject* pnlLogin = nullptr;
  Text* loginID = nullptr;
  Text* cloudGold = nullptr;
  Text* cloudGem = nullptr;
  Text* cloudCat1Name = nullptr;
  Text* cloudCat1LV = nullptr;
  Text* cloudUserName = nullptr;
  Text* curGold = nullptr;
  Text* curGem = nullptr;
  Text* curCat1Name = nullptr;
  Text* curCat1LV = nullptr;
  Text* curUserName = nullptr;
  SceneObject* iosPanel = nullptr;    // never touched
  SceneObject* androPanel = nullptr;  // shown at start
  InputField* folderField = nullptr;  // the cloud folder setting (optional)
  Text* signInFailText = nullptr;     // why the sign-in failed, "" otherwise (optional)

  // The accepted cloud text last read, or none.
  const std::optional<std::string>& cloudAccountJson() const { return m_cloudAccountJson; }

  void SignIn();
  void SaveToCloud();
  void LoadFromCloud();
  void CloudPanelOpened();
  void TempCurrentInfoDataMake();
  void TempCloudInfoDataMake();
  void TempCloudDataClear();
  void EnableCloudBtns();
  void DisableCloudBtns();
  // Points the cloud store at another folder (the panel's folder field) and signs in again.
  void ChangeFolder(const std::string& folder);

  // Registers the kind, its scene references and its calls for layouts.
  static void Register(ComponentRegistry& kinds, CallRegistry& calls);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowFolder();
  // Runs `fn` on this component when a sign-in answers, unless the component is gone by then.
  template <class Fn>
  void AuthenticateThen(Fn fn);

  std::optional<std::string> m_cloudAccountJson;
  bool m_cloudTextRead = false;  // the cloud file was read since the panel opened or the text was cleared
  std::optional<std::string> m_refusedText;  // the last text refused, so it is checked and logged once
  std::optional<LocaleType> m_shownLocale;    // the language the rows were last written in
  // Alive while this component is: sign-in answers that come later check it. Never shared by
  // a copy.
  struct AliveToken {
    AliveToken() = default;
    AliveToken(const AliveToken&) {}
    std::shared_ptr<char> alive = std::make_shared<char>();
  };
  AliveToken m_token;
};

}  // namespace lm
