/*
 * Opens SDL_ttf faces on demand and keeps them until destruction, keyed by the Font's address, so
 * a Font must outlive its entries.
 */
#include "engine/render/FontCache.h"

#include "engine/platform/DevLog.h"
#include "engine/scene/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace lm {

FontCache::FontCache() {
  if (!TTF_WasInit() && TTF_Init() != 0) DevLog::Error(std::string("Font: SDL_ttf: ") + TTF_GetError());
}

FontCache::~FontCache() {
  for (auto& [key, face] : m_faces) {
    if (face) TTF_CloseFont(face);
  }
}

TTF_Font* FontCache::Get(const Font& font, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto key = std::make_pair(&font, pixelSize);
  if (auto it = m_faces.find(key); it != m_faces.end()) return it->second;
  TTF_Font* face = TTF_OpenFontIndex(font.file.c_str(), pixelSize, font.faceIndex);
  if (!face && !m_failed[&font]) {
    m_failed[&font] = true;
    DevLog::Error("Font: cannot open " + font.file + " for " + font.name + ": " + TTF_GetError());
  }
  // A null face is stored too, so a file that failed is not tried again at this size.
  m_faces.emplace(key, face);
  return face;
}

}  // namespace lm
