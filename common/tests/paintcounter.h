// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

// Counts the paint events that reach a widget while the counter lives. The counter may outlive
// the widget, or go before it: it stops watching either way.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintCounter() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    Q_DISABLE_COPY_MOVE(PaintCounter)
    QPointer<QWidget> m_widget;
};
