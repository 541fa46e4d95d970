// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "held_standard_error.h"

#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace vx {

#ifdef Q_OS_UNIX

namespace {

// One write may take only part of the text, so the loop carries on from the offset reached. It
// stops at the first write that fails or writes nothing.
void writeAll(int stream, const QByteArray& text)
{
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(stream, text.constData() + done, size_t(text.size() - done));
        if (written <= 0)
            return;
        done += written;
    }
}

} // namespace

HeldStandardError::HeldStandardError()
{
    // This sends anything stdio has buffered to the real stream before descriptor 2 is redirected,
    // so it does not end up in the file.
    std::fflush(stderr);
    std::FILE* file = std::tmpfile();
    if (!file)
        return;
    file_ = ::dup(::fileno(file));
    std::fclose(file); // the copy keeps the (already unlinked) file open
    stream_ = ::dup(STDERR_FILENO);
    // If any step fails, both descriptors go back to -1, writes go straight through, and the
    // destructor and giveBack do nothing.
    if (file_ < 0 || stream_ < 0 || ::dup2(file_, STDERR_FILENO) < 0) {
        if (file_ >= 0)
            ::close(file_);
        if (stream_ >= 0)
            ::close(stream_);
        file_ = stream_ = -1;
    }
}

HeldStandardError::~HeldStandardError()
{
    if (stream_ < 0)
        return;
    writeAll(STDERR_FILENO, giveBack());
}

QByteArray HeldStandardError::held() const
{
    QByteArray text;
    if (file_ < 0)
        return text;
    // This moves stdio-buffered text into the file so the read sees it.
    std::fflush(stderr);
    char chunk[4096];
    for (off_t offset = 0;;) {
        // pread reads from offset zero without moving the file position that descriptor 2 shares,
        // so later writes still land after the held text.
        const ssize_t read = ::pread(file_, chunk, sizeof chunk, offset);
        if (read <= 0)
            break;
        text.append(chunk, read);
        offset += read;
    }
    return text;
}

QByteArray HeldStandardError::giveBack()
{
    if (stream_ < 0)
        return {};
    // The text is read first, while the file is still open.
    const QByteArray text = held();
    ::dup2(stream_, STDERR_FILENO);
    ::close(stream_);
    ::close(file_);
    // After this, giveBack and the destructor find nothing to do, so the held text is given back
    // at most once.
    stream_ = file_ = -1;
    return text;
}

#else

// On Windows the program is a windowed one, without a standard error stream to hold.
HeldStandardError::HeldStandardError() = default;
HeldStandardError::~HeldStandardError() = default;
QByteArray HeldStandardError::held() const { return {}; }
QByteArray HeldStandardError::giveBack() { return {}; }

#endif

} // namespace vx
