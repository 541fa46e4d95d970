// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace vx {

namespace {

// Never shown and never drawn: objects of the accessible tree only.
void standIn(QWidget& widget, const char* name)
{
    widget.setObjectName(QString::fromLatin1(name));
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.hide();
}

class NotificationWidget final : public QWidget {
public:
    explicit NotificationWidget(QWidget& status)
        : QWidget(&status)
    {
        standIn(*this, "Announcement");
    }

    QString sentence;
};

} // namespace

class StatusWidget final : public QWidget {
public:
    explicit StatusWidget(QWidget& window)
        : QWidget(&window)
        , notification(new NotificationWidget(*this))
    {
        standIn(*this, "Status");
        window.installEventFilter(this);
    }

    void say(const QString& sentence)
    {
        notification->sentence = sentence;
        // The new name first, so that no client goes on with the one it kept
        // from the last sentence.
        QAccessibleEvent renamed(notification, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    QString status;
    NotificationWidget* notification;
    bool active = false; // the window has been active
    QString waiting;     // said once it is

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once the screen reader has heard of the new window and its focus,
        // which Qt reports while it activates the window.
        if (event->type() == QEvent::WindowActivate && watched == parentWidget() && !active) {
            active = true;
            parentWidget()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (!waiting.isEmpty())
                    say(std::exchange(waiting, {}));
            });
        }
        return false;
    }
};

namespace {

class AccessibleStatusBar final : public QAccessibleWidget {
public:
    explicit AccessibleStatusBar(StatusWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StatusBar)
    {
    }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? status().status : QString(); }
    // Always there to be read, though never drawn.
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return {}; }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(status().notification) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == status().notification ? 0 : -1;
    }

private:
    const StatusWidget& status() const { return *static_cast<const StatusWidget*>(widget()); }
};

// Inside the status bar, so that a screen reader says the sentence without
// first naming the role ("notification").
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

QAccessibleInterface* accessibleVoice(const QString&, QObject* object)
{
    if (auto* status = dynamic_cast<StatusWidget*>(object))
        return new AccessibleStatusBar(status);
    if (auto* notification = dynamic_cast<NotificationWidget*>(object))
        return new AccessibleNotification(notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget& window)
    : status_(new StatusWidget(window))
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleVoice);
        return true;
    }();
    (void)installed;
}

void Announcer::setStatus(const QString& status)
{
    if (status == status_->status)
        return;
    status_->status = status;
    QAccessibleEvent renamed(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void Announcer::say(const QString& sentence)
{
    if (sentence.isEmpty())
        return;
    if (status_->active)
        status_->say(sentence);
    else
        status_->waiting = sentence;
}

QWidget& Announcer::statusBar() const { return *status_; }

} // namespace vx
