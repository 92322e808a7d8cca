#pragma once

#include "engine/scene/Component.h"

namespace lm {

// A component with callbacks. Callbacks run only for objects that sit in a World.
//
// | Moment                                                        | Callback                  |
// |---------------------------------------------------------------|---------------------------|
// | object first becomes active in the hierarchy                  | Awake, then OnEnable      |
// | object active again, or SetEnabled(true) while it is active   | OnEnable                  |
// | object inactive, or SetEnabled(false), while enabled + active | OnDisable                 |
// | first frame update while active and enabled                   | Start (once), then Update |
// | every later frame while active and enabled                    | Update                    |
// | end of the frame in which its object was destroyed            | OnDisable (if enabled),   |
// |                                                               | OnDestroy (if awoken)     |
//
// A frame's update pass collects the behaviours to run first (depth-first pre-order over the
// roots), then calls every pending Start, then every Update; behaviours created during the pass
// start on the next frame. Awake and OnEnable run in pre-order when a subtree is activated, also
// when a scene is added or a clone is placed under an active parent. A disabled behaviour still
// gets Awake. The tree may be changed from any callback: destroys take effect at the end of the
// frame, and activations guard against running a callback twice.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class World;
  // Run by the tree when the object's activity changes.
  void Activate();
  void Deactivate();
  void RunStart();
  void RunUpdate() { Update(); }
  void RunDestroy();
  // Runs one activation callback; an exception is logged with the component and its path.
  template <class Fn>
  void Guarded(const char* what, Fn&& fn);

  bool m_enabled = true;
  bool m_awoken = false;
  bool m_enableSent = false;
  bool m_started = false;
};

}  // namespace lm
