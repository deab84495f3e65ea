#include "random_input.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

namespace zuk {

namespace {

constexpr std::size_t kMostKeysHeld = 3;

// Keysyms that make the X server itself act rather than type: pointer keys
// (Shift+Num_Lock turns them on, and then the keypad clicks and
// double-clicks), ending the server, switching consoles, dropping grabs.
bool actsOnServer(KeySym keysym) {
  return (keysym >= 0xFEE0 && keysym <= 0xFEFF) || keysym == XK_Terminate_Server ||
         (keysym >= 0x1008FE01 && keysym <= 0x1008FE25);
}

}  // namespace

RandomInput::RandomInput(Display* display, int left, int top, int width, int height, unsigned seed)
    : display_(display),
      left_(left),
      top_(top),
      width_(width),
      height_(height),
      screenWidth_(DisplayWidth(display, DefaultScreen(display))),
      screenHeight_(DisplayHeight(display, DefaultScreen(display))),
      random_(seed) {
  // Without this, five taps of Shift would turn on sticky keys and a long
  // hold slow keys, and later keys would no longer arrive as sent.
  XkbChangeEnabledControls(display_, XkbUseCoreKbd, XkbAccessXKeysMask | XkbMouseKeysMask, 0);
  findKeys();
}

void RandomInput::findKeys() {
  int minKeycode = 0;
  int maxKeycode = 0;
  XDisplayKeycodes(display_, &minKeycode, &maxKeycode);
  int perKeycode = 0;
  KeySym* keysyms =
      XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode), maxKeycode - minKeycode + 1, &perKeycode);
  for (int keycode = minKeycode; keycode <= maxKeycode; ++keycode) {
    const KeySym* levels = keysyms + static_cast<std::ptrdiff_t>(keycode - minKeycode) * perKeycode;
    const bool usable =
        levels[0] != NoSymbol && levels[0] != XK_Escape && std::none_of(levels, levels + perKeycode, actsOnServer);
    if (usable) {
      keys_.push_back(static_cast<unsigned>(keycode));
    }
  }
  XFree(keysyms);
  XModifierKeymap* modifiers = XGetModifierMapping(display_);
  for (int modifier = 0; modifier < 8; ++modifier) {
    for (int i = 0; i < modifiers->max_keypermod; ++i) {
      const KeyCode keycode = modifiers->modifiermap[modifier * modifiers->max_keypermod + i];
      if (keycode != 0) {
        modifierMasks_[keycode] = 1U << modifier;
      }
    }
  }
  XFreeModifiermap(modifiers);
}

// What the program's own lookup would make of the key with `state`.
bool RandomInput::typesEscape(unsigned keycode, unsigned state) {
  XKeyEvent event{};
  event.type = KeyPress;
  event.display = display_;
  event.keycode = keycode;
  event.state = state;
  char bytes[32];
  KeySym keysym = NoSymbol;
  const int count = XLookupString(&event, bytes, sizeof bytes, &keysym, nullptr);
  return std::find(bytes, bytes + std::max(count, 0), '\x1b') != bytes + std::max(count, 0);
}

// A held key repeats, so every key held must stay clear of ESC under the
// modifiers that the new key adds.
bool RandomInput::safeToPress(unsigned keycode) {
  Window root = None;
  Window child = None;
  int rootX = 0;
  int rootY = 0;
  int x = 0;
  int y = 0;
  unsigned state = 0;
  XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &x, &y, &state);
  const auto mask = modifierMasks_.find(keycode);
  state = (state & 0xFF) | (mask != modifierMasks_.end() ? mask->second : 0);
  if (typesEscape(keycode, state)) {
    return false;
  }
  return std::none_of(keysHeld_.begin(), keysHeld_.end(),
                      [&](const auto& held) { return held.second && typesEscape(held.first, state); });
}

bool RandomInput::pressKey(Clock::time_point now, std::chrono::milliseconds holdFor) {
  const unsigned keycode = keys_[static_cast<std::size_t>(between(0, static_cast<int>(keys_.size()) - 1))];
  if (keysHeld_[keycode] || !safeToPress(keycode)) {
    ++counts_["keys left out (held already, or would type ESC)"];
    return false;
  }
  XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
  keysHeld_[keycode] = true;
  later_.push_back({now + holdFor, Later::Kind::KeyUp, keycode, 0, 0});
  return true;
}

void RandomInput::moveTo(int x, int y) { XTestFakeMotionEvent(display_, -1, x, y, CurrentTime); }

// Anywhere over the window, the sunken edge and the far corners included;
// near the top left corner a third of the time, where the pace is fastest.
void RandomInput::moveInside(int steps) {
  for (int i = 0; i < steps; ++i) {
    const bool nearCorner = between(0, 2) == 0;
    moveTo(left_ + between(0, nearCorner ? 40 : width_ - 1), top_ + between(0, nearCorner ? 40 : height_ - 1));
  }
}

void RandomInput::moveOutside() {
  int x = 0;
  int y = 0;
  do {
    x = between(0, screenWidth_ - 1);
    y = between(0, screenHeight_ - 1);
  } while (x >= left_ && x < left_ + width_ && y >= top_ && y < top_ + height_);
  moveTo(x, y);
}

// A press over the window and a release a little later; with `dragOut` the
// pointer leaves the window before the release, with moves on the way.
void RandomInput::click(Clock::time_point now, unsigned button, bool dragOut) {
  if (buttonsHeld_[button] || (button == Button1 && now - lastLeftPress_ < kLeftPressGap)) {
    return;
  }
  moveInside(1);
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  buttonsHeld_[button] = true;
  if (button == Button1) {
    lastLeftPress_ = now;
  }
  auto due = now + std::chrono::milliseconds(between(20, 200));
  if (dragOut) {
    for (int i = 0; i < between(2, 12); ++i) {
      due += std::chrono::milliseconds(between(5, 60));
      later_.push_back({due, Later::Kind::Move, 0, between(0, screenWidth_ - 1), between(0, screenHeight_ - 1)});
    }
  }
  later_.push_back({due, Later::Kind::ButtonUp, button, 0, 0});
  ++counts_[std::string(dragOut ? "drags" : "clicks") + " of button " + std::to_string(button)];
}

void RandomInput::wheel() {
  const auto button = static_cast<unsigned>(between(4, 7));
  for (int i = between(1, 5); i > 0; --i) {
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
  }
  ++counts_["wheel turns"];
}

void RandomInput::act(Clock::time_point now) {
  std::sort(later_.begin(), later_.end(), [](const Later& a, const Later& b) { return a.due < b.due; });
  auto due = later_.begin();
  for (; due != later_.end() && due->due <= now; ++due) {
    if (due->kind == Later::Kind::KeyUp) {
      XTestFakeKeyEvent(display_, due->code, False, CurrentTime);
      keysHeld_[due->code] = false;
    } else if (due->kind == Later::Kind::ButtonUp) {
      XTestFakeButtonEvent(display_, due->code, False, CurrentTime);
      buttonsHeld_[due->code] = false;
    } else {
      moveTo(due->x, due->y);
    }
  }
  later_.erase(later_.begin(), due);

  if (now >= nextAction_) {
    nextAction_ = now + std::chrono::milliseconds(between(5, 120));
    const int choice = between(0, 99);
    if (choice < 25) {
      if (pressKey(now, std::chrono::milliseconds(between(10, 80)))) {
        ++counts_["key taps"];
      }
    } else if (choice < 31) {
      const auto held = std::count_if(keysHeld_.begin(), keysHeld_.end(), [](const auto& key) { return key.second; });
      if (held < static_cast<long>(kMostKeysHeld) && pressKey(now, std::chrono::milliseconds(between(300, 3000)))) {
        ++counts_["key holds"];
      }
    } else if (choice < 61) {
      moveInside(between(1, 15));
      ++counts_["moves inside"];
    } else if (choice < 71) {
      moveOutside();
      ++counts_["moves outside"];
    } else if (choice < 81) {
      click(now, Button1, false);
    } else if (choice < 85) {
      click(now, static_cast<unsigned>(between(2, 3)), false);
    } else if (choice < 90) {
      click(now, between(0, 1) == 0 ? Button1 : Button3, true);
    } else {
      wheel();
    }
  }
  XFlush(display_);
}

void RandomInput::releaseAll() {
  for (auto& [keycode, held] : keysHeld_) {
    if (held) {
      XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
      held = false;
    }
  }
  for (auto& [button, held] : buttonsHeld_) {
    if (held) {
      XTestFakeButtonEvent(display_, button, False, CurrentTime);
      held = false;
    }
  }
  later_.clear();
  XSync(display_, False);
}

}  // namespace zuk
