#pragma once
// When the program sent each command and took each reply, from its own log of them (the
// lines " escriu_port " and "ComPortRx --> : "), and when its 100 ms ticker painted, on one
// clock. Detaches on destruction.
#include "core/Session.h"
#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QString>

namespace korvel::test {

class SendClock {
public:
    struct Event {
        qint64 ms;
        QString what;   // "tx:" + command, "rx:" + reply, "tick"
    };
    explicit SendClock(Session& s) : s_(s), prev_(s.logSink)
    {
        t_.start();
        s_.logSink = [this](const QString& l) {
            static const QString tx = QStringLiteral(" escriu_port "), rx = QStringLiteral("ComPortRx --> : ");
            if (l.startsWith(tx))
                events.append({t_.elapsed(), QStringLiteral("tx:") + l.mid(tx.size()).trimmed()});
            else if (l.startsWith(rx))
                events.append({t_.elapsed(), QStringLiteral("rx:") + l.mid(rx.size()).trimmed()});
            if (prev_)
                prev_(l);
        };
        tick_ = QObject::connect(&s_, &Session::ledTick, &s_, [this] { events.append({t_.elapsed(), QStringLiteral("tick")}); });
    }
    ~SendClock()
    {
        s_.logSink = prev_;
        QObject::disconnect(tick_);
    }
    SendClock(const SendClock&) = delete;
    SendClock& operator=(const SendClock&) = delete;

    qint64 now() const { return t_.elapsed(); }
    // Another event of the test's own, on the same clock.
    void mark(const QString& what) { events.append({t_.elapsed(), what}); }
    // Index of the first event from `from` on that is `what` (or starts with it when
    // `prefix`), -1 when none.
    int find(const QString& what, int from = 0, bool prefix = false) const
    {
        for (int i = std::max(0, from); i < events.size(); ++i)
            if (prefix ? events[i].what.startsWith(what) : events[i].what == what)
                return i;
        return -1;
    }
    int sent(const QString& cmd, int from = 0) const { return find(QStringLiteral("tx:") + cmd, from); }
    // Whether an event starting with `what` lies strictly between the events i and j.
    bool between(const QString& what, int i, int j) const
    {
        const int k = find(what, i + 1, true);
        return k > i && k < j;
    }
    qint64 gap(int i, int j) const { return events[j].ms - events[i].ms; }

    QList<Event> events;

private:
    Session& s_;
    std::function<void(const QString&)> prev_;
    QElapsedTimer t_;
    QMetaObject::Connection tick_;
};

} // namespace korvel::test
