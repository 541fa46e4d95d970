// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the player's language: under an English or C locale every word
// is what it has always been; under German or Russian the window, the
// warning box, what a screen reader finds and what it hears are in that
// language; Russian counts in its three plural forms; and a desktop that
// lists English before another language gets English.

#include "catalogues.h"
#include "game_fixture.h"
#include "message_box.h"
#include "run_time_error.h"
#include "vantorix_narration.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace vx;
using namespace vx::test;

namespace {

// The desktop's catalogue, chosen and installed as main() does it.
class DesktopCatalogue {
public:
    explicit DesktopCatalogue(const QLocale& desktop)
    {
        QLocale::setDefault(desktop);
        const QString language = catalogueLanguageFor(QLocale().uiLanguages());
        if (!language.isEmpty() && loadCatalogue(translator_, language))
            QCoreApplication::installTranslator(&translator_);
    }
    ~DesktopCatalogue()
    {
        QCoreApplication::removeTranslator(&translator_);
        QLocale::setDefault(QLocale::c());
    }
    DesktopCatalogue(const DesktopCatalogue&) = delete;
    DesktopCatalogue& operator=(const DesktopCatalogue&) = delete;

    QString language() const { return translator_.language(); }

private:
    QTranslator translator_;
};

QString said(QWidget& widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(&widget)->text(text);
}

// The OK button of the program's message box, as it opens.
QString okButtonOfMessageBox()
{
    QString ok;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ok = box->button(QMessageBox::Ok)->text();
            box->accept();
        }
    });
    closer.start(10);
    showModalMessage("Vantorix", "A prompt");
    return ok;
}

// Everything of the game a player meets in one short game, in order: the
// window, the accessible tree at the start, the new game said, the warning
// after a column of 99 and what it also says, the arrival at (50, 1) on
// meteors, the find at (10, 20), and a run-time error's description.
QStringList whatThePlayerMeets(const QLocale& desktop)
{
    const DesktopCatalogue catalogue(desktop);
    GameFixture f(vantorixWindow(), catalogue.language());
    const VantorixNarrator narrator(f.form, f.dispatcher);
    QWidget& window = f.form.window();
    const auto standIn = [&](const char* name) -> QWidget& { return *window.findChild<QWidget*>(name); };
    const auto announcement = [&] { return said(standIn("Announcement"), QAccessible::Name); };

    f.load(10, 20);
    window.activateWindow(); // sentences wait for the window to be active
    if (!QTest::qWaitForWindowActive(&window) || !QTest::qWaitFor([&] { return !announcement().isEmpty(); }))
        qFatal("the window did not become active");
    QStringList met{
        window.windowTitle(),
        f.form.label("Label13").Caption(),
        f.form.label("Label12").Caption(),
        f.form.label("Label11").Caption(),
        said(f.form.widget("xx"), QAccessible::Name),
        said(f.form.widget("xx"), QAccessible::Description),
        said(f.form.widget("Gogo"), QAccessible::Name),
        said(standIn("Compass"), QAccessible::Name),
        said(standIn("Compass"), QAccessible::Description),
        announcement(),
        said(standIn("Status"), QAccessible::Name),
    };

    const auto guess = [&](int column, int row) {
        f.form.textBox("xx").setText(QString::number(column));
        f.form.textBox("yy").setText(QString::number(row));
        static_cast<QAbstractButton&>(f.form.widget("Gogo")).click();
    };
    const auto travel = [&] {
        for (int i = 0; i < 10; ++i)
            QMetaObject::invokeMethod(window.findChild<QTimer*>("MoveIt"), "timeout");
    };
    f.random.script({drawOfView(3)});
    guess(99, 1);
    // What the warning also says is read as the program reads it, when the
    // box opens: the scope's timer runs for real here, and a tick during the
    // OK button's box (a loaded machine's) remembers the corrected boxes.
    const QString corrections = narrator.corrections();
    met << f.messages.prompts.value(0) << okButtonOfMessageBox() << corrections;
    travel();
    met << announcement();
    f.random.script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    guess(10, 20);
    travel();
    met << announcement() << RunTimeError::overflow().description();
    return met;
}

const QString englishWelcome =
    "          Welcome, young Astronomy Student. It is predicted that an unknown galaxy lies somewhere around this "
    "quadrant in the sky. Using our new state of the art galaxy compass and the new D3-85 Rozar-Azedu, plug in "
    "different quadrants to try and find the Galaxy! Use the Compass as your guide; it is very advanced! Happy "
    "Hunting!";

// clang-format off
const QStringList english{
    "Vantorix By Quillaby",
    "Guesses:",
    "Galaxy Compass",
    englishWelcome,
    "Column",
    "1 to 50",
    "Go",
    "Down and to the right",
    "Galaxy compass",
    "New game. Guesses: 0. Column holds 1 and Row holds 1: press Control+A, then type a number from 1 to 50.",
    "Down and to the right. No guesses yet; the scope is at column 1 row 1.",
    "The numers must be between 1 and 50",
    "OK",
    "Column 99 became 50.",
    "Down and to the left. Guess 1, column 50 row 1: meteors.",
    "Found! Guess 2, column 10 row 20: the galaxy. Play again is next: press Tab.",
    "Overflow",
};

const QStringList german{
    "Vantorix von Quillaby",
    "Versuche:",
    "Galaxie-Kompass",
    "          Willkommen, junge Sternforscherin, junger Sternforscher! Man vermutet, dass irgendwo in diesem "
    "Himmelsabschnitt eine unbekannte Galaxie liegt. Mit unserem hochmodernen Galaxie-Kompass und dem neuen D3-85 "
    "Rozar-Azedu probierst du verschiedene Felder aus, bis du die Galaxie findest! Der Kompass zeigt dir den Weg "
    "– er ist sehr fortschrittlich! Viel Spaß bei der Jagd!",
    "Spalte",
    "1 bis 50",
    "Los",
    "Nach rechts unten",
    "Galaxie-Kompass",
    "Neues Spiel. Versuche: 0. Spalte enthält 1 und Zeile enthält 1: drücke Strg+A und tippe dann eine Zahl von 1 bis 50.",
    "Nach rechts unten. Noch keine Versuche; das Fernrohr steht bei Spalte 1 Zeile 1.",
    "Die Zahlen müssen zwischen 1 und 50 liegen",
    "OK",
    "Spalte 99 wurde zu 50.",
    "Nach links unten. Versuch 1, Spalte 50 Zeile 1: Meteore.",
    "Gefunden! Versuch 2, Spalte 10 Zeile 20: die Galaxie. Als Nächstes kommt Nochmal spielen: drücke Tab.",
    "Überlauf",
};

const QStringList russian{
    "Vantorix от Quillaby",
    "\u2009Ходы:",
    "Компас галактик",
    "          Добро пожаловать, юный астроном! Учёные предполагают, что где-то в этой части неба находится "
    "неизвестная галактика. С помощью нашего новейшего компаса галактик и нового D3-85 Rozar-Azedu вводи разные "
    "клетки и попробуй найти галактику! Пусть компас будет твоим проводником — он очень современный! Удачной охоты!",
    "Столбец",
    "От 1 до 50",
    "ОК",
    "Вниз и вправо",
    "Компас галактик",
    "Новая игра. На счётчике 0 ходов. В столбце 1, в строке 1: чтобы заменить, нажми Ctrl+A и введи число от 1 до 50.",
    "Вниз и вправо. Ходов пока нет; телескоп стоит в столбце 1, строке 1.",
    "Числа должны быть от 1 до 50",
    "ОК",
    "Столбец 99 заменён на 50.",
    "Вниз и влево. Ход 1, столбец 50, строка 1: метеоры.",
    "Найдена! Ход 2, столбец 10, строка 20: галактика. Дальше — «Сыграть ещё раз»: нажми Tab.",
    "Переполнение",
};
// clang-format on

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void thePlayerMeetsTheDesktopsLanguage_data()
    {
        QTest::addColumn<QLocale>("desktop");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("C: the English sources") << QLocale::c() << english;
        QTest::newRow("American English: the English catalogue") << QLocale("en_US") << english;
        QTest::newRow("German") << QLocale("de_DE") << german;
        QTest::newRow("Russian") << QLocale("ru_RU") << russian;
    }
    void thePlayerMeetsTheDesktopsLanguage()
    {
        QFETCH(QLocale, desktop);
        QFETCH(QStringList, expected);
        QCOMPARE(whatThePlayerMeets(desktop), expected);
    }

    // The new game's count of guesses, the one number the sentences count,
    // takes the form Russian gives each number.
    void russianCountsInThreeForms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("counted");
        QTest::newRow("1") << 1 << "1 ход.";
        QTest::newRow("2") << 2 << "2 хода.";
        QTest::newRow("5") << 5 << "5 ходов.";
        QTest::newRow("11") << 11 << "11 ходов.";
        QTest::newRow("21") << 21 << "21 ход.";
        QTest::newRow("22") << 22 << "22 хода.";
    }
    void russianCountsInThreeForms()
    {
        QFETCH(int, count);
        QFETCH(QString, counted);
        const DesktopCatalogue catalogue(QLocale("ru_RU"));
        const char* newGame = "New game. Guesses: %n. Column holds %1 and Row holds %2: press Control+A, then type a "
                              "number from 1 to 50.";
        const QString sentence = QCoreApplication::translate("Narration", newGame, nullptr, count);
        QVERIFY2(sentence.startsWith("Новая игра. На счётчике " + counted), qPrintable(sentence));
    }

    // The desktop set up in main() below lists British English first, then
    // German: the program takes English.
    void englishFirstInTheDesktopsListGetsEnglish()
    {
        QCOMPARE(QLocale::system().uiLanguages().value(0), "en-GB");
        QCOMPARE(catalogueLanguageFor(QLocale::system().uiLanguages()), "en");
    }
};

int main(int argc, char* argv[])
{
    // A German desktop whose player put English first: Qt reads this when it
    // first asks for the system's locale.
    qputenv("LANGUAGE", "en_GB:de");
    qputenv("LANG", "de_DE.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    QApplication app(argc, argv);
    TranslationTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
