// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "tform1.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The drawing area: one picture, whatever widgets or native windows make it up underneath.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* area)
        : QAccessibleWidget(area, QAccessible::Graphic)
    {
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// The window: its parts are the picture and the two bars. The container that holds the picture's
// native window lies over Panel1 in the same place and belongs to the picture, so it is left out.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override { return parts().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(parts().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> parts() const
    {
        QList<QAccessibleInterface*> parts;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* part = QAccessibleWidget::child(i);
            if (part && !part->object()->inherits("QWindowContainer"))
                parts.append(part);
        }
        return parts;
    }
};

} // namespace

QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !qobject_cast<TForm1*>(widget->window()))
        return nullptr;
    if (widget->isWindow())
        return new FrameAccessible(widget);
    if (widget->objectName() == QLatin1String("Panel1"))
        return new PictureAccessible(widget);
    return nullptr;
}

void installWindowAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
