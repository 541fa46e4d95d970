// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon that menus, docks and software centres show: at every size the
// scope's black frame around the galaxy, the navy sky, the grey rim and a
// clear surround; the tile within the desktops' app-icon grid with no shadow
// drawn around it; and the scalable icon draws the same picture.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int desktopSizes[] = {16, 32, 48, 64, 128, 256};

QString committed(const QString& name) { return QDir(PICTURES_DIR).filePath(name); }

QImage loadIcon(int size)
{
    return QImage(committed(QString("hicolor/icon-%1.png").arg(size))).convertToFormat(QImage::Format_ARGB32);
}

enum class Part { Clear, Black, Sky, Grey, Other };

Part partOf(QRgb pixel)
{
    const int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel);
    if (qAlpha(pixel) < 128) {
        return Part::Clear;
    }
    if (std::max({red, green, blue}) < 48) {
        return Part::Black;
    }
    if (blue > red + 40 && blue > green + 40) {
        return Part::Sky;
    }
    if (std::abs(red - green) < 12 && std::abs(green - blue) < 16 && red > 70) {
        return Part::Grey;
    }
    return Part::Other;
}

// Whether the parts met on a walk from the centre of the icon in a direction
// include the wanted ones in the wanted order.
bool walkMeets(const QImage& icon, QPoint step, const std::vector<Part>& wanted)
{
    std::size_t next = 0;
    for (QPoint at(icon.width() / 2, icon.height() / 2); icon.rect().contains(at) && next < wanted.size(); at += step) {
        if (partOf(icon.pixel(at)) == wanted[next]) {
            ++next;
        }
    }
    return next == wanted.size();
}

} // namespace

class DesktopIconTest : public QObject {
    Q_OBJECT

private slots:
    void eachSizeShowsTheScopeOverTheGalaxy_data();
    void eachSizeShowsTheScopeOverTheGalaxy();
    void tileFillsTheAppIconSquareAlone_data() { eachSizeShowsTheScopeOverTheGalaxy_data(); }
    void tileFillsTheAppIconSquareAlone();
    void scalableIconDrawsTheSamePicture_data();
    void scalableIconDrawsTheSamePicture();
};

void DesktopIconTest::eachSizeShowsTheScopeOverTheGalaxy_data()
{
    QTest::addColumn<int>("size");
    for (const int size : desktopSizes) {
        QTest::addRow("%d", size) << size;
    }
}

void DesktopIconTest::eachSizeShowsTheScopeOverTheGalaxy()
{
    QFETCH(int, size);
    const QImage icon = loadIcon(size);
    QCOMPARE(icon.size(), QSize(size, size));
    // The tile's round corners leave the icon's corners clear.
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    }
    // Outwards from the galaxy: the scope's frame, the sky, then the rim.
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        QVERIFY2(walkMeets(icon, step, {Part::Black, Part::Sky, Part::Grey}),
                 qPrintable(QString("towards %1, %2").arg(step.x()).arg(step.y())));
    }
    // The galaxy in the middle: a white core among pink-violet arms.
    int white = 0, violet = 0;
    const int reach = std::max(2, size / 6);
    for (int y = size / 2 - reach; y < size / 2 + reach; ++y) {
        for (int x = size / 2 - reach; x < size / 2 + reach; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            white += std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 200;
            violet += qRed(pixel) > 100 && qBlue(pixel) > 150 && qGreen(pixel) < qRed(pixel) - 40;
        }
    }
    QVERIFY(white > 0);
    QVERIFY(violet >= 2);
}

// The app-icon grid's square is about 206 of 256 pixels: the tile fills that
// much, give or take the whole pixels a small size needs, centred. The desktop
// adds a shadow where it wants one, so none is drawn in: a shadow would widen
// the drawn square or push it down, and its partly clear pixels are dark,
// where the tile's own edge pixels are its grey rim.
void DesktopIconTest::tileFillsTheAppIconSquareAlone()
{
    QFETCH(int, size);
    const QImage icon = loadIcon(size);
    QRect drawn;
    int darkEdges = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                continue;
            }
            drawn |= QRect(x, y, 1, 1);
            // Smoothing leaves a few all but clear pixels (under 8 of 255) of no colour.
            const bool partlyClear = qAlpha(pixel) >= 8 && qAlpha(pixel) < 255;
            darkEdges += partlyClear && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 48;
        }
    }
    QCOMPARE(drawn.width(), drawn.height());
    const double share = double(drawn.width()) / size;
    QVERIFY2(share >= 0.78 && share <= 0.83,
             qPrintable(QString("the tile is %1 of %2 pixels wide").arg(drawn.width()).arg(size)));
    QVERIFY2(std::abs(drawn.left() - (size - 1 - drawn.right())) <= 1,
             qPrintable(QString("the tile stands at %1 to %2 across").arg(drawn.left()).arg(drawn.right())));
    QVERIFY2(std::abs(drawn.top() - (size - 1 - drawn.bottom())) <= 1,
             qPrintable(QString("the tile stands at %1 to %2 down").arg(drawn.top()).arg(drawn.bottom())));
    QCOMPARE(darkEdges, 0);
}

void DesktopIconTest::scalableIconDrawsTheSamePicture_data()
{
    QTest::addColumn<int>("size");
    QTest::addRow("64") << 64;
    QTest::addRow("256") << 256;
}

// The SVG rendered at a size matches the icon the painter drew for it, up to
// the small differences of two renderers' smoothing.
void DesktopIconTest::scalableIconDrawsTheSamePicture()
{
    QFETCH(int, size);
    QSvgRenderer svg(committed("hicolor/icon-scalable.svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 256, 256));
    QImage rendered(size, size, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    {
        QPainter painter(&rendered);
        svg.render(&painter);
    }
    const QImage drawn = loadIcon(size);
    double difference = 0;
    int worst = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = rendered.pixel(x, y), b = drawn.pixel(x, y);
            for (const int channel :
                 {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)}) {
                difference += std::abs(channel);
                worst = std::max(worst, std::abs(channel));
            }
        }
    }
    const double average = difference / (4.0 * size * size);
    QVERIFY2(average < 1.0, qPrintable(QString("average difference %1, worst %2").arg(average).arg(worst)));
}

QTEST_GUILESS_MAIN(DesktopIconTest)
#include "desktop_icon_test.moc"
