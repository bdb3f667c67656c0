// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "commandbutton.h"
#include "tform1.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A command button: Qt's own button interface is private to Qt, so this one says what it says
// (name, pressed state, the press action) and adds the row's label.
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

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && button()->rowLabel())
            relations.append({ QAccessible::queryAccessibleInterface(button()->rowLabel()),
                QAccessible::Label });
        return relations;
    }
};

// A row's label: its text, and the buttons of its row, which it labels.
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

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled) || !label()->parentWidget())
            return relations;
        for (auto* button : label()->parentWidget()->findChildren<CommandButton*>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (button->rowLabel() == label())
                relations.append(
                    { QAccessible::queryAccessibleInterface(button), QAccessible::Labelled });
        return relations;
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
    if (name == QLatin1String("Panel1") || name == QLatin1String("Panel2"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (name == QLatin1String("Image1"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (name == QLatin1String("Bevel1"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}
