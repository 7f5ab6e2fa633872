// Doors end to end: the whole main window against the simulated communicator reporting
// "Puertas" on a pseudo-terminal, with the door rights in the database stand-in.
#include "../cloud/CloudTestUtil.h"
#include "app/MainWindow.h"
#include "cloud/CloudGate.h"
#include "doors/Portes.h"
#include "doors/Accesos.h"
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "support/RtdbStandIn.h"
#include "support/SimDevice.h"
#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QLineEdit>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include "config/GridTables.h"
#include <gtest/gtest.h>

using namespace korvel;

class DoorsE2E : public ProgramaAmbSimulador {};

TEST_F(DoorsE2E, LayoutNamesStateAndASerialClick)
{
    RtdbStandIn db;
    ASSERT_TRUE(db.start());
    // The seed enables two buttons for uid1 on K0001, which is why both b1 and b2 are expected to
    // be visible further down.
    ASSERT_TRUE(db.load(R"({"Users":{"uid1":{"Modulos":{"K0001":{"b1Enabled":true,"b2Enabled":true,"numButtonsEnabled":2,"enabled":true}}}},
        "Equipments":{"K0001":{"Users":{"uid1":true},
          "MobileNumbers":{"600111222":{"UserName":"Portero","Enabled":true,"Button":"1"},"+34699000111":{"UserName":"Jardinero","Enabled":false,"Button":"2"}}}}})"));
    sim.device().setModel("Puertas");
    sim.device().setIdentifier("K0001");
    TFPrincipalKorvelES w;
    usaNuvolDeProva(w, db.url(), "uid1");
    w.ctx().st.CodiReg = "uid1";
    // The connectivity check is replaced by a constant yes, so the outcome does not depend on the
    // network of the machine running the test.
    w.portes().internet = [] { return true; };
    w.show();
    auto* b1 = w.findChild<QAbstractButton*>("IPBoto1");
    auto* b2 = w.findChild<QAbstractButton*>("IPBoto2");
    // Being connected is not enough: the button appears only after the rights have come from the
    // database, so the wait needs both. On a timeout the requests made so far are printed.
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !b1->isHidden(); }, 10000))
        << panellEstat(w, 0).toStdString() << " " << db.requests.join(" ; ").toStdString();
    EXPECT_FALSE(b2->isHidden());
    EXPECT_EQ(b1->x(), 64);
    EXPECT_EQ(b2->x(), 312);
    EXPECT_EQ(b1->property("ImageIndex").toInt(), 0);
    EXPECT_TRUE(db.requests.join(" ").contains("GET /Users/uid1/Modulos/K0001.json"));

    // One frame carries the names of all four doors, divided by bars. Waiting for the first label
    // is therefore enough, and the second is read straight after it.
    sim.device().pushFrame({"A1:Puerta|Garaje|Patio|Almacen"});
    auto* nom1 = w.findChild<QLabel*>("PBotoNom1");
    auto* estat1 = w.findChild<QLabel*>("PBoto1");
    ASSERT_TRUE(esperaFins([&] { return nom1->text() == "Puerta"; }, 5000)) << nom1->text().toStdString();
    EXPECT_EQ(w.findChild<QLabel*>("PBotoNom2")->text(), "Garaje");
    // Counted once the names are in, so that the requests of the start-up stay out of the
    // comparison after the state frame.
    const int abans = db.requests.size();
    // The device reports "Tancat" and the label must show the Spanish "Cerrado", so the state is
    // translated on its way to the screen.
    sim.device().pushFrame({SimDevice::doorRecord(1, "Tancat")});
    ASSERT_TRUE(esperaFins([&] { return estat1->text() == "Cerrado"; }, 5000)) << estat1->text().toStdString();
    EXPECT_EQ(db.requests.size(), abans);   // the frame path asks the cloud nothing
    EXPECT_EQ(b1->property("ImageIndex").toInt(), 0);

    b1->click();
    // Door 1 now reads "Cerrado", so its click has to send the opening order.
    ASSERT_TRUE(esperaFins([&] { return sim.device().received("zq+Obrir1"); }, 5000)) << sim.device().commands().join(" ").toStdString();
    // The event's key is not known beforehand, so the node must hold exactly one child, which is
    // then taken by position. Its text ends in "Puerta", the name received in the frame, after two
    // spaces.
    const JValue ev = db.at("Events/K0001");
    ASSERT_EQ(ev.members.size(), 1u);
    const JValue& r = ev.members[0].second;
    EXPECT_EQ(r.member("ClientId")->text, "K0001");
    EXPECT_EQ(r.member("EventId")->text, "77000");
    EXPECT_EQ(r.member("MessageTxt")->text, "Orden de abrir  Puerta");
    // A door whose state panel still reads its first caption gets the close order.
    b2->click();
    // Only door 1 was given a state frame above, so door 2 still has its first caption here.
    EXPECT_TRUE(esperaFins([&] { return sim.device().received("zq+Tancar2"); }, 5000));

    // Pictures of the door view and of the "Accesos" page, when asked for.
    const QString shots = qEnvironmentVariable("KORVEL_SHOTS");
    if (!shots.isEmpty()) {
        // A condition that never holds turns the wait into a plain 300 ms pause in which the
        // window can paint before it is grabbed.
        esperaFins([] { return false; }, 300);
        w.grab().save(shots + "/doors.png");
        emit w.ctx().programmingViewRequested();
        for (QTabWidget* t : w.findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                if (t->tabText(i) == "Accesos")
                    t->setCurrentIndex(i);
        w.accesos().BBLlegirTelClick();
        w.accesos().BBLlegirUsuarisClick();
        esperaFins([] { return false; }, 300);
        w.grab().save(shots + "/accesos.png");
    }
}

// The "Accesos" lists of a door communicator: an edit typed or pasted into a cell and
// confirmed with Return, or a tick, shows the list's "Guardar"; "Guardar" sends that row.
TEST_F(DoorsE2E, EveryEditOfTheAccessListsShowsGuardarAndSavesItsRow)
{
    RtdbStandIn db;
    ASSERT_TRUE(db.start());
    // One telephone and one user, so each grid has a single data row. The listed user is u1 while
    // the window runs as uid1, so a save to Users/u1 shows that the path comes from the row and
    // not from the session.
    const QByteArray seed = R"({
      "Users":{"u1":{"email":"ana@x.com","nickname":"Ana","Modulos":{"K0001":{"b1Enabled":true,"enabled":true,"numButtonsEnabled":1}}}},
      "Equipments":{"K0001":{"Users":{"u1":true},
        "MobileNumbers":{"600111222":{"UserName":"Portero","Enabled":true,"Button":"1"}}}}})";
    sim.device().setModel("Puertas");
    sim.device().setIdentifier("K0001");
    TFPrincipalKorvelES w;
    usaNuvolDeProva(w, db.url(), "uid1");
    w.ctx().st.CodiReg = "uid1";
    w.portes().internet = [] { return true; };
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && w.ctx().st.circuit; }, 10000));
    emit w.ctx().programmingViewRequested();
    auto* pestanyes = w.findChild<QTabWidget*>("PCProgramacio");
    ASSERT_NE(pestanyes, nullptr);
    pestanyes->setCurrentWidget(w.findChild<QWidget*>("TSPortes"));
    QTableWidget* tel = w.accesos().telefons();
    QTableWidget* usu = w.accesos().usuaris();
    // The mouse events below are aimed at cell positions, so both grids have to be on screen
    // first.
    ASSERT_TRUE(esperaFins([&] { return tel->isVisible() && usu->isVisible(); }, 3000));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // visualRect answers in viewport coordinates, hence the clicks go to viewport() and not to the
    // table itself.
    auto centre = [](QTableWidget* g, int col) { return g->visualRect(g->model()->index(0, col)).center(); };
    // Typed (or pasted) into the cell's editor over its text and confirmed with Return.
    auto escriu = [&](QTableWidget* g, int col, const QString& text, bool enganxa) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, col));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(g, col));
        QLineEdit* e = nullptr;
        // Qt keeps cell editors as children of the viewport, and a closed one may linger hidden
        // until it is deleted, so only a visible one is taken.
        for (QLineEdit* l : g->viewport()->findChildren<QLineEdit*>())
            if (l->isVisible())
                e = l;
        ASSERT_NE(e, nullptr);
        // With the old text selected, the new text replaces it instead of being added to it.
        e->selectAll();
        if (enganxa) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(e, text);
        }
        QTest::keyClick(e, Qt::Key_Return);
    };
    // Columns here are 1 number, 2 name, 3 tick and 4 buttons. The number is also the key of its
    // node, so typing 611222333 changes the path saved to. For a user, "1,2" gives b1 and b2 true
    // with numButtonsEnabled 2, while "3" gives b3 alone and a count of 1.
    const struct {
        const char* nom;
        bool usuaris;
        int col;
        const char* text;   // nullptr: a tick
        bool enganxa;
        const char* cami;   // the node the row is saved to
        const char* guardat;
    } casos[] = {
        {"telephone name typed", false, 2, "Conserje", false, "Equipments/K0001/MobileNumbers/600111222",
         R"({"Button":"1","Enabled":true,"UserName":"Conserje"})"},
        {"telephone name pasted", false, 2, "Vecino", true, "Equipments/K0001/MobileNumbers/600111222",
         R"({"Button":"1","Enabled":true,"UserName":"Vecino"})"},
        {"telephone number typed", false, 1, "611222333", false, "Equipments/K0001/MobileNumbers/611222333",
         R"({"Button":"1","Enabled":true,"UserName":"Portero"})"},
        {"telephone ticked off", false, 3, nullptr, false, "Equipments/K0001/MobileNumbers/600111222",
         R"({"Button":"1","Enabled":false,"UserName":"Portero"})"},
        {"user buttons typed", true, 4, "1,2", false, "Users/u1/Modulos/K0001",
         R"({"b1Enabled":true,"b2Enabled":true,"b3Enabled":false,"b4Enabled":false,"enabled":true,"numButtonsEnabled":2})"},
        {"user buttons pasted", true, 4, "3", true, "Users/u1/Modulos/K0001",
         R"({"b1Enabled":false,"b2Enabled":false,"b3Enabled":true,"b4Enabled":false,"enabled":true,"numButtonsEnabled":1})"},
        {"user ticked off", true, 3, nullptr, false, "Users/u1/Modulos/K0001",
         R"({"b1Enabled":true,"b2Enabled":false,"b3Enabled":false,"b4Enabled":false,"enabled":false,"numButtonsEnabled":1})"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nom);
        // Each case starts again from the seed, so nothing saved by the case before it shows in
        // the expected node.
        ASSERT_TRUE(db.load(seed));
        QTableWidget* g = k.usuaris ? usu : tel;
        auto* guardar = w.findChild<QAbstractButton*>(k.usuaris ? "BbGuardarUsuaris" : "BBGuardarTel");
        QTest::mouseClick(w.findChild<QAbstractButton*>(k.usuaris ? "BBLlegirUsuaris" : "BBLlegirTel"), Qt::LeftButton);
        // cellText takes the column before the row and counts the data row as 1, whereas the model
        // index used for clicking counts it as 0.
        ASSERT_EQ(cellText(g, 1, 1), k.usuaris ? "ana@x.com" : "600111222");
        EXPECT_TRUE(guardar->isHidden());
        if (k.text) {
            escriu(g, k.col, QString::fromUtf8(k.text), k.enganxa);
            // The editor hands its text over once back in the event loop.
            ASSERT_TRUE(esperaFins([&] { return cellText(g, k.col, 1) == QString::fromUtf8(k.text); }, 2000));
        } else {
            // A tick needs no editor: one click on the cell changes it.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, k.col));
        }
        ASSERT_TRUE(esperaFins([&] { return guardar->isVisible(); }, 2000));
        // Emptied just before the save, so a PATCH found afterwards can only come from this click.
        db.requests.clear();
        QTest::mouseClick(guardar, Qt::LeftButton);
        EXPECT_TRUE(db.requests.join(" ; ").contains(QStringLiteral("PATCH /") + k.cami)) << db.requests.join(" ; ").toStdString();
        // The whole node is compared, so a save that dropped or altered an unedited field would
        // fail too.
        EXPECT_EQ(db.jsonAt(k.cami), QString::fromUtf8(k.guardat));
        EXPECT_TRUE(guardar->isHidden());   // emptied and read again
    }
}
