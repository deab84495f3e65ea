#include "window_atoms.h"

#include <array>
#include <cstddef>
#include <utility>

namespace zuk {

namespace {

// Each atom's name beside the member that holds it.
constexpr std::array<std::pair<const char*, Atom WindowAtoms::*>, 8> kNames = {{
    {"WM_PROTOCOLS", &WindowAtoms::wmProtocols},
    {"WM_DELETE_WINDOW", &WindowAtoms::wmDeleteWindow},
    {"_NET_WM_PING", &WindowAtoms::netWmPing},
    {"_NET_WM_NAME", &WindowAtoms::netWmName},
    {"UTF8_STRING", &WindowAtoms::utf8String},
    {"_MOTIF_WM_HINTS", &WindowAtoms::motifWmHints},
    {"_NET_WM_ICON", &WindowAtoms::netWmIcon},
    {"_NET_WM_PID", &WindowAtoms::netWmPid},
}};

}  // namespace

// A server that cannot intern a name sends an error, which the program's
// error handler makes fatal.
WindowAtoms internWindowAtoms(Display* display) {
  std::array<char*, kNames.size()> names{};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // XInternAtoms only reads the names; its parameter merely has no const.
    names[i] = const_cast<char*>(kNames[i].first);
  }
  std::array<Atom, kNames.size()> atoms{};
  XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, atoms.data());
  WindowAtoms result;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    result.*kNames[i].second = atoms[i];
  }
  return result;
}

}  // namespace zuk
