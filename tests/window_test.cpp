// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control_name.h"
#include "dispatcher.h"
#include "form.h"
#include "text.h"
#include "vantorix_window.h"
#include "widgets.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

using namespace vx;
using vx::test::nameOf;

// Each test builds the real window afresh from vantorixWindow(), with a dispatcher whose run-time
// error handler does nothing. It then checks layout, pictures, fonts, focus and pointers against
// that window.
class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Dispatcher> dispatcher;
    // init() recreates the form for every test, so a shown window or a revealed Again button does
    // not carry over into the next test.
    std::unique_ptr<Form> form;
    const FormDescription& window = vantorixWindow();

    // Controls in an array are told apart by index, and the others pass their description's index
    // unchanged.
    QWidget& widgetOf(const ControlDescription& d) { return form->widget(d.name, d.index); }

    // The picture a control shows, if it shows one.
    const Picture* pictureOf(const ControlDescription& d)
    {
        // Timers are reached through form->timer rather than as widgets, so they are left out
        // before any widget lookup.
        if (d.kind == ControlKind::Timer)
            return nullptr;
        // Only these two widget kinds carry pictures; every other control yields null.
        if (auto* image = dynamic_cast<PictureWidget*>(&widgetOf(d)))
            return &image->pictures();
        if (auto* button = dynamic_cast<PictureButton*>(&widgetOf(d)))
            return &button->pictures();
        return nullptr;
    }

private slots:
    void init()
    {
        dispatcher = std::make_unique<Dispatcher>([](const RunTimeError&) {});
        // The form takes the dispatcher by reference, so cleanup() destroys the form before the
        // dispatcher.
        form = std::make_unique<Form>(window, *dispatcher);
    }
    void cleanup()
    {
        form.reset();
        dispatcher.reset();
    }

    void theWindowHasItsCaptionSizeAndColour()
    {
        QCOMPARE(form->window().windowTitle(), "Vantorix By Quillaby");
        QCOMPARE(form->window().size(), QSize(689, 585));
        QCOMPARE(form->window().palette().color(QPalette::Window), QColor(0x2A, 0x2A, 0x2A));
        // nameOf gives indexed controls such as Mag(0) names of their own, so 67 distinct names
        // means no two controls collide.
        QCOMPARE(window.controls.size(), std::size_t{67});
        QSet<QString> names;
        for (const auto& d : window.controls)
            names.insert(nameOf(d));
        QCOMPARE(names.size(), 67);
    }

    // The first control listed stands in front of all that follow it.
    void controlsStackFrontToBackAsListed()
    {
        // Qt paints later siblings over earlier ones, so the first listed control must be the last
        // of the window's children.
        const QObjectList children = form->window().children();
        // Starting from the child count lets the first control sit anywhere.
        qsizetype previous = children.size();
        for (const auto& d : window.controls) {
            if (d.kind == ControlKind::Timer)
                continue;
            const qsizetype place = children.indexOf(&widgetOf(d));
            QVERIFY2(place >= 0 && place < previous, qPrintable(nameOf(d) + " is out of its stacking place"));
            previous = place;
        }
    }

    void exactlyTheStartingControlsAreShown()
    {
        // These are the 32 controls visible before the first guess. Only two of the Mag array are
        // among them.
        const QSet<QString> shown{"Gogo",    "xx",     "yy",     "GuessShow", "Label13", "Label12", "Label2", "Label11",
                                  "Label10", "Label9", "Label8", "Label7",    "Label6",  "Label5",  "Label4", "Label3",
                                  "Label1",  "Line1",  "Line2",  "Line3",     "Line4",   "Line5",   "Line6",  "Line7",
                                  "Mag000",  "Mag(1)", "Mag(0)", "Image1",    "UP",      "VBar",    "HBar",   "Back"};
        // isVisible() is true only once the window itself is shown.
        form->window().show();
        for (const auto& d : window.controls) {
            if (d.kind == ControlKind::Timer)
                continue;
            QCOMPARE(widgetOf(d).isVisible(), shown.contains(nameOf(d)));
        }
        for (const auto* timer : {"MoveIt", "TimerComet"})
            QVERIFY(!form->timer(timer).Enabled());
        // Every QTimer under the window is checked, not just the two named ones.
        for (auto* timer : form->window().findChildren<QTimer*>()) {
            QCOMPARE(timer->interval(), 50);
            QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        }
    }

    // Twips become pixels at 15 to the pixel; every picture is as large as its control.
    void controlsStandWhereTheirTwipsPutThem_data()
    {
        // Each rect is the twip geometry divided by 15. Back's corner at 4200, 2520 twips becomes
        // 280, 168.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("pixels");
        // clang-format off
        QTest::newRow("Back") << "Back" << noIndex << QRect(280, 168, 400, 400);
        QTest::newRow("HBar") << "HBar" << noIndex << QRect(280, 168, 400, 60);
        QTest::newRow("VBar") << "VBar" << noIndex << QRect(280, 168, 60, 400);
        QTest::newRow("Mag000") << "Mag000" << noIndex << QRect(280, 168, 60, 60);
        // Mag(12) starts on the same cell as Mag000, at the corner of Back.
        QTest::newRow("Mag(12)") << "Mag" << 12 << QRect(280, 168, 60, 60);
        QTest::newRow("GOOD") << "GOOD" << noIndex << QRect(560, 56, 60, 60);
        QTest::newRow("Comet(0)") << "Comet" << 0 << QRect(352, 0, 25, 26);
        QTest::newRow("Comet(4)") << "Comet" << 4 << QRect(0, 224, 25, 26);
        QTest::newRow("Image1") << "Image1" << noIndex << QRect(0, 0, 300, 150);
        QTest::newRow("DONEONE") << "DONEONE" << noIndex << QRect(16, 296, 200, 100);
        QTest::newRow("Again") << "Again" << noIndex << QRect(32, 400, 177, 73);
        QTest::newRow("Gogo") << "Gogo" << noIndex << QRect(512, 80, 33, 33);
        QTest::newRow("xx") << "xx" << noIndex << QRect(384, 72, 49, 45);
        QTest::newRow("Label11") << "Label11" << noIndex << QRect(0, 192, 257, 105);
        // Thickness in the row name is the line's drawn width in pixels.
        QTest::newRow("Line1, 4 px") << "Line1" << noIndex << QRect(304, 150, 336, 4);
        QTest::newRow("Line2, 4 px") << "Line2" << noIndex << QRect(262, 200, 4, 328);
        QTest::newRow("Line3, 2 px") << "Line3" << noIndex << QRect(384, 119, 48, 2);
        QTest::newRow("Line7, 1 px") << "Line7" << noIndex << QRect(24, 112, 56, 1);
        // clang-format on
    }
    void controlsStandWhereTheirTwipsPutThem()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, pixels);
        // noIndex rows look up unindexed controls.
        QCOMPARE(form->widget(name.toStdString(), index).geometry(), pixels);
    }

    void picturesAreDrawnAtTheirOwnSize()
    {
        for (const auto& d : window.controls) {
            const Picture* picture = pictureOf(d);
            if (!picture)
                continue;
            // A button's face is a few pixels larger than its picture.
            const QSize face = d.kind != ControlKind::CommandButton ? QSize(0, 0) : QSize(d.name == "Gogo" ? 3 : 7, 3);
            const QByteArray name = nameOf(d).toUtf8();
            const QSize size = picture->normal().size();
            QVERIFY2(size + face == widgetOf(d).size(), name);
            // The same picture at twice the resolution, shown at the same size
            // where the screen has more than one device pixel to the pixel.
            QVERIFY2(picture->sharp().size() == 2 * size, name);
            // Doubled pixels with a device-independent size equal to the normal one mean the sharp
            // image carries a device pixel ratio of 2.
            QVERIFY2(picture->sharp().deviceIndependentSize() == QSizeF(size), name);
            // forRatio picks the normal image at ratio 1 and the sharp one at 1.5 and at 2.
            QVERIFY2(&picture->forRatio(1) == &picture->normal(), name);
            QVERIFY2(&picture->forRatio(1.5) == &picture->sharp() && &picture->forRatio(2) == &picture->sharp(), name);
        }
    }

    // Each picture is held as its file stores it, 8 bits a pixel with a
    // palette or 24, never the 32 of a picture made ready to draw. Its file
    // header, which tells before anything is decoded whether the picture
    // hides what lies behind it, says what its pixels say.
    void picturesAreHeldAsTheirFilesStoreThem()
    {
        for (const auto& d : window.controls) {
            const Picture* picture = pictureOf(d);
            if (!picture)
                continue;
            const QByteArray name = nameOf(d).toUtf8();
            // Both resolutions are checked, since the sharp image is held apart from the normal
            // one.
            for (const QImage* held : {&picture->normal(), &picture->sharp()})
                QVERIFY2(held->format() == QImage::Format_Indexed8 || held->format() == QImage::Format_RGB888, name);
            QVERIFY2(picture->size() == picture->normal().size(), name);
            // seeThrough() must agree with the decoded pixels: an Indexed8 image with a
            // transparent palette entry reports an alpha channel.
            QVERIFY2(picture->seeThrough() == picture->normal().hasAlphaChannel(), name);
        }
    }

    // Qt's own PNG reader reads the pictures; left to guess the format, Qt
    // would load every image format plugin it has, Qt Svg and libjpeg with
    // them, before the window first shows.
    void picturesLoadNoImageFormatPlugin()
    {
        form->window().show();
        // The window is shown and exposed so drawing has taken place before the loaded libraries
        // are listed.
        QVERIFY(QTest::qWaitForWindowExposed(&form->window()));
        for (const auto& d : window.controls)
            if (const Picture* picture = pictureOf(d))
                QVERIFY(!picture->sharp().isNull());
        // /proc/self/maps exists only on Linux, so other systems skip the check.
        QFile maps("/proc/self/maps");
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("no /proc/self/maps here to list the libraries loaded");
        // Any mapped file under an imageformats directory would be a loaded plugin.
        QVERIFY(!maps.readAll().contains("/imageformats/"));
    }

    // One comet picture, read once, serves all five comets.
    void theCometsShareOnePicture()
    {
        // Equal cache keys mean all five widgets hold the same image data, not five decodes of one
        // file.
        const qint64 first = static_cast<PictureWidget&>(form->widget("Comet", 0)).picture().cacheKey();
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(static_cast<PictureWidget&>(form->widget("Comet", i)).picture().cacheKey(), first);
    }

    void labelsShowTheirWholeCaption()
    {
        for (const auto& d : window.controls) {
            if (d.kind != ControlKind::Label)
                continue;
            auto* label = qobject_cast<QLabel*>(&widgetOf(d));
            if (!label)
                continue;
            // Captions are shown as the description spells them, with no rich text or mnemonic
            // changes.
            QCOMPARE(label->text(), toQString(d.text));
            QCOMPARE(label->palette().color(QPalette::Window), QColor(0x2A, 0x2A, 0x2A));
            // Without autoFillBackground the palette colour would not be painted behind the text.
            QVERIFY(label->autoFillBackground());
            // The width is fixed to the label's own, and the height of 10000 leaves room for
            // wrapping to be measured without clipping.
            const QRect needed = QFontMetrics(label->font())
                                     .boundingRect(QRect(0, 0, label->width(), 10000),
                                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
            // These must be read whole; the single digits and brackets may lose an edge pixel.
            if (d.name == "Label13" || d.name == "Label10")
                QVERIFY2(needed.width() <= label->width(), qPrintable(nameOf(d) + " is too narrow for its caption"));
            // These two wrap onto several lines, so their height is what can fall short.
            if (d.name == "Label12" || d.name == "Label11")
                QVERIFY2(needed.height() <= label->height(), qPrintable(nameOf(d) + " cuts off its caption"));
        }
        const QString welcome = form->label("Label11").Caption();
        // The welcome text is 330 characters and starts with ten spaces of indent.
        QCOMPARE(welcome.size(), 330);
        QVERIFY(welcome.startsWith(QString(10, u' ') + "Welcome, young"));
        QVERIFY(welcome.endsWith("Happy Hunting!"));
        // "Galaxy Compass" must fit on one line of Label12.
        const QFontMetrics compass(form->widget("Label12").font());
        QVERIFY(compass.horizontalAdvance("Galaxy Compass") <= form->widget("Label12").width());
    }

    // No glyph is cut at a label's top or bottom edge: there the edge row
    // would hold ink of full strength, where a whole glyph leaves it empty.
    void labelsCutNoGlyphAtTopOrBottom()
    {
        // grab() draws each label as the shown window does.
        form->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form->window()));
        const QColor background(0x2A, 0x2A, 0x2A);
        // Only green is compared. Ink counts when it is more than 0x60 away from the background's
        // 0x2A, that is green above 0x8A, so the faint anti-aliased edge of a whole glyph passes.
        const auto inked = [&](const QImage& image, int y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.green() - background.green()) > 0x60)
                    return true;
            }
            return false;
        };
        QStringList cut;
        for (const auto& d : window.controls) {
            if (d.kind != ControlKind::Label)
                continue;
            QWidget& label = widgetOf(d);
            const QImage image = label.grab().toImage();
            // Only the first and last rows of each label are tested.
            for (const int y : {0, image.height() - 1})
                if (inked(image, y))
                    cut << QStringLiteral("%1 at row %2 of %3").arg(nameOf(d)).arg(y).arg(image.height());
        }
        // Every cut is gathered before failing, so one run names all the labels at fault.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    void fontsAreSetInPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        // clang-format off
        QTest::newRow("xx") << "xx" << "MS Sans Serif" << 32;
        QTest::newRow("Label10") << "Label10" << "MS Sans Serif" << 32;
        QTest::newRow("GuessShow") << "GuessShow" << "Matura MT Script Capitals" << 24;
        QTest::newRow("Label13") << "Label13" << "Matura MT Script Capitals" << 24;
        QTest::newRow("Label11") << "Label11" << "MS Sans Serif" << 10;
        // clang-format on
    }
    void fontsAreSetInPixels()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        const QFont font = form->widget(name.toStdString()).font();
        QCOMPARE(font.families().value(0), family);
        QCOMPARE(font.pixelSize(), pixels);
        // A missing face is accepted only when a fallback family is listed behind it.
        QVERIFY2(QFontInfo(font).exactMatch() || font.families().size() > 1, "no stand-in for a missing face");
    }

    // Where the asked-for face is missing, the face drawn is the one built
    // into the program, even where the system has another of the same name.
    void standInFacesAreTheBuiltInOnes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // clang-format off
        QTest::newRow("Label10") << "Label10" << ":/fonts/LiberationSans-Regular.ttf";
        QTest::newRow("Label11") << "Label11" << ":/fonts/LiberationSans-Regular.ttf";
        QTest::newRow("GuessShow") << "GuessShow" << ":/fonts/KaushanScript-Regular.otf";
        // clang-format on
    }
    void standInFacesAreTheBuiltInOnes()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        const QFont font = form->widget(name.toStdString()).font();
        if (QFontInfo(font).exactMatch())
            QSKIP("the asked-for face is installed");
        QFile builtIn(file);
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        const QRawFont expected(builtIn.readAll(), font.pixelSize());
        // QRawFont::fromFont gives the face actually used for drawing.
        const QRawFont drawn = QRawFont::fromFont(font);
        QVERIFY(expected.isValid() && drawn.isValid());
        QCOMPARE(drawn.familyName(), expected.familyName());
        // The family name alone could match a system file, so the bytes of the head table tell the
        // built-in file apart.
        QVERIFY2(drawn.fontTable("head") == expected.fontTable("head"), "another file of the same family is drawn");
    }

    void textBoxesTakeTwoGreenCharacters()
    {
        auto& xx = static_cast<QLineEdit&>(form->widget("xx"));
        form->window().show();
        xx.setFocus();
        // The whole text is selected first, so the typed characters replace it. The third
        // character is refused once two are in.
        xx.selectAll();
        QTest::keyClicks(&xx, "123");
        QCOMPARE(xx.text(), "12");
        QCOMPARE(xx.palette().color(QPalette::Text), QColor(0, 0xFF, 0));
        QCOMPARE(xx.palette().color(QPalette::Base), QColor(0x2A, 0x2A, 0x2A));
    }

    // Tab runs xx, yy, Go, then the new-game button while it is shown;
    // Enter and Escape press neither button.
    void focusMovesInTabOrderAndNoKeyPressesAButton()
    {
        form->window().show();
        QVERIFY(QTest::qWaitForWindowActive(&form->window()));
        auto& xx = form->widget("xx");
        // Focus is set on start, then each Tab goes to whichever widget holds focus after the
        // previous one.
        const auto tabbingFrom = [&](QWidget& start, int presses) {
            start.setFocus();
            for (int i = 0; i < presses; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QCOMPARE(tabbingFrom(xx, 1), &form->widget("yy"));
        QCOMPARE(tabbingFrom(xx, 2), &form->widget("Gogo"));
        // With Again hidden, the third Tab wraps round to xx.
        QCOMPARE(tabbingFrom(xx, 3), &xx);
        form->button("Again").setVisible(true);
        // Once Again is shown, it takes the third Tab before the wrap back to xx.
        QCOMPARE(tabbingFrom(xx, 3), &form->widget("Again"));

        QSignalSpy gogo(qobject_cast<QAbstractButton*>(&form->widget("Gogo")), &QAbstractButton::clicked);
        QSignalSpy again(qobject_cast<QAbstractButton*>(&form->widget("Again")), &QAbstractButton::clicked);
        // Each of Return, Enter and Escape is sent to a text box and to both buttons. The spies
        // must then count no clicks at all.
        for (auto* target : {&xx, &form->widget("Gogo"), &form->widget("Again")}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QCOMPARE(gogo.count(), 0);
        QCOMPARE(again.count(), 0);
    }

    void axisLabelsCutGapsInTheAxes()
    {
        const QObjectList children = form->window().children();
        for (const auto& [label, line] : {std::pair{"Label8", "Line1"}, std::pair{"Label9", "Line2"}}) {
            QWidget& l = form->widget(label);
            QWidget& axis = form->widget(line);
            QVERIFY(l.geometry().intersects(axis.geometry()));
            // Each label overlaps its axis and comes after it among the children, so it is painted
            // over the line and leaves a gap in it.
            QVERIFY(children.indexOf(&l) > children.indexOf(&axis));
        }
    }

    void pointersMarkTheSkyAndTheTitle()
    {
        // The sky and its two bars show the forbidden pointer, the title picture a cross, and a
        // magnitude the plain arrow.
        for (const auto* name : {"Back", "HBar", "VBar"})
            QCOMPARE(form->widget(name).cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(form->widget("Image1").cursor().shape(), Qt::CrossCursor);
        QCOMPARE(form->widget("Mag000").cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
