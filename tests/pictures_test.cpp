// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window pictures: sizes, frames, bands, transparency and scenes of the
// committed files at both resolutions, the program icon files, and that the
// painter draws those files, give or take another machine's rounding.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr QRgb black = 0xff000000;
constexpr QRgb navy = 0xff000066;
constexpr QRgb grey = 0xff999999;
constexpr QRgb edgeGrey = 0xff4c4c4c;
constexpr QRgb needleBrown = 0xff996633;

QStringList viewNames()
{
    QStringList names;
    for (int index = 0; index < 20; ++index) {
        names << QString("view%1.png").arg(index, 2, 10, QChar('0'));
    }
    return names;
}

const QStringList compassNames{
    "compass_up.png",       "compass_upright.png", "compass_right.png",  "compass_downright.png", "compass_down.png",
    "compass_downleft.png", "compass_left.png",    "compass_upleft.png", "compass_good.png",
};

// The pictures that controls of the window show, each also drawn at twice
// the resolution.
QStringList windowNames()
{
    return QStringList{"back.png",  "scope.png", "hbar.png",  "vbar.png", "doneone.png",
                       "comet.png", "title.png", "again.png", "gogo.png"}
    + compassNames + viewNames();
}

// The pictures that carry words, lettered once more in each language of
// the catalogues, in a folder named for the language.
const QStringList letteredNames{"scope.png", "doneone.png", "again.png", "gogo.png"};

QStringList languages() { return QString(LANGUAGES).split(',', Qt::SkipEmptyParts); }

// Each lettered picture in English ("gogo.png") and in every language ("de/gogo.png").
QStringList letteredInEveryLanguage(const QString& name)
{
    QStringList names{name};
    for (const QString& language : languages()) {
        names << language + "/" + name;
    }
    return names;
}

QStringList inLanguages()
{
    QStringList names;
    for (const QString& language : languages()) {
        for (const QString& name : letteredNames) {
            names << language + "/" + name;
        }
    }
    return names;
}

// "back.png" drawn at twice the resolution is "back@2x.png".
QString sharpName(const QString& name) { return QString(name).replace(".png", "@2x.png"); }

// Each window picture at a scale of 1 or 2, by its 1x name.
QString nameAt(const QString& name, int scale) { return scale == 1 ? name : sharpName(name); }

const QStringList classicIconNames{"icon16.png", "icon32.png", "icon32_mono.png"};

constexpr int hicolorSizes[] = {16, 32, 48, 64, 128, 256};

QString hicolorName(int size) { return QString("hicolor/icon-%1.png").arg(size); }

QStringList allNames()
{
    QStringList names = windowNames() + inLanguages() + classicIconNames;
    for (const QString& name : windowNames() + inLanguages()) {
        names << sharpName(name);
    }
    for (const int size : hicolorSizes) {
        names << hicolorName(size);
    }
    return names;
}

const QStringList iconFileNames{"vantorix.ico", "vantorix.icns", "hicolor/icon-scalable.svg"};

QString committed(const QString& name) { return QDir(PICTURES_DIR).filePath(name); }

QImage load(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

QImage loadCommitted(const QString& name) { return load(committed(name)); }

QImage loadCommitted(const QString& name, int scale) { return loadCommitted(nameAt(name, scale)); }

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The images of an .icns file, by chunk type in file order; empty when the
// container does not hold together.
std::vector<std::pair<QByteArray, QImage>> icnsChunks(const QByteArray& file)
{
    std::vector<std::pair<QByteArray, QImage>> chunks;
    if (!file.startsWith("icns") || file.size() < 8 || qFromBigEndian<quint32>(file.constData() + 4) != file.size()) {
        return {};
    }
    for (qsizetype at = 8; at < file.size();) {
        const quint32 length = at + 8 <= file.size() ? qFromBigEndian<quint32>(file.constData() + at + 4) : 0;
        if (length < 8 || at + length > file.size()) {
            return {};
        }
        chunks.emplace_back(file.mid(at, 4), QImage::fromData(file.mid(at + 8, length - 8), "PNG"));
        at += length;
    }
    return chunks;
}

QString hex(QRgb colour) { return QString("#%1/%2").arg(colour & 0xffffff, 6, 16, QChar('0')).arg(qAlpha(colour)); }

// The colour that most pixels of the area have.
QRgb commonest(const QImage& image, QRect area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Centres of the lit spots in an area: groups of touching pixels clearly
// brighter than the background.
std::vector<QPointF> spots(const QImage& image, QRect area, QRgb background)
{
    const auto lit = [&](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return std::max({qRed(pixel) - qRed(background), qGreen(pixel) - qGreen(background),
                         qBlue(pixel) - qBlue(background)})
            > 40;
    };
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()), false);
    std::vector<QPointF> centres;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[y * image.width() + x] || !lit(x, y)) {
                continue;
            }
            std::vector<QPoint> stack{{x, y}};
            seen[y * image.width() + x] = true;
            QPointF sum;
            int size = 0;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                sum += p;
                ++size;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (area.contains(q) && !seen[q.y() * image.width() + q.x()] && lit(q.x(), q.y())) {
                            seen[q.y() * image.width() + q.x()] = true;
                            stack.push_back(q);
                        }
                    }
                }
            }
            centres.push_back(sum / size);
        }
    }
    return centres;
}

int countInside(const std::vector<QPointF>& points, QRectF area)
{
    return static_cast<int>(std::count_if(points.begin(), points.end(), [&](QPointF p) { return area.contains(p); }));
}

std::vector<QPoint> pixelsOf(const QImage& image, QRgb colour)
{
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                found.push_back({x, y});
            }
        }
    }
    return found;
}

QPointF centroid(const std::vector<QPoint>& points)
{
    QPointF sum;
    for (const QPoint& p : points) {
        sum += p;
    }
    return points.empty() ? sum : sum / static_cast<double>(points.size());
}

bool outsideField(int x, int y) { return x < 6 || x > 53 || y < 6 || y > 53; }

QRect scaled(QRect area, int scale) { return {area.topLeft() * scale, area.size() * scale}; }

bool onEdgeLine(int x, int y)
{
    return (x == 5 || x == 54 || y == 5 || y == 54) && x >= 5 && x <= 54 && y >= 5 && y <= 54;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void sizeAndTransparency_data();
    void sizeAndTransparency();
    void sharpPictures_data();
    void sharpPictures();
    void storedInTheSmallestExactFormat_data();
    void storedInTheSmallestExactFormat();
    void everyPictureDiffers();
    void scopePanel_data();
    void scopePanel();
    void viewFrameLinesUpWithScopePanel_data();
    void viewFrameLinesUpWithScopePanel();
    void viewStars_data();
    void viewStars();
    void bands_data();
    void bands();
    void sky_data();
    void sky();
    void compassDial_data();
    void compassDial();
    void compassNeedle_data();
    void compassNeedle();
    void compassGood();
    void comet();
    void winBanner_data();
    void winBanner();
    void againButton_data();
    void againButton();
    void goButton_data();
    void goButton();
    void iconColours_data();
    void iconColours();
    void icoHoldsTheClassicIcons();
    void icnsHoldsTheFullColourIcons();
    void comparisonToleratesOnlyRounding_data();
    void comparisonToleratesOnlyRounding();
    void painterDrawsTheCommittedPictures_data();
    void painterDrawsTheCommittedPictures();
    void contactSheetShowsTheCommittedPictures_data();
    void contactSheetShowsTheCommittedPictures();
    void painterWantsAnOutputFolder();
};

namespace {

void addScales() { QTest::addColumn<int>("scale"); }

} // namespace

void PicturesTest::sizeAndTransparency_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("seeThrough");
    // clang-format off
    QTest::newRow("sky") << "back.png" << QSize(400, 400) << false;
    QTest::newRow("scope panel") << "scope.png" << QSize(60, 60) << false;
    // clang-format on
    for (const QString& name : viewNames()) {
        QTest::newRow(qPrintable(name)) << name << QSize(60, 60) << false;
    }
    // clang-format off
    QTest::newRow("horizontal band") << "hbar.png" << QSize(400, 60) << true;
    QTest::newRow("vertical band") << "vbar.png" << QSize(60, 400) << true;
    // clang-format on
    for (const QString& name : compassNames) {
        QTest::newRow(qPrintable(name)) << name << QSize(60, 60) << false;
    }
    // clang-format off
    QTest::newRow("win banner") << "doneone.png" << QSize(200, 100) << false;
    QTest::newRow("comet") << "comet.png" << QSize(25, 26) << true;
    QTest::newRow("title") << "title.png" << QSize(300, 150) << false;
    QTest::newRow("again button") << "again.png" << QSize(170, 70) << false;
    QTest::newRow("go button") << "gogo.png" << QSize(30, 30) << false;
    QTest::newRow("small icon") << "icon16.png" << QSize(16, 16) << false;
    QTest::newRow("icon") << "icon32.png" << QSize(32, 32) << false;
    QTest::newRow("mono icon") << "icon32_mono.png" << QSize(32, 32) << false;
    // clang-format on
    const std::map<QString, QSize> letteredSizes{
        {"scope.png", {60, 60}}, {"doneone.png", {200, 100}}, {"again.png", {170, 70}}, {"gogo.png", {30, 30}}};
    for (const QString& name : inLanguages()) {
        QTest::newRow(qPrintable(name)) << name << letteredSizes.at(name.section('/', 1)) << false;
    }
}

// Every pixel is either see-through or opaque, as with a transparent colour.
void PicturesTest::sizeAndTransparency()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, seeThrough);
    const QImage image = loadCommitted(name);
    QVERIFY2(!image.isNull(), qPrintable(committed(name)));
    QCOMPARE(image.size(), size);
    int clear = 0;
    int partial = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            clear += alpha == 0;
            partial += alpha != 0 && alpha != 255;
        }
    }
    QCOMPARE(partial, 0);
    if (seeThrough) {
        QVERIFY(clear > image.width() * image.height() / 3);
    } else {
        QCOMPARE(clear, 0);
    }
}

void PicturesTest::sharpPictures_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : windowNames() + inLanguages()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// Each window picture at twice the resolution: twice as wide and high,
// see-through in exactly the same places, and the same picture, just finer:
// shrunk back to 1x it differs little from the 1x one.
void PicturesTest::sharpPictures()
{
    QFETCH(QString, name);
    const QImage normal = loadCommitted(name);
    const QImage sharp = loadCommitted(sharpName(name));
    QVERIFY2(!sharp.isNull(), qPrintable(committed(sharpName(name))));
    QCOMPARE(sharp.size(), normal.size() * 2);
    double difference = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb one = normal.pixel(x, y);
            int red = 0, green = 0, blue = 0;
            for (const QPoint part : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb pixel = sharp.pixel(2 * x + part.x(), 2 * y + part.y());
                QVERIFY2(qAlpha(pixel) == qAlpha(one),
                         qPrintable(QString("(%1,%2) %3 over %4")
                                        .arg(2 * x + part.x())
                                        .arg(2 * y + part.y())
                                        .arg(hex(pixel), hex(one))));
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
            }
            if (qAlpha(one) != 0) {
                difference += std::abs(red / 4.0 - qRed(one)) + std::abs(green / 4.0 - qGreen(one))
                    + std::abs(blue / 4.0 - qBlue(one));
            }
        }
    }
    const double mean = difference / (3.0 * normal.width() * normal.height());
    QVERIFY2(mean < 3, qPrintable(QString("mean difference %1").arg(mean)));
}

void PicturesTest::storedInTheSmallestExactFormat_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : windowNames() + inLanguages()) {
        QTest::newRow(qPrintable(name)) << name;
        QTest::newRow(qPrintable(sharpName(name))) << sharpName(name);
    }
}

// The game holds each picture as its file stores it: with a palette where
// 256 colours or fewer hold it, else in 24 bits; an alpha channel only where
// a pixel is see-through, for the game tells from the file's header alone
// whether a picture hides what lies behind it.
void PicturesTest::storedInTheSmallestExactFormat()
{
    QFETCH(QString, name);
    const QImage stored(committed(name));
    QSet<QRgb> colours;
    bool seeThrough = false;
    const QImage pixels = stored.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            colours.insert(pixels.pixel(x, y));
            seeThrough = seeThrough || qAlpha(pixels.pixel(x, y)) < 255;
        }
    }
    QCOMPARE(stored.format(), colours.size() <= 256 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    QCOMPARE(stored.hasAlphaChannel(), seeThrough);
}

// No two pictures alike, and each language's lettered pictures lettered
// anew (two languages may share words, as Spanish and Portuguese do).
void PicturesTest::everyPictureDiffers()
{
    QStringList names;
    for (const QString& name : allNames()) {
        if (!name.contains('/') || name.startsWith("hicolor/")) {
            names << name;
        }
    }
    std::vector<QImage> images;
    for (const QString& name : names) {
        images.push_back(loadCommitted(name));
    }
    for (std::size_t a = 0; a < images.size(); ++a) {
        for (std::size_t b = a + 1; b < images.size(); ++b) {
            QVERIFY2(images[a] != images[b], qPrintable(names[a] + " equals " + names[b]));
        }
    }
    for (const QString& name : inLanguages()) {
        for (const int scale : {1, 2}) {
            QVERIFY2(loadCommitted(name, scale) != loadCommitted(name.section('/', 1), scale),
                     qPrintable(nameAt(name, scale) + " is the English picture"));
        }
    }
}

void PicturesTest::scopePanel_data()
{
    QTest::addColumn<QString>("name");
    addScales();
    for (const QString& name : letteredInEveryLanguage("scope.png")) {
        for (const int scale : {1, 2}) {
            QTest::addRow("%s at %dx", qPrintable(name), scale) << name << scale;
        }
    }
}

// In every language: the panel's exact frame and field, and its caption in
// dark pixel capitals.
void PicturesTest::scopePanel()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage panel = loadCommitted(name, scale);
    const QList<QPoint> corners{{5, 5}, {54, 5}, {5, 54}, {54, 54}};
    QRect ink;
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            const int px = x / scale; // the picture pixel this image pixel belongs to
            const int py = y / scale;
            const QRgb pixel = panel.pixel(x, y);
            QRgb expected = grey;
            if (px < 5 || px > 54 || py < 5 || py > 54) {
                expected = black;
            } else if (corners.contains(QPoint(px, py))) {
                expected = 0xff262626;
            } else if (onEdgeLine(px, py)) {
                expected = edgeGrey;
            } else if (pixel != grey) {
                QVERIFY2(qRed(pixel) < qRed(grey) && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel),
                         qPrintable(QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel))));
                ink |= QRect(x, y, 1, 1);
                continue;
            }
            QVERIFY2(pixel == expected, qPrintable(QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel))));
        }
    }
    // One line of small dark capitals across the middle, six picture pixels
    // high, a pixel clear of the field's edge at either end.
    QCOMPARE(ink.height(), 6 * scale);
    QVERIFY2(ink.width() >= 20 * scale && ink.left() >= 7 * scale && ink.right() < 53 * scale,
             qPrintable(QString("%1 wide from %2").arg(ink.width()).arg(ink.left())));
    QVERIFY(std::abs(QRectF(ink).center().y() / scale - 30) <= 3);
    QVERIFY(std::abs(QRectF(ink).center().x() / scale - 30) <= 3);
}

void PicturesTest::viewFrameLinesUpWithScopePanel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reachesEdge");
    addScales();
    const QStringList names = viewNames();
    for (int scale : {1, 2}) {
        for (int index = 0; index < names.size(); ++index) {
            QTest::addRow("%s at %dx", qPrintable(names[index]), scale)
                << names[index] << (index == 9 || index == 18) << scale;
        }
    }
}

// Wherever the scope panel has its frame, the view has the view frame: black
// on black, the navy edge line on the grey one, dark corners on dark corners;
// at 2x the frames of the 2x panel and view line up the same way.
void PicturesTest::viewFrameLinesUpWithScopePanel()
{
    QFETCH(QString, name);
    QFETCH(bool, reachesEdge);
    QFETCH(int, scale);
    const QImage panel = loadCommitted("scope.png", scale);
    const QImage view = loadCommitted(name, scale);
    QCOMPARE(view.size(), panel.size());
    const std::map<QRgb, QRgb> panelToView{{black, black}, {edgeGrey, 0xff000033}, {0xff262626, 0xff000019}};
    int touched = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x) {
            if (!outsideField(x / scale, y / scale)) {
                continue;
            }
            const QRgb expected = panelToView.at(panel.pixel(x, y));
            const QRgb pixel = view.pixel(x, y);
            if (pixel != expected && reachesEdge && panel.pixel(x, y) == edgeGrey) {
                ++touched;
                continue;
            }
            QVERIFY2(pixel == expected, qPrintable(QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel))));
        }
    }
    if (reachesEdge) {
        QVERIFY(touched >= 1 && touched <= 15 * scale * scale);
    }
    QCOMPARE(hex(commonest(view, scaled(QRect(6, 6, 48, 48), scale))), hex(navy));
    if (name == "view01.png") {
        QCOMPARE(pixelsOf(view, navy).size(), std::size_t(48 * 48 * scale * scale));
    }
}

void PicturesTest::viewStars_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("about");
    QTest::addColumn<QRectF>("crowdedIn"); // a quarter of the field holding at least half the stars
    const QRectF none;
    // clang-format off
    QTest::newRow("loose cluster") << "view06.png" << 30 << QRectF(18, 18, 24, 24);
    QTest::newRow("dense") << "view11.png" << 55 << none;
    QTest::newRow("crowded top left") << "view12.png" << 40 << QRectF(6, 6, 24, 24);
    QTest::newRow("one bright") << "view13.png" << 35 << none;
    QTest::newRow("central cluster") << "view14.png" << 30 << QRectF(18, 18, 24, 24);
    QTest::newRow("sparse") << "view15.png" << 12 << none;
    QTest::newRow("very sparse") << "view16.png" << 7 << none;
    QTest::newRow("bright ones") << "view17.png" << 27 << none;
    QTest::newRow("even") << "view18.png" << 55 << none;
    QTest::newRow("even, more") << "view19.png" << 60 << none;
    // clang-format on
}

// The stars of a view, and at 2x the same stars in the same places (a few
// that touch at 1x stand apart at 2x).
void PicturesTest::viewStars()
{
    QFETCH(QString, name);
    QFETCH(int, about);
    QFETCH(QRectF, crowdedIn);
    const auto aboutRight = [&](std::size_t count) {
        return static_cast<int>(count) >= about * 8 / 10 && static_cast<int>(count) <= about * 11 / 10;
    };
    const std::vector<QPointF> stars = spots(loadCommitted(name), QRect(5, 5, 50, 50), navy);
    QVERIFY2(aboutRight(stars.size()), qPrintable(QString::number(stars.size())));
    if (!crowdedIn.isNull()) {
        QVERIFY2(countInside(stars, crowdedIn) * 2 >= static_cast<int>(stars.size()),
                 qPrintable(QString::number(countInside(stars, crowdedIn))));
    }

    const std::vector<QPointF> sharpStars = spots(loadCommitted(sharpName(name)), QRect(10, 10, 100, 100), navy);
    QVERIFY2(aboutRight(sharpStars.size()), qPrintable(QString::number(sharpStars.size())));
    const auto atTwice = [&](QPointF star) {
        const QPointF where = 2 * star + QPointF(0.5, 0.5); // the middle of the star's pixel at 2x
        return std::any_of(sharpStars.begin(), sharpStars.end(),
                           [&](QPointF other) { return QLineF(where, other).length() <= 1.5; });
    };
    const auto matched = std::count_if(stars.begin(), stars.end(), atTwice);
    QVERIFY2(matched * 10 >= static_cast<int>(stars.size()) * 9,
             qPrintable(QString("%1 of %2").arg(matched).arg(stars.size())));
}

void PicturesTest::bands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("horizontal");
    addScales();
    for (int scale : {1, 2}) {
        QTest::addRow("horizontal at %dx", scale) << "hbar.png" << true << scale;
        QTest::addRow("vertical at %dx", scale) << "vbar.png" << false << scale;
    }
}

void PicturesTest::bands()
{
    QFETCH(QString, name);
    QFETCH(bool, horizontal);
    QFETCH(int, scale);
    const QImage band = loadCommitted(name, scale);
    QCOMPARE(band.size(), (horizontal ? QSize(400, 60) : QSize(60, 400)) * scale);
    for (int y = 0; y < band.height(); ++y) {
        for (int x = 0; x < band.width(); ++x) {
            const int across = (horizontal ? y : x) / scale;
            const bool line = horizontal ? (across <= 3 || across >= 55) : (across <= 3 || across >= 56);
            const QRgb pixel = band.pixel(x, y);
            if (line) {
                QVERIFY2(pixel == black, qPrintable(QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel))));
            } else {
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel))));
            }
        }
    }
}

void PicturesTest::sky_data()
{
    addScales();
    // clang-format off
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
    // clang-format on
}

void PicturesTest::sky()
{
    QFETCH(int, scale);
    const QImage sky = loadCommitted("back.png", scale);
    for (int y = 0; y < sky.height(); ++y) {
        for (int x = 0; x < sky.width(); ++x) {
            const int px = x / scale;
            const int py = y / scale;
            const bool border = px < 5 || px > 394 || py < 5 || py > 394;
            const QRgb pixel = sky.pixel(x, y);
            if (border) {
                QVERIFY2(pixel == grey, qPrintable(QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel))));
            } else if (py == 5) {
                QVERIFY2(pixel == 0xff262672, qPrintable(QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel))));
            }
        }
    }
    QCOMPARE(hex(commonest(sky, scaled(QRect(5, 6, 390, 389), scale))), hex(navy));
    // Sixteen colours at most, like a picture with a sixteen-entry colour table.
    QSet<QRgb> colours;
    for (int y = 0; y < sky.height(); ++y) {
        for (int x = 0; x < sky.width(); ++x) {
            colours.insert(sky.pixel(x, y));
        }
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));

    // About 130 stars, spread evenly: each ninth of the field holds its share.
    std::vector<QPointF> stars = spots(sky, scaled(QRect(5, 6, 390, 389), scale), navy);
    QVERIFY2(stars.size() >= 110 && stars.size() <= 145, qPrintable(QString::number(stars.size())));
    for (QPointF& star : stars) {
        star /= scale;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int inside = countInside(stars, QRectF(5 + 130 * column, 6 + 130 * row, 130, 130));
            QVERIFY2(inside >= 8 && inside <= 24, qPrintable(QString("%1,%2: %3").arg(column).arg(row).arg(inside)));
        }
    }
}

void PicturesTest::compassDial_data()
{
    QTest::addColumn<QString>("name");
    addScales();
    for (int scale : {1, 2}) {
        for (const QString& name : compassNames) {
            QTest::addRow("%s at %dx", qPrintable(name), scale) << name << scale;
        }
    }
}

// The shared dial: black border, grey field with its edge line except where
// the ring meets the border at the four points, grey outside the ring.
void PicturesTest::compassDial()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage face = loadCommitted(name, scale);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const int px = x / scale;
            const int py = y / scale;
            const QRgb pixel = face.pixel(x, y);
            const QString where = QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel));
            const bool nearAxis = std::abs(px - 29.5) < 8 || std::abs(py - 29.5) < 8;
            if (px < 5 || px > 54 || py < 5 || py > 54) {
                QVERIFY2(pixel == black, qPrintable(where));
            } else if (onEdgeLine(px, py) && !nearAxis) {
                QVERIFY2(pixel == edgeGrey, qPrintable(where));
            }
        }
    }
    for (const QPoint corner : {QPoint(8, 8), QPoint(51, 8), QPoint(8, 51), QPoint(51, 51)}) {
        QCOMPARE(hex(face.pixel(corner * scale)), hex(grey));
    }
    QCOMPARE(hex(commonest(face, scaled(QRect(6, 6, 48, 48), scale))), hex(grey));
}

void PicturesTest::compassNeedle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("direction");
    const double d = std::sqrt(0.5);
    // clang-format off
    QTest::newRow("up") << "compass_up.png" << QPointF(0, -1);
    QTest::newRow("up-right") << "compass_upright.png" << QPointF(d, -d);
    QTest::newRow("right") << "compass_right.png" << QPointF(1, 0);
    QTest::newRow("down-right") << "compass_downright.png" << QPointF(d, d);
    QTest::newRow("down") << "compass_down.png" << QPointF(0, 1);
    QTest::newRow("down-left") << "compass_downleft.png" << QPointF(-d, d);
    QTest::newRow("left") << "compass_left.png" << QPointF(-1, 0);
    QTest::newRow("up-left") << "compass_upleft.png" << QPointF(-d, -d);
    // clang-format on
}

void PicturesTest::compassNeedle()
{
    QFETCH(QString, name);
    QFETCH(QPointF, direction);
    const QImage face = loadCommitted(name);
    const QPointF centre(30, 30);
    const auto at = [&](double distance) {
        const QPointF p = centre + distance * direction;
        return face.pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    };
    // Brown along the needle's heading up to the arrowhead, grey behind the hub.
    for (const double distance : {6.0, 10.0, 14.0, 18.0}) {
        QCOMPARE(hex(at(distance)), hex(needleBrown));
    }
    QCOMPARE(hex(at(-10)), hex(grey));
    // Ring black where no needle lies: at a right angle to the heading.
    const QPointF side(-direction.y(), direction.x());
    const QPointF ring = centre + 23.5 * side;
    QCOMPARE(hex(face.pixel(static_cast<int>(std::floor(ring.x())), static_cast<int>(std::floor(ring.y())))),
             hex(black));
    // The needle keeps inside the ring.
    for (const QPoint& p : pixelsOf(face, needleBrown)) {
        QVERIFY(QLineF(centre, QPointF(p) + QPointF(0.5, 0.5)).length() < 25);
    }
}

void PicturesTest::compassGood()
{
    const QImage face = loadCommitted("compass_good.png");
    QVERIFY(pixelsOf(face, needleBrown).empty());
    for (const QPoint tick : {QPoint(29, 10), QPoint(10, 29), QPoint(49, 30), QPoint(30, 49)}) {
        QCOMPARE(hex(face.pixel(tick)), hex(black));
    }
    // A short stroke down to the right, then a long one up to the upper right.
    const std::vector<QPoint> mark = pixelsOf(face, 0xff33ff33);
    QVERIFY(mark.size() > 80);
    const auto lowest = std::max_element(mark.begin(), mark.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    const auto leftmost = std::min_element(mark.begin(), mark.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto highest = std::min_element(mark.begin(), mark.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    QVERIFY(lowest->x() < 30 && lowest->y() > 35);
    QVERIFY(leftmost->x() < 20 && leftmost->y() < lowest->y());
    QVERIFY(highest->x() > 38 && highest->y() < 22);
    QVERIFY(highest->x() - lowest->x() > lowest->x() - leftmost->x());
}

void PicturesTest::comet()
{
    const QImage comet = loadCommitted("comet.png");
    const auto paleRay = [](QRgb pixel) {
        return qAlpha(pixel) == 255 && qRed(pixel) >= 220 && qGreen(pixel) >= 220 && qBlue(pixel) >= 150
            && qBlue(pixel) <= qRed(pixel);
    };
    // Rays reach all four edges.
    for (const QPoint tip : {QPoint(12, 0), QPoint(12, 25), QPoint(0, 12), QPoint(24, 12)}) {
        QVERIFY2(paleRay(comet.pixel(tip)), qPrintable(hex(comet.pixel(tip))));
    }
    // The core: pale cyan in the middle, light green toward its rim.
    const QRgb middle = comet.pixel(12, 12);
    QCOMPARE(qAlpha(middle), 255);
    QVERIFY(qBlue(middle) > 200 && qGreen(middle) > 200 && qRed(middle) < qBlue(middle));
    const QRgb rim = comet.pixel(16, 16);
    QCOMPARE(qAlpha(rim), 255);
    QVERIFY(qGreen(rim) > qRed(rim) + 40 && qGreen(rim) > qBlue(rim) + 30);
    // Nothing but rays and core: clear elsewhere.
    for (int y = 0; y < comet.height(); ++y) {
        for (int x = 0; x < comet.width(); ++x) {
            const bool ray = std::abs(x - 12) <= 1 || std::abs(y - 12) <= 1;
            const bool core = QLineF(QPointF(12.5, 12.5), QPointF(x + 0.5, y + 0.5)).length() <= 7.5;
            if (!ray && !core) {
                QVERIFY2(qAlpha(comet.pixel(x, y)) == 0, qPrintable(QString("(%1,%2)").arg(x).arg(y)));
            }
        }
    }
}

void PicturesTest::winBanner_data()
{
    QTest::addColumn<QString>("name");
    addScales();
    for (const QString& name : letteredInEveryLanguage("doneone.png")) {
        for (const int scale : {1, 2}) {
            QTest::addRow("%s at %dx", qPrintable(name), scale) << name << scale;
        }
    }
}

void PicturesTest::winBanner()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage banner = loadCommitted(name, scale);
    QCOMPARE(hex(commonest(banner, banner.rect())), hex(0xff2a2a2a));
    // The lettering keeps two pixels clear of the banner's edge.
    for (int y = 0; y < banner.height(); ++y) {
        for (int x = 0; x < banner.width(); ++x) {
            const int px = x / scale;
            const int py = y / scale;
            if (px < 2 || px >= 198 || py < 2 || py >= 98) {
                QVERIFY2(banner.pixel(x, y) == 0xff2a2a2a, qPrintable(QString("ink at (%1,%2)").arg(x).arg(y)));
            }
        }
    }
    // In picture pixels.
    const auto inPicturePixels = [&](const std::vector<QPoint>& points) {
        std::vector<QPoint> pixels;
        for (const QPoint& p : points) {
            pixels.push_back(p / scale);
        }
        return pixels;
    };
    const std::vector<QPoint> green = inPicturePixels(pixelsOf(banner, 0xff00ff00));
    const std::vector<QPoint> cyan = inPicturePixels(pixelsOf(banner, 0xff00ffff));
    QVERIFY(green.size() > std::size_t(300 * scale * scale));
    QVERIFY(cyan.size() > std::size_t(60 * scale * scale));
    // The cheer rises to the right.
    std::vector<int> across;
    for (const QPoint& p : green) {
        across.push_back(p.x());
    }
    std::nth_element(across.begin(), across.begin() + across.size() / 2, across.end());
    const int middle = across[across.size() / 2];
    std::vector<QPoint> left;
    std::vector<QPoint> right;
    for (const QPoint& p : green) {
        (p.x() < middle ? left : right).push_back(p);
    }
    const QPointF rise = centroid(left) - centroid(right);
    QVERIFY2(rise.y() > 0.1 * -rise.x(), qPrintable(QString("%1 up over %2").arg(rise.y()).arg(-rise.x())));
    // The second line lies level, below it, at the right.
    const QRect line = [&] {
        QRect box;
        for (const QPoint& p : cyan) {
            box |= QRect(p, QSize(1, 1));
        }
        return box;
    }();
    QVERIFY(line.height() < 20);
    QVERIFY(line.top() > centroid(green).y());
    QVERIFY(line.right() > 180 && line.left() > 40);
}

void PicturesTest::againButton_data()
{
    QTest::addColumn<QString>("name");
    addScales();
    for (const QString& name : letteredInEveryLanguage("again.png")) {
        for (const int scale : {1, 2}) {
            QTest::addRow("%s at %dx", qPrintable(name), scale) << name << scale;
        }
    }
}

// The glow along the edge runs unbroken, and the words stand on the dark
// panel inside it, clear of it by a pixel.
void PicturesTest::againButton()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage button = loadCommitted(name, scale);
    const int width = button.width();
    const int height = button.height();
    const int glow = 8 * scale;
    QRect ink;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = button.pixel(x, y);
            const QString where = QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel));
            const bool alongTopOrBottom = y < glow || y >= height - glow;
            const bool alongASide = x < glow || x >= width - glow;
            if (alongTopOrBottom && !alongASide) {
                QVERIFY2(pixel == button.pixel(width / 2, y), qPrintable(where));
            } else if (alongASide && !alongTopOrBottom) {
                QVERIFY2(pixel == button.pixel(x, height / 2), qPrintable(where));
            } else if (!alongASide && !alongTopOrBottom && pixel != 0xff0a0a0c) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(
        QRect(glow + scale, glow + scale, width - 2 * glow - 2 * scale, height - 2 * glow - 2 * scale).contains(ink),
        qPrintable(
            QString("ink from (%1,%2) to (%3,%4)").arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())));
    QVERIFY(pixelsOf(button, 0xff00ff00).size() > std::size_t(150 * scale * scale));
}

void PicturesTest::goButton_data()
{
    QTest::addColumn<QString>("name");
    addScales();
    for (const QString& name : letteredInEveryLanguage("gogo.png")) {
        for (const int scale : {1, 2}) {
            QTest::addRow("%s at %dx", qPrintable(name), scale) << name << scale;
        }
    }
}

// Two rings of bevel, lit from the top left, around a grey face whose word
// keeps a pixel clear of them.
void PicturesTest::goButton()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage face = loadCommitted(name, scale);
    QRect ink;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const int px = x / scale;
            const int py = y / scale;
            const QRgb pixel = face.pixel(x, y);
            QRgb expected = 0xff666666;
            if (px == 29 || py == 29) {
                expected = 0xff8c8c8c;
            } else if (px == 0 || py == 0) {
                expected = 0xffc4c4c4;
            } else if (px == 28 || py == 28) {
                expected = 0xff7a7a7a;
            } else if (px == 1 || py == 1) {
                expected = 0xffa8a8a8;
            } else if (pixel != expected) {
                ink |= QRect(x, y, 1, 1);
                continue;
            }
            QVERIFY2(pixel == expected, qPrintable(QString("(%1,%2) %3").arg(x).arg(y).arg(hex(pixel))));
        }
    }
    QVERIFY2(
        QRect(3 * scale, 3 * scale, 24 * scale, 24 * scale).contains(ink),
        qPrintable(
            QString("ink from (%1,%2) to (%3,%4)").arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())));
    QVERIFY(pixelsOf(face, 0xff00ff00).size() > std::size_t(10 * scale * scale));
}

void PicturesTest::iconColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mostColours");
    // clang-format off
    QTest::newRow("16 x 16") << "icon16.png" << 16;
    QTest::newRow("32 x 32") << "icon32.png" << 16;
    QTest::newRow("32 x 32, two colours") << "icon32_mono.png" << 2;
    // clang-format on
}

void PicturesTest::iconColours()
{
    QFETCH(QString, name);
    QFETCH(int, mostColours);
    const QImage icon = loadCommitted(name);
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            colours.insert(icon.pixel(x, y));
        }
    }
    QVERIFY(colours.size() <= mostColours);
    QVERIFY(colours.contains(black));
    QVERIFY(colours.contains(0xffffffff));
    if (mostColours > 2) {
        QVERIFY(colours.contains(0xff00ffff)); // the title bar
        QVERIFY(colours.contains(0xff808080)); // the shadow
    }
}

// The Windows icon: 32 x 32 in 2 colours, 32 x 32 and 16 x 16 in 16 colours,
// each the classic picture.
void PicturesTest::icoHoldsTheClassicIcons()
{
    const QByteArray ico = readAll(committed("vantorix.ico"));
    QVERIFY(ico.size() > 6 + 3 * 16);
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
    QCOMPARE(word(0), 0);
    QCOMPARE(word(2), 1);
    QCOMPARE(word(4), 3);
    const struct {
        int size;
        int colours;
        int bitsPerPixel;
        QString picture;
    } expected[] = {{32, 2, 1, "icon32_mono.png"}, {32, 16, 4, "icon32.png"}, {16, 16, 4, "icon16.png"}};
    QImageReader reader(committed("vantorix.ico"), "ico");
    QCOMPARE(reader.imageCount(), 3);
    for (int index = 0; index < 3; ++index) {
        const char* entry = ico.constData() + 6 + 16 * index;
        QCOMPARE(int(quint8(entry[0])), expected[index].size);
        QCOMPARE(int(quint8(entry[1])), expected[index].size);
        QCOMPARE(int(quint8(entry[2])), expected[index].colours);
        QCOMPARE(int(qFromLittleEndian<quint16>(entry + 6)), expected[index].bitsPerPixel);
        const quint32 length = qFromLittleEndian<quint32>(entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        QVERIFY(offset + length <= quint32(ico.size()));

        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QVERIFY2(image == loadCommitted(expected[index].picture), qPrintable(expected[index].picture));
    }
}

// The macOS icon: PNG chunks of the full-colour icon from 16 to 512 pixels.
void PicturesTest::icnsHoldsTheFullColourIcons()
{
    const auto chunks = icnsChunks(readAll(committed("vantorix.icns")));
    const std::pair<QByteArray, int> expected[] = {{"icp4", 16},  {"icp5", 32},  {"icp6", 64},
                                                   {"ic07", 128}, {"ic08", 256}, {"ic09", 512}};
    QCOMPARE(chunks.size(), std::size(expected));
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        const auto& [type, image] = chunks[index];
        const auto& [expectedType, size] = expected[index];
        QCOMPARE(type, expectedType);
        QCOMPARE(image.size(), QSize(size, size));
        if (std::find(std::begin(hicolorSizes), std::end(hicolorSizes), size) != std::end(hicolorSizes)) {
            QVERIFY2(image.convertToFormat(QImage::Format_ARGB32) == loadCommitted(hicolorName(size)),
                     qPrintable(type));
        }
    }
}

namespace {

// The files of a folder and its subfolders, by path inside it.
QStringList filesIn(const QString& folder)
{
    QStringList files;
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        files << QDir(folder).relativeFilePath(found.next());
    }
    files.sort();
    return files;
}

} // namespace

namespace {

// How two drawings of one picture differ. Pixels compare premultiplied, so
// the hidden colour of a clear pixel does not count and a semi-transparent
// one counts as much as it shows.
struct Difference {
    int pixels = 0;  // pixels that differ at all
    int deepest = 0; // the largest difference in one channel, in levels
};

Difference differenceOf(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int deepest = std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                          std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            difference.pixels += deepest > 0;
            difference.deepest = std::max(difference.deepest, deepest);
        }
    }
    return difference;
}

// Raster engines round differently on different processors: the same
// drawing may come out a level or two off in a channel of a few pixels, most
// often at the soft edges. More than that is a changed drawing.
constexpr int roundingLevels = 2;

int roundingPixels(QSize size) { return std::max(24, size.width() * size.height() / 200); }

// Empty when the drawn picture is the kept one up to rounding, else why not.
QString unlikeness(const QImage& drawn, const QImage& kept)
{
    if (drawn.size() != kept.size()) {
        return QString("%1 x %2 instead of %3 x %4")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(kept.width())
            .arg(kept.height());
    }
    const Difference difference = differenceOf(drawn, kept);
    if (difference.deepest > roundingLevels || difference.pixels > roundingPixels(kept.size())) {
        return QString("%1 pixels differ, by up to %2 levels").arg(difference.pixels).arg(difference.deepest);
    }
    return {};
}

enum class Change { RoundedElsewhere, StarMoved, ColourShiftedSlightly, ColourReplaced };

// Another machine's rounding: a level or two up or down in one channel of a
// few pixels, most of them semi-transparent where the picture has such.
QImage roundedElsewhere(QImage image)
{
    std::vector<QPoint> soft;
    std::vector<QPoint> solid;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            (alpha > 0 && alpha < 255 ? soft : solid).push_back({x, y});
        }
    }
    int step = 0;
    const auto nudge = [&](const std::vector<QPoint>& pixels, int count) {
        for (int i = 0; i < count && !pixels.empty(); ++i, ++step) {
            const QPoint at = pixels[(i * 7919 + 13) % pixels.size()];
            const QRgb pixel = image.pixel(at);
            int channels[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            int& channel = channels[step % 3];
            const int by = step % 2 ? 1 : 2;
            channel = channel + by <= 255 ? channel + by : channel - by;
            image.setPixel(at, qRgba(channels[0], channels[1], channels[2], qAlpha(pixel)));
        }
    };
    nudge(soft, 14);
    nudge(solid, 6);
    return image;
}

// The brightest star of a view's field moved a few pixels sideways.
QImage starMoved(QImage image)
{
    QPoint brightest(30, 30);
    for (int y = 8; y < 52; ++y) {
        for (int x = 8; x < 52; ++x) {
            if (qGray(image.pixel(x, y)) > qGray(image.pixel(brightest))) {
                brightest = {x, y};
            }
        }
    }
    const QRect star(brightest - QPoint(2, 2), QSize(5, 5));
    const QImage copy = image.copy(star);
    const QPoint to = star.topLeft() + QPoint(star.left() < 28 ? 6 : -6, 0);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            image.setPixel(star.topLeft() + QPoint(x, y), navy);
        }
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            image.setPixel(to + QPoint(x, y), copy.pixel(x, y));
        }
    }
    return image;
}

QImage recoloured(QImage image, QRgb from, QRgb to)
{
    for (const QPoint& at : pixelsOf(image, from)) {
        image.setPixel(at, to);
    }
    return image;
}

QImage changed(const QImage& image, Change change)
{
    switch (change) {
    case Change::RoundedElsewhere: return roundedElsewhere(image);
    case Change::StarMoved: return starMoved(image);
    case Change::ColourShiftedSlightly: return recoloured(image, grey, 0xff9a9a9a);
    case Change::ColourReplaced: return recoloured(image, needleBrown, 0xffa0662a);
    }
    return image;
}

// The images of a Windows or macOS icon file, in file order.
std::vector<QImage> imagesOfIconFile(const QString& path)
{
    std::vector<QImage> images;
    if (path.endsWith(".icns")) {
        for (const auto& chunk : icnsChunks(readAll(path))) {
            images.push_back(chunk.second);
        }
        return images;
    }
    QImageReader reader(path);
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        images.push_back(reader.read());
    }
    return images;
}

// Draws every picture into a folder, with the given additions to the
// environment; empty when that worked, else why not.
QString paintInto(const QString& folder, const QStringList& environment)
{
    QProcess painter;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString& variable : environment) {
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    painter.setProcessEnvironment(variables);
    painter.start(PAINTER, {folder});
    // No time limit of its own: the test's limit catches a hang.
    if (!painter.waitForFinished(-1)) {
        return "the painter did not run: " + painter.errorString();
    }
    if (painter.exitStatus() != QProcess::NormalExit || painter.exitCode() != 0) {
        return QString::fromLocal8Bit(painter.readAllStandardError());
    }
    return {};
}

} // namespace

void PicturesTest::comparisonToleratesOnlyRounding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");
    // clang-format off
    QTest::newRow("another machine's rounding, semi-transparent icon")
        << hicolorName(48) << Change::RoundedElsewhere << true;
    QTest::newRow("another machine's rounding, view") << "view13.png" << Change::RoundedElsewhere << true;
    QTest::newRow("another machine's rounding, sky at 2x") << "back@2x.png" << Change::RoundedElsewhere << true;
    QTest::newRow("a star moved") << "view16.png" << Change::StarMoved << false;
    QTest::newRow("a star moved in a crowd") << "view19.png" << Change::StarMoved << false;
    QTest::newRow("the sky's border a level lighter") << "back.png" << Change::ColourShiftedSlightly << false;
    QTest::newRow("the needle another brown") << "compass_up.png" << Change::ColourReplaced << false;
    // clang-format on
}

// The check that the painter draws the committed pictures lets another
// machine's rounding pass and catches a changed drawing.
void PicturesTest::comparisonToleratesOnlyRounding()
{
    QFETCH(QString, name);
    QFETCH(Change, change);
    QFETCH(bool, same);
    const QImage kept = loadCommitted(name);
    QVERIFY2(!kept.isNull(), qPrintable(name));
    const QImage other = changed(kept, change);
    QVERIFY2(other != kept, "the change left the picture as it was");
    if (change == Change::RoundedElsewhere && name.startsWith("hicolor")) {
        int softChanged = 0;
        for (int y = 0; y < kept.height(); ++y) {
            for (int x = 0; x < kept.width(); ++x) {
                const int alpha = qAlpha(kept.pixel(x, y));
                softChanged += alpha > 0 && alpha < 255 && other.pixel(x, y) != kept.pixel(x, y);
            }
        }
        QVERIFY2(softChanged >= 14, "the icon has too few semi-transparent pixels to nudge");
    }
    QCOMPARE(unlikeness(other, kept).isEmpty(), same);
}

void PicturesTest::painterDrawsTheCommittedPictures_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("as it is") << QStringList();
    // Neither the locale's numbers nor a scaled screen may reach a picture;
    // the row with the doubled scale factor runs once more in the German
    // locale (see pictures.cmake), whose existence in_locale.sh makes sure of.
    QTest::newRow("doubled scale factor") << QStringList{"QT_SCALE_FACTOR=2"};
    QTest::newRow("C locale") << QStringList{"LC_ALL=C", "LANG=C"};
}

void PicturesTest::painterDrawsTheCommittedPictures()
{
    QFETCH(QStringList, environment);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString failure = paintInto(folder.path(), environment);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QStringList pictures = allNames();
    QStringList expected = pictures + iconFileNames;
    expected.sort();
    QCOMPARE(filesIn(folder.path()), expected);
    QCOMPARE(filesIn(PICTURES_DIR), expected);
    const auto drawn = [&](const QString& name) { return QDir(folder.path()).filePath(name); };
    for (const QString& name : pictures) {
        const QString why = unlikeness(load(drawn(name)), loadCommitted(name));
        QVERIFY2(why.isEmpty(), qPrintable(name + " differs from what the painter draws: " + why));
    }
    // Icon files compare by their images: the same image may compress differently.
    for (const QString& name : iconFileNames) {
        if (name.endsWith(".svg")) {
            QVERIFY2(readAll(drawn(name)) == readAll(committed(name)), qPrintable(name + " differs"));
            continue;
        }
        const std::vector<QImage> drawnIcons = imagesOfIconFile(drawn(name));
        const std::vector<QImage> keptIcons = imagesOfIconFile(committed(name));
        QVERIFY2(!keptIcons.empty(), qPrintable(name));
        QCOMPARE(drawnIcons.size(), keptIcons.size());
        for (std::size_t index = 0; index < keptIcons.size(); ++index) {
            const QString why = unlikeness(drawnIcons[index], keptIcons[index]);
            QVERIFY2(why.isEmpty(), qPrintable(QString("%1 image %2: %3").arg(name).arg(index).arg(why)));
        }
    }
}

void PicturesTest::contactSheetShowsTheCommittedPictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("kept");
    // clang-format off
    QTest::newRow("every picture") << "--sheet" << CONTACT_SHEET;
    QTest::newRow("lettered in every language") << "--lettering-sheet" << LETTERING_SHEET;
    // clang-format on
}

// The sheets a contributor reviews the art on are drawn from the committed
// pictures as they are now (the target picture-sheet redraws them).
void PicturesTest::contactSheetShowsTheCommittedPictures()
{
    QFETCH(QString, kind);
    QFETCH(QString, kept);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString sheet = QDir(folder.path()).filePath("sheet.png");
    QProcess painter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    painter.setProcessEnvironment(environment);
    painter.start(PAINTER, {kind, PICTURES_DIR, sheet});
    QVERIFY(painter.waitForFinished(-1));
    QVERIFY2(painter.exitCode() == 0, painter.readAllStandardError().constData());
    const QString why = unlikeness(load(sheet), load(kept));
    QVERIFY2(why.isEmpty(), qPrintable(kept + " is out of date: " + why));
}

void PicturesTest::painterWantsAnOutputFolder()
{
    QProcess painter;
    painter.start(PAINTER, {});
    QVERIFY(painter.waitForFinished(-1));
    QVERIFY(painter.exitCode() != 0);
    QVERIFY(painter.readAllStandardError().contains("usage"));
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
