// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vantorix_narration.h"

#include "accessible_tree.h"
#include "dispatcher.h"
#include "form.h"
#include "text.h"
#include "vantorix_accessibility.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vx {

namespace {

QString tr(const char* sentence) { return QCoreApplication::translate("Narration", sentence); }

// A control's words: the name the window gives it.
QString wordsOf(std::string_view control, int index = noIndex)
{
    const auto found = std::find_if(vantorixAccessibleTexts.begin(), vantorixAccessibleTexts.end(),
                                    [&](const AccessibleText& t) { return t.control == control && t.index == index; });
    return found == vantorixAccessibleTexts.end() ? QString() : toQString(found->name);
}

// Where the compass points, in the words of its face.
QString compassOf(const Form& form)
{
    for (const std::string_view face : vantorixCompassFaces)
        if (form.image(face).Visible())
            return wordsOf(face);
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
    return typed.trimmed().isEmpty() ? tr(wasEmpty).arg(now) : tr(sentence).arg(typed, now);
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
    const QString column = correction(QT_TRANSLATE_NOOP("Narration", "Column %1 became %2."),
                                      QT_TRANSLATE_NOOP("Narration", "Column was empty and became %1."), typedColumn_,
                                      form_.textBox("xx").Text());
    const QString row = correction(QT_TRANSLATE_NOOP("Narration", "Row %1 became %2."),
                                   QT_TRANSLATE_NOOP("Narration", "Row was empty and became %1."), typedRow_,
                                   form_.textBox("yy").Text());
    return column.isEmpty() || row.isEmpty() ? column + row : column + u' ' + row;
}

QString VantorixNarrator::status() const
{
    const QString guesses = form_.label("GuessShow").Caption();
    if (const std::optional<int> view = viewShown(form_)) {
        const Cell cell = cellOf(form_, form_.images("Mag")(Int16::from(*view)));
        const char* sentence = form_.button("Again").Visible()
            ? QT_TRANSLATE_NOOP("Narration", "%1! Guess %2, column %3 row %4: %5. Play again is next: press Tab.")
            : QT_TRANSLATE_NOOP("Narration", "%1. Guess %2, column %3 row %4: %5.");
        return tr(sentence).arg(compassOf(form_), guesses, QString::number(cell.column), QString::number(cell.row),
                                wordsOf("Mag", *view));
    }
    if (guesses != u"0")
        return tr(QT_TRANSLATE_NOOP("Narration", "Guess %1: the scope is on its way.")).arg(guesses);
    const Cell cell = cellOf(form_, form_.image("Mag000"));
    return tr(QT_TRANSLATE_NOOP("Narration", "%1. No guesses yet; the scope is at column %2 row %3."))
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
        tree.say(tr(QT_TRANSLATE_NOOP("Narration",
                                      "New game. Guesses: %1. Column holds %2 and Row holds %3: press "
                                      "Control+A, then type a number from 1 to 50."))
                     .arg(form_.label("GuessShow").Caption(), form_.textBox("xx").Text(), form_.textBox("yy").Text()));
    } else if (scopeShown_ && !scopeShown && viewShown(form_)) {
        tree.say(now);
    }
    started_ = true;
    scopeShown_ = scopeShown;
    found_ = found;
}

} // namespace vx
