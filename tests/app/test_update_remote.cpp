// A firmware update over the remote link: the real broker, the simulated communicator
// behind it and the local update server.
#include <gtest/gtest.h>
#include "app/MainWindow.h"
#include "update/UpdateRelay.h"
#include "update/UpdateScreen.h"
#include "core/LinkSupervisor.h"
#include "core/MessageDlg.h"
#include "core/MqttLink.h"
#include "core/Timing.h"
#include "support/AppHarness.h"
#include "support/Broker.h"
#include "support/MqttSimPeer.h"
#include "support/SimDevice.h"
#include "support/UpdateServer.h"
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace korvel;

TEST(UpdateRemote, WholeUpdateThroughTheBroker)
{
    Broker broker;
    ASSERT_TRUE(broker.start()) << broker.output().toStdString();
    SimDevice dev;
    dev.setFrameInterval(0);
    MqttSimPeer peer{dev};
    ASSERT_TRUE(peer.start(broker, dev.identifier()));
    escriuPortAlsAjustos(QString());
    QTemporaryDir dir;
    UpdateServer server;
    ASSERT_TRUE(server.start());
    server.setImageSize(8 * 1024 + 100);
    server.pointSettingsAt(dir.path());
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    setTimeScale(0.05);
    {
        TFPrincipalKorvelES w;
        w.show();
        connectaRemot(w, broker, dev.identifier());
        ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && w.ctx().st.circuittrobat; }, 10000));

        auto* bar = w.findChild<QWidget*>("PBotons");
        for (int i = 0; i < 11; ++i)
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(w.findChild<QPushButton*>("BBuscarVersions"), Qt::LeftButton);
        ASSERT_TRUE(esperaFins([&] { return !w.updateRelay().busy(); }, 10000));
        ASSERT_EQ(w.actualitzacions()->rowCount(), 1);
        QTest::mouseClick(w.findChild<QPushButton*>("BDescarregar1"), Qt::LeftButton);
        ASSERT_TRUE(esperaFins([&] { return boxes.count("Korvel actualizado a la versión") > 0; }, 30000))
            << dev.updateBlocks();
        EXPECT_TRUE(server.received().value(1).startsWith(QStringLiteral("zq+act:") + dev.identifier() + ",uid-test,v9"));
        EXPECT_EQ(dev.updateImage(), server.image());
        EXPECT_EQ(dev.updateStartLine(), QStringLiteral("zq+act=1024,%1,0,0\r").arg(8 * 1024 + 100));
        // Each block went unchanged on the config topic.
        const QString cfg = QStringLiteral("scfg/") + dev.identifier() + QStringLiteral("/. ");
        for (int n = 0; n < 9; ++n) {
            const QByteArray blk = QStringLiteral("+U%1").arg(n, 3, 16, QLatin1Char('0')).toUpper().toLatin1() +
                                   server.image().mid(n * 1024, 1024);
            EXPECT_TRUE(peer.received().contains(cfg + QString::fromLatin1(blk))) << n;
        }
        EXPECT_EQ(server.receivedCount("+UFFF"), 1);
        EXPECT_TRUE(esperaFins([&] { return !w.updateRelay().busy() && w.ctx().st.tempsActu == 0; }, 3000));
    }
    setTimeScale(1.0);
    setMessageDlgBackend(nullptr);
    usaAjustosDelRepositori();
}
