// Writes every widget path the three root panel trees declare, one "<root object>\t<path>" line
// each, for the layout generator's check (tools/layout/build.py --paths): the panels' declarations
// are the one list of the paths a layout must hold.
//
//   lm_widget_paths FILE

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "lobby/LobbyOverlayRoot.h"
#include "room/RoomFieldRoot.h"
#include "room/RoomOverlayRoot.h"
#include "ui/PanelBase.h"

namespace {

void Write(std::ostream& out, const char* rootObject, const lm::PanelBase& tree) {
  for (const std::string& path : lm::PanelBase::Util::DeclaredPaths(tree)) out << rootObject << '\t' << path << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: lm_widget_paths FILE\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  Write(out, "RoomField", lm::RoomFieldRoot{});
  Write(out, "RoomOverlay", lm::RoomOverlayRoot{});
  Write(out, "LobbyOverlay", lm::LobbyOverlayRoot{});
  out.flush();
  if (!out) {
    std::cerr << "lm_widget_paths: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
