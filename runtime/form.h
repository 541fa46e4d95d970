// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"
#include "form_description.h"

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace vx {

class AccessibleTree;
class Dispatcher;

// A window built from its description: every control created in its stated
// state, stacked front to back as listed, reachable by name.
class Form {
public:
    // The texts are shown as the installed catalogues translate them. Given
    // their language (e.g. "de", "pt_BR"), a control shows the picture
    // "<picture folder><language>/<file>" where the window has one, else
    // "<picture folder><file>"; no language means the latter always. A
    // control takes the font the window names for it in that language, if any.
    Form(const FormDescription& description, Dispatcher& dispatcher, const QString& language = {});
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Image& image(std::string_view name) const;
    ControlArray<Image>& images(std::string_view name) const;
    Label& label(std::string_view name) const;
    TextBox& textBox(std::string_view name) const;
    CommandButton& button(std::string_view name) const;
    Timer& timer(std::string_view name) const;

    // The window's outer size in twips, frame included.
    float Width() const;
    float Height() const;

    // The load event runs Form_Load; the window is shown afterwards unless
    // the procedure ended the program.
    void load(const std::function<void()>& Form_Load);

    // The window as a screen reader finds it, with its status and sentences.
    AccessibleTree& accessible() const;

    QWidget& window() const;
    // The widget behind a control, a line included (a timer has none), for
    // looking at the window as the player sees it.
    QWidget& widget(std::string_view name, int index = noIndex) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace vx
