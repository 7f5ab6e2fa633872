#pragma once
// The process's resident memory, as the kernel reports it.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace korvel::test {

// VmRSS of /proc/self/status in KB; 0 when it cannot be read.
inline qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace korvel::test
