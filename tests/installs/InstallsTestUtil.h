#pragma once
// The installation list's sample tree (Users, Companies, Equipments) and its variants.
#include "cloud/Json.h"
#include "support/RtdbStandIn.h"
#include <QFile>
#include <QString>

namespace korvel::test {

inline QString installsSamplePath()
{
    return QStringLiteral(KORVEL_SOURCE_DIR "/tests/support/InstallsSample.json");
}

inline JValue installsSample()
{
    QFile f(installsSamplePath());
    f.open(QIODevice::ReadOnly);
    return JValue::parse(f.readAll());
}

// One communicator of the sample, as the service serves it.
inline JValue sampleEquip(const QString& id = QStringLiteral("K0001"))
{
    const JValue t = installsSample();
    return sortedForService(*t.member(QStringLiteral("Equipments"))->member(id));
}

// The sample communicator with another model text and panel node.
inline JValue sampleVariant(const QString& comCentral, const QString& node, const QByteArray& nodeJson)
{
    const JValue tree = installsSample();
    const JValue e = *tree.member(QStringLiteral("Equipments"))->member(QStringLiteral("K0001"));
    JValue out = JValue::object();
    for (const auto& [n, v] : e.members)
        if (n != QLatin1String("Syncro"))
            out.set(n, v);
    JValue conf = *out.member(QStringLiteral("Configuration"));
    JValue com = *conf.member(QStringLiteral("comInfo"));
    com.set(QStringLiteral("comCentral"), JValue::str(comCentral));
    conf.set(QStringLiteral("comInfo"), com);
    out.set(QStringLiteral("Configuration"), conf);
    if (!node.isEmpty())
        out.set(node, JValue::parse(nodeJson));
    return sortedForService(out);
}

} // namespace korvel::test
