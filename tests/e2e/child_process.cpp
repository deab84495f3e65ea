/*
 * Starts a test's program with fork and execve, then tracks it until it ends. The constructor
 * makes a temporary file for standard error, builds the argument and environment pointer arrays,
 * and forks; the child sends standard input and output to /dev/null, closes descriptors 3 to 1023
 * except `keepFd`, and execs. `waitForExit` polls `waitpid` every 5 ms and caches the status, and
 * `running` and `kill` build on it. The destructor kills a child still running and removes the
 * error file.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Builds the child's environment before forking: only async-signal-safe
// calls may follow the fork.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  // An inherited entry is dropped when any change shares its name; a change without '=' such as
  // "DISPLAY" thus removes the variable, and the loop below adds back only changes holding '='.
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const std::string& change : changes) {
      replaced = replaced || change.substr(0, change.find('=')) == name;
    }
    if (!replaced) {
      result.push_back(text);
    }
  }
  for (const std::string& change : changes) {
    if (change.find('=') != std::string::npos) {
      result.push_back(change);
    }
  }
  return result;
}

// The pointers refer into `strings`, which must stay alive and unchanged until execve; the
// trailing null ends the array as execve requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  result.reserve(strings.size() + 1);
  for (std::string& s : strings) {
    result.push_back(s.data());
  }
  result.push_back(nullptr);
  return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           int keepFd) {
  // `mkstemp` fills in the X's in place, so `pattern` then holds the created file's name.
  char pattern[] = "/tmp/e2e-stderr-XXXXXX";
  const int errorFd = mkstemp(pattern);
  if (errorFd < 0) {
    throw std::runtime_error("cannot make a file for standard error");
  }
  errorFile_ = pattern;
  std::vector<std::string> arguments = argv;
  std::vector<std::string> environmentStrings = mergedEnvironment(environment);
  std::vector<char*> argumentPointers = pointers(arguments);
  std::vector<char*> environmentPointers = pointers(environmentStrings);
  pid_ = fork();
  if (pid_ == 0) {
    const int nullFd = open("/dev/null", O_RDWR);
    dup2(nullFd, STDIN_FILENO);
    dup2(nullFd, STDOUT_FILENO);
    dup2(errorFd, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd) {
      if (fd != keepFd) {
        close(fd);
      }
    }
    // execve does no PATH search, so `argv[0]` must be a path; if it returns, `_exit(127)` ends
    // the child without running the parent's exit handlers.
    execve(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
    _exit(127);
  }
  // The parent closes its copy in either case; `standardError` later reads the file by name.
  close(errorFd);
  if (pid_ < 0) {
    throw std::runtime_error("cannot start " + argv.front());
  }
}

ChildProcess::~ChildProcess() {
  if (running()) {
    kill(SIGKILL);
    // Waiting after SIGKILL reaps the child before the file is removed.
    waitForExit(std::chrono::seconds(10));
  }
  unlink(errorFile_.c_str());
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!status_) {
    int status = 0;
    // Once reaped, the status is cached, so later calls never wait on the finished pid again.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = status;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status_;
}

// A zero limit means one poll with no sleep.
bool ChildProcess::running() { return !waitForExit(std::chrono::milliseconds(0)); }

void ChildProcess::kill(int signal) {
  if (running()) {
    ::kill(pid_, signal);
  }
}

std::string ChildProcess::standardError() const {
  std::ifstream file(errorFile_);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
