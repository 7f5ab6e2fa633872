#include "telecontrol/Telecontrol.h"

#include "cloud/CloudRecords.h"
#include "core/MessageDlg.h"
#include "core/MqttLink.h"
#include "core/Timing.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTcpSocket>
#include <QTimer>

namespace korvel {

bool peerPermes(const QHostAddress& peer, const QList<QHostAddress>& propies)
{
    if (peer.isNull())
        return false;
    if (peer.isLoopback())
        return true;
    bool ok = false;
    const quint32 v4 = peer.toIPv4Address(&ok);   // IPv4-mapped forms compare as IPv4
    for (const QHostAddress& a : propies) {
        bool ok2 = false;
        const quint32 b = a.toIPv4Address(&ok2);
        if ((ok && ok2 && v4 == b) || a.isEqual(peer, QHostAddress::StrictConversion))
            return true;
    }
    return false;
}

QString liniaAGE44(const QByteArray& bytes)
{
    return hexPerLog(QStringLiteral(" --> AGE44: "), bytes);
}

Telecontrol::Telecontrol(Context& ctx, CloudRecords* records, QWidget* window, QObject* parent)
    : QObject(parent), ctx_(ctx), records_(records)
{
    adrecesPropies = [] { return QNetworkInterface::allAddresses(); };
    espera = [this](int ms, std::function<void()> f) { QTimer::singleShot(scaledMs(ms), this, std::move(f)); };
    usaServidor(new QTcpServer(this));
    if (window)
        construeixPanell(window);
}

Telecontrol::~Telecontrol()
{
    if (client_)
        client_->disconnect(this);
}

void Telecontrol::usaServidor(QTcpServer* srv)
{
    delete server_;
    server_ = srv;
    connect(server_, &QTcpServer::newConnection, this, &Telecontrol::nouClient);
}

bool Telecontrol::escolta(QTcpServer& srv, const QString& ip, const QString& port, QString* error)
{
    srv.close();
    bool ok = false;
    const uint p = port.toUInt(&ok);
    if (!ok || p > 65535) {
        *error = Tx::tr("Puerto no válido");
        return false;
    }
    QHostAddress a;
    if (ip.trimmed().isEmpty())
        a = QHostAddress(QHostAddress::LocalHost);
    else if (!a.setAddress(ip.trimmed()) || a.protocol() != QAbstractSocket::IPv4Protocol) {
        *error = Tx::tr("Dirección no válida");
        return false;
    }
    if (!srv.listen(a, quint16(p))) {
        *error = srv.errorString();
        srv.close();
        return false;
    }
    return true;
}

void Telecontrol::ConnexioAGE44()
{
    State& st = ctx_.st;
    if (server_->isListening())
        return;
    QString error;
    if (escolta(*server_, st.BidiIP, st.BidiPort, &error)) {
        if (fase_ == Fase::Cap)
            st.connex_prog_Agui = false;
        return;
    }
    // One box per address: the link polls ask again and again.
    const QString adreca = st.BidiIP + u':' + st.BidiPort;
    if (errorMostrat_ == adreca)
        return;
    errorMostrat_ = adreca;
    ElMeuMessageDlgTemps(QString::fromUtf8(Tx::mark("ERROR")),
                         error + QStringLiteral("\r\n") + st.BidiIP + u':' + st.BidiPort + QStringLiteral("\r\n")
                             + Tx::tr("Asegúrese que la IP y el puerto coinciden con los del programa AGE44"),
                         DlgType::Error, mbOk, {kCerrar}, 5);
}

void Telecontrol::nouClient()
{
    auto* srv = qobject_cast<QTcpServer*>(sender());
    while (QTcpSocket* s = srv ? srv->nextPendingConnection() : nullptr) {
        const QString qui = s->peerAddress().toString() + u':' + QString::number(s->peerPort());
        if (fase_ != Fase::Cap || !ctx_.remot() || !peerPermes(s->peerAddress(), adrecesPropies())) {
            ctx_.Escriure_REPortserie(QStringLiteral(" --> AGE44 Rebutjat: ") + qui);
            s->abort();
            s->deleteLater();
            continue;
        }
        peer_ = qui;
        TCPProgAguiConnect(s);
    }
}

void Telecontrol::publicaCfg(const QString& text)
{
    if (ctx_.remot() && ctx_.remote)
        ctx_.remote->Publica_MQTT(ctx_.remote->topic_publish_cfg(), text);
}

QString Telecontrol::topicTunel() const
{
    return (ctx_.st.connexADSL ? QStringLiteral("scea/") : QStringLiteral("sceg/")) + ctx_.st.identConnectar
           + QStringLiteral("/.");
}

void Telecontrol::registre(const QString& text)
{
    if (records_)
        records_->ActualitzaEventsRTDB(ctx_.st.identConnectar, text, kEventTelecontrol);
}

void Telecontrol::TCPProgAguiConnect(QTcpSocket* s)
{
    State& st = ctx_.st;
    ctx_.Escriure_REPortserie(QStringLiteral(" --> AGE44 Connectat: ") + peer_);
    st.connex_prog_Agui = true;
    client_ = s;
    s->setParent(this);
    fase_ = Fase::Entrant;
    retinguts_.clear();
    const int gen = ++generacio_;
    connect(s, &QTcpSocket::readyRead, this, &Telecontrol::TCPProgAguiExecute);
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        if (s == client_)
            acaba(false);
        s->deleteLater();
    });
    publicaCfg(QStringLiteral("{#Ag=setBidi}"));
    if (!st.connexADSL) {
        fiEntrada();
        return;
    }
    espera(200, [this, gen] {
        if (gen != generacio_ || fase_ != Fase::Entrant)
            return;
        publicaCfg(QStringLiteral("zq+inf"));
        espera(1000, [this, gen] {
            if (gen == generacio_ && fase_ == Fase::Entrant)
                fiEntrada();
        });
    });
}

void Telecontrol::fiEntrada()
{
    registre(QStringLiteral("Entrada en Central en Telecontrol"));
    AguileraTelecontrol(true);
    fase_ = Fase::Relayed;
    const QByteArray held = retinguts_;
    retinguts_.clear();
    if (!held.isEmpty() && ctx_.remot() && ctx_.remote)
        ctx_.remote->Publica_MQTT_Array(topicTunel(), held);
}

void Telecontrol::TCPProgAguiExecute()
{
    auto* s = qobject_cast<QTcpSocket*>(sender());
    if (!s)
        return;
    const QByteArray bytes = s->readAll();
    if (bytes.isEmpty())
        return;
    ctx_.Escriure_REPortserie(liniaAGE44(bytes));
    if (s != client_)
        return;   // no longer relayed
    if (fase_ == Fase::Entrant) {
        retinguts_ += bytes;
        return;
    }
    if (fase_ == Fase::Relayed && ctx_.remot() && ctx_.remote)
        ctx_.remote->Publica_MQTT_Array(topicTunel(), bytes);
}

void Telecontrol::acaba(bool perPrograma)
{
    State& st = ctx_.st;
    if (fase_ == Fase::Cap)
        return;
    ctx_.Escriure_REPortserie(QStringLiteral(" --> AGE44 Desconnectat: ") + peer_);
    st.connex_prog_Agui = false;
    QPointer<QTcpSocket> s = client_;
    client_ = nullptr;
    ++generacio_;   // cancels what is left of the entry
    if (fase_ == Fase::Entrant) {
        retinguts_.clear();
        registre(QStringLiteral("Entrada en Central en Telecontrol"));
        AguileraTelecontrol(true);
    }
    fase_ = Fase::Cap;
    publicaCfg(QStringLiteral("zq+INf"));
    if (perPrograma) {
        // The caller closes the remote link next: the second publish waits in line.
        if (ctx_.remot())
            delay(500);
        publicaCfg(QStringLiteral("{#Ag=outBidi}"));
    } else {
        outBidiPendent_ = true;
        const int gen = generacio_;
        espera(500, [this, gen] {
            if (!outBidiPendent_ || gen != generacio_)
                return;
            outBidiPendent_ = false;
            publicaCfg(QStringLiteral("{#Ag=outBidi}"));
        });
    }
    registre(QStringLiteral("Salida de Central en Telecontrol"));
    AguileraTelecontrol(false);
    if (perPrograma && s) {
        s->disconnect(this);
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->abort();
        s->deleteLater();
    }
}

void Telecontrol::TCPProgAguiDisconnect()
{
    if (outBidiPendent_) {
        // An exit of the client still waits for its second publish: send it before the link goes.
        outBidiPendent_ = false;
        ++generacio_;
        publicaCfg(QStringLiteral("{#Ag=outBidi}"));
    }
    acaba(true);
}

bool Telecontrol::escriuClient(const QByteArray& bytes)
{
    if (!client_ || fase_ == Fase::Cap)
        return false;
    client_->write(bytes);
    if (client_->bytesToWrite() > kMaxPendentClient) {
        // A client that does not read is dropped: the relay is free for the next one.
        QPointer<QTcpSocket> s = client_;
        ctx_.Escriure_REPortserie(QStringLiteral(" --> AGE44 no llegeix (%1 bytes pendents): ").arg(s->bytesToWrite())
                                  + peer_);
        acaba(false);
        if (s) {
            s->disconnect(this);
            s->abort();
            s->deleteLater();
        }
        return false;
    }
    return true;
}

void Telecontrol::AguileraTelecontrol(bool on)
{
    State& st = ctx_.st;
    st.bidiCentral = on;
    QWidget* root = ctx_.window;
    if (st.central.contains(QLatin1String("AE/SA")) || st.central.contains(QLatin1String("AGE"))) {
        for (const char* n : {"PAguiInfo", "PAguiLeds", "SBSilenci", "SBReposicio", "SBRearme"})
            mostra(root, QString::fromLatin1(n), !on);
        for (const char* n : {"LAguiProces", "LAguiEsperi", "LTelecontrolAgui"})
            mostra(root, QString::fromLatin1(n), on);
        posaColorFons(ui(root, QStringLiteral("PEstatAgui")), on ? QColor(0x95, 0x95, 0x00) : QColor(0x80, 0x80, 0x80));
    } else if (st.central.contains(QLatin1String("AE/C5"))) {
        emit vistaAEC5(on);
    }
}

void Telecontrol::construeixPanell(QWidget* window)
{
    auto* p = new QFrame(window);
    p->setObjectName(QStringLiteral("PBidi"));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setGeometry(300, 180, 320, 160);
    p->setAutoFillBackground(true);
    auto* t = new QLabel(QString::fromUtf8(Tx::mark("Programa de la Central")), p);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    t->setGeometry(10, 8, 300, 20);
    auto* li = new QLabel(QString::fromUtf8(Tx::mark("IP : ")), p);
    li->setGeometry(10, 40, 70, 22);
    EBidiIP_ = new QLineEdit(p);
    EBidiIP_->setObjectName(QStringLiteral("EBidiIP"));
    EBidiIP_->setGeometry(90, 40, 200, 22);
    auto* lp = new QLabel(QString::fromUtf8(Tx::mark("Puerto : ")), p);
    lp->setGeometry(10, 70, 70, 22);
    EBidiPort_ = new QLineEdit(p);
    EBidiPort_->setObjectName(QStringLiteral("EBidiPort"));
    EBidiPort_->setGeometry(90, 70, 80, 22);
    EBidiPort_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EBidiPort_));
    auto* sortir = new QPushButton(QString::fromUtf8(Tx::mark("Salir sin cambiar")), p);
    sortir->setObjectName(QStringLiteral("BBidiSortir"));
    sortir->setGeometry(10, 116, 140, 30);
    auto* acceptar = new QPushButton(QString::fromUtf8(Tx::mark("Aceptar")), p);
    acceptar->setObjectName(QStringLiteral("BBidiAcceptar"));
    acceptar->setGeometry(170, 116, 140, 30);
    connect(sortir, &QPushButton::clicked, this, &Telecontrol::BBidiSortirClick);
    connect(acceptar, &QPushButton::clicked, this, &Telecontrol::BBidiAcceptarClick);
    p->hide();
    PBidi_ = p;
}

void Telecontrol::MIBidiClick()
{
    if (ctx_.st.connex_prog_Agui || !PBidi_)
        return;
    EBidiIP_->setText(ctx_.st.BidiIP);
    EBidiPort_->setText(ctx_.st.BidiPort);
    PBidi_->show();
    PBidi_->raise();
}

void Telecontrol::BBidiAcceptarClick()
{
    State& st = ctx_.st;
    const QString ip = EBidiIP_->text();
    const QString port = EBidiPort_->text();
    if (port.isEmpty()) {
        ElMeuMessageDlg(kTitolAtencio, QString::fromUtf8(Tx::mark("El puerto no puede estar vacío\r")), DlgType::Warning,
                        mbOk, {kAceptar});
        EBidiPort_->setFocus();
        return;
    }
    QString error;
    if (!rebind(ip, port, &error)) {
        ElMeuMessageDlg(QString::fromUtf8(Tx::mark("ERROR")), Tx::tr("Error al acceder a la IP de la Central : \r") + error,
                        DlgType::Error, mbOk, {kCerrar});
        return;
    }
    if (ip != st.BidiIP || port != st.BidiPort)
        errorMostrat_.clear();
    st.BidiIP = ip;
    st.BidiPort = port;
    emit configCanviada();
    PBidi_->hide();
}

// The new address is bound before the old one is let go: on a failure the previous
// binding has kept serving and still does.
bool Telecontrol::rebind(const QString& ip, const QString& port, QString* error)
{
    if (!server_->isListening())
        return escolta(*server_, ip, port, error);
    const QHostAddress abans = server_->serverAddress();
    const quint16 portAbans = server_->serverPort();
    if (QHostAddress(ip.trimmed().isEmpty() ? QStringLiteral("127.0.0.1") : ip.trimmed()) == abans
        && port.toUInt() == portAbans)
        return true;   // the same binding
    auto* nou = new QTcpServer(this);
    if (escolta(*nou, ip, port, error)) {
        usaServidor(nou);
        return true;
    }
    const bool enUs = nou->serverError() == QAbstractSocket::AddressInUseError;
    delete nou;
    if (!enUs || port.toUInt() != portAbans)
        return false;
    // The port is ours under another address: released only for the attempt.
    if (escolta(*server_, ip, port, error))
        return true;
    server_->listen(abans, portAbans);
    return false;
}

void Telecontrol::BBidiSortirClick()
{
    if (PBidi_)
        PBidi_->hide();
}

} // namespace korvel
