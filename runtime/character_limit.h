// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

class QLineEdit;

namespace vx {

// Holds a text box to at most a number of characters as the player sees
// them (grapheme clusters), never cutting one in two. Qt's own length limit
// counts UTF-16 units, so pasting "1" and an emoji into a two-character box
// would keep half of the emoji's surrogate pair.
//
// Like that limit, what does not fit is dropped from what was just put in:
// the characters just before the cursor go, and the rest of the text stays.
class CharacterLimit final : public QValidator {
public:
    CharacterLimit(int characters, QObject* parent);
    State validate(QString& text, int& cursor) const override;

private:
    int characters_;
};

// Holds a box to at most a number of whole characters (see CharacterLimit).
// Qt's own limit, 32,767 UTF-16 units unless set, would cut a long paste
// before the character limit sees it, and could leave half an emoji behind;
// it is lifted, so that the character limit sees the whole paste first.
void limitToCharacters(QLineEdit& box, int characters);

// The first `characters` whole characters of a text.
QString firstCharacters(const QString& text, int characters);

} // namespace vx
