// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the player's language: with the catalogue the desktop's
// language finds, the lettered pictures are that language's and every other
// picture the English one; with English's or none, all are English; no
// picture of another language is ever taken. The script face's stand-ins letter Latin
// from the brush script and Cyrillic from the bold italic.

#include "catalogues.h"
#include "dispatcher.h"
#include "form.h"
#include "language_pictures.h"
#include "text.h"
#include "vantorix_window.h"
#include "widgets.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QLocale>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <array>
#include <memory>

using namespace vx;

namespace {

// The pictures that carry words, drawn anew for every language.
const QStringList letteredPictures{"gogo.png", "again.png", "doneone.png", "scope.png"};

// The pictures the window's controls show, by control.
std::vector<std::pair<QString, const Picture*>> picturesOf(const Form& form)
{
    std::vector<std::pair<QString, const Picture*>> pictures;
    for (const ControlDescription& d : vantorixWindow().controls) {
        if (d.picture.empty())
            continue;
        QWidget& widget = form.widget(d.name, d.index);
        const Picture* picture = nullptr;
        if (auto* image = dynamic_cast<PictureWidget*>(&widget))
            picture = &image->pictures();
        else if (auto* button = dynamic_cast<PictureButton*>(&widget))
            picture = &button->pictures();
        if (picture)
            pictures.emplace_back(toQString(d.picture), picture);
    }
    return pictures;
}

// The family and the file header of the faces that draw part of a text.
QStringList facesDrawing(const QFont& font, const QString& text, int from, int length)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns(from, length))
        faces << run.rawFont().familyName() + " " + run.rawFont().fontTable("head").toHex();
    faces.removeDuplicates();
    return faces;
}

QImage argb(const QString& file) { return QImage(file).convertToFormat(QImage::Format_ARGB32); }

QString builtInFace(const QString& file, int pixelSize)
{
    QFile data(file);
    if (!data.open(QIODevice::ReadOnly))
        return {};
    const QRawFont face(data.readAll(), pixelSize);
    return face.familyName() + " " + face.fontTable("head").toHex();
}

} // namespace

class WindowLanguagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Dispatcher> dispatcher;

private slots:
    void init()
    {
        dispatcher = std::make_unique<Dispatcher>([](const RunTimeError&) {});
    }
    void cleanup()
    {
        dispatcher.reset();
        QLocale::setDefault(QLocale::c());
    }

    // A language's catalogue and pictures lie apart until it is loaded, and
    // loading one leaves the others unread. (First, while none is loaded.)
    void aLanguageIsReadOnlyWhenLoaded()
    {
        const auto readable = [](const QString& language) {
            return QFile::exists(":/i18n/vantorix_" + language + ".qm")
                || QFile::exists(":/pictures/" + language + "/gogo.png");
        };
        QVERIFY(!readable("de") && !readable("fr"));
        QTranslator translator;
        QVERIFY(loadCatalogue(translator, "de"));
        QVERIFY(loadLanguagePictures("de"));
        QVERIFY(QFile::exists(":/i18n/vantorix_de.qm") && QFile::exists(":/pictures/de/gogo.png"));
        QVERIFY(!readable("fr"));
    }

    void picturesFollowTheCatalogue_data()
    {
        QTest::addColumn<QLocale>("desktop");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("language"); // of the lettered pictures
        // clang-format off
        QTest::newRow("German") << QLocale("de_DE") << "de" << "de";
        QTest::newRow("Swiss German") << QLocale("de_CH") << "de" << "de";
        QTest::newRow("French") << QLocale("fr_FR") << "fr" << "fr";
        QTest::newRow("Spanish") << QLocale("es_MX") << "es" << "es";
        QTest::newRow("Brazilian Portuguese") << QLocale("pt_BR") << "pt_BR" << "pt_BR";
        QTest::newRow("Russian") << QLocale("ru_RU") << "ru" << "ru";
        QTest::newRow("Portuguese of Portugal, no catalogue") << QLocale("pt_PT") << "" << "";
        QTest::newRow("Latin, no catalogue") << QLocale(QLocale::Latin) << "" << "";
        QTest::newRow("English") << QLocale("en_US") << "en" << "";
        QTest::newRow("British English") << QLocale("en_GB") << "en" << "";
        QTest::newRow("C") << QLocale::c() << "" << "";
        // clang-format on
    }

    // The program loads its catalogue as main() does and hands its language
    // to the window.
    void picturesFollowTheCatalogue()
    {
        QFETCH(QLocale, desktop);
        QFETCH(QString, catalogue);
        QFETCH(QString, language);
        QLocale::setDefault(desktop);
        QTranslator translator;
        const QString chosen = catalogueLanguageFor(QLocale().uiLanguages());
        QCOMPARE(chosen, catalogue);
        QCOMPARE(!chosen.isEmpty() && loadCatalogue(translator, chosen), !catalogue.isEmpty());
        QCOMPARE(translator.language(), catalogue);

        const Form form(vantorixWindow(), *dispatcher, translator.language());
        int lettered = 0;
        for (const auto& [name, picture] : picturesOf(form)) {
            const bool inLanguage = !language.isEmpty() && letteredPictures.contains(name);
            const QString expected = ":/pictures/" + (inLanguage ? language + "/" : QString()) + name;
            QCOMPARE(picture->file(), expected);
            QVERIFY2(!picture->normal().isNull() && !picture->sharp().isNull(), qPrintable(expected));
            if (inLanguage) {
                ++lettered;
                QVERIFY2(argb(expected) != argb(":/pictures/" + name), qPrintable(expected + " is the English one"));
            }
        }
        QCOMPARE(lettered, language.isEmpty() ? 0 : 4);
    }

    // Every catalogue the program has comes with its lettered pictures but
    // English's, whose pictures are the ones without a language.
    void everyCatalogueHasItsPictures()
    {
        const QStringList languages = catalogueLanguages();
        QVERIFY(languages.contains("en"));
        for (const QString& language : languages) {
            if (language == "en") {
                QVERIFY(!loadLanguagePictures(language));
                QVERIFY(!QDir(":/pictures/en").exists());
                continue;
            }
            QVERIFY(loadLanguagePictures(language));
            for (const QString& name : letteredPictures) {
                QVERIFY2(QFile::exists(":/pictures/" + language + "/" + name), qPrintable(language + "/" + name));
                QVERIFY2(QFile::exists(":/pictures/" + language + "/" + QString(name).replace(".png", "@2x.png")),
                         qPrintable(language + "/" + name + " at 2x"));
            }
        }
    }

    // A control takes the font the window names for it in the language it
    // is shown in; in other languages, and other controls, keep their own.
    void aControlTakesItsFontInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("welcomePixels");
        QTest::newRow("the language named") << "de" << 9;
        QTest::newRow("another language") << "fr" << 12;
        QTest::newRow("no language") << "" << 12;
    }
    void aControlTakesItsFontInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, welcomePixels);
        const std::array controls{
            ControlDescription{.kind = ControlKind::Label,
                               .name = "Welcome",
                               .width = 900,
                               .height = 900,
                               .text = "Welcome",
                               .font = {"MS Sans Serif", 9}},
            ControlDescription{.kind = ControlKind::Label,
                               .name = "Other",
                               .width = 900,
                               .height = 900,
                               .text = "Other",
                               .font = {"MS Sans Serif", 9}},
        };
        const std::array fonts{FontInLanguage{"Welcome", "de", {"MS Sans Serif", 6.75}}};
        const FormDescription description{.name = "Test",
                                          .clientWidth = 1800,
                                          .clientHeight = 900,
                                          .font = {"MS Sans Serif", 9},
                                          .controls = controls,
                                          .fontsInLanguages = fonts};
        const Form form(description, *dispatcher, language);
        QCOMPARE(form.widget("Welcome").font().pixelSize(), welcomePixels);
        QCOMPARE(form.widget("Other").font().pixelSize(), 12);
    }

    // "Guesses:" looks as it always has: its letters come from the brush
    // script, and the bold italic is not even loaded for it; a caption in
    // Cyrillic, which that face lacks, takes those letters from the bold italic.
    void scriptLabelTakesCyrillicFromTheBoldItalic_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("latin");
        QTest::addColumn<bool>("cyrillic");
        QTest::newRow("English") << "Guesses:" << 8 << false;
        QTest::newRow("Russian") << QString::fromUtf8("\u2009Ходы:") << 0 << true;
    }
    void scriptLabelTakesCyrillicFromTheBoldItalic()
    {
        QFETCH(QString, caption);
        QFETCH(int, latin);
        QFETCH(bool, cyrillic);
        const QByteArray utf8 = caption.toUtf8();
        const std::array controls{ControlDescription{.kind = ControlKind::Label,
                                                     .name = "Caption",
                                                     .width = 1500,
                                                     .height = 500,
                                                     .text = std::string_view(utf8.constData(), utf8.size()),
                                                     .font = {"Matura MT Script Capitals", 18}}};
        FormDescription description = vantorixWindow();
        description.controls = controls;
        description.accessibleTexts = {};
        description.accessibleGroups = {};
        const Form form(description, *dispatcher);
        const QFont font = form.widget("Caption").font();
        if (QFontInfo(font).exactMatch())
            QSKIP("the asked-for face is installed");
        const QString script = builtInFace(":/fonts/KaushanScript-Regular.otf", font.pixelSize());
        const QString boldItalic = builtInFace(":/fonts/Vollkorn-BoldItalic.ttf", font.pixelSize());
        if (latin > 0)
            QCOMPARE(facesDrawing(font, caption, 0, latin), QStringList{script});
        QCOMPARE(font.families().contains(boldItalic.section(u' ', 0, -2)), cyrillic);
        if (cyrillic)
            QCOMPARE(facesDrawing(font, caption, 1, 4), QStringList{boldItalic});
    }
};

QTEST_MAIN(WindowLanguagesTest)
#include "window_languages_test.moc"
