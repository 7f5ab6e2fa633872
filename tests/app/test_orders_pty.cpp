// Panel orders through the whole main window on the serial link: the simulated
// communicator on a pseudo-terminal, an AE/SA panel, and the database stand-in.
#include <gtest/gtest.h>
#include "cloud/CloudTestUtil.h"
#include "support/AppHarness.h"
#include "support/RtdbStandIn.h"
#include "support/SimDevice.h"
#include "app/MainWindow.h"
#include "cloud/CloudGate.h"
#include "core/MessageDlg.h"
#include "core/ui/Ui.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace korvel;

class OrdersPty : public ProgramaAmbSimulador {};

TEST_F(OrdersPty, AesaRearmAndOutputToggle)
{
    RtdbStandIn db;
    ASSERT_TRUE(db.start());
    SimDevice& dev = sim.device();
    dev.setModel(QStringLiteral("AE/SA"));
    dev.setFrameInterval(100);
    SimDevice::LiveState viu;
    // Third output on, the others off. That is why ES3 has to turn red first and its click then
    // sends "..0.", while ES1 starts off and sends "1...": the dots stand in the places the order
    // does not touch.
    viu.outputs = QStringLiteral("0010");
    dev.setRecord("2", SimDevice::liveStateRecord(viu));
    dev.setRecord("A2", QStringLiteral("A2x1|0|0|0:7=Sala|||"));
    TFPrincipalKorvelES w;
    w.cloudGate = nullptr;
    w.cloud().client().setConfig(test::dbOnly(db.url()));
    w.cloud().client().setSession(test::fakeToken(QStringLiteral("uid-test")), QString(), QStringLiteral("uid-test"));
    w.ctx().st.token = w.cloud().client().token();
    w.ctx().st.CodiReg = QStringLiteral("uid-test");
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    auto* memo = w.findChild<QTextEdit*>("MAguiInfo");
    ASSERT_TRUE(esperaFins([&] { return memo && memo->toPlainText().contains("0007  Sala"); }, 8000));

    w.ctx().st.tempsRearme = QDateTime::currentDateTime().addSecs(-10);
    // Emptied so that the later count of two covers the rearm alone and not boxes shown while
    // connecting.
    boxes.shown.clear();
    boxes.answers = {mbOk};
    w.findChild<QPushButton*>("SBRearme")->click();
    ASSERT_TRUE(esperaFins([&] { return index("zq+ord=Rearme") >= 0; }, 5000));
    // Read with no further wait: the event has to be stored by the time the command is seen on the
    // device.
    const JValue ev = db.at(QStringLiteral("Events/") + dev.identifier());
    ASSERT_EQ(ev.members.size(), 1u);
    EXPECT_EQ(ev.members[0].second.member(QStringLiteral("MessageTxt"))->text, QStringLiteral("Rearmando la Central desde PC"));
    EXPECT_EQ(ev.members[0].second.member(QStringLiteral("EventId"))->text, QStringLiteral("77000"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].msg, QStringLiteral("Rearmando la Central desde PC"));

    // The output boxes: by their colour, on ("..1.") or off.
    auto* es3 = w.findChild<QLineEdit*>("ES3");
    auto* es1 = w.findChild<QLineEdit*>("ES1");
    // Red has to arrive before the click, because the order sent depends on the state the box
    // shows at that moment.
    ASSERT_TRUE(esperaFins([&] { return es3->palette().color(QPalette::Base) == QColor(Qt::red); }, 5000));
    boxes.answers = {mbOk};
    QTest::mouseClick(es3, Qt::LeftButton);
    ASSERT_TRUE(esperaFins([&] { return index("zq+sor=..0.") >= 0; }, 5000));
    boxes.answers = {mbOk};
    QTest::mouseClick(es1, Qt::LeftButton);
    ASSERT_TRUE(esperaFins([&] { return index("zq+sor=1...") >= 0; }, 5000));
    // The next live state shows the change.
    EXPECT_TRUE(esperaFins([&] { return es1->palette().color(QPalette::Base) == QColor(Qt::red)
                                        && es3->palette().color(QPalette::Base) != QColor(Qt::red); }, 5000));
}
