#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace lm {

// What reading one layout file gives: its root objects (detached, outside any world) and every
// error found, each naming the file and the object path. A file with errors still gives the
// objects that could be read.
struct LayoutResult {
  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<std::string> errors;

  bool ok() const { return errors.empty(); }
};

}  // namespace lm
