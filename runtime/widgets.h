// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt widgets behind the control kinds that Qt has no exact match for.

#include "picture.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>

namespace vx {

// Draws its picture at natural size in its top-left corner; transparent
// picture pixels show what lies behind.
class PictureWidget final : public QWidget {
public:
    PictureWidget(Picture picture, QWidget* parent);
    const QImage& picture() const { return picture_.normal(); }
    const Picture& pictures() const { return picture_; }
    // True where its picture covers it with opaque pixels, as the picture
    // file's header tells: nothing is decoded to know.
    bool hidesWhatLiesBehind() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

// A button whose face is a picture, centred on a bevelled face of the
// button's back colour; the picture sinks a pixel while the button is down.
class PictureButton final : public QAbstractButton {
public:
    PictureButton(Picture picture, QColor face, QWidget* parent);
    const QImage& picture() const { return picture_.normal(); }
    const Picture& pictures() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    QColor face_;
};

// A label that draws its text a number of pixels higher than QLabel would,
// clipped at its edges as ever; the label itself does not move.
class RaisedLabel final : public QLabel {
public:
    explicit RaisedLabel(QWidget* parent);
    void setRaise(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int raise_ = 0;
};

// A solid line: the widget is the line's own rectangle, filled.
class LineWidget final : public QWidget {
public:
    LineWidget(QColor colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

} // namespace vx
