// The telecontrol peer rule.
#include "cloud/Telecontrol.h"
#include <gtest/gtest.h>

using namespace korvel;

TEST(TelecontrolPeers, OnlyThePcItself)
{
    const QList<QHostAddress> propies{QHostAddress(QStringLiteral("192.168.1.20")), QHostAddress(QStringLiteral("10.0.0.5")),
                                      QHostAddress(QStringLiteral("fe80::1"))};
    const struct {
        const char* peer;
        bool ok;
    } cases[] = {
        {"127.0.0.1", true},         {"::1", true},
        {"192.168.1.20", true},      {"::ffff:192.168.1.20", true},
        {"10.0.0.5", true},          {"192.168.1.21", false},
        {"8.8.8.8", false},          {"::ffff:8.8.8.8", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.peer);
        EXPECT_EQ(peerPermes(QHostAddress(QString::fromLatin1(c.peer)), propies), c.ok);
    }
}
