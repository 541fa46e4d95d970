// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace vx {

// Holds back what anything in the process writes to the standard error
// stream, Qt and the libraries under it alike (libwayland writes its own
// lines there, past Qt's message handler), in a temporary file. The
// destructor gives the stream back and passes on what was held, unchanged and
// in the order it was written. Where no temporary file can be made, writes go
// straight through.
class HeldStandardError {
public:
    HeldStandardError();
    ~HeldStandardError();
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    // What has been written so far.
    QByteArray held() const;
    // Gives the stream back without passing anything on; returns what was held.
    QByteArray giveBack();

private:
    int stream_ = -1; // the standard error stream as it was, while holding
    int file_ = -1;
};

} // namespace vx
