/*
 * Carries the communicator's commands and replies, and the panel's tunnel bytes, over MQTT.
 * BConnectarMQTTClick checks the identifier and starts the client; once connected, the status
 * handler builds the topics and subscribes, and the acknowledgement of the last subscription sends
 * the first query and starts TimerCircuit. Incoming publications split by topic into raw panel
 * bytes and text for the dispatcher. The shared State and the status display follow each stage,
 * and a loss resets them in accionsPerdua unless fallaMQTT_ marks a reconnection begun here.
 * Outgoing texts pass through amagaSecrets before they are logged.
 */
#include "core/MqttLink.h"
#include "core/SerialLink.h"
#include "core/Ansi.h"
#include "core/LinkSupervisor.h"
#include "core/LogMask.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/ReplyDispatcher.h"
#include "core/Tx.h"
#include <QThread>

namespace korvel {

const QString kIdentificadorInvalid = QString::fromUtf8(Tx::mark(
    "El identificador del equipo no es válido.\r\n"
    "No puede estar vacío ni contener los caracteres \"+\", \"#\", \"/\" ni caracteres de control."));

MqttConfig MqttConfig::fromProgramSettings()
{
    const ProgramSettings& s = ProgramSettings::instance();
    MqttConfig c;
    c.host = s.value(QStringLiteral("MqttHost"));
    bool ok = false;
    const int port = s.value(QStringLiteral("MqttPort")).toInt(&ok);
    // A missing, non-numeric or out-of-range port keeps the default of MqttConfig: "70000" and "0"
    // both fail here.
    if (ok && port > 0 && port < 65536)
        c.port = port;
    // An empty user keeps the default, while the password below is taken even when empty.
    if (const QString user = s.value(QStringLiteral("MqttUser")); !user.isEmpty())
        c.user = user;
    c.password = s.value(QStringLiteral("MqttPassword"));
    return c;
}

// With id "A1", codiReg "R7" and connexADSL false, publish_cfg is "scfg/A1/.", publish_portes
// "ssts/A1/R7" and subs_cfg "gcfg/A1/#"; with connexADSL true, publish_cfg becomes "scfa/A1/.".
// The id goes in unchecked, so callers test it with identificadorValid first.
MqttTopics topicsMqtt(const QString& id, bool connexADSL, const QString& codiReg)
{
    MqttTopics t;
    t.publish_cfg = (connexADSL ? QStringLiteral("scfa/") : QStringLiteral("scfg/")) + id + QStringLiteral("/.");
    t.publish_sts = QStringLiteral("ssts/") + id + QStringLiteral("/.");
    t.publish_portes = QStringLiteral("ssts/") + id + u'/' + codiReg;
    t.publish_tunnel = (connexADSL ? QStringLiteral("scea/") : QStringLiteral("sceg/")) + id + QStringLiteral("/.");
    t.subs_sts = QStringLiteral("gsts/") + id + QStringLiteral("/#");
    t.subs_cfg = QStringLiteral("gcfg/") + id + QStringLiteral("/#");
    t.subs_cea = QStringLiteral("gcea/") + id + QStringLiteral("/#");
    t.subs_ceg = QStringLiteral("gceg/") + id + QStringLiteral("/#");
    // The will uses the scfg/ prefix for both kinds of connection.
    t.will = QStringLiteral("scfg/") + id + u'/';
    return t;
}

// In MQTT "+" and "#" are wildcards and "/" separates levels, so an identifier holding one would
// change which topics are meant: "A/B" would add a level.
bool identificadorValid(const QString& ident)
{
    if (ident.isEmpty())
        return false;
    for (QChar c : ident)
        if (c == u'+' || c == u'#' || c == u'/' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString hexBytes(const QByteArray& bytes)
{
    QString s;
    s.reserve(bytes.size() * 3);
    // Each byte gives a space and two digits, so 0A FF becomes " 0A FF". The cast to unsigned char
    // keeps bytes from 80 up from being sign-extended to eight digits.
    for (char b : bytes)
        s += u' ' + QString::asprintf("%02X", unsigned(static_cast<unsigned char>(b)));
    return s;
}

MqttLink::MqttLink(Context& ctx, ReplyDispatcher& dispatcher, QObject* parent)
    : DeviceLink(parent), ctx_(ctx), dispatcher_(dispatcher)
{
    setObjectName(QStringLiteral("TMSMQTTClient"));
    connect(&client_, &MqttClient::connectedStatusChanged, this, &MqttLink::TMSMQTTClientConnectedStatusChanged);
    connect(&client_, &MqttClient::subscriptionAcknowledged, this, &MqttLink::TMSMQTTClientSubscriptionAcknowledged);
    connect(&client_, &MqttClient::publishReceived, this, &MqttLink::TMSMQTTClientPublishReceived);
}

MqttLink::~MqttLink()
{
    // Cuts the signals first, so that no status reaches a link already being torn down.
    client_.disconnect(this);
}

void MqttLink::lamp(const char* name, int& counter, int ticks)
{
    counter = ticks;
    ctx_.status.setLamp(QString::fromLatin1(name), true);
}

void MqttLink::cursorNormal()
{
    ctx_.status.setBusy(false);
}

// Returns false when the identifier now in the state cannot form topics; topics_ then keeps its
// earlier value.
bool MqttLink::construeixTopics()
{
    const State& st = ctx_.st;
    // After a lost link the screens were reset, the identifier with them: the client's own
    // reconnection goes on with the communicator the link was opened for.
    if (st.identConnectar.isEmpty() && !topicsPeticio_.publish_cfg.isEmpty()) {
        topics_ = topicsPeticio_;
        return true;
    }
    if (!identificadorValid(st.identConnectar))
        return false;
    topics_ = topicsMqtt(st.identConnectar, st.connexADSL, st.CodiReg);
    return true;
}

void MqttLink::BConnectarMQTTClick()
{
    State& st = ctx_.st;
    if (!identificadorValid(st.identConnectar)) {
        ElMeuMessageDlg(kTitolAtencio, kIdentificadorInvalid, DlgType::Warning, mbOk, {kAceptar});
        return;
    }
    if (client_.isConnected()) {
        ctx_.Escriure_REPortserie(QStringLiteral("SERVER CONNECTAT: es desconnecta"));
        client_.disconnectFromHost();
    }
    ctx_.Escriure_REPortserie(QStringLiteral("Es vol connectar al server"));
    // Set after the disconnect above, because the handling of its ConnectionLost report can clear
    // this field.
    st.connex_remota = QStringLiteral("MQTT");

    const MqttTopics t = topicsMqtt(st.identConnectar, st.connexADSL, st.CodiReg);
    // Remembered for the client's own reconnections, when the identifier may already be gone from
    // the state.
    topicsPeticio_ = t;
    MqttOptions o;
    o.host = config_.host;
    o.port = config_.port;
    o.user = config_.user;
    o.password = config_.password;
    // A broker keeps one connection per client id, so a second program connecting with the same
    // CodiReg would push this one off.
    o.clientId = st.CodiReg;
    o.willTopic = t.will;
    o.willPayload = bytesPerPort(QStringLiteral("S'ha perdut la connexio amb el client: ") + st.CodiReg);
    o.keepAliveS = 60;
    o.cleanSession = true;
    o.autoReconnect = true;
    o.reconnectMs = 5000;
    client_.setOptions(o);

    // Must come before connectToHost, which can report a failure before it returns, for example
    // with an empty host; set afterwards, the busy state would stay on.
    ctx_.status.setBusy(true);
    client_.connectToHost();
}

void MqttLink::DesconnectarMQTT()
{
    if (!client_.isConnected())
        return;
    // Both commands have to go out before the disconnect, since nothing can be published after it.
    Publica_MQTT(topics_.publish_cfg, QStringLiteral("zq+cdp=*"));
    Publica_MQTT(topics_.publish_cfg, QStringLiteral("zq+inf"));
    client_.disconnectFromHost();
}

void MqttLink::Subscriu_MQTT(const QString& topic)
{
    client_.subscribe(topic, 0);
    // Each call overwrites the stored id, so after a run of subscriptions only the last one's
    // acknowledgement is recognised. A failed call stores -1.
    FSubscribeRequestPacketId1_ = client_.subscribe(topic, 0);
}

void MqttLink::Publica_MQTT(const QString& topic, const QString& str)
{
    // The client belongs to the link's thread, so a call from another one is queued there with its
    // own copies of the texts. The caller does not learn the result.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, topic, str] { publica(topic, str); }, Qt::QueuedConnection);
        return;
    }
    publica(topic, str);
}

// Hands back the result, so it cannot hop threads as Publica_MQTT does and has to be called in the
// link's thread.
bool MqttLink::publicaComprovat(const QString& topic, const QString& text)
{
    return publica(topic, text);
}

// True means the client took the message; at QoS 0 the broker confirms nothing. The text is masked
// once, and both log lines use that form.
bool MqttLink::publica(const QString& topic, const QString& str)
{
    const QString shown = amagaSecrets(str);
    ctx_.Escriure_REPortserie(QStringLiteral("Publica_MQTT: topic=") + topic + QStringLiteral("  str=") + shown);
    if (topic.isEmpty())
        return false;
    QString error;
    if (client_.publish(topic, bytesPerPort(str), 0, false, &error)) {
        ctx_.Escriure_REPortserie(QStringLiteral("Comunicació amb el server "));
        lamp("ComLedTX", ctx_.st.tempsTX, 4);
        return true;
    }
    ctx_.Escriure_REPortserie(QStringLiteral(" Error enviar al server:") + shown + QStringLiteral("  ") + error);
    // Matches the words of MqttClient::notConnectedError, so the two must change together. The
    // disconnect also ends any attempt or reconnect wait under way and reports ConnectionLost.
    if (error.contains(QLatin1String("This action requires a connected state")))
        client_.disconnectFromHost();
    return false;
}

// Sends the bytes as they are, without the text conversion of publica. A failure is only logged
// and, unlike there, does not disconnect the client.
void MqttLink::Publica_MQTT_Array(const QString& topic, const QByteArray& bytes)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, topic, bytes] { Publica_MQTT_Array(topic, bytes); },
                                  Qt::QueuedConnection);
        return;
    }
    if (topic.isEmpty())
        return;
    QString error;
    const QString hex = hexBytes(bytes);
    if (!client_.publish(topic, bytes, 0, false, &error)) {
        ctx_.Escriure_REPortserie(QStringLiteral(" Error enviar array al server: ") + hex + QStringLiteral("  ") + error);
        return;
    }
    ctx_.Escriure_REPortserie(QStringLiteral("AGE44 Enviat per MQTT  Topic=") + topic + QStringLiteral("   Info=") + hex);
    lamp("ComLedTX", ctx_.st.tempsTX, 4);
}

void MqttLink::TMSMQTTClientConnectedStatusChanged(bool connected, MqttStatus status)
{
    State& st = ctx_.st;
    auto log = [this](const char* s) { ctx_.Escriure_REPortserie(QStringLiteral("Connexió SERVER: ") + QString::fromUtf8(s)); };
    if (connected) {
        cursorNormal();
        st.connex_remota = QStringLiteral("MQTT");
        log("CONNECTAT");
        if (!construeixTopics()) {
            // The identifier changed since the connection was asked for.
            ElMeuMessageDlg(kTitolAtencio, kIdentificadorInvalid, DlgType::Warning, mbOk, {kAceptar});
            client_.disconnectFromHost();
            return;
        }
        // subs_ceg has to stay last: the acknowledgement of the final request starts the dialogue,
        // and by then the other topics have been asked for.
        Subscriu_MQTT(topics_.subs_sts);
        Subscriu_MQTT(topics_.subs_cfg);
        Subscriu_MQTT(topics_.subs_cea);
        Subscriu_MQTT(topics_.subs_ceg);
        botoRemot(ctx_, true);
        // With fallaMQTT_ set, this connection replaces one that was dropped here on purpose, so
        // the screens stay as they were. The flag serves for one connection and is cleared below.
        if (!fallaMQTT_) {
            ctx_.status.setPanel(0, Tx::tr("Conectando"));
            ctx_.status.setPanel(1, Tx::tr("Conectando con el circuito"));
            ctx_.status.resetProgress(true);
            emit remoteConnecting();
            emit ctx_.panelToFront(QStringLiteral("PIP"));
            ctx_.status.setLocalChecked(false);
            ctx_.status.setRemoteChecked(true);
            emit ctx_.statusScreenRequested();
        }
        fallaMQTT_ = false;
        return;
    }
    switch (status) {
    case MqttStatus::Connected:
    case MqttStatus::NotConnected:
        log("El client no s'ha pogut connectar");
        st.connex_remota.clear();
        cursorNormal();
        break;
    case MqttStatus::InvalidProtocolVersion:
        log("Versió del protocol invàlida");
        st.connex_remota.clear();
        cursorNormal();
        break;
    case MqttStatus::IdentifierRejected:
        log("Identificador invàlid");
        st.connex_remota.clear();
        cursorNormal();
        break;
    case MqttStatus::ServerUnavailable:
        log("El server no està disponible");
        st.connex_remota.clear();
        cursorNormal();
        fallaMQTT_ = false;
        break;
    case MqttStatus::BadCredentials:
        log("Credencials invàlides");
        st.connex_remota.clear();
        cursorNormal();
        break;
    case MqttStatus::NotAuthorized:
        log("Client no autoritzat");
        st.connex_remota.clear();
        cursorNormal();
        break;
    case MqttStatus::ConnectionLost:
        log("DESCONNECTAT");
        cursorNormal();
        // During a reconnection begun with fallaMQTT_ set, the loss is expected and the state must
        // survive it.
        if (!fallaMQTT_)
            accionsPerdua();
        break;
    // These two are no outcome yet, so they leave the cursor and the state alone.
    case MqttStatus::Connecting:
        log("El client s'està intentant connectar");
        break;
    case MqttStatus::Reconnecting:
        log("El client s'està intentant reconnectar");
        break;
    }
}

// Runs after a deliberate disconnect as well as a real loss, since the client reports both as
// ConnectionLost. After a real loss the client may go on reconnecting by itself while the screens
// are already reset.
void MqttLink::accionsPerdua()
{
    State& st = ctx_.st;
    st.tempsllegir = 0;
    ctx_.TimerCircuit.setEnabled(false);
    ctx_.TimerLlegir.setEnabled(false);
    st.connex_remota.clear();
    st.circuit = false;
    st.circuittrobat = false;
    ctx_.resetScreens();
    st.connex_korvel_Agui = 0;
    ctx_.status.setSenseConnexio();
    ctx_.status.setPanel(1, QString());
    ctx_.status.setPanel(2, QString());
    ctx_.status.resetProgress(false);
    botoRemot(ctx_, false);
    ctx_.status.releaseLocked();
    emit remoteLost();
    if (!st.plantillaImportada)
        emit localRequested();
    emit ctx_.panelToFront(QStringLiteral("PEstat"));
    st.panelmostrat = QStringLiteral("Estat");
}

void MqttLink::TMSMQTTClientSubscriptionAcknowledged(int packetId, const QList<int>& granted)
{
    // 0x80 is the broker's failure code; granted levels are 0 to 2. Acknowledgements of the other
    // subscriptions are passed over, so they do not repeat the query.
    if (packetId != FSubscribeRequestPacketId1_ || granted.isEmpty() || granted.first() >= 0x80)
        return;
    State& st = ctx_.st;
    // The old text is cleared and the expected reply noted before the query goes out, so an
    // earlier reply is not left in StrCom.
    st.StrCom.clear();
    st.espero = QStringLiteral("+ver");
    Publica_MQTT(topics_.publish_cfg, QStringLiteral("zq+ver"));
    st.vegades_espero = 10;
    ctx_.TimerCircuit.setInterval(8000);
    ctx_.TimerCircuit.setEnabled(true);
}

void MqttLink::TMSMQTTClientPublishReceived(int, const QString& topic, const QByteArray& payload)
{
    // Panel tunnel bytes are neither reply lines nor news of the communicator.
    if (topic.contains(QLatin1String("gcea")) || topic.contains(QLatin1String("gceg"))) {
        // Passed on undecoded, because these bytes are not text.
        RebutIPCentral(payload);
        return;
    }
    State& st = ctx_.st;
    const QString text = fromAnsi(payload);
    // Stored before RebutIP, so that code reached from there finds the new text in the state.
    st.StrCom = text;
    st.tempsllegir = 100;
    RebutIP(text);
    if (topic.isEmpty()) {
        // Raised before reconnecting, so that the ConnectionLost this causes skips accionsPerdua
        // and the new connection leaves the screens alone. An empty topic is taken as the sign of
        // a fault, after its text has been handed on.
        fallaMQTT_ = true;
        BConnectarMQTTClick();
    }
}

bool MqttLink::ready() const
{
    return const_cast<MqttClient&>(client_).isConnected();
}

void MqttLink::RebutIP(const QString& data)
{
    emit lineReceived(data);
    dispatcher_.dispatchRemoteMessage(data);
}

void MqttLink::RebutIPCentral(const QByteArray& payload)
{
    ctx_.Escriure_REPortserie(QStringLiteral(" Resposta Central (APayload): ") + hexBytes(payload));
    // Without a writer, or when it returns false, the bytes are dropped and not kept for later;
    // the lamp lights only when they were taken.
    if (!escriuClientAgui || !escriuClientAgui(payload))
        return;
    lamp("ComLedRX", ctx_.st.tempsRX, 2);
}

} // namespace korvel
