// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vantorix_announcements.h"

#include "form.h"
#include "text.h"
#include "vantorix_accessibility.h"

#include <algorithm>

namespace vx {

namespace {

// A picture's words: what it shows where it says so, else its name.
QString wordsOf(std::string_view control, int index)
{
    // The entry for this control and index; the first match in the table wins.
    const auto found = std::find_if(vantorixAccessibleTexts.begin(), vantorixAccessibleTexts.end(),
                                    [&](const AccessibleText& t) { return t.control == control && t.index == index; });
    if (found == vantorixAccessibleTexts.end())
        return {};
    // The description is preferred; the name is used only when the entry has no description.
    return toQString(found->description.empty() ? found->name : found->description);
}

// A sentence that ends as a sentence should.
QString closed(QString sentence)
{
    // An empty string becomes "." alone.
    if (!sentence.endsWith(u'.') && !sentence.endsWith(u'!'))
        sentence += u'.';
    return sentence;
}

// Words that follow a colon mid-sentence.
QString continuing(QString words)
{
    // The guard keeps an empty string from being indexed.
    if (!words.isEmpty())
        words[0] = words[0].toLower();
    return words;
}

// The words of the first face that is visible, in vantorixCompassFaces order; empty when no face
// is visible.
QString compassOf(const Form& form)
{
    for (const std::string_view face : vantorixCompassFaces)
        if (form.image(face).Visible())
            return wordsOf(face, noIndex);
    return {};
}

} // namespace

QString vantorixAnnouncement(const Form& form, std::string_view control, int index)
{
    // Only sky views are announced.
    if (control != "Mag")
        return {};

    const QString guesses = form.label("GuessShow").Caption();
    const QString arrival = closed(QStringLiteral("Guess %1, column %2 row %3: %4")
                                       .arg(guesses, form.textBox("xx").Text().trimmed(),
                                            form.textBox("yy").Text().trimmed(), continuing(wordsOf(control, index))));

    // A visible banner means a find: the compass is left out and the count is told instead, with
    // "guess" only when the counter reads exactly "1".
    if (form.image("DONEONE").Visible()) {
        QString found = arrival
            + QStringLiteral(" It took %1 %2.")
                  .arg(guesses, guesses == u"1" ? QStringLiteral("guess") : QStringLiteral("guesses"));
        if (form.button("Again").Visible())
            found += QStringLiteral(" Play again is next: press Tab.");
        return found;
    }
    // With no face visible, the compass part is "." alone.
    return arrival + u' ' + closed(compassOf(form));
}

} // namespace vx
