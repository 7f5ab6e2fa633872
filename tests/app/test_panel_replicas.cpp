// The panel replicas inside the whole window: each shown by the link timer's view choice,
// its named controls visible, inside their view and apart from their siblings, and each
// rendered to a PNG (panel-renders/ in the test directory) for review.
#include "app/MainWindow.h"
#include "core/LinkSupervisor.h"
#include "core/MessageDlg.h"
#include "core/ui/Ui.h"
#include "monitor/PanelAdapter.h"
#include "support/AppHarness.h"
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace korvel;

namespace {
// Five panel replicas are driven by signals emitted on the window's context, with no device behind
// them. A row of the table supplies a status frame that fills the replica's controls and the name
// of the show operation that brings it up; the first test then checks its text and geometry and
// saves a picture. The second test skips the frames and compares background colours for two values
// of the panel link. In both, the window lives in an inner block, so it is gone before the dialog
// recorder is taken out.
struct Replica {
    // Also the end of the show operation's name and the name of the PNG, so "AD300" gives
    // MostraPEstatAD300 and panel-renders/AD300.png.
    const char* model;      // the adapter's model
    // Goes into the state as the connected panel's text. It can differ from the model: the
    // AvenarBosch row has "Bosch" here.
    const char* central;    // panel model text
    const char* view;
    const char* line;
    // Joined with the line into one frame: "A7" and "0|1|0" would make {#A7x0|1|0}.
    const char* record;     // key and class of its state record
    // Looked up in the whole window and read straight after the frame, before the view is shown,
    // so a wrong text points to the frame's handling and not to the view choice.
    const char* probe;      // a control the line writes, and a text it then holds
    const char* probeText;
    std::vector<const char*> controls;
};

const Replica kReplicas[] = {
    {"Syncro", "Syncro", "PEstatSyncro", "0|1|0|0|1|0|1|1|0|1", "A7", "MSyncroPantalla", "ZONA EN ALARMA=001  AVER=001  DESACT=001",
     {"PSyncroPantalla", "MSyncroPantalla", "SSyncroFoc", "SSyncroFoc2", "SSyncroAlim", "SSyncroPrealarma", "SSyncroRuta",
      "SSyncroProva", "SSyncroDesact", "SSyncroAvaria", "PSyncroAlarma", "SPSyncroAlarma", "PSyncroRepo", "SPSyncroRepo"}},
    {"AvenarBosch", "Bosch", "PEstatAvenarBosch", "0|2|0|1|0", "A8", "LNumAvenarBoschFoc", "2",
     {"PAvenarBoschFoc", "PAvenarBoschFallo", "PAvenarBoschAnullat", "PAvenarBoschControl", "LNumAvenarBoschFoc",
      "LNumAvenarBoschFallo", "LNumAvenarBoschAnul", "LNumAvenarBoschControl", "REAvenarBoschPantalla"}},
    {"AD300", "AD300", "PEstatAD300", "0|1|0|0|0|0|2|1|0|0", "A7", "SAD300Alarma", "",
     {"MAD300", "SAD300Servei", "SAD300Alarma", "SAD300Avaria", "SAD300Desconnex", "SAD300L1", "SAD300L20", "PAD300Botons",
      "PAD300SilenciarZum", "PAD300Rearme", "PAD300SilenciarSir"}},
    {"BC600", "BC600", "PEstatBC600", "0|3|2|0|0|1|0|0", "A4", "LNumBC600", "2     Alarmas",
     {"PBC600Alarmes", "LBC600NumAlarmes", "PBC600Sortides", "LBC600NumSortides", "PBC600Tecnics", "LBC600NumTecnics",
      "PBC600Fallos", "LBC600NumFallos", "PBC600Disable", "LBC600NumDisable", "PBC600Proves", "LBC600NumProves", "LNumBC600",
      "REBC600", "PBC600Rearme", "IBC600Rearme", "PBC600ResetZumb", "IBC600ResetZum", "PBC600Equips", "IBC600Equips"}},
    {"BC216", "BC216", "PEstatBC216", "0|1|0|0|1|0|0|0|2", "A4", "REBC216Autoritzacio", "Nivel instalador",
     {"PBC216Alarmes", "LBC216NumAlarmes", "PBC216Sortides", "PBC216Missatges", "LBC216NumMissatges", "PBC216Fallos",
      "PBC216Deshabilitacions", "LBC216NumDisable", "PBC216Proves", "LNumBC216", "REBC216", "PBC216Rearme", "IBC216Rearme",
      "PBC216ResetZumb", "IBC216ResetZumb", "PBC216Reset", "IBC216Reset", "REBC216Autoritzacio"}},
};
} // namespace

TEST(PanelReplicas, NamedControlsShownInsideTheirViewAndRendered)
{
    RecordingMessageDlg boxes;
    escriuPortAlsAjustos(QString());
    // The backend is a plain pointer to a local object. It must stay set while the window lives
    // and be cleared before this function returns, or later tests would call into a dead recorder.
    setMessageDlgBackend(&boxes);
    QDir().mkpath(QStringLiteral("panel-renders"));
    {
        TFPrincipalKorvelES w;
        w.cloudGate = nullptr;
        w.show();
        esperaFins([&] { return w.isVisible(); }, 500);
        // The predicate is never true, so the full 300 ms pass while events run. The reset has to
        // be over before the loop starts, or it could undo the state set for the first replica.
        esperaFins([] { return false; }, 300);   // the first activation's screen reset
        for (const Replica& r : kReplicas) {
            Context& ctx = w.ctx();
            ctx.st.central = QString::fromLatin1(r.central);
            // The value 2 is the live link; the test below shows that 1 gives the grey offline
            // colours instead.
            ctx.st.connex_korvel_Agui = 2;
            ctx.st.circuittrobat = true;
            ctx.st.identConnectar = QStringLiteral("KVTEST");
            // Stops here if no adapter goes by this name, since the frame emitted next would then
            // have no reader to fill the probe.
            ASSERT_TRUE(w.adapters().find(QString::fromLatin1(r.model))) << r.model;
            // A status frame with the state record, through the frame reader.
            emit ctx.statusFrame(QStringLiteral("{#") + QLatin1String(r.record) + u'x' + QLatin1String(r.line) + u'}');
            EXPECT_TRUE(textDe(w.findChild<QWidget*>(QString::fromLatin1(r.probe))).contains(QString::fromUtf8(r.probeText)))
                << r.probe;
            // The link timer's view choice: the view in front, then its show operation.
            for (const char* v : {"PEstatSyncro", "PEstatAvenarBosch", "PEstatAD300", "PEstatBC600", "PEstatBC216"})
                mostra(&w, QString::fromLatin1(v), false);
            mostra(&w, QStringLiteral("PEstatES2"), true);
            alFront(&w, QString::fromLatin1(r.view));
            alFront(&w, QStringLiteral("PEstatKorvel"));
            emit ctx.brandView(QStringLiteral("MostraPEstat") + QLatin1String(r.model));
            // Gives the layout 50 ms of events to settle, because the checks below read positions
            // and sizes.
            esperaFins([] { return false; }, 50);

            auto* view = w.findChild<QWidget*>(QString::fromLatin1(r.view));
            ASSERT_TRUE(view) << r.view;
            EXPECT_TRUE(view->isVisible()) << r.view;
            EXPECT_LE(view->width(), 539) << r.view;
            auto* log = w.findChild<QWidget*>(QStringLiteral("PEstatKorvel"));
            EXPECT_GE(log->height(), 120) << r.view;
            // The log must begin at or under the view's lower edge: a view at y 10 with height 300
            // needs a log at y 310 or more.
            EXPECT_GE(log->y(), view->y() + view->height()) << r.view;
            for (const char* n : r.controls) {
                // Searched from the view and not from the window, so a control that ended up in
                // another view fails here even if its name exists.
                auto* c = view->findChild<QWidget*>(QString::fromLatin1(n));
                ASSERT_TRUE(c) << n;
                EXPECT_TRUE(c->isVisible()) << n;
                // A control may sit in a box inside the view, and its own geometry is relative to
                // that box. Mapping its corner to the view puts both rectangles in the same
                // coordinates before the containment test.
                const QRect g(c->mapTo(view, QPoint(0, 0)), c->size());
                EXPECT_TRUE(view->rect().contains(g)) << n;
                for (QObject* o : c->parentWidget()->children()) {
                    auto* s = qobject_cast<QWidget*>(o);
                    // Siblings share a parent, so their geometries compare directly. Hidden ones
                    // are passed over, as they may lie in the same place on purpose, and a box
                    // around the control is its parent and so never counted as an overlap.
                    if (s && s != c && s->isVisible()) {
                        EXPECT_FALSE(s->geometry().intersects(c->geometry()))
                            << n << " overlaps " << s->objectName().toStdString();
                    }
                }
            }
            const QString png = QStringLiteral("panel-renders/%1.png").arg(QString::fromLatin1(r.model));
            // Checked after the view is shown, so a replica that pushes the window larger than its
            // fixed size is caught along with its picture.
            EXPECT_EQ(w.size(), QSize(921, 631));
            EXPECT_TRUE(w.grab().save(png)) << png.toStdString();
        }
    }
    setMessageDlgBackend(nullptr);
}

// Runs one window through link 2 and then link 1, so the second pass also proves that the live
// colours are replaced and not merely absent at the start. No wait follows the signals: the
// colours must be set by the time the emit returns.
TEST(PanelReplicas, PanelLinkAtOneGivesTheOfflineLook)
{
    RecordingMessageDlg boxes;
    escriuPortAlsAjustos(QString());
    setMessageDlgBackend(&boxes);
    {
        TFPrincipalKorvelES w;
        w.cloudGate = nullptr;
        w.show();
        esperaFins([&] { return w.isVisible(); }, 500);
        Context& ctx = w.ctx();
        ctx.st.circuittrobat = true;
        // Takes the colour from the palette and not from painted pixels, so it works for views
        // that are hidden at the time.
        auto fons = [&](const char* n) { return w.findChild<QWidget*>(QString::fromLatin1(n))->palette().color(QPalette::Window); };
        // The reset colour has two parts to play: it is the live background of the PEstatSyncro
        // view and the offline background of PSyncroPantalla.
        const QColor grey(0x80, 0x80, 0x80), silver(0xC0, 0xC0, 0xC0), reset(0xDB, 0xDB, 0xDB);
        for (int link : {2, 1}) {
            ctx.st.connex_korvel_Agui = link;
            for (const char* op : {"MostraPEstatSyncro", "MostraPEstatAvenarBosch", "MostraPEstatAD300", "MostraPEstatBC600",
                                   "MostraPEstatBC216"})
                emit ctx.brandView(QString::fromLatin1(op));
            const bool off = link != 2;
            // Traced for this control: link 2 makes off false and expects (149, 149, 0); link 1
            // makes it true and expects 0xDB in all three channels.
            EXPECT_EQ(fons("PSyncroPantalla"), off ? reset : QColor(149, 149, 0)) << link;
            EXPECT_EQ(fons("PEstatSyncro"), off ? grey : reset) << link;
            EXPECT_EQ(fons("PEstatAvenarBosch"), off ? silver : QColor(0, 0, 0)) << link;
            EXPECT_EQ(fons("PEstatAD300"), off ? grey : reset) << link;
            EXPECT_EQ(fons("MAD300"), off ? silver : QColor(0x0E, 0xB0, 0xE7)) << link;
            EXPECT_EQ(fons("PBC600Sortides"), off ? grey : QColor(0, 0, 255)) << link;
            EXPECT_EQ(fons("PBC216Sortides"), off ? grey : QColor(0, 0, 0)) << link;
            // The live case has no fixed colour: the control's Window role must equal the Base
            // colour of the window's own palette.
            EXPECT_EQ(fons("REBC600"), off ? silver : w.palette().color(QPalette::Base)) << link;
        }
    }
    setMessageDlgBackend(nullptr);
}
