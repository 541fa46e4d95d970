// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character_limit.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <vector>

namespace vx {

namespace {

// Where each character of a text begins, and the text's end.
std::vector<qsizetype> characterBoundaries(const QString& text)
{
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        boundaries.push_back(finder.position());
    if (boundaries.back() != text.size())
        boundaries.push_back(text.size());
    return boundaries;
}

} // namespace

CharacterLimit::CharacterLimit(int characters, QObject* parent)
    : QValidator(parent)
    , characters_(characters)
{
}

QValidator::State CharacterLimit::validate(QString& text, int& cursor) const
{
    const std::vector<qsizetype> boundaries = characterBoundaries(text);
    const auto count = static_cast<qsizetype>(boundaries.size()) - 1;
    qsizetype excess = count - characters_;
    if (excess <= 0)
        return Acceptable;

    // The characters that end at the cursor or before it, nearest first.
    std::size_t end = 0;
    while (end + 1 < boundaries.size() && boundaries[end + 1] <= cursor)
        ++end;
    const auto dropBefore = std::min<qsizetype>(excess, static_cast<qsizetype>(end));
    const qsizetype from = boundaries[end - static_cast<std::size_t>(dropBefore)];
    text.remove(from, boundaries[end] - from);
    cursor = static_cast<int>(from);
    excess -= dropBefore;
    if (excess > 0) // the cursor stood too near the start: the end goes
        text = firstCharacters(text, characters_);
    return Acceptable;
}

void limitToCharacters(QLineEdit& box, int characters)
{
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setValidator(new CharacterLimit(characters, &box));
}

QString firstCharacters(const QString& text, int characters)
{
    const std::vector<qsizetype> boundaries = characterBoundaries(text);
    const auto count = static_cast<qsizetype>(boundaries.size()) - 1;
    return characters >= count ? text : text.left(boundaries[static_cast<std::size_t>(characters)]);
}

} // namespace vx
