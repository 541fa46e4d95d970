#pragma once

// The Qt widgets behind the control kinds that Qt has no exact match for.

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace vx {

// Draws its picture at natural size in its top-left corner; transparent
// picture pixels show what lies behind.
class PictureWidget final : public QWidget {
public:
    PictureWidget(QPixmap picture, QWidget* parent);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// A button whose face is a picture, centred on a bevelled face of the
// button's back colour; the picture sinks a pixel while the button is down.
class PictureButton final : public QAbstractButton {
public:
    PictureButton(QPixmap picture, QColor face, QWidget* parent);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QColor face_;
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
