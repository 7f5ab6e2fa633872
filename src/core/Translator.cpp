/*
 * Chooses the language of the program's texts by locale id. The id is mapped to a two-letter code,
 * the code to a module name, and the first folder that holds the module supplies it. At most one
 * translator of this unit is installed at a time, and a failed request leaves the current one in
 * place.
 */
#include "core/Translator.h"
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace korvel {

int lcidDelSistema()
{
    switch (QLocale::system().language()) {
    case QLocale::English: return 1033;
    case QLocale::Spanish: return 3082;
    case QLocale::French: return 1036;
    case QLocale::Portuguese: return 2070;
    case QLocale::German: return 1031;
    case QLocale::Italian: return 1040;
    case QLocale::Catalan: return 1027;
    default: return 0;
    }
}

QString codiIdioma(int lcid)
{
    switch (lcid) {
    case 1033: return QStringLiteral("en");
    case 3082: return QStringLiteral("es");
    case 1036: return QStringLiteral("fr");
    case 2070: return QStringLiteral("pt");
    default: return {};
    }
}

QStringList& carpetesModulsIdioma()
{
    // Built on the first call, which needs the application object to exist already for its folder.
    // Callers get the list itself, so their changes affect later loads.
    static QStringList c{QCoreApplication::applicationDirPath(), QStringLiteral(":/i18n")};
    return c;
}

bool carregaModulIdioma(int lcid)
{
    // Owns the installed translator, since Qt does not take ownership of it.
    static std::unique_ptr<QTranslator> actual;
    const QString codi = codiIdioma(lcid);
    // Ids without a code, such as 1031, end here and change nothing.
    if (codi.isEmpty())
        return false;
    if (codi == QLatin1String("es")) {
        // The built-in texts: no module needed.
        if (actual)
            QCoreApplication::removeTranslator(actual.get());
        actual.reset();
        return true;
    }
    auto t = std::make_unique<QTranslator>();
    const QString nom = QStringLiteral("korvel_") + codi;
    bool trobat = false;
    for (const QString& carpeta : carpetesModulsIdioma())
        if ((trobat = t->load(nom, carpeta)))
            break;
    if (!trobat)
        return false;
    // The old module goes only once the new one has loaded.
    if (actual)
        QCoreApplication::removeTranslator(actual.get());
    actual = std::move(t);
    QCoreApplication::installTranslator(actual.get());
    return true;
}

} // namespace korvel
