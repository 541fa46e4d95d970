// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include "dispatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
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
    showModalMessage(title_, prompt, alsoSay_ ? alsoSay_() : QString());
}

void ModalMessageBox::alsoSay(std::function<QString()> words) { alsoSay_ = std::move(words); }

void showModalMessage(const QString& title, const QString& prompt, const QString& alsoHeard)
{
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // In the player's language whether or not the system has Qt's own
    // catalogues, which also name this button.
    //: The button that closes a message box.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Message box", "OK"));
    // A screen reader reads the box's text by the label's name; the prompt
    // ends as a sentence there, so that it is not run into the next one.
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); text && !alsoHeard.isEmpty()) {
        const bool ended = prompt.endsWith(u'.') || prompt.endsWith(u'!') || prompt.endsWith(u'?');
        text->setAccessibleName(prompt + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + alsoHeard);
    }
    box.exec();
}

} // namespace vx
