#pragma once

// The boot loader: a component on the start scene's boot object that reads every resource the
// game needs (four sprite folders, the templates, every table of AllTables, the lobby and room scenes,
// fonts), runs Global::Init, walks the loading gauge and hands over to the view manager. For the
// rest of the run it is the lookup service for what it read.
//
// Boot, one advance of the current step per frame at most:
//   Waiting  until the objects of an earlier run are gone (a restart)
//   Start    inst, empty maps, the step list, the scene-loaded handler, gauge 0
//   Steps    version check → data → Atlas/Furniture, Character, Use, Common → Prefabs/def, Cat
//            → scenes Lobby, Room → the twelve furniture folders → Locale/Font → Global.Init;
//            a finished step hands over at once, a step that throws is logged and skipped
//   Gauge    ConstValue::LOADING_DELAY: each entry waits its duration, then sets the gauge
//   LastWait one frame, or less when a tap is released
//   Done     loading screen hidden, App on, ViewMgr::Start

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/LoadingStep.h"
#include "data/TableLoader.h"
#include "engine/scene/Behaviour.h"

namespace lm {

class App;
class AudioSource;
class LoadingCanvas;
class SceneObject;
class Sprite;
struct Font;

class Loader final : public ComponentOf<Loader, Behaviour>, public TableLoader {
 public:
  static constexpr std::string_view kKind = "Loader";
  static constexpr std::string_view kStartScene = "Loading";

  enum class Phase { Waiting, Steps, Gauge, LastWait, Done };

  struct StepTiming {
    std::string name;
    double seconds = 0;  // from the step's first advance (or the previous step's end) to its end
  };

  Loader() = default;
  // A copy is a loader of its own, with nothing read yet.
  Loader(const Loader& other) : ComponentOf(other), TableLoader() {}
  ~Loader() override;

  // The running loader (set at the first boot step), or null.
  static Loader* inst() { return s_inst; }
  // Restarts the game in this process: every object is dropped at the end of this frame and the
  // start scene loads again at the start of the next, which boots everything anew.
  static void Restart();

  // The object stored under T; throws "Root [T] is not exist".
  template <class T>
  T& GetRootObject() const {
    std::shared_ptr<T> obj = Fetch<T>(T::kKind, "Root");
    if (!obj) throw std::runtime_error("Root [" + std::string(T::kKind) + "] is not exist");
    return *obj;
  }
  const SceneObject* GetPrefab(std::string_view name) const;
  const Font* GetFont(std::string_view name) const;
  // Nothing for an empty or unknown name.
  const Sprite* GetSprite(std::string_view name) const;
  // Starts (true) or stops the background music.
  void UseBgm(bool use);

  // Whether a sprite name may be stored: ASCII letters, digits, '_' and ' ' only.
  static bool IsSpriteName(std::string_view name);

  // ---- The step kinds (each finishes in one advance) ----
  // Sprites of the folder whose names may be stored and are not stored yet.
  void LoadingAtlas(std::string_view folder);
  // Templates of the folder not stored yet.
  void LoadingPrefab(std::string_view folder);
  // Fonts of the folder; a name already stored throws and ends the step there.
  void LoadingFont(std::string_view folder);
  // The world camera, then every table of AllTables.
  void LoadingData();

  Phase phase() const { return m_phase; }
  const std::vector<StepTiming>& stepTimings() const { return m_timings; }
  // Seconds from the first advance of the first step to the end of the last one.
  double stepsSeconds() const;
  std::size_t spriteCount() const { return m_spriteStorage.size(); }
  std::size_t prefabCount() const { return m_prefabStorage.size(); }
  std::size_t fontCount() const { return m_fontStorage.size(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Clock = std::chrono::steady_clock;

  void BeginBoot();
  void BuildSteps();
  void AddStep(std::string name, std::function<void()> work);
  std::unique_ptr<LoadingStep> SceneStep(std::string name);
  void OnSceneLoaded(const std::string& scene, const std::vector<SceneObject*>& roots);
  void RunSteps();
  void WalkGauge();
  void WaitLast();
  void Handover();
  bool StartView();
  void SetGauge(float rate);
  void NoteStepEnd(const std::string& name);

  std::map<std::string, const Font*, std::less<>> m_fontStorage;
  std::map<std::string, const Sprite*, std::less<>> m_spriteStorage;
  std::map<std::string, const SceneObject*, std::less<>> m_prefabStorage;
  AudioSource* m_bgmSource = nullptr;
  App* m_app = nullptr;
  LoadingCanvas* m_loadingCanvas = nullptr;

  std::unique_ptr<StepRunner> m_runner;
  int m_sceneHandler = 0;
  Phase m_phase = Phase::Waiting;
  double m_lastTime = 0;
  std::size_t m_delayIndex = 0;
  std::vector<StepTiming> m_timings;
  Clock::time_point m_bootStart{};
  Clock::time_point m_stepStart{};
  Clock::time_point m_stepsEnd{};

  inline static Loader* s_inst = nullptr;
};

}  // namespace lm
