// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "commandbutton.h"
#include "tform1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A command button: Qt's own button interface is private to Qt, so this one says what it says
// (name, pressed state, the press action).
class CommandButtonAccessible : public QAccessibleWidget {
public:
    explicit CommandButtonAccessible(CommandButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    {
    }

    CommandButton* button() const { return static_cast<CommandButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }

    // Pressed from a screen reader, the button clicks at once, as a click of the mouse does.
    void doAction(const QString& action) override
    {
        if (action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (button()->isEnabled())
            button()->click();
    }
};

// A row's label: its accessible name, else its text. It labels no button: each button's name
// says its axis itself.
class RowLabelAccessible : public QAccessibleWidget {
public:
    explicit RowLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QLabel* label() const { return static_cast<QLabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

// The command panel: its parts, but for the bevel. The groove is decoration only, and a
// screen reader's review, which reads the parts line by line from their places on the screen,
// would take the tall bevel for a line of its own amid the rows beside it.
class CommandPanelAccessible : public QAccessibleWidget {
public:
    explicit CommandPanelAccessible(QWidget* panel)
        : QAccessibleWidget(panel, QAccessible::Pane)
    {
    }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override { return parts().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(parts().indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* part : parts())
            if (part->rect().contains(x, y))
                return part;
        return nullptr;
    }

private:
    QList<QAccessibleInterface*> parts() const
    {
        QList<QAccessibleInterface*> parts;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* part = QAccessibleWidget::child(i);
            if (part && part->object()->objectName() != QLatin1String("Bevel1"))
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
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* button = qobject_cast<CommandButton*>(widget))
        return new CommandButtonAccessible(button);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return new RowLabelAccessible(label);
    const QString name = widget->objectName();
    if (name == QLatin1String("Panel1"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (name == QLatin1String("Panel2"))
        return new CommandPanelAccessible(widget);
    if (name == QLatin1String("Image1"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (name == QLatin1String("MotionNotice"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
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
