// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <string>

namespace vx {

// An error raised while a procedure runs. No procedure catches it: the
// dispatcher that called the procedure reports it and the program ends.
class RunTimeError : public std::exception {
public:
    // The description in English, marked for translation in the context
    // "Run-time error".
    RunTimeError(int number, const char* description);

    static RunTimeError overflow();
    static RunTimeError subscriptOutOfRange();
    static RunTimeError divisionByZero();

    int number() const { return number_; }
    // In the player's language.
    QString description() const;
    // In English.
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    const char* description_;
    std::string what_;
};

} // namespace vx
