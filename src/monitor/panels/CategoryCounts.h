#pragma once
// The category count line: ten "|" fields (mode, then nine category counts in decimal).
// Panel state line of several makes and the cloud's buzzerAndNums key.
#include <QString>
#include <QStringList>
#include <array>

namespace korvel::panels {

// Field `i` of a "|" line as a decimal count: 0 when missing, empty or not a whole number.
int comptador(const QStringList& fields, int i);
// The same for one text.
int comptador(const QString& text);

struct CategoryCounts {
    enum Category { Mode = 0, Fire, Evacuate, Alert, Prealarm, Security, Fault, Disablement, TechAlarm, Test };
    QStringList camps;          // the ten fields as received (missing ones empty)
    std::array<int, 10> n{};    // each field as a count (0 when not a number)
    int operator[](int i) const { return i >= 0 && i < 10 ? n[size_t(i)] : 0; }
};

CategoryCounts decodeCategoryCounts(const QString& line);

// The cloud list names of categories 1 to 9 ("Fire" .. "Test"); empty outside.
QString nomCategoria(int category);

} // namespace korvel::panels
