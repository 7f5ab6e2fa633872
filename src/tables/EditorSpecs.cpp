/*
 * Builds the table of editor facts, one entry per grid, and answers questions about it. Three
 * helpers fill the common shapes and build() adjusts the exceptions. The table is made on the
 * first call to editorSpecs() and never changes afterwards, and editorSpec() searches it by id.
 * The remaining functions are pure lookups on an entry, which drawing and editing share.
 */
#include "tables/EditorSpecs.h"

namespace korvel::tables {

namespace {

// Base for the option grids. The compared range keeps its defaults of 0 and -1, so every column is
// checked against the shadow array unless the caller narrows it.
EditorSpec opc(GridId id, AccioEsc esc, QVector<int> canals = {0, 1, 2})
{
    EditorSpec e;
    e.id = id;
    e.filtre = Filtre::Capcalera;
    e.canals = std::move(canals);
    e.alinCap = "CCCCL";
    e.alinDades = "CCCCL";
    e.esc = esc;
    return e;
}

// Base for grids whose channels sit in columns 2 to 4. Comparison starts at column 1, so a
// difference in column 0 never shows as modified.
EditorSpec marca(GridId id, AccioEsc esc)
{
    EditorSpec e;
    e.id = id;
    e.filtre = Filtre::Capcalera;
    e.canals = {2, 3, 4};
    e.comparaDe = 1;
    e.alinCap = "CCCCCCL";
    e.alinDades = "CCCCCCL";
    e.esc = esc;
    return e;
}

// Base for grids with coloured row groups. Column 0 is left out of the comparison, so the group
// colour painted there never covers a modified mark.
EditorSpec etiquetada(GridId id, AccioEsc esc, QVector<GrupFiles> grups)
{
    EditorSpec e;
    e.id = id;
    e.filtre = Filtre::Capcalera;
    e.canals = {1, 2, 3};
    e.comparaDe = 1;
    e.alinCap = "L";
    e.alinDades = "LCCCCL";
    e.grups = std::move(grups);
    e.esc = esc;
    return e;
}

// Each id may appear once only, because editorSpec() returns the first match and a second entry
// would be ignored there while wiring still walked over it.
QVector<EditorSpec> build()
{
    using G = GridId;
    const QColor vermell(0xFF, 0x80, 0x80), verd(0x80, 0xFF, 0x80), taronja(0xFF, 0x80, 0x40),
        salmo(0xFF, 0xA2, 0x75), gris(0xC0, 0xDC, 0xC0);
    QVector<EditorSpec> v;
    {
        EditorSpec e;
        e.id = G::SGOperadores;
        e.dibuixPropi = true;
        e.alinCap = "L";
        e.alinDades = "L";
        v << e;
    }
    {
        EditorSpec e = opc(G::SGCra, AccioEsc::Commuta, {0});
        e.alinCap = e.alinDades = "C";
        e.clicCommuta = true;
        v << e;
    }
    {
        EditorSpec e;
        e.id = G::SGEntrades;
        e.filtre = Filtre::Entrades;
        e.alinCap = "CLLLC";
        e.alinDades = "CLLLC";
        v << e;
    }
    v << opc(G::SGEntradesOpc, AccioEsc::Commuta);
    {
        EditorSpec e;
        e.id = G::SGSortides;
        e.comparaDe = 1;
        e.comparaFins = 10;
        e.alinCap = e.alinDades = "C";
        v << e;
    }
    {
        EditorSpec e;
        e.id = G::SGSortidesTemps;
        e.filtre = Filtre::SortidesTemps;
        e.comparaDe = 1;
        e.comparaFins = 5;
        e.alinCap = e.alinDades = "C";
        v << e;
    }
    {
        EditorSpec e;
        e.id = G::SGSortidesEnt;
        e.comparaDe = 1;
        e.comparaFins = 17;
        e.alinCap = e.alinDades = "C";
        v << e;
    }
    v << opc(G::SGSortidesOpc, AccioEsc::Amaga);
    v << opc(G::SGInici, AccioEsc::Amaga);
    {
        EditorSpec e;
        e.id = G::SGTest;
        e.filtre = Filtre::Test;
        e.alinCap = e.alinDades = "C";
        v << e;
    }
    for (G id : {G::SGTamper, G::SGAlim}) {
        EditorSpec e;
        e.id = id;
        e.filtre = Filtre::TamperAlim;
        e.alinCap = "CL";
        e.alinDades = "C";
        v << e;
    }
    v << opc(G::SGTestOpc, AccioEsc::Amaga);
    v << opc(G::SGTamperOpc, AccioEsc::Amaga);
    v << opc(G::SGAlimOpc, AccioEsc::Amaga);
    {
        EditorSpec e = opc(G::SGPerduaCOM, AccioEsc::Amaga, {1, 2, 3});
        e.comparaDe = 1;
        e.alinCap = e.alinDades = "CCCCCL";
        v << e;
    }
    // Group bounds are data rows counted from 1, since row 0 is the header. Here row 5 alone is
    // green, and row 10 falls outside all three groups and gets no colour.
    v << etiquetada(G::SGCentralAgui, AccioEsc::Amaga, {{1, 4, vermell}, {5, 5, verd}, {6, 9, taronja}});
    {
        EditorSpec e = opc(G::SGLlistatZonesAgui, AccioEsc::Amaga, {1});
        e.comparaDe = 1;
        e.alinCap = e.alinDades = "CCL";
        v << e;
    }
    v << marca(G::SGCentralBC600, AccioEsc::Amaga);
    {
        EditorSpec e = opc(G::SGBCApp, AccioEsc::Res, {0});
        e.alinCap = e.alinDades = "C";
        e.clicCommuta = true;
        e.combosQualsevol = true;
        v << e;
    }
    for (G id : {G::SGBoto1, G::SGBoto2, G::SGBoto3, G::SGBoto4}) {
        EditorSpec e;
        e.id = id;
        e.filtre = Filtre::Boto;
        e.canals = {2};
        e.alinCap = e.alinDades = "C";
        v << e;
    }
    for (G id : {G::SGTelefons, G::SGUsuaris, G::SGHistoric}) {
        EditorSpec e;
        e.id = id;
        e.editor = false;
        if (id != G::SGHistoric) {
            e.casellesText = {0, 3};
            e.alinCap = "C";
            e.alinDades = id == G::SGTelefons ? "CCLCC" : "CLLCCL";
        }
        v << e;
    }
    v << etiquetada(G::SGCentralCofem, AccioEsc::Amaga,
                    {{1, 8, vermell}, {9, 15, taronja}, {16, 24, salmo}, {25, 29, verd}});
    v << etiquetada(G::SGCentralUrano, AccioEsc::Res, {{1, 6, vermell}, {7, 10, taronja}});
    v << marca(G::SGCentralSyncro, AccioEsc::Res);
    v << marca(G::SGCentralAvenarBosch, AccioEsc::Res);
    v << marca(G::SGCentralSupra, AccioEsc::Res);
    {
        // Starts from the labelled shape, then moves the channels one column to the right and
        // lengthens the data alignment to match. The open-ended last group colours row 41 and
        // everything below it.
        EditorSpec e = etiquetada(G::SGCentralZafir, AccioEsc::Amaga,
                                  {{1, 10, vermell}, {11, 40, taronja}, {41, -1, gris}});
        e.canals = {2, 3, 4};
        e.alinDades = "LCCCCCL";
        v << e;
    }
    {
        EditorSpec e = marca(G::SGCentralAD300, AccioEsc::Amaga);
        e.colorsAD300 = true;
        v << e;
    }
    v << marca(G::SGCentralID3000, AccioEsc::Amaga);
    v << marca(G::SGCentralDetnovCCD, AccioEsc::Res);
    v << marca(G::SGCentralAD600, AccioEsc::Amaga);
    v << marca(G::SGCentralCtec, AccioEsc::Amaga);
    v << marca(G::SGCentralMA2000, AccioEsc::Amaga);
    v << marca(G::SGCentralJadeBird, AccioEsc::Amaga);
    return v;
}

} // namespace

const QVector<EditorSpec>& editorSpecs()
{
    static const QVector<EditorSpec> v = build();
    return v;
}

// The pointer stays valid for the rest of the run because the table is static and constant, so
// callers may keep it without owning it.
const EditorSpec* editorSpec(GridId id)
{
    for (const EditorSpec& e : editorSpecs())
        if (e.id == id)
            return &e;
    return nullptr;
}

bool esCanal(const EditorSpec& e, int col)
{
    return e.canals.contains(col);
}

// A negative end means the last column: with 7 columns and the defaults, 0 to 6 are compared.
// SGSortides compares 1 to 10 whatever its width.
bool esComparada(const EditorSpec& e, const GridSpec& g, int col)
{
    const int fins = e.comparaFins < 0 ? g.cols - 1 : e.comparaFins;
    return col >= e.comparaDe && col <= fins;
}

Qt::Alignment alineacio(const char* regla, int col)
{
    const int n = int(qstrlen(regla));
    // The last letter repeats for further columns: "CL" gives C for column 0 and L for column 3,
    // as min(3, 1) is 1. An empty rule is handled apart because n - 1 would index before the
    // string.
    const char c = n == 0 ? 'L' : regla[std::min(col, n - 1)];
    return Qt::AlignVCenter | (c == 'C' ? Qt::AlignHCenter : Qt::AlignLeft);
}

QColor colorGrup(const EditorSpec& e, int row)
{
    // The first matching group wins, so overlapping ranges would be settled by their order in the
    // spec.
    for (const GrupFiles& g : e.grups)
        if (row >= g.de && (g.fins < 0 || row <= g.fins))
            return g.color;
    return {};
}

QColor colorAD300(const QString& codi)
{
    // The order of the tests matters: the first four codes must start the text, the later ones may
    // stand anywhere in it. "0233" is therefore green, although it also contains "33".
    for (const char* p : {"02", "03", "04", "05"})
        if (codi.startsWith(QLatin1String(p)))
            return QColor(0x00, 0x80, 0x00);
    if (codi.contains(QLatin1String("33")))
        return QColor(0xFF, 0xFF, 0x00);
    if (codi.contains(QLatin1String("34")))
        return QColor(0x80, 0x80, 0x80);
    for (const char* p : {"35", "36", "37"})
        if (codi.contains(QLatin1String(p)))
            return QColor(0xFF, 0x00, 0x00);
    return {};
}

} // namespace korvel::tables
