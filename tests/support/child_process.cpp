/*
 * Starts a program with fork and execvpe, redirects its standard streams, and reaps it. The
 * constructor builds every string and pointer array before forking, so the child calls only dup2,
 * close_range, execvpe and _exit. status caches the first wait status that a non-blocking waitpid
 * reports; waitForExit and stop build on it, so the child is reaped once and status_ is never
 * cleared.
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

namespace zuk {

namespace {

// Builds the child's environment before forking: only async-signal-safe
// calls may follow the fork.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  // An inherited entry is dropped when any change names the same variable, meaning the text before
  // '=' or the whole change when it has none. Only changes that hold '=' are then appended. For
  // example, {"DISPLAY=:3", "SESSION_MANAGER"} drops both inherited variables and adds just
  // DISPLAY=:3.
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

// The pointers point into the strings' own buffers, so `strings` must stay alive and unchanged
// while they are used. The trailing nullptr ends the array, as execvpe requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  result.reserve(strings.size() + 1);
  for (std::string& text : strings) {
    result.push_back(text.data());
  }
  result.push_back(nullptr);
  return result;
}

// In the child: closes every descriptor from 3 up but `keepFd`.
void closeInheritedDescriptors(int keepFd) {
  // With keepFd 5, this closes 3 to 4 and then 6 upward. A keepFd below 3, including the default
  // -1, needs no gap.
  if (keepFd >= 3) {
    close_range(3, static_cast<unsigned>(keepFd) - 1, 0);
    close_range(static_cast<unsigned>(keepFd) + 1, ~0U, 0);
  } else {
    close_range(3, ~0U, 0);
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           int keepFd) {
  // mkostemp rewrites the XXXXXX in `pattern` in place, so `pattern` then holds the real file
  // name. O_CLOEXEC keeps both descriptors out of the new program; the dup2 copies on 0, 1 and 2
  // do not carry that flag.
  char pattern[] = "/tmp/zuk-stderr-XXXXXX";
  const int errorFd = mkostemp(pattern, O_CLOEXEC);
  if (errorFd < 0) {
    throw std::runtime_error("cannot make a file for standard error");
  }
  errorFile_ = pattern;
  const int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (nullFd < 0) {
    close(errorFd);
    unlink(errorFile_.c_str());
    throw std::runtime_error("cannot open /dev/null");
  }
  std::vector<std::string> arguments = argv;
  std::vector<std::string> environmentStrings = mergedEnvironment(environment);
  std::vector<char*> argumentPointers = pointers(arguments);
  std::vector<char*> environmentPointers = pointers(environmentStrings);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(nullFd, STDIN_FILENO);
    dup2(nullFd, STDOUT_FILENO);
    dup2(errorFd, STDERR_FILENO);
    closeInheritedDescriptors(keepFd);
    // execvpe returns only when it fails, and status then reads "exit 127".
    execvpe(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
    _exit(127);
  }
  close(nullFd);
  close(errorFd);
  if (pid_ < 0) {
    unlink(errorFile_.c_str());
    throw std::runtime_error("cannot start " + argv.front());
  }
}

// stop does nothing once the child has been reaped.
ChildProcess::~ChildProcess() {
  stop(SIGKILL);
  unlink(errorFile_.c_str());
}

std::optional<int> ChildProcess::status() {
  if (!status_) {
    int raw = 0;
    // With WNOHANG, waitpid returns 0 while the child runs; only a return equal to pid_ means the
    // child has been reaped.
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      status_ = raw;
    }
  }
  return status_;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!status() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return status_;
}

void ChildProcess::stop(int signal) {
  if (status()) {
    return;
  }
  kill(pid_, signal);
  int raw = 0;
  // This wait has no limit, so `signal` must be one that ends the process.
  waitpid(pid_, &raw, 0);
  status_ = raw;
}

// The file is opened by name, so this works both while the child runs and after it ends.
std::string ChildProcess::standardError() const {
  std::ifstream file(errorFile_);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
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

}  // namespace zuk
