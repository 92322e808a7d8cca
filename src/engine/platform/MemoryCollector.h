#pragma once

namespace lm {

// A request to hand unused heap memory back to the system (malloc_trim).
class MemoryCollector {
 public:
  static void Collect();
};

}  // namespace lm
