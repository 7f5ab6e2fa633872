// The panel catalogue: the lookups by model text keep each test order, and the table
// holds together (every model's tab, view and record class exists once).
#include "support/CaseName.h"
#include "config/GridTables.h"
#include "config/PanelCatalog.h"
#include <QSet>
#include <gtest/gtest.h>

using namespace korvel;

namespace {

// One row of the view lookup. central is the model text to search with, while view and op are the
// names expected in the row that is found. Both left empty means that no row may match, as for
// "Notifier"; an empty op beside a filled view means that the row exists but names no operation,
// as for "Detnov".
struct VistaCase {
    QString central, view, op;
};
class PanelViews : public ::testing::TestWithParam<VistaCase> {};
TEST_P(PanelViews, FirstMatchingRowWins)
{
    // forView gives null when nothing matches. That null is turned into an empty string, so
    // unmatched texts go through the same two comparisons as matched ones.
    const PanelModel* m = catalog::forView(GetParam().central);
    EXPECT_EQ(m ? QString::fromLatin1(m->view) : QString(), GetParam().view) << GetParam().central.toStdString();
    EXPECT_EQ(m ? QString::fromLatin1(m->viewOp) : QString(), GetParam().op) << GetParam().central.toStdString();
}
// Overlapping texts are the delicate cases. "CCD-100" alone reaches PEstatDetnovCCD, but "Detnov
// CCD-100" must stop at PEstatDetnov. "Cofem-A" must reach PEstatCofemZafir and not PEstatCofem.
// Reordering rows or loosening a match text can break these first.
INSTANTIATE_TEST_SUITE_P(
    Order, PanelViews,
    ::testing::Values(
        VistaCase{"Aguilera AE/SA", "PEstatAgui", "ConnexioAGE44"}, VistaCase{"AGE44", "PEstatAgui", "ConnexioAGE44"},
        VistaCase{"AE/C5", "PEstatAgui2", "ConnexioAGE44"}, VistaCase{"BC600", "PEstatBC600", "MostraPEstatBC600"},
        VistaCase{"BC216", "PEstatBC216", "MostraPEstatBC216"},
        VistaCase{"Puertas", "PEstatPortes", "MostraPEstatPortes"},
        VistaCase{"Cofem", "PEstatCofem", "MostraPEstatCofem"},
        VistaCase{"Detnov", "PEstatDetnov", ""}, VistaCase{"Urano", "PEstatUrano", "MostraPEstatUrano"},
        VistaCase{"Syncro", "PEstatSyncro", "MostraPEstatSyncro"},
        VistaCase{"Bosch", "PEstatAvenarBosch", "MostraPEstatAvenarBosch"},
        VistaCase{"AD300", "PEstatAD300", "MostraPEstatAD300"}, VistaCase{"Supra", "PEstatSupra", "MostraPEstatSupra"},
        VistaCase{"Cofem-A", "PEstatCofemZafir", "MostraPEstatCofemZafir"},
        VistaCase{"Komttech", "PEstatKomttech", "MostraPEstatKomttech"},
        VistaCase{"ID3000", "PEstatID3000", "MostraPEstatID3000"},
        VistaCase{"CCD-100", "PEstatDetnovCCD", "MostraPEstatDetnovCCD"},
        VistaCase{"Detnov CCD-100", "PEstatDetnov", ""},
        VistaCase{"AD600", "PEstatAD600", "MostraPEstatAD600"}, VistaCase{"MA-2000", "PEstatMA2000", "MostraMA2000"},
        VistaCase{"JadeBird", "PEstatJadeBird", "MostraPEstatJadeBird"},
        VistaCase{"C-TecXFP", "PEstatCtec", "MostraPEstatCtec"}, VistaCase{"Notifier", "", ""}),
    [](const auto& i) { return korvel::test::caseName(i.index, i.param.central); });

} // namespace

TEST(PanelCatalog, ViewsInTheOrderTheyAreHidden)
{
    // Every model's view once.
    const QStringList& views = catalog::views();
    EXPECT_EQ(views.size(), qsizetype(catalog::models().size()));
    for (const PanelModel& m : catalog::models())
        EXPECT_EQ(views.count(QLatin1String(m.view)), 1) << m.model;
    // In the order the view test tries them: for a model text naming any two makes, the
    // view shown is the first listed of the models the text matches.
    for (const PanelModel& a : catalog::models())
        for (const PanelModel& b : catalog::models()) {
            const QString central = QLatin1String(a.texts[0]) + u' ' + QLatin1String(b.texts[0]);
            const PanelModel* shown = catalog::forView(central);
            ASSERT_TRUE(shown) << central.toStdString();
            for (const QString& v : views) {
                const PanelModel* first = nullptr;
                for (const PanelModel& m : catalog::models())
                    if (QLatin1String(m.view) == v && m.matches(central))
                        first = &m;
                if (first) {
                    EXPECT_EQ(shown, first) << central.toStdString();
                    break;
                }
            }
        }
    EXPECT_TRUE(catalog::forView("AE/C5")->bidi);
    EXPECT_TRUE(catalog::forView("AGE44")->bidi);
    EXPECT_FALSE(catalog::forView("Syncro")->bidi);
}

TEST(PanelCatalog, EveryModelHasItsTabViewAndNameOnce)
{
    // names and views detect duplicates. tabsUsed only collects, because several models may share
    // one tab, and it is read by the second loop.
    QSet<QString> names, views, tabsUsed;
    for (const PanelModel& m : catalog::models()) {
        EXPECT_FALSE(names.contains(m.model)) << m.model;
        names.insert(m.model);
        EXPECT_FALSE(views.contains(m.view)) << m.view;
        views.insert(m.view);
        // Stops the test on a null tab, since the lines below look the tab up and store it as a
        // string.
        ASSERT_TRUE(m.tab) << m.model;
        EXPECT_TRUE(catalog::tab(m.tab)) << m.tab;
        tabsUsed.insert(m.tab);
        // Compares addresses, not contents: the lookup must return the very row being visited,
        // which also requires model names to be unique.
        EXPECT_EQ(catalog::model(m.model), &m);
        // A model text made of the first matched text finds its own row in every lookup
        // but the ones where an earlier make shares the text.
        EXPECT_TRUE(m.matches(QLatin1String(m.texts[0]))) << m.model;
    }
    for (const PanelTab& t : catalog::tabs()) {
        EXPECT_TRUE(tabsUsed.contains(t.tabSheet)) << t.tabSheet;
        // GridId::Count marks a tab without a grid of its own. For the others the address check
        // means that two tabs cannot claim the same grid.
        if (t.grid != GridId::Count) {
            EXPECT_EQ(catalog::tabOfGrid(t.grid), &t) << t.tabSheet;
        }
    }
    EXPECT_EQ(catalog::tabSheets().size(), qsizetype(std::size(catalog::tabs())));
    // Grids that belong to no tab must give null.
    EXPECT_FALSE(catalog::tabOfGrid(GridId::SGLlistatZonesAgui));
    EXPECT_FALSE(catalog::tabOfGrid(GridId::SGOperadores));
}

TEST(PanelCatalog, RecordsGoToTheirModel)
{
    // Kind and class choose the model, and central decides only within some classes. Class 4 gives
    // BC600 for "BC600" and BC216 for "Otra" or an empty text, whereas class 6 has no such
    // fallback and gives nothing for "Syncro". The same class can differ by kind: 2 is AESA under
    // A but nothing under C.
    const struct { char kind, classe; const char* central; const char* model; } cases[] = {
        {'A', '1', "", "Portes"}, {'A', '2', "Syncro", "AESA"}, {'A', '3', "", "AEC5"},
        {'A', '4', "BC600", "BC600"}, {'A', '4', "Otra", "BC216"}, {'A', '5', "Cofem-A", "CofemZafir"},
        {'A', '5', "Cofem CLVR", "Cofem"}, {'A', '6', "CCD-100", "DetnovCCD"}, {'A', '6', "Syncro", nullptr},
        {'A', '7', "C-TecXFP", "Ctec"}, {'A', '7', "Detnov", nullptr}, {'A', '8', "", "AvenarBosch"},
        {'A', '9', "Syncro", nullptr}, {'C', '4', "", "BC216"}, {'C', '7', "JadeBird", "JadeBird"},
        {'C', '2', "AE/SA", nullptr}, {'B', '2', "AE/SA", nullptr},
    };
    for (const auto& c : cases) {
        const PanelModel* m = catalog::forRecord(QChar(c.kind), QChar(c.classe), QString::fromLatin1(c.central));
        // A null model in the table becomes a null string, which equals the QString() used when no
        // row is found.
        EXPECT_EQ(m ? QString::fromLatin1(m->model) : QString(), QString::fromLatin1(c.model))
            << c.kind << c.classe << " " << c.central;
    }
}

TEST(PanelCatalog, ReadRowsAndMakeOfTheReadProgress)
{
    const PanelTab* bc = catalog::tab("TSCentralBC600");
    ASSERT_TRUE(bc);
    // On the same tab the row count depends on the model text: 255 for "BC216" but 1 for "Syncro".
    EXPECT_EQ(catalog::readRows(*bc, "BC216"), 255);
    EXPECT_EQ(catalog::readRows(*bc, "Syncro"), 1);
    const PanelTab* zafir = catalog::tab("TSCentralZafir");
    // The expected count is taken from the grid's own specification, so resizing that grid does
    // not require a change here.
    EXPECT_EQ(catalog::readRows(*zafir, ""), gridSpec(GridId::SGCentralZafir).rows - 1);
    EXPECT_EQ(catalog::makeTab("AE/SA")->progressDivisor, 0x9600);
    EXPECT_EQ(catalog::makeTab("BC600")->pageReadExtra, 250);
    EXPECT_EQ(catalog::makeTab("Puertas")->tabSheet, QLatin1String("TSPortes"));
    // "AGE44" is no make text for makeTab, although namesModelOf ties it to the Aguilera tab. The
    // two lookups do not accept the same texts.
    EXPECT_FALSE(catalog::makeTab("AGE44"));
    EXPECT_TRUE(catalog::namesModelOf("AGE44", "TSCentralAguilera"));
    EXPECT_FALSE(catalog::namesModelOf("Syncro", "TSCentralAguilera"));
}
