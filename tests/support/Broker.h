#pragma once
// Debian's mosquitto broker for tests: started on a free loopback port with a password
// file (one user, a password made up per broker), stopped on destruction. stop() and
// start() again keep the port, so a client can lose the broker and find it back.
//
//   Broker broker;
//   ASSERT_TRUE(broker.start()) << broker.output();
//   client options: broker.host(), broker.port(), broker.user(), broker.password()
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace korvel {

class Broker {
public:
    explicit Broker(const QString& user = QStringLiteral("korvel"));
    ~Broker();
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;

    // Starts the broker and waits until it accepts connections (true), on the port of the
    // first start. False when it cannot run; output() then says why.
    bool start();
    // Stops it (its clients lose the connection); safe to call twice.
    void stop();
    bool isRunning() const;

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return port_; }
    QString user() const { return user_; }
    QString password() const { return password_; }
    // What the broker and the password tool printed.
    QString output() const { return output_; }

    static QString program() { return QStringLiteral("/usr/sbin/mosquitto"); }

private:
    bool writeFiles();
    bool launch();
    static int freePort();

    QTemporaryDir dir_;
    QProcess process_;
    QString user_;
    QString password_;
    int port_ = 0;
    bool filesWritten_ = false;
    bool portTaken_ = false;   // the last launch found its port taken
    QString output_;
};

} // namespace korvel
