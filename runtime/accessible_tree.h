// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace vx {

class Announcer;

// The window as a screen reader finds it, kept to what the eye sees:
// - controls carry the names and descriptions the window gives them;
// - a picture covered by an opaque control in front of it is not showing;
// - a group of pictures that take turns in one place reads as one object,
//   named by the member that shows;
// - pictures coming into view or leaving it are reported once, after the
//   event that moved them, never at each step of a procedure;
// - a picture coming into view may be announced with a sentence.
class AccessibleTree {
public:
    using WidgetOf = std::function<QWidget&(std::string_view name, int index)>;
    // The sentence for a picture that came into view; empty for none.
    using Sentence = std::function<QString(std::string_view name, int index)>;

    AccessibleTree(QWidget& window, const FormDescription& description, const WidgetOf& widgetOf);
    ~AccessibleTree();
    AccessibleTree(const AccessibleTree&) = delete;
    AccessibleTree& operator=(const AccessibleTree&) = delete;

    // Reports what came into view or left it since the last update.
    void update();
    void announceWhenShown(Sentence sentence);

    // True where an opaque control in front of the widget hides all of it.
    static bool covered(const QWidget& widget);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vx
