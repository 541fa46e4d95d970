// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vantorix_narration.h"

#include "accessible_tree.h"
#include "dispatcher.h"
#include "form.h"
#include "vantorix_accessibility.h"

#include <QCoreApplication>
#include <QWidget>

#include <cmath>
#include <optional>

namespace vx {

namespace {

// The sentences are translated in the context "Narration"; the words they
// take from the window are the accessible names, in the player's language.
QString inLanguage(const char* sentence, int count = -1)
{
    return QCoreApplication::translate("Narration", sentence, nullptr, count);
}

// Where the compass points, in the words of its face.
QString compassOf(const Form& form)
{
    for (const std::string_view face : vantorixCompassFaces)
        if (form.image(face).Visible())
            return form.widget(face).accessibleName();
    return {};
}

// The cell under a picture at the given place: the inverse of the game's
// grid, cell 1 on the sky's corner, cell 50 on its far edge.
int cellOf(float place, float skyStart, float skyExtent, float pictureExtent)
{
    const double spacing = (static_cast<double>(skyExtent) - pictureExtent) / 49.0;
    return static_cast<int>(std::lround((static_cast<double>(place) - skyStart) / spacing)) + 1;
}

struct Cell {
    int column;
    int row;
};

Cell cellOf(const Form& form, const Image& picture)
{
    const Image& sky = form.image("Back");
    return {cellOf(picture.Left(), sky.Left(), sky.Width(), picture.Width()),
            cellOf(picture.Top(), sky.Top(), sky.Height(), picture.Height())};
}

// The sky view the scope revealed where it stopped, if it has stopped.
std::optional<int> viewShown(const Form& form)
{
    if (form.image("Mag000").Visible())
        return std::nullopt;
    for (int i = 0; i <= 19; ++i)
        if (form.images("Mag")(Int16::from(i)).Visible())
            return i;
    return std::nullopt;
}

QString correction(const char* sentence, const char* wasEmpty, const QString& typed, const QString& now)
{
    if (typed == now)
        return {};
    return typed.trimmed().isEmpty() ? inLanguage(wasEmpty).arg(now) : inLanguage(sentence).arg(typed, now);
}

} // namespace

VantorixNarrator::VantorixNarrator(Form& form, Dispatcher& dispatcher)
    : form_(form)
{
    dispatcher.beforeEach([this] { remember(); });
    dispatcher.afterEach([this] { narrate(); });
}

void VantorixNarrator::remember()
{
    typedColumn_ = form_.textBox("xx").Text();
    typedRow_ = form_.textBox("yy").Text();
}

QString VantorixNarrator::corrections() const
{
    // Heard after the warning box's text, one sentence for each box that
    // changed, the column first ("Column 99 became 50. Row was empty and
    // became 1."); Column and Row are the boxes' names.
    const QString column = correction(
        //: A box the warning changed: what the player typed (%1), then what the box holds now (%2).
        QT_TRANSLATE_NOOP("Narration", "Column %1 became %2."),
        //: The same for a box left empty, now holding %1.
        QT_TRANSLATE_NOOP("Narration", "Column was empty and became %1."), typedColumn_, form_.textBox("xx").Text());
    const QString row = correction(
        //: As for the column: typed (%1), now (%2).
        QT_TRANSLATE_NOOP("Narration", "Row %1 became %2."),
        //: As for the column: left empty, now %1.
        QT_TRANSLATE_NOOP("Narration", "Row was empty and became %1."), typedRow_, form_.textBox("yy").Text());
    return column.isEmpty() || row.isEmpty() ? column + row : column + u' ' + row;
}

QString VantorixNarrator::status() const
{
    const QString guesses = form_.label("GuessShow").Caption();
    if (const std::optional<int> view = viewShown(form_)) {
        const Cell cell = cellOf(form_, form_.images("Mag")(Int16::from(*view)));
        //: Said when the scope has found the galaxy, and held by the status
        //: bar: %1 is the compass's word for a find ("Found"), %2 the
        //: guess's number (the 4th guess), %3 and %4 the cell's column and
        //: row, %5 the sky view's name ("the galaxy"). Play again is the
        //: button's name; Tab is the key.
        const char* found =
            QT_TRANSLATE_NOOP("Narration", "%1! Guess %2, column %3 row %4: %5. Play again is next: press Tab.");
        //: Said when the scope arrives, and held by the status bar: %1 is
        //: where the galaxy lies ("Down and to the left"), %2 the guess's
        //: number (the 4th guess), %3 and %4 the cell's column and row, %5
        //: what the scope shows there ("a glowing star"). Where the galaxy
        //: lies comes first: the player's next move depends on it.
        const char* arrived = QT_TRANSLATE_NOOP("Narration", "%1. Guess %2, column %3 row %4: %5.");
        const char* sentence = form_.button("Again").Visible() ? found : arrived;
        return inLanguage(sentence).arg(compassOf(form_), guesses, QString::number(cell.column),
                                        QString::number(cell.row), form_.widget("Mag", *view).accessibleName());
    }
    if (guesses != u"0")
        //: Held by the status bar while the scope travels; %1 is the
        //: guess's number (the 4th guess).
        return inLanguage(QT_TRANSLATE_NOOP("Narration", "Guess %1: the scope is on its way.")).arg(guesses);
    const Cell cell = cellOf(form_, form_.image("Mag000"));
    //: Held by the status bar before the first guess: %1 is where the
    //: galaxy lies ("Down and to the left"), %2 and %3 the scope's column and row.
    return inLanguage(QT_TRANSLATE_NOOP("Narration", "%1. No guesses yet; the scope is at column %2 row %3."))
        .arg(compassOf(form_), QString::number(cell.column), QString::number(cell.row));
}

void VantorixNarrator::narrate()
{
    AccessibleTree& tree = form_.accessible();
    const QString now = status();
    tree.setStatus(now);

    const bool scopeShown = form_.image("Mag000").Visible();
    const bool found = form_.button("Again").Visible();
    if (!started_ || (found_ && !found)) {
        tree.offerHelpAgain();
        //: Said at the start and after Play again: %n is the number of
        //: guesses so far, %1 and %2 what the Column and Row boxes hold (1
        //: and 1). Control+A is the key that selects a box's text, so that
        //: the number typed next replaces it.
        const char* newGame = QT_TRANSLATE_N_NOOP("Narration",
                                                  "New game. Guesses: %n. Column holds %1 and Row holds "
                                                  "%2: press Control+A, then type a number from 1 to 50.");
        tree.say(inLanguage(newGame, form_.label("GuessShow").Caption().toInt())
                     .arg(form_.textBox("xx").Text(), form_.textBox("yy").Text()));
    } else if (scopeShown_ && !scopeShown && viewShown(form_)) {
        tree.say(now);
    }
    started_ = true;
    scopeShown_ = scopeShown;
    found_ = found;
}

} // namespace vx
