#pragma once
// The remote link through the MQTT broker: connecting, the communicator's topics and
// subscriptions, publishing commands and bytes, and handing what arrives to the reply
// dispatcher (replies, status frames) or to the telecontrol relay (panel tunnel bytes).
#include "core/Context.h"
#include "core/MqttClient.h"
#include "core/DeviceLink.h"
#include <QObject>
#include <functional>

namespace korvel {

class ReplyDispatcher;

// Broker address and account (program settings MqttHost, MqttPort, MqttUser, MqttPassword).
struct MqttConfig {
    QString host;
    int port = 1883;
    QString user = QStringLiteral("korvel");
    QString password;

    // From the program settings file.
    static MqttConfig fromProgramSettings();
};

// The topics of one communicator.
struct MqttTopics {
    QString publish_cfg;      // device commands
    QString publish_sts;      // panel orders and output toggles
    QString publish_portes;   // door orders of this user
    QString publish_tunnel;   // panel tunnel bytes to the communicator
    QString subs_sts, subs_cfg, subs_cea, subs_ceg;
    QString will;             // last will
};
MqttTopics topicsMqtt(const QString& ident, bool connexADSL, const QString& codiReg);

// An identifier goes into topic names: it must not be empty nor hold "+", "#", "/" or
// control characters.
bool identificadorValid(const QString& ident);
extern const QString kIdentificadorInvalid;

// Two upper-case hexadecimal digits per byte, each after a blank.
QString hexBytes(const QByteArray& bytes);
// A log line: `head`, the bytes as hexBytes gives them and `tail`; past the longest line
// (kMaxLinia) only the first bytes are shown, followed by their count.
QString hexPerLog(const QString& head, const QByteArray& bytes, const QString& tail = {});

class MqttLink : public DeviceLink, public RemoteLink {
    Q_OBJECT
public:
    MqttLink(Context& ctx, ReplyDispatcher& dispatcher, QObject* parent = nullptr);
    ~MqttLink() override;

    void setConfig(const MqttConfig& c) { config_ = c; }
    const MqttConfig& config() const { return config_; }

    // RemoteLink. Publica_MQTT and Publica_MQTT_Array may be called from any thread;
    // calls from other threads run on this object's thread, in their order.
    void Publica_MQTT(const QString& topic, const QString& text) override;
    void Publica_MQTT_Array(const QString& topic, const QByteArray& bytes) override;
    QString topic_publish_cfg() const override { return topics_.publish_cfg; }
    QString topic_publish_sts() const override { return topics_.publish_sts; }
    void BConnectarMQTTClick() override;
    void DesconnectarMQTT() override;
    bool publicaComprovat(const QString& topic, const QString& text) override;

    // DeviceLink: a command on the config topic; raw bytes on the panel tunnel topic.
    void sendCommand(const QString& cmd) override { Publica_MQTT(topics_.publish_cfg, cmd); }
    void sendRaw(const QByteArray& bytes) override { Publica_MQTT_Array(topics_.publish_tunnel, bytes); }
    bool ready() const override;

    const MqttTopics& topics() const { return topics_; }
    void Subscriu_MQTT(const QString& topic);

    // The client's events.
    void TMSMQTTClientConnectedStatusChanged(bool connected, MqttStatus status);
    void TMSMQTTClientSubscriptionAcknowledged(int packetId, const QList<int>& granted);
    void TMSMQTTClientPublishReceived(int packetId, const QString& topic, const QByteArray& payload);

    void RebutIP(const QString& data);
    void RebutIPCentral(const QByteArray& payload);

    MqttClient& client() { return client_; }
    bool fallaMQTT() const { return fallaMQTT_; }
    int FSubscribeRequestPacketId1() const { return FSubscribeRequestPacketId1_; }

    // Writes panel answers to the connected telecontrol client; unset or returning
    // false: no client connected.
    std::function<bool(const QByteArray&)> escriuClientAgui;

signals:
    // The broker took the connection and the communicator is being reached: the remote
    // panel PIP lit, the progress text cleared.
    void remoteConnecting();
    // The remote link was lost: the remote panel PIP greyed.
    void remoteLost();
    // After the loss, back to the serial link (MIIComunicacioLocalClick), unless a
    // template is being imported.
    void localRequested();

private:
    bool publica(const QString& topic, const QString& str);
    bool construeixTopics();
    void lamp(const char* name, int& counter, int ticks);
    void accionsPerdua();
    void cursorNormal();

    Context& ctx_;
    ReplyDispatcher& dispatcher_;
    MqttClient client_;
    MqttConfig config_;
    MqttTopics topics_;
    MqttTopics topicsPeticio_;   // of the communicator the link was opened for
    int FSubscribeRequestPacketId1_ = -1;
    bool fallaMQTT_ = false;
};

} // namespace korvel
