#pragma once
// A language module for tests: every text of the "Tx" context comes back as "EN:" + its
// Spanish source, while the object lives.
#include <QCoreApplication>
#include <QTranslator>

namespace korvel::test {

class ModulAngles : public QTranslator {
public:
    ModulAngles() { QCoreApplication::installTranslator(this); }
    ~ModulAngles() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context) == "Tx" && sourceText && *sourceText)
            return QStringLiteral("EN:") + QString::fromUtf8(sourceText);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace korvel::test
