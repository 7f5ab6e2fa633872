// The built program as a process: first activation probes the stored port, and a second
// copy exits with the single-instance text.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QElapsedTimer>

using namespace korvel;

namespace {
QProcessEnvironment entorn(const QTemporaryDir& home, const QString& port)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KORVEL_EXTRA_PORTS", port);
    env.insert("KORVEL_AUTO_ANSWER", "1");
    env.insert("KORVEL_CONFIG", QStringLiteral(KORVEL_SOURCE_DIR) + "/resources/korvel.ini");
    return env;
}
} // namespace

TEST(ProgramStart, ProbesStoredPortAndKeepsOneInstance)
{
    PtySimulator sim;
    ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
    QTemporaryDir home;
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    escriuPortAlsAjustos(sim.devicePath());
    qputenv("XDG_CONFIG_HOME", oldHome);

    QProcess first;
    first.setProcessEnvironment(entorn(home, sim.devicePath()));
    first.start(QStringLiteral(KORVEL_APP_PATH), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    QElapsedTimer t;
    t.start();
    while (!sim.device().received("zq+ver") && t.elapsed() < 15000)
        QThread::msleep(20);
    EXPECT_TRUE(sim.device().received("zq+ver"));

    QProcess second;
    second.setProcessEnvironment(entorn(home, sim.devicePath()));
    second.start(QStringLiteral(KORVEL_APP_PATH), {});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_TRUE(QString::fromUtf8(second.readAllStandardError()).contains("Ya hay una versión de este programa"));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(5000))
        first.kill();
}
