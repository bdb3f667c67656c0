// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader is told about the window beyond what Qt's own interfaces say: the window
// is a frame, and Panel1 is the picture, an image with no parts; whatever surface draws the
// scene over it stays out of the tree. Names and descriptions are the widgets' own accessible
// texts, which the window sets. Installed with QAccessible::installFactory, by
// installWindowAccessible.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object);

// Installs windowAccessible for the process, once however many windows are made: Qt keeps its
// factories for the whole run and has no use for the same one twice.
void installWindowAccessible();
