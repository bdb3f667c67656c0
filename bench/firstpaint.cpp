#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

// Prints the time and quits when the event loop comes round again, as QTimer::singleShot(0, ...)
// would; that one clang-analyzer takes for a leak (.clang-tidy).
class Quitter : public QObject {
public:
    using QObject::QObject;

protected:
    void customEvent(QEvent*) override
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
};

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            quitAfterThisTurn();
        }
        return false;
    }
};

} // namespace

void quitAfterThisTurn()
{
    QCoreApplication::postEvent(
        new Quitter(QCoreApplication::instance()), new QEvent(QEvent::User));
}

void quitAfterFirstPaint(QWidget* widget) { widget->installEventFilter(new FirstPaint(widget)); }
