/*
 * Decides, without touching any widget, what one key or one paste does in a grid cell. filtraTecla
 * first refuses the row separators, then takes the grid's filter from its editor spec and answers
 * with a Tecla that names the action and, for a paste, carries the text. Grids whose rules depend
 * on the heading go through capcalera; the other filters go by column number. The order of the
 * tests matters, because the first one that matches decides. Nothing is kept between calls.
 */
#include "tables/KeyFilter.h"
#include "tables/EditorSpecs.h"

namespace korvel::tables {

namespace {

// The kind of a column comes from its header as the grid description has it (the
// Spanish source), never from the text shown, which follows the language.
QString capcaleraFont(GridId id, int col)
{
    const GridSpec& g = gridSpec(id);
    // A column outside the description gives an empty heading, which matches none of the kinds, so
    // no heading rule applies to it.
    return col >= 0 && col < g.columns.size() ? QString::fromUtf8(g.columns[col].header) : QString();
}

bool es(const QString& cap, const char* font)
{
    return cap.contains(QString::fromUtf8(font));
}

bool esDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
bool esHex(char16_t c)
{
    return esDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool esTipus(GridId id, int col)
{
    return gridSpec(id).isEventTable() && col == 1;
}

Tecla refusa()
{
    return {Tecla::Refusa, {}};
}
Tecla passa()
{
    return {Tecla::Passa, {}};
}
// A paste is taken whole or refused whole; a text with a separator is not trimmed to fit.
Tecla enganxa(GridId id, int col, const QString& clip)
{
    if (!textAdmes(id, col, clip))
        return refusa();
    return {Tecla::Enganxa, clip};
}

Tecla capcalera(GridId id, int col, const QString& cella, char16_t t, const QString& clip)
{
    const QString cap = capcaleraFont(id, col);
    const bool cid = es(cap, "Código CID");
    if (cid) {
        if (!(t == kCtrlC || t == kBackspace || t == kCtrlV || esHex(t)))
            return refusa();
        // With 7 characters in the cell one more hex digit fits; with 8 only copy, paste and
        // backspace get through.
        if (cella.size() > 7 && !(t == kCtrlC || t == kBackspace || t == kCtrlV))
            return refusa();
    } else if (es(cap, "Tipo evento")) {
        // Ctrl+C and Ctrl+V are not hex digits, so this test refuses them too in an event type.
        if (!(t == kBackspace || esHex(t)))
            return refusa();
        static const GridId llargs[] = {GridId::SGCentralAD300, GridId::SGCentralID3000, GridId::SGCentralAD600,
                                        GridId::SGCentralCtec, GridId::SGCentralMA2000};
        const int maxim = std::find(std::begin(llargs), std::end(llargs), id) != std::end(llargs) ? 4 : 3;
        // With "12A" in the cell a fourth digit is refused, unless the grid is one of those
        // listed, where the limit is 4.
        if (cella.size() >= maxim && t != kBackspace)
            return refusa();
    } else if (es(cap, "NOMBRE")) {
        if (cella.size() >= 32 && t != kBackspace)
            return refusa();
    } else if (cap.contains(QLatin1String("App")) || cap.contains(QLatin1String("SMS"))
               || cap.contains(QLatin1String("EMail"))) {
        // These columns take no typed text: whatever key gets this far becomes the grid's Esc
        // action.
        t = kEsc;
    }
    if (t == kCtrlC)
        return {Tecla::Copia, {}};
    if (t == kCtrlV) {
        if (cid) {
            // The paste replaces the cell, so only the clipboard's length counts, not what the
            // cell already holds.
            if (clip.size() > 8)
                return refusa();
            for (QChar c : clip)
                if (!esHex(c.unicode()))
                    return refusa();
        }
        return enganxa(id, col, clip);
    }
    if (t == kEsc)
        return {Tecla::Esc, {}};
    return passa();
}

// The "Alias" column takes at most 12 characters.
bool aliasPle(GridId id, int col, const QString& cella, char16_t t)
{
    return es(capcaleraFont(id, col), "Alias") && cella.size() >= 12 && t != kBackspace;
}

} // namespace

bool textAdmes(GridId id, int col, const QString& text)
{
    if (text.contains(u';') || text.contains(u'\r') || text.contains(u'\n'))
        return false;
    return !(esTipus(id, col) && text.contains(u':'));
}

Tecla filtraTecla(GridId id, int col, const QString& cella, char16_t t, const QString& clip)
{
    // Separators of a row value never reach a cell.
    if (t == u';' || t == u'\r' || t == u'\n' || (t == u':' && esTipus(id, col)))
        return refusa();
    const EditorSpec* e = editorSpec(id);
    const Filtre f = e ? e->filtre : Filtre::Cap;
    const bool digit = esDigit(t) || t == kBackspace;
    switch (f) {
    case Filtre::Cap:
        return passa();
    case Filtre::Capcalera:
        return capcalera(id, col, cella, t, clip);
    case Filtre::Entrades:
    case Filtre::TamperAlim: {
        const bool numerica = f == Filtre::Entrades ? (col == 2 || col == 3) : (col >= 1 && col <= 4);
        // This test comes before copy and paste, so in the numeric columns Ctrl+C and Ctrl+V are
        // refused as well.
        if (numerica && !digit)
            return refusa();
        if (t == kCtrlC)
            return {Tecla::Copia, {}};
        if (t == kCtrlV)
            return enganxa(id, col, clip);
        if (aliasPle(id, col, cella, t))
            return refusa();
        return passa();
    }
    case Filtre::SortidesTemps:
        if (col >= 2 && col <= 4 && !digit)
            return refusa();
        if (t == kCtrlC)
            return {Tecla::Copia, {}};
        if (t == kCtrlV)
            return col == 0 ? refusa() : enganxa(id, col, clip);
        // Column 0 can be copied but not changed: typing, backspace and paste are all refused
        // there.
        if (col == 0 || aliasPle(id, col, cella, t))
            return refusa();
        return passa();
    case Filtre::Boto:
        if ((col == 3 || col == 4) && !(digit || t == u'+'))
            return refusa();
        return passa();
    case Filtre::Test:
        if (t == kCtrlC)
            return {Tecla::Copia, {}};
        if (t == kCtrlV)
            return enganxa(id, col, clip);
        if (col == 2) {
            if (t == kBackspace)
                return passa();
            if (!(esDigit(t) || t == u':'))
                return refusa();
            const QChar k(t);
            bool ok = false;
            // The cell's length is taken as the place of the new character, so HH:MM is checked
            // from left to right. After "2" a 3 makes 23 and passes, while a 4 makes 24 and is
            // refused; after "12:5" a 9 makes 59 and passes. A sixth character falls to the
            // default.
            switch (cella.size()) {
            case 0:
                ok = t == u'0' || t == u'1' || t == u'2';
                break;
            case 1: {
                bool n = false;
                const int v = (cella + k).toInt(&n);
                ok = n && v <= 23;
                break;
            }
            case 2:
                ok = t == u':';
                break;
            case 3:
                ok = t >= u'0' && t <= u'5';
                break;
            case 4: {
                bool n = false;
                const int v = (cella.mid(3, 1) + k).toInt(&n);
                ok = n && v < 60;
                break;
            }
            default:
                ok = false;
            }
            return ok ? passa() : refusa();
        }
        if (aliasPle(id, col, cella, t))
            return refusa();
        return passa();
    }
    return passa();
}

} // namespace korvel::tables
