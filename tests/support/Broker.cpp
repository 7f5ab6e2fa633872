#include "Broker.h"
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace korvel {

namespace {
QString madeUpPassword()
{
    // The look-alikes l, o, I, O, 0 and 1 are left out. sizeof counts the closing NUL, so 1 is
    // taken off to keep it out of the password.
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString s;
    for (int i = 0; i < 8; ++i)
        s += QChar::fromLatin1(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return s;
}
} // namespace

Broker::Broker(const QString& user) : user_(user), password_(madeUpPassword())
{
    process_.setProcessChannelMode(QProcess::MergedChannels);
}

Broker::~Broker()
{
    stop();
}

int Broker::freePort()
{
    // Port 0 lets the system choose. The server closes when s goes out of scope, so the port
    // returned is free but not reserved; 0 means that listening failed.
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        return 0;
    return s.serverPort();
}

bool Broker::writeFiles()
{
    // User and password stay as constructed, so one password file serves later starts too.
    if (filesWritten_)
        return true;
    if (!dir_.isValid()) {
        output_ += QStringLiteral("no temporary folder\n");
        return false;
    }
    // The broker may drop root's rights before reading its files.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QString passwd = dir_.filePath(QStringLiteral("passwd"));
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("mosquitto_passwd"), {QStringLiteral("-c"), QStringLiteral("-b"), passwd, user_, password_});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) {
        output_ += QStringLiteral("mosquitto_passwd failed: ") + tool.errorString() + u'\n'
            + QString::fromLocal8Bit(tool.readAll());
        return false;
    }
    QFile::setPermissions(passwd, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    filesWritten_ = true;
    return true;
}

bool Broker::launch()
{
    QFile conf(dir_.filePath(QStringLiteral("mosquitto.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    conf.write(QStringLiteral("listener %1 127.0.0.1\n"
                              "allow_anonymous false\n"
                              "password_file %2\n"
                              "persistence false\n"
                              "log_dest stdout\n"
                              "log_type error\n"
                              "log_type warning\n"
                              "log_type information\n"
                              "connection_messages false\n")
                   .arg(port_)
                   .arg(dir_.filePath(QStringLiteral("passwd")))
                   .toLocal8Bit());
    conf.close();
    QFile::setPermissions(conf.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    // Line-buffered output, so its "running" line (printed once every listener is bound)
    // arrives while it runs: a probe alone could reach another program on a taken port.
    portTaken_ = false;
    process_.start(QStringLiteral("/usr/bin/stdbuf"), {QStringLiteral("-oL"), program(), QStringLiteral("-c"), conf.fileName()});
    if (!process_.waitForStarted(5000)) {
        output_ += QStringLiteral("cannot start ") + program() + QStringLiteral(": ") + process_.errorString() + u'\n';
        return false;
    }
    QByteArray out;
    bool running = false;
    QElapsedTimer t;
    t.start();
    while (!running && t.elapsed() < 20000) {
        process_.waitForReadyRead(100);
        out += process_.readAll();
        running = out.contains(" running");
        if (!running && process_.state() == QProcess::NotRunning)
            break;
    }
    if (running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(port_));
        if (probe.waitForConnected(5000)) {
            probe.abort();
            output_ += QString::fromLocal8Bit(out);
            return true;
        }
    }
    process_.waitForFinished(100);
    out += process_.readAll();
    portTaken_ = out.contains("Address already in use");
    output_ += QString::fromLocal8Bit(out);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(2000);
    }
    return false;
}

bool Broker::start()
{
    if (isRunning())
        return true;
    if (!writeFiles())
        return false;
    if (port_ != 0)
        return launch();
    // The first start picks a free port; another program may take it before the broker
    // binds it, and then the broker says so and ends: another port.
    for (int attempt = 0; attempt < 20; ++attempt) {
        port_ = freePort();
        if (port_ != 0 && launch())
            return true;
        if (!portTaken_)
            break;
    }
    port_ = 0;
    return false;
}

void Broker::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
    // launch() reads the output only when it fails; what a working broker printed reaches output_
    // here, once it has ended.
    output_ += QString::fromLocal8Bit(process_.readAll());
}

bool Broker::isRunning() const
{
    return process_.state() == QProcess::Running;
}

} // namespace korvel
