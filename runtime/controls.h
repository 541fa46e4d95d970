// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "int16.h"
#include "run_time_error.h"

#include <QString>

#include <functional>
#include <map>

class QWidget;
class QLabel;
class QLineEdit;
class QAbstractButton;
class QTimer;

namespace vx {

class Dispatcher;

inline constexpr float twipsPerPixel = 15.0f;

// The nearest whole pixel of a position or size in twips.
int pixelsOf(float twips);

// A control with a place on the window. It keeps Left, Top, Width and Height
// exactly as written (twips, single precision) and shows them at once at the
// nearest pixel.
class Control {
public:
    Control(QWidget& widget, float left, float top, float width, float height);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    bool Visible() const { return visible_; }

    void setLeft(float twips);
    void setTop(float twips);
    void setVisible(bool visible);

    QWidget& widget() const { return widget_; }

private:
    void place();

    QWidget& widget_;
    float left_, top_, width_, height_;
    bool visible_ = true;
};

class Image final : public Control {
public:
    using Control::Control;
};

class Label final : public Control {
public:
    Label(QLabel& widget, float left, float top, float width, float height);
    QString Caption() const;
    void setCaption(const QString& caption);

private:
    QLabel& label_;
};

class TextBox final : public Control {
public:
    TextBox(QLineEdit& widget, float left, float top, float width, float height);
    QString Text() const;
    void setText(const QString& text);

private:
    QLineEdit& edit_;
};

class CommandButton final : public Control {
public:
    CommandButton(QAbstractButton& widget, Dispatcher& dispatcher, float left, float top, float width, float height);
    // The procedure a click runs.
    void onClick(std::function<void()> procedure);

private:
    QAbstractButton& button_;
    Dispatcher& dispatcher_;
};

class Timer final {
public:
    Timer(QTimer& timer, Dispatcher& dispatcher);
    bool Enabled() const;
    // Enabling a running timer leaves its rhythm alone.
    void setEnabled(bool enabled);
    // The procedure each tick runs.
    void onTick(std::function<void()> procedure);

private:
    QTimer& timer_;
    Dispatcher& dispatcher_;
};

// Members sharing one name, addressed by a 16-bit index.
template <class T>
class ControlArray {
public:
    void add(int index, T& member) { members_[index] = &member; }

    T& operator()(Int16 index) const
    {
        const auto found = members_.find(index.value());
        if (found == members_.end())
            throw RunTimeError::subscriptOutOfRange();
        return *found->second;
    }

private:
    std::map<int, T*> members_;
};

} // namespace vx
