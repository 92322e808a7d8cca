#pragma once

// Base of the root components of the lobby and room scenes (LobbyOverlay, RoomOverlay,
// RoomField). When a scene is loaded the boot loader binds each root's panel tree while the root
// is still active, stores the component under its exact type and deactivates the root.

#include <memory>
#include <string>
#include <vector>

#include "data/TableLoader.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace lm {

class Canvas;

class LoadableComponent : public Behaviour {
 public:
  // The canvas of the component's own object, taken when the object is created.
  Canvas* canvas = nullptr;

  // Binds the root panel tree to this object (ResetAll with the object's name) and keeps the
  // problems met (unresolved paths, missing components, unsupported fields).
  virtual void BindRoot() = 0;
  const std::vector<std::string>& bindProblems() const { return m_bindProblems; }
  // Stores this component in the loader's root storage under its exact type.
  virtual void StoreAsRoot(TableLoader& loader) = 0;

 protected:
  void Awake() override;
  std::vector<std::string> m_bindProblems;
};

// Kind name, clone and typed storage for a concrete root component T.
template <class T>
class LoadableOf : public ComponentOf<T, LoadableComponent> {
 public:
  // T holds its tree in `root` (a unique_ptr to a RootPanelBase).
  void BindRoot() override {
    auto& self = static_cast<T&>(*this);
    if (self.root) this->m_bindProblems = self.root->ResetAll(this->sceneObject()->name());
  }
  void StoreAsRoot(TableLoader& loader) override {
    // The scene owns the component; the storage only refers to it.
    loader.Store<T>(std::shared_ptr<T>(std::shared_ptr<void>(), static_cast<T*>(this)), T::kKind);
  }
};

}  // namespace lm
