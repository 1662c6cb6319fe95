// SPDX-License-Identifier: MIT
#include "virtual_screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace {

// Starts a private Xvfb, learns its display number through a pipe and holds one Xlib connection
// for queries about windows, pointer and pixels. Failed X requests surface through one flag,
// xError, that the whole file shares: a method clears it, sends its requests, calls XSync so that
// pending errors have arrived, and only then reads it. The flag is a plain global, so these calls
// belong on one thread. Property reads go through longs(), which answers with an empty list where
// the other readers throw.
constexpr auto kServerStartTimeout = std::chrono::seconds(30);

// Xlib reports a failed request through a handler; the default one ends the
// process, which would skip the cleanup.
bool xError = false;
// Returning lets the failed call come back to its caller, which finds the flag set; Xlib ignores
// the returned value.
int recordError(Display*, XErrorEvent*) {
  xError = true;
  return 0;
}

// Reads the display number that Xvfb writes, once it is ready, to the
// descriptor given with -displayfd.
std::string readDisplayNumber(int fd, ChildProcess& xvfb) {
  // One deadline spans all the reads, so output that trickles in cannot stretch the wait.
  const Clock::time_point deadline = Clock::now() + kServerStartTimeout;
  std::string text;
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Besides ending the wait, this keeps a negative timeout from poll, which would take it as
    // "wait forever".
    if (left.count() <= 0) throw std::runtime_error("Xvfb did not report its display in time");
    pollfd p{fd, POLLIN, 0};
    // A timeout or an interrupting signal both lead back to the deadline check.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[64];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // Zero means that no write end is open any more, so no number can follow.
    if (n <= 0) {
      const std::optional<int> status = xvfb.waitForExit(std::chrono::seconds(1));
      throw std::runtime_error("Xvfb ended before it was ready: " +
                               (status ? describeStatus(*status) : "still running"));
    }
    // The number may arrive in parts: "1" and then "2\n" give "12", since only the newline ends
    // the loop.
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

// A property's 32-bit items (as Xlib hands them over: in longs).
std::vector<long> longs(Display* d, Window window, const char* property, Atom type, long count) {
  // Yields an empty list when the property is absent, has another type or format, or the window is
  // gone. `count` is the most items read, so a longer property comes back cut to that length.
  xError = false;
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const bool ok = XGetWindowProperty(d, window, XInternAtom(d, property, False), 0, count, False, type, &actualType,
                                     &format, &items, &after, &data) == Success;
  XSync(d, False);
  std::vector<long> result;
  if (ok && !xError && actualType == type && format == 32) {
    const auto* values = reinterpret_cast<const long*>(data);
    result.assign(values, values + items);
  }
  // Xlib may allocate data even when the type does not match, so it is freed whatever the checks
  // said.
  if (data != nullptr) XFree(data);
  return result;
}

}  // namespace

VirtualScreen::VirtualScreen() {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  xvfb_ = std::make_unique<ChildProcess>(
      Launch{{XVFB_PROGRAM, "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
             environmentWith({}),
             -1,
             ready[1]});
  // The parent's copy of the write end must go, or the pipe would stay open after Xvfb ended and
  // the read would never see its end.
  close(ready[1]);
  try {
    display_ = ":" + readDisplayNumber(ready[0], *xvfb_);
  } catch (...) {
    close(ready[0]);
    throw;
  }
  close(ready[0]);
  // The handler is process-wide, so it serves the connections of all VirtualScreen objects.
  XSetErrorHandler(recordError);
  connection_ = XOpenDisplay(display_.c_str());
  if (connection_ == nullptr) throw std::runtime_error("cannot connect to Xvfb on " + display_);
}

VirtualScreen::~VirtualScreen() {
  // The body runs before the members are destroyed, so the connection closes while xvfb_ still
  // exists.
  if (connection_ != nullptr) XCloseDisplay(connection_);
}

QSize VirtualScreen::size() const {
  const int screen = DefaultScreen(connection_);
  return {DisplayWidth(connection_, screen), DisplayHeight(connection_, screen)};
}

QRect VirtualScreen::windowGeometry(unsigned long window) const {
  xError = false;
  XWindowAttributes attributes{};
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, which under a window manager may be the
  // frame. Translating the window's own (0, 0) to the root gives screen pixels in both cases.
  const bool ok = XGetWindowAttributes(connection_, window, &attributes) != 0 &&
                  XTranslateCoordinates(connection_, window, DefaultRootWindow(connection_), 0, 0, &x, &y, &child);
  XSync(connection_, False);
  if (!ok || xError) throw std::runtime_error("no geometry for window " + std::to_string(window));
  return {x, y, attributes.width, attributes.height};
}

// The property's order differs from that of QMargins, which takes left, top, right, bottom: {1, 1,
// 20, 5} becomes QMargins(1, 20, 1, 5).
std::optional<QMargins> VirtualScreen::frameExtents(unsigned long window) const {
  const std::vector<long> e = longs(connection_, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
  if (e.size() != 4) return std::nullopt;
  // left, right, top, bottom
  return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
}

// The root names the manager's check window, which names itself.
bool VirtualScreen::windowManagerRuns() const {
  const std::vector<long> check =
      longs(connection_, DefaultRootWindow(connection_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  // Asking the named window too rules out a leftover root property: if that window is gone, the
  // second read is empty and the comparison fails.
  return check.size() == 1 &&
         longs(connection_, static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1) == check;
}

std::vector<long> VirtualScreen::motifHints(unsigned long window) const {
  const Atom hints = XInternAtom(connection_, "_MOTIF_WM_HINTS", False);
  return longs(connection_, window, "_MOTIF_WM_HINTS", hints, 5);
}

void VirtualScreen::writeMotifHints(unsigned long window, const std::vector<long>& hints) const {
  xError = false;
  const Atom atom = XInternAtom(connection_, "_MOTIF_WM_HINTS", False);
  // Format 32 makes Xlib read an array of longs, whatever their size, which is why the hints are
  // held as such.
  XChangeProperty(connection_, window, atom, atom, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(hints.data()),
                  static_cast<int>(hints.size()));
  XSync(connection_, False);
  if (xError) throw std::runtime_error("cannot write the Motif WM hints of window " + std::to_string(window));
}

QPoint VirtualScreen::pointer() const {
  Window root = 0, child = 0;
  int x = 0, y = 0, windowX = 0, windowY = 0;
  unsigned buttons = 0;
  if (!XQueryPointer(connection_, DefaultRootWindow(connection_), &root, &child, &x, &y, &windowX, &windowY, &buttons))
    throw std::runtime_error("the pointer is on another screen");
  return {x, y};
}

// The area must lie within the screen, or the server refuses the request and this throws.
QImage VirtualScreen::capture(const QRect& area) const {
  xError = false;
  XImage* image =
      XGetImage(connection_, DefaultRootWindow(connection_), area.x(), area.y(), static_cast<unsigned>(area.width()),
                static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
  XSync(connection_, False);
  if (image == nullptr || xError) {
    if (image != nullptr) XDestroyImage(image);
    throw std::runtime_error("cannot read the screen's pixels");
  }
  if (image->bits_per_pixel != 32 || image->red_mask != 0xff0000 || image->green_mask != 0xff00 ||
      image->blue_mask != 0xff || image->byte_order != LSBFirst) {
    XDestroyImage(image);
    throw std::runtime_error("the screen is not 24-bit true colour in 32-bit pixels");
  }
  QImage result(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    // Rows are found by bytes_per_line, as they may be padded beyond the width.
    const auto* from = reinterpret_cast<const quint32*>(image->data + y * image->bytes_per_line);
    auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
    // Format_RGB32 wants the top byte set: 0x00ffff00 becomes 0xffffff00, which equals qRgb(255,
    // 255, 0).
    for (int x = 0; x < area.width(); ++x) to[x] = 0xff000000u | from[x];
  }
  XDestroyImage(image);
  return result;
}

}  // namespace e2e
