#pragma once
// The program's user texts. They are written in Spanish where they are used; the
// language modules (resources/korvel_<code>.ts) translate them under the context "Tx".
//
//   Tx::tr("Texto")     translated now, in the language of the loaded module
//   Tx::mark("Texto")   marked for the modules but given back untranslated: for tables of
//                       texts (translated where they are shown, with Tx::of) and for the
//                       design-time texts of windows (translated by the form loader)
//   Tx::of(text)        translates a text marked elsewhere
#include <QCoreApplication>
#include <QString>

// In the global namespace so that every text lands in the one context "Tx".
struct Tx {
    Q_DECLARE_TR_FUNCTIONS(Tx)
public:
    static constexpr const char* mark(const char* source) { return source; }
    static QString of(const char* source) { return QCoreApplication::translate("Tx", source); }
    static QString of(const QString& source)
    {
        return source.isEmpty() ? source : QCoreApplication::translate("Tx", source.toUtf8().constData());
    }
};
