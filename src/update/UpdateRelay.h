#pragma once
// Firmware update relay: asks the update server for the versions that suit the
// communicator and relays an update message by message between the server (one TCP link,
// XXTEA messages) and the communicator (serial or remote link). No image is stored.
//
// The version query and the link opening return at once and go on when the server
// answers or their time runs out (a single-shot timer); busy() holds meanwhile and until
// the result is told. While an update runs (running()), every communicator "+U" line
// handed to onDeviceUpdateLine() goes to the server 200 ms later, in order; each image
// block from the server goes straight to the communicator. The update ends by an end
// code, by the watchdog (State::tempsActu, counted down by the link ticker, which calls
// disconnectAsync()) or by a write failure.
#include "update/UpdateMessages.h"
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTimer>

class QTcpSocket;

namespace korvel {

struct Context;

class UpdateRelay : public QObject {
    Q_OBJECT
public:
    struct Config {
        QString host;
        quint16 port = 5009;
        QByteArray key;     // link key (never logged nor shown)
        bool configured() const { return !host.isEmpty() && !key.isEmpty(); }
        static Config fromProgramSettings();   // UpdateServerHost, UpdateServerPort, UpdateLinkKey
    };

    explicit UpdateRelay(Context& ctx, QObject* parent = nullptr);
    ~UpdateRelay() override;
    void setConfig(const Config& c);
    const Config& config() const { return cfg_; }

    // Version query: starts it and returns at once; versionsFound() tells its result.
    // False (and nothing done) while something runs.
    bool BuscaVersions(const QString& filter, const upd::QueryInfo& info);
    // Opens the link and, once open, sends the start request of this version. Returns at
    // once: false while something runs or when the link cannot even be tried (told in a
    // box); a link that fails to open later is told in a box too.
    bool startUpdate(const QString& version, const QString& description);

    bool running() const { return running_; }   // an update runs (from the link's opening on)
    bool opening() const { return wait_ == Wait::LinkConnect; }
    bool busy() const { return running_ || querying_; }
    QString versioActu() const { return versioActu_; }
    int totalpack() const { return totalpack_; }
    int packactual() const { return packactual_; }
    qint64 midafitxer() const { return midafitxer_; }
    int crcCounter() const { return crc_.value(); }

    // Test hook: a deciphered server message as if it had just arrived.
    void handleServerMessage(const QByteArray& plain);

public slots:
    // A communicator line holding "+U" (escriu_TCPActu).
    void onDeviceUpdateLine(const QString& line);
    // Ends the update link (DesconnectarTCPAsinActu).
    void disconnectAsync();

signals:
    void busyChanged(bool busy);
    // The version query ended: the list text (items separated by "|"), or empty after a
    // failure, which has been told in a box. Emitted once busy() is false.
    void versionsFound(const QString& list);
    // The progress label's text and the bar's value of its maximum.
    void progress(const QString& label, int value, int maximum);
    // The update link ended: progress hidden, status screen to the front.
    void linkEnded();
    // An end code arrived and was handled ("+UFFF" ok, "+UFFE" not).
    void updateFinished(bool ok);

private:
    // What the relay waits for from the server.
    enum class Wait { None, QueryConnect, QueryRead, LinkConnect };
    enum class Why { Event, Error, TimeOut };
    QTcpSocket* newSocket();
    // A new socket toward the server, its connect wait armed.
    void connecta(Wait w);
    void watch(QTcpSocket* s);
    void arm(Wait w, int ms);
    void onWaitEvent(Why why);
    void settle();
    void queryConnected();
    void readQuery();
    void endQuery(const QString& failure, const QString& result);
    void linkConnected();
    void linkFailed(const QString& failure);
    void dropSocket(QPointer<QTcpSocket>& s);
    void setBusy(bool querying, bool running);
    void onReadyRead();
    void onServerClosed();
    void onStartReply(const QString& text);
    void relayNext();
    void relayNow(const QString& text);
    void finishUpdate(upd::DeviceLine kind);
    void toDevice(const QByteArray& bytes);
    bool writeText(const QString& text, QString* failure);
    QString label(const QString& tail) const;
    // One line per run of bytes that began no message.
    void logDescartats(qint64 bytes);

    Context& ctx_;
    Config cfg_;
    QPointer<QTcpSocket> link_;
    // The wait under way: its socket (the query's or the link being opened) and timer.
    Wait wait_ = Wait::None;
    QPointer<QTcpSocket> waiting_;
    QTimer waitTimer_;
    bool settlePosted_ = false;
    Why settleWhy_ = Why::Event;
    // The version query's reply being gathered.
    upd::QueryInfo queryInfo_;
    upd::MessageAssembler queryIn_;
    QByteArray queryPlain_;
    qint64 queryBefore_ = 0;
    bool queryGot_ = false;
    QString request_;   // the version query or the start request, sent once connected
    upd::MessageAssembler assembler_;
    upd::CrcCounter crc_;
    QQueue<QString> pending_;
    QTimer relayTimer_;
    bool querying_ = false;
    bool running_ = false;
    bool ending_ = false;
    QString versioActu_;
    int midapack_ = 1024;
    qint64 midafitxer_ = 0;
    int totalpack_ = 0;
    int packactual_ = 0;
    bool linkTimerWasOn_ = false;
    int linkTimerInterval_ = 0;
};

} // namespace korvel
