#pragma once
// One link to a communicator, serial or remote: what the rest of the program sends
// through and hears from. The session holds the one in use.
#include <QByteArray>
#include <QObject>
#include <QString>

namespace korvel {

class DeviceLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DeviceLink() override = default;

    // A device command ("zq+ver"), framed as the link wants it.
    virtual void sendCommand(const QString& cmd) = 0;
    // Bytes as given (panel tunnel data, firmware blocks).
    virtual void sendRaw(const QByteArray& bytes) = 0;
    // The link can carry a command now.
    virtual bool ready() const = 0;

signals:
    // A reply line (serial: one assembled line; remote: one message, split by the session).
    void lineReceived(const QString& line);
    // Sending failed or the link was lost.
    void failed(const QString& why);
};

} // namespace korvel
