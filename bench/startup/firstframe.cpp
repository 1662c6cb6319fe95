// SPDX-License-Identifier: MIT
// Start-up to the first painted frame, game against baseline:
//
//   firstframe [--runs N] --game PROGRAM --baseline PROGRAM
//
// Starts an Xvfb display of its own (black root), then starts the two
// programs by turns, N times each after one uncounted warm-up start of each,
// alternating which goes first. For each start it takes the wall time from
// spawning the process until its window's first frame is on the screen,
// then kills the process and waits until the window is gone. Prints the
// median and the minimum of each program and their ratios.
//
// The sign of the first frame, read from the root window every millisecond:
// a top-level window of at least 920 x 670 is mapped, and in its left 64
// columns some pixel of the menu bar (the rows above the 920 x 670 client
// area) is not black, and the client area's top 96 rows hold the banner's
// yellow (its first letter) for the game and any non-black pixel for the
// baseline. Qt's windows have no background of their own, so until the first
// flush the window reads as the black root; Qt flushes the whole window at
// once, so the strip read stands for the frame.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClientWidth = 920;
constexpr int kClientHeight = 670;
constexpr int kProbeColumns = 64;    // the banner's first letter cell and the menu's title above it
constexpr int kBannerBandRows = 96;  // the banner's top band, above the credits line
constexpr auto kPollInterval = std::chrono::milliseconds(1);
constexpr auto kStartTimeout = std::chrono::seconds(20);
constexpr auto kExitTimeout = std::chrono::seconds(5);

enum class ClientSign { bannerYellow, anyColour };

struct Program {
  std::string name;
  std::string path;
  ClientSign sign;
  std::vector<double> ms;
};

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// A window that vanishes between its event and our request is no error.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

pid_t spawn(const std::string& path, const std::vector<std::string>& env) {
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (rc != 0) throw std::runtime_error("cannot start " + path + ": " + std::strerror(rc));
  return pid;
}

// Kills the process, if still running, when it goes out of scope.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { stop(); }

  bool exited() {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = 0;
    return pid_ == 0;
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_;
};

// An Xvfb server on a free display number, with a black root.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-br", "-nolisten", "tcp",
                          nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addclose(&quiet, fds[0]);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    close(fds[1]);
    if (rc != 0) {
      close(fds[0]);
      throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(rc));
    }
    // Xvfb writes the display number once it accepts clients.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
      stop();
      throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() { stop(); }

  const std::string& name() const { return name_; }

 private:
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  pid_t pid_ = 0;
  std::string name_;
};

struct Placement {
  Window window = None;
  int x = 0, y = 0, width = 0, height = 0;
};

class Probe {
 public:
  explicit Probe(const std::string& display) : dpy_(XOpenDisplay(display.c_str())) {
    if (!dpy_) throw std::runtime_error("cannot open display " + display);
    XSetErrorHandler(ignoreXErrors);
    root_ = DefaultRootWindow(dpy_);
    const Visual* visual = DefaultVisual(dpy_, DefaultScreen(dpy_));
    red_ = visual->red_mask;
    green_ = visual->green_mask;
    blue_ = visual->blue_mask;
    XSelectInput(dpy_, root_, SubstructureNotifyMask);
    XSync(dpy_, False);
    env_ = childEnvironment(display);
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  ~Probe() { XCloseDisplay(dpy_); }

  // One start of the program: milliseconds from spawning it to its first frame.
  double measure(const Program& program) {
    dropEvents();
    const Clock::time_point t0 = Clock::now();
    Child child(spawn(program.path, env_));
    Placement placed;
    Clock::time_point next = t0;
    for (;;) {
      readEvents(placed);
      if (placed.window != None && painted(placed, program.sign)) break;
      if (child.exited()) throw std::runtime_error(program.path + " exited before its first frame");
      if (Clock::now() - t0 > kStartTimeout) throw std::runtime_error(program.path + " showed no frame in time");
      next += kPollInterval;
      std::this_thread::sleep_until(next);
    }
    const double ms = msSince(t0);
    child.stop();
    waitUntilGone(placed.window);
    return ms;
  }

 private:
  static std::vector<std::string> childEnvironment(const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string var = *e;
      if (var.starts_with("DISPLAY=") || var.starts_with("QT_QPA_PLATFORM=") || var.starts_with("WAYLAND_DISPLAY="))
        continue;
      env.push_back(var);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("QT_QPA_PLATFORM=xcb");
    return env;
  }

  void dropEvents() {
    XSync(dpy_, False);
    XEvent ev;
    while (XPending(dpy_)) XNextEvent(dpy_, &ev);
  }

  // Takes the first mapped top-level of client-area size as the program's
  // window and follows its moves and resizes.
  void readEvents(Placement& placed) {
    XEvent ev;
    while (XPending(dpy_)) {
      XNextEvent(dpy_, &ev);
      if (ev.type == MapNotify && placed.window == None && !ev.xmap.override_redirect) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy_, ev.xmap.window, &a) && a.width >= kClientWidth && a.height > kClientHeight)
          placed = {ev.xmap.window, a.x, a.y, a.width, a.height};
      } else if (ev.type == ConfigureNotify && ev.xconfigure.window == placed.window) {
        placed = {placed.window, ev.xconfigure.x, ev.xconfigure.y, ev.xconfigure.width, ev.xconfigure.height};
      }
    }
  }

  bool painted(const Placement& placed, ClientSign sign) {
    const int menuRows = placed.height - kClientHeight;
    const int rows = menuRows + kBannerBandRows;
    const Screen* screen = DefaultScreenOfDisplay(dpy_);
    if (placed.x < 0 || placed.y < 0 || placed.x + kProbeColumns > screen->width || placed.y + rows > screen->height)
      throw std::runtime_error("the window is not wholly on the screen");
    XImage* image = XGetImage(dpy_, root_, placed.x, placed.y, kProbeColumns, rows, AllPlanes, ZPixmap);
    if (!image) return false;
    if (image->bits_per_pixel != 32) {
      XDestroyImage(image);
      throw std::runtime_error("the display is not 24-bit colour");
    }
    const bool menuDrawn = anyPixel(image, 0, menuRows, [](std::uint32_t p) { return p != 0; });
    const std::uint32_t yellow = red_ | green_;
    const bool clientDrawn =
        sign == ClientSign::bannerYellow
            ? anyPixel(image, menuRows, rows, [yellow](std::uint32_t p) { return p == yellow; })
            : anyPixel(image, menuRows, rows, [](std::uint32_t p) { return p != 0; });
    XDestroyImage(image);
    return menuDrawn && clientDrawn;
  }

  // Whether a pixel of rows [from, to) of the image, reduced to its colour
  // bits, passes the test.
  template <typename Test>
  bool anyPixel(const XImage* image, int from, int to, Test test) const {
    const std::uint32_t colour = red_ | green_ | blue_;
    for (int y = from; y < to; ++y) {
      const char* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
      for (int x = 0; x < image->width; ++x) {
        std::uint32_t p;
        std::memcpy(&p, row + 4 * x, sizeof p);
        if (test(p & colour)) return true;
      }
    }
    return false;
  }

  // The next start must begin on a black screen.
  void waitUntilGone(Window window) {
    const Clock::time_point t0 = Clock::now();
    XEvent ev;
    for (;;) {
      while (XPending(dpy_)) {
        XNextEvent(dpy_, &ev);
        if (ev.type == DestroyNotify && ev.xdestroywindow.window == window) return;
      }
      if (Clock::now() - t0 > kExitTimeout) throw std::runtime_error("the killed program's window stayed");
      pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
      poll(&fd, 1, 10);
    }
  }

  Display* dpy_;
  Window root_;
  unsigned long red_, green_, blue_;
  std::vector<std::string> env_;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: firstframe [--runs N] --game PROGRAM --baseline PROGRAM\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
  int runs = 20;
  Program game{"game", "", ClientSign::bannerYellow, {}};
  Program baseline{"baseline", "", ClientSign::anyColour, {}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 == argc) usage();
    const char* value = argv[++i];
    if (arg == "--runs")
      runs = std::atoi(value);
    else if (arg == "--game")
      game.path = value;
    else if (arg == "--baseline")
      baseline.path = value;
    else
      usage();
  }
  if (runs < 1 || game.path.empty() || baseline.path.empty()) usage();
  for (const Program* p : {&game, &baseline})
    if (access(p->path.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "firstframe: %s is no program\n", p->path.c_str());
      return 2;
    }

  try {
    VirtualDisplay display;
    Probe probe(display.name());
    probe.measure(game);
    probe.measure(baseline);
    for (int i = 0; i < runs; ++i) {
      Program& first = i % 2 ? baseline : game;
      Program& second = i % 2 ? game : baseline;
      first.ms.push_back(probe.measure(first));
      second.ms.push_back(probe.measure(second));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "firstframe: %s\n", e.what());
    return 1;
  }

  std::printf("start-up to first painted frame, %d starts each, interleaved\n", runs);
  std::printf("%-10s %10s %10s\n", "", "median ms", "min ms");
  for (const Program* p : {&game, &baseline})
    std::printf("%-10s %10.1f %10.1f\n", p->name.c_str(), median(p->ms), minimum(p->ms));
  std::printf("%-10s %10.2f %10.2f\n", "ratio", median(game.ms) / median(baseline.ms),
              minimum(game.ms) / minimum(baseline.ms));
  return 0;
}
