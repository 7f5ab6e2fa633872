/*
 * Sends a device command by whichever way the session is using: published unframed when remote,
 * between carriage returns when serial. Without a link object, nothing is sent.
 */
#include "core/Context.h"
#include "core/SerialLink.h"

namespace korvel {

void Context::escriu_port(const QString& frame)
{
    if (serial)
        serial->escriu_port(frame);
}

void Context::enviaComanda(const QString& cmd)
{
    if (remot()) {
        if (remote)
            remote->Publica_MQTT(remote->topic_publish_cfg(), cmd);
    } else {
        escriu_port(QStringLiteral("\r") + cmd + QStringLiteral("\r"));
    }
}

} // namespace korvel
