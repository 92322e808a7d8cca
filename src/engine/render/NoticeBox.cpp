/*
 * Shows a message window with one button and waits for the answer, using only SDL and SDL_ttf.
 * Show starts both libraries and tries ShowWithFace, which finds a face, lets Box measure and
 * build the window, and runs its event loop. If any step of that fails, the system's message box
 * takes over. Windows, textures and the face are owned by smart pointers, so an early return
 * releases what was made so far.
 */
#include "engine/render/NoticeBox.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/io/FontResolver.h"

namespace lm {
namespace {

constexpr int kMargin = 24;
constexpr int kButtonWidth = 120, kButtonHeight = 40;
constexpr int kPointSize = 18;
constexpr SDL_Color kPaper{250, 244, 234, 255}, kInk{59, 47, 42, 255}, kButton{138, 90, 68, 255},
    kButtonText{255, 255, 255, 255};

// One deleter for all four handle types: the overload is picked by the pointer, which lets Owned
// work for each of them.
struct Closer {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
template <class T>
using Owned = std::unique_ptr<T, Closer>;

struct Label {
  Owned<SDL_Texture> texture;
  int w = 0, h = 0;
};

Label MakeLabel(SDL_Renderer* renderer, TTF_Font* face, const std::string& text, SDL_Color colour) {
  // SDL_ttf refuses text of zero width, so an empty line is rendered as a space. If rendering
  // fails, the label stays 0 x 0 without a texture.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.empty() ? " " : text.c_str(), colour);
  if (!surface) return {};
  Label label{Owned<SDL_Texture>(SDL_CreateTextureFromSurface(renderer, surface)), surface->w, surface->h};
  SDL_FreeSurface(surface);
  return label;
}

// Keeps empty lines, so blank rows in the message take up height: "a\n\nb" gives three lines, and
// an empty text gives one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// Null both when no font matches and when the matched one does not open.
Owned<TTF_Font> OpenFace(const std::string& lang) {
  std::string error;
  const std::optional<Font> font = FontResolver::Match({.family = "Noto Sans CJK JP", .style = "Regular", .lang = lang}, error);
  if (!font) return nullptr;
  return Owned<TTF_Font>(TTF_OpenFontIndex(font->file.c_str(), kPointSize, font->faceIndex));
}

// The open window and what it draws.
class Box {
 public:
  // Measures before creating anything, because the window's size follows from the text. Two lines
  // at a skip of 25, the widest 300, give a width of 300 + 48 = 348 and a height of 50 + 72 + 40 =
  // 162.
  bool Open(const NoticeBox::Content& content, TTF_Font* face) {
    const std::vector<std::string> lines = Lines(content.text);
    int width = kButtonWidth, height = 0;
    for (const std::string& line : lines) {
      int w = 0, h = 0;
      TTF_SizeUTF8(face, line.c_str(), &w, &h);
      width = std::max(width, w);
      height += TTF_FontLineSkip(face);
    }
    m_w = width + 2 * kMargin;
    // Three margins: above the text, between text and button, and below the button.
    m_h = height + 3 * kMargin + kButtonHeight;
    m_window.reset(SDL_CreateWindow(content.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_w, m_h, 0));
    if (!m_window) return false;
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!m_renderer) return false;
    for (const std::string& line : lines) m_lines.push_back(MakeLabel(m_renderer.get(), face, line, kInk));
    m_buttonLabel = MakeLabel(m_renderer.get(), face, content.button, kButtonText);
    m_lineSkip = TTF_FontLineSkip(face);
    m_button = {(m_w - kButtonWidth) / 2, m_h - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};
    return true;
  }

  void Draw() {
    SDL_Renderer* r = m_renderer.get();
    SDL_SetRenderDrawColor(r, kPaper.r, kPaper.g, kPaper.b, 255);
    SDL_RenderClear(r);
    int y = kMargin;
    for (const Label& line : m_lines) {
      const SDL_Rect at{kMargin, y, line.w, line.h};
      SDL_RenderCopy(r, line.texture.get(), nullptr, &at);
      y += m_lineSkip;
    }
    SDL_SetRenderDrawColor(r, kButton.r, kButton.g, kButton.b, 255);
    SDL_RenderFillRect(r, &m_button);
    // Centres the label in the button by its rendered size.
    const SDL_Rect label{m_button.x + (m_button.w - m_buttonLabel.w) / 2, m_button.y + (m_button.h - m_buttonLabel.h) / 2,
                         m_buttonLabel.w, m_buttonLabel.h};
    SDL_RenderCopy(r, m_buttonLabel.texture.get(), nullptr, &label);
    SDL_RenderPresent(r);
  }

  // Waits for the button, Return, Escape or the window's close.
  void WaitForAnswer() {
    Draw();
    // Takes events off SDL's queue until one counts as an answer, dropping the rest. A failing
    // SDL_WaitEvent also ends the loop.
    for (SDL_Event e; SDL_WaitEvent(&e);) {
      if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) return;
      if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                                    e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_SPACE))
        return;
      // The release decides, wherever the press began.
      if (e.type == SDL_MOUSEBUTTONUP) {
        const SDL_Point at{e.button.x, e.button.y};
        if (SDL_PointInRect(&at, &m_button)) return;
      }
      // Window events include exposure, after which the contents may have to be painted again.
      if (e.type == SDL_WINDOWEVENT) Draw();
    }
  }

 private:
  // The order matters: members are destroyed from last to first, so the textures go before their
  // renderer and the renderer before its window. SDL frees a renderer's textures along with it,
  // and a label destroyed later would hold a dead pointer.
  Owned<SDL_Window> m_window;
  Owned<SDL_Renderer> m_renderer;
  std::vector<Label> m_lines;
  Label m_buttonLabel;
  SDL_Rect m_button{};
  int m_w = 0, m_h = 0, m_lineSkip = 0;
};

// Box and face are both gone when this returns, as they must be before Show calls TTF_Quit.
bool ShowWithFace(const NoticeBox::Content& content) {
  Owned<TTF_Font> face = OpenFace(content.lang);
  if (!face) return false;
  Box box;
  if (!box.Open(content, face.get())) return false;
  box.WaitForAnswer();
  return true;
}

// The system's message box: where no face of ours can be found, it still shows Latin text.
bool ShowSystemBox(const NoticeBox::Content& content) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, content.button.c_str()}};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, content.title.c_str(), content.text.c_str(),
                               SDL_arraysize(buttons), buttons, nullptr};
  // With a single button its id tells nothing; the result says only whether the box was shown.
  int pressed = -1;
  return SDL_ShowMessageBox(&box, &pressed) == 0;
}

}  // namespace

bool NoticeBox::Show(const Content& content) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // TTF_Init counts its calls, so this pair leaves a caller's own start of SDL_ttf in place.
  const bool ttf = TTF_Init() == 0;
  // The system box needs no SDL_ttf, so it is tried even when TTF_Init failed.
  const bool shown = (ttf && ShowWithFace(content)) || ShowSystemBox(content);
  if (ttf) TTF_Quit();
  // SDL counts subsystem starts too, so video stays up for a caller that had already started it.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}

}  // namespace lm
