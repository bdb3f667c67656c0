// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// What the two programs' event storms share: the seed and length taken from the environment, a
// seeded generator that picks the events, the events both send, a log of the last events sent, a
// watch on Qt's messages that catches every warning but the platform's own known notices (those
// that testguard lets through), the loop that checks everything after every batch, and the
// storm's start through its window.
//
//   STORM_SEED=n     replays the storm that printed this seed (default: a new seed each run)
//   STORM_EVENTS=n   number of events (default: the short run that CI makes)

#include "activation.h"
#include "testguard.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <cstdio>
#include <deque>
#include <memory>
#include <random>

namespace storm {

struct Settings {
    quint64 seed = 0;
    int events = 0;
};

inline Settings settingsFromEnvironment(int defaultEvents)
{
    Settings settings;
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("STORM_SEED").toULongLong(&ok);
    settings.seed = ok ? seed : QRandomGenerator::system()->generate64();
    const int events = qEnvironmentVariableIntValue("STORM_EVENTS", &ok);
    settings.events = ok && events > 0 ? events : defaultEvents;
    return settings;
}

inline QString replayLine(const Settings& settings)
{
    return QStringLiteral("replay with STORM_SEED=%1 STORM_EVENTS=%2")
        .arg(settings.seed)
        .arg(settings.events);
}

// The storm's own generator: the events depend on the seed alone, never on timing.
class Dice {
public:
    explicit Dice(quint64 seed)
        : m_engine(seed)
    {
    }

    // A whole number in lo .. hi, both included.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_engine); }
    template <typename Container> const auto& pick(const Container& items)
    {
        return items[between(0, int(std::size(items)) - 1)];
    }
    // Picks an index by weight.
    template <typename Container> int weighted(const Container& weights)
    {
        return std::discrete_distribution<int>(std::begin(weights), std::end(weights))(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

inline QString describe(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

// Pressed on one point and let go on another, through `moves` points on the way. (QTest cannot
// send a mouse event outside the window, so both ends lie inside it.)
inline QString drag(QWindow* window, QPoint from, QPoint to, int moves)
{
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int m = 1; m <= moves; ++m)
        QTest::mouseMove(window, from + (to - from) * m / moves);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    return QStringLiteral("drag %1 to %2 in %3").arg(describe(from), describe(to)).arg(moves);
}

inline const Qt::Key Keys[] = { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_A, Qt::Key_E, Qt::Key_Q, Qt::Key_R,
    Qt::Key_X, Qt::Key_Y, Qt::Key_Z, Qt::Key_M, Qt::Key_7 };

inline const Qt::KeyboardModifiers Modifiers[] = { Qt::NoModifier, Qt::ShiftModifier,
    Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier | Qt::ControlModifier };

// A key pressed and let go, now and then with Shift, Ctrl or Alt held.
inline QString key(QWindow* window, Dice& dice)
{
    const Qt::Key key = dice.pick(Keys);
    Qt::KeyboardModifiers modifiers = dice.chance(0.2) ? dice.pick(Modifiers) : Qt::NoModifier;
    if (key == Qt::Key_Backtab)
        modifiers |= Qt::ShiftModifier;
    if (key == Qt::Key_Enter)
        modifiers |= Qt::KeypadModifier;
    QTest::keyClick(window, key, modifiers);
    return QStringLiteral("key %1 mods %2").arg(int(key), 0, 16).arg(int(modifiers), 0, 16);
}

// A key held down long enough for the keyboard to repeat it up to `maxRepeats` times.
inline QString heldKey(QWindow* window, Dice& dice, int maxRepeats)
{
    const Qt::Key key = dice.pick(Keys);
    const int repeats = dice.between(1, maxRepeats);
    QTest::keyPress(window, key);
    const QString text(QChar(QTest::keyToAscii(key)));
    for (int r = 0; r < repeats; ++r)
        QTest::simulateEvent(window, true, key, Qt::NoModifier, text, true);
    QTest::keyRelease(window, key);
    return QStringLiteral("held key %1 x%2").arg(int(key), 0, 16).arg(repeats);
}

// A turn of the mouse wheel, given to the widget under the point of the top-level `form`.
inline QString wheel(QWidget* form, QPoint at, int notches, bool sideways)
{
    QWidget* target = form->childAt(at);
    if (!target)
        target = form;
    const QPoint delta = sideways ? QPoint(120 * notches, 0) : QPoint(0, 120 * notches);
    QWheelEvent event(target->mapFrom(form, QPointF(at)), form->mapToGlobal(QPointF(at)), QPoint(),
        delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    return QStringLiteral("wheel %1%2 at ").arg(notches).arg(sideways ? " sideways" : "")
        + describe(at);
}

// The last events sent, for the failure message.
class EventLog {
public:
    void add(int index, const QString& event)
    {
        m_events.push_back(QStringLiteral("#%1 %2").arg(index).arg(event));
        if (m_events.size() > 12)
            m_events.pop_front();
    }
    QString last() const
    {
        QStringList lines(m_events.begin(), m_events.end());
        return lines.join(QStringLiteral("; "));
    }

private:
    std::deque<QString> m_events;
};

// Collects every warning, critical or fatal message Qt prints while it lives, except the
// platform's known notices; everything is still passed on to the previous handler, so it shows in
// the log (and the test's guard fails on it there).
class MessageWatch {
public:
    MessageWatch()
    {
        s_unexpected.clear();
        m_previous = qInstallMessageHandler(&MessageWatch::handle);
        s_previous = m_previous;
    }
    ~MessageWatch() { qInstallMessageHandler(m_previous); }
    MessageWatch(const MessageWatch&) = delete;
    MessageWatch& operator=(const MessageWatch&) = delete;

    QStringList unexpected() const { return s_unexpected; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const bool warning = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
        if (warning && !testguard::isKnownNotice(message))
            s_unexpected.append(message);
        if (s_previous)
            s_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_unexpected;
};

// Sends the storm's events one by one with send(), which returns what it sent; after every
// batch lets the event loop run (paints, and any timer that is due) and asks broken() what no
// longer holds. Returns the first failure, with the last events and how to replay them, or an
// empty string when the whole storm passed.
template <typename Send, typename Broken>
QString run(const Settings& settings, const MessageWatch& messages, Send send, Broken broken,
    int batch = 50)
{
    EventLog log;
    for (int n = 0; n < settings.events; ++n) {
        log.add(n, send());
        if ((n + 1) % batch != 0 && n + 1 != settings.events)
            continue;
        QCoreApplication::processEvents();
        QString failure = broken();
        if (failure.isEmpty() && !messages.unexpected().isEmpty())
            failure = QStringLiteral("Qt warned: \"%1\"").arg(messages.unexpected().join("\", \""));
        if (!failure.isEmpty())
            return QStringLiteral("after event %1: %2; last events: %3; %4")
                .arg(n)
                .arg(failure, log.last(), replayLine(settings));
    }
    return QString();
}

// What a storm's test keeps and how it starts and runs: the settings and the dice, the window
// (a Form) it sends the events to, and the time the storm took. The test adds its events and its
// checks.
template <typename Form> class Test : public QObject {
protected:
    // Takes the settings from the environment and shows the window; false when the window is not
    // active (or, where the platform activates no window, not exposed) in time.
    bool start(int defaultEvents)
    {
        m_settings = settingsFromEnvironment(defaultEvents);
        m_dice = std::make_unique<Dice>(m_settings.seed);
        qInfo("storm: seed %llu, %d events", m_settings.seed, m_settings.events);
        m_form = std::make_unique<Form>();
        m_form->show();
        if (!activation::activate(m_form.get()))
            return false;
        m_window = m_form->windowHandle();
        return true;
    }

    // The storm itself (run()), timed.
    template <typename Send, typename Broken>
    QString timedRun(const MessageWatch& messages, Send send, Broken broken)
    {
        m_clock.start();
        return run(m_settings, messages, send, broken);
    }
    double seconds() const { return double(m_clock.elapsed()) / 1000.0; }

    Settings m_settings;
    std::unique_ptr<Dice> m_dice;
    std::unique_ptr<Form> m_form;
    QWindow* m_window = nullptr;

private:
    QElapsedTimer m_clock;
};

} // namespace storm
