// A panel table erase on the remote link: a real mosquitto broker and the simulated
// communicator behind it.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/Broker.h"
#include "support/MqttSimPeer.h"
#include "support/SimDevice.h"
#include "app/MainWindow.h"
#include "config/GridTables.h"
#include "config/TableRows.h"
#include "core/LinkSupervisor.h"
#include "core/MessageDlg.h"
#include "core/MqttLink.h"
#include "core/Timing.h"
#include "tables/Tables.h"

#include <QAction>
#include <QTableWidget>

using namespace korvel;

namespace {

// Erases a panel table over MQTT and checks both ends: the messages that reached the peer, and the
// grid after the device confirmed. The window publishes through the broker, MqttSimPeer passes the
// commands to the simulated device, and its replies let the erase finish. The grid is filled by
// hand first, so that its reset can be seen.
TEST(TablesRemote, PanelErasePublishesTheBareCommandsAndResetsOnceErased)
{
    Broker broker;
    SimDevice dev;
    MqttSimPeer peer{dev};
    RecordingMessageDlg boxes;
    ASSERT_TRUE(broker.start()) << broker.output().toStdString();
    dev.setFrameInterval(0);
    dev.setParams({{"9601", "10:1;1;1;AAAA;Uno"}, {"9602", "11:1;1;1;BBBB;Dos"}});
    ASSERT_TRUE(peer.start(broker, dev.identifier()));
    // With no serial port in the settings, the link comes from connectaRemot.
    escriuPortAlsAjustos(QString());
    setMessageDlgBackend(&boxes);
    setTimeScale(0.05);
    {
        // The inner scope destroys the window while the broker, peer and box recorder still exist.
        TFPrincipalKorvelES w;
        w.show();
        connectaRemot(w, broker, dev.identifier());
        ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !w.ctx().st.hardware.isEmpty(); },
                               10000));
        esperaFins([] { return false; }, 300);
        QTableWidget* g = findGrid(&w, GridId::SGCentralBC600);
        // Grid row 1 pairs with parameter 9601 and row 2 with 9602.
        for (int r = 1; r <= 2; ++r)
            Llegir_StringGrid(g, dev.param(rowKey(g, r)), 9600 + r, w.model().data, w.ctx().st.central);

        w.taules().files().BBEsborraEventsBC600Click();
        ASSERT_TRUE(esperaFins([&] { return !w.taules().files().esborrant(); }, 5000));
        // Received messages are compared as topic, space, text. An exact match shows that nothing
        // is wrapped around the command.
        const QString cfg = QStringLiteral("scfg/") + dev.identifier() + QStringLiteral("/. ");
        EXPECT_TRUE(peer.received().contains(cfg + "zq+9500="));
        EXPECT_TRUE(peer.received().contains(cfg + "zq+96xx=0"));
        EXPECT_FALSE(dev.hasParam("9601"));
        EXPECT_EQ(cellText(g, 6, 1), "");
        EXPECT_EQ(boxes.count("No se ha podido borrar"), 0);
    }
    setTimeScale(1.0);
    setMessageDlgBackend(nullptr);
}

} // namespace
