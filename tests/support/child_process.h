#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zuk {

// A program that a test or a benchmark starts and ends: `argv` (its first
// word looked up on PATH when it names no path) with `environment` changes
// ("NAME=value" sets NAME, "NAME" alone removes it). Standard input and
// output go to /dev/null; standard error goes to a file of its own, read by
// standardError(). No other descriptor of this process reaches it but
// `keepFd`, for Xvfb's -displayfd. Killed, if still running, when destroyed.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int keepFd = -1);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }

  // The raw wait status once the process has ended; none while it runs.
  std::optional<int> status();
  bool running() { return !status(); }
  // Polls until the process has ended or `limit` has passed; its status then.
  std::optional<int> waitForExit(std::chrono::milliseconds limit);
  // Sends `signal`, unless the process has ended, and waits for its end.
  void stop(int signal);
  // All that the process has written to standard error so far.
  std::string standardError() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string errorFile_;
};

// How a wait status reads: "exit 0", "signal 11".
std::string describeStatus(int status);

}  // namespace zuk
