// The adapters of monitor/panels: registered under the catalogue's model names, and
// the door adapter puts the button names on the door view.
#include "config/PanelCatalog.h"
#include "core/Context.h"
#include "monitor/panels/Panels.h"
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korvel;

// Checks that registerPanels fills a registry which finds adapters by model name, and that a door
// record travels from its key to the labels of the window. The second test asks modelPerRegistre
// for the model, then hands the line to the adapter found under it.
TEST(Panels, RegisteredUnderTheCatalogueModels)
{
    Context ctx;
    PanelRegistry reg;
    registerPanels(reg, {ctx});
    EXPECT_TRUE(reg.find(QStringLiteral("Portes")));
    EXPECT_FALSE(reg.find(QStringLiteral("NoSuchModel")));
    EXPECT_FALSE(reg.find(QString()));
    for (const PanelModel& m : catalog::models()) {
        // Catalogue models without an adapter are passed over; those found must also accept the
        // name they were found under.
        if (PanelAdapter* a = reg.find(QLatin1String(m.model))) {
            EXPECT_TRUE(a->handles(QLatin1String(m.model)));
        }
    }
}

TEST(Panels, DoorNamesOnTheButtons)
{
    Context ctx;
    QWidget root;
    QLabel* noms[4];
    for (int i = 0; i < 4; ++i) {
        noms[i] = new QLabel(QStringLiteral("old"), &root);
        noms[i]->setObjectName(QStringLiteral("PBotoNom%1").arg(i + 1));
    }
    ctx.window = &root;
    PanelRegistry reg;
    registerPanels(reg, {ctx});
    const QString model = modelPerRegistre(u'A', u'1', QStringLiteral("Syncro"));
    ASSERT_EQ(model, "Portes");
    // Fields go to the labels by position. The empty second field and the missing fourth both
    // clear "old".
    reg.find(model)->Info_Central(model, QStringLiteral("Puerta 1||Patio"));
    EXPECT_EQ(noms[0]->text(), "Puerta 1");
    EXPECT_EQ(noms[1]->text(), "");
    EXPECT_EQ(noms[2]->text(), "Patio");
    EXPECT_EQ(noms[3]->text(), "");
    reg.find(model)->Info_Central(model, QStringLiteral("A|B|C|D"));
    EXPECT_EQ(noms[3]->text(), "D");
}
