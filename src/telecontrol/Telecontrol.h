#pragma once
// The telecontrol relay: a TCP server on the PC (BidiIP:BidiPort) through which the
// Aguilera panels' PC program AGE44 reaches the panel behind a remotely connected
// communicator. Its bytes go unchanged to the tunnel topic; the panel's answers come back
// through writeClient. Everything runs on the user-interface thread, in the handlers'
// order; the waits of the entry and exit are timers (the program's own end waits in line,
// so both exit publishes leave before the remote link closes).
#include "core/Context.h"
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <functional>

class QLineEdit;
class QTcpSocket;

namespace korvel {

class CloudRecords;

// A connection is relayed only from the PC itself: loopback or one of its own addresses.
bool peerPermes(const QHostAddress& peer, const QList<QHostAddress>& propies);

inline const QString kEventTelecontrol = QStringLiteral("123456");
// Unsent panel answers a client may leave queued before it is dropped.
inline constexpr qint64 kMaxPendentClient = 4 * 1024 * 1024;
// The monitor line of bytes from the client (hexPerLog).
QString liniaAGE44(const QByteArray& bytes);

class Telecontrol : public QObject {
    Q_OBJECT
public:
    // records may be null (no action records then). The settings panel PBidi is built
    // inside window (when not null).
    Telecontrol(Context& ctx, CloudRecords* records, QWidget* window, QObject* parent = nullptr);
    ~Telecontrol() override;

    // Starts the server when it is not listening.
    void ConnexioAGE44();
    // The program ends telecontrol (idempotent; closes the client's connection).
    void TCPProgAguiDisconnect();
    // Telecontrol view of the panel shown.
    void AguileraTelecontrol(bool on);
    // Panel answers to the relayed client; false when none is relayed.
    bool escriuClient(const QByteArray& bytes);
    // The communicator was lost: the next one's start may show a failure's box again.
    void enllacPerdut() { errorMostrat_.clear(); }

    // Settings panel.
    void MIBidiClick();
    void BBidiAcceptarClick();
    void BBidiSortirClick();

    bool escoltant() const { return server_->isListening(); }
    quint16 port() const { return server_->serverPort(); }
    QHostAddress adreca() const { return server_->serverAddress(); }
    bool relayed() const { return fase_ == Fase::Relayed; }

    // The PC's own addresses (tests may replace them).
    std::function<QList<QHostAddress>()> adrecesPropies;
    // A wait before f runs (the time seam; tests may observe the lengths).
    std::function<void(int ms, std::function<void()> f)> espera;

signals:
    // The AE/C5 view between its replica (false) and the telecontrol notice (true).
    void vistaAEC5(bool on);
    // BidiIP / BidiPort changed and must be saved.
    void configCanviada();

private:
    enum class Fase { Cap, Entrant, Relayed };
    bool escolta(QTcpServer& srv, const QString& ip, const QString& port, QString* error);
    void usaServidor(QTcpServer* srv);
    bool rebind(const QString& ip, const QString& port, QString* error);
    void nouClient();
    void TCPProgAguiConnect(QTcpSocket* s);
    void TCPProgAguiExecute();
    void acaba(bool perPrograma);
    void fiEntrada();
    void publicaCfg(const QString& text);
    QString topicTunel() const;
    void registre(const QString& text);
    void construeixPanell(QWidget* window);

    Context& ctx_;
    CloudRecords* records_;
    QTcpServer* server_ = nullptr;
    QPointer<QTcpSocket> client_;
    QString peer_;
    Fase fase_ = Fase::Cap;
    int generacio_ = 0;           // a newer sequence makes older timers do nothing
    QByteArray retinguts_;        // bytes that arrived during the entry
    bool outBidiPendent_ = false;
    QString errorMostrat_;        // the address whose failed start has had its box
    QWidget* PBidi_ = nullptr;
    QLineEdit* EBidiIP_ = nullptr;
    QLineEdit* EBidiPort_ = nullptr;
};

} // namespace korvel
