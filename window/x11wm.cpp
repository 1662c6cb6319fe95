// SPDX-License-Identifier: MIT
#include "window/x11wm.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace x11 {

namespace {

// The Motif WM hints: five 32-bit words, flags first.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFuncResize = 1u << 1;
constexpr std::uint32_t kFuncMinimize = 1u << 3;
constexpr std::uint32_t kFuncMaximize = 1u << 4;
constexpr std::uint32_t kFuncClose = 1u << 5;
// Border, resize handles, title, window menu, minimise and maximise buttons.
constexpr std::uint32_t kDecorEvery = 0x7e;
constexpr std::array<std::uint32_t, 5> kUnmovableHints{kHintsFunctions | kHintsDecorations,
                                                       kFuncResize | kFuncMinimize | kFuncMaximize | kFuncClose,
                                                       kDecorEvery, 0, 0};

constexpr auto kPollInterval = std::chrono::microseconds(250);

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Qt's own connection to the X server, or null off the xcb platform.
xcb_connection_t* connection() {
  const auto* native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return native ? native->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Atoms {
  xcb_atom_t motifHints, frameExtents, requestFrameExtents, supported, supportingWmCheck;
};

// Interned once: the program talks to one X server for its whole life.
const Atoms& atoms(xcb_connection_t* c) {
  static const Atoms a{atom(c, "_MOTIF_WM_HINTS"), atom(c, "_NET_FRAME_EXTENTS"),
                       atom(c, "_NET_REQUEST_FRAME_EXTENTS"), atom(c, "_NET_SUPPORTED"),
                       atom(c, "_NET_SUPPORTING_WM_CHECK")};
  return a;
}

// A property's 32-bit words; empty where it is missing or of another type.
std::vector<std::uint32_t> words(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                 std::uint32_t maxWords) {
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, maxWords), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {value, value + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
  const Reply<xcb_get_geometry_reply_t> reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A window manager runs when the root names a check window that names
// itself (a manager that has ended leaves a stale name behind).
bool managerTakesFrameRequests(xcb_connection_t* c, xcb_window_t root) {
  const Atoms& a = atoms(c);
  const std::vector<std::uint32_t> check = words(c, root, a.supportingWmCheck, XCB_ATOM_WINDOW, 1);
  if (check.size() != 1 || words(c, check[0], a.supportingWmCheck, XCB_ATOM_WINDOW, 1) != check) return false;
  const std::vector<std::uint32_t> supported = words(c, root, a.supported, XCB_ATOM_ATOM, 4096);
  return std::find(supported.begin(), supported.end(), a.requestFrameExtents) != supported.end();
}

}  // namespace

void declareUnmovable(WId window) {
  xcb_connection_t* c = connection();
  if (!c) return;
  const xcb_atom_t motifHints = atoms(c).motifHints;
  const auto id = static_cast<xcb_window_t>(window);
  if (std::ranges::equal(words(c, id, motifHints, motifHints, 5), kUnmovableHints)) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motifHints, motifHints, 32, kUnmovableHints.size(),
                      kUnmovableHints.data());
  xcb_flush(c);
}

std::optional<QMargins> requestFrameExtents(WId window, std::chrono::milliseconds timeout) {
  xcb_connection_t* c = connection();
  if (!c) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window);
  const xcb_window_t root = rootOf(c, id);
  if (root == XCB_WINDOW_NONE || !managerTakesFrameRequests(c, root)) return std::nullopt;

  const Atoms& a = atoms(c);
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = a.requestFrameExtents;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(c);

  // Qt reads this connection's events on a thread of its own, so the answer
  // is awaited by reading the property until it appears.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (const std::optional<QMargins> extents = frameExtents(window)) return extents;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

std::optional<QMargins> frameExtents(WId window) {
  xcb_connection_t* c = connection();
  if (!c) return std::nullopt;
  const std::vector<std::uint32_t> e =
      words(c, static_cast<xcb_window_t>(window), atoms(c).frameExtents, XCB_ATOM_CARDINAL, 4);
  if (e.size() != 4) return std::nullopt;
  // In the property's order: left, right, top, bottom.
  return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
}

// Runs for every event the window gets, pointer motion included: the cheap
// tests come first.
PropertyChange propertyChange(const void* message, WId window) {
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return PropertyChange::none;
  const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
  if (notify->window != static_cast<xcb_window_t>(window)) return PropertyChange::none;
  xcb_connection_t* c = connection();
  if (!c) return PropertyChange::none;
  const Atoms& a = atoms(c);
  if (notify->atom == a.motifHints) return PropertyChange::motifHints;
  if (notify->atom == a.frameExtents) return PropertyChange::frameExtents;
  return PropertyChange::none;
}

}  // namespace x11
