#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zuk {

// Pixels grabbed from the screen, whatever its depth, as 32-bit pixels in
// the order blue, green, red, unused, each channel widened to 8 bits.
struct Grab {
  std::vector<std::uint8_t> pixels;
  int width;
  int height;
  int rowBytes;
  // How far a channel may lie from the colour the program was asked to show
  // because the screen has fewer levels: one level of its coarsest channel
  // (8 for 5 bits), 0 at 8 bits a channel.
  int tolerance;
  std::uint32_t at(int x, int y) const;  // 0xRRGGBB
};

// The test's own connection to the X server: reads windows' properties, grabs the screen and sends real input through
// XTest.
class TestDisplay {
 public:
  explicit TestDisplay(const std::string& name);
  ~TestDisplay();
  TestDisplay(const TestDisplay&) = delete;
  TestDisplay& operator=(const TestDisplay&) = delete;

  Display* get() const { return display_; }
  Window root() const { return DefaultRootWindow(display_); }

  // The position of `window`'s top left corner on the screen.
  void position(Window window, int& x, int& y);
  XWindowAttributes attributes(Window window);
  // The child of the root that holds `window`: the frame a window manager
  // put around it, or the window itself where none did.
  Window topLevel(Window window);

  std::vector<unsigned char> property(Window window, const char* name, Atom& type, int& format);
  std::vector<long> longsProperty(Window window, const char* name);
  std::string textProperty(Window window, const char* name);

  Grab grab(int x, int y, int width, int height);

  void moveTo(int x, int y);
  void button(unsigned button, bool press);
  // Waits until no client holds the pointer. NOTE: a window manager that
  // focuses on click freezes the pointer on a press and replays the press
  // later, so a key typed right after a click could reach the window first.
  void waitUntilPointerFree();
  // Presses and releases the key of `keysym`, with Shift where the keymap
  // has it on the shifted level.
  void typeKeysym(KeySym keysym);
  void typeCharacter(char character);
  void sendProtocol(Window window, const char* protocol, long time = CurrentTime);
  // Reads the events that arrive on this connection until one satisfies
  // `wanted`, and gives it; none after `limit`. The events before it are
  // passed over.
  std::optional<XEvent> waitForEvent(const std::function<bool(const XEvent&)>& wanted, std::chrono::milliseconds limit);

 private:
  Display* display_;
};

}  // namespace zuk
