// The status page: painters, gauges, status bar look, event log toolbar, and the
// "Estado", reset and receiving-centre commands over a fake remote link and a
// pseudo-terminal serial link.
#include "support/RecordingLink.h"
#include "core/MessageDlg.h"
#include "core/ReplyDispatcher.h"
#include "core/SerialLink.h"
#include "config/Colors.h"
#include "monitor/Imatges.h"
#include "monitor/StatusPage.h"
#include "monitor/PanelAdapter.h"
#include "monitor/panels/Panels.h"
#include "support/ProbeLanguage.h"
#include <QAction>
#include <QCoreApplication>
#include <cmath>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace korvel;
namespace c = korvel::colors;

namespace {

// Drives a real StatusPage inside a bare window and reads the result back from its widgets. The
// fixture builds the window, the status bar labels and a recording remote link before the page,
// and the tests then call painters with the digits a device sends or click the page's commands.
// Colours are read from palettes, text from the boxes, and commands from what the link recorded.
// The serial test replaces the remote link by a pseudo-terminal and checks the bytes that come out
// at its far end.
QString line0(QWidget* w)
{
    return qobject_cast<QTextEdit*>(w)->toPlainText().split(u'\n').value(0);
}
// The painters colour a box through its palette, so the Base role is compared and nothing has to
// be shown on screen.
QColor back(QWidget* w)
{
    return w->palette().color(QPalette::Base);
}
QColor font(QWidget* w)
{
    return w->palette().color(QPalette::Text);
}

} // namespace

struct PageFixture : ::testing::Test {
    Context ctx;
    QWidget root;
    QLabel* panels[3] = {};
    StatusPage* page = nullptr;
    Context bare;          // the makes' status side, with no replica of their own
    PanelRegistry makes;
    RecordingLink remote;
    // What went out on the remote link, as "topic|text".
    QStringList sent() const
    {
        QStringList out;
        for (const auto& [topic, text] : remote.published)
            out << topic + u'|' + text;
        return out;
    }
    RecordingMessageDlg dlg;

    void SetUp() override
    {
        setTimeScale(0.01);
        setMessageDlgBackend(&dlg);
        root.setObjectName(QStringLiteral("FPrincipalKorvelES"));
        root.resize(921, 631);
        for (int i = 0; i < 3; ++i) {
            panels[i] = new QLabel(&root);
            panels[i]->setObjectName(QStringLiteral("SBEstatPanel%1").arg(i));
            panels[i]->resize(250, 22);
        }
        for (const char* n : {"ComLedRXAgui", "ComLedTXAgui"}) {
            auto* l = new QLabel(&root);
            l->setObjectName(QString::fromLatin1(n));
        }
        ctx.window = &root;
        remote.cfgTopic = QStringLiteral("scfg/KV1");
        remote.stsTopic = QStringLiteral("ssts/KV1");
        remote.attach(ctx);
        QObject::connect(&ctx.status, &ShellStatus::panelChanged, &ctx, [this](int i, const QString& t) { panels[i]->setText(t); });
        page = new StatusPage(ctx, &root);
        registerPanels(makes, {bare});
        page->makes = &makes;
    }
    void TearDown() override
    {
        setMessageDlgBackend(nullptr);
        setTimeScale(1.0);
    }
    QWidget* ctl(const char* name) { return page->control(QString::fromLatin1(name)); }
    // Runs the owner draw of a status bar panel.
    void draw(int i)
    {
        QPixmap px(panels[i]->size());
        panels[i]->render(&px);
    }
};

TEST_F(PageFixture, HasEveryNamedControl)
{
    for (const char* n : {"PEstatES", "PEstatES2", "REEmpresa", "REEmpresa2", "REGPRS", "READSL", "RECOM", "REGSM",
                          "REInterCentral", "LTamper", "GTamper", "STamperRest", "STamperDisp", "LTamperRest",
                          "LTamperDisp", "LAlim", "GAlimentacio", "Srestbat", "SFunbat", "LRestBat", "LFunBat",
                          "LVAlim", "PESActivades", "LSortides", "LEntrades", "PEntradesNoDisp", "PSortidesNoDisp",
                          "BBReset", "BBCRA", "PEstatKorvel", "LEstatKorvel", "BEsborra", "BPara", "BTot",
                          "MDataHora", "REKorvel"})
        EXPECT_TRUE(ctl(n)) << n;
    for (int i = 1; i <= 16; ++i)
        EXPECT_TRUE(page->control(QStringLiteral("EE%1").arg(i)));
    // Outputs are numbered from 1. The default name sits both in the text and in the kNomSortida
    // property, and Tag holds the number.
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* s = page->sortida(i);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->objectName(), QStringLiteral("ES%1").arg(i));
        EXPECT_EQ(s->text(), QStringLiteral("Salida %1").arg(i));
        EXPECT_EQ(s->property(kNomSortida).toString(), QStringLiteral("Salida %1").arg(i));
        EXPECT_EQ(s->property("Tag").toInt(), i);
    }
    EXPECT_EQ(page->objectName(), QStringLiteral("PEstat"));
    // Both gauges are 150 wide; the mark positions checked in the gauge test are scaled to this
    // width.
    EXPECT_EQ(ctl("GTamper")->width(), 150);
    EXPECT_EQ(ctl("GAlimentacio")->width(), 150);
    // Show-all starts hidden and is brought out by repeated clicks on the log's label.
    EXPECT_TRUE(ctl("BTot")->isHidden());
}

TEST_F(PageFixture, BrandViewSitsAboveTheEventLog)
{
    QWidget* korvel = ctl("PEstatKorvel");
    EXPECT_EQ(korvel->y(), 0);
    EXPECT_EQ(korvel->height(), page->PEstatES2()->height());
    // The view is added after the page was built, so the page has to notice new children of
    // PEstatES2 and not just those present at the start.
    auto* view = new QWidget(page->PEstatES2());
    view->setObjectName(QStringLiteral("PEstatBC600"));
    view->resize(300, 200);
    view->show();
    EXPECT_EQ(view->pos(), QPoint(0, 0));
    // The log moves down by the view's height of 200 and shrinks by as much, so its lower edge
    // stays at the bottom of the container.
    EXPECT_EQ(korvel->y(), 200);
    EXPECT_EQ(korvel->y() + korvel->height(), page->PEstatES2()->height());
    view->hide();
    EXPECT_EQ(korvel->y(), 0);
    view->show();
    // Deleting a visible view must free its space just as hiding it does.
    delete view;
    EXPECT_EQ(korvel->y(), 0);
}

TEST_F(PageFixture, GprsAndEthernetStates)
{
    // The order of the rows matters. An unknown or empty digit keeps the colour the previous row
    // left, so "7" and "x" expect the lime of "6", and the empty READSL row expects the silver of
    // "0".
    const struct { const char* box; const char* d; QColor color; const char* text; } cases[] = {
        {"REGPRS", "0", c::silver, " GPRS: DESACTIVADO"},
        {"REGPRS", "1", c::red, " GPRS: Buscando módulo"},
        {"REGPRS", "3", c::orange, " GPRS: Registrándose"},
        {"REGPRS", "5", c::green, " GPRS: CONECTADO A INTERNET"},
        {"REGPRS", "6", c::lime, " GPRS: CONECTADO A RECEPTORA"},
        {"REGPRS", "7", c::lime, " GPRS: "},   // colour unchanged
        {"REGPRS", "x", c::lime, " GPRS: "},
        {"READSL", "2", c::red, " ADSL: SIN   CONEXION"},
        {"READSL", "4", c::orange, " ADSL: SIN CONEXIÓN A RECEPTORA"},
        {"READSL", "0", c::silver, " ADSL: DESACTIVADO"},
        {"READSL", "", c::silver, " ADSL: "},
    };
    for (const auto& k : cases) {
        const QString d = QString::fromLatin1(k.d);
        if (QLatin1String(k.box) == QLatin1String("REGPRS"))
            page->PintaREEstatGPRS(d);
        else
            page->PintaREEstatADSL(d);
        QWidget* b = ctl(k.box);
        EXPECT_EQ(back(b), k.color) << k.box << " " << k.d;
        EXPECT_EQ(line0(b), QString::fromUtf8(k.text)) << k.box << " " << k.d;
    }
    // Font rule by back colour.
    page->PintaREEstatGPRS(QStringLiteral("0"));
    // Text is black and bold on silver, black and not bold on lime, and white on red.
    EXPECT_EQ(font(ctl("REGPRS")), c::black);
    EXPECT_TRUE(ctl("REGPRS")->font().bold());
    page->PintaREEstatGPRS(QStringLiteral("6"));
    EXPECT_EQ(font(ctl("REGPRS")), c::black);
    EXPECT_FALSE(ctl("REGPRS")->font().bold());
    page->PintaREEstatGPRS(QStringLiteral("1"));
    EXPECT_EQ(font(ctl("REGPRS")), c::white);
}

TEST_F(PageFixture, PanelLinkStateAndStatusBar)
{
    ctx.st.central = QStringLiteral("BC600");
    // The digit is one higher than the stored link state: "3" gives 2 (connected), "2" gives 1
    // (disconnected) and "1" gives 0 (not programmed).
    page->PintaREEstatCOM(QStringLiteral("3"));
    EXPECT_EQ(line0(ctl("RECOM")), QStringLiteral(" COM: BC600 CONECTADA"));
    EXPECT_EQ(back(ctl("RECOM")), c::lime);
    EXPECT_EQ(font(ctl("RECOM")), c::black);
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 2);
    // A connected panel sets both lamp times to 8.
    EXPECT_EQ(ctx.st.tempsRXAgui, 8);
    EXPECT_EQ(ctx.st.tempsTXAgui, 8);
    // Panel 2 gets its brand text while it is painted, so the text is compared after a draw.
    draw(2);
    EXPECT_EQ(panels[2]->text(), QStringLiteral("  Korvel            BC600"));
    EXPECT_FALSE(root.findChild<QWidget*>(QStringLiteral("ComLedRXAgui"))->isHidden());

    page->PintaREEstatCOM(QStringLiteral("2"));
    EXPECT_EQ(line0(ctl("RECOM")), QStringLiteral(" COM: BC600 desconectado"));
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 1);
    page->PintaREEstatCOM(QStringLiteral("1"));
    EXPECT_EQ(line0(ctl("RECOM")), QStringLiteral(" COM: Central no programada"));
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 0);
    // With link state 0 the paint reduces the text to two spaces and hides the lamp.
    draw(2);
    EXPECT_EQ(panels[2]->text(), QStringLiteral("  "));
    EXPECT_TRUE(root.findChild<QWidget*>(QStringLiteral("ComLedRXAgui"))->isHidden());
    page->PintaREEstatCOM(QStringLiteral("x"));   // not a number: nothing changes
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 0);
    EXPECT_EQ(line0(ctl("RECOM")), QStringLiteral(" COM: Central no programada"));
}

// The look of panel 0 follows the shell's connected state, in any language; a panel's
// text is not read back.
TEST_F(PageFixture, StatusBarLookFollowsTheStateInAnotherLanguage)
{
    // Puts a marked translation in place for the length of the test: translated texts come back
    // with "EN:" in front and in capitals.
    test::ProbeLanguage modul(test::ProbeLanguage::Upper);
    // Reads the background from a pixel near the lower right corner of the painted panel.
    auto fons = [this] {
        QPixmap px(panels[0]->size());
        panels[0]->render(&px);
        return px.toImage().pixelColor(px.width() - 2, px.height() - 2);
    };
    ctx.status.setConnected();
    // Written straight into the label, past the shell status, so the state set by setConnected
    // stays as it is.
    panels[0]->setText(QStringLiteral("EN:CONECTADO"));
    EXPECT_EQ(fons(), c::lime);
    ctx.status.setPanel(0, QStringLiteral("CONECTADO"));   // the text alone is not the state
    EXPECT_EQ(fons(), c::silver);
    ctx.status.setSenseConnexio();
    page->BBLlegirEstatClick();
    // The page and panel 0 both show the translated text, though the state behind them was set
    // without any text.
    EXPECT_EQ(page->text(), QStringLiteral("EN:SIN   CONEXION"));
    EXPECT_EQ(ctx.status.panel(0), QStringLiteral("EN:SIN   CONEXION"));

    page->PintaREEstatGPRS(QStringLiteral("5"));
    // The " GPRS: " label is put in front after translation; just the state text passes through
    // the language module.
    EXPECT_EQ(line0(ctl("REGPRS")), QStringLiteral(" GPRS: EN:CONECTADO A INTERNET"));
}

TEST(StatusBarLook, PanelsAndBrandTexts)
{
    Context bare;
    PanelRegistry makes;
    registerPanels(makes, {bare});
    const QString k12 = QStringLiteral("  Korvel") + QString(12, u' ');
    const struct { int panel; bool connectat; int connex; const char* central; QColor brush; int image; bool canvia;
                   QString nou; } cases[] = {
        {0, true, 0, "", c::lime, kImatgeConnectat, false, {}},
        {0, false, 0, "", c::silver, kImatgeSenseConnexio, false, {}},
        {1, false, 2, "BC600", c::silver, -1, false, {}},
        {2, false, 0, "BC600", c::silver, -1, true, QStringLiteral("  ")},
        {2, false, 5, "BC600", c::silver, -1, true, QStringLiteral("  ")},
        {2, false, 1, "BC216", c::orange, kImatgeCentralDesconnectada, true, k12 + "BC216"},
        {2, false, 2, "AE/C5", c::oliveBar, kImatgeCentralConnectada, true, k12 + "Aguilera"},
        {2, false, 2, "Cofem CLVR", c::oliveBar, kImatgeCentralConnectada, true, k12 + "CLVR"},
        {2, false, 2, "Cofem", c::oliveBar, kImatgeCentralConnectada, true, k12 + "K-CONECTA"},
        {2, false, 2, "Cofem-A", c::oliveBar, kImatgeCentralConnectada, true, k12 + "Cofem-A"},
        {2, false, 2, "Detnov CCD-100", c::oliveBar, kImatgeCentralConnectada, true, k12 + "CCD-100"},
        {2, false, 2, "MA-2000", c::oliveBar, kImatgeCentralConnectada, true, k12 + "MA-2000"},
        {2, false, 2, "JadeBird", c::oliveBar, kImatgeCentralConnectada, true, QStringLiteral("  Korvel          JadeBird")},
        {2, false, 1, "C-TecXFP", c::orange, kImatgeCentralDesconnectada, true,
         QStringLiteral("  Korvel          C-TEC XFP")},
        {2, false, 2, "C-TecXFP", c::oliveBar, kImatgeCentralConnectada, true,
         QStringLiteral("  Korvel         C-TEC XFP")},
        {2, true, 2, "Unknown", c::oliveBar, kImatgeCentralConnectada, false, {}},
    };
    for (const auto& k : cases) {
        const AspectePanell a = aspectePanell(k.panel, k.connectat, k.connex, QString::fromLatin1(k.central), &makes);
        EXPECT_EQ(a.brush, k.brush) << k.panel << " " << k.central;
        EXPECT_EQ(a.image, k.image) << k.panel << " " << k.central;
        EXPECT_EQ(a.canviaText, k.canvia) << k.panel << " " << k.central;
        if (k.canvia) {
            EXPECT_EQ(a.text, k.nou) << k.central;
        }
    }
    EXPECT_TRUE(aspectePanell(2, false, 1, QStringLiteral("AE/SA"), &makes).aguiAlarma);
    EXPECT_TRUE(aspectePanell(2, false, 1, QStringLiteral("AGE44"), &makes).aguiAlarma);
    EXPECT_FALSE(aspectePanell(2, false, 1, QStringLiteral("AE/C5"), &makes).aguiAlarma);
    EXPECT_FALSE(aspectePanell(2, false, 2, QStringLiteral("AE/SA"), &makes).aguiAlarma);

    const struct { int dpi; int pt; } sizes[] = {{96, 11}, {120, 10}, {144, 9}, {168, 8}, {130, 9}, {72, 9}};
    for (const auto& s : sizes)
        EXPECT_EQ(midaLletraBarra(s.dpi), s.pt) << s.dpi;
}

TEST_F(PageFixture, AguileraPanelReselectsItsAlarmListOnRepaint)
{
    int calls = 0;
    // The paint code announces the selection as a signal of the page, so one draw must give
    // exactly one call.
    QObject::connect(page, &StatusPage::BBAguiAlarmaClick, page, [&] { ++calls; });
    ctx.st.central = QStringLiteral("AE/SA");
    ctx.st.connex_korvel_Agui = 1;
    draw(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(panels[2]->text(), QStringLiteral("  Korvel            Aguilera"));
}

TEST_F(PageFixture, InputsAndOutputsAvailability)
{
    QWidget* act = ctl("PESActivades");
    QWidget* in = ctl("PEntradesNoDisp");
    QWidget* out = ctl("PSortidesNoDisp");
    // "0" hides the active area and lays both cover labels over the inputs and outputs, with the
    // reason as their text.
    page->PintaREEstatES(QStringLiteral("0"));
    EXPECT_TRUE(act->isHidden());
    EXPECT_FALSE(in->isHidden());
    EXPECT_FALSE(out->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(in)->text(), QStringLiteral("DESACTIVADO"));
    EXPECT_EQ(back(in), c::silver);

    ctx.st.central = QStringLiteral("BC600");
    // A BC600 has its outputs in use but not its inputs: the input cover stays, this time without
    // text, and the caption above it is hidden.
    page->PintaREEstatES(QStringLiteral("1"));
    EXPECT_FALSE(act->isHidden());
    EXPECT_TRUE(out->isHidden());
    EXPECT_FALSE(in->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(in)->text(), QString());
    EXPECT_TRUE(ctl("LEntrades")->isHidden());

    ctx.st.central = QStringLiteral("Puertas");
    // The same digit uncovers the inputs when the central is "Puertas", so central must be set
    // before the painter is called.
    page->PintaREEstatES(QStringLiteral("1"));
    EXPECT_TRUE(in->isHidden());
    EXPECT_FALSE(ctl("LEntrades")->isHidden());

    page->PintaREEstatES(QStringLiteral("F"));
    EXPECT_TRUE(act->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(out)->text(), QStringLiteral("NO DISPONIBLE"));
    EXPECT_FALSE(out->isHidden());
    // An empty state takes both covers away, also those the "F" before it had shown.
    page->PintaREEstatES(QString());
    EXPECT_TRUE(in->isHidden());
    EXPECT_TRUE(out->isHidden());
}

TEST_F(PageFixture, InputAndOutputBoxes)
{
    QLineEdit* e = page->entrada(1);
    // A space or an unknown character fades the colour the box had, red to paleRed and green to
    // paleGreen, while an empty text leaves it alone. That is why each row carries its starting
    // colour.
    const struct { const char* s; QColor before; QColor after; } in[] = {
        {"0", c::white, c::green}, {"1", c::white, c::red}, {" ", c::red, c::paleRed},
        {"x", c::green, c::paleGreen}, {"", c::blue, c::blue}};
    for (const auto& k : in) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, k.before);
        // Set anew for each row, so that a result does not depend on the row before.
        e->setPalette(p);
        StatusPage::Estat_Entrades(e, QString::fromLatin1(k.s));
        EXPECT_EQ(back(e), k.after) << k.s;
    }
    QLineEdit* s = page->sortida(2);
    StatusPage::Estat_Sortides(s, QStringLiteral("1"));
    EXPECT_EQ(back(s), c::red);
    StatusPage::Estat_Sortides(s, QStringLiteral("?"));
    // Outputs do not fade as inputs do: an unknown state replaces the red at once by the inactive
    // colour.
    EXPECT_EQ(back(s), c::inactiveCaption);
    EXPECT_EQ(font(s), c::windowText());

    int clicked = 0;
    QObject::connect(page, &StatusPage::sortidaClicada, page, [&](int n) { clicked = n; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the edit box, so the page has to catch the press on its child and report
    // the output's number.
    QCoreApplication::sendEvent(page->sortida(3), &press);
    EXPECT_EQ(clicked, 3);
}

TEST_F(PageFixture, PowerAndTamperGauges)
{
    // Levels are raw readings and zero still gives 0,4 volts, so the conversion has an offset. The
    // texts use a decimal comma.
    EXPECT_EQ(textVolts(voltsAlimentacio(200)), QStringLiteral("24,1"));
    EXPECT_EQ(textVolts1(voltsAlimentacio(150)), QStringLiteral("18,2"));
    EXPECT_EQ(textVolts(voltsAlimentacio(0)), QStringLiteral("0,4"));

    auto* g = qobject_cast<QProgressBar*>(ctl("GAlimentacio"));
    page->Alimentacio(QStringLiteral("0"), 200, 200, 150);
    EXPECT_EQ(qobject_cast<QLabel*>(ctl("LVAlim"))->text(), QStringLiteral("24,1 V"));
    // The bar counts whole volts up to 30, so 24,1 shows as 24.
    EXPECT_EQ(g->value(), 24);
    EXPECT_EQ(qobject_cast<QLabel*>(ctl("LRestBat"))->text(), QStringLiteral("I: 18,2V"));
    // 18,2 volts round to 18, and 18 * 150 / 30 puts the mark 90 pixels from the gauge's left
    // edge.
    EXPECT_EQ(ctl("Srestbat")->x() - g->x(), 90);
    EXPECT_EQ(ctl("LRestBat")->x(), ctl("Srestbat")->x() - 30);
    EXPECT_EQ(qobject_cast<QLabel*>(ctl("LFunBat"))->text(), QStringLiteral("B: 24,1V"));
    // At 24 and 18 volts the marks stand 30 pixels apart, too close for both labels at their usual
    // places, so one has to give way.
    EXPECT_FALSE(ctl("LFunBat")->geometry().intersects(ctl("LRestBat")->geometry()));
    page->Alimentacio(QStringLiteral("0"), 200, 252, 100);   // labels apart: the given places
    EXPECT_EQ(ctl("LFunBat")->x(), ctl("SFunbat")->x() - 10);
    EXPECT_EQ(ctl("LRestBat")->x(), ctl("Srestbat")->x() - 30);
    EXPECT_EQ(g->palette().color(QPalette::Highlight), c::lime);
    page->Alimentacio(QStringLiteral("1"), 5000, 0, 0);   // beyond the gauge: full
    EXPECT_EQ(g->value(), 30);
    EXPECT_EQ(g->palette().color(QPalette::Highlight), c::red);

    auto* t = qobject_cast<QProgressBar*>(ctl("GTamper"));
    page->Tamper(QStringLiteral("1"), 128, 255, 60);
    EXPECT_EQ(t->value(), 128);
    EXPECT_EQ(ctl("STamperDisp")->x() - t->x(), 150);
    EXPECT_EQ(qobject_cast<QLabel*>(ctl("LTamperDisp"))->text(), QStringLiteral("100%"));
    // Marks are scaled from 255 to the width in whole numbers: 60 * 150 / 255 is 35, and the
    // percentage 60 * 100 / 255 is cut to 23.
    EXPECT_EQ(ctl("STamperRest")->x() - t->x(), 60 * 150 / 255);
    EXPECT_EQ(qobject_cast<QLabel*>(ctl("LTamperRest"))->text(), QStringLiteral("23%"));
    EXPECT_EQ(ctl("LTamperRest")->x(), ctl("STamperRest")->x() - 10);
    EXPECT_EQ(t->palette().color(QPalette::Highlight), c::red);

    // Levels far beyond the gauges keep the formulas exact instead of overflowing.
    const int huge = 0x0FFFFFFF;
    page->Tamper(QStringLiteral("0"), huge, huge, huge);
    // The bar stops at its maximum of 255 while the marks and percentages go on past it.
    EXPECT_EQ(t->value(), 255);
    EXPECT_EQ(ctl("STamperDisp")->x() - t->x(), int(qint64(huge) * 150 / 255));
    EXPECT_EQ(qobject_cast<QLabel*>(ctl("LTamperDisp"))->text(), QString::number(qint64(huge) * 100 / 255) + "%");
    page->Alimentacio(QStringLiteral("0"), huge, huge, huge);
    const qint64 volts = std::llround(voltsAlimentacio(huge));
    EXPECT_EQ(ctl("SFunbat")->x() - g->x(), int(volts * 150 / 30));
}

TEST_F(PageFixture, EventLogToolbar)
{
    auto* para = qobject_cast<BotoImatge*>(ctl("BPara"));
    auto* tot = qobject_cast<BotoImatge*>(ctl("BTot"));
    EXPECT_TRUE(page->logSegueix());
    // The click swaps the button's picture, and logSegueix reads its answer from that picture;
    // there is no second flag to keep in step.
    page->BParaClick();
    EXPECT_EQ(para->imageIndex(), kImatgeParat);
    EXPECT_FALSE(page->logSegueix());
    // Setting the property from outside must therefore resume following just as a click would.
    para->setProperty("ImageIndex", kImatgeSegueix);   // the screen reset's way
    EXPECT_TRUE(page->logSegueix());

    EXPECT_FALSE(page->logTot());
    // Show-all works the same way: the picture carries the state, whether or not the button is
    // visible.
    page->BTotClick();
    EXPECT_EQ(tot->imageIndex(), kImatgeTot);
    EXPECT_TRUE(page->logTot());

    // The hidden gesture: the eleventh click toggles the show-all button.
    for (int i = 0; i < 10; ++i)
        page->LEstatKorvelClick();
    EXPECT_TRUE(tot->isHidden());
    page->LEstatKorvelClick();
    EXPECT_FALSE(tot->isHidden());
    // The counter goes back to zero after the toggle, so another eleven clicks are needed to hide
    // the button again.
    EXPECT_EQ(page->picarinfo, 0);

    page->afegeixLog(QStringLiteral("a"), c::red);
    page->afegeixLog(QStringLiteral("b"), c::blue);
    EXPECT_EQ(page->REKorvel()->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(page->darreraLiniaLog(), QStringLiteral("b"));
    page->BEsborraClick();
    EXPECT_TRUE(page->REKorvel()->toPlainText().isEmpty());

    // Frequent events keep the last 5,000 lines only.
    for (int i = 0; i < 6000; ++i)
        page->afegeixLog(QStringLiteral("e%1").arg(i), c::red);
    // Of the 6,000 lines e0 to e5999 the first 1,000 are dropped, which leaves e1000 at the top
    // and the newest at the end.
    EXPECT_EQ(page->REKorvel()->document()->blockCount(), 5000);
    EXPECT_EQ(page->REKorvel()->document()->firstBlock().text(), QStringLiteral("e1000"));
    EXPECT_EQ(page->darreraLiniaLog(), QStringLiteral("e5999"));
}

TEST_F(PageFixture, EstadoWithoutLink)
{
    // Looked up in the window by its object name, as a menu entry would be.
    auto* local = new QAction(&root);
    local->setObjectName(QStringLiteral("MIIComunicacioLocal"));
    local->setCheckable(true);
    local->setChecked(true);
    ctx.status.setSenseConnexio();
    ctx.status.setReading();
    // Leftover input from an earlier session, which the click has to clear.
    ctx.st.StrCom = QStringLiteral("x");
    page->BBLlegirEstatClick();
    EXPECT_EQ(page->text(), QStringLiteral("SIN   CONEXION"));
    EXPECT_TRUE(page->PEstatES()->isHidden());
    EXPECT_TRUE(page->PEstatES2()->isHidden());
    EXPECT_EQ(panels[1]->text(), QString());
    // The page counts as the one on display even though there is no link and its contents are
    // hidden.
    EXPECT_EQ(ctx.st.panelmostrat, QStringLiteral("Estat"));
    EXPECT_TRUE(ctx.st.StrCom.isEmpty());
    EXPECT_TRUE(ctx.TimerCircuit.enabled());
    EXPECT_EQ(ctx.TimerCircuit.interval(), 100);
    // Stopped so that it cannot fire during the rest of the test.
    ctx.TimerCircuit.setEnabled(false);

    ctx.status.setConnected();
    // With the state connected the same click clears the text, though no circuit is open.
    page->BBLlegirEstatClick();
    EXPECT_EQ(page->text(), QString());
}

TEST_F(PageFixture, EstadoIgnoredDuringFirmwareUpdate)
{
    ctx.status.setUpdateRunning(true);
    ctx.st.panelmostrat = QStringLiteral("Programacio");
    // Circuit and remote path are set as for a working link, so the firmware update is the one
    // thing that can stop the click.
    ctx.st.circuit = true;
    ctx.st.connex_remota = QStringLiteral("MQTT");
    page->BBLlegirEstatClick();
    EXPECT_EQ(ctx.st.panelmostrat, QStringLiteral("Programacio"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PageFixture, EstadoOnTheRemoteLinkSendsVersionThenFrames)
{
    ctx.st.circuit = true;
    ctx.st.connex_remota = QStringLiteral("MQTT");
    ctx.st.plantillaImportada = true;
    page->BBLlegirEstatClick();
    // The version request must go out before the request for frames, both on the configuration
    // topic.
    EXPECT_EQ(sent(), (QStringList{QStringLiteral("scfg/KV1|zq+vEr"), QStringLiteral("scfg/KV1|zq+INf")}));
    // Reading the status also withdraws the mark of an imported template.
    EXPECT_FALSE(ctx.st.plantillaImportada);

    // Emptied so that the next list holds nothing but the reset and receiving-centre commands, in
    // click order.
    remote.published.clear();
    page->BBResetClick();
    page->BBCRAClick();
    EXPECT_EQ(sent(), (QStringList{QStringLiteral("scfg/KV1|zq+rst"), QStringLiteral("scfg/KV1|zq+cra")}));

    remote.published.clear();
    ctx.st.connex_remota = QStringLiteral("other");   // neither link: nothing is sent
    page->BBLlegirEstatClick();
    page->BBResetClick();
    EXPECT_TRUE(sent().isEmpty());
}

namespace {
// The far end of a pseudo-terminal, in raw mode.
struct Pty {
    // -1 marks a descriptor that was not opened, so the destructor closes nothing when openpty
    // failed.
    int master = -1, slave = -1;
    QString path;
    Pty()
    {
        char name[128] = {};
        // On failure path stays empty, which the test asserts before it goes on.
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return;
        termios t{};
        tcgetattr(slave, &t);
        // Raw mode turns off echo and line-ending translation, so the \r around the commands
        // arrives unchanged.
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
        // A read on the master must return at once when nothing is there; the waiting is done by
        // poll.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        path = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        if (master >= 0)
            ::close(master);
        // The slave is held open until here, so the terminal is not hung up when the serial link
        // closes its own end.
        if (slave >= 0)
            ::close(slave);
    }
    // What the program wrote: waits for the first bytes, then takes what follows.
    QByteArray readAll()
    {
        QByteArray out;
        char buf[256];
        // Up to a second for the first bytes, then 50 ms of silence count as the end of the
        // output.
        int wait = 1000;
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, wait) <= 0)
                break;
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, int(n));
            wait = 50;
        }
        return out;
    }
};
} // namespace

TEST_F(PageFixture, EstadoOnTheSerialLinkSendsVersionThenFrames)
{
    // Declared before the link, so the terminal outlives it.
    Pty pty;
    ASSERT_FALSE(pty.path.isEmpty());
    ReplyDispatcher dispatcher(ctx);
    qputenv("KORVEL_EXTRA_PORTS", pty.path.toLocal8Bit());   // the port list offers the pty
    SerialLink serial(ctx, dispatcher);
    serial.selectPort(pty.path);
    ASSERT_TRUE(serial.obrir(pty.path));
    // The context just borrows the link, under both of its pointers; they are taken back before
    // the link goes out of scope.
    ctx.serial = &serial;
    ctx.serialLink = &serial;
    QStringList writes;   // each write with the link timer's state at that moment
    ctx.logSink = [&](const QString& s) {
        // " escriu_port " is 13 characters long, so mid(13) leaves the bytes written.
        if (s.startsWith(QLatin1String(" escriu_port ")))
            writes << s.mid(13) + (ctx.TimerCircuit.enabled() ? QStringLiteral("|on") : QStringLiteral("|off"));
    };
    ctx.st.circuit = true;
    page->BBLlegirEstatClick();
    // The version request leaves while the link timer is off and the frame request after it was
    // started; the list fixes both the order and the timer state.
    EXPECT_EQ(writes, (QStringList{QStringLiteral("\rzq+vEr\r|off"), QStringLiteral("\rzq+INf\r|on")}));
    // Each command has a \r before and after it, hence the two in a row between commands.
    EXPECT_EQ(pty.readAll(), QByteArray("\rzq+vEr\r\rzq+INf\r"));

    page->BBResetClick();
    page->BBCRAClick();
    EXPECT_EQ(pty.readAll(), QByteArray("\rzq+rst\r\rzq+cra\r"));
    ctx.TimerCircuit.setEnabled(false);
    // The sink refers to the local list writes, and ctx lives on after this function.
    ctx.logSink = nullptr;
    serial.tancar();
    ctx.serial = nullptr;
    ctx.serialLink = nullptr;
    // The variable belongs to the whole process, so it is removed for the tests that follow.
    qunsetenv("KORVEL_EXTRA_PORTS");
}
