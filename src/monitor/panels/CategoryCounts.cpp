/*
 * Turns a "|" line into field texts and counts; one helper reads every count, so damaged text
 * becomes 0 instead of an error.
 */
#include "monitor/panels/CategoryCounts.h"

namespace korvel::panels {

int comptador(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

int comptador(const QStringList& fields, int i)
{
    return i >= 0 && i < fields.size() ? comptador(fields[i]) : 0;
}

CategoryCounts decodeCategoryCounts(const QString& line)
{
    CategoryCounts c;
    c.camps = line.split(u'|');
    // Padding only lengthens: "2|1" gains eight empty fields, while an eleventh field stays in
    // camps and is not copied to n.
    while (c.camps.size() < 10)
        c.camps.append(QString());
    for (int i = 0; i < 10; ++i)
        c.n[size_t(i)] = comptador(c.camps, i);
    return c;
}

QString nomCategoria(int category)
{
    static const char* const noms[] = {"Fire", "Evacuate", "Alert", "Prealarm", "Security",
                                       "Fault", "Disablement", "TechAlarm", "Test"};
    return category >= 1 && category <= 9 ? QString::fromLatin1(noms[category - 1]) : QString();
}

} // namespace korvel::panels
