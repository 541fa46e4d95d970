// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QTest>

// A run-time error that escapes a procedure is shown in a box naming it, no
// procedure runs after it, and the program ends with a non-zero status.
class FatalErrorTest : public QObject {
    Q_OBJECT

private slots:
    void anOverflowEndsTheProgramAfterItsBox()
    {
        QProcess probe;
        probe.start(QStringLiteral(PROBE), {});
        QVERIFY(probe.waitForFinished(-1));
        const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 1);
        QVERIFY2(out.contains("title: Vantorix\n"), qPrintable(out));
        QVERIFY2(out.contains("text: Run-time error '6':\n\nOverflow\n"), qPrintable(out));
        QVERIFY2(out.contains("ran on after the error: no"), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(FatalErrorTest)
#include "fatal_error_test.moc"
