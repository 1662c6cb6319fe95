// SPDX-License-Identifier: MIT
// Programs started by the end-to-end tests: each one dies with the test
// process, and every wait on one gives up after a timeout.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using Clock = std::chrono::steady_clock;

struct Launch {
  std::vector<std::string> argv;
  // The whole environment, as "NAME=value".
  std::vector<std::string> env;
  // Descriptor that becomes the child's stdout; -1 keeps the test's own.
  int stdoutFd = -1;
  // Descriptor that the child gets as descriptor 3; -1 for none.
  int passAs3 = -1;
};

// This process's environment with `overrides` ("NAME=value") put in.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides);

// A started child process. The destructor ends it (SIGTERM, then SIGKILL)
// and reaps it unless it has already been waited for.
class ChildProcess {
 public:
  explicit ChildProcess(const Launch& launch);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The wait status once the child has ended, or nothing after `timeout`.
  std::optional<int> waitForExit(Clock::duration timeout);
  // The status if the child has ended by now, without waiting.
  std::optional<int> exitStatus();

 private:
  void stop();

  pid_t pid_;
  std::optional<int> status_;
};

// "exit code 0", "killed by signal 11"
std::string describeStatus(int status);

struct CommandResult {
  bool finished = false;  // false: killed at the timeout
  int status = 0;         // wait status, when finished
  std::string out;        // everything written to stdout
};

// Runs a short-lived command to its end, or kills it after `timeout`.
CommandResult runCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         Clock::duration timeout);

}  // namespace e2e
