/*
 * Starts a child program with an environment built from this process's plus additions, standard
 * input and output on /dev/null and standard error on a file, then tracks its wait status. The
 * constructor forks and execs; status() polls with WNOHANG and caches the first status it reaps;
 * waitForExit() repeats that poll; stop() kills and reaps with a blocking wait; the destructor
 * kills with SIGKILL if no status has been reaped yet. Once status_ is set, waitpid is not called
 * again, since a reaped pid cannot be waited for twice.
 */
#include "spawned_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace {

// Builds everything the child needs before the fork: only async-signal-safe
// calls may follow it.
std::vector<std::string> environmentWith(const std::vector<std::string>& additions) {
  // Additions come first. An inherited entry is dropped when any addition starts with its name
  // including the '=': with DISPLAY=:0 inherited and DISPLAY=:5 added, the name "DISPLAY=" matches
  // and only :5 remains. An inherited entry with no '=' gets an empty name, which every addition
  // starts with, so it is dropped whenever there are additions.
  std::vector<std::string> result(additions);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('=') + 1);
    bool replaced = false;
    for (const std::string& addition : additions) {
      replaced = replaced || addition.starts_with(name);
    }
    if (!replaced) {
      result.push_back(text);
    }
  }
  return result;
}

// The pointers point into `strings`, so they stay valid only while those strings live unchanged;
// the trailing null ends the list as exec requires.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> result;
  result.reserve(strings.size() + 1);
  for (std::string& text : strings) {
    result.push_back(text.data());
  }
  result.push_back(nullptr);
  return result;
}

}  // namespace

SpawnedProcess::SpawnedProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                               const std::string& errorFile, int keepFd) {
  std::vector<std::string> arguments = argv;
  std::vector<std::string> variables = environmentWith(environment);
  std::vector<char*> argumentPointers = pointersTo(arguments);
  std::vector<char*> variablePointers = pointersTo(variables);
  // O_CLOEXEC keeps these descriptors out of the executed program; dup2 gives the new standard
  // descriptors no close-on-exec flag, so those copies survive.
  const int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
  const int errorFd =
      errorFile.empty() ? nullFd : open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (nullFd < 0 || errorFd < 0) {
    throw std::runtime_error("cannot open /dev/null or " + errorFile);
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(nullFd, STDIN_FILENO);
    dup2(nullFd, STDOUT_FILENO);
    dup2(errorFd, STDERR_FILENO);
    // Clearing FD_CLOEXEC is what lets `keepFd` outlive the exec when the caller created it
    // close-on-exec.
    if (keepFd >= 0) {
      fcntl(keepFd, F_SETFD, 0);
    }
    execvpe(argumentPointers[0], argumentPointers.data(), variablePointers.data());
    // Reached only if exec failed; _exit skips the parent's atexit handlers and stream flushes
    // that the forked copy inherited.
    _exit(127);
  }
  // The parent's copies are closed whether or not the fork worked; when no error file was given,
  // errorFd is nullFd and must not be closed twice.
  close(nullFd);
  if (errorFd != nullFd) {
    close(errorFd);
  }
  if (pid_ < 0) {
    throw std::runtime_error("cannot start " + argv.front());
  }
}

SpawnedProcess::~SpawnedProcess() {
  if (!status()) {
    stop(SIGKILL);
  }
}

std::optional<int> SpawnedProcess::status() {
  if (!status_) {
    int raw = 0;
    // WNOHANG makes waitpid return 0 while the child runs, so status_ stays empty until it has
    // ended.
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      status_ = raw;
    }
  }
  return status_;
}

std::optional<int> SpawnedProcess::waitForExit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!status() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return status_;
}

void SpawnedProcess::stop(int signal) {
  if (status()) {
    return;
  }
  kill(pid_, signal);
  int raw = 0;
  // Blocks until the signalled child is gone, so the status is always known after stop().
  waitpid(pid_, &raw, 0);
  status_ = raw;
}

std::string describeStatus(int status) {
  if (WIFEXITED(status)) {
    return "exit " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) {
    return "signal " + std::to_string(WTERMSIG(status));
  }
  return "status " + std::to_string(status);
}
