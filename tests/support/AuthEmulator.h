#pragma once
// The sign-in service emulator (npm firebase-tools, installed by
// scripts/install-cloud-peers.sh into .cache/cloud-peers) run on a free loopback port
// for the project "demo-korvel". Started once per test program on first need (about 15 s)
// and stopped when the program ends. Also the emulator's own calls the tests use: the
// mails it would have sent (oobCodes), following a link, disabling an account,
// e-mail enumeration protection, wiping the accounts.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QProcess;
class QTemporaryDir;

namespace korvel {

struct CloudConfig;

struct OobCode {
    QString email, requestType, oobCode, oobLink;
};

class AuthEmulator {
public:
    // The shared instance, started on first call; nullptr (with why()) when it cannot run.
    static AuthEmulator* shared();
    static QString why();
    // Whether a test may skip for want of the emulator: only when node or npm is missing
    // and KORVEL_REQUIRE_CLOUD_PEERS is unset (CI sets it); any other failure fails.
    static bool skippable();
    ~AuthEmulator();

    quint16 port() const { return port_; }
    QString base() const;               // http://127.0.0.1:<port>
    QString authUrl() const;            // .../identitytoolkit.googleapis.com/v1
    QString tokenUrl() const;           // .../securetoken.googleapis.com/v1/token
    static QString projectId() { return QStringLiteral("demo-korvel"); }
    static QString apiKey() { return QStringLiteral("fake-api-key"); }
    double startSeconds() const { return startSeconds_; }

    std::vector<OobCode> oobCodes();
    // GET of a link of the emulator (a verification link "clicked"); true on HTTP 200.
    bool follow(const QString& link);
    // A new account with a verified e-mail; its user id.
    QString createVerified(const QString& email, const QString& password);
    QString createUnverified(const QString& email, const QString& password);
    bool disable(const QString& uid);
    bool setEnumerationProtection(bool on);
    bool wipe();

    // Raw HTTP against the emulator: status and body.
    int http(const QByteArray& method, const QString& url, const QByteArray& body, QByteArray* out,
             const QByteArray& contentType = "application/json", bool owner = false);

private:
    AuthEmulator() = default;
    bool start(QString& error);
    void stop();   // ends the emulator's whole process group

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> proc_;
    quint16 port_ = 0;
    double startSeconds_ = 0;
};

} // namespace korvel
