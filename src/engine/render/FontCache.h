#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace lm {

struct Font;

// One SDL_ttf face per font file and face index, opened on first use and closed with the cache;
// each use sets the pixel size it needs, so the memory does not grow with the number of sizes.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face set to that size, or null (logged once per file) when it cannot be opened. The size
  // holds until the next Get of the same face.
  TTF_Font* Get(const Font& font, int pixelSize);
  // Faces opened so far.
  std::size_t faceCount() const { return m_faces.size(); }

 private:
  struct Face {
    TTF_Font* ttf = nullptr;
    int size = 0;
  };
  std::map<std::pair<std::string, int>, Face> m_faces;
};

}  // namespace lm
