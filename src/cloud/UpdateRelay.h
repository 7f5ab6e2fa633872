#pragma once
// Firmware update relay: asks the update server for the versions that suit the
// communicator and relays an update message by message between the server (one TCP link,
// XXTEA messages) and the communicator (serial or remote link). No image is stored.
//
// The version query and the link opening wait on a local event loop (timers and link
// events keep running). While an update runs (running()), every communicator "+U" line
// handed to onDeviceUpdateLine() goes to the server 200 ms later, in order; each image
// block from the server goes straight to the communicator. The update ends by an end
// code, by the watchdog (State::tempsActu, counted down by the link ticker, which calls
// disconnectAsync()) or by a write failure.
#include "cloud/UpdateMessages.h"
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

    // Version query: the list text (items separated by "|"), or empty after a failure,
    // which has been told in a box.
    QString BuscaVersions(const QString& filter, const upd::QueryInfo& info);
    // Opens the link and sends the start request of this version. False when the link
    // could not be opened (told in a box) or something is already running.
    bool startUpdate(const QString& version, const QString& description);

    bool running() const { return running_; }   // an update runs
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
    // The progress label's text and the bar's value of its maximum.
    void progress(const QString& label, int value, int maximum);
    // The update link ended: progress hidden, status screen to the front.
    void linkEnded();
    // An end code arrived and was handled ("+UFFF" ok, "+UFFE" not).
    void updateFinished(bool ok);

private:
    bool openSocket(QTcpSocket& s, QString* failure);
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
