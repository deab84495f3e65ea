#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program started by a benchmark: `argv` run with `environment` added to
// this process's environment ("NAME=value"). Standard input and output go
// to /dev/null, standard error to `errorFile` (/dev/null when empty).
// `keepFd` stays open in the child, for Xvfb's -displayfd. Killed, if still
// running, when destroyed.
class SpawnedProcess {
 public:
  SpawnedProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::string& errorFile = {}, int keepFd = -1);
  ~SpawnedProcess();
  SpawnedProcess(const SpawnedProcess&) = delete;
  SpawnedProcess& operator=(const SpawnedProcess&) = delete;

  pid_t pid() const { return pid_; }

  // The raw wait status once the process has ended; none while it runs.
  std::optional<int> status();
  // Polls until the process has ended or `limit` has passed.
  std::optional<int> waitForExit(std::chrono::milliseconds limit);
  // Sends `signal` and waits for the end.
  void stop(int signal);

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// How a wait status reads: "exit 0", "signal 11".
std::string describeStatus(int status);
