#pragma once
// The session a telecontrol relay test or bench starts from.
#include "core/Context.h"
#include <QHostAddress>
#include <QString>
#include <QTcpServer>

namespace korvel::test {

// On the remote link `remote` to communicator KV1, the AGE44 client's port a free local one.
inline void preparaTelecontrol(Context& ctx, RemoteLink& remote)
{
    ctx.remote = &remote;
    ctx.st.connex_remota = QStringLiteral("MQTT");
    ctx.st.identConnectar = QStringLiteral("KV1");
    ctx.st.BidiIP = QStringLiteral("127.0.0.1");
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    ctx.st.BidiPort = QString::number(probe.serverPort());
    probe.close();
}

} // namespace korvel::test
