#pragma once

#include <functional>
#include <string>
#include <thread>

#include "x_request_stream.h"
#include "x_server_stream.h"

namespace zuk {

// A go-between for one X client and the test's X server, on a display
// number of its own, that can lose the server for the client at a chosen
// request: that request never reaches the server, and both connections are
// closed at once, as when the server goes away. Everything else passes
// unchanged, on a thread of its own, and a watcher may be told each whole
// message of the server to the client.
class XConnectionCutter {
 public:
  // Told each whole message of the client in turn (the connection set-up,
  // then each request); returns whether the cut comes at it. Runs on the
  // cutter's thread.
  using CutRule = std::function<bool(const XClientMessage&)>;

  // Told each whole message of the server in turn (the answer to the
  // set-up, then each error, reply and event). Runs on the cutter's thread.
  using ServerWatch = std::function<void(const XServerMessage&)>;

  XConnectionCutter(const std::string& serverDisplay, CutRule cutHere, ServerWatch watchServer = {});
  ~XConnectionCutter();
  XConnectionCutter(const XConnectionCutter&) = delete;
  XConnectionCutter& operator=(const XConnectionCutter&) = delete;

  // The DISPLAY value that reaches the cutter, such as ":600".
  const std::string& display() const { return display_; }

  // Closes the connections, if they still stand, and ends the thread; what
  // the rule saw may be read after it.
  void stop();

 private:
  void run();
  // Passes bytes both ways until the cut, either side closing, or stop().
  void relay(int client, int server);

  std::string serverSocket_;
  CutRule cutHere_;
  ServerWatch watchServer_;
  std::string display_;
  int listener_ = -1;
  int stopRead_ = -1;
  int stopWrite_ = -1;
  std::thread thread_;
};

}  // namespace zuk
