// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include "dispatcher.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace vx {

ModalMessageBox::ModalMessageBox(Dispatcher& dispatcher, QString title)
    : dispatcher_(dispatcher)
    , title_(std::move(title))
{
}

void ModalMessageBox::MsgBox(const QString& prompt)
{
    Dispatcher::ModalScope holdTicks(dispatcher_);
    showModalMessage(title_, prompt);
}

void showModalMessage(const QString& title, const QString& prompt)
{
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace vx
