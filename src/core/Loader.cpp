/*
 * Boots the game as a state machine that Update advances once per frame: steps fill the lookup
 * maps, the tables and the stored roots, then a timed gauge runs and the lobby opens. The scenes'
 * roots arrive through a scene-loaded handler, which has to be registered before the steps run and
 * removed once they are over. A step that fails is only logged, so whether the game can start is
 * decided at the very end, from the view slot and the lobby. The maps hold bare pointers and own
 * nothing.
 */
#include "core/Loader.h"

#include <stdexcept>

#include "core/App.h"
#include "core/DebugOverlay.h"
#include "core/DeploymentSettings.h"
#include "core/EngineHost.h"
#include "core/Global.h"
#include "core/LoadingCanvas.h"
#include "core/StoreVersionCheck.h"
#include "core/ViewMgr.h"
#include "data/CommonTable.h"
#include "data/ConstValue.h"
#include "data/Enums.h"
#include "data/FieldList.h"
#include "data/PathUtility.h"
#include "data/Tables.h"
#include "engine/io/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/WebClient.h"
#include "engine/render/Engine.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "state/ConfigInfo.h"
#include "ui/LoadableComponent.h"

namespace lm {
namespace {

// The order matters: the first sprite stored under a name wins, so a name in both Atlas/Furniture
// and Atlas/Common resolves to the Furniture one.
constexpr const char* kSpriteFolders[] = {"Atlas/Furniture", "Atlas/Character", "Atlas/Use", "Atlas/Common"};
constexpr const char* kTemplateFolders[] = {"Prefabs/def", "Prefabs/Cat"};
constexpr const char* kScenes[] = {"Lobby", "Room"};
constexpr const char* kFontFolder = "Locale/Font";

Engine& Host() { return EngineHost::Get(); }

// Wraps an object owned elsewhere: aliasing an empty shared_ptr gives a pointer with no control
// block, so dropping it never deletes the object, and it does not keep the object alive either.
template <class T>
std::shared_ptr<T> Refer(T* object) {
  return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

// Names the file of every table whose read failed (the table reader has logged why).
void ReportUnreadTables(const TableLoader& loader) {
  // The lambda receives a tag, not a table; the table type is read from the tag, and a null
  // GetTable after loading means that its read failed.
  AllTables::ForEach([&loader](auto table) {
    using T = typename decltype(table)::type;
    if (!loader.GetTable<T>())
      DevLog::Error("Loader: table " + std::string(T::kTypeName) + ": Data/" + std::string(T::path) + ".json could not be read");
  });
}

// Connects the version check to the web client, the URL opener and the engine's time. The listing
// address is worked out when asked for, while the installed version is fixed when the step list is
// built.
StoreVersionCheck::Services StoreServices() {
  StoreVersionCheck::Services s;
  s.listingUrl = [] { return DeploymentSettings::StoreListingUrl(DeploymentSettings::PackageName()); };
  s.fetch = [](const std::string& url) { return WebClient::Shared().Start(url); };
  s.open = [](const std::string& url) { UrlOpener::Open(url); };
  s.now = [] { return Time::time(); };
  s.installedVersion = std::string(AppVersion::String());
  return s;
}

}  // namespace

void Loader::Restart() {
  Engine& engine = Host();
  // Nothing may reach the managers of this run once its scene is gone: the view's trees, the
  // rules' screens and the message queues' screens all go with the slots.
  Global::Retire();
  engine.UnloadAll();
  engine.LoadSceneAsync(std::string(kStartScene));
}

// ---- Lookups ----

const SceneObject* Loader::GetPrefab(std::string_view name) const {
  auto it = m_prefabStorage.find(name);
  return it == m_prefabStorage.end() ? nullptr : it->second;
}

const Font* Loader::GetFont(std::string_view name) const {
  auto it = m_fontStorage.find(name);
  return it == m_fontStorage.end() ? nullptr : it->second;
}

const Sprite* Loader::GetSprite(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto it = m_spriteStorage.find(name);
  return it == m_spriteStorage.end() ? nullptr : it->second;
}

// Does nothing without an audio source. Music that is already playing is left alone, so asking for
// it twice does not call Play again.
void Loader::UseBgm(bool use) {
  if (!m_bgmSource) return;
  if (!use) {
    m_bgmSource->Stop();
  } else if (!m_bgmSource->isPlaying()) {
    m_bgmSource->Play();
  }
}

// Compares explicit ASCII ranges, so the locale plays no part: "cat_01 b" passes, "cat-01" fails
// at the '-', and an empty name is refused.
bool Loader::IsSpriteName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

// ---- Step kinds ----

void Loader::LoadingAtlas(std::string_view folder) {
  for (const Sprite* sprite : Host().resources().LoadSpriteFolder(folder)) {
    if (sprite && IsSpriteName(sprite->name())) m_spriteStorage.emplace(sprite->name(), sprite);
  }
}

void Loader::LoadingPrefab(std::string_view folder) {
  // As with sprites, emplace keeps the first template of a name and drops later ones silently;
  // Prefabs/def is read first and so takes precedence.
  for (const SceneObject* tmpl : Host().resources().LoadTemplateFolder(folder))
    if (tmpl) m_prefabStorage.emplace(tmpl->name(), tmpl);
}

void Loader::LoadingFont(std::string_view folder) {
  for (const Font* font : Host().resources().LoadFontFolder(folder)) {
    if (!font) continue;
    // Unlike sprites and templates, a duplicate is an error here. Fonts stored before the throw
    // stay usable, and the boot goes on with the next step.
    if (!m_fontStorage.emplace(font->name, font).second)
      throw std::runtime_error("Font: " + std::string(folder) + ": a second font named \"" + font->name + "\"");
  }
}

void Loader::LoadingData() {
  // This step runs before Lobby and Room are requested, so the camera has to be in a scene that is
  // already open. Without one the tables are still loaded.
  if (Camera* camera = Host().world().MainCamera()) {
    Store<Camera>(Refer(camera), Camera::kKind);
  } else {
    DevLog::Error("Loader: no world camera in the open scenes");
  }
  LoadingAllTables();
  ReportUnreadTables(*this);
}

// ---- Boot ----

void Loader::Awake() {
  m_bgmSource = sceneObject()->GetComponent<AudioSource>();
  UseBgm(Global::config().useBgm);
  // The game loop stays off until the handover.
  m_app = sceneObject()->GetComponent<App>();
  if (m_app) m_app->SetEnabled(false);
}

void Loader::Start() {
  // While destroys are pending the phase stays Waiting, and Update tries again each frame.
  if (!Host().world().HasPendingDestroys()) BeginBoot();
}

// Boot starts once the objects of an earlier run (a restart) are gone.
void Loader::BeginBoot() {
  // The instance factory made by Global.Init finds its templates through this pointer.
  s_inst = this;
  m_fontStorage.clear();
  m_spriteStorage.clear();
  m_prefabStorage.clear();
  BuildSteps();
  // The handler captures this, so it must not outlive the loader: WalkGauge removes it in a normal
  // boot, OnDestroy if the loader goes earlier.
  m_sceneHandler = Host().AddSceneLoadedHandler(
      [this](const std::string& scene, const std::vector<SceneObject*>& roots) { OnSceneLoaded(scene, roots); });
  for (const auto& root : Host().world().roots()) {
    auto canvases = root->GetComponentAll<LoadingCanvas>();
    if (!canvases.empty()) {
      m_loadingCanvas = canvases.front();
      break;
    }
  }
  SetGauge(0);
  m_phase = Phase::Steps;
}

void Loader::AddStep(std::string name, std::function<void()> work) {
  m_runner->Add(std::make_unique<FunctionStep>(std::move(name), [work = std::move(work)] {
    work();
    return false;
  }));
}

std::unique_ptr<LoadingStep> Loader::SceneStep(std::string name) {
  // First advance starts the load; the step finishes at the first advance that sees it done.
  auto load = std::make_shared<std::shared_ptr<const Engine::SceneLoad>>();
  // A step returns true to be called again and false when finished. The captures are const inside
  // the lambda, so the load handle sits behind an outer shared pointer that the first advance can
  // write through; an empty handle means that the load has not been requested.
  return std::make_unique<FunctionStep>("LoadingScene " + name, [load, name] {
    if (!*load) {
      *load = Host().LoadSceneAsync(name);
      return true;
    }
    return !(*load)->done;
  });
}

void Loader::BuildSteps() {
  m_runner = std::make_unique<StepRunner>([](const std::string& step, const std::exception& e) {
    DebugOverlay::LogError("Loader: step " + step + " failed: " + DebugOverlay::Describe(e));
  });
  m_runner->onStepFinished = [this](const std::string& name, std::size_t) { NoteStepEnd(name); };
  m_runner->Add(std::make_unique<StoreVersionCheck>(StoreServices()));
  AddStep("LoadingData", [this] { LoadingData(); });
  for (const char* folder : kSpriteFolders) AddStep(std::string("LoadingAtlas ") + folder, [this, folder] { LoadingAtlas(folder); });
  for (const char* folder : kTemplateFolders) AddStep(std::string("LoadingPrefab ") + folder, [this, folder] { LoadingPrefab(folder); });
  for (const char* scene : kScenes) m_runner->Add(SceneStep(scene));
  // Walks the enum by value, so the furniture types must stay contiguous from Wallpaper to
  // Feedbowl; a type outside that range gets no folder step.
  for (int t = static_cast<int>(ItemEquipType::Wallpaper); t <= static_cast<int>(ItemEquipType::Feedbowl); ++t) {
    const std::string folder = PathUtility::Bind({"Prefabs", NameOf(static_cast<ItemEquipType>(t))});
    AddStep("LoadingPrefab " + folder, [this, folder] { LoadingPrefab(folder); });
  }
  AddStep(std::string("LoadingFont ") + kFontFolder, [this] { LoadingFont(kFontFolder); });
  // If this step throws, Global empties its slots first, and StartView later sees that there is no
  // view.
  m_runner->Add(Global::Init());
}

void Loader::OnSceneLoaded(const std::string& scene, const std::vector<SceneObject*>& roots) {
  for (SceneObject* root : roots) {
    if (root->CompareTag("EditorOnly")) {
      root->Destroy();
      continue;
    }
    if (auto* component = root->GetComponent<LoadableComponent>()) {
      // Binding comes before storing, so whoever fetches the root gets a bound panel tree.
      component->BindRoot();
      component->StoreAsRoot(*this);
    } else {
      DevLog::Error("Loader: scene " + scene + ": root " + root->name() + " has no root component");
    }
    root->SetActive(false);
  }
}

void Loader::Update() {
  switch (m_phase) {
    case Phase::Steps: RunSteps(); break;
    case Phase::Gauge: WalkGauge(); break;
    case Phase::LastWait: WaitLast(); break;
    case Phase::Waiting:
      if (!Host().world().HasPendingDestroys()) BeginBoot();
      break;
    case Phase::Done: break;
  }
}

void Loader::RunSteps() {
  // A default time point means that the boot has not begun, so both clocks start at the first
  // advance rather than when the list was built.
  if (m_bootStart == Clock::time_point{}) m_bootStart = m_stepStart = Clock::now();
  if (m_runner->RunFrame()) return;
  m_stepsEnd = Clock::now();
  DevLog::Info("Loader: the loading steps took " + std::to_string(static_cast<int>(stepsSeconds() * 1000)) + " ms");
  m_lastTime = Time::time();
  m_delayIndex = 0;
  SetGauge(0);
  m_phase = Phase::Gauge;
  WalkGauge();
}

void Loader::NoteStepEnd(const std::string& name) {
  const Clock::time_point now = Clock::now();
  // Measured from the previous step's end: steps ending 0.2 s and 0.5 s after the start record 0.2
  // and 0.3.
  m_timings.push_back({name, std::chrono::duration<double>(now - m_stepStart).count()});
  m_stepStart = now;
}

double Loader::stepsSeconds() const {
  if (m_stepsEnd == Clock::time_point{}) return 0;
  return std::chrono::duration<double>(m_stepsEnd - m_bootStart).count();
}

void Loader::WalkGauge() {
  const auto& delays = ConstValue::LOADING_DELAY;
  // Deadlines add up from the previous deadline, not from the current frame, so a slow frame
  // catches up. With durations 0.2 and 0.3 from time 10.0, a frame at 10.6 applies both entries
  // and the gauge shows the second.
  while (m_delayIndex < delays.size() && Time::time() > m_lastTime + delays[m_delayIndex].duration) {
    SetGauge(delays[m_delayIndex].guageVal);
    m_lastTime += delays[m_delayIndex].duration;
    ++m_delayIndex;
  }
  if (m_delayIndex < delays.size()) return;
  Host().RemoveSceneLoadedHandler(m_sceneHandler);
  // Zero tells OnDestroy that no handler is left to remove.
  m_sceneHandler = 0;
  m_lastTime = Time::time();
  m_phase = Phase::LastWait;
  WaitLast();
}

void Loader::WaitLast() {
  if (Host().input().primaryReleased() || Time::time() - m_lastTime > ConstValue::LOADING_LAST_DELAY) Handover();
}

// The loading screen gives way only to an open lobby. When Global.Init did not finish or the
// lobby cannot open (the reasons are on the log), the screen and its log stay up and the game
// loop stays off.
void Loader::Handover() {
  // Set before the attempt, so a failed start is not repeated every frame.
  m_phase = Phase::Done;
  if (!StartView()) {
    DebugOverlay::LogError("Loader: the game cannot start; see the problems above");
    return;
  }
  if (m_loadingCanvas) m_loadingCanvas->sceneObject()->SetActive(false);
  if (m_app) m_app->SetEnabled(true);
  DevLog::Info("Loader: the lobby is open");
}

bool Loader::StartView() {
  // Reading an empty view slot would throw, so it is tested first.
  if (!Global::hasView()) return false;
  try {
    Global::view().Start();
  } catch (const std::exception& e) {
    // An exception alone does not fail the start; the result depends on whether the lobby is open
    // afterwards.
    DebugOverlay::Log(e);
  }
  return Global::view().IsLobbyOpened();
}

void Loader::SetGauge(float rate) {
  if (m_loadingCanvas) m_loadingCanvas->SetGuage(rate);
}

Loader::~Loader() {
  // The comparison keeps a dying loader from clearing the pointer of a newer one.
  if (s_inst == this) s_inst = nullptr;
}

void Loader::OnDestroy() {
  // The engine host may already be unset when the loader is destroyed, and Host must not be asked
  // for then.
  if (m_sceneHandler && EngineHost::IsSet()) Host().RemoveSceneLoadedHandler(m_sceneHandler);
  if (s_inst == this) s_inst = nullptr;
}

}  // namespace lm
