/*
 * Joins a SimDevice to an MQTT broker. Commands arrive through take(), which hands them to the
 * device or, for the tunnel topics, to the panel callback. The device's output is collected by
 * flush(), both right after a command and on a 20 ms timer that also moves the device's clock
 * forward.
 */
#include "MqttSimPeer.h"
#include "Broker.h"
#include <QTest>

namespace korvel {

// The device is held by reference, so it must outlive the peer.
MqttSimPeer::MqttSimPeer(SimDevice& device, QObject* parent) : QObject(parent), device_(device)
{
    clock_.start();
    tick_.setInterval(20);
    connect(&tick_, &QTimer::timeout, this, [this] {
        device_.advanceTo(clock_.elapsed());
        flush();
    });
    connect(&client_, &MqttClient::publishReceived, this,
            [this](int, const QString& topic, const QByteArray& payload) { take(topic, payload); });
    connect(&client_, &MqttClient::subscriptionAcknowledged, this, [this] { ++acks_; });
    // A clean session forgets the subscriptions: they are made again on every connection.
    connect(&client_, &MqttClient::connectedStatusChanged, this, [this](bool connected) {
        if (!connected)
            return;
        for (const char* prefix : {"scfg/", "scfa/", "ssts/", "scea/", "sceg/"})
            client_.subscribe(QString::fromLatin1(prefix) + ident_ + QStringLiteral("/#"), 0);
    });
}

bool MqttSimPeer::start(const Broker& broker, const QString& ident, int timeoutMs)
{
    ident_ = ident;
    MqttOptions o;
    o.host = broker.host();
    o.port = broker.port();
    o.user = broker.user();
    o.password = broker.password();
    o.clientId = QStringLiteral("sim-") + ident;
    client_.setOptions(o);
    // The five subscriptions made on connecting must each be acknowledged before start() succeeds.
    // The count begins again at 0, so acknowledgements of an earlier start() don't satisfy the
    // wait.
    acks_ = 0;
    client_.connectToHost();
    if (!QTest::qWaitFor([this] { return acks_ >= 5; }, timeoutMs))
        return false;
    tick_.start();
    return true;
}

void MqttSimPeer::stop()
{
    tick_.stop();
    if (client_.isConnected())
        client_.disconnectFromHost();
}

void MqttSimPeer::take(const QString& topic, const QByteArray& payload)
{
    received_ << topic + u' ' + QString::fromLatin1(payload);
    if (topic.startsWith(QLatin1String("scea/")) || topic.startsWith(QLatin1String("sceg/"))) {
        tunnel_.append({topic, payload});
        // The fourth letter of the topic picks the way back: "scea/" is answered on "gcea/",
        // "sceg/" on "gceg/".
        const QByteArray answer = panel ? panel(payload) : QByteArray();
        if (!answer.isEmpty() && client_.isConnected())
            client_.publish(QStringLiteral("gce") + topic.at(3) + u'/' + ident_ + QStringLiteral("/."), answer, 0, false);
        return;
    }
    // The last will and anything else that is not a command stays unanswered.
    if (!topic.endsWith(QLatin1String("/.")) && !topic.startsWith(QLatin1String("ssts/")))
        return;
    // The device sees the command with its closing carriage return, stamped with the same clock
    // the timer uses. Flushing now saves waiting for the next tick.
    device_.receive(payload + '\r', clock_.elapsed());
    flush();
}

bool MqttSimPeer::publish(const QString& topic, const QByteArray& payload)
{
    return client_.publish(topic, payload, 0, false);
}

void MqttSimPeer::flush()
{
    pending_ += device_.takeOutput();
    while (!pending_.isEmpty()) {
        // Output that starts with "{#" is a frame and ends at "}"; other output is a line and ends
        // at the carriage return. "ab\r{#1}" becomes "ab\r" on gcfg and "{#1}" on gsts. An
        // unfinished rest stays in pending_ for the next call.
        const int cr = pending_.indexOf('\r');
        const int brace = pending_.indexOf('}');
        const bool frame = pending_.startsWith("{#");
        const int end = frame ? brace : cr;
        if (end < 0)
            return;
        const QByteArray message = pending_.left(end + 1);
        pending_.remove(0, end + 1);
        const QString topic = (frame ? QStringLiteral("gsts/") : QStringLiteral("gcfg/")) + ident_ + QStringLiteral("/.");
        // The message has already left pending_, so while the client is offline it is dropped and
        // not sent later.
        if (client_.isConnected())
            client_.publish(topic, message, 0, false);
    }
}

} // namespace korvel
