#pragma once
// A stand-in language module for the cloud tests: every text of the "Tx" context comes
// back as "EN:" + its Spanish source; a text that already carries the mark is not a
// source and finds no entry, as with a real module.
#include <QCoreApplication>
#include <QTranslator>

namespace korvel::test {

class ModulProvaNuvol : public QTranslator {
public:
    ModulProvaNuvol() { QCoreApplication::installTranslator(this); }
    ~ModulProvaNuvol() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString s = QString::fromUtf8(source);
        if (qstrcmp(context, "Tx") != 0 || s.isEmpty() || s.startsWith(QLatin1String("EN:")))
            return {};
        return QStringLiteral("EN:") + s;
    }
};

} // namespace korvel::test
