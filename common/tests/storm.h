#pragma once

// What the two programs' event storms share: the seed and length taken from the environment, a
// seeded generator that picks the events, a log of the last events sent, and a watch on Qt's
// messages that catches every warning but the platform's own known notices.
//
//   STORM_SEED=n     replays the storm that printed this seed (default: a new seed each run)
//   STORM_EVENTS=n   number of events (default: the short run that CI makes)

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <deque>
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

// Collects every warning, critical or fatal message Qt prints while it lives, except the exact
// texts given; everything is still passed on to the previous handler, so it shows in the log.
class MessageWatch {
public:
    explicit MessageWatch(QStringList knownNotices)
    {
        s_known = std::move(knownNotices);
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
        if (warning && !s_known.contains(message))
            s_unexpected.append(message);
        if (s_previous)
            s_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_known;
    static inline QStringList s_unexpected;
};

} // namespace storm
