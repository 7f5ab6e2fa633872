#pragma once
// A language module for tests: every program text gives "EN:" + its Spanish source in
// capitals, so a test sees at once what was translated, and a translated text never
// holds its source.
#include <QCoreApplication>
#include <QTranslator>

namespace korvel::prova {

class ModulProva : public QTranslator {
public:
    ModulProva() { QCoreApplication::installTranslator(this); }
    ~ModulProva() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context) == "Tx")
            return QStringLiteral("EN:") + QString::fromUtf8(sourceText).toUpper();
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace korvel::prova
