// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

namespace vx {

// Makes the pictures lettered in a language readable as
// ":/pictures/<language>/<file>". Each language's set lies apart until its
// language is in use, so that no other language's pictures are ever read.
// False for a language without pictures of its own (English's are the ones
// without a language).
bool loadLanguagePictures(const QString& language);

} // namespace vx
