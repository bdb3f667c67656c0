#include "accessibility.h"

#include "tform1.h"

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

} // namespace

QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !qobject_cast<TForm1*>(widget->window()))
        return nullptr;
    if (widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->objectName() == QLatin1String("Panel1"))
        return new PictureAccessible(widget);
    return nullptr;
}
