// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace vx {

// Never shown and never drawn: it exists only in the accessible tree.
class NotificationWidget final : public QWidget {
public:
    explicit NotificationWidget(QWidget& window)
        : QWidget(&window)
    {
        setObjectName(QStringLiteral("Announcement"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    QString sentence;
};

namespace {

class AccessibleNotification final : public QAccessibleWidget {
public:
    explicit AccessibleNotification(NotificationWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? sentence() : QString(); }

    // It shows once it has something to say, though nothing is drawn.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = sentence().isEmpty();
        return state;
    }

    QRect rect() const override { return {}; }

private:
    const QString& sentence() const { return static_cast<NotificationWidget*>(widget())->sentence; }
};

QAccessibleInterface* accessibleNotification(const QString&, QObject* object)
{
    if (auto* notification = dynamic_cast<NotificationWidget*>(object))
        return new AccessibleNotification(notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget& window)
    : widget_(new NotificationWidget(window))
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleNotification);
        return true;
    }();
    (void)installed;
}

void Announcer::say(const QString& sentence)
{
    widget_->sentence = sentence;
    // The new name first, so that no client goes on with the one it kept
    // from the last sentence.
    QAccessibleEvent renamed(widget_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(widget_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace vx
