// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "accessible_tree.h"
#include "character_limit.h"
#include "dispatcher.h"
#include "fonts.h"
#include "text.h"
#include "widgets.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx {

namespace {

// The stored value packs red in the low byte and blue in the high one, so 0x0000FF gives pure red.
// The system button face is matched first and taken from the application palette.
QColor colourOf(BgrColour bgr)
{
    if (bgr == systemButtonFace)
        return QApplication::palette().color(QPalette::Button);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The key of "Image1" with index 3 is "Image1#3"; controls without an index are stored under
// noIndex.
std::string keyOf(std::string_view name, int index) { return std::string(name) + '#' + std::to_string(index); }

// The back colour fills the window, base and button roles and the fore colour fills their text
// roles. Without autoFillBackground the widget would show its parent's background through it.
void paint(QWidget& widget, BgrColour fore, BgrColour back)
{
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, colourOf(back));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colourOf(fore));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Default and any value not listed fall through to the arrow.
Qt::CursorShape cursorOf(MousePointer pointer)
{
    switch (pointer) {
    case MousePointer::NoDrop: return Qt::ForbiddenCursor;
    case MousePointer::Crosshair: return Qt::CrossCursor;
    case MousePointer::Default: break;
    }
    return Qt::ArrowCursor;
}

// The control's own font, or the one it takes in the language.
const FontDescription& fontIn(const FormDescription& description, const ControlDescription& control,
                              const QString& language)
{
    // The first entry matching both the control's name and the language wins; otherwise the
    // control's own font is used.
    for (const FontInLanguage& f : description.fontsInLanguages)
        if (f.control == control.name && toQString(f.language) == language)
            return f.font;
    return control.font;
}

} // namespace

// Every widget is created as a child of window, which owns it. The maps hold only non-owning
// pointers to the widgets and the Control and Timer wrappers that refer to them, looked up by
// keyOf.
struct Form::Parts {
    Dispatcher& dispatcher;
    std::unique_ptr<QWidget> window;
    std::map<std::string, QWidget*> widgets;
    std::map<std::string, std::unique_ptr<Control>> controls;
    std::map<std::string, std::unique_ptr<Timer>> timers;
    std::map<std::string, ControlArray<Image>, std::less<>> imageArrays;
    std::unique_ptr<AccessibleTree> accessible;

    // Looks only under the noIndex key, so members of a control array are not found here. A
    // control of another kind throws the same logic_error as a missing one.
    template <class T>
    T& find(std::string_view name) const
    {
        const auto found = controls.find(keyOf(name, noIndex));
        T* control = found == controls.end() ? nullptr : dynamic_cast<T*>(found->second.get());
        if (!control)
            throw std::logic_error("the window has no control " + std::string(name) + " of that kind");
        return *control;
    }
};

Form::Form(const FormDescription& description, Dispatcher& dispatcher, const QString& language)
    : parts_(std::make_unique<Parts>(Parts{dispatcher, std::make_unique<QWidget>(), {}, {}, {}, {}, {}}))
{
    QWidget& window = *parts_->window;
    window.setWindowTitle(translated(description.name, description.caption));
    // Integer division drops the remainder, so both 4800 and 4814 twips give 320 pixels.
    window.resize(description.clientWidth / static_cast<int>(twipsPerPixel),
                  description.clientHeight / static_cast<int>(twipsPerPixel));
    paint(window, 0, description.backColour);
    // With an empty face the window keeps the application's default font.
    if (!description.font.face.empty())
        window.setFont(fontFor(description.font, description.standInFaces));

    // Controls that show the same file share one picture, read once.
    const QString pictures = toQString(description.pictureFolder);
    if (!language.isEmpty() && description.picturesInLanguage)
        description.picturesInLanguage(language);
    // Only files from the default folder are cached, keyed by full path; a file in a language
    // folder is read again for each control that uses it.
    std::map<QString, Picture> read;
    const auto pictureOf = [&](std::string_view name) {
        // With folder "pics/", language "fr" and name "logo.png", "pics/fr/logo.png" is tried
        // first, then "pics/logo.png". Only a file missing from the default folder throws.
        if (!language.isEmpty()) {
            const QString inLanguage = pictures + language + u'/' + toQString(name);
            if (QFile::exists(inLanguage))
                return Picture(inLanguage);
        }
        const QString file = pictures + toQString(name);
        if (!QFile::exists(file))
            throw std::logic_error("missing picture " + std::string(name));
        return read.try_emplace(file, file).first->second;
    };

    // Only text boxes and buttons take part in the tab order, each paired with its tab index.
    std::vector<std::pair<int, QWidget*>> focusOrder;
    for (const ControlDescription& d : description.controls) {
        const auto left = static_cast<float>(d.left), top = static_cast<float>(d.top);
        const auto width = static_cast<float>(d.width), height = static_cast<float>(d.height);
        QWidget* widget = nullptr;
        std::unique_ptr<Control> control;

        switch (d.kind) {
        case ControlKind::Image: {
            auto* picture = new PictureWidget(pictureOf(d.picture), &window);
            picture->setFocusPolicy(Qt::NoFocus);
            widget = picture;
            control = std::make_unique<Image>(*picture, left, top, width, height);
            break;
        }
        case ControlKind::Label: {
            auto* label = new RaisedLabel(&window);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            label->setMargin(0);
            label->setIndent(0);
            label->setFocusPolicy(Qt::NoFocus);
            widget = label;
            control = std::make_unique<Label>(*label, left, top, width, height);
            // The caption is translated under the form's name; a text box's initial text below is
            // not.
            label->setText(translated(description.name, d.text));
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(&window);
            edit->setFrame(false);
            // A maxLength of zero or less leaves Qt's own limit in place.
            if (d.maxLength > 0)
                limitToCharacters(*edit, d.maxLength);
            edit->setTextMargins(0, 0, 0, 0);
            edit->setText(toQString(d.text));
            widget = edit;
            control = std::make_unique<TextBox>(*edit, left, top, width, height);
            focusOrder.emplace_back(d.tabIndex, edit);
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = new PictureButton(pictureOf(d.picture), colourOf(d.backColour), &window);
            widget = button;
            control = std::make_unique<CommandButton>(*button, parts_->dispatcher, left, top, width, height);
            focusOrder.emplace_back(d.tabIndex, button);
            break;
        }
        case ControlKind::Line: {
            // Lines here run along one axis; the pen's width straddles the coordinate.
            auto* line = new LineWidget(colourOf(d.foreColour), &window);
            // For a line, width and height hold the second end point (x2, y2), not a size.
            const int x1 = pixelsOf(left), y1 = pixelsOf(top), x2 = pixelsOf(width), y2 = pixelsOf(height);
            // With w = 3, before = 1, so rows y1 − 1 to y1 + 1 are covered; with w = 2, rows y1 −
            // 1 and y1.
            const int w = d.lineWidthPixels, before = w / 2;
            // Any line whose ends differ in y is drawn vertically at x1, whatever x2 is.
            if (y1 == y2)
                line->setGeometry(std::min(x1, x2), y1 - before, std::abs(x2 - x1), w);
            else
                line->setGeometry(x1 - before, std::min(y1, y2), w, std::abs(y2 - y1));
            widget = line;
            break;
        }
        // A timer has no widget, so continue skips the shared placing below. Its visible flag
        // decides whether it starts enabled.
        case ControlKind::Timer: {
            auto* timer = new QTimer(&window);
            timer->setObjectName(toQString(d.name));
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(d.intervalMs);
            auto wrapper = std::make_unique<Timer>(*timer, parts_->dispatcher);
            wrapper->setEnabled(d.visible);
            parts_->timers[keyOf(d.name, d.index)] = std::move(wrapper);
            continue;
        }
        }

        // Only these three kinds take a font, raise and colours; images keep the window's palette
        // and a line has its own colour.
        if (d.kind == ControlKind::Label || d.kind == ControlKind::TextBox || d.kind == ControlKind::CommandButton) {
            const FontDescription& font = fontIn(description, d, language);
            if (!font.face.empty()) {
                const auto* label = dynamic_cast<const QLabel*>(widget);
                widget->setFont(fontFor(font, description.standInFaces, label ? label->text() : QString()));
            }
            // Measured after the font is set, since the raise depends on that font's metrics.
            if (auto* label = dynamic_cast<RaisedLabel*>(widget))
                label->setRaise(raiseOf(label->font(), label->text()));
            paint(*widget, d.foreColour, d.backColour);
        }
        widget->setObjectName(toQString(d.name));
        widget->setCursor(cursorOf(d.pointer));
        // Each new widget is lowered to the bottom, so the first control in the description ends
        // up on top.
        widget->lower(); // each control goes behind those listed before it
        if (control) {
            // Visibility goes through the wrapper so that Visible() matches; a line has no wrapper
            // and is set directly.
            control->setVisible(d.visible);
            // An indexed control joins the array under its plain name and is entered as an Image.
            if (d.index != noIndex)
                parts_->imageArrays[std::string(d.name)].add(d.index, static_cast<Image&>(*control));
            parts_->controls[keyOf(d.name, d.index)] = std::move(control);
        } else {
            widget->setVisible(d.visible);
        }
        // Every control except a timer, lines included, can be reached by name and index here.
        parts_->widgets[keyOf(d.name, d.index)] = widget;
    }

    // The tree finds widgets through widget(), which throws logic_error for a name it does not
    // know.
    parts_->accessible = std::make_unique<AccessibleTree>(
        window, description, [this](std::string_view name, int index) -> QWidget& { return widget(name, index); });
    // The tree is updated only after a procedure runs to its end, not at each step.
    parts_->dispatcher.afterEach([tree = parts_->accessible.get()] { tree->update(); });

    // A stable sort keeps controls with equal tab indexes in the order they were listed.
    std::stable_sort(focusOrder.begin(), focusOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Chains neighbours pairwise: a before b, then b before c.
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
}

Form::~Form() = default;

Image& Form::image(std::string_view name) const { return parts_->find<Image>(name); }
Label& Form::label(std::string_view name) const { return parts_->find<Label>(name); }
TextBox& Form::textBox(std::string_view name) const { return parts_->find<TextBox>(name); }
CommandButton& Form::button(std::string_view name) const { return parts_->find<CommandButton>(name); }

ControlArray<Image>& Form::images(std::string_view name) const
{
    const auto found = parts_->imageArrays.find(name);
    if (found == parts_->imageArrays.end())
        throw std::logic_error("the window has no image array " + std::string(name));
    return found->second;
}

Timer& Form::timer(std::string_view name) const
{
    const auto found = parts_->timers.find(keyOf(name, noIndex));
    if (found == parts_->timers.end())
        throw std::logic_error("the window has no timer " + std::string(name));
    return *found->second;
}

QWidget& Form::widget(std::string_view name, int index) const
{
    const auto found = parts_->widgets.find(keyOf(name, index));
    if (found == parts_->widgets.end())
        throw std::logic_error("the window has no control " + std::string(name));
    return *found->second;
}

// Measured from the frame geometry, so the result includes the window frame: a frame 322 pixels
// wide gives 4830 twips, more than clientWidth.
float Form::Width() const { return static_cast<float>(parts_->window->frameGeometry().width()) * twipsPerPixel; }
float Form::Height() const { return static_cast<float>(parts_->window->frameGeometry().height()) * twipsPerPixel; }

void Form::load(const std::function<void()>& Form_Load)
{
    parts_->dispatcher.run(Form_Load);
    // If the load procedure ends the program with a run-time error, the window is never shown.
    if (!parts_->dispatcher.ended())
        parts_->window->show();
}

QWidget& Form::window() const { return *parts_->window; }

AccessibleTree& Form::accessible() const { return *parts_->accessible; }

} // namespace vx
