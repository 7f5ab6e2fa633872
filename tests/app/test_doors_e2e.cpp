// Doors end to end: the whole main window against the simulated communicator reporting
// "Puertas" on a pseudo-terminal, with the door rights in the database stand-in.
#include "../cloud/CloudTestUtil.h"
#include "app/MainWindow.h"
#include "cloud/CloudGate.h"
#include "cloud/Portes.h"
#include "cloud/Accesos.h"
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "support/RtdbStandIn.h"
#include "support/SimDevice.h"
#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace korvel;

// Adds nothing to the base fixture. The window is built inside the test because its cloud client,
// state and door screen have to be prepared before it is shown.
class DoorsE2E : public ProgramaAmbSimulador {};

TEST_F(DoorsE2E, LayoutNamesStateAndASerialClick)
{
    RtdbStandIn db;
    ASSERT_TRUE(db.start());
    // Grants uid1 both door buttons on K0001. The identifier must match the one given to the
    // simulated device below, since the rights are looked up under it.
    ASSERT_TRUE(db.load(R"({"Users":{"uid1":{"Modulos":{"K0001":{"b1Enabled":true,"b2Enabled":true,"numButtonsEnabled":2,"enabled":true}}}},
        "Equipments":{"K0001":{"Users":{"uid1":true},
          "MobileNumbers":{"600111222":{"UserName":"Portero","Enabled":true,"Button":"1"},"+34699000111":{"UserName":"Jardinero","Enabled":false,"Button":"2"}}}}})"));
    sim.device().setModel("Puertas");
    sim.device().setIdentifier("K0001");
    TFPrincipalKorvelES w;
    w.cloudGate = nullptr;
    CloudClient& c = w.cloud().client();
    // The session is handed over directly, with no sign-in. The program state keeps its own token
    // and user id, so both are set to the same values as in the client.
    c.setConfig(test::dbOnly(db.url()));
    c.setSession(test::fakeToken("uid1"), QString(), "uid1");
    w.ctx().st.token = c.token();
    w.ctx().st.CodiReg = "uid1";
    // Replaces the connectivity probe, so the result does not depend on the network of the machine
    // running the test.
    w.portes().internet = [] { return true; };
    w.show();
    auto* b1 = w.findChild<QAbstractButton*>("IPBoto1");
    auto* b2 = w.findChild<QAbstractButton*>("IPBoto2");
    // Needs the serial link and the door rights together: button 1 appears only once both have
    // arrived. On failure the panel text and the database requests tell which one was missing.
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !b1->isHidden(); }, 10000))
        << panellEstat(w, 0).toStdString() << " " << db.requests.join(" ; ").toStdString();
    EXPECT_FALSE(b2->isHidden());
    EXPECT_EQ(b1->x(), 64);
    EXPECT_EQ(b2->x(), 312);
    EXPECT_EQ(b1->property("ImageIndex").toInt(), 0);
    EXPECT_TRUE(db.requests.join(" ").contains("GET /Users/uid1/Modulos/K0001.json"));

    // The frame carries four names separated by bars. The first goes to door 1 and the second to
    // door 2, although only two doors are enabled.
    sim.device().pushFrame({"A1:Puerta|Garaje|Patio|Almacen"});
    auto* nom1 = w.findChild<QLabel*>("PBotoNom1");
    auto* estat1 = w.findChild<QLabel*>("PBoto1");
    ASSERT_TRUE(esperaFins([&] { return nom1->text() == "Puerta"; }, 5000)) << nom1->text().toStdString();
    EXPECT_EQ(w.findChild<QLabel*>("PBotoNom2")->text(), "Garaje");
    // Counted after the names have arrived, so any request added by the state frame would show as
    // a difference.
    const int abans = db.requests.size();
    // The device reports the state as "Tancat" and the panel shows it as "Cerrado".
    sim.device().pushFrame({SimDevice::doorRecord(1, "Tancat")});
    ASSERT_TRUE(esperaFins([&] { return estat1->text() == "Cerrado"; }, 5000)) << estat1->text().toStdString();
    EXPECT_EQ(db.requests.size(), abans);   // the frame path asks the cloud nothing
    EXPECT_EQ(b1->property("ImageIndex").toInt(), 0);

    // Door 1 now reads closed, so the click sends the order to open and also records an event in
    // the database.
    b1->click();
    ASSERT_TRUE(esperaFins([&] { return sim.device().received("zq+Obrir1"); }, 5000)) << sim.device().commands().join(" ").toStdString();
    const JValue ev = db.at("Events/K0001");
    // Asserted and not merely expected, because the next line takes the first member.
    ASSERT_EQ(ev.members.size(), 1u);
    const JValue& r = ev.members[0].second;
    EXPECT_EQ(r.member("ClientId")->text, "K0001");
    EXPECT_EQ(r.member("EventId")->text, "77000");
    EXPECT_EQ(r.member("MessageTxt")->text, "Orden de abrir  Puerta");
    // A door whose state panel still reads its first caption gets the close order.
    b2->click();
    EXPECT_TRUE(esperaFins([&] { return sim.device().received("zq+Tancar2"); }, 5000));

    // Pictures of the door view and of the "Accesos" page, when asked for.
    const QString shots = qEnvironmentVariable("KORVEL_SHOTS");
    if (!shots.isEmpty()) {
        esperaFins([] { return false; }, 300);
        w.grab().save(shots + "/doors.png");
        emit w.ctx().programmingViewRequested();
        // The page is found by its tab caption, searching every tab widget of the window, so it
        // does not depend on the page's position.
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
