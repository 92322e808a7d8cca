#include "engine/render/WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace lm {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

bool g_xFailed = false;

int NoteXError(Display*, XErrorEvent*) {
  g_xFailed = true;
  return 0;
}

// The window named by `owner`'s _NET_SUPPORTING_WM_CHECK property, or None.
Window SupportingWindow(Display* d, Window owner, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  Window out = None;
  if (XGetWindowProperty(d, owner, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data) {
    out = *reinterpret_cast<Window*>(data);
  }
  if (data) XFree(data);
  return out;
}

// A running EWMH window manager names a window of its own on the root, and that window names
// itself; a manager that died leaves the root's property pointing at a window that is gone.
bool X11ManagerRuns(Display* d) {
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  const Window child = SupportingWindow(d, DefaultRootWindow(d), check);
  if (child == None) return false;
  XSync(d, False);
  g_xFailed = false;
  XErrorHandler previous = XSetErrorHandler(NoteXError);
  const Window self = SupportingWindow(d, child, check);
  XSync(d, False);
  XSetErrorHandler(previous);
  return !g_xFailed && self == child;
}

}  // namespace
#endif

bool WindowManagerCheck::Runs(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return X11ManagerRuns(info.info.x11.display);
#endif
  return true;
}

}  // namespace lm
