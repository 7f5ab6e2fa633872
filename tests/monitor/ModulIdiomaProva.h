#pragma once
// A language module for the tests: while it lives, the listed source texts of the context
// "Tx" (and, when given, of the named texts) read as their translations.
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

class ModulIdiomaProva : public QTranslator {
public:
    explicit ModulIdiomaProva(QHash<QString, QString> tx, QHash<QString, QString> noms = {})
        : tx_(std::move(tx)), noms_(std::move(noms))
    {
        QCoreApplication::installTranslator(this);
    }
    ~ModulIdiomaProva() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const QByteArray c(context);
        const QHash<QString, QString>* t = c == "Tx" ? &tx_ : c == "NamedResources" ? &noms_ : nullptr;
        return t ? t->value(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> tx_, noms_;
};
