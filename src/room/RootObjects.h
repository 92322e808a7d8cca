#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "data/TableLoader.h"

namespace lm {

// The root objects that the boot loader stored (the world camera, the scene root components):
// GetRootObject<T>() of the running loader, for the screens below the core.
struct RootObjects {
  // Throws "Root [T] is not exist" when nothing is stored under T (or no loader runs).
  template <class T>
  static T& Get() {
    const TableLoader* loader = TableLoader::Current();
    std::shared_ptr<T> obj = loader ? loader->Fetch<T>(T::kKind, "Root") : nullptr;
    if (!obj) throw std::runtime_error("Root [" + std::string(T::kKind) + "] is not exist");
    return *obj;
  }
};

}  // namespace lm
