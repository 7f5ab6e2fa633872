// Screens built at their first need: whether a screen was built before or after a language
// switch, a screen reset and a template load, it shows the same; a lookup of one of its
// controls by name finds it before the screen was ever shown.
#include <gtest/gtest.h>
#include "support/WindowTest.h"
#include "app/MainWindow.h"
#include "cloud/AccountWindow.h"
#include "history/HistoricScreen.h"
#include "installs/InstallacionsScreen.h"
#include "update/UpdateScreen.h"
#include "config/EditMarks.h"
#include "core/Session.h"
#include "core/ui/Ui.h"
#include "tables/Tables.h"
#include "tables/TemplateLoader.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>

using namespace korvel;

namespace {

struct Pantalla {
    const char* nom;       // the screen's objectName
    const char* control;   // one of its controls
    QWidget* (*feta)(TFPrincipalKorvelES&);   // its accessor, which builds it
};
const Pantalla kPantalles[] = {
    {"PEvents", "SGHistoric", [](TFPrincipalKorvelES& w) -> QWidget* { return w.historic(); }},
    {"PLlistatCircuits", "BBLlistatBusca", [](TFPrincipalKorvelES& w) -> QWidget* { return w.llistaCircuits(); }},
    {"PActualitzacions", "PBActualitzacio", [](TFPrincipalKorvelES& w) -> QWidget* { return w.actualitzacions(); }},
    {"FAjuda", "PLateral", [](TFPrincipalKorvelES& w) -> QWidget* { return w.ajuda(); }},
};
void PrintTo(const Pantalla& p, std::ostream* os)
{
    *os << p.nom;
}

// What a user sees of every control under the screen, one line each.
QStringList estat(QWidget* pantalla)
{
    QStringList r;
    QList<QWidget*> tots{pantalla};
    tots += pantalla->findChildren<QWidget*>();
    for (QWidget* c : tots) {
        QString l = c->objectName() + u'/' + QString::fromLatin1(c->metaObject()->className()) + u' '
                    + textDe(c) + u'|' + c->toolTip() + u'|' + QString::number(c->isEnabled())
                    + QString::number(c->isVisibleTo(pantalla));
        if (auto* cb = qobject_cast<QComboBox*>(c)) {
            for (int i = 0; i < cb->count(); ++i)
                l += u';' + cb->itemText(i);
            l += u'@' + QString::number(cb->currentIndex());
        }
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            l += u'#' + QString::number(b->isChecked());
        if (auto* g = qobject_cast<QTableWidget*>(c)) {
            l += QStringLiteral(" %1x%2").arg(g->rowCount()).arg(g->columnCount());
            for (int col = 0; col < g->columnCount(); ++col) {
                auto* h = g->horizontalHeaderItem(col);
                l += u';' + (h ? h->text() : QString()) + u'=' + QString::number(g->columnWidth(col));
                for (int row = 0; row < g->rowCount(); ++row)
                    if (auto* it = g->item(row, col))
                        l += u',' + it->text();
            }
        }
        r << l;
    }
    return r;
}

// The captions and texts alone.
QStringList textos(QWidget* pantalla)
{
    QStringList r;
    for (QWidget* c : pantalla->findChildren<QWidget*>())
        r << textDe(c);
    return r;
}

// The switch, the reset and the template load of the case.
void canvis(TFPrincipalKorvelES& w)
{
    w.SwitchLanguage(w.findChild<QAction*>(QStringLiteral("LanguageEnglish")));
    w.ctx().resetScreens();
    w.taules().plantilles().Carrega_dades_fitxer(tables::LlistaPlantilla(QStringList{QStringLiteral("EProgEmpresa=Lazy")}));
}

} // namespace

class LazyScreens : public test::WindowTest, public ::testing::WithParamInterface<Pantalla> {};

TEST_P(LazyScreens, SameWhetherBuiltBeforeOrAfterTheChanges)
{
    const Pantalla& p = GetParam();
    TFPrincipalKorvelES abans;
    abans.FormActivate();
    QWidget* a = p.feta(abans);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), QLatin1String(p.nom));
    const QStringList espanyol = textos(a);
    canvis(abans);
    EXPECT_NE(textos(a), espanyol);   // the built screen followed the switch

    TFPrincipalKorvelES despres;
    despres.FormActivate();
    canvis(despres);
    QWidget* d = p.feta(despres);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(p.feta(despres), d);   // built once

    EXPECT_EQ(estat(a), estat(d));
}

TEST_P(LazyScreens, ALookupByNameBuildsTheScreen)
{
    const Pantalla& p = GetParam();
    TFPrincipalKorvelES w;
    QWidget* c = ui(&w, QString::fromLatin1(p.control));
    ASSERT_NE(c, nullptr);
    QWidget* pantalla = p.feta(w);
    EXPECT_TRUE(pantalla->isAncestorOf(c));
}

TEST_F(LazyScreens, NotBuiltUntilNeeded)
{
    TFPrincipalKorvelES w;
    w.FormActivate();
    w.ctx().resetScreens();
    // The link timers' ticks look controls up too: a few of them pass.
    QSignalSpy ticks(&w.ctx(), &Session::ledTick);
    while (ticks.count() < 3 && ticks.wait(1000)) {
    }
    EXPECT_GE(ticks.count(), 3);
    // A page chosen in the programming view clears every grid's selection.
    w.marks().PCProgramacioChange();
    for (const Pantalla& p : kPantalles)
        EXPECT_EQ(w.findChild<QWidget*>(QString::fromLatin1(p.nom)), nullptr) << p.nom;
    w.ensureBuilt();
    for (const Pantalla& p : kPantalles)
        EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(p.nom)), nullptr) << p.nom;
}

INSTANTIATE_TEST_SUITE_P(Screens, LazyScreens, ::testing::ValuesIn(kPantalles),
                         [](const ::testing::TestParamInfo<Pantalla>& i) { return std::string(i.param.nom); });
