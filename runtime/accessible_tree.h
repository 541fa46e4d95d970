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

// The window as a screen reader finds it, kept to what the eye sees:
// - the window is a frame named by its title; its children are the controls
//   in view, named and described as the window says, in the player's
//   language, and a status bar that is never drawn (see Announcer);
// - a picture covered by an opaque control in front of it is not in view;
// - a group of pictures that take turns in one place reads as one object,
//   named by the member that shows; the members themselves are not there;
// - a control coming into view or leaving it is reported once, as Qt reports
//   it, and a control that left comes back as a new object, so that clients
//   which keep what they learnt of an object read its state afresh;
// - a control's help (its description) is there until the control has had
//   the focus once, and comes back when help is offered again.
class AccessibleTree {
public:
    using WidgetOf = std::function<QWidget&(std::string_view name, int index)>;

    AccessibleTree(QWidget& window, const FormDescription& description, const WidgetOf& widgetOf);
    ~AccessibleTree();
    AccessibleTree(const AccessibleTree&) = delete;
    AccessibleTree& operator=(const AccessibleTree&) = delete;

    // Reports what changed since the last update; run after every procedure.
    void update();

    // What the status bar holds; reported when it changes.
    void setStatus(const QString& status);
    // A sentence the screen reader says once.
    void say(const QString& sentence);
    // Every control's help is heard again on its next focus.
    void offerHelpAgain();

    // True where an opaque control in front of the widget hides all of it.
    static bool covered(const QWidget& widget);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vx
