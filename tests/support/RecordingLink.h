#pragma once
// A device link that records what is sent through it, standing in for the remote link
// (it is also the RemoteLink the remote-only parts publish through). Tests that need
// another record (one event log with their boxes) override Publica_MQTT.
#include "core/Session.h"
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

namespace korvel {

class RecordingLink : public DeviceLink, public RemoteLink {
public:
    QStringList commands;                           // device commands, in order
    QList<QByteArray> raw;                          // raw byte blocks
    QList<QPair<QString, QString>> published;       // topic and text of every publication
    QStringList texts;                              // the text of every publication
    QList<QByteArray> arrays;                       // the bytes of every byte-block publication
    int disconnects = 0;                            // DesconnectarMQTT calls
    bool connected = true;
    QString cfgTopic = QStringLiteral("cfg"), stsTopic = QStringLiteral("sts");
    std::function<void(const QString&)> resposta;   // answers each publication
    std::function<void()> onDisconnect;

    int count(const QString& text) const { return int(texts.count(text)); }

    // Both the session's remote link and its remote-only view.
    void attach(Session& s)
    {
        s.remote = this;
        s.remoteLink = this;
    }
    static void detach(Session& s)
    {
        s.remote = nullptr;
        s.remoteLink = nullptr;
    }
    // Hands a message in as the link would.
    void receive(const QString& line) { emit lineReceived(line); }

    void sendCommand(const QString& cmd) override
    {
        commands << cmd;
        Publica_MQTT(topic_publish_cfg(), cmd);
    }
    void sendRaw(const QByteArray& bytes) override
    {
        raw << bytes;
        Publica_MQTT_Array(topic_publish_cfg(), bytes);
    }
    bool ready() const override { return connected; }

    void Publica_MQTT(const QString& topic, const QString& text) override
    {
        published.append({topic, text});
        texts << text;
        if (resposta)
            resposta(text);
    }
    void Publica_MQTT_Array(const QString&, const QByteArray& bytes) override { arrays << bytes; }
    QString topic_publish_cfg() const override { return cfgTopic; }
    QString topic_publish_sts() const override { return stsTopic; }
    void BConnectarMQTTClick() override {}
    void DesconnectarMQTT() override
    {
        ++disconnects;
        if (onDisconnect)
            onDisconnect();
    }
};

} // namespace korvel
