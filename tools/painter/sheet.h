// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contact sheets: every window picture enlarged four times, each
// labelled with its file name, so that the art can be reviewed at a glance;
// and the lettered pictures in English and in every language, a row each.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// The files the sheet shows, in its order.
QStringList sheetPictureNames();

// The lettered pictures in English, then in each language of the
// catalogues, one row each ("de/gogo.png").
std::vector<QStringList> letteringSheetRows();

// The sheet of the pictures in a folder, each row of names starting a new
// row of the sheet; stops the program when one of them cannot be read.
QImage paintSheet(const QString& folder, const std::vector<QStringList>& rows);
