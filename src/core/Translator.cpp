/*
 * Maps the system language to a locale id, the id to a language code, and the code to a
 * translation module that it installs in the application. Two translators are kept alive between
 * calls, one for the program's texts and one for Qt's own, and each is replaced when the language
 * changes. Text already on screen is not redrawn from here.
 */
#include "core/Translator.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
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
    // German, Italian and Catalan have an id but no code in codiIdioma, so carregaModulIdioma
    // returns false for them.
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
    // Filled on the first call, which needs the application object to exist for its directory.
    static QStringList c{QCoreApplication::applicationDirPath(), QStringLiteral(":/i18n")};
    return c;
}

namespace {
// Qt's own texts (calendar, file dialogs, standard buttons) and the default locale follow
// the program's language; Qt's module is taken from the system's translations when there.
void idiomaDeQt(const QString& codi)
{
    static std::unique_ptr<QTranslator> qt;
    if (qt)
        QCoreApplication::removeTranslator(qt.get());
    qt.reset();
    QLocale::setDefault(QLocale(codi));
    // The language's own module, else one of its regional ones (Debian has only pt_BR).
    const QDir dir(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The exact name is tried first, then the regional ones by name: for "pt", qtbase_pt.qm comes
    // before qtbase_pt_BR.qm. If none loads, no Qt translator stays installed.
    QStringList noms{QStringLiteral("qtbase_") + codi + QStringLiteral(".qm")};
    noms += dir.entryList({QStringLiteral("qtbase_") + codi + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& nom : noms) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(dir.filePath(nom))) {
            qt = std::move(t);
            QCoreApplication::installTranslator(qt.get());
            return;
        }
    }
}
} // namespace

bool carregaModulIdioma(int lcid)
{
    static std::unique_ptr<QTranslator> actual;
    const QString codi = codiIdioma(lcid);
    if (codi.isEmpty())
        return false;
    if (codi == QLatin1String("es")) {
        // The built-in texts: no module needed.
        if (actual)
            QCoreApplication::removeTranslator(actual.get());
        actual.reset();
        idiomaDeQt(codi);
        return true;
    }
    // Loaded into a new translator first, so a missing module leaves the current language
    // untouched.
    auto t = std::make_unique<QTranslator>();
    const QString nom = QStringLiteral("korvel_") + codi;
    bool trobat = false;
    for (const QString& carpeta : carpetesModulsIdioma())
        if ((trobat = t->load(nom, carpeta)))
            break;
    if (!trobat)
        return false;
    // The old translator is taken out of the application before the assignment destroys it.
    if (actual)
        QCoreApplication::removeTranslator(actual.get());
    actual = std::move(t);
    QCoreApplication::installTranslator(actual.get());
    idiomaDeQt(codi);
    return true;
}

} // namespace korvel
