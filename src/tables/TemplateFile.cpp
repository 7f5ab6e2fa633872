/*
 * Writes the programming screen as template lines and finds the lines of a loaded template by key.
 * The table list made once by build() drives the table part: it says which cells form a row's
 * value, how its key is made and when the row counts as empty. construeixPlantilla writes the
 * header, then edits, combo boxes, check boxes, check lists and tables, and last checks that every
 * line survives the file's encoding. For reading, LlistaPlantilla indexes the lines once on
 * construction, and campsFila splits a value found there into fields.
 */
#include "tables/TemplateFile.h"
#include "config/Binding.h"
#include "config/EditMarks.h"
#include "config/InfoTexts.h"
#include "core/Ansi.h"
#include "core/Tx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace korvel::tables {

namespace {

using G = GridId;
using K = ClauPlantilla;
using C = ColorPlantilla;

// Six empty fields joined by ";" give five separators.
const char* const kBuida6 = ";;;;;";
const char* const kBuidaZones = ";;;";   // code and name empty

// The order of the calls is the order of the tables in the written file. The two column numbers
// are the first and last cell compared to tell whether a row is modified; they need not cover the
// same cells as the value tokens.
QVector<TaulaPlantilla> build()
{
    QVector<TaulaPlantilla> v;
    auto t = [&v](G id, const char* tab, K k, int de, int fins, const char* valor, const char* buida, C color,
                  bool reinicia = false) {
        TaulaPlantilla x{id, tab, k, de, fins, valor, buida};
        x.color = color;
        x.reinicia = reinicia;
        v << x;
        // The pointer lets a call set one more flag in the same statement. It must not be kept,
        // since the next append may move the elements.
        return &v.last();
    };
    t(G::SGOperadores, nullptr, K::Decimal, 0, 3, "c0;c1;c2;c3;", nullptr, C::Completa)->nomesAmbNom = true;
    t(G::SGCra, nullptr, K::Decimal, 0, 0, "c0", nullptr, C::Completa)->sencer = true;
    t(G::SGEntrades, nullptr, K::Decimal, 1, 4, "c1;c2;c3;s4", nullptr, C::Completa);
    t(G::SGEntradesOpc, nullptr, K::Decimal, 0, 4, "c0;c1;c2;c3;c4", nullptr, C::Completa);
    t(G::SGSortides, nullptr, K::Decimal, 1, 10, "s1;s2;s3;s4;s5;s6;s7;s8;s9;s10", nullptr, C::Completa);
    t(G::SGSortidesTemps, nullptr, K::Decimal, 1, 5, "c1;c2;c3;c4;s5", nullptr, C::Completa);
    t(G::SGSortidesEnt, nullptr, K::Decimal, 1, 17,
      "s1;s2;s3;s4;s5;s6;s7;s8;s9;s10;s11;s12;s13;s14;s15;s16;s17", nullptr, C::Completa);
    t(G::SGSortidesOpc, nullptr, K::Decimal, 0, 4, "c0;c1;c2;c3;c4", nullptr, C::Completa);
    t(G::SGInici, nullptr, K::Decimal, 0, 4, "c0;c1;c2;c3;c4", nullptr, C::Trobada);
    t(G::SGTest, nullptr, K::Decimal, 0, 2, "c0;c1;c2", nullptr, C::Trobada);
    t(G::SGTestOpc, nullptr, K::Decimal, 0, 4, "c0;c1;c2;c3;c4", nullptr, C::Trobada);
    t(G::SGTamper, nullptr, K::Decimal, 0, 5, "c0;c1;c2;c3;c4;s5", nullptr, C::Trobada);
    t(G::SGTamperOpc, nullptr, K::Decimal, 0, 4, "c0;c1;c2;c3;c4", nullptr, C::Trobada);
    t(G::SGAlim, nullptr, K::Decimal, 0, 5, "c0;c1;c2;c3;c4;s5", nullptr, C::Trobada);
    t(G::SGAlimOpc, nullptr, K::Decimal, 0, 4, "c0;c1;c2;c3;c4", nullptr, C::Trobada);
    t(G::SGPerduaCOM, nullptr, K::Decimal, 1, 5, "c1;c2;c3;c4;c5", nullptr, C::Completa);
    const char* c5 = "c1;c2;c3;c4;c5";
    const char* c6 = "c1;c2;c3;c4;c5;c6";
    t(G::SGCentralAgui, "TSCentralAguilera", K::Decimal, 1, 5, c5, nullptr, C::Cap);
    // The final ";" matters: a row with only its zone number, say 7, becomes "7;;;", which is
    // where kBuidaZones is found.
    t(G::SGLlistatZonesAgui, "TSCentralAguilera", K::Decimal, 0, 2, "c0;c1;c2;", kBuidaZones, C::Cap);
    t(G::SGCentralBC600, "TSCentralBC600", K::Hexa, 1, 6, c6, kBuida6, C::Completa, true);
    t(G::SGBCApp, "TSCentralBC600", K::Decimal, 0, 0, "c0", nullptr, C::Trobada)->sencer = true;
    // The four door grids share one tab sheet and one layout; they are told apart by the Tag that
    // goes into their row keys.
    for (G id : {G::SGBoto1, G::SGBoto2, G::SGBoto3, G::SGBoto4})
        t(id, "TSPortes", K::Porta, 1, 4, "s1;c2;c3;c4", nullptr, C::Trobada, true);
    t(G::SGCentralCofem, "TSCentralCofem", K::Decimal, 1, 5, c5, nullptr, C::Trobada, true);
    t(G::SGCentralUrano, "TSCentralUrano", K::Decimal, 1, 5, c5, nullptr, C::Trobada, true);
    t(G::SGCentralSyncro, "TSCentralSyncro", K::Hexa, 1, 6, c6, kBuida6, C::Completa, true);
    t(G::SGCentralAvenarBosch, "TSCentralAvenarBosch", K::Hexa, 1, 6, c6, kBuida6, C::Completa, true);
    t(G::SGCentralAD300, "TSCentralAD300", K::Decimal, 1, 6, c6, kBuida6, C::Sempre, true);
    t(G::SGCentralSupra, "TSCentralSupra", K::Decimal, 1, 6, c6, kBuida6, C::Trobada, true);
    t(G::SGCentralZafir, "TSCentralZafir", K::Decimal, 1, 6, c6, nullptr, C::Trobada, true);
    t(G::SGCentralID3000, "TSCentralID3000", K::Hexa, 1, 6, c6, kBuida6, C::Sempre, true);
    t(G::SGCentralDetnovCCD, "TSCentralDetnovCCD", K::Decimal, 1, 6, c6, kBuida6, C::Trobada, true);
    t(G::SGCentralAD600, "TSCentralAD600", K::Decimal, 1, 6, c6, nullptr, C::Sempre, true);
    t(G::SGCentralCtec, "TSCentralCtec", K::Decimal, 1, 6, c6, nullptr, C::Sempre, true);
    t(G::SGCentralMA2000, "TSCentralMA2000", K::Hexa, 1, 6, c6, nullptr, C::Sempre, true);
    t(G::SGCentralJadeBird, "TSCentralJadeBird", K::Decimal, 1, 6, c6, nullptr, C::Trobada, true);
    return v;
}

// The description of a line: the second line of the control's help text, in the
// file's own (Spanish) wording whatever the language shown.
QString segonaLinia(const QObject* o)
{
    // A help text with a single line gives an empty description, written as "{}".
    return HintFitxer(o).split(QStringLiteral("\r\n")).value(1);
}

// A key 1590, value "X" and description "Model" give "1590=X {Model}". busca cuts the value at the
// blank and brace, so this spelling must stay in step with it.
QString linia(const QString& clau, const QString& valor, const QString& descripcio)
{
    return clau + u'=' + valor + QStringLiteral(" {") + descripcio + u'}';
}

// Door-time edits by door: Activant, Activat, Desactivant.
int portaDeTemps(const QString& nom)
{
    // Exactly one digit from 1 to 4 may follow the prefix: "ETActivatB2" gives 2, "ETActivatB12"
    // gives 0. The caller takes 0 as "not a door time".
    for (const char* p : {"ETActivantB", "ETActivatB", "ETDesactivantB"}) {
        const QLatin1String pre(p);
        if (nom.startsWith(pre) && nom.size() == pre.size() + 1) {
            const int n = nom.back().digitValue();
            if (n >= 1 && n <= 4)
                return n;
        }
    }
    return 0;
}

// Each token is a letter and a column number: "s4" takes column 4 from the shadow array, "c4" from
// the grid cell. A table without a shadow array gives empty check fields, so the number of fields
// stays the same.
QString textFila(const QTableWidget* g, const ConfigData& d, const TaulaPlantilla& t, int row)
{
    const QStringList tokens = QString::fromLatin1(t.valor).split(u';', Qt::SkipEmptyParts);
    QStringList valors;
    const Shadow* sh = d.shadow(t.id);
    for (const QString& tok : tokens) {
        const int col = tok.mid(1).toInt();
        QString v = tok.startsWith(u's') ? (sh ? (*sh)(col, row) : QString()) : cellText(g, col, row);
        // Line breaks are taken out of operator cells here; in other tables they stay and make
        // construeixPlantilla report an error.
        if (t.nomesAmbNom) {
            v.remove(u'\r');
            v.remove(u'\n');
        }
        valors << v;
    }
    QString out = valors.join(u';');
    // SkipEmptyParts dropped the final ";" of the token list, so it is put back here: four fields
    // a, b, c, d become "a;b;c;d;".
    if (t.acabaAmbSeparador())
        out += u';';
    return out;
}

// The shadow array holds the values to compare with. Without one, a row counts as modified as soon
// as one of the compared cells is not empty.
bool filaModificada(const QTableWidget* g, const ConfigData& d, const TaulaPlantilla& t, int row)
{
    const Shadow* sh = d.shadow(t.id);
    for (int c = t.modDe; c <= t.modFins; ++c)
        if (cellText(g, c, row) != (sh ? (*sh)(c, row) : QString()))
            return true;
    return false;
}

bool esBuida(const TaulaPlantilla& t, const QString& valor)
{
    if (!t.buida)
        return false;
    // This table's value begins with the zone number, so it can never equal the pattern; the
    // pattern is searched for inside it instead.
    if (t.id == GridId::SGLlistatZonesAgui)
        return valor.contains(QLatin1String(t.buida));
    return valor == QLatin1String(t.buida);
}

// A character missing from the ANSI code page does not come back the same from the round trip.
bool codificable(const QString& s)
{
    return fromAnsi(toAnsi(s)) == s;
}

} // namespace

// Reads the same tokens as textFila, in the same order: "c1;s4" gives column 1 as a plain cell and
// column 4 as a check column.
QVector<TaulaPlantilla::Camp> TaulaPlantilla::camps() const
{
    QVector<Camp> out;
    for (const QString& tok : QString::fromLatin1(valor).split(u';', Qt::SkipEmptyParts))
        out << Camp{tok.mid(1).toInt(), tok.startsWith(u's')};
    return out;
}

bool TaulaPlantilla::acabaAmbSeparador() const
{
    return QByteArray(valor).endsWith(';');
}

// Built on the first call and never changed afterwards, so the pointers given by taulaPlantilla
// stay valid.
const QVector<TaulaPlantilla>& taulesPlantilla()
{
    static const QVector<TaulaPlantilla> v = build();
    return v;
}

const TaulaPlantilla* taulaPlantilla(GridId id)
{
    for (const TaulaPlantilla& t : taulesPlantilla())
        if (t.id == id)
            return &t;
    return nullptr;
}

// Rows count from 1. The key must come out the same for writing and for lookup, or the rows of a
// saved template are no longer found.
QString clauFila(const TaulaPlantilla& t, int tag, int row)
{
    switch (t.clau) {
    case ClauPlantilla::Hexa:
        // Two digits of the Tag, then the row as two upper-case hex digits: a Tag starting with 96
        // and row 26 give "961A". Rows above 255 would need a third digit.
        return QString::number(tag).left(2) + QStringLiteral("%1").arg(row, 2, 16, QLatin1Char('0')).toUpper();
    case ClauPlantilla::Porta:
        // A Tag of 4010 and row 6 give 15, so the key is "40F".
        return QStringLiteral("40") + QString::number(tag + row - 4001, 16).toUpper();
    case ClauPlantilla::Decimal:
        break;
    }
    // Row 1 has the Tag itself as its key; a Tag of 2000 and row 3 give 2002.
    return QString::number(tag + row - 1);
}

// The table is written by tab sheet and turned round into a map by edit name. An edit that is not
// listed belongs to no panel tab and is never left out for its tab.
const QHash<QString, QString>& editsDePestanya()
{
    static const QHash<QString, QString> h = [] {
        QHash<QString, QString> m;
        const struct {
            const char* tab;
            std::initializer_list<const char*> edits;
        } taula[] = {
            {"TSCentralAguilera", {"EImportarFitxer", "EBaudsAgui"}},
            {"TSCentralBC600", {"EImportarFitxerBC600", "EBaudsBC600"}},
            {"TSCentralCofem", {"EImportarFitxerCofem", "EBaudsCofem", "EAdrecaCofem"}},
            {"TSCentralUrano", {"EBaudsUrano"}},
            {"TSCentralSyncro", {"EImportarFitxerSyncro", "EBaudsSyncro"}},
            {"TSCentralAvenarBosch", {"EImportarFitxerAvenarBosch", "EBaudsAvenarBosch"}},
            {"TSCentralAD300", {"EImportarFitxerAD300", "EBaudsAD300", "EAdrAD300"}},
            {"TSCentralSupra", {"EImportarFitxerSupra", "EBaudsSupra"}},
            {"TSCentralZafir", {"EImportarFitxerZafir", "EBaudsZafir", "EAdrecaZafir"}},
            {"TSCentralID3000", {"EImportarFitxerID3000", "EBaudsID3000", "EAdrID3000"}},
            {"TSCentralDetnovCCD", {"EImportarFitxerDetnovCCD", "EBaudsDetnovCCD"}},
            {"TSCentralDetnov", {"EBaudsDetnov"}},
            {"TSCentralAD600", {"EImportarFitxerAD600", "EBaudsAD600", "EAdrAD600"}},
            {"TSCentralMA2000", {"EImportarFitxerMA2000", "EBaudsMA2000", "EAdrMA2000"}},
            {"TSCentralCtec", {"EImportarFitxerCtec", "EBaudsCtec", "EAdrCtec"}},
            {"TSCentralJadeBird", {"EImportarFitxerJadeBird", "EBaudsJadeBird", "EAdrJadeBird"}},
            {"TSPortes", {"EAliesB1", "EAliesB2", "EAliesB3", "EAliesB4", "ETActivantB1", "ETActivatB1",
                          "ETDesactivantB1", "ETActivantB2", "ETActivatB2", "ETDesactivantB2", "ETActivantB3",
                          "ETActivatB3", "ETDesactivantB3", "ETActivantB4", "ETActivatB4", "ETDesactivantB4"}},
        };
        for (const auto& e : taula)
            for (const char* n : e.edits)
                m.insert(QLatin1String(n), QLatin1String(e.tab));
        return m;
    }();
    return h;
}

// Works in file order and fills r.linies as it goes. A partial template differs in its header and
// in leaving out unmodified controls and rows. The caller must look at r.error before using the
// lines, because they are returned even when it is set.
ResultatPlantilla construeixPlantilla(QWidget* root, const Punters& p, const ConfigData& d, bool parcial,
                                      const QString& pestanya)
{
    ResultatPlantilla r;
    QStringList& out = r.linies;
    out << (parcial ? kPlantillaParcial : kPlantillaCompleta);
    // A table without a tab sheet is never hidden.
    auto amagada = [&pestanya](const char* tab) { return tab && pestanya != QLatin1String(tab); };
    const auto& deTab = editsDePestanya();

    // Edits; the three time edits of a door give one line.
    bool portaEscrita[5] = {};
    // Doors are numbered 1 to 4, so slot 0 stays unused.
    for (QLineEdit* e : p.PunterEdit) {
        if (!e || Tag(e) < 1)
            continue;
        const QString nom = e->objectName();
        if (nom == QLatin1String("EMAC"))
            continue;
        if (auto it = deTab.constFind(nom); it != deTab.constEnd() && *it != pestanya)
            continue;
        // The panel model goes into a partial template even when unmodified, so that
        // LlistaPlantilla::model can find it.
        if (parcial && !esModificat(d, e) && Tag(e) != kTagCentral)
            continue;
        if (const int porta = portaDeTemps(nom)) {
            // The first time edit met for a door writes all three times, so the other two are
            // skipped. In a partial template one modified time is therefore enough to store the
            // three.
            if (portaEscrita[porta])
                continue;
            portaEscrita[porta] = true;
            QStringList t;
            for (const char* pre : {"ETActivantB", "ETActivatB", "ETDesactivantB"}) {
                auto* x = root->findChild<QLineEdit*>(QLatin1String(pre) + QString::number(porta));
                // An edit that is not found still gives an empty field, which keeps the other
                // times in their places.
                t << (x ? x->text() : QString());
            }
            // Door 2 gets key 4041, with activating, activated and deactivating times in that
            // order.
            out << linia(QString::number(4039 + porta), t.join(u';'), segonaLinia(e));
            continue;
        }
        QString valor = e->text();
        if (Tag(e) == kTagCentral && valor.isEmpty())
            valor = QStringLiteral("Estandar");
        out << linia(QString::number(Tag(e)), valor, segonaLinia(e));
    }
    for (QComboBox* c : p.PunterComboBox) {
        if (!c || Tag(c) < 1 || (parcial && !esModificat(d, c)))
            continue;
        QString valor = c->currentText();
        if (c->objectName() == QLatin1String("CBHora")) {
            // With nothing selected there is no text to cut, so no line is written.
            if (c->currentIndex() < 0)
                continue;
            // Only three characters are stored, from the fifth on: "abcdefgh" gives "efg".
            valor = valor.mid(4, 3);
        }
        out << linia(QString::number(Tag(c)), valor, segonaLinia(c));
    }
    for (QCheckBox* c : p.PunterCheckBox) {
        if (!c || Tag(c) < 1 || (parcial && !esModificat(d, c)))
            continue;
        out << linia(QString::number(Tag(c)), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                     segonaLinia(c));
    }
    for (QListWidget* l : p.PunterCheckListBox) {
        if (!l || Tag(l) < 1 || (parcial && !esModificat(d, l)))
            continue;
        QString valor;
        // One digit per item in list order, so the position is the item: first and third of three
        // checked give "101".
        for (int i = 0; i < l->count(); ++i)
            valor += l->item(i)->checkState() == Qt::Checked ? u'1' : u'0';
        out << linia(QString::number(Tag(l)), valor, segonaLinia(l));
    }

    for (const TaulaPlantilla& t : taulesPlantilla()) {
        if (amagada(t.pestanya))
            continue;
        const QTableWidget* g = findGrid(root, t.id);
        if (!g)
            continue;
        const int tag = gridNumber(g, t.id);
        const QString descripcio = segonaLinia(g);
        // Takes the smaller of the specified and the real row count, so no row outside the grid is
        // read. Row 0 is the header.
        const int files = std::min(gridSpec(t.id).dataRows(), g->rowCount());
        for (int row = 1; row <= files; ++row) {
            if (t.nomesAmbNom && cellText(g, 0, row).isEmpty())
                continue;
            if (parcial && !filaModificada(g, d, t, row))
                continue;
            const QString valor = textFila(g, d, t, row);
            if (esBuida(t, valor))
                continue;
            out << linia(clauFila(t, tag, row), valor, descripcio);
        }
    }

    // A line that the file cannot hold as it is would come back changed.
    for (int i = 1; i < out.size(); ++i) {
        // The header line is skipped, being a constant. The first line that fails ends the check,
        // and the message names its key, the part before "=".
        const QString& l = out[i];
        if (l.contains(u'\r') || l.contains(u'\n')) {
            r.error = Tx::tr("Un valor contiene un salto de línea: ") + l.section(u'=', 0, 0);
            break;
        }
        if (!codificable(l)) {
            r.error = Tx::tr("Un valor contiene caracteres que no se pueden guardar: ") + l.section(u'=', 0, 0);
            break;
        }
    }
    return r;
}

// ---- Reading ----------------------------------------------------------------------------

LlistaPlantilla::LlistaPlantilla(QStringList linies) : linies_(std::move(linies))
{
    index_.reserve(linies_.size());
    for (int i = 1; i < linies_.size(); ++i) {
        const QString& l = linies_[i];
        const qsizetype igual = l.indexOf(u'=');
        if (igual < 0)
            continue;
        const QString clau = l.left(igual).toUpper();
        if (!index_.contains(clau))   // the first line wins
            index_.insert(clau, i);
    }
}

// Only the first "=" separates, so a value may hold more of them. "12= {Name}" gives an empty
// value with a description, while "12=" gives nullopt: a caller can tell a stored empty value from
// no value.
std::optional<LlistaPlantilla::Valor> LlistaPlantilla::busca(const QString& clau) const
{
    const auto it = index_.constFind(clau.toUpper());
    if (it == index_.constEnd())
        return std::nullopt;
    const QString& l = linies_[*it];
    const QString part = l.mid(l.indexOf(u'=') + 1);
    if (part.isEmpty())
        return std::nullopt;
    // The last " {" starts the description, so a value may hold one itself: "A {B {Name}" gives "A
    // {B".
    const qsizetype p = part.lastIndexOf(QLatin1String(" {"));
    if (p < 0)
        return Valor{part, false};
    return Valor{part.left(p), true};
}

// An empty list counts as complete, and so does a header without the exact upper-case word.
bool LlistaPlantilla::completa() const
{
    return linies_.isEmpty() || !linies_.first().contains(QLatin1String("PARCIAL"));
}

// Stricter than busca: a line without "{" gives an empty model, and the first brace ends the name.
// "1590=Estandar {Model}" gives "Estandar".
QString LlistaPlantilla::model() const
{
    const auto it = index_.constFind(QString::number(kTagCentral));
    if (it == index_.constEnd())
        return {};
    const QString& l = linies_[*it];
    const QString part = l.mid(l.indexOf(u'=') + 1);
    const qsizetype claudator = part.indexOf(u'{');
    if (claudator < 0)
        return {};
    return part.left(claudator).trimmed();
}

// Pads but never cuts: "a;b" with a minimum of 4 gives a, b and two empty fields, while extra
// fields are kept. A value ending in ";" has one more, empty field at the end. Callers can index
// up to minim - 1 without a check.
QStringList campsFila(const QString& valor, int minim)
{
    QStringList f = valor.split(u';');
    while (f.size() < minim)
        f << QString();
    return f;
}

} // namespace korvel::tables
