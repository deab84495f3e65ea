#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace zuk {

// Random input through XTest of every kind a desktop sends to a window:
// taps and long holds of every key on the keyboard but ESC, modifiers
// included; moves inside and outside the window; left, middle and right
// clicks; drags out of the window with a button held; wheel steps.
//
// Never a double-click: two presses of the left button are at least
// kLeftPressGap apart, beyond the 500 ms of the double-click time. Never
// ESC either: a key is pressed only if, with the modifiers held, no key
// held would then type ESC (Ctrl+[ and Ctrl+3 do).
class RandomInput {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kLeftPressGap{700};

  // The window's inner area on the screen.
  RandomInput(Display* display, int left, int top, int width, int height, unsigned seed);

  // Sends what is due by `now`: the releases and moves that earlier
  // actions left for later, and a new action when its time has come.
  void act(Clock::time_point now);
  // Lets go of every key and button still held.
  void releaseAll();

  // How many actions of each kind were made.
  const std::map<std::string, long>& counts() const { return counts_; }

 private:
  struct Later {
    Clock::time_point due;
    enum class Kind { KeyUp, ButtonUp, Move } kind;
    unsigned code;  // keycode or button
    int x;
    int y;
  };

  void findKeys();
  bool safeToPress(unsigned keycode);
  bool typesEscape(unsigned keycode, unsigned state);
  bool pressKey(Clock::time_point now, std::chrono::milliseconds holdFor);
  void click(Clock::time_point now, unsigned button, bool dragOut);
  void wheel();
  void moveInside(int steps);
  void moveOutside();
  void moveTo(int x, int y);
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  Display* display_;
  int left_;
  int top_;
  int width_;
  int height_;
  int screenWidth_;
  int screenHeight_;
  std::mt19937 random_;
  std::vector<unsigned> keys_;
  std::map<unsigned, unsigned> modifierMasks_;  // keycode to the modifier it sets
  std::map<unsigned, bool> keysHeld_;
  std::map<unsigned, bool> buttonsHeld_;
  std::vector<Later> later_;
  Clock::time_point nextAction_{};
  Clock::time_point lastLeftPress_{};
  std::map<std::string, long> counts_;
};

}  // namespace zuk
