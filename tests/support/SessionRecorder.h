/*
 * Turns a session's signals into two parallel lists that a test can compare in order. Construction
 * makes the connections, and each slot then appends through add(). The slots capture this but have
 * the session as their context, so the recorder must stay in place and outlive the session's last
 * signal.
 */
#pragma once
// Records what the session announces: each signal by name, with the line it carries.
#include "core/Session.h"
#include <QStringList>

namespace korvel {

struct SessionRecorder {
    explicit SessionRecorder(Session& s)
    {
        // Each call makes a slot that keeps only the pointer to its name, which string literals
        // keep valid.
        auto line = [this](const char* n) { return [this, n](const QString& l) { add(n, l); }; };
        auto bare = [this](const char* n) { return [this, n] { add(n, QString()); }; };
        QObject::connect(&s, &Session::dumpLine, &s, line("dumpLine"));
        QObject::connect(&s, &Session::operatorsLine, &s, line("operatorsLine"));
        QObject::connect(&s, &Session::echo, &s, line("echo"));
        QObject::connect(&s, &Session::statusFrame, &s, line("statusFrame"));
        QObject::connect(&s, &Session::updateLine, &s, line("updateLine"));
        QObject::connect(&s, &Session::restored, &s, bare("restored"));
        QObject::connect(&s, &Session::erased, &s, bare("erased"));
        QObject::connect(&s, &Session::lockReported, &s, bare("lockReported"));
        QObject::connect(&s, &Session::identified, &s, bare("identified"));
        QObject::connect(&s, &Session::linkLost, &s, bare("linkLost"));
        QObject::connect(&s, &Session::screensReset, &s, bare("screensReset"));
    }
    // Signals without a line add an empty one, so names[i] and lines[i] belong together.
    void add(const char* n, const QString& l)
    {
        names << QString::fromLatin1(n);
        lines << l;
    }
    // The signals that hand a line to a consumer (not echo, erase, lock nor resets).
    QStringList consumers() const
    {
        QStringList out;
        for (const QString& n : names)
            if (n == "dumpLine" || n == "operatorsLine" || n == "statusFrame" || n == "updateLine" || n == "restored")
                out << n;
        return out;
    }
    // restored carries no line and is left out, so this can be shorter than consumers():
    // dumpLine("x") followed by restored gives one line but two names.
    QStringList consumerLines() const
    {
        QStringList out;
        for (int i = 0; i < names.size(); ++i)
            if (names[i] == "dumpLine" || names[i] == "operatorsLine" || names[i] == "statusFrame"
                || names[i] == "updateLine")
                out << lines[i];
        return out;
    }
    QStringList names;
    QStringList lines;
};

} // namespace korvel
