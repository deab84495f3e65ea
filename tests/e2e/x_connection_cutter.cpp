#include "x_connection_cutter.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zuk {

namespace {

// Display numbers well above those that the tests' servers take from 0 up.
constexpr int kFirstDisplay = 600;
constexpr int kDisplaysTried = 1000;

std::string socketPath(int display) { return "/tmp/.X11-unix/X" + std::to_string(display); }

// The abstract socket of a display (the path with a leading zero byte, in
// no file system). Xlib tries it first and falls back on the socket file
// only when nothing listens there, so it alone serves the client.
int listenOnAbstractSocket(int display) {
  const std::string name = socketPath(display);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    throw std::runtime_error("cannot make a socket for the connection cutter");
  }
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(fd, 1) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A display number that no server has, neither by its socket file, its lock
// file nor its abstract socket; listening on it claims it.
int listenOnFreeDisplay(int& display) {
  for (display = kFirstDisplay; display < kFirstDisplay + kDisplaysTried; ++display) {
    const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
    if (access(socketPath(display).c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0) {
      continue;
    }
    if (const int fd = listenOnAbstractSocket(display); fd >= 0) {
      return fd;
    }
  }
  throw std::runtime_error("no free display number for the connection cutter");
}

int connectTo(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    return -1;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Writes all of `bytes`; false once the other side has gone.
bool sendAll(int fd, const std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t sent = send(fd, bytes, count, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) {
      continue;
    }
    if (sent <= 0) {
      return false;
    }
    bytes += sent;
    count -= static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace

XConnectionCutter::XConnectionCutter(const std::string& serverDisplay, CutRule cutHere, ServerWatch watchServer)
    : serverSocket_(socketPath(std::stoi(serverDisplay.substr(1)))),
      cutHere_(std::move(cutHere)),
      watchServer_(std::move(watchServer)) {
  int display = 0;
  listener_ = listenOnFreeDisplay(display);
  char name[16];
  std::snprintf(name, sizeof name, ":%d", display);
  display_ = name;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    close(listener_);
    throw std::runtime_error("cannot make a pipe for the connection cutter");
  }
  stopRead_ = fds[0];
  stopWrite_ = fds[1];
  try {
    thread_ = std::thread([this] { run(); });
  } catch (...) {
    close(listener_);
    close(stopRead_);
    close(stopWrite_);
    throw;
  }
}

XConnectionCutter::~XConnectionCutter() {
  stop();
  close(stopRead_);
  close(stopWrite_);
}

void XConnectionCutter::stop() {
  if (thread_.joinable()) {
    const char byte = 0;
    static_cast<void>(write(stopWrite_, &byte, 1));
    thread_.join();
  }
}

// Serves one client: the listening socket closes once it has come.
void XConnectionCutter::run() {
  std::array<pollfd, 2> waits{{{stopRead_, POLLIN, 0}, {listener_, POLLIN, 0}}};
  while (poll(waits.data(), waits.size(), -1) < 0 && errno == EINTR) {
  }
  const int client = waits[0].revents == 0 ? accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC) : -1;
  close(listener_);
  if (client < 0) {
    return;
  }
  const int server = connectTo(serverSocket_);
  if (server >= 0) {
    relay(client, server);
    close(server);
  }
  close(client);
}

void XConnectionCutter::relay(int client, int server) {
  XRequestStream requests;
  std::optional<XServerStream> answers;  // once the client's set-up gave the byte order
  std::array<std::uint8_t, 65536> buffer{};
  for (;;) {
    std::array<pollfd, 3> waits{{{stopRead_, POLLIN, 0}, {client, POLLIN, 0}, {server, POLLIN, 0}}};
    if (poll(waits.data(), waits.size(), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      return;
    }
    if (waits[0].revents != 0) {
      return;
    }
    if (waits[1].revents != 0) {
      const ssize_t count = read(client, buffer.data(), buffer.size());
      if (count <= 0) {
        return;
      }
      requests.append(buffer.data(), static_cast<std::size_t>(count));
      while (const std::optional<XClientMessage> message = requests.next()) {
        if (message->setUp) {
          answers.emplace(message->bigEndian);
        }
        if (cutHere_(*message) || !sendAll(server, message->bytes.data(), message->bytes.size())) {
          return;
        }
      }
    }
    if (waits[2].revents != 0) {
      const ssize_t count = read(server, buffer.data(), buffer.size());
      if (count <= 0 || !sendAll(client, buffer.data(), static_cast<std::size_t>(count))) {
        return;
      }
      if (watchServer_ && answers) {
        answers->append(buffer.data(), static_cast<std::size_t>(count));
        while (const std::optional<XServerMessage> message = answers->next()) {
          watchServer_(*message);
        }
      }
    }
  }
}

}  // namespace zuk
