#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lm {

// The bytes a cache's textures hold, kept within a budget: Trim destroys the textures drawn
// longest ago (never those of the frame being drawn) and erases their entries until the rest
// fits. `Map` maps a key to an entry with `texture`, `bytes` and `lastFrame`.
template <class Map>
class TextureBudget {
 public:
  explicit TextureBudget(std::size_t budgetBytes) : m_budget(budgetBytes) {}

  void Add(std::size_t bytes) { m_bytes += bytes; }
  void Remove(std::size_t bytes) { m_bytes -= bytes; }
  void Reset() { m_bytes = 0; }
  std::size_t bytes() const { return m_bytes; }

  void Trim(Map& entries, std::uint64_t frame) {
    if (m_bytes <= m_budget) return;
    m_oldest.clear();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->second.texture && it->second.lastFrame < frame) m_oldest.push_back(it);
    }
    std::sort(m_oldest.begin(), m_oldest.end(),
              [](const auto& a, const auto& b) { return a->second.lastFrame < b->second.lastFrame; });
    for (auto it : m_oldest) {
      if (m_bytes <= m_budget) break;
      SDL_DestroyTexture(it->second.texture);
      m_bytes -= it->second.bytes;
      entries.erase(it);
    }
  }

 private:
  std::size_t m_budget;
  std::size_t m_bytes = 0;
  std::vector<typename Map::iterator> m_oldest;  // reused by Trim
};

}  // namespace lm
