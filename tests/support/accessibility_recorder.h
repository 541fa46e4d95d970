// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

#include <vector>

namespace vx::test {

// One report to assistive technology, as the platform receives it.
struct AccessibilityReport {
    const QObject* object;
    QAccessible::Event type;
};

// What the window reports to assistive technology while a recorder lives:
// an accessibility bridge, as the screen reader's is, built into the test
// (Q_IMPORT_PLUGIN(AccessibilityRecorderPlugin) in the test's source). Like
// the screen reader's, it passes over reports of objects that are no part
// of the tree. Qt hands reports to bridges even on the offscreen platform.
class AccessibilityRecorder {
public:
    AccessibilityRecorder();
    ~AccessibilityRecorder();
    AccessibilityRecorder(const AccessibilityRecorder&) = delete;
    AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

    std::vector<AccessibilityReport> reports;
};

} // namespace vx::test
