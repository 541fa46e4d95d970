// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets.h"

#include <QPainter>
#include <QStyle>

#include <utility>

namespace vx {

PictureWidget::PictureWidget(Picture picture, QWidget* parent)
    : QWidget(parent)
    , picture_(std::move(picture))
{
}

bool PictureWidget::hidesWhatLiesBehind() const
{
    const QSize size = picture_.size();
    return !picture_.seeThrough() && size.width() >= width() && size.height() >= height();
}

void PictureWidget::resizeEvent(QResizeEvent*)
{
    // Qt then paints nothing behind the widget, and no picture there is read
    // only to be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent, hidesWhatLiesBehind());
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // matters only where the ratio is neither 1 nor 2
    painter.drawImage(0, 0, picture_.forRatio(devicePixelRatioF()));
}

PictureButton::PictureButton(Picture picture, QColor face, QWidget* parent)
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

    const QImage& picture = picture_.forRatio(devicePixelRatioF());
    const QSize size = picture.deviceIndependentSize().toSize();
    QPoint at((r.width() - size.width()) / 2, (r.height() - size.height()) / 2);
    if (down)
        at += QPoint(1, 1);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(at, picture);

    if (hasFocus()) {
        QPen dotted(face_.lighter(250));
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

RaisedLabel::RaisedLabel(QWidget* parent)
    : QLabel(parent)
{
}

void RaisedLabel::setRaise(int pixels)
{
    raise_ = pixels;
    update();
}

void RaisedLabel::paintEvent(QPaintEvent* event)
{
    if (raise_ == 0) {
        QLabel::paintEvent(event);
        return;
    }
    // What QLabel does for plain text, from a top edge that much higher.
    // The bottom edge stays: the text's rectangle also clips it, and one
    // raised whole would cut the feet of a glyph that sits low (the "1" of
    // the axes) inside the label.
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin() - raise_, -margin(), -margin());
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
}

LineWidget::LineWidget(QColor colour, QWidget* parent)
    : QWidget(parent)
    , colour_(std::move(colour))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), colour_); }

} // namespace vx
