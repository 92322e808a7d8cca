#pragma once

// Hooks: what a panel asks of the panel or the screen that owns it (open a dialog, the room's
// cat), declared once where the field is and wired by the owner before the tree starts.
//
//   Hook<void(int jobId)> openReward{this, "openReward"};
//   Hook<const CatInfo*()> curCat{this, "curCat"};
//
// A hook registers with its panel as widgets do. Starting a tree (InitRoot, after every OnStart)
// checks that each hook of the tree is wired: an unwired one is a binding problem, which fails
// the start under strict binding and is logged otherwise. A slot cloned from slot 0 takes slot
// 0's wiring (its OnStart may wire again). Calling an empty hook throws naming the panel and the
// hook, so a forgotten wire never turns into a button that silently does nothing.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/PanelBase.h"

namespace lm {

class HookField {
 public:
  HookField(const HookField&) = delete;
  HookField& operator=(const HookField&) = delete;
  virtual ~HookField() = default;

  std::string_view name() const { return m_name; }
  virtual bool wired() const = 0;

 protected:
  HookField(PanelBase& owner, std::string_view name);
  // "Hook <panel> / <name> is not wired": thrown when an empty hook is called.
  [[noreturn]] void ThrowUnwired() const;

 private:
  friend class PanelBase;
  // Takes the wiring of the same hook of another panel of the same class (a slot's model).
  virtual void CopyFrom(const HookField& model) = 0;

  PanelBase* m_owner;
  std::string m_name;
};

template <class Sig>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> final : public HookField {
 public:
  using Function = std::function<R(Args...)>;

  template <class Owner>
    requires std::derived_from<Owner, PanelBase>
  Hook(Owner* owner, std::string_view name) : HookField(*owner, name) {}

  Hook& operator=(Function fn) {
    m_fn = std::move(fn);
    return *this;
  }
  bool wired() const override { return static_cast<bool>(m_fn); }
  explicit operator bool() const { return wired(); }

  R operator()(Args... args) const {
    if (!m_fn) ThrowUnwired();
    return m_fn(std::forward<Args>(args)...);
  }

 private:
  void CopyFrom(const HookField& model) override { m_fn = static_cast<const Hook&>(model).m_fn; }

  Function m_fn;
};

}  // namespace lm
