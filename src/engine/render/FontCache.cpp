/*
 * Opens SDL_ttf faces on demand and keeps them in a map by file and face index, so one face serves
 * several sizes by being resized in place. A caller that needs two sizes of a face finishes with
 * the first before asking for the second.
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
    if (face.ttf) TTF_CloseFont(face.ttf);
  }
}

TTF_Font* FontCache::Get(const Font& font, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  // A failed open leaves its entry with a null face, so later calls return null without another
  // try or log line.
  auto [it, added] = m_faces.try_emplace(std::make_pair(font.file, font.faceIndex));
  Face& face = it->second;
  if (added) {
    face.ttf = TTF_OpenFontIndex(font.file.c_str(), pixelSize, font.faceIndex);
    face.size = pixelSize;
    if (!face.ttf) DevLog::Error("Font: cannot open " + font.file + " for " + font.name + ": " + TTF_GetError());
  }
  if (face.ttf && face.size != pixelSize) {
    if (TTF_SetFontSize(face.ttf, pixelSize) != 0) {
      DevLog::Error("Font: cannot size " + font.file + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    }
    face.size = pixelSize;
  }
  return face.ttf;
}

}  // namespace lm
