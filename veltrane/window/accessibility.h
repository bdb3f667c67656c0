// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader is told about the window's parts beyond what Qt's own interfaces say:
// the window is a frame, the panels are panels, the drawing area is an image, the rows' labels
// are static texts that label no button, the motion notice is a notification, and the bevel,
// decoration only, is left out. Names and descriptions are the widgets' own accessible texts,
// which the window sets. Installed with QAccessible::installFactory, by installWindowAccessible.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object);

// Installs windowAccessible for the process, once however many windows are made: Qt keeps its
// factories for the whole run and has no use for the same one twice.
void installWindowAccessible();
