#include "widgets.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include <utility>

namespace vx {

PictureWidget::PictureWidget(QPixmap picture, QWidget* parent)
    : QWidget(parent)
    , picture_(std::move(picture))
{
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

PictureButton::PictureButton(QPixmap picture, QColor face, QWidget* parent)
    : QAbstractButton(parent)
    , picture_(std::move(picture))
    , face_(std::move(face))
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, face_);

    const bool down = isDown();
    const QColor light = down ? face_.darker(160) : face_.lighter(170);
    const QColor dark = down ? face_.lighter(170) : face_.darker(200);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());

    const QSize size = picture_.deviceIndependentSize().toSize();
    QPoint at((r.width() - size.width()) / 2, (r.height() - size.height()) / 2);
    if (down)
        at += QPoint(1, 1);
    painter.drawPixmap(at, picture_);

    if (hasFocus()) {
        QPen dotted(face_.lighter(250));
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

LineWidget::LineWidget(QColor colour, QWidget* parent)
    : QWidget(parent)
    , colour_(std::move(colour))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), colour_);
}

} // namespace vx
