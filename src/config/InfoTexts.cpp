/*
 * Looks up named texts, turns an info-text header into a code-to-text list, and stores help hints
 * as widget properties. Llegir_DefInfo loads the header resource; parseDefInfo takes the pairs
 * found by parseDefInfoNoms and resolves each name through NamedResources. The dictionary holds
 * untranslated source texts and translates on each lookup, so a language change needs no rebuild.
 */
#include "config/InfoTexts.h"
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace korvel {

NamedResources::NamedResources()
{
    const QList<TextAnomenat>& t = textsAnomenats();
    index_.reserve(t.size());
    for (const TextAnomenat& e : t)
        index_.insert(QString::fromLatin1(e.nom), e.text);
}

QStringList NamedResources::noms() const
{
    QStringList l;
    for (const TextAnomenat& e : textsAnomenats())
        l << QString::fromLatin1(e.nom);
    return l;
}

QString NamedResources::GetNamedResourceString(const QString& Name, bool* found) const
{
    const auto it = index_.constFind(Name);
    if (found)
        *found = it != index_.constEnd();
    if (it == index_.constEnd())
        return QString();
    return QCoreApplication::translate("NamedResources", it.value());
}

NamedResources CreaTaulaResourceString()
{
    return NamedResources();
}

QString GetNamedResourceString(const QString& Name)
{
    // Built on the first call and shared by later ones.
    static const NamedResources textos;
    return textos.GetNamedResourceString(Name);
}

QList<QPair<QString, QString>> parseDefInfoNoms(const QString& text)
{
    QList<QPair<QString, QString>> r;
    for (const QString& linia : liniesText(text)) {
        if (!linia.contains(QLatin1String("#define infoTxt_")))
            continue;
        const QString resta = linia.mid(8).trimmed();
        const QStringList peces = resta.split(QLatin1Char('"'), Qt::KeepEmptyParts);
        // With "xx4001" between the first two quotes, mid(2, 4) gives 4001; a line without quotes
        // gives an empty code.
        const QString codi = peces.size() > 1 ? peces[1].mid(2, 4) : QString();
        const QString nom = peces.size() > 2 ? peces[2].trimmed() : QString();
        r.append({codi, nom});
    }
    return r;
}

LlistaNomValor parseDefInfo(const QString& text, const NamedResources& textos, QStringList* errors)
{
    LlistaNomValor llista;
    for (const auto& [codi, nom] : parseDefInfoNoms(text)) {
        bool trobat = false;
        const QString valor = textos.GetNamedResourceString(nom, &trobat);
        if (!trobat && errors)
            *errors << QStringLiteral("Texto no encontrado: %1 (%2)").arg(nom, codi);
        // Appended even when the name is unknown, so the list keeps one entry per header line.
        llista.append(codi, valor);
    }
    return llista;
}

LlistaNomValor Llegir_DefInfo(bool* ok)
{
    const NamedResources textos = CreaTaulaResourceString();
    QString text;
    const bool carregat = carregaRecursText(QStringLiteral("DefInfo"), text);
    if (ok)
        *ok = carregat;
    return carregat ? parseDefInfo(text, textos) : LlistaNomValor();
}

QString Hint(const QObject* o)
{
    return o ? o->property("Hint").toString() : QString();
}

QString HintFitxer(const QObject* o)
{
    if (!o)
        return QString();
    const QVariant v = o->property("HintFitxer");
    // Validity is tested, not emptiness: a file text deliberately set to "" is returned as such
    // and does not fall back to Hint.
    return v.isValid() ? v.toString() : Hint(o);
}

void setHint(QWidget* w, const QString& hint)
{
    setHint(w, hint, hint);
}

void setHint(QWidget* w, const QString& hint, const QString& hintFitxer)
{
    if (!w)
        return;
    w->setProperty("Hint", hint);
    w->setProperty("HintFitxer", hintFitxer);
    QString tip = hint;
    tip.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    w->setToolTip(tip);
}

QString textHint(const QString& base, FinalHint final, int numero)
{
    switch (final) {
    case FinalHint::SenseNumero:
        return base;
    case FinalHint::Numero:
        return base + QString::number(numero);
    case FinalHint::PortaGraella:
        // Number 4026 gives 26, hexadecimal 1A, so "401A" is appended.
        return base + QStringLiteral("40") + QString::number(numero - 4000, 16).toUpper();
    }
    return base;
}

} // namespace korvel
