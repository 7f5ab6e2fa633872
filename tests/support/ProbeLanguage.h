#pragma once
// Language modules for tests, installed while they live.
//   ProbeLanguage: every text of the "Tx" context reads "EN:" + its Spanish source, so a
//     test tells a translated text from one shown or logged as it stands. A text that
//     already carries the mark is not a source and finds no entry, as with a real module.
//   MappedLanguage: the listed sources read as the given translations.
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

namespace korvel::test {

class ProbeLanguage : public QTranslator {
public:
    enum Option {
        Upper = 1,   // the source in capitals after the mark
        Named = 2,   // the named texts ("NamedResources") too
    };
    explicit ProbeLanguage(int options = 0) : options_(options) { QCoreApplication::installTranslator(this); }
    ~ProbeLanguage() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const QByteArray c(context);
        const QString s = QString::fromUtf8(source);
        if ((c != "Tx" && !((options_ & Named) && c == "NamedResources")) || s.isEmpty()
            || s.startsWith(QLatin1String("EN:")))
            return {};
        return QStringLiteral("EN:") + ((options_ & Upper) ? s.toUpper() : s);
    }
    bool isEmpty() const override { return false; }

private:
    int options_;
};

class MappedLanguage : public QTranslator {
public:
    explicit MappedLanguage(QHash<QString, QString> tx, QHash<QString, QString> named = {})
        : tx_(std::move(tx)), named_(std::move(named))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MappedLanguage() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const QByteArray c(context);
        const QHash<QString, QString>* t = c == "Tx" ? &tx_ : c == "NamedResources" ? &named_ : nullptr;
        return t ? t->value(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> tx_, named_;
};

} // namespace korvel::test
