// The update relay engine against the local update server, with the communicator on the
// remote link side played by the test through the real reply dispatcher.
#include <gtest/gtest.h>
#include "update/UpdateRelay.h"
#include "update/Xxtea.h"
#include "core/Context.h"
#include "core/LinkSupervisor.h"
#include "core/MessageDlg.h"
#include "core/ReplyDispatcher.h"
#include "core/Timing.h"
#include "support/AppHarness.h"
#include "support/RecordingLink.h"
#include "support/UpdateServer.h"
#include <QElapsedTimer>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace korvel;

namespace {

class Relay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.start());
        server.pointSettingsAt(dir.path());
        setMessageDlgBackend(&boxes);
        setTimeScale(0.05);
        ctx.st.connex_remota = "MQTT";
        remote.attach(ctx);
        ctx.st.identConnectar = "KRV0000001";
        ctx.st.circuit = true;
        ctx.logSink = [this](const QString& s) { log << s; };
        QObject::connect(&ctx.status, &ShellStatus::busyChanged, [this](bool b) { hourglass = b; });
        ctx.TimerLeds.onTimer = [this] { sup.TimerLedsTimer(); };
        ctx.TimerLeds.setEnabled(true);
        ctx.TimerCircuit.setInterval(5000);
        ctx.TimerCircuit.setEnabled(true);
        relay = std::make_unique<UpdateRelay>(ctx);
        // As the main window wires them.
        QObject::connect(&ctx, &Session::updateLine, relay.get(), &UpdateRelay::onDeviceUpdateLine);
        QObject::connect(&ctx, &Session::updateLinkCloseRequested, relay.get(), &UpdateRelay::disconnectAsync);
        QObject::connect(relay.get(), &UpdateRelay::progress, [this](const QString& l, int v, int m) {
            label = l;
            if (v >= 0)
                bar = v;
            barMax = m;
        });
    }
    void TearDown() override
    {
        relay.reset();
        ctx.TimerLeds.setEnabled(false);
        setTimeScale(1.0);
        setMessageDlgBackend(nullptr);
    }
    // The relay's server at `port` on this machine.
    void usaPort(quint16 port)
    {
        auto cfg = relay->config();
        cfg.port = port;
        relay->setConfig(cfg);
    }
    // Starts a version query, which returns at once, and waits for the list it tells.
    static QString busca(UpdateRelay& r, const upd::QueryInfo& q, bool* ended = nullptr)
    {
        QString list;
        int told = 0;
        const auto c = QObject::connect(&r, &UpdateRelay::versionsFound, [&](const QString& l) {
            list = l;
            ++told;
        });
        EXPECT_TRUE(r.BuscaVersions("Tots", q));
        const bool done = esperaFins([&] { return told > 0; }, scaledMs(15000) + 3000);
        EXPECT_TRUE(done);
        deixaCorrer(400);
        EXPECT_EQ(told, 1);
        QObject::disconnect(c);
        if (ended)
            *ended = done;
        return list;
    }
    // The communicator's side: a line as it arrives on the remote link.
    void device(const QString& line) { dispatcher.dispatchRemoteMessage(line + "\r"); }
    bool idle() const
    {
        return !relay->busy() && !hourglass && ctx.st.tempsActu == 0 && ctx.TimerCircuit.enabled();
    }
    // Plays the communicator through a whole image: requests each block, checks it.
    void playBlocks(int count, int blockSize)
    {
        for (int n = 0; n < count; ++n) {
            const int before = int(remote.arrays.size());
            device(QStringLiteral("+U%1").arg(n, 3, 16, QLatin1Char('0')).toUpper());
            ASSERT_TRUE(esperaFins([&] { return remote.arrays.size() > before; }, 3000)) << "block " << n;
            const QByteArray head = QStringLiteral("+U%1").arg(n, 3, 16, QLatin1Char('0')).toUpper().toLatin1();
            EXPECT_EQ(remote.arrays.last(), head + server.image().mid(n * blockSize, blockSize)) << n;
        }
    }

    QTemporaryDir dir;
    UpdateServer server;
    RecordingMessageDlg boxes;
    Context ctx;
    RecordingLink remote;   // its byte blocks are the update's blocks
    LinkSupervisor sup{ctx};
    ReplyDispatcher dispatcher{ctx};
    std::unique_ptr<UpdateRelay> relay;
    QStringList log;
    bool hourglass = false;
    QString label;
    int bar = -1, barMax = -1;
};

upd::QueryInfo info() { return {"KRV0000001", "Korvel_v8.7.12", "HW3.1", "E", "I", "R", ""}; }

} // namespace

TEST_F(Relay, VersionQuery)
{
    server.setVersionList("v9.1.0,Nueva version,65536|v9.0.0,Anterior,60000|");
    QStringList lists;
    QObject::connect(relay.get(), &UpdateRelay::versionsFound, [&](const QString& l) {
        lists << l;
        EXPECT_FALSE(relay->busy());   // told once the query has ended
    });
    // The call returns at once: the query goes on with the hourglass showing.
    ASSERT_TRUE(relay->BuscaVersions("Tots", info()));
    EXPECT_TRUE(relay->busy());
    EXPECT_TRUE(hourglass);
    EXPECT_TRUE(lists.isEmpty());
    ASSERT_TRUE(esperaFins([&] { return !lists.isEmpty(); }, 3000));
    EXPECT_EQ(lists, QStringList{"v9.1.0,Nueva version,65536|v9.0.0,Anterior,60000|"});
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received()[0], xxtea::withCrc("zq+nver:#0Tots#1KRV0000001#2Korvel_v8.7.12#3HW3.1#7E#8I#9R#A"));
    EXPECT_EQ(server.crcFailures(), 0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(relay->busy());
    EXPECT_FALSE(hourglass);
    for (const QString& l : log)
        EXPECT_FALSE(l.contains(server.key())) << l.toStdString();
}

TEST_F(Relay, VersionQueryFailures)
{
    struct Case {
        const char* what;
        std::function<void(UpdateServer&, UpdateRelay&)> knob;
        QString box;
    } cases[] = {
        {"refused", [](UpdateServer& s, UpdateRelay&) { s.setRefuse(true); }, "No se ha encontrado ninguna actualización"},
        {"silent", [](UpdateServer& s, UpdateRelay&) { s.setSilent(true); }, "Error en la conexión TCP: \r\nRead timed out"},
        {"bad CRC", [](UpdateServer& s, UpdateRelay&) { s.setBadCrcReplies(1); }, "Los datos recibidos para la actualización son incorrectos"},
        {"wrong identifier", [](UpdateServer& s, UpdateRelay&) { s.setReplyIdentifier("KRV9"); }, "No se ha podido conectar a internet"},
        {"empty list", [](UpdateServer& s, UpdateRelay&) { s.setVersionList(""); }, " No hay una nueva actualización"},
        {"item without bar", [](UpdateServer& s, UpdateRelay&) { s.setVersionList("v9,Nueva,10"); }, "v9,Nueva,10"},
        {"split reply", [](UpdateServer& s, UpdateRelay&) { s.setSplitNext(true); }, ""},
        {"not configured", [](UpdateServer&, UpdateRelay& r) { auto c = r.config(); c.host.clear(); r.setConfig(c); },
         upd::kNotConfigured},
    };
    for (const auto& c : cases) {
        UpdateServer s(server.key());
        ASSERT_TRUE(s.start());
        UpdateRelay r(ctx);
        auto cfg = r.config();
        cfg.port = s.port();
        r.setConfig(cfg);
        c.knob(s, r);
        boxes.shown.clear();
        const QString list = busca(r, info());
        if (c.box.isEmpty()) {
            EXPECT_EQ(list, s.image().isEmpty() ? "" : "v9.1.0,Nueva version,65536|") << c.what;
            EXPECT_TRUE(boxes.shown.empty()) << c.what;
        } else {
            EXPECT_TRUE(list.isEmpty()) << c.what;
            ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
            EXPECT_EQ(boxes.shown[0].msg, c.box) << c.what;
        }
        EXPECT_FALSE(r.busy()) << c.what;
        EXPECT_FALSE(hourglass) << c.what;
    }
}

TEST_F(Relay, WholeUpdate)
{
    ASSERT_TRUE(relay->startUpdate("v9.1.0", "Nueva version"));
    // Opening: the hourglass shows; the link timer stops once the link is open.
    EXPECT_TRUE(relay->running());
    EXPECT_TRUE(hourglass);
    EXPECT_TRUE(log.contains(" Connectar TCP Actualització"));
    ASSERT_TRUE(esperaFins([&] { return !remote.texts.isEmpty(); }, 3000));
    EXPECT_FALSE(ctx.TimerCircuit.enabled());
    EXPECT_EQ(remote.texts, QStringList{"zq+act=1024,65536,0,0\r"});
    EXPECT_EQ(server.received().value(0), xxtea::withCrc("zq+act:KRV0000001,,v9.1.0(Nueva version),1024"));
    EXPECT_EQ(relay->totalpack(), 65);
    EXPECT_EQ(label, "VERSION : v9.1.0(Nueva version)\r\n\r\n Iniciando la actualización ...");
    EXPECT_EQ(bar, 0);
    EXPECT_EQ(barMax, 65);
    EXPECT_TRUE(log.contains(" El fitxer v9.1.0(Nueva version) té 65536 bytes"));

    playBlocks(64, 1024);
    EXPECT_EQ(label, "VERSION : v9.1.0(Nueva version)\r\n\r\nEnvío ... (Bloque 64 / 65)");
    EXPECT_EQ(bar, 64);
    // The block requests reached the server unchanged, in order.
    EXPECT_EQ(server.receivedCount("+U"), 64);
    EXPECT_EQ(server.received().value(27), "+U01A");

    device("+UFF1");
    ASSERT_TRUE(esperaFins([&] { return label.contains("Error en el inicio"); }, 3000));
    EXPECT_EQ(label, "VERSION : v9.1.0(Nueva version)\r\n\r\nError en el inicio de la trama: 63");
    EXPECT_TRUE(relay->running());

    device("+UFFF");
    ASSERT_TRUE(esperaFins([&] { return !boxes.shown.empty(); }, 3000));
    EXPECT_EQ(boxes.shown[0].titol, "ACTUALIZACION");
    EXPECT_EQ(boxes.shown[0].msg, "\r\nKorvel actualizado a la versión v9.1.0(Nueva version)");
    EXPECT_EQ(remote.disconnects, 1);
    EXPECT_TRUE(esperaFins([&] { return server.received().contains("+UFFF"); }, 2000));
    EXPECT_TRUE(idle());
    EXPECT_TRUE(esperaFins([&] { return !server.clientConnected(); }, 2000));
    EXPECT_EQ(server.crcFailures(), 0);
}

TEST_F(Relay, UpdateFailures)
{
    const QString cortat = "Se ha cortado la comunicación entre el equipo Korvel y el servidor de actualizaciones";
    struct Case {
        const char* what;
        std::function<void(UpdateServer&)> knob;
        int blocks;           // blocks the communicator asks for
        QString endLine;      // then this line (if any)
        QString titol, msg;   // the box
        bool startSent;       // the start line reached the communicator
    } cases[] = {
        {"server silent", [](UpdateServer& s) { s.setSilent(true); }, 0, "", "ERROR", "ERROR EN LA ACTUALIZACION\r\n" + cortat, false},
        {"server closes mid-update", [](UpdateServer& s) { s.setCloseAfterBlocks(3); }, 3, "", "ERROR", "ERROR EN LA ACTUALIZACION\r\n" + cortat, true},
        {"three-field start reply", [](UpdateServer& s) { s.setStartFields("1024,65536,0"); }, 0, "", "ERROR", "ERROR EN LA ACTUALIZACION\r\n1024,65536,0", false},
        {"block size 0", [](UpdateServer& s) { s.setStartFields("0,65536,0,0"); }, 0, "", "ERROR", "ERROR EN LA ACTUALIZACION\r\n0,65536,0,0", false},
        {"no suffix", [](UpdateServer& s) { s.setNoSuffix(true); }, 0, "", "ERROR",
         "ERROR EN LA ACTUALIZACION\r\nLa información recibida del servidor de actualizaciones es incorrecta\r\nSe cierra la conexión", false},
        {"bad CRC once", [](UpdateServer& s) { s.setBadCrcReplies(1); }, 0, "", "ERROR", "ERROR EN LA ACTUALIZACION\r\n" + cortat, false},
        {"communicator silent", [](UpdateServer&) {}, 2, "", "ERROR", "ERROR EN LA ACTUALIZACION\r\n" + cortat, true},
        {"done with CRC failure", [](UpdateServer&) {}, 1, "+UFFE", "ACTUALIZACION DEL KORVEL: FALLO DE CRC",
         "\r\nKorvel actualizado a la versión v9.1.0(Nueva version)", true},
        {"unknown end code", [](UpdateServer&) {}, 1, "+UFF7", "ERROR", "ERROR EN LA ACTUALIZACION\r\n+UFF7", true},
        {"split start reply", [](UpdateServer& s) { s.setSplitNext(true); }, 2, "+UFFF", "ACTUALIZACION",
         "\r\nKorvel actualizado a la versión v9.1.0(Nueva version)", true},
        {"two messages in one write", [](UpdateServer& s) { s.setTwoInOneWrite(true); }, 2, "+UFFF", "ACTUALIZACION",
         "\r\nKorvel actualizado a la versión v9.1.0(Nueva version)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateServer s(server.key());
        ASSERT_TRUE(s.start());
        usaPort(s.port());
        c.knob(s);
        boxes.shown.clear();
        remote.texts.clear();
        remote.arrays.clear();
        ASSERT_TRUE(relay->startUpdate("v9.1.0", "Nueva version"));
        if (c.startSent) {
            ASSERT_TRUE(esperaFins([&] { return !remote.texts.isEmpty(); }, 3000));
            for (int n = 0; n < c.blocks; ++n) {
                const int before = int(remote.arrays.size());
                device(QStringLiteral("+U%1").arg(n, 3, 16, QLatin1Char('0')).toUpper());
                ASSERT_TRUE(esperaFins([&] { return remote.arrays.size() > before; }, 3000)) << n;
            }
            if (!c.endLine.isEmpty())
                device(c.endLine);
        }
        ASSERT_TRUE(esperaFins([&] { return !boxes.shown.empty(); }, 5000));
        EXPECT_EQ(boxes.shown[0].titol.toStdString(), c.titol.toStdString());
        EXPECT_EQ(boxes.shown[0].msg.toStdString(), c.msg.toStdString());
        if (!c.startSent) {
            EXPECT_TRUE(remote.texts.isEmpty());
        }
        EXPECT_TRUE(esperaFins([&] { return idle(); }, 2000));
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
}

TEST_F(Relay, CrcToleranceDuringUpdate)
{
    ASSERT_TRUE(relay->startUpdate("v9.1.0", "Nueva version"));
    ASSERT_TRUE(esperaFins([&] { return !remote.texts.isEmpty(); }, 3000));
    const QByteArray bad = "zq+info{=}00000000";
    relay->handleServerMessage(bad);
    EXPECT_TRUE(log.contains(" CRC no coincideix: zq+info{=}00000000"));
    EXPECT_EQ(ctx.st.tempsActu, 300);
    relay->handleServerMessage(xxtea::toLink(xxtea::withCrc("zq+info")));
    relay->handleServerMessage(bad);
    EXPECT_EQ(ctx.st.tempsActu, 300);   // a good one between restored the tolerance
    relay->handleServerMessage(bad);
    EXPECT_EQ(ctx.st.tempsActu, 1000);
    ASSERT_TRUE(esperaFins([&] { return !boxes.shown.empty(); }, 3000));
    EXPECT_TRUE(boxes.shown[0].msg.contains("La información recibida del servidor de actualizaciones es incorrecta"));
    EXPECT_TRUE(esperaFins([&] { return idle(); }, 2000));
}

TEST_F(Relay, LinkFailureAtStart)
{
    server.setRefuse(true);
    // The refusal comes after the call has returned, the hourglass showing meanwhile.
    ASSERT_TRUE(relay->startUpdate("v9.1.0", "Nueva version"));
    EXPECT_TRUE(hourglass);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(esperaFins([&] { return !boxes.shown.empty(); }, 3000));
    deixaCorrer(400);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].titol, "ACTUALIZACION");
    EXPECT_TRUE(boxes.shown[0].msg.contains("Compruebe que el puerto del PC"));
    EXPECT_TRUE(idle());
    EXPECT_TRUE(log.contains(" Connectar TCP Actualització"));
}

namespace {
// A server that answers the first request with bytes that begin no message (in one write
// or in 1 kB writes), then, as the case asks, a whole reply or half of one and the close.
class HostileServer : public QObject {
public:
    HostileServer(const QByteArray& key, int junkBytes, int piece) : key_(key), junk_(junkBytes, '\0'), piece_(piece)
    {
        uint32_t x = uint32_t(junkBytes);
        for (char& c : junk_) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    void thenReply(const QString& text) { after_ = xxtea::encrypt(xxtea::toLink(xxtea::withCrc(text)), key_); }
    void thenHalfAndClose()
    {
        after_ = xxtea::encrypt(QByteArray(1029, 'u'), key_).left(500);
        close_ = true;
    }
    int junkBytes() const { return int(junk_.size()); }

private:
    void answer(QTcpSocket* s)
    {
        s->readAll();
        if (answered_)
            return;
        answered_ = true;
        for (int off = 0; off < junk_.size(); off += piece_) {
            s->write(junk_.mid(off, piece_));
            s->flush();
        }
        s->write(after_);
        if (close_)
            s->disconnectFromHost();
    }
    QByteArray key_, junk_, after_;
    int piece_;
    bool close_ = false;
    bool answered_ = false;
    QTcpServer server_;
};

QString descartats(int n) { return QStringLiteral(" Dades descartades del servidor d'actualitzacions: %1 bytes").arg(n); }
} // namespace

// Garbage from the server never holds the query past its time-out, counted from the
// request; a reply after it still counts; a close in mid-message ends the query.
TEST_F(Relay, VersionQueryAgainstGarbage)
{
    const QString list = "v9.1.0,Nueva version,65536|";
    const QString reply = "zq+nver KRV0000001=" + list;
    struct Case {
        const char* what;
        int junk, piece;
        std::function<void(HostileServer&)> then;
        QString result, box;
    } cases[] = {
        {"16 kB in one write", 16 << 10, 16 << 10, nullptr, "", "Error en la conexión TCP: \r\nRead timed out"},
        {"1 MB in one write", 1 << 20, 1 << 20, nullptr, "", "Error en la conexión TCP: \r\nRead timed out"},
        {"1 MB in 1 kB writes", 1 << 20, 1 << 10, nullptr, "", "Error en la conexión TCP: \r\nRead timed out"},
        {"a reply after 64 kB", 64 << 10, 64 << 10, [&](HostileServer& h) { h.thenReply(reply); }, list, ""},
        {"a reply after 64 kB in 1 kB writes", 64 << 10, 1 << 10, [&](HostileServer& h) { h.thenReply(reply); }, list, ""},
        {"half a message and the close", 16 << 10, 1 << 10, [](HostileServer& h) { h.thenHalfAndClose(); }, "",
         "Error en la conexión TCP: \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostileServer h(server.key(), c.junk, c.piece);
        if (c.then)
            c.then(h);
        usaPort(h.port());
        boxes.shown.clear();
        log.clear();
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(busca(*relay, info()), c.result);
        EXPECT_LT(t.elapsed(), scaledMs(10000) + 2000);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(log.count(descartats(c.junk)), 1);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_TRUE(boxes.shown[0].msg.startsWith(c.box)) << boxes.shown[0].msg.toStdString();
            EXPECT_EQ(log.filter(" Dades descartades").size(), 1);
        }
        EXPECT_FALSE(relay->busy());
    }
}

// During an update, garbage ends it through the watchdog set at the request, unless a
// valid start reply follows it.
TEST_F(Relay, UpdateAgainstGarbage)
{
    const QString cortat = "ERROR EN LA ACTUALIZACION\r\nSe ha cortado la comunicación entre el equipo Korvel y el "
                           "servidor de actualizaciones";
    struct Case {
        const char* what;
        int junk, piece;
        std::function<void(HostileServer&)> then;
        bool started;
    } cases[] = {
        {"256 kB in one write", 256 << 10, 256 << 10, nullptr, false},
        {"1 MB in 1 kB writes", 1 << 20, 1 << 10, nullptr, false},
        {"a start reply after 64 kB in 1 kB writes", 64 << 10, 1 << 10,
         [](HostileServer& h) { h.thenReply("zq+act=1024,65536,0,0\r"); }, true},
        {"half a message and the close", 16 << 10, 16 << 10, [](HostileServer& h) { h.thenHalfAndClose(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostileServer h(server.key(), c.junk, c.piece);
        if (c.then)
            c.then(h);
        usaPort(h.port());
        boxes.shown.clear();
        remote.texts.clear();
        log.clear();
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(relay->startUpdate("v9.1.0", "Nueva version"));
        ASSERT_TRUE(esperaFins([&] { return !boxes.shown.empty(); }, scaledMs(30000) + 5000));
        EXPECT_LT(t.elapsed(), scaledMs(30000) + 3000);
        EXPECT_EQ(boxes.shown[0].titol, "ERROR");
        EXPECT_EQ(boxes.shown[0].msg, cortat);
        EXPECT_EQ(remote.texts, c.started ? QStringList{"zq+act=1024,65536,0,0\r"} : QStringList{});
        EXPECT_TRUE(esperaFins([&] { return idle(); }, 2000));
        EXPECT_EQ(log.filter(" Dades descartades").size(), 1);
    }
}

namespace {
// What a case does while the server holds its answer back, and how the query must end.
struct During {
    const char* what;
    std::function<void(UpdateServer&)> act;   // run from a timer while the answer is held
    bool release;                      // then the server lets its answer go
    QString list;                      // the result told
    QString box;                       // the start of the one box shown, or none
};
} // namespace

// While the relay waits for the server, the rest of the program runs on as usual: a line
// from the communicator is dispatched when it arrives, not after the wait, and every way
// the wait ends leaves the relay idle with no hourglass.
TEST_F(Relay, InterleavingsDuringTheVersionQuery)
{
    const QString list = "v9.1.0,Nueva version,65536|";
    QStringList events;
    QObject::connect(&ctx, &Session::statusFrame, [&](const QString&) {
        events << (relay->busy() ? "frame while busy" : "frame");
    });
    const During cases[] = {
        {"a status frame", [&](UpdateServer&) { device("{#0001;0002;0003}"); }, true, list, ""},
        {"a version reply",
         [&](UpdateServer&) {
             device("+vEr:Korvel_v8.7.12,KRV0000001,HW3.1,0000");
             events << (ctx.st.StrCom.startsWith("+vEr:") && relay->busy() ? "reply while busy" : "reply");
         },
         true, list, ""},
        {"the server closes", [](UpdateServer& s) { s.closeClients(); }, false, "", "Error en la conexión TCP: \r\n"},
        {"the time runs out", nullptr, false, "", "Error en la conexión TCP: \r\nRead timed out"},
        {"a second search",
         [&](UpdateServer&) { events << (relay->BuscaVersions("Tots", info()) ? "second ran" : "second ignored"); },
         true, list, ""},
        {"the update link is told to end", [&](UpdateServer&) { emit ctx.updateLinkCloseRequested(); }, true, list, ""},
    };
    ctx.st.inf = true;   // status frames accepted
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateServer s(server.key());
        ASSERT_TRUE(s.start());
        s.setHold(true);
        usaPort(s.port());
        boxes.shown.clear();
        events.clear();
        QStringList told;
        const auto conn = QObject::connect(relay.get(), &UpdateRelay::versionsFound, [&](const QString& l) {
            told << l;
            events << "told";
        });
        ASSERT_TRUE(relay->BuscaVersions("Tots", info()));
        events << "returned";
        ASSERT_TRUE(esperaFins([&] { return s.received().size() == 1; }, 3000));
        if (c.act) {
            // From the event loop, as a line from the link or a click would come.
            bool ran = false;
            QTimer::singleShot(0, [&] {
                c.act(s);
                ran = true;
            });
            ASSERT_TRUE(esperaFins([&] { return ran; }, 3000));
        }
        if (c.release)
            s.release();
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(esperaFins([&] { return !told.isEmpty(); }, scaledMs(10000) + 3000));
        deixaCorrer(400);
        QObject::disconnect(conn);
        EXPECT_EQ(told, QStringList{c.list});
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_TRUE(boxes.shown[0].msg.startsWith(c.box)) << boxes.shown[0].msg.toStdString();
        }
        EXPECT_EQ(s.connections(), 1);
        EXPECT_EQ(s.receivedCount("zq+nver:"), 1);
        EXPECT_EQ(events.value(0), "returned");
        EXPECT_EQ(events.last(), "told");
        if (QLatin1String(c.what) == QLatin1String("a status frame"))
            EXPECT_EQ(events, QStringList({"returned", "frame while busy", "told"}));
        if (QLatin1String(c.what) == QLatin1String("a version reply"))
            EXPECT_EQ(events, QStringList({"returned", "reply while busy", "told"}));
        if (QLatin1String(c.what) == QLatin1String("a second search"))
            EXPECT_EQ(events, QStringList({"returned", "second ignored", "told"}));
        EXPECT_FALSE(relay->busy());
        EXPECT_FALSE(hourglass);
        EXPECT_FALSE(ctx.status.busy());
    }
}

// The update link's opening: a second start is refused, the link told to end gives the
// opening up, and the relay's end ends the wait; each leaves no hourglass.
TEST_F(Relay, InterleavingsDuringTheLinkOpening)
{
    struct Case {
        const char* what;
        std::function<void()> act;   // right after the start, before the link opens
        bool opens;                        // the start request still reaches the server
    } cases[] = {
        {"a second start", [&] { EXPECT_FALSE(relay->startUpdate("v9.0.0", "Anterior")); }, true},
        {"a second search", [&] { EXPECT_FALSE(relay->BuscaVersions("Tots", info())); }, true},
        {"the update link is told to end", [&] { emit ctx.updateLinkCloseRequested(); }, false},
        {"the relay ends", [&] { relay.reset(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!relay) {
            relay = std::make_unique<UpdateRelay>(ctx);
            QObject::connect(&ctx, &Session::updateLine, relay.get(), &UpdateRelay::onDeviceUpdateLine);
            QObject::connect(&ctx, &Session::updateLinkCloseRequested, relay.get(), &UpdateRelay::disconnectAsync);
        }
        UpdateServer s(server.key());
        ASSERT_TRUE(s.start());
        usaPort(s.port());
        boxes.shown.clear();
        remote.texts.clear();
        ASSERT_TRUE(relay->startUpdate("v9.1.0", "Nueva version"));
        EXPECT_TRUE(relay->opening());
        EXPECT_TRUE(hourglass);
        c.act();
        if (c.opens) {
            ASSERT_TRUE(esperaFins([&] { return !remote.texts.isEmpty(); }, 3000));
            EXPECT_EQ(s.receivedCount("zq+act:"), 1);
            EXPECT_EQ(relay->versioActu(), "v9.1.0(Nueva version)");
            relay->disconnectAsync();
        } else {
            deixaCorrer(2000);
            EXPECT_TRUE(s.received().isEmpty());
            EXPECT_TRUE(remote.texts.isEmpty());
        }
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(hourglass);
        EXPECT_FALSE(ctx.status.busy());
        if (relay) {
            EXPECT_FALSE(relay->busy());
            EXPECT_TRUE(esperaFins([&] { return idle(); }, 2000));
        }
    }
}

// The relay's end in the middle of a version query leaves no hourglass behind.
TEST_F(Relay, EndDuringTheVersionQuery)
{
    server.setHold(true);
    ASSERT_TRUE(relay->BuscaVersions("Tots", info()));
    ASSERT_TRUE(esperaFins([&] { return server.received().size() == 1; }, 3000));
    EXPECT_TRUE(hourglass);
    relay.reset();
    EXPECT_FALSE(hourglass);
    EXPECT_FALSE(ctx.status.busy());
    server.release();
    deixaCorrer(400);
    EXPECT_TRUE(boxes.shown.empty());
}

namespace {
// A listening socket that never accepts, its queue filled: a further connection attempt
// stays unanswered. Port 0 when that could not be arranged here.
class FullBacklog {
public:
    FullBacklog()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd_, 0) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        const quint16 port = ntohs(a.sin_port);
        for (int i = 0; i < 8; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(QHostAddress::LocalHost, port);
            const bool up = s->waitForConnected(200);
            fillers_.push_back(std::move(s));
            if (!up) {
                port_ = port;   // this one hangs: so will the next
                return;
            }
        }
    }
    ~FullBacklog()
    {
        fillers_.clear();
        if (fd_ >= 0)
            ::close(fd_);
    }
    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
    std::vector<std::unique_ptr<QTcpSocket>> fillers_;
};
} // namespace

// A server that never completes the connection: the query and the link opening end at
// their connect time-out, counted from the request, and leave the relay idle.
TEST_F(Relay, ConnectTimeOut)
{
    FullBacklog b;
    if (!b.port())
        GTEST_SKIP() << "no unanswered connection could be arranged";
    usaPort(b.port());
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(busca(*relay, info()), "");
    EXPECT_GE(t.elapsed(), scaledMs(5000) - 20);
    EXPECT_LT(t.elapsed(), scaledMs(5000) + 2000);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, "No se ha podido establecer la comunicación con el servidor\r\n");
    EXPECT_FALSE(hourglass);

    boxes.shown.clear();
    t.restart();
    ASSERT_TRUE(relay->startUpdate("v9.1.0", "Nueva version"));
    ASSERT_TRUE(esperaFins([&] { return !boxes.shown.empty(); }, scaledMs(5000) + 2000));
    EXPECT_GE(t.elapsed(), scaledMs(5000) - 20);
    EXPECT_EQ(boxes.shown[0].titol, "ACTUALIZACION");
    EXPECT_TRUE(boxes.shown[0].msg.startsWith("Error de conexión con el servidor de actualizaciones: "))
        << boxes.shown[0].msg.toStdString();
    EXPECT_TRUE(esperaFins([&] { return idle(); }, 2000));
}
