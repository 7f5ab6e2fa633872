/*
 * Finds which panel model a `central` text names, and the tab, view, caption, brand or record
 * entry that goes with it, from two constant tables. kTabs describes the tab sheets and kModels
 * the panel models; a model points to its tab by the tab sheet's name. The lookups by text return
 * the first fitting row, so row order decides when a text fits several, and views and event
 * records use sort orders of their own. Results point into the tables: they stay valid for the
 * whole run, must not be freed, and are null when nothing fits.
 */
#include "config/PanelCatalog.h"
#include "core/Tx.h"

#include <algorithm>
#include <array>
#include <vector>

namespace korvel {

namespace {

// Stands for "no grid". It is no real grid id, so it has to be ruled out before an id is used as
// an index into a per-grid array.
constexpr GridId kNoGrid = GridId::Count;

// clang-format off
constexpr PanelTab kTabs[] = {
//   tab sheet               caption        grid                         rows  other  make       divisor extra
    {"TSPortes",             Tx::mark("Accesos"), kNoGrid,                        1,    1, "Puertas",  0x4000,  16},
    {"TSCentralAguilera",    "Aguilera",    GridId::SGCentralAgui,          9,    9, "AE",       0x9600, 500},
    {"TSCentralBC600",       "BC600/216",   GridId::SGCentralBC600,       255,    1, "BC",       0x9700, 250},
    {"TSCentralCofem",       "Cofem",       GridId::SGCentralCofem,        29,   29, nullptr,         0,   0},
    {"TSCentralUrano",       "Urano",       GridId::SGCentralUrano,        11,   11, nullptr,         0,   0},
    {"TSCentralSyncro",      "Syncro",      GridId::SGCentralSyncro,      255,  255, nullptr,         0,   0},
    {"TSCentralAvenarBosch", "Bosch",       GridId::SGCentralAvenarBosch, 255,  255, nullptr,         0,   0},
    {"TSCentralAD300",       "AD300",       GridId::SGCentralAD300,        49,   49, nullptr,         0,   0},
    {"TSCentralSupra",       "Supra",       GridId::SGCentralSupra,        43,   43, nullptr,         0,   0},
    {"TSCentralZafir",       "Cofem Zafir", GridId::SGCentralZafir,        -1,   -1, nullptr,         0,   0},
    {"TSCentralID3000",      "ID3000",      GridId::SGCentralID3000,      255,  255, nullptr,         0,   0},
    {"TSCentralDetnovCCD",   "CCD-100",     GridId::SGCentralDetnovCCD,    50,   50, nullptr,         0,   0},
    {"TSCentralDetnov",      "Detnov",      kNoGrid,                        1,    1, nullptr,         0,   0},
    {"TSCentralAD600",       "AD600",       GridId::SGCentralAD600,        75,   75, nullptr,         0,   0},
    {"TSCentralMA2000",      "MA-2000",     GridId::SGCentralMA2000,      255,  255, nullptr,         0,   0},
    {"TSCentralCtec",        "C-TEC",       GridId::SGCentralCtec,         75,   75, nullptr,         0,   0},
    {"TSCentralJadeBird",    "JadeBird",    GridId::SGCentralJadeBird,     50,   50, nullptr,         0,   0},
};

// Columns: model; matched texts; unless; view order, view, view operation, Bidi;
// tab, tab alias, tab label, label text, tab title; caption; brand;
// state record, event record, event order, record fallback.
const PanelModel kModels[] = {
    {"BC600", {"BC600", nullptr}, nullptr, 3, "PEstatBC600", "MostraPEstatBC600", false,
     "TSCentralBC600", nullptr, nullptr, nullptr, nullptr, "BC600/BC216", "BC600", '4', '4', 1, false},
    {"BC216", {"BC216", nullptr}, nullptr, 4, "PEstatBC216", "MostraPEstatBC216", false,
     "TSCentralBC600", nullptr, nullptr, nullptr, nullptr, "BC600/BC216", "BC216", '4', '4', 2, true},
    {"AESA", {"AE/SA", "AGE"}, nullptr, 1, "PEstatAgui", "ConnexioAGE44", true,
     "TSCentralAguilera", nullptr, nullptr, nullptr, nullptr, "Aguilera", "Aguilera", '2', 0, 0, true},
    {"AEC5", {"AE/C5", nullptr}, nullptr, 2, "PEstatAgui2", "ConnexioAGE44", true,
     "TSCentralAguilera", nullptr, nullptr, nullptr, nullptr, "Aguilera", "Aguilera", '3', 0, 0, true},
    {"Portes", {"Puertas", nullptr}, nullptr, 5, "PEstatPortes", "MostraPEstatPortes", false,
     "TSPortes", nullptr, nullptr, nullptr, nullptr, Tx::mark("Accesos"), nullptr, '1', 0, 0, true},
    {"Cofem", {"Cofem", nullptr}, "Cofem-A", 6, "PEstatCofem", "MostraPEstatCofem", false,
     "TSCentralCofem", nullptr, nullptr, nullptr, nullptr, "K-CONECTA", "K-CONECTA", '5', 0, 0, true},
    {"Urano", {"Urano", nullptr}, nullptr, 8, "PEstatUrano", "MostraPEstatUrano", false,
     "TSCentralUrano", nullptr, "LUrano", Tx::mark("CENTRAL DE INCENDIOS URANO"), "Urano", "Urano", "Urano", '6', 0, 0, false},
    {"Syncro", {"Syncro", nullptr}, nullptr, 9, "PEstatSyncro", "MostraPEstatSyncro", false,
     "TSCentralSyncro", nullptr, nullptr, nullptr, nullptr, "Syncro", "Syncro", '7', '7', 1, false},
    {"AvenarBosch", {"Bosch", nullptr}, nullptr, 10, "PEstatAvenarBosch", "MostraPEstatAvenarBosch", false,
     "TSCentralAvenarBosch", nullptr, nullptr, nullptr, nullptr, "Bosch", "Bosch", '8', 0, 0, true},
    {"AD300", {"AD300", nullptr}, nullptr, 11, "PEstatAD300", "MostraPEstatAD300", false,
     "TSCentralAD300", nullptr, nullptr, nullptr, nullptr, "AD300", "AD300", '7', '7', 2, false},
    {"Supra", {"Supra", nullptr}, nullptr, 12, "PEstatSupra", "MostraPEstatSupra", false,
     "TSCentralSupra", nullptr, "LSupra", Tx::mark("CENTRAL DE INCENDIOS SUPRA"), "Supra", "Supra", "Supra", '6', 0, 0, false},
    {"CofemZafir", {"Cofem-A", nullptr}, nullptr, 13, "PEstatCofemZafir", "MostraPEstatCofemZafir", false,
     "TSCentralZafir", nullptr, nullptr, nullptr, nullptr, "Cofem-A", "Cofem-A", '5', 0, 0, false},
    {"Komttech", {"Komttech", nullptr}, nullptr, 14, "PEstatKomttech", "MostraPEstatKomttech", false,
     "TSCentralSupra", nullptr, "LSupra", Tx::mark("CENTRAL DE INCENDIOS KOMTTECH"), "Komttech", "Komttech", "Komttech",
     '6', 0, 0, false},
    {"ID3000", {"ID3000", nullptr}, nullptr, 15, "PEstatID3000", "MostraPEstatID3000", false,
     "TSCentralID3000", "MA2000", nullptr, nullptr, nullptr, "ID3000", "ID3000", '7', '7', 3, false},
    {"DetnovCCD", {"CCD-100", nullptr}, nullptr, 16, "PEstatDetnovCCD", "MostraPEstatDetnovCCD", false,
     "TSCentralDetnovCCD", nullptr, nullptr, nullptr, nullptr, "CCD-100", "CCD-100", '6', 0, 0, false},
    {"Detnov", {"Detnov", nullptr}, nullptr, 7, "PEstatDetnov", "", false,
     "TSCentralDetnov", nullptr, nullptr, nullptr, nullptr, "Detnov", "Detnov", 0, 0, 0, false},
    {"AD600", {"AD600", nullptr}, nullptr, 17, "PEstatAD600", "MostraPEstatAD600", false,
     "TSCentralAD600", nullptr, nullptr, nullptr, nullptr, "AD600", "AD600", '7', '7', 4, false},
    {"MA2000", {"MA-2000", nullptr}, nullptr, 18, "PEstatMA2000", "MostraMA2000", false,
     "TSCentralMA2000", nullptr, nullptr, nullptr, nullptr, "MA-2000", "MA-2000", '7', '7', 5, false},
    {"Ctec", {"C-TecXFP", nullptr}, nullptr, 20, "PEstatCtec", "MostraPEstatCtec", false,
     "TSCentralCtec", nullptr, nullptr, nullptr, nullptr, "C-Tec XFP", "C-TEC XFP", '7', '7', 7, false},
    {"JadeBird", {"JadeBird", nullptr}, nullptr, 19, "PEstatJadeBird", "MostraPEstatJadeBird", false,
     "TSCentralJadeBird", nullptr, nullptr, nullptr, nullptr, "JadeBird", "JadeBird", '7', '7', 6, false},
};
// clang-format on

bool holds(const QString& text, const char* s)
{
    // A case-sensitive search anywhere in the text. A null s gives false, which is what lets the
    // tables leave unused texts and aliases as nullptr.
    return s && text.contains(QLatin1String(s));
}

// The rows sorted by one of their order columns (stable: equal places keep the row order).
std::vector<const PanelModel*> sortedBy(int PanelModel::*order)
{
    // Holds pointers to the rows of kModels, not copies, so the sorted lists hand out the same
    // addresses as the plain scans.
    std::vector<const PanelModel*> v;
    for (const PanelModel& m : kModels)
        v.push_back(&m);
    std::stable_sort(v.begin(), v.end(), [order](const PanelModel* a, const PanelModel* b) {
        return a->*order < b->*order;
    });
    return v;
}

} // namespace

bool PanelModel::matches(const QString& central) const
{
    // The `unless` text separates models whose names overlap: "Cofem-A" contains "Cofem", but the
    // Cofem row refuses it, so the text reaches the CofemZafir row.
    return (holds(central, texts[0]) || holds(central, texts[1])) && !holds(central, unless);
}

namespace catalog {

std::span<const PanelModel> models() { return kModels; }
std::span<const PanelTab> tabs() { return kTabs; }

// Compares the whole model name, case included, unlike the lookups by central, which search for a
// part of the text.
const PanelModel* model(const QString& name)
{
    for (const PanelModel& m : kModels)
        if (name == QLatin1String(m.model))
            return &m;
    return nullptr;
}

const PanelTab* tab(const QString& tabSheet)
{
    for (const PanelTab& t : kTabs)
        if (tabSheet == QLatin1String(t.tabSheet))
            return &t;
    return nullptr;
}

const PanelTab* tabOfGrid(GridId grid)
{
    // Asked for every grid of every dump line: one slot per grid, filled at compile time.
    static constexpr auto kPerGrid = [] {
        std::array<signed char, kGridCount> a{};
        // -1 marks a grid without a tab; SGCentralAgui, in the second row of kTabs, gets 1. A
        // signed char is enough for up to 128 rows. If two tabs named the same grid, the later one
        // would win.
        a.fill(-1);
        for (size_t i = 0; i < std::size(kTabs); ++i)
            if (kTabs[i].grid != kNoGrid)
                a[size_t(kTabs[i].grid)] = static_cast<signed char>(i);
        return a;
    }();
    const auto i = size_t(grid);
    // An id beyond the array and a grid without a tab both give null.
    return i < kPerGrid.size() && kPerGrid[i] >= 0 ? &kTabs[kPerGrid[i]] : nullptr;
}

// Goes by viewOrder, not by table order. A text holding both "AE/SA" and "BC600" gives the AESA
// row here (place 1 against 3), while forTab gives BC600, the first row of the table.
const PanelModel* forView(const QString& central)
{
    static const std::vector<const PanelModel*> order = sortedBy(&PanelModel::viewOrder);
    for (const PanelModel* m : order)
        if (m->view && m->matches(central))
            return m;
    return nullptr;
}

const PanelModel* forTab(const QString& central)
{
    for (const PanelModel& m : kModels)
        if (m.tab && m.matches(central))
            return &m;
    return nullptr;
}

// Like forTab, but a row's tabAlias is accepted too: "MA2000" without the hyphen finds the ID3000
// row here and nothing in forTab.
const PanelModel* forSwitch(const QString& central)
{
    for (const PanelModel& m : kModels)
        if (m.tab && (m.matches(central) || holds(central, m.tabAlias)))
            return &m;
    return nullptr;
}

// Kind 'A' compares stateRecord in table order, kind 'C' compares eventRecord by eventOrder. The
// first row with the right class that also matches central wins; failing that, the first one
// marked recordFallback. For 'A' and '4' an unknown central gives BC216, while for 'A' and '7' it
// gives null, as no row of that class is a fallback.
const PanelModel* forRecord(QChar kind, QChar classe, const QString& central)
{
    static const std::vector<const PanelModel*> events = sortedBy(&PanelModel::eventOrder);
    const char c = classe.toLatin1();
    // A character outside Latin-1 converts to 0, which would equal the 0 that rows without a
    // record carry, so it is refused here.
    if (c == 0 || (kind != u'A' && kind != u'C'))
        return nullptr;
    const bool state = kind == u'A';
    const PanelModel* fallback = nullptr;
    auto tryRow = [&](const PanelModel* m) {
        if ((state ? m->stateRecord : m->eventRecord) != c)
            return false;
        // Notes just the first fallback and lets the search go on, since a later row may still
        // match central itself.
        if (m->recordFallback && !fallback)
            fallback = m;
        return m->matches(central);
    };
    if (state) {
        for (const PanelModel& m : kModels)
            if (tryRow(&m))
                return &m;
    } else {
        for (const PanelModel* m : events)
            if (tryRow(m))
                return m;
    }
    return fallback;
}

// Rows without a brand are passed over, so "Puertas" gives null although the Portes row matches
// it.
const PanelModel* forBrand(const QString& central)
{
    for (const PanelModel& m : kModels)
        if (m.brand && m.matches(central))
            return &m;
    return nullptr;
}

const PanelModel* forCaption(const QString& text, bool soloCentral)
{
    for (const PanelModel& m : kModels) {
        if (!m.caption || !m.matches(text))
            continue;
        // "AGE" names an Aguilera panel only in `central` itself.
        if (soloCentral && !holds(text, m.texts[0]) && holds(text, m.texts[1])
            && QLatin1String(m.texts[1]) == QLatin1String("AGE"))
            continue;
        return &m;
    }
    return nullptr;
}

// Looks for the short make text, so "AE/C5" finds the Aguilera tab through "AE" and "BC216" the
// BC600 tab through "BC". Tabs with a null makeText cannot be found this way.
const PanelTab* makeTab(const QString& central)
{
    for (const PanelTab& t : kTabs)
        if (holds(central, t.makeText))
            return &t;
    return nullptr;
}

bool namesModelOf(const QString& central, const PanelTab& t)
{
    // The models of each tab, found once.
    static const auto perTab = [] {
        std::array<std::vector<const PanelModel*>, std::size(kTabs)> a;
        for (const PanelModel& m : kModels)
            for (size_t i = 0; i < std::size(kTabs); ++i)
                if (m.tab && QLatin1String(m.tab) == QLatin1String(kTabs[i].tabSheet))
                    a[i].push_back(&m);
        return a;
    }();
    // The row number comes from the address, so t must be a reference to a row of kTabs and not a
    // copy of one.
    const ptrdiff_t i = &t - kTabs;
    if (i < 0 || i >= ptrdiff_t(std::size(kTabs)))
        return false;
    for (const PanelModel* m : perTab[size_t(i)])
        if (m->matches(central))
            return true;
    return false;
}

bool namesModelOf(const QString& central, const char* tabSheet)
{
    const PanelTab* t = tab(QLatin1String(tabSheet));
    return t && namesModelOf(central, *t);
}

// For the BC600 tab this gives 255 rows when central names one of its models and 1 otherwise.
// Where both counts are equal, as with Aguilera's 9, the models need not be searched.
int readRows(const PanelTab& t, const QString& central)
{
    const int rows = t.readRows == t.readRowsOther || namesModelOf(central, t) ? t.readRows
                                                                                          : t.readRowsOther;
    // A negative count means the whole grid, less the header row that the spec's rows include; the
    // Zafir tab uses this.
    if (rows < 0 && t.grid != kNoGrid)
        return gridSpec(t.grid).rows - 1;
    return rows;
}

// Lists the view names by viewOrder, beginning with PEstatAgui, PEstatAgui2 and PEstatBC600. The
// list is built once, and the reference stays valid.
const QStringList& views()
{
    static const QStringList v = [] {
        QStringList l;
        for (const PanelModel* m : sortedBy(&PanelModel::viewOrder))
            if (m->view)
                l << QString::fromLatin1(m->view);
        return l;
    }();
    return v;
}

// Keeps the order of kTabs, so a position in this list is also the row number there.
const QStringList& tabSheets()
{
    static const QStringList v = [] {
        QStringList l;
        for (const PanelTab& t : kTabs)
            l << QString::fromLatin1(t.tabSheet);
        return l;
    }();
    return v;
}

} // namespace catalog
} // namespace korvel
