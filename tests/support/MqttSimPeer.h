#pragma once
// The simulated communicator behind the MQTT broker: it takes the commands published on
// the config and status topics of its identifier (a carriage return is added, as the
// device frames them) and publishes what the device says on the reply topics: reply
// lines on "gcfg/<id>/.", status frames on "gsts/<id>/.", one message per line or frame.
// Runs on the thread that owns it, from its event loop.
//
//   SimDevice dev;
//   MqttSimPeer peer(dev);
//   ASSERT_TRUE(peer.start(broker, dev.identifier()));
#include "SimDevice.h"
#include "core/MqttClient.h"
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QPair>
#include <functional>

namespace korvel {

class Broker;

class MqttSimPeer : public QObject {
    Q_OBJECT
public:
    explicit MqttSimPeer(SimDevice& device, QObject* parent = nullptr);

    // Connects as its own client and subscribes; true once the broker acknowledged. After
    // a lost connection the client reconnects and subscribes again by itself.
    bool start(const Broker& broker, const QString& ident, int timeoutMs = 5000);
    void stop();

    // Every command taken, as "topic payload".
    QStringList received() const { return received_; }
    // Publishes what the device said so far (the peer also does it every 20 ms).
    void flush();
    // Publishes a raw message from the communicator's side.
    bool publish(const QString& topic, const QByteArray& payload);

    MqttClient& client() { return client_; }

    // The panel tunnel: bytes taken on "scea/<id>/." or "sceg/<id>/.", raw, as (topic, bytes).
    QList<QPair<QString, QByteArray>> tunnel() const { return tunnel_; }
    // Plays the panel: the answer to tunnel bytes goes back on "gcea/<id>/." or
    // "gceg/<id>/.", by the path they came on (unset or empty answer: none).
    std::function<QByteArray(const QByteArray&)> panel;

private:
    void take(const QString& topic, const QByteArray& payload);

    SimDevice& device_;
    MqttClient client_;
    QTimer tick_;
    QElapsedTimer clock_;
    QString ident_;
    QByteArray pending_;
    QStringList received_;
    QList<QPair<QString, QByteArray>> tunnel_;
    int acks_ = 0;
};

} // namespace korvel
