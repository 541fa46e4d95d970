// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_recorder.h"

#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>

namespace vx::test {

namespace {

AccessibilityRecorder* recording = nullptr;

class RecordingBridge final : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override { }
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override
    {
        if (recording && event->accessibleInterface())
            recording->reports.push_back({event->object(), event->type()});
    }
};

} // namespace

AccessibilityRecorder::AccessibilityRecorder() { recording = this; }

AccessibilityRecorder::~AccessibilityRecorder() { recording = nullptr; }

} // namespace vx::test

class AccessibilityRecorderPlugin final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE "accessibility_recorder.json")

public:
    // Qt keeps the bridge to the end and never deletes it: one that lives as
    // long as the program leaks nothing.
    QAccessibleBridge* create(const QString&) override
    {
        static vx::test::RecordingBridge bridge;
        return &bridge;
    }
};

#include "accessibility_recorder.moc"
