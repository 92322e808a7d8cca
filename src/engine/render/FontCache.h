#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace lm {

struct Font;

// Open SDL_ttf faces by font and pixel size; opened once, closed with the cache.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face at that size, or null (logged once per font) when the file cannot be opened.
  TTF_Font* Get(const Font& font, int pixelSize);

 private:
  std::map<std::pair<const Font*, int>, TTF_Font*> m_faces;
  std::map<const Font*, bool> m_failed;
};

}  // namespace lm
