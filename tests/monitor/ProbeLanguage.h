#pragma once
// A language module for tests: every text of the "Tx" context comes back as "EN:" + its
// source, so a test can tell a translated text from one shown or logged as it stands.
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class ProbeLanguage : public QTranslator {
public:
    ProbeLanguage() { QCoreApplication::installTranslator(this); }
    ~ProbeLanguage() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context) == "Tx" && source && *source)
            return QStringLiteral("EN:") + QString::fromUtf8(source);
        return QString();
    }
    bool isEmpty() const override { return false; }
};
