// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the window fits its control, in English and in every
// language the program has a catalogue for. The window is built as the
// program builds it under the language; each control that shows a text is
// grabbed as it is and again with room all round it. Ink that shows only
// with room (cut at an edge or inside), ink under a control that stands in
// front, or a letter the window's own faces lack fails, naming the
// language, the control and the text.
//
// A pseudo-translation runs through the same: every text about 40 % longer
// and accented above and below. The window's layout is fixed and its labels
// are sized for their English words, so those cannot hold it: for them the
// test only reports what would be cut; any other control that cannot hold
// it fails, so that a new text finds its room before a translator does.
//
// One run draws at one scale: --scale 2 puts two device pixels to the
// window's pixel, as a high-density screen does.

#include "catalogues.h"
#include "control_name.h"
#include "game_fixture.h"
#include "text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

using namespace vx;
using vx::test::GameFixture;
using vx::test::nameOf;

namespace {

// Device pixels to the window's pixel for the whole run (see main()).
int scale = 1;

// A text as a fault names it: on one line, a long one cut short.
QString quoted(QString text)
{
    text.replace(u'\n', QStringLiteral("\\n"));
    if (text.size() > 60)
        text = text.left(57) + QStringLiteral("...");
    return u'"' + text + u'"';
}

// What a text box or a label holds at its longest in a game: two digits in
// the boxes, and a long game's guess count.
QString longestText(const ControlDescription& d)
{
    if (d.name == "xx" || d.name == "yy" || d.name == "GuessShow")
        return QStringLiteral("50");
    return {};
}

// The bounds of the pixels that are not the background, in device pixels,
// leaving out those inside the given rectangle.
QRect inkOf(const QImage& image, QRgb background, const QRect& leaveOut = {})
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != background && !leaveOut.contains(x, y))
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

QImage grabbed(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The lines a label breaks its text into, as Qt draws it: at its line
// breaks and, when it wraps, where the next word would run past its width.
QStringList linesOf(const QLabel& label, const QString& text)
{
    QString flowing = text;
    flowing.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(flowing, label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.wordWrap() ? label.contentsRect().width() : 1 << 24);
        QString words = flowing.mid(line.textStart(), line.textLength());
        if (words.endsWith(QChar::LineSeparator))
            words.chop(1);
        lines << words;
    }
    layout.endLayout();
    return lines;
}

// A control's text as the player sees it, and as it would be drawn with
// room all round. A label gets its lines as it breaks them, so that it
// breaks them nowhere else, and room on every side of them; a text box's
// line grows to the right, above and below. Where the control's own grab
// differs from the same part of the roomy one, or the roomy one has ink
// outside that part, the control cuts its text.
struct Room {
    QImage own;
    QImage roomy;
    QRect part; // where the control lies in the roomy grab, in device pixels
};

Room roomFor(QWidget& widget)
{
    const QRect geometry = widget.geometry();
    const int margin = std::max(widget.font().pixelSize(), 8);
    Room room;
    room.own = grabbed(widget);
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        const QString text = label->text();
        const QString lines = linesOf(*label, text).join(u'\n');
        const QFontMetrics metrics(label->font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, 1 << 24, 1 << 24), Qt::AlignLeft | Qt::AlignTop, lines);
        const int wider = std::max(0, needed.width() - label->contentsRect().width());
        const int taller = std::max(0, needed.height() - label->contentsRect().height());
        const QMargins contents = label->contentsMargins();
        label->setText(lines);
        label->setContentsMargins(contents + QMargins(margin, margin, 0, 0));
        label->resize(geometry.width() + 2 * margin + wider, geometry.height() + 2 * margin + taller);
        room.roomy = grabbed(*label);
        label->setContentsMargins(contents);
        label->setText(text);
    } else if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
        const QMargins inside = box->textMargins();
        box->setTextMargins(inside + QMargins(margin, 0, 0, 0));
        box->resize(geometry.width() + 2 * margin, geometry.height() + 2 * margin);
        room.roomy = grabbed(*box);
        box->setTextMargins(inside);
    }
    widget.setGeometry(geometry);
    const qreal ratio = room.own.devicePixelRatio();
    room.part = QRect(QPoint(qRound(margin * ratio), qRound(margin * ratio)), room.own.size());
    return room;
}

// The characters of the text that none of the control's faces holds, with
// the system's fonts hidden (see main()) and so only the window's own.
QStringList missingLetters(const QFont& font, const QString& text)
{
    std::vector<QRawFont> faces;
    for (const QString& family : font.families()) {
        QFont face(family);
        face.setPixelSize(font.pixelSize());
        const QRawFont raw = QRawFont::fromFont(face);
        if (raw.isValid() && raw.familyName() == family)
            faces.push_back(raw);
    }
    QStringList missing;
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isSpace(character))
            continue;
        if (std::none_of(faces.begin(), faces.end(),
                         [&](const QRawFont& face) { return face.supportsCharacter(character); }))
            missing << QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
    }
    missing.removeDuplicates();
    return missing;
}

// One thing that keeps a control's text from being read whole.
struct Fault {
    QString control; // e.g. "Label13"
    QString text;
    QString where; // "top", "bottom", "left" or "right" edge, "inside", "under <control>", "letters"
    double pixels = 0;
    QString detail{};

    QString toString() const
    {
        const QString shown = control + u' ' + quoted(text) + QStringLiteral(": ");
        if (where == u"inside")
            return shown + QStringLiteral("cut inside the control: it shows less than it would with room");
        if (where == u"letters")
            return shown + QStringLiteral("the window's faces have no letter for ") + detail;
        if (where.startsWith(QStringLiteral("under ")))
            return shown + QStringLiteral("ink under %1, which stands in front of it").arg(where.mid(6));
        return shown + QStringLiteral("ink cut %1 px past its %2 edge").arg(pixels).arg(where);
    }
};

// Everything that keeps the control's text from being read whole.
std::vector<Fault> faultsOf(const Form& form, const FormDescription& window, const ControlDescription& d)
{
    QWidget& widget = form.widget(d.name, d.index);
    auto* label = qobject_cast<QLabel*>(&widget);
    auto* box = qobject_cast<QLineEdit*>(&widget);
    if (!label && !box) // the buttons carry their words in their pictures
        return {};
    const QString shown = label ? label->text() : box->text();
    const QString longest = longestText(d);
    if (!longest.isEmpty())
        label ? label->setText(longest) : box->setText(longest);
    const QString text = label ? label->text() : box->text();
    const auto fault = [&](QString where, double pixels = 0, QString detail = {}) {
        return Fault{nameOf(d), text, std::move(where), pixels, std::move(detail)};
    };

    std::vector<Fault> faults;
    const QStringList missing = missingLetters(widget.font(), text);
    if (!missing.isEmpty())
        faults.push_back(fault(QStringLiteral("letters"), 0, missing.join(u' ')));

    const Room room = roomFor(widget);
    const QRgb background = widget.palette().color(widget.backgroundRole()).rgb();
    const qreal ratio = room.own.devicePixelRatio();
    if (room.roomy.copy(room.part) != room.own)
        faults.push_back(fault(QStringLiteral("inside")));
    const QRect outside = inkOf(room.roomy, background, room.part);
    if (!outside.isNull()) {
        const std::pair<const char*, int> beyond[] = {
            {"top", room.part.top() - outside.top()},
            {"bottom", outside.bottom() - room.part.bottom()},
            {"left", room.part.left() - outside.left()},
            {"right", outside.right() - room.part.right()},
        };
        for (const auto& [edge, devicePixels] : beyond)
            if (devicePixels > 0)
                faults.push_back(fault(QLatin1String(edge), devicePixels / ratio));
    }

    // Ink under a control that stands in front of this one at the start of
    // a game, at its place there.
    const QRect ink = inkOf(room.own, background);
    if (!ink.isNull()) {
        const QRect inWindow(
            widget.mapTo(&form.window(), QPoint(qFloor(ink.left() / ratio), qFloor(ink.top() / ratio))),
            QSize(qCeil(ink.width() / ratio), qCeil(ink.height() / ratio)));
        for (const ControlDescription& front : window.controls) {
            if (&front == &d)
                break;
            if (front.kind != ControlKind::Timer && front.visible
                && form.widget(front.name, front.index).geometry().intersects(inWindow))
                faults.push_back(fault(QStringLiteral("under ") + nameOf(front)));
        }
    }

    if (!longest.isEmpty())
        label ? label->setText(shown) : box->setText(shown);
    return faults;
}

// Every fault of every control of the window, built in a language.
std::vector<Fault> faultsIn(const FormDescription& window, const QString& language)
{
    GameFixture game(window, language);
    game.load(25, 25);
    std::vector<Fault> faults;
    for (const ControlDescription& d : window.controls)
        if (d.kind != ControlKind::Timer) {
            const std::vector<Fault> found = faultsOf(game.form, window, d);
            faults.insert(faults.end(), found.begin(), found.end());
        }
    return faults;
}

// What the English window has always cut, for the face built in for
// "MS Sans Serif" runs wider than the face its layout was drawn for: the 0
// of the axes' "50" loses up to two pixels at the right edge, and the ")"
// after the row box starts in the box's last column. No catalogue changes
// these texts; one that did would be held like any other.
struct KnownCut {
    const char* control;
    const char* text;
    const char* where;
    double upTo;
};
constexpr KnownCut englishCuts[] = {
    {"Label3", "50", "right", 2},
    {"Label4", "50", "right", 2},
    {"Label7", ")", "under yy", 0},
};

bool isEnglishCut(const Fault& fault)
{
    return std::any_of(std::begin(englishCuts), std::end(englishCuts), [&](const KnownCut& cut) {
        return fault.control == QLatin1String(cut.control) && fault.text == QLatin1String(cut.text)
            && fault.where == QLatin1String(cut.where) && fault.pixels <= cut.upTo;
    });
}

// The labels sized for their English words, with no room for a language
// 40 % longer or for a mark above a capital: the layout is fixed. A real
// language must fit them all the same, with words chosen to fit (and, for
// the welcome text, a smaller size where the language needs one).
const QStringList sizedForEnglish{"Label13", "Label12", "Label11", "Label10", "Label9", "Label8"};

// Ink the pseudo-translation's longer, accented text puts past an edge of
// such a label: that label has no room, which the test reports for the
// pseudo-translation without failing.
bool hasNoRoom(const Fault& fault)
{
    static const QStringList edges{"top", "bottom", "left", "right"};
    return sizedForEnglish.contains(fault.control) && edges.contains(fault.where);
}

QString joined(const std::vector<Fault>& faults)
{
    QStringList lines;
    for (const Fault& fault : faults)
        lines << fault.toString();
    return lines.join(u'\n');
}

// A copy of a window description whose labels show what a catalogue gives
// for their captions in the window's own context.
struct TranslatedWindow {
    TranslatedWindow(const FormDescription& english, const QTranslator& catalogue)
        : description(english)
        , controls(english.controls.begin(), english.controls.end())
    {
        for (ControlDescription& d : controls) {
            const QString translated =
                catalogue.translate(std::string(english.name).c_str(), std::string(d.text).c_str());
            if (d.kind == ControlKind::Label && !translated.isEmpty())
                d.text = texts.emplace_back(translated.toStdString());
        }
        description.controls = controls;
    }
    FormDescription description;
    std::vector<ControlDescription> controls;
    std::deque<std::string> texts;
};

} // namespace

class TextFitsTest : public QObject {
    Q_OBJECT

private slots:
    // Only the faces the window builds in exist here (see main()), so the
    // fonts a machine has installed cannot change a verdict.
    void initTestCase()
    {
        const GameFixture window; // registers the faces it builds in
        QStringList builtIn;
        for (const StandInFace& face : vantorixWindow().standInFaces) {
            QFile file(toQString(face.file));
            QVERIFY(file.open(QIODevice::ReadOnly));
            builtIn << QRawFont(file.readAll(), 12).familyName();
        }
        // Every family, the generic ones such as "Sans Serif" too, draws
        // with one of those.
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        for (const QString& family : families) {
            const QString drawn = QRawFont::fromFont(QFont(family)).familyName();
            QVERIFY2(builtIn.contains(drawn), qPrintable(family + " draws with " + drawn));
        }
    }

    void init() { QCOMPARE(qApp->devicePixelRatio(), static_cast<qreal>(scale)); }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("English") << QString();
        QStringList languages = catalogueLanguages();
        QVERIFY(!languages.isEmpty());
        languages.sort();
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
        QTest::newRow("pseudo-translation") << QStringLiteral(PSEUDO_CATALOGUE);
    }

    // The catalogue is installed as main() installs it, and the window gets
    // its language.
    void everyTextFits()
    {
        QFETCH(QString, catalogue);
        const bool pseudo = catalogue == QLatin1String(PSEUDO_CATALOGUE);
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY2(pseudo ? translator.load(catalogue) : loadCatalogue(translator, catalogue), qPrintable(catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        std::vector<Fault> faults = faultsIn(vantorixWindow(), translator.language());
        QCoreApplication::removeTranslator(&translator);

        std::erase_if(faults, isEnglishCut);
        if (pseudo) {
            const auto noRoom = std::stable_partition(faults.begin(), faults.end(), hasNoRoom);
            const std::vector<Fault> roomless(faults.begin(), noRoom);
            if (!roomless.empty())
                qInfo("No room for a language 40 %% longer, in labels sized for English:\n%s",
                      qPrintable(joined(roomless)));
            faults.erase(faults.begin(), noRoom);
        }
        const QString language = catalogue.isEmpty() ? QStringLiteral("English") : translator.language();
        QVERIFY2(faults.empty(), qPrintable(QStringLiteral("in %1:\n%2").arg(language, joined(faults))));
    }

    // Every text of the pseudo-translation keeps what the program relies on:
    // its placeholders, its line breaks and a form for each plural form.
    void thePseudoTranslationKeepsPlaceholdersLinesAndPlurals()
    {
        QFile file(QStringLiteral(PSEUDO_TRANSLATION));
        QVERIFY(file.open(QIODevice::ReadOnly));
        static const QRegularExpression placeholder(QStringLiteral("%(L?[0-9]+|L?n)"));
        const auto kept = [](const QString& text) {
            QStringList found;
            for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
                found << match.captured();
            found.sort();
            return found << QString::number(text.count(u'\n'));
        };
        QXmlStreamReader catalogue(&file);
        QString source;
        bool plural = false;
        int texts = 0;
        while (!catalogue.atEnd()) {
            if (catalogue.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (catalogue.name() == u"message") {
                plural = catalogue.attributes().value("numerus") == u"yes";
            } else if (catalogue.name() == u"source") {
                source = catalogue.readElementText();
            } else if (catalogue.name() == u"translation") {
                QStringList forms;
                if (plural) {
                    while (catalogue.readNextStartElement())
                        forms << catalogue.readElementText();
                } else {
                    forms << catalogue.readElementText();
                }
                ++texts;
                QVERIFY2(forms.size() == (plural ? 2 : 1), qPrintable(source));
                for (const QString& form : forms) {
                    QVERIFY2(form != source && form.contains(u'['), qPrintable(source));
                    QVERIFY2(kept(form) == kept(source), qPrintable(source + " became " + form));
                }
            }
        }
        QVERIFY2(!catalogue.hasError(), qPrintable(catalogue.errorString()));
        QVERIFY(texts > 0);
    }

    // A catalogue whose words run too long for their labels fails: the
    // labels show what it gives for their captions.
    void aTooLongTranslationIsCaught_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("where");
        // clang-format off
        QTest::newRow("one word wider than its label") << "Label13" << "right";
        QTest::newRow("a second line below its label") << "Label12" << "bottom";
        QTest::newRow("a welcome longer than its label") << "Label11" << "bottom";
        QTest::newRow("marks above capitals, the text pushed down") << "Label10" << "bottom";
        // clang-format on
    }
    void aTooLongTranslationIsCaught()
    {
        QFETCH(QString, control);
        QFETCH(QString, where);
        QTranslator fixture;
        QVERIFY(fixture.load(QStringLiteral(TOO_LONG_CATALOGUE)));
        const TranslatedWindow window(vantorixWindow(), fixture);
        const std::vector<Fault> faults = faultsIn(window.description, {});
        const auto english = std::find_if(vantorixWindow().controls.begin(), vantorixWindow().controls.end(),
                                          [&](const ControlDescription& d) { return toQString(d.name) == control; });
        const QString expected = fixture.translate("Vantorix", std::string(english->text).c_str());
        QVERIFY(!expected.isEmpty());
        QVERIFY2(std::any_of(faults.begin(), faults.end(),
                             [&](const Fault& fault) {
                                 return fault.control == control && fault.text == expected && fault.where == where;
                             }),
                 qPrintable(joined(faults)));
    }

    // The English window with one control a few pixels smaller than its
    // text needs fails.
    void aSmallerControlIsCaught_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QSize>("smaller");
        // clang-format off
        QTest::newRow("Galaxy Compass, 5 px narrower") << "Label12" << QSize(5, 0);
        QTest::newRow("( X , Y ), 8 px narrower") << "Label10" << QSize(8, 0);
        QTest::newRow("Guesses:, 18 px narrower") << "Label13" << QSize(18, 0);
        QTest::newRow("welcome, 24 px lower") << "Label11" << QSize(0, 24);
        QTest::newRow("guess count 50, 12 px narrower") << "GuessShow" << QSize(12, 0);
        QTest::newRow("column box with 50, 14 px narrower") << "xx" << QSize(14, 0);
        // clang-format on
    }
    void aSmallerControlIsCaught()
    {
        QFETCH(QString, control);
        QFETCH(QSize, smaller);
        constexpr int twipsPerPixel = 15;
        std::vector<ControlDescription> controls(vantorixWindow().controls.begin(), vantorixWindow().controls.end());
        for (ControlDescription& d : controls) {
            if (toQString(d.name) == control) {
                d.width -= smaller.width() * twipsPerPixel;
                d.height -= smaller.height() * twipsPerPixel;
            }
        }
        FormDescription window = vantorixWindow();
        window.controls = controls;
        const std::vector<Fault> faults = faultsIn(window, {});
        QVERIFY2(
            std::any_of(faults.begin(), faults.end(), [&](const Fault& fault) { return fault.control == control; }),
            qPrintable(joined(faults)));
    }
};

namespace {

// Fontconfig reads the configuration named here instead of the system's;
// it names no font folders, so only the faces the window builds in exist.
void hideSystemFonts(const QTemporaryDir& folder)
{
    QFile config(folder.filePath("fonts.conf"));
    if (!config.open(QIODevice::WriteOnly)
        || config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + folder.path().toUtf8()
                        + "</cachedir></fontconfig>\n")
            < 0)
        qFatal("cannot write %s", qPrintable(config.fileName()));
    qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
    qunsetenv("FONTCONFIG_PATH");
    qunsetenv("QT_QPA_FONTDIR");
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<char*> arguments(argv, argv + argc);
    const auto option = std::find(arguments.begin(), arguments.end(), std::string_view("--scale"));
    if (option != arguments.end() && option + 1 != arguments.end()) {
        scale = std::stoi(*(option + 1));
        arguments.erase(option, option + 2);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    const QTemporaryDir fontFolder;
    hideSystemFonts(fontFolder);

    QApplication app(count, arguments.data());
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    // A text box's cursor, where the window gives it the focus, stays put
    // instead of blinking between one grab and the next.
    QApplication::setCursorFlashTime(0);
    TextFitsTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "text_fits_test.moc"
