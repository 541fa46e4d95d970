// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_fixture.h"

#include <QAccessible>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

QString said(QWidget& widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->text(text) : QStringLiteral("<none>");
}

QAccessible::Role roleOf(QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget)->role(); }

} // namespace

// What a screen reader finds: the controls a player reads by name, and the
// pictures that carry meaning by what they show.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void controlsSayWhatTheyAre_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("column box") << "xx" << noIndex << int(QAccessible::EditableText) << "Column" << "Column of the guess, 1 to 50";
        QTest::newRow("row box") << "yy" << noIndex << int(QAccessible::EditableText) << "Row" << "Row of the guess, 1 to 50";
        QTest::newRow("go") << "Gogo" << noIndex << int(QAccessible::Button) << "Go" << "Send the scope to the typed column and row";
        QTest::newRow("again") << "Again" << noIndex << int(QAccessible::Button) << "Play again" << "Hide a new galaxy and start a new game";
        QTest::newRow("counter") << "GuessShow" << noIndex << int(QAccessible::StaticText) << "0" << "Guesses in this game";
        QTest::newRow("compass") << "DOWNRIGHT" << noIndex << int(QAccessible::Graphic) << "Galaxy compass" << "The galaxy lies down and to the right";
        QTest::newRow("found") << "GOOD" << noIndex << int(QAccessible::Graphic) << "Galaxy compass" << "Found";
        QTest::newRow("galaxy view") << "Mag" << 0 << int(QAccessible::Graphic) << "Sky view" << "The galaxy: a tilted spiral with pink-violet arms. Found!";
        QTest::newRow("empty view") << "Mag" << 1 << int(QAccessible::Graphic) << "Sky view" << "Empty sky, not a single star";
        QTest::newRow("banner") << "DONEONE" << noIndex << int(QAccessible::Graphic) << "Great Job!" << "You Found It!";
    }
    void controlsSayWhatTheyAre()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        GameFixture f;
        f.load(10, 10);
        QWidget& widget = f.form.widget(control.toStdString(), index);
        QCOMPARE(int(roleOf(widget)), role);
        QCOMPARE(said(widget, QAccessible::Name), name);
        QCOMPARE(said(widget, QAccessible::Description), description);
    }

    // Every view, every compass face and every control a player reads has its words.
    void nothingAPlayerReadsIsNameless()
    {
        GameFixture f;
        f.load(10, 10);
        for (int i = 0; i <= 19; ++i)
            QVERIFY(!said(f.form.widget("Mag", i), QAccessible::Description).isEmpty());
        for (const auto face : compassFaces)
            QVERIFY(said(f.form.widget(face), QAccessible::Description).startsWith(face == "GOOD" ? "Found" : "The galaxy lies"));
        f.form.label("GuessShow").setCaption("7");
        QCOMPARE(said(f.form.widget("GuessShow"), QAccessible::Name), "7");
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
