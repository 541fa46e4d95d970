// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_tree.h"

#include "announcer.h"
#include "text.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace vx {

namespace {

// Marks the window's own widget, the members of a group, which the group
// stands for in the tree, and the stand-ins that are never drawn.
constexpr char formProperty[] = "vantorixForm";
constexpr char groupedProperty[] = "vantorixGrouped";
constexpr char standInProperty[] = "vantorixStandIn";

bool opaque(const QWidget& widget)
{
    // Judged without decoding a pixel: decoding here would cost, before the
    // window first shows, pictures it may not show.
    if (const auto* picture = dynamic_cast<const PictureWidget*>(&widget))
        return picture->hidesWhatLiesBehind();
    return widget.autoFillBackground() || dynamic_cast<const QAbstractButton*>(&widget);
}

bool inView(const QWidget& widget) { return !widget.isHidden() && !AccessibleTree::covered(widget); }

QRect onScreen(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

// Never shown and never drawn: it stands in the tree for the members of a
// group, which the tree leaves out.
class GroupWidget final : public QWidget {
public:
    GroupWidget(QWidget& window, const AccessibleGroup& group, QString description, std::vector<QWidget*> members)
        : QWidget(&window)
        , description(std::move(description))
        , members(std::move(members))
    {
        setObjectName(toQString(group.name));
        setProperty(standInProperty, true);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        for (QWidget* member : this->members)
            member->setProperty(groupedProperty, objectName());
    }

    // The member the eye sees, if any.
    const QWidget* shown() const
    {
        const auto found = std::find_if(members.begin(), members.end(), [](QWidget* m) { return inView(*m); });
        return found == members.end() ? nullptr : *found;
    }

    const QString description;
    const std::vector<QWidget*> members;
};

class AccessiblePicture final : public QAccessibleWidget {
public:
    explicit AccessiblePicture(PictureWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (AccessibleTree::covered(*widget()))
            state.invisible = true;
        return state;
    }
};

// A member of a group is no object of the tree: Qt drops what it would
// report of it (a compass face hidden and shown again at every tick).
class AccessibleGroupMember final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    bool isValid() const override { return false; }
};

class AccessibleGroupOfPictures final : public QAccessibleWidget {
public:
    explicit AccessibleGroupOfPictures(GroupWidget* group)
        : QAccessibleWidget(group, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return group().description;
        if (t == QAccessible::Name && group().shown())
            return group().shown()->accessibleName();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !group().shown();
        return state;
    }

    QRect rect() const override { return group().shown() ? onScreen(*group().shown()) : QRect(); }

private:
    const GroupWidget& group() const { return *static_cast<const GroupWidget*>(widget()); }
};

// The window as a frame whose children are what the eye sees: controls in
// view, the groups standing in for their members, and the status bar.
class AccessibleFormWindow final : public QAccessibleWidget {
public:
    explicit AccessibleFormWindow(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> list = children();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> list;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow() || child->property(groupedProperty).isValid())
                continue;
            if (const auto* group = dynamic_cast<const GroupWidget*>(child)) {
                if (group->shown())
                    list << child;
            } else if (child->property(standInProperty).toBool() || inView(*child)) {
                list << child;
            }
        }
        return list;
    }
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (object && object->property(groupedProperty).isValid())
        return new AccessibleGroupMember(static_cast<QWidget*>(object));
    if (auto* picture = dynamic_cast<PictureWidget*>(object))
        return new AccessiblePicture(picture);
    if (auto* group = dynamic_cast<GroupWidget*>(object))
        return new AccessibleGroupOfPictures(group);
    if (object && object->isWidgetType() && object->property(formProperty).toBool())
        return new AccessibleFormWindow(static_cast<QWidget*>(object));
    return nullptr;
}

void report(QWidget& widget, QAccessible::Event type)
{
    QAccessibleEvent event(&widget, type);
    QAccessible::updateAccessibility(&event);
}

// The object a client knows goes; the next query makes a new one. AT-SPI
// reports a control coming into view only as "showing", so a client that
// first met the control hidden would go on taking it for not "visible".
void forget(QWidget& widget)
{
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    // Qt's cache of interfaces connects to the widget's destruction for each
    // interface it keeps, and leaves the connection when the interface is
    // deleted: without this, every return into view would cost one more.
    // Its cache is private, so every connection goes; the controls are ours,
    // and nothing else of the program watches them being destroyed.
    QObject::disconnect(&widget, &QObject::destroyed, nullptr, nullptr);
}

// An interface Qt made before the widget was ours to describe is replaced.
template <class Interface>
void describeAgain(QWidget& widget)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made && !dynamic_cast<Interface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Takes a control's help away once it has had the focus: the screen reader
// said it then.
class HelpOnce final : public QObject {
public:
    HelpOnce(QWidget& control, QString help)
        : QObject(&control)
        , help_(std::move(help))
    {
        control.setAccessibleDescription(help_);
        control.installEventFilter(this);
    }

    void offerAgain() { static_cast<QWidget*>(parent())->setAccessibleDescription(help_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            static_cast<QWidget*>(watched)->setAccessibleDescription({});
        return false;
    }

private:
    const QString help_;
};

} // namespace

struct AccessibleTree::Parts {
    struct Control {
        QWidget* widget;
        bool inView;
        bool hidden;
    };
    struct Group {
        GroupWidget* widget;
        const QWidget* shown;
        QString name;
    };

    std::vector<Control> controls;
    std::vector<Group> groups;
    std::vector<HelpOnce*> help;
    Announcer announcer;
};

AccessibleTree::AccessibleTree(QWidget& window, const FormDescription& description, const WidgetOf& widgetOf)
    : parts_(std::make_unique<Parts>(Parts{{}, {}, {}, Announcer(window)}))
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;

    window.setProperty(formProperty, true);
    describeAgain<AccessibleFormWindow>(window);
    parts_->announcer.statusBar().setProperty(standInProperty, true);

    const auto inLanguage = [&](std::string_view text) { return translated(description.accessibleContext, text); };
    for (const AccessibleText& text : description.accessibleTexts) {
        QWidget& control = widgetOf(text.control, text.index);
        if (!text.name.empty())
            control.setAccessibleName(inLanguage(text.name));
        if (text.description.empty())
            continue;
        if (control.focusPolicy() == Qt::NoFocus)
            control.setAccessibleDescription(inLanguage(text.description));
        else
            parts_->help.push_back(new HelpOnce(control, inLanguage(text.description)));
    }

    for (const AccessibleGroup& group : description.accessibleGroups) {
        std::vector<QWidget*> members;
        for (const std::string_view member : group.members)
            members.push_back(&widgetOf(member, noIndex));
        auto* widget = new GroupWidget(window, group, inLanguage(group.description), std::move(members));
        for (QWidget* member : widget->members)
            describeAgain<AccessibleGroupMember>(*member);
        parts_->groups.push_back({widget, widget->shown(), {}});
        parts_->groups.back().name = widget->shown() ? widget->shown()->accessibleName() : QString();
    }

    for (const ControlDescription& control : description.controls) {
        if (control.kind == ControlKind::Timer)
            continue;
        QWidget& widget = widgetOf(control.name, control.index);
        if (widget.property(groupedProperty).isValid())
            continue;
        if (control.kind == ControlKind::Image)
            describeAgain<AccessiblePicture>(widget);
        parts_->controls.push_back({&widget, inView(widget), widget.isHidden()});
    }
}

AccessibleTree::~AccessibleTree() = default;

void AccessibleTree::update()
{
    for (Parts::Control& control : parts_->controls) {
        const bool now = inView(*control.widget);
        const bool hidden = control.widget->isHidden();
        if (now != control.inView) {
            // Qt reports a control shown or hidden; covering one is ours to report.
            if (hidden == control.hidden)
                report(*control.widget, now ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            if (!now)
                forget(*control.widget);
        }
        control.inView = now;
        control.hidden = hidden;
    }

    for (Parts::Group& group : parts_->groups) {
        const QWidget* shown = group.widget->shown();
        const QString name = shown ? shown->accessibleName() : QString();
        if (!shown != !group.shown) {
            report(*group.widget, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            if (!shown)
                forget(*group.widget);
        } else if (name != group.name) {
            report(*group.widget, QAccessible::NameChanged);
        }
        group.shown = shown;
        group.name = name;
    }
}

void AccessibleTree::setStatus(const QString& status) { parts_->announcer.setStatus(status); }

void AccessibleTree::say(const QString& sentence) { parts_->announcer.say(sentence); }

void AccessibleTree::offerHelpAgain()
{
    for (HelpOnce* help : parts_->help)
        help->offerAgain();
}

bool AccessibleTree::covered(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (!parent)
        return false;
    const QObjectList& siblings = parent->children();
    const QRect area = widget.geometry();
    for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i) {
        const auto* front = qobject_cast<const QWidget*>(siblings.at(i));
        if (front && !front->isHidden() && front->geometry().contains(area) && opaque(*front))
            return true;
    }
    return false;
}

} // namespace vx
