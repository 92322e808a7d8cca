#pragma once

namespace lm {

// Registers every component kind the game's scene files use: the UI framework's, the boot
// loader, the app, the on-screen log, the loading screen and the root components of the lobby
// and room scenes. Safe to call more than once; call it before any layout loads.
void RegisterCoreComponents();

}  // namespace lm
