// The built program as a process: first activation probes the stored port, a second copy
// exits with the single-instance text, and a stop signal closes it as its window does.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "core/LocalSettings.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QElapsedTimer>
#include <csignal>

using namespace korvel;

namespace {
// The built program runs as a child process, so the tests judge it from outside: by the commands
// the simulated device receives, its error output, its exit status and the files it leaves. A
// temporary home holds its settings and runtime files. The port is written there first, through
// this process's own settings code with XDG_CONFIG_HOME switched for that moment, and then the
// child is started with the same home in its environment.
QProcessEnvironment entorn(const QTemporaryDir& home, const QString& port)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings and runtime directory share one folder, where the test later looks for the .conf
    // and .lock files. Processes given the same home therefore compete for one lock, apart from a
    // copy the user may have running.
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
    // Qt expects the runtime directory to be accessible to its owner alone and complains about
    // wider permissions.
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
    // Sleeps without running an event loop, so the simulator has to serve the port independently
    // of this thread.
    while (!sim.device().received("zq+ver") && t.elapsed() < 15000)
        QThread::msleep(20);
    EXPECT_TRUE(sim.device().received("zq+ver"));

    QProcess second;
    second.setProcessEnvironment(entorn(home, sim.devicePath()));
    second.start(QStringLiteral(KORVEL_APP_PATH), {});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_TRUE(QString::fromUtf8(second.readAllStandardError()).contains("Ya hay una versión de este programa"));
    // The refused second copy must not have disturbed the first, which still holds the lock.
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    // The kill is a fallback, so that no child outlives the test and keeps the pseudo-terminal
    // open.
    if (!first.waitForFinished(5000))
        first.kill();
}

// SIGTERM and SIGINT close the program as its window does: lock and frames-off to the
// identified communicator, the settings saved, the single-instance lock released.
TEST(ProgramStart, StopSignalClosesAsTheWindowDoes)
{
    // A fresh simulator and home per signal: files saved in the SIGTERM round cannot satisfy the
    // SIGINT round.
    for (const auto sig : {SIGTERM, SIGINT}) {
        PtySimulator sim;
        ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
        QTemporaryDir home;
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Only the port is stored: the close writes the other values.
        const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        escriuPortAlsAjustos(sim.devicePath());
        {
            // Lives in its own block so that the settings object is gone, with the removals
            // written, before the environment is put back and the child reads the file.
            auto s = openLocalSettings();
            for (const char* k : {"REG1", "REG3", "REG4", "REG5", "REG6", "REG7", "REG8"})
                s->remove(k);
        }
        qputenv("XDG_CONFIG_HOME", oldHome);
        const QString conf = home.filePath("Korvel Q7R2T CLOUD Ver. 2.0.02.conf");
        const QString lock = home.filePath("Korvel Q7R2T CLOUD.lock");

        QProcess p;
        p.setProcessEnvironment(entorn(home, sim.devicePath()));
        p.start(QStringLiteral(KORVEL_APP_PATH), {});
        ASSERT_TRUE(p.waitForStarted(5000));
        QElapsedTimer t;
        t.start();
        // Waits for zq+INf and not just the version probe, because the closing commands are sent
        // to a communicator already identified.
        while (!sim.device().received("zq+INf") && t.elapsed() < 15000)
            QThread::msleep(20);
        ASSERT_TRUE(sim.device().received("zq+INf")) << sig;
        EXPECT_TRUE(QFile::exists(lock));
        // Marks where the closing commands begin: with 12 received so far, mid(12) starts at the
        // 13th.
        const int before = sim.device().commands().size();

        ASSERT_EQ(::kill(pid_t(p.processId()), sig), 0);
        ASSERT_TRUE(p.waitForFinished(10000)) << sig;
        // A process killed by an unhandled signal reports CrashExit, so this tells an orderly
        // close from the signal's default action.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << sig;
        EXPECT_EQ(p.exitCode(), 0) << sig;

        const QStringList after = sim.device().commands().mid(before);
        const qsizetype cdp = after.indexOf("zq+cdp=*");
        EXPECT_GE(cdp, 0) << after.join('|').toStdString();
        // The search starts at the lock command, so a frames-off sent before it does not count.
        // The case matters too: zq+INf was the earlier command.
        EXPECT_GT(after.indexOf("zq+inf", cdp), cdp) << after.join('|').toStdString();
        QFile f(conf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        for (const char* k : {"REG1=", "REG2=", "REG7=", "REG8="})
            EXPECT_TRUE(text.contains(k)) << k << " " << sig;
        EXPECT_FALSE(QFile::exists(lock)) << sig;
    }
}
