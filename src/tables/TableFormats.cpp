#include "tables/TableFormats.h"
#include "core/Ansi.h"

#include <QStringDecoder>

namespace korvel::tables {

bool teSeparador(const QString& cell)
{
    return cell.contains(u';') || cell.contains(u'\r') || cell.contains(u'\n');
}

// An empty list gives an empty array, with no line end at all.
QByteArray escriuText(const QStringList& linies)
{
    QByteArray out;
    for (const QString& l : linies) {
        out += toAnsi(l);
        out += "\r\n";
    }
    return out;
}

std::optional<QStringList> llegeixText(const QByteArray& bytes)
{
    QString text;
    // The assignment to text is what runs the decoder, so hasError is asked only after it.
    // Stateless makes a sequence cut off at the end of the bytes an error instead of something
    // kept for a next call.
    auto decode = [&](QStringConverter::Encoding enc, qsizetype skip) -> bool {
        QStringDecoder dec(enc, QStringConverter::Flag::Stateless);
        text = dec.decode(QByteArrayView(bytes).sliced(skip));
        return !dec.hasError();
    };
    bool ok = true;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        ok = decode(QStringConverter::Utf8, 3);
    else if (bytes.startsWith("\xFF\xFE"))
        ok = decode(QStringConverter::Utf16LE, 2);
    else if (bytes.startsWith("\xFE\xFF"))
        ok = decode(QStringConverter::Utf16BE, 2);
    else
        text = fromAnsi(bytes);
    if (!ok)
        return std::nullopt;

    QStringList linies;
    QString actual;
    bool pendent = false;   // characters since the last line end
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            linies << actual;
            actual.clear();
            pendent = false;
            // CR LF is one line end: without this step the LF would add an empty line after every
            // line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            actual += c;
            pendent = true;
        }
    }
    // "a", CR LF, "b" gives two lines, while "a", CR LF gives one: a final line end opens no empty
    // line.
    if (pendent)
        linies << actual;
    return linies;
}

// ---- Event-table file -------------------------------------------------------------------

QString liniaEvents(const FormatEvents& f, const QStringList& valors, const QString& text)
{
    QString out;
    // value(i) is empty past the end of the list, so a short list still gives f.valors tokens.
    // With five columns, the values 1, empty, 2, 3, empty and the text "Hall" give "1 0 2 3 000
    // Hall".
    for (int i = 0; i < f.valors; ++i) {
        QString v = valors.value(i);
        if (v.isEmpty())
            v = i == f.valors - 1 ? QStringLiteral("000") : QStringLiteral("0");
        out += v;
        out += u' ';
    }
    out += text;
    return out;
}

std::optional<QStringList> llegeixLiniaEvents(const FormatEvents& f, const QString& linia)
{
    QStringList cells;
    qsizetype inici = 0;
    for (int i = 0; i < f.valors; ++i) {
        // Each blank ends one value, so two blanks in a row give an empty cell. What follows the
        // last value is the text, with its own blanks kept.
        const qsizetype blanc = linia.indexOf(u' ', inici);
        if (blanc < 0)
            return std::nullopt;
        QString t = linia.mid(inici, blanc - inici);
        // Undoes the filling of liniaEvents. Both spellings are cleared in any value column; "00"
        // stays as written.
        if (!f.conservaZeros && (t == QLatin1String("0") || t == QLatin1String("000")))
            t.clear();
        cells << t;
        inici = blanc + 1;
    }
    cells << linia.mid(inici);
    for (const QString& c : std::as_const(cells))
        if (teSeparador(c))
            return std::nullopt;
    if (f.ambTipus && cells[0].contains(u':'))
        return std::nullopt;
    return cells;
}

// ---- Zone-list file ---------------------------------------------------------------------

QString liniaZona(const QString& zona, const QString& codi, const QString& nom)
{
    return zona + u' ' + (codi.isEmpty() ? QStringLiteral("000") : codi) + u' ' + nom;
}

namespace {
// ASCII digits only: a sign, a blank or an empty text is refused.
bool esEnter(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
} // namespace

std::optional<Zona> llegeixLiniaZona(const QString& original, int numero)
{
    QString linia = original;
    linia.replace(u'\t', u' ');
    const qsizetype b1 = linia.indexOf(u' ');
    // No blank at all gives -1 and a leading blank gives 0; both leave no zone number to read.
    if (b1 <= 0)
        return std::nullopt;
    Zona z;
    z.zona = linia.left(b1);
    bool ok = false;
    // toInt runs before ok is tested, and ok turns false when the digits overflow an int. Leading
    // zeros pass: "007" is accepted for zone 7 and kept as written.
    if (!esEnter(z.zona) || z.zona.toInt(&ok) != numero || !ok)
        return std::nullopt;
    const QString resta = linia.mid(b1 + 1);
    const qsizetype b2 = resta.indexOf(u' ');
    const QString token = b2 < 0 ? resta : resta.left(b2);
    // The code may be missing. "5 12 Hall" gives code 12 and name "Hall", "5 000 Hall" an empty
    // code, and "5 Hall nord" has no number there, so all of "Hall nord" is the name.
    if (esEnter(token)) {
        z.codi = token.toLongLong() != 0 ? token : QString();
        z.nom = b2 < 0 ? QString() : resta.mid(b2 + 1);
    } else {
        z.nom = resta;
    }
    if (teSeparador(z.codi) || teSeparador(z.nom))
        return std::nullopt;
    return z;
}

// ---- Comma list -------------------------------------------------------------------------

std::optional<QString> liniaComes(const QStringList& cells)
{
    for (const QString& c : cells)
        if (c.contains(u','))
            return std::nullopt;
    return cells.join(u',');
}

std::optional<QStringList> llegeixLiniaComes(const QString& linia, int camps)
{
    // Empty fields are kept: "a,,b" counts as three.
    const QStringList f = linia.split(u',');
    if (f.size() != camps)
        return std::nullopt;
    for (const QString& c : f)
        if (teSeparador(c))
            return std::nullopt;
    return f;
}

// ---- Whole files ----------------------------------------------------------------------------

std::optional<QVector<QStringList>> llegeixEvents(const FormatEvents& f, const QStringList& linies)
{
    QVector<QStringList> files;
    for (int i = 1; i < linies.size(); ++i) {
        auto r = llegeixLiniaEvents(f, linies[i]);
        if (!r)
            return std::nullopt;
        files << *r;
    }
    return files;
}

std::optional<QVector<Zona>> llegeixZones(const QStringList& linies)
{
    QVector<Zona> files;
    for (int i = 1; i < linies.size(); ++i) {
        // The line index is the zone expected, so a line left out or added in the middle makes the
        // whole file refused.
        auto r = llegeixLiniaZona(linies[i], i);
        if (!r)
            return std::nullopt;
        files << *r;
    }
    return files;
}

std::optional<QVector<QStringList>> llegeixComes(const QStringList& linies, int camps)
{
    QVector<QStringList> files;
    for (int i = 1; i < linies.size(); ++i) {
        auto r = llegeixLiniaComes(linies[i], camps);
        if (!r)
            return std::nullopt;
        files << *r;
    }
    return files;
}

} // namespace korvel::tables
