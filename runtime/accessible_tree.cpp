// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_tree.h"

#include "announcer.h"
#include "text.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace vx {

namespace {

// Marks the window's own widget, and the members of a group, which the group
// stands for in the tree.
constexpr char formProperty[] = "vantorixForm";
constexpr char groupedProperty[] = "vantorixGrouped";

bool opaque(const QWidget& widget)
{
    // Judged without decoding a pixel: decoding here would cost, before the
    // window first shows, pictures it may not show.
    if (const auto* picture = dynamic_cast<const PictureWidget*>(&widget))
        return picture->hidesWhatLiesBehind();
    return widget.autoFillBackground() || dynamic_cast<const QAbstractButton*>(&widget);
}

bool exposed(const QWidget& widget) { return !widget.isHidden() && !AccessibleTree::covered(widget); }

QRect onScreen(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

// Never shown and never drawn: it stands in the tree for the members of a
// group, which the tree leaves out.
class GroupWidget final : public QWidget {
public:
    GroupWidget(QWidget& window, const AccessibleGroup& group, std::vector<QWidget*> members)
        : QWidget(&window)
        , description(toQString(group.description))
        , members(std::move(members))
    {
        setObjectName(toQString(group.name));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        for (QWidget* member : this->members)
            member->setProperty(groupedProperty, objectName());
    }

    // The member the eye sees, if any.
    const QWidget* shown() const
    {
        const auto found = std::find_if(members.begin(), members.end(), [](QWidget* m) { return exposed(*m); });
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

// The window's children as the tree shows them: a group's members leave it,
// the group stands in for them.
class AccessibleFormWindow final : public QAccessibleWidget {
public:
    explicit AccessibleFormWindow(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Client)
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
            if (child && !child->isWindow() && !child->property(groupedProperty).isValid())
                list << child;
        }
        return list;
    }
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (auto* picture = dynamic_cast<PictureWidget*>(object))
        return new AccessiblePicture(picture);
    if (auto* group = dynamic_cast<GroupWidget*>(object))
        return new AccessibleGroupOfPictures(group);
    if (object && object->isWidgetType() && object->property(formProperty).toBool())
        return new AccessibleFormWindow(static_cast<QWidget*>(object));
    return nullptr;
}

// Set while the tree reports a change itself, so that its own report passes.
bool& reporting()
{
    static bool reporting = false;
    return reporting;
}

// Qt reports each show and hide of a widget as it happens, which within one
// procedure means every step of the way (a compass face hidden and shown
// again at every tick). Those of pictures are held back here; the tree
// reports what changed once the procedure has ended.
void holdBackSteps(QAccessibleEvent* event)
{
    const QObject* object = event->object();
    const bool showOrHide = event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide;
    if (object && !reporting()) {
        if (object->property(groupedProperty).isValid())
            return;
        if (showOrHide && dynamic_cast<const PictureWidget*>(object))
            return;
    }
    // Hand the event on to the platform: with no handler installed, Qt
    // delivers it there itself.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

void report(QWidget& widget, QAccessible::Event type)
{
    reporting() = true;
    QAccessibleEvent event(&widget, type);
    QAccessible::updateAccessibility(&event);
    reporting() = false;
}

// An interface Qt made before the widget was ours to describe is replaced.
template <class Interface>
void describeAgain(QWidget& widget)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made && !dynamic_cast<Interface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

struct AccessibleTree::Parts {
    struct Picture {
        QWidget* widget;
        std::string name;
        int index;
        bool exposed;
    };
    struct Group {
        GroupWidget* widget;
        const QWidget* shown;
        QString name;
    };

    std::vector<Picture> pictures;
    std::vector<Group> groups;
    Announcer announcer;
    Sentence sentence;
};

AccessibleTree::AccessibleTree(QWidget& window, const FormDescription& description, const WidgetOf& widgetOf)
    : parts_(std::make_unique<Parts>(Parts{{}, {}, Announcer(window), {}}))
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        QAccessible::installUpdateHandler(holdBackSteps);
        return true;
    }();
    (void)installed;

    window.setProperty(formProperty, true);
    describeAgain<AccessibleFormWindow>(window);

    for (const AccessibleText& text : description.accessibleTexts) {
        QWidget& control = widgetOf(text.control, text.index);
        if (!text.name.empty())
            control.setAccessibleName(toQString(text.name));
        if (!text.description.empty())
            control.setAccessibleDescription(toQString(text.description));
    }

    for (const AccessibleGroup& group : description.accessibleGroups) {
        std::vector<QWidget*> members;
        for (const std::string_view member : group.members)
            members.push_back(&widgetOf(member, noIndex));
        auto* widget = new GroupWidget(window, group, std::move(members));
        parts_->groups.push_back({widget, widget->shown(), {}});
        parts_->groups.back().name = widget->shown() ? widget->shown()->accessibleName() : QString();
    }

    for (const ControlDescription& control : description.controls) {
        if (control.kind != ControlKind::Image)
            continue;
        QWidget& widget = widgetOf(control.name, control.index);
        if (widget.property(groupedProperty).isValid())
            continue;
        describeAgain<AccessiblePicture>(widget);
        parts_->pictures.push_back({&widget, std::string(control.name), control.index, exposed(widget)});
    }
}

AccessibleTree::~AccessibleTree() = default;

void AccessibleTree::update()
{
    std::vector<const Parts::Picture*> cameIntoView;
    for (Parts::Picture& picture : parts_->pictures) {
        const bool now = exposed(*picture.widget);
        if (now == picture.exposed)
            continue;
        picture.exposed = now;
        report(*picture.widget, now ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        if (now)
            cameIntoView.push_back(&picture);
    }

    for (Parts::Group& group : parts_->groups) {
        const QWidget* shown = group.widget->shown();
        const QString name = shown ? shown->accessibleName() : QString();
        if (!shown != !group.shown)
            report(*group.widget, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        else if (name != group.name)
            report(*group.widget, QAccessible::NameChanged);
        group.shown = shown;
        group.name = name;
    }

    if (!parts_->sentence)
        return;
    for (const Parts::Picture* picture : cameIntoView) {
        const QString sentence = parts_->sentence(picture->name, picture->index);
        if (!sentence.isEmpty())
            parts_->announcer.say(sentence);
    }
}

void AccessibleTree::announceWhenShown(Sentence sentence) { parts_->sentence = std::move(sentence); }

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
