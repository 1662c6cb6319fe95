// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(5);
constexpr auto kGraceAfterTerm = std::chrono::seconds(5);

// The pointers borrow from `strings`, which must outlive them. execve takes the null at the end as
// the end of the list.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (const std::string& s : strings) p.push_back(const_cast<char*>(s.c_str()));
  p.push_back(nullptr);
  return p;
}

// Between fork and exec only async-signal-safe calls.
[[noreturn]] void becomeChild(const Launch& launch, char* const* argv, char* const* envp, pid_t parent) {
  // Die with the test, also when it is killed at a ctest timeout.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that died before prctl ran would never trigger the signal; by then the child has
  // another parent, so it quits.
  if (getppid() != parent) _exit(127);
  const int devnull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (devnull >= 0) dup2(devnull, STDIN_FILENO);
  if (launch.stdoutFd >= 0) dup2(launch.stdoutFd, STDOUT_FILENO);
  if (launch.passAs3 >= 0) {
    // dup2 of 3 onto itself would change nothing and leave close-on-exec set, so that flag is
    // cleared instead; in the other branch the copy starts without it.
    if (launch.passAs3 == 3)
      fcntl(3, F_SETFD, 0);
    else
      dup2(launch.passAs3, 3);
  }
  execve(argv[0], argv, envp);
  // Reached only if execve failed. _exit leaves alone the stdio buffers and exit handlers copied
  // from the test.
  _exit(127);
}

}  // namespace

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> env = overrides;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // The "=" stays in the name, so that an override of DISPLAY= does not also drop a variable
    // whose name merely starts with DISPLAY.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool overridden = false;
    for (const std::string& o : overrides) overridden = overridden || o.starts_with(name);
    if (!overridden) env.push_back(entry);
  }
  return env;
}

ChildProcess::ChildProcess(const Launch& launch) {
  // Built before the fork because the child may not allocate memory after it.
  const std::vector<char*> argv = pointers(launch.argv);
  const std::vector<char*> envp = pointers(launch.env);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) becomeChild(launch, argv.data(), envp.data(), parent);
}

ChildProcess::~ChildProcess() { stop(); }

std::optional<int> ChildProcess::exitStatus() {
  // Once the child is reaped, its pid may belong to another process, so the status is kept and not
  // asked for again.
  if (status_) return status_;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
  return status_;
}

std::optional<int> ChildProcess::waitForExit(Clock::duration timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (!exitStatus() && Clock::now() < deadline) std::this_thread::sleep_for(kPollInterval);
  return exitStatus();
}

void ChildProcess::stop() {
  if (exitStatus()) return;
  kill(pid_, SIGTERM);
  if (waitForExit(kGraceAfterTerm)) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  status_ = status;
}

std::string describeStatus(int status) {
  if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "wait status " + std::to_string(status);
}

CommandResult runCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         Clock::duration timeout) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  CommandResult result;
  {
    // The child's destructor runs at the end of this block, which is what ends a command that
    // overran the timeout.
    ChildProcess child(Launch{argv, env, out[1], -1});
    // As long as the test holds this write end open, read would never report the end of the
    // output.
    close(out[1]);
    const Clock::time_point deadline = Clock::now() + timeout;
    bool open = true;
    while (open && Clock::now() < deadline) {
      pollfd p{out[0], POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      // The cast rounds down, so 1 ms is added to keep poll from spinning on a last fraction. A
      // timeout or an interrupting signal goes back to the loop's deadline check.
      if (poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n > 0)
        result.out.append(buffer, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EINTR)
        open = false;
    }
    const auto left = deadline - Clock::now();
    if (const std::optional<int> status =
            child.waitForExit(left > Clock::duration::zero() ? left : Clock::duration::zero())) {
      result.finished = true;
      result.status = *status;
    }
  }
  close(out[0]);
  return result;
}

}  // namespace e2e
