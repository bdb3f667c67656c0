// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "activation.h"

#include <QTest>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

bool activation::activate(QWidget* window)
{
    // Only the platform integration tells whether the platform activates windows; asked to wait
    // for activation where it does not, Qt Test warns and waits for the exposure instead.
    if (!QGuiApplicationPrivate::platformIntegration()->hasCapability(
            QPlatformIntegration::WindowActivation))
        return QTest::qWaitForWindowExposed(window);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
