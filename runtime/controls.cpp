// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "dispatcher.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx {

// Divides by twipsPerPixel and rounds to the nearest pixel under the current rounding mode, so
// 1440 twips give 96 pixels and 22 twips give 1.
int pixelsOf(float twips)
{
    // Far-off positions (a comet long gone) stay far off without overflowing an int.
    const double pixels = std::nearbyint(static_cast<double>(twips) / twipsPerPixel);
    // Clamping while still a double keeps the cast to int in range, since converting an
    // out-of-range double to int is undefined; 3.0e9 twips, for example, become 1,000,000 pixels.
    return static_cast<int>(std::clamp(pixels, -1.0e6, 1.0e6));
}

Control::Control(QWidget& widget, float left, float top, float width, float height)
    : widget_(widget)
    , left_(left)
    , top_(top)
    , width_(width)
    , height_(height)
{
    // Placed at once, so the widget already stands where the stored twips say before the caller
    // ever moves it.
    place();
}

void Control::setLeft(float twips)
{
    left_ = twips;
    // Only Left and Top can change; Width and Height keep their constructed values.
    place();
}

void Control::setTop(float twips)
{
    top_ = twips;
    place();
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    // Visible() reads the stored flag rather than asking the widget, which reports itself hidden
    // for as long as its window is hidden, as it is during the load procedure.
    widget_.setVisible(visible);
}

// Every placement converts all four stored floats afresh, so repeated moves never pile up
// rounding.
void Control::place() { widget_.setGeometry(pixelsOf(left_), pixelsOf(top_), pixelsOf(width_), pixelsOf(height_)); }

Label::Label(QLabel& widget, float left, float top, float width, float height)
    : Control(widget, left, top, width, height)
    , label_(widget)
{
}

QString Label::Caption() const { return label_.text(); }
void Label::setCaption(const QString& caption) { label_.setText(caption); }

TextBox::TextBox(QLineEdit& widget, float left, float top, float width, float height)
    : Control(widget, left, top, width, height)
    , edit_(widget)
{
}

QString TextBox::Text() const { return edit_.text(); }
void TextBox::setText(const QString& text) { edit_.setText(text); }

CommandButton::CommandButton(QAbstractButton& widget, Dispatcher& dispatcher, float left, float top, float width,
                             float height)
    : Control(widget, left, top, width, height)
    , button_(widget)
    , dispatcher_(dispatcher)
{
}

void CommandButton::onClick(std::function<void()> procedure)
{
    // The button is the connection's context, so the connection goes with it. The click goes
    // through the dispatcher, so it does nothing once the program has ended. Each call adds one
    // more connection.
    QObject::connect(&button_, &QAbstractButton::clicked, &button_,
                     [this, procedure = std::move(procedure)] { dispatcher_.run(procedure); });
}

Timer::Timer(QTimer& timer, Dispatcher& dispatcher)
    : timer_(timer)
    , dispatcher_(dispatcher)
{
}

bool Timer::Enabled() const { return timer_.isActive(); }

void Timer::setEnabled(bool enabled)
{
    // QTimer::start on an active timer restarts its countdown, so it is called only on a stopped
    // timer.
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled)
        timer_.stop();
}

void Timer::onTick(std::function<void()> procedure)
{
    // Ticks go through Dispatcher::tick, which drops them while a modal box is open.
    QObject::connect(&timer_, &QTimer::timeout, &timer_,
                     [this, procedure = std::move(procedure)] { dispatcher_.tick(procedure); });
}

} // namespace vx
