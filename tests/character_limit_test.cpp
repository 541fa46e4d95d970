// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character_limit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace vx;

// A two-character box holds whole characters, however they arrive: pasted
// into the middle of its text, typed as one key that gives a surrogate pair,
// or committed by an input method, and however many UTF-16 units one
// character takes. What does not fit is what was just put in.

namespace {

enum class Way { Pasted, Typed, Composed };

void putIn(QLineEdit& box, const QString& text, Way way)
{
    switch (way) {
    case Way::Pasted:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Typed: {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &press);
        break;
    }
    case Way::Composed: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&box, &commit);
        break;
    }
    }
}

} // namespace

class CharacterLimitTest : public QObject {
    Q_OBJECT

private slots:
    void keepsWholeCharacters_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        const QString grin = QStringLiteral("\U0001F600");
        // One character of 32,766 units, then an emoji: 32,768 units in all,
        // one more than Qt's own limit would let in.
        const QString heavyOne = "1" + QString(32765, QChar(0x0301));
        // clang-format off
        QTest::newRow("digit and emoji into an empty box") << "" << 0 << "1" + grin << "1" + grin << 3;
        QTest::newRow("emoji after a digit") << "1" << 1 << grin << "1" + grin << 3;
        QTest::newRow("emoji into a full box") << "12" << 2 << grin << "12" << 2;
        QTest::newRow("emoji between two digits") << "12" << 1 << grin << "12" << 1;
        QTest::newRow("digit and emoji before a digit") << "3" << 0 << "1" + grin << "13" << 1;
        QTest::newRow("emoji and digit after an emoji") << grin << 2 << grin + "1" << grin + grin << 4;
        QTest::newRow("flag after a digit") << "1" << 1 << QStringLiteral("\U0001F1E9\U0001F1EA") << QStringLiteral("1\U0001F1E9\U0001F1EA") << 5;
        QTest::newRow("accented digit after a digit") << "1" << 1 << QStringLiteral("7\u0301") << QStringLiteral("17\u0301") << 3;
        QTest::newRow("32,765 accents on a digit, and an emoji") << "" << 0 << heavyOne + grin << heavyOne + grin << 32768;
        QTest::newRow("32,765 accents on a digit, emoji and digit") << "" << 0 << heavyOne + grin + "5" << heavyOne + grin << 32768;
        // clang-format on
    }
    void keepsWholeCharacters()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, input);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        for (const Way way : {Way::Pasted, Way::Typed, Way::Composed}) {
            QLineEdit box;
            limitToCharacters(box, 2);
            box.setText(before);
            box.setCursorPosition(cursor);
            box.show();
            box.setFocus();
            putIn(box, input, way);
            QCOMPARE(box.text(), after);
            QCOMPARE(box.cursorPosition(), cursorAfter);
        }
    }

    // A text written by the program is cut the same way.
    void writtenTextKeepsItsFirstCharacters()
    {
        QLineEdit box;
        limitToCharacters(box, 2);
        box.setText(QStringLiteral("1\U0001F600"
                                   "9"));
        QCOMPARE(box.text(), QStringLiteral("1\U0001F600"));
        QCOMPARE(firstCharacters(QStringLiteral("\U0001F600\u00e9x"), 2), QStringLiteral("\U0001F600\u00e9"));
        QCOMPARE(firstCharacters(QStringLiteral("ab"), 5), QStringLiteral("ab"));
    }
};

QTEST_MAIN(CharacterLimitTest)
#include "character_limit_test.moc"
