#include "core/NameIndex.h"
#include "config/GridTables.h"
#include "core/Tx.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QVariant>

namespace korvel {

namespace {

// Header items keep the Spanish text of their header here (what table files write).
constexpr int kHeaderFileRole = Qt::UserRole + 75;

// The values after the kind are a, b, c and d as columnWidths reads them; a fixed column uses just
// a.
Width fixed(int px) { return {Width::Fixed, px, 0, 1, 1}; }
// Gives (W - sub - lwTimes * lw) / div * mul. With W 270, share(30, 0, 5) is 240 / 5 = 48 pixels
// and share(30, 0, 5, 2) is twice that, 96.
Width share(int sub, int lwTimes, int div, int mul = 1) { return {Width::Share, sub, lwTimes, div, mul}; }
// Takes what the other columns leave, less lwTimes * lw.
Width rest(int lwTimes) { return {Width::Rest, lwTimes, 0, 1, 1}; }
// columnWidths answers -1 for such a column, which sets it apart from a computed width of 0.
Width hidden() { return {Width::Hidden, 0, 0, 1, 1}; }

// A header that is the same in every language.
ColSpec lit(const char* text, Width w)
{
    ColSpec c;
    c.header = text;
    c.literal = true;
    c.width = w;
    return c;
}

// A header from the language texts.
ColSpec res(const char* text, Width w, const char* drop = nullptr, const char* append = nullptr)
{
    // `drop` and `append` are stored, not applied here: they work on the text after translation,
    // in ajustaCapcalera.
    ColSpec c;
    c.header = text;
    c.width = w;
    c.drop = drop;
    c.append = append;
    return c;
}

// Takes the column by value so it can wrap a lit or a res column alike. `empty` is "" unless
// given; the SGSortides and SGSortidesEnt grids pass "0".
ColSpec check(ColSpec c, const char* empty = "")
{
    c.check = true;
    c.empty = empty;
    return c;
}

// App, SMS, e-mail and Contact ID columns followed by a message column.
QVector<ColSpec> channels(const char* email, int cid, const char* message, int restLw, int channel = 40)
{
    // The e-mail caption is a parameter because the grids use both "EMail" and "Email". It is a
    // literal header, so its spelling also goes out as the header's file text.
    return {lit("App", fixed(channel)), lit("SMS", fixed(channel)), lit(email, fixed(channel)),
            res(Tx::mark("Código CID"), fixed(cid)), res(message, rest(restLw))};
}

// Header set of the brand event tables.
QVector<ColSpec> eventSet(int typeWidth = 90, int cidWidth = 100)
{
    // Seven columns, the number brand() passes to base(). With W 800 and lw 1 the default widths
    // leave 800 - 390 - 40 = 370 pixels for the message; the narrower set of 80 and 80 leaves 400.
    return {lit("N.", fixed(50)), res(Tx::mark("Tipo evento"), fixed(typeWidth)), lit("App", fixed(50)),
            lit("SMS", fixed(50)), lit("EMail", fixed(50)), res(Tx::mark("Código CID"), fixed(cidWidth)),
            res(Tx::mark("Texto del mensaje"), rest(40))};
}

QStringList listOf(std::initializer_list<const char*> l)
{
    QStringList out;
    for (const char* s : l)
        out << QString::fromUtf8(s);
    return out;
}

// Nine names for the nine data rows of SGCentralAgui. In these lists the order is the row order,
// and a leading space belongs to the text that labelText hands to Tx::of, so trimming it changes
// what is looked up.
const QStringList& listA()
{
    static const QStringList l = listOf({Tx::mark("Alarma"), Tx::mark(" Avería"), Tx::mark(" Desconexión"), Tx::mark(" Prueba"),
        Tx::mark(" Comunicación con la Central"), Tx::mark(" Perdida tensión 230V"),
        Tx::mark(" Fallo Alimentación principal"), Tx::mark(" Batería baja"), Tx::mark(" Fallo de tierra")});
    return l;
}

// The 29 names match the 30 rows of SGCentralCofem, one of which is the header.
const QStringList& listC()
{
    static const QStringList l = listOf({Tx::mark(" Alarma pulsador"), Tx::mark(" Alarma detector"),
        Tx::mark(" Avería línea Abierta"), Tx::mark(" Avería línea Cruzada"), Tx::mark(" Punto Anulado"),
        Tx::mark(" Punto en pruebas"), Tx::mark(" Alarma Pulsador Prueba"), Tx::mark(" Alarma Detector Prueba"),
        Tx::mark(" Relé Anulado"), Tx::mark(" Relé Avería línea Abierta"), Tx::mark(" Relé Avería línea Cruzada"),
        Tx::mark(" Relé Avería 24V"), Tx::mark(" Relé Prealarma"), Tx::mark(" Relé Disparo"), Tx::mark("Relé Aborto"),
        Tx::mark(" Relé Sirena 1 avería línea Abierta"), Tx::mark(" Relé Sirena 1 avería línea Cruzada"),
        Tx::mark(" Relé Sirena 1 disparo"), Tx::mark(" Relé Sirena 2 avería línea Abierta"),
        Tx::mark(" Relé Sirena 2 avería línea Cruzada"), Tx::mark(" Relé Sirena 2 disparo"),
        Tx::mark(" Relé Avería General línea Abierta"), Tx::mark(" Relé Avería General línea Cruzada"),
        Tx::mark(" Relé Avería General disparo"), Tx::mark(" Fuente aliment. Avería cargador"),
        Tx::mark(" Fuente aliment. Avería batería descargada"), Tx::mark(" Fuente aliment. Avería sin red"),
        Tx::mark(" Fuente aliment. Avería 30V"), Tx::mark(" Avería batería descargada")});
    return l;
}

// Rows 1 to 9; row 10 depends on the panel model (labelText).
const QStringList& listU()
{
    static const QStringList l = listOf({Tx::mark(" Alarma pulsador"), Tx::mark(" Alarma detector"),
        Tx::mark(" Fallo circuito abierto"), Tx::mark(" Fallo cortocircuito"), Tx::mark(" Zona anulada"),
        Tx::mark(" Zona en pruebas"), Tx::mark(" Avería cargador baterías"), Tx::mark(" Avería fallo de baterías"),
        Tx::mark(" Avería de la central fallo 220V"), Tx::mark(" Sirenas fallo/anuladas")});
    return l;
}
constexpr const char* kUranoKomttech = Tx::mark(" Av. sirenas anuladas");

// Holds 42 names while SGCentralZafir has 51 rows with the header, so rows 43 to 50 have no label
// and labelText returns an empty text for them.
const QStringList& listZ()
{
    static const QStringList l = listOf({Tx::mark("Alarma sensor"), Tx::mark("Alarma técnica"),
        Tx::mark("Alarma detector Esclavo"), Tx::mark("Alarma temperatura"), Tx::mark("Alarma humo"),
        Tx::mark("Alarma pulsador Esclavo"), Tx::mark("Alarma pulsador (Call Point)"),
        Tx::mark("Alarma pulsador Exterior"), Tx::mark("Alarma prueba incendio"),
        Tx::mark("Alarma prueba no configurado"), Tx::mark("Avería comunicación repetidora"),
        Tx::mark("Avería comunicación central"), Tx::mark("Avería comunicación controladora"),
        Tx::mark("Avería comunicación Módulo 'Remote'"), Tx::mark("Avería comunicación Módulo CID"),
        Tx::mark("Avería comunicación Módulo Red2"), Tx::mark("Avería cargador baterías"),
        Tx::mark("Avería batería averiada"), Tx::mark("Avería sin batería"), Tx::mark("Avería batería descargada"),
        Tx::mark("Avería batería sobrecargada"), Tx::mark("Avería baja tensión"), Tx::mark("Avería sobretensión"),
        Tx::mark("Avería no alimentación"), Tx::mark("Avería salida 30v"), Tx::mark("Avería bucle cortocircuito"),
        Tx::mark("Avería sensor"), Tx::mark("Avería suciedad"), Tx::mark("Avería bucle abierto"),
        Tx::mark("Avería consumo bucle"), Tx::mark("Avería punto no contesta"),
        Tx::mark("Avería KMAY cortocircuito"), Tx::mark("Avería KMAY circuito abierto"),
        Tx::mark("Avería MSTAY cortocircuito"), Tx::mark("Avería MSTAY circuito abierto"), Tx::mark("Avería técnica"),
        Tx::mark("Avería Relé linea abierta"), Tx::mark("Avería Relé cortocircuito"),
        Tx::mark("Avería Relé no activo"), Tx::mark("Avería Relé 24V"), Tx::mark(" Punto Anulado"),
        Tx::mark(" Zona anulada")});
    return l;
}

const QStringList& listPerdua()
{
    static const QStringList l = listOf({Tx::mark("Pérdida GSM"), Tx::mark("Pérdida ADSL"), Tx::mark("Pérdida CRA"),
        Tx::mark("Pérdida Servidor"), Tx::mark("Pérdida COM")});
    return l;
}

// The numbers are column indexes counted from 0. The other two layouts start at c1 because column
// 0 holds a fixed label or the row number.
constexpr const char* kOpc5Layout = "c0;c1;c2;c3;c4";
constexpr const char* kLabelledLayout = "c1;c2;c3;c4;c5";
constexpr const char* kEventLayout = "c1:c2;c3;c4;c5;c6";

// `rows` includes the header row: SGCentralAgui asks for 10 rows and has 9 labels. Fields not set
// here keep the defaults of GridSpec until a later builder or the caller sets them.
GridSpec base(GridId id, const char* name, int rows, int cols, bool fixedCol, int W, int rowHeight)
{
    GridSpec g;
    g.id = id;
    g.name = name;
    g.rows = rows;
    g.cols = cols;
    g.fixedCol = fixedCol;
    g.W = W;
    g.rowHeight = rowHeight;
    return g;
}

// Mind the argument order: columns come before rows here, while base() takes rows before columns.
GridSpec shadow(GridSpec g, const char* name, int cols, int rows)
{
    g.shadowName = name;
    g.shadowCols = cols;
    g.shadowRows = rows;
    return g;
}

// Where `emptyForm` is given, it is the layout with its columns taken out: "c2;c3;S4;c1" goes with
// ";;;" and "c1:c2;c3;c4;c5;c6" with ":;;;;". The two have to be changed together.
GridSpec link(GridSpec g, int number, const char* layout, const char* emptyForm)
{
    g.number = number;
    g.layout = layout;
    g.emptyForm = emptyForm;
    return g;
}

// Options grid of one row or of several: App, SMS, e-mail, Contact ID and message.
GridSpec opcions(GridId id, const char* name, int rows, int W, int rowHeight, const char* email,
                 const char* message, int restLw, const char* shadowName, int shadowCols, int shadowRows,
                 int number, const char* combo)
{
    // Five columns with no fixed one, as channels() returns. For SGEntradesOpc, 545 wide, and lw
    // 1, the message gets 545 - 220 - 10 = 315 pixels.
    GridSpec g = base(id, name, rows, 5, false, W, rowHeight);
    g.columns = channels(email, 100, message, restLw);
    g = shadow(g, shadowName, shadowCols, shadowRows);
    g = link(g, number, kOpc5Layout, ";;;;");
    g.combo = combo;
    return g;
}

GridSpec tamperAlim(GridId id, const char* name, const char* shadowName, int number, const char* combo)
{
    GridSpec g = base(id, name, 2, 6, false, 362, 20);
    g.columns = {res(Tx::mark("Alias"), rest(12)), res(Tx::mark("N. Disp."), fixed(52)), res(Tx::mark("N. Rest."), fixed(52)),
                 res(Tx::mark("T. Disp."), fixed(52)), res(Tx::mark("T. Rest."), fixed(52)), check(lit("NO", fixed(35)))};
    g = shadow(g, shadowName, 6, 1);
    g = link(g, number, "c1;c2;c3;c4;S5;c0", nullptr);
    g.rotate = true;
    g.marksCount = true;
    g.readClearsMarks = true;
    g.combo = combo;
    return g;
}

GridSpec boto(GridId id, const char* name, const char* shadowName, int number, const char* combo)
{
    GridSpec g = base(id, name, 5, 5, true, 220, 20);
    g.columns = {res(Tx::mark("Sal."), fixed(30)), check(res(Tx::mark("Activ."), fixed(50))), res(Tx::mark("Entrada"), fixed(52)),
                 res(Tx::mark("T.Ent"), fixed(40)), res(Tx::mark("T.Des."), fixed(40))};
    g.numbered = true;
    g = shadow(g, shadowName, 5, 4);
    // Column 0 is the row number and is left out of the layout. The four button grids have numbers
    // 4 apart, 4016 to 4028, as many as their data rows.
    g = link(g, number, "S1;c2;c3;c4", ";;;");
    g.marksCount = true;
    g.readClearsMarks = true;
    g.combo = combo;
    // These are the only grids that switch resetsColour off.
    g.resetsColour = false;
    return g;
}

// Brand event table: number column, event type code and the channels.
GridSpec brand(GridId id, const char* name, int rows, int W, const char* shadowName, int shadowCols,
               int shadowRows, int number, int pad, const char* combo, bool bosch = false,
               EraseKind erase = EraseKind::None)
{
    GridSpec g = base(id, name, rows, 7, true, W, 22);
    g.columns = bosch ? eventSet(80, 80) : eventSet();
    g.numbered = true;
    g = shadow(g, shadowName, shadowCols, shadowRows);
    g = link(g, number, kEventLayout, ":;;;;");
    g.read = ReadKind::EventType;
    // The padding differs by brand: the calls below pass 2, 3 or 4.
    g.codePad = pad;
    g.marksCount = true;
    g.readClearsMarks = true;
    g.combo = combo;
    g.erase = erase;
    return g;
}

// Labelled event table: fixed event names in column 0.
GridSpec labelled(GridId id, const char* name, int rows, int W, int rowHeight, int labelWidth, int cid,
                  int restLw, const QStringList& labels, const char* shadowName, int shadowRows,
                  int number, const char* combo, bool clearsMarks)
{
    GridSpec g = base(id, name, rows, 6, true, W, rowHeight);
    // The corner header is blank; the names under it come from `labels`, one per data row. The
    // remaining five columns come from channels(), which makes the six given to base().
    g.columns = {res("", fixed(labelWidth))};
    g.columns += channels("EMail", cid, Tx::mark("Texto del mensaje"), restLw);
    g.labels = labels;
    g = shadow(g, shadowName, 6, shadowRows);
    g = link(g, number, kLabelledLayout, ";;;;");
    g.readClearsMarks = clearsMarks;
    g.combo = combo;
    return g;
}

// The order of the blocks is part of the contract: gridSpec uses the id as an index into this
// list. A new grid needs its place in GridId and the same place here.
QVector<GridSpec> buildSpecs()
{
    QVector<GridSpec> v;
    v.reserve(kGridCount);

    {   // GSM operators: the form gives every column 115 pixels.
        GridSpec g = base(GridId::SGOperadores, "SGOperadores", 17, 4, false, 490, 25);
        // The drop text ": " takes the colon off the first header and leaves "   Operadora"; the
        // spaces in front stay.
        g.columns = {res(Tx::mark("   Operadora: "), fixed(115), ": "), lit("APN", fixed(115)),
                     res(Tx::mark("Usuario"), fixed(115)), lit("Password", fixed(115))};
        g = shadow(g, "Operadores", 4, 20);
        g = link(g, 8501, "c0;c1;c2;c3;", nullptr);
        v << g;
    }
    {
        GridSpec g = base(GridId::SGCra, "SGCra", 2, 1, false, 42, 20);
        g.columns = {lit("App", fixed(40))};
        g = shadow(g, "ACra", 4, 1);
        g = link(g, 1131, "c0", nullptr);
        g.combo = "CBSGCra";
        v << g;
    }
    {
        GridSpec g = base(GridId::SGEntrades, "SGEntrades", 17, 5, true, 270, 22);
        // With W 270 and lw 1 the widths come to 30, 96, 48, 48 and 38; the last is 270 - 222 -
        // 10.
        g.columns = {lit("N.", fixed(30)), res(Tx::mark("Alias"), share(30, 0, 5, 2)), res(Tx::mark("Disp."), share(30, 0, 5)),
                     res(Tx::mark("Rest."), share(30, 0, 5)), check(lit("NO", rest(10)))};
        g.numbered = true;
        g = shadow(g, "Entrades", 5, 16);
        g = link(g, 3001, "c2;c3;S4;c1", ";;;");
        g.rotate = true;
        g.marksCount = true;
        g.readClearsMarks = true;
        g.combo = "CBSGEntrades";
        v << g;
    }
    v << opcions(GridId::SGEntradesOpc, "SGEntradesOpc", 17, 545, 22, "EMail",
                 Tx::mark("Mensaje disparo/mensaje restaura"), 10, "EntradesOpc", 5, 16, 3201, "CBSGEntrades");
    {
        GridSpec g = base(GridId::SGSortides, "SGSortides", 5, 11, true, 625, 22);
        // One width for the ten tick columns: with lw 1 it is (625 - 30 - 20) / 10 = 57, so they
        // fill 570 pixels beside the 30 of the number.
        const Width w = share(30, 20, 10);
        g.columns = {lit("N.", fixed(30)), check(res(Tx::mark("Inicio"), w), "0"), check(lit("Test", w), "0"),
                     check(lit("Tamper", w), "0"), check(res(Tx::mark("Alim."), w), "0"), check(lit("GSM", w), "0"),
                     check(lit("ADSL", w), "0"), check(res(Tx::mark("CRA"), w), "0"), check(res(Tx::mark("Servidor"), w), "0"),
                     check(lit("COM", w), "0"), check(lit("App", w), "0")};
        g.numbered = true;
        g = shadow(g, "Sortides", 11, 4);
        // No separators between the ten ticks, unlike the other layouts, and this is the one grid
        // with ReadKind::Chars.
        g = link(g, 3301, "S1S2S3S4S5S6S7S8S9S10", nullptr);
        g.read = ReadKind::Chars;
        g.marksCount = true;
        g.readClearsMarks = true;
        g.combo = "CBSGSortides";
        v << g;
    }
    {
        GridSpec g = base(GridId::SGSortidesTemps, "SGSortidesTemps", 5, 6, true, 291, 22);
        g.columns = {lit("N.", fixed(30)), res(Tx::mark("Alias"), rest(10)), res(Tx::mark("Desac."), share(30, 0, 6)),
                     res(Tx::mark("T.Act."), share(30, 0, 6)), res(Tx::mark("T.Des."), share(30, 0, 6)),
                     check(lit("NO", fixed(35)))};
        g.numbered = true;
        g = shadow(g, "SortidesTemps", 6, 4);
        g = link(g, 3321, "c2;c3;c4;S5;c1", ";;;;");
        g.rotate = true;
        g.marksCount = true;
        g.readClearsMarks = true;
        v << g;
    }
    {
        GridSpec g = base(GridId::SGSortidesEnt, "SGSortidesEnt", 5, 18, true, 625, 22);
        g.columns = {lit("N.", fixed(30))};
        static const char* const kE[16] = {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8",
                                           "E9", "E10", "E11", "E12", "E13", "E14", "E15", "E16"};
        // One tick column per input, in columns 1 to 16, so that a column's index equals its input
        // number. With column 0 and the closing "Todas" this makes 18.
        for (const char* e : kE)
            g.columns << check(lit(e, share(30, 0, 18)), "0");
        g.columns << check(res(Tx::mark("Todas"), rest(24)), "0");
        g.numbered = true;
        g = shadow(g, "SortidesEnt", 18, 4);
        // Column 17, "Todas", is written ahead of the sixteen inputs although it is the last one
        // shown.
        g = link(g, 3311, "Z17;Z1Z2Z3Z4Z5Z6Z7Z8Z9Z10Z11Z12Z13Z14Z15Z16", nullptr);
        g.read = ReadKind::InputsAll;
        g.marksCount = true;
        g.readClearsMarks = true;
        v << g;
    }
    v << opcions(GridId::SGSortidesOpc, "SGSortidesOpc", 5, 514, 22, "Email",
                 Tx::mark("Mensaje activa/Mensaje desactiva"), 10, "SortidesOpc2", 6, 4, 3401, "CBSGSortides");
    v << opcions(GridId::SGInici, "SGInici", 2, 811, 20, "EMail", Tx::mark("Texto del mensaje"), 10, "AInici", 5, 1,
                 3601, "CBSGInici");
    {
        GridSpec g = base(GridId::SGTest, "SGTest", 2, 3, false, 240, 20);
        // The last header becomes "Hora: (hh:mm)": the hint is appended after translation and is
        // the same in every language.
        g.columns = {res(Tx::mark("Alias"), rest(8)), res(Tx::mark("Tiempo"), fixed(60)),
                     res(Tx::mark("Hora: "), fixed(80), nullptr, "(hh:mm)")};
        g = shadow(g, "ATest", 3, 1);
        g = link(g, 3502, "c1;c2;c0", ";;");
        g.rotate = true;
        g.combo = "CBSGTest";
        v << g;
    }
    v << tamperAlim(GridId::SGTamper, "SGTamper", "ATamper", 3503, "CBSGTamper");
    v << tamperAlim(GridId::SGAlim, "SGAlim", "AAlim", 3504, "CBSGAlim");
    v << opcions(GridId::SGTestOpc, "SGTestOpc", 2, 572, 20, "EMail", Tx::mark("Mensaje de test"), 8, "ATestOpc", 5, 1,
                 3602, "CBSGTest");
    v << opcions(GridId::SGTamperOpc, "SGTamperOpc", 2, 472, 20, "Email",
                 Tx::mark("Mensaje disparo/mensaje restaura"), 10, "ATamperOpc", 5, 1, 3603, "CBSGTamper");
    v << opcions(GridId::SGAlimOpc, "SGAlimOpc", 2, 472, 20, "Email",
                 Tx::mark("Mensaje disparo/mensaje restaura"), 10, "AAlimOpc", 5, 1, 3604, "CBSGAlim");
    {
        GridSpec g = base(GridId::SGPerduaCOM, "SGPerduaCOM", 6, 6, true, 811, 20);
        g.columns = {res("", fixed(140))};
        // Built by hand rather than with labelled() because its message header is a different
        // text.
        g.columns += channels("EMail", 100, Tx::mark("Mensaje de fallo/Mensaje de recuperación"), 10);
        g.labels = listPerdua();
        g = shadow(g, "APerduaCOM", 6, 6);
        g = link(g, 3605, kLabelledLayout, ";;;;");
        g.combo = "CBSGPerduaCOM";
        v << g;
    }
    v << labelled(GridId::SGCentralAgui, "SGCentralAgui", 10, 793, 22, 200, 100, 40, listA(), "ACentral", 9,
                  9001, "CBSGCentral", false);
    {
        GridSpec g = base(GridId::SGLlistatZonesAgui, "SGLlistatZonesAgui", 1024, 3, true, 809, 22);
        g.columns = {res(Tx::mark("ZONA"), fixed(80)), res(Tx::mark("Código CID"), fixed(100)), res(Tx::mark("NOMBRE"), rest(40))};
        g.numbered = true;
        g = shadow(g, "ALlistatZones", 3, 1024);
        g = link(g, 9101, "c1;c2", ";");
        g.read = ReadKind::Zones;
        g.readClearsMarks = true;
        g.combo = "CBSGLlistatZones";
        g.erase = EraseKind::ZoneList;
        v << g;
    }
    // The number 9601 is shared by several brand grids, and 9701 and 9761 are shared too, so a
    // number does not lead back to one grid; the GridId does.
    v << brand(GridId::SGCentralBC600, "SGCentralBC600", 256, 800, "ABC600", 7, 300, 9601, 2, "CBSGBC600",
               false, EraseKind::Table96);
    {
        GridSpec g = base(GridId::SGBCApp, "SGBCApp", 2, 1, false, 42, 20);
        g.columns = {lit("App", fixed(40))};
        g = shadow(g, "ABCApp", 4, 1);
        g = link(g, 1141, "c0", nullptr);
        g.combo = "CBSGBCApp";
        v << g;
    }
    v << boto(GridId::SGBoto1, "SGBoto1", "ABoto1", 4016, "CBSGBoto1");
    v << boto(GridId::SGBoto2, "SGBoto2", "ABoto2", 4020, "CBSGBoto2");
    v << boto(GridId::SGBoto3, "SGBoto3", "ABoto3", 4024, "CBSGBoto3");
    v << boto(GridId::SGBoto4, "SGBoto4", "ABoto4", 4028, "CBSGBoto4");
    {
        // W and the row height are 0 and the columns are fixed, so columnWidths gives the same
        // answer for any W. There is no link() call, so this grid has no layout or number of its
        // own from here.
        GridSpec g = base(GridId::SGTelefons, "SGTelefons", 1025, 5, false, 0, 0);
        g.columns = {res(Tx::mark("Borrar"), fixed(40)), res(Tx::mark("Teléfonos"), fixed(100)),
                     res(Tx::mark("Referencia: "), fixed(150), ":"), res(Tx::mark("Habilita"), fixed(60)),
                     res(Tx::mark("Botón"), fixed(60))};
        g = shadow(g, "ATelefons", 5, 1024);
        v << g;
    }
    {
        GridSpec g = base(GridId::SGUsuaris, "SGUsuaris", 1025, 6, false, 0, 0);
        // The sixth column has no header and is hidden, yet it counts in `cols` and in the shadow
        // table.
        g.columns = {res(Tx::mark("Borrar"), fixed(40)), lit("Email", fixed(140)), res(Tx::mark("Alias"), fixed(110)),
                     res(Tx::mark("Habilita"), fixed(60)), res(Tx::mark("Botón"), fixed(60)), res("", hidden())};
        g = shadow(g, "AUsuaris", 6, 1024);
        v << g;
    }
    v << labelled(GridId::SGCentralCofem, "SGCentralCofem", 30, 779, 25, 240, 80, 40, listC(), "ACentralCofem",
                  29, 9701, "CBSGCentralCofem", true);
    v << labelled(GridId::SGCentralUrano, "SGCentralUrano", 11, 723, 25, 240, 80, 20, listU(), "ACentralUrano",
                  15, 9761, "CBSGCentralUrano", true);
    v << brand(GridId::SGCentralSyncro, "SGCentralSyncro", 256, 800, "ASyncro", 7, 300, 9601, 2, "CBSGSyncro",
               false, EraseKind::Table96);
    v << brand(GridId::SGCentralAvenarBosch, "SGCentralAvenarBosch", 256, 800, "AAvenarBosch", 8, 300, 9601, 2,
               "CBSGAvenarBosch", true, EraseKind::Table96);
    v << brand(GridId::SGCentralSupra, "SGCentralSupra", 51, 778, "ACentralSupra", 7, 64, 9761, 3,
               "CBSGCentralSupra");
    {
        // A mix of the two event kinds: fixed names in column 0 as in labelled(), plus an event
        // type column and the layout of brand().
        GridSpec g = base(GridId::SGCentralZafir, "SGCentralZafir", 51, 7, true, 779, 22);
        g.columns = {res("", fixed(240)), res(Tx::mark("Tipo evento"), fixed(80)), lit("App", fixed(40)),
                     lit("SMS", fixed(40)), lit("EMail", fixed(40)), res(Tx::mark("Código CID"), fixed(80)),
                     res(Tx::mark("Texto del mensaje"), rest(40))};
        g.labels = listZ();
        g = shadow(g, "ACentralZafir", 7, 64);
        g = link(g, 9701, kEventLayout, ":;;;;");
        g.read = ReadKind::EventType;
        g.readClearsMarks = true;
        g.combo = "CBSGCentralZafir";
        v << g;
    }
    v << brand(GridId::SGCentralAD300, "SGCentralAD300", 50, 797, "AAD300", 7, 49, 9701, 2, "CBSGCentralAD300");
    v << brand(GridId::SGCentralID3000, "SGCentralID3000", 256, 800, "AID3000", 8, 300, 9601, 4, "CBSGID3000",
               true);
    v << brand(GridId::SGCentralDetnovCCD, "SGCentralDetnovCCD", 51, 778, "ACentralDetnovCCD", 7, 64, 9761, 3,
               "CBSGCentralDetnovCCD");
    v << brand(GridId::SGCentralAD600, "SGCentralAD600", 75, 797, "AAD600", 7, 75, 9601, 2, "CBSGCentralAD600");
    v << brand(GridId::SGCentralCtec, "SGCentralCtec", 75, 797, "ACtec", 7, 75, 9601, 2, "CBSGCentralCtec");
    v << brand(GridId::SGCentralMA2000, "SGCentralMA2000", 256, 800, "AMA2000", 8, 300, 9601, 4,
               "CBSGCentralMA2000");
    v << brand(GridId::SGCentralJadeBird, "SGCentralJadeBird", 51, 778, "ACentralJadeBird", 7, 64, 9761, 3,
               "CBSGCentralJadeBird");
    {   // Event history: rows are the history list's own.
        GridSpec g = base(GridId::SGHistoric, "SGHistoric", 0, 6, false, 0, 0);
        g.columns = {lit("N.", fixed(40)), res(Tx::mark("Fecha: "), fixed(80), ": "), res(Tx::mark("Hora: "), fixed(80), ": "),
                     res(Tx::mark("Usuario"), fixed(140)), res(Tx::mark("Referencia: "), fixed(140), ":"),
                     res(Tx::mark("DESCRIPCION"), fixed(600))};
        v << g;
    }

    // Checks that each spec sits at the index of its id and has as many columns as it declares.
    // Q_ASSERT does nothing in release builds, so a wrong order shows up only in a debug run.
    for (int i = 0; i < v.size(); ++i)
        Q_ASSERT(idx(v[i].id) == i && v[i].columns.size() == v[i].cols);
    return v;
}

} // namespace

const QVector<GridSpec>& gridSpecs()
{
    // Built on the first call and kept until the program ends, so references from gridSpec stay
    // valid. The language can change later because the specs hold only source texts.
    static const QVector<GridSpec> specs = buildSpecs();
    return specs;
}

const GridSpec& gridSpec(GridId id)
{
    // The index is not checked for range, so `id` has to be a real grid.
    return gridSpecs()[idx(id)];
}

// An exact, case-sensitive comparison with the specs' names; a name that is not a grid's gives
// nullopt, not a default grid.
std::optional<GridId> gridIdOf(const QString& name)
{
    for (const GridSpec& g : gridSpecs())
        if (name == QLatin1String(g.name))
            return g.id;
    return std::nullopt;
}

std::optional<GridId> gridIdOf(const QTableWidget* grid)
{
    if (!grid)
        return std::nullopt;
    return gridIdOf(grid->objectName());
}

// Works in three passes because each kind depends on the one before: fixed and hidden widths
// first, then the shares, and the rest columns last, as they subtract all the others. The result
// is not clamped, so a rest column turns negative when W is too small.
QVector<int> columnWidths(const GridSpec& g, int W, int lw)
{
    QVector<int> w(g.columns.size(), 0);
    for (int i = 0; i < g.columns.size(); ++i) {
        const Width& r = g.columns[i].width;
        if (r.kind == Width::Fixed)
            w[i] = r.a;
        else if (r.kind == Width::Hidden)
            w[i] = -1;
    }
    for (int i = 0; i < g.columns.size(); ++i) {
        const Width& r = g.columns[i].width;
        // The division is done in integers before the multiplication. With W 274, share(30, 0, 5,
        // 2) gives 244 / 5 = 48 and then 96, not 97, so the double column is exactly two single
        // ones.
        if (r.kind == Width::Share)
            w[i] = (W - r.a - r.b * lw) / r.c * r.d;
    }
    for (int i = 0; i < g.columns.size(); ++i) {
        const Width& r = g.columns[i].width;
        if (r.kind != Width::Rest)
            continue;
        int others = 0;
        // The test for a positive width keeps the -1 of hidden columns out of the sum.
        for (int j = 0; j < w.size(); ++j)
            if (j != i && w[j] > 0)
                others += w[j];
        w[i] = W - others - r.a * lw;
    }
    return w;
}

namespace {
QString ajustaCapcalera(const ColSpec& col, QString t)
{
    if (col.drop) {
        const QString cut = QString::fromUtf8(col.drop);
        // Removes the last occurrence only, and a translation without the cut text stays whole.
        // The cut is literal: "Referencia: " with ":" keeps its final space, while "Fecha: " with
        // ": " becomes "Fecha".
        const int at = t.lastIndexOf(cut);
        if (at >= 0)
            t.remove(at, cut.size());
    }
    if (col.append)
        t += QString::fromUtf8(col.append);
    return t;
}
} // namespace

// The text to show: translated unless the column is literal, then trimmed. headerFileText does the
// same trimming on the Spanish source, so what goes to files does not depend on the language.
QString headerText(const ColSpec& col)
{
    return ajustaCapcalera(col, col.literal ? QString::fromUtf8(col.header) : Tx::of(col.header));
}

QString headerFileText(const ColSpec& col)
{
    return ajustaCapcalera(col, QString::fromUtf8(col.header));
}

void setHeaderText(QTableWidget* grid, int col, const QString& shown, const QString& fileText)
{
    if (!grid || col < 0 || col >= grid->columnCount())
        return;
    // Has to run before the role is set: setCellText creates a missing header item and also clears
    // kHeaderFileRole, which would wipe the file text if the two were swapped.
    setCellText(grid, col, 0, shown);
    if (QTableWidgetItem* h = grid->horizontalHeaderItem(col))
        h->setData(kHeaderFileRole, fileText);
}

void setHeaderText(QTableWidget* grid, int col, const ColSpec& spec)
{
    setHeaderText(grid, col, headerText(spec), headerFileText(spec));
}

QString headerFileText(const QTableWidget* grid, int col)
{
    if (!grid || col < 0 || col >= grid->columnCount())
        return QString();
    const QTableWidgetItem* h = grid->horizontalHeaderItem(col);
    if (!h)
        return QString();
    const QVariant v = h->data(kHeaderFileRole);
    // Without a stored file text the shown header stands in for it, as happens after a plain
    // setCellText on row 0.
    return v.isValid() ? v.toString() : h->text();
}

// Rows count from 1, so row 1 reads labels[0]. The header, rows past the end and grids without
// labels give an empty text. Translating on each call makes the answer follow the current
// language.
QString labelText(GridId id, int row, const QString& central)
{
    const GridSpec& g = gridSpec(id);
    if (row < 1 || row > g.labels.size())
        return QString();
    // One label depends on the model: when `central` contains "Komttech", row 10 of SGCentralUrano
    // gets the other siren text in place of the list's tenth entry.
    if (id == GridId::SGCentralUrano && row == 10 && central.contains(QLatin1String("Komttech")))
        return Tx::of(kUranoKomttech);
    return Tx::of(g.labels[row - 1]);
}

QTableWidget* findGrid(QWidget* root, GridId id)
{
    if (!root)
        return nullptr;
    const QString name = QLatin1String(gridSpec(id).name);
    // The root may be the grid itself, so it is compared before searching below it. If it has the
    // name but is not a table, the result is null.
    if (root->objectName() == name)
        return qobject_cast<QTableWidget*>(root);
    return troba<QTableWidget>(root, name);
}

int gridNumber(const QTableWidget* grid, GridId id)
{
    if (grid) {
        // A "Tag" property set on the widget wins over the number in the spec, which lets one grid
        // be redirected at run time. A value that is not a number converts to 0.
        const QVariant tag = grid->property("Tag");
        if (tag.isValid())
            return tag.toInt();
    }
    return gridSpec(id).number;
}

// The column comes before the row, the reverse of QTableWidget::item. Row 0 is the header and row
// r is the widget's row r - 1, so the last valid row equals rowCount(). A missing item and a
// position outside the table both read as an empty text.
QString cellText(const QTableWidget* grid, int col, int row)
{
    if (!grid || col < 0 || col >= grid->columnCount())
        return QString();
    if (row == 0) {
        const QTableWidgetItem* h = grid->horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    if (row < 1 || row > grid->rowCount())
        return QString();
    const QTableWidgetItem* it = grid->item(row - 1, col);
    return it ? it->text() : QString();
}

void setCellText(QTableWidget* grid, int col, int row, const QString& text)
{
    if (!grid || col < 0 || col >= grid->columnCount())
        return;
    if (row == 0) {
        QTableWidgetItem* h = grid->horizontalHeaderItem(col);
        if (!h) {
            h = new QTableWidgetItem;
            grid->setHorizontalHeaderItem(col, h);
        }
        h->setText(text);
        h->setData(kHeaderFileRole, QVariant());   // a text set here is its own file text
        return;
    }
    if (row < 1 || row > grid->rowCount())
        return;
    QTableWidgetItem* it = grid->item(row - 1, col);
    if (!it) {
        // An empty cell's item holds no text: it reads empty, and costs a fraction to make.
        it = text.isEmpty() ? new QTableWidgetItem : new QTableWidgetItem(text);
        grid->setItem(row - 1, col, it);
    } else if (it->text() != text) {
        it->setText(text);
    }
}

} // namespace korvel
