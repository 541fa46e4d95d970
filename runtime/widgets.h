// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt widgets behind the control kinds that Qt has no exact match for.

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace vx {

// A picture, and where there is one the same picture drawn at twice the
// resolution (device pixel ratio 2) for screens of high pixel density.
// Each is read from its file only when first asked for: a control hidden
// until late in a game costs nothing at start-up, and an ordinary screen
// never holds the sharp ones in memory.
class Picture {
public:
    // From a file, e.g. "back.png"; the sharp one is "back@2x.png" beside it.
    explicit Picture(QString file);
    const QString& file() const { return file_; }
    const QPixmap& normal() const;
    const QPixmap& sharp() const;
    // The sharp one on a screen with more than one device pixel to the
    // pixel, when there is one; else the normal one.
    const QPixmap& forRatio(qreal devicePixelRatio) const;

private:
    QString file_;
    mutable std::optional<QPixmap> normal_;
    mutable std::optional<QPixmap> sharp_;
};

// Draws its picture at natural size in its top-left corner; transparent
// picture pixels show what lies behind.
class PictureWidget final : public QWidget {
public:
    PictureWidget(Picture picture, QWidget* parent);
    const QPixmap& picture() const { return picture_.normal(); }
    const Picture& pictures() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

// A button whose face is a picture, centred on a bevelled face of the
// button's back colour; the picture sinks a pixel while the button is down.
class PictureButton final : public QAbstractButton {
public:
    PictureButton(Picture picture, QColor face, QWidget* parent);
    const QPixmap& picture() const { return picture_.normal(); }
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
