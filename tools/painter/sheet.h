// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contact sheet: every window picture enlarged four times, each labelled
// with its file name, so that the art can be reviewed at a glance.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The files the sheet shows, in its order.
QStringList sheetPictureNames();

// The sheet of the pictures in a folder; stops the program when one of them
// cannot be read.
QImage paintSheet(const QString& folder);
