/*
 * Parses translation files from the source tree with a forward-only XML reader and turns them into
 * a source-to-translation table and sets of texts. The set for a language is built from that
 * table, and the foreign set from the sets of the other languages. Nothing is cached, so each call
 * reads the files again.
 */
#include "support/TsFiles.h"
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

namespace korvel {

namespace {

// The text of the current element, with <byte value="xd"/> as the character it stands for.
QString textElement(QXmlStreamReader& x)
{
    QString t;
    while (!x.atEnd()) {
        x.readNext();
        // A byte element adds one character: "xd" loses its x, and hex d gives 13, a carriage
        // return. Its end tag must not stop the loop, or the text after it would be lost.
        if (x.isCharacters())
            t += x.text();
        else if (x.isStartElement() && x.name() == QLatin1String("byte"))
            t += QChar(x.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (x.isEndElement() && x.name() != QLatin1String("byte"))
            break;
    }
    return t;
}

} // namespace

// A file that can't be opened gives an empty table; a source met twice keeps its last finished
// translation.
QHash<QString, QString> traduccionsDelModul(const QString& codi)
{
    QHash<QString, QString> r;
    QFile f(QStringLiteral(KORVEL_SOURCE_DIR "/resources/korvel_%1.ts").arg(codi));
    if (!f.open(QIODevice::ReadOnly))
        return r;
    QXmlStreamReader x(&f);
    QString font;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("source")) {
            font = textElement(x);
        } else if (x.name() == QLatin1String("translation")) {
            const bool acabada = x.attributes().value(QLatin1String("type")).isEmpty();
            const QString t = textElement(x);
            if (acabada)
                r.insert(font, t);
        }
    }
    return r;
}

QSet<QString> textsDelIdioma(const QString& codi)
{
    QSet<QString> r;
    if (codi == QLatin1String("es")) {
        for (const QString& font : traduccionsDelModul(QStringLiteral("en")).keys())
            r.insert(font);
        return r;
    }
    for (const QString& t : traduccionsDelModul(codi))
        r.insert(t);
    return r;
}

QSet<QString> textsForansDe(const QString& codi)
{
    const QSet<QString> propis = textsDelIdioma(codi);
    QSet<QString> r;
    for (const char* c : {"es", "en", "fr", "pt"})
        if (codi != QLatin1String(c))
            r.unite(textsDelIdioma(QString::fromLatin1(c)));
    // A text spelt alike in both languages is not foreign, so the language's own texts come out
    // last.
    return r.subtract(propis);
}

} // namespace korvel
