// SPDX-License-Identifier: MIT
#include "xdotool.h"

#include <stdexcept>

namespace e2e {

namespace {

// Turns each action into one xdotool command line, run to its end against the display given at
// construction. All methods go through run(), which throws on a timeout or a non-zero status, so a
// return means that xdotool reported success. Pointer actions first pass through pointerTo(),
// which needs the pointer's current place from the caller.
constexpr auto kCommandTimeout = std::chrono::seconds(20);

// "mousemove --sync" waits for the pointer to move, for 15 s if it is there
// already: no move where it is.
std::vector<std::string> pointerTo(QPoint screenPoint, QPoint pointer) {
  if (screenPoint == pointer) return {};
  return {"mousemove", "--sync", std::to_string(screenPoint.x()), std::to_string(screenPoint.y())};
}

}  // namespace

Xdotool::Xdotool(const std::string& display) : env_(environmentWith({"DISPLAY=" + display})) {}

std::string Xdotool::run(const std::vector<std::string>& args, Clock::duration timeout) const {
  std::vector<std::string> argv{XDOTOOL_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  // The arguments go over as a list; the joined string below serves only the error messages.
  const CommandResult result = runCommand(argv, env_, timeout);
  std::string command = "xdotool";
  for (const std::string& a : args) command += " " + a;
  if (!result.finished) throw std::runtime_error(command + ": no answer in time");
  if (result.status != 0) throw std::runtime_error(command + ": " + describeStatus(result.status));
  return result.out;
}

unsigned long Xdotool::findWindow(const std::string& titlePattern, Clock::duration timeout) const {
  const std::string out = run({"search", "--sync", "--onlyvisible", "--name", titlePattern}, timeout);
  // stoul stops at the newline after the first id, and throws if there is no number at all.
  return std::stoul(out);  // the first line's window id
}

void Xdotool::focus(unsigned long window) const {
  run({"windowfocus", "--sync", std::to_string(window)}, kCommandTimeout);
}

// No window is named, so the key goes to whichever has the focus; call focus() first.
void Xdotool::key(const std::string& name) const { run({"key", name}, kCommandTimeout); }

// "click --delay 0": no pause after the click.
void Xdotool::click(QPoint screenPoint, QPoint pointer) const {
  // Move and click share one command line, so the click waits for the synced move; at the target
  // already, only the click remains.
  std::vector<std::string> args = pointerTo(screenPoint, pointer);
  args.insert(args.end(), {"click", "--delay", "0", "1"});
  run(args, kCommandTimeout);
}

void Xdotool::press(QPoint screenPoint, QPoint pointer) const {
  std::vector<std::string> args = pointerTo(screenPoint, pointer);
  args.insert(args.end(), {"mousedown", "1"});
  run(args, kCommandTimeout);
}

void Xdotool::moveHeld(QPoint screenPoint, QPoint pointer) const {
  const std::vector<std::string> args = pointerTo(screenPoint, pointer);
  // An empty list means the pointer is there already, and xdotool would have no command to run.
  if (!args.empty()) run(args, kCommandTimeout);
}

void Xdotool::release() const { run({"mouseup", "1"}, kCommandTimeout); }

void Xdotool::resizeThenMove(unsigned long window, QSize size, QPoint screenPoint) const {
  const std::string id = std::to_string(window);
  // Chained in one process and without --sync, the move request follows the resize without waiting
  // for it to take effect.
  run({"windowsize", id, std::to_string(size.width()), std::to_string(size.height()), "windowmove", id,
       std::to_string(screenPoint.x()), std::to_string(screenPoint.y())},
      kCommandTimeout);
}

}  // namespace e2e
