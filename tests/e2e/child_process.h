#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program that a test starts and ends. Its standard error goes to a file
// that the test can read; standard output is discarded. Killed, if still
// running, when destroyed.
class ChildProcess {
 public:
  // Starts `argv` with `environment` added to this process's environment
  // ("NAME=value"; an entry "NAME" alone removes NAME). `keepFd` is passed
  // on open, for -displayfd.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
               int keepFd = -1);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }

  // The raw wait status once the process has ended, polled until `limit`.
  std::optional<int> waitForExit(std::chrono::milliseconds limit);
  bool running();
  void kill(int signal);
  std::string standardError() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string errorFile_;
};
