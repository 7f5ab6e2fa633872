/*
 * Turns the embedded parameter header into an ordered list of name/value pairs. Llegir_parametres
 * loads the resource text, parseParam cuts it up with liniesText and appends one pair per matching
 * line, and the list then answers lookups by a linear search. A failed load ends in an empty list.
 */
#include "config/ParamModel.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace korvel {

int LlistaNomValor::indexOf(const QString& nom) const
{
    for (int i = 0; i < parells_.size(); ++i)
        if (parells_[i].nom.compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A missing name and a pair with an empty value both give an empty text; contains() tells them
// apart.
QString LlistaNomValor::value(const QString& nom) const
{
    const int i = indexOf(nom);
    return i < 0 ? QString() : parells_[i].valor;
}

QStringList liniesText(const QString& text)
{
    // CR LF stands first in the pattern, so it counts as one line end, not two.
    static const QRegularExpression fi(QStringLiteral("\r\n|\r|\n"));
    QStringList linies = text.split(fi);
    // A final line end does not open one more line.
    if (!linies.isEmpty() && linies.last().isEmpty())
        linies.removeLast();
    return linies;
}

LlistaNomValor parseParam(const QString& text)
{
    LlistaNomValor llista;
    for (const QString& linia : liniesText(text)) {
        if (!linia.contains(QLatin1String(" _")))
            continue;
        const QStringList peces = linia.split(QLatin1Char('_'), Qt::KeepEmptyParts);
        const QString nom = peces.size() > 1 ? peces[1].trimmed() : QString();
        QString valor;
        if (peces.size() > 2) {
            const QString& p = peces[2];
            // For " _ABC_   12" followed by a TAB, the TAB is at index 5 of the third piece, so
            // mid(3, 2) gives "12"; a TAB at 3 or earlier leaves the value empty.
            const int tab = int(p.indexOf(QLatin1Char('\t')));
            if (tab > 3)
                valor = p.mid(3, tab - 3).trimmed();
        }
        llista.append(nom, valor);
    }
    return llista;
}

bool carregaRecursText(const QString& nom, QString& text)
{
    QString cami = QStringLiteral(":/") + nom;
    // Resource paths are case-sensitive, so the directory scan is needed when the letter case
    // differs.
    if (!QFile::exists(cami)) {
        cami.clear();
        const QStringList noms = QDir(QStringLiteral(":/")).entryList(QDir::Files);
        for (const QString& n : noms)
            if (n.compare(nom, Qt::CaseInsensitive) == 0) {
                cami = QStringLiteral(":/") + n;
                break;
            }
    }
    if (cami.isEmpty())
        return false;
    QFile f(cami);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromLatin1(f.readAll());
    return true;
}

LlistaNomValor Llegir_parametres(bool* ok)
{
    QString text;
    const bool carregat = carregaRecursText(QStringLiteral("Param"), text);
    if (ok)
        *ok = carregat;
    return carregat ? parseParam(text) : LlistaNomValor();
}

} // namespace korvel
