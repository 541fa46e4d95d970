// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_probe.h"

#include <QLibrary>

namespace vx {

bool x11DisplayAnswers(const QByteArray& name)
{
    // The trailing 1 asks for major version 1 of the library. If any of the three functions cannot
    // be found, including when the library does not load, the display counts as not answering.
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connect = void* (*)(const char* name, int* screen);
    using HasError = int (*)(void* connection);
    using Disconnect = void (*)(void* connection);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return false;
    // A failed connection is an object too, which only reports its error.
    void* connection = connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    // A zero result is the only sign of a working connection. The object is disconnected either
    // way, because xcb returns an allocated connection even when it fails.
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
}

bool waylandDisplayAnswers()
{
    QLibrary wayland(QStringLiteral("wayland-client"), 0);
    using Connect = void* (*)(const char* name);
    using Disconnect = void (*)(void* display);
    const auto connect = reinterpret_cast<Connect>(wayland.resolve("wl_display_connect"));
    const auto disconnect = reinterpret_cast<Disconnect>(wayland.resolve("wl_display_disconnect"));
    if (!connect || !disconnect)
        return false;
    // With nullptr, libwayland picks the display itself. Unlike xcb, a failure here returns null,
    // so there is nothing to free.
    void* display = connect(nullptr);
    if (!display)
        return false;
    disconnect(display);
    return true;
}

} // namespace vx
