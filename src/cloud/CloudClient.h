#pragma once
// REST client of the cloud project: the sign-in service (e-mail accounts) and the
// database. Every call is synchronous: it runs a local event loop until the answer comes
// or the time-out (15 s through the time seam) ends it as a connection failure, so a
// silent service never freezes the program. A call made while another one waits (timers
// and links run inside the loop) has its own loop and reply.
//
// Addresses come from korvel.ini (CloudApiKey, CloudAuthUrl, CloudTokenUrl,
// CloudDatabaseUrl); an empty entry means that service is not configured and every call
// to it fails at once with kSinConfigurar.
//
// Failure texts: the service's error message ("EMAIL_NOT_FOUND", "Permission denied"...),
// or, when the service could not be reached, a text holding kFalloConexio. The program's
// own failure texts come in the current language.
// Neither passwords nor tokens are ever logged or put into a failure text.
#include "cloud/Json.h"
#include "core/Tx.h"
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QUrl;

namespace korvel {

// Marks a failure to reach the service (the code the program tests for a server name
// that cannot be resolved).
inline const QString kFalloConexio = QStringLiteral("12007");
// An answer above this size is refused as a failure to reach the service.
inline constexpr qint64 kMaxResposta = 32 * 1024 * 1024;
inline const QString kSinConfigurar = QString::fromUtf8(Tx::mark(
    "El servicio en la nube no está configurado:\r\nindique CloudAuthUrl, CloudTokenUrl, CloudDatabaseUrl y CloudApiKey en korvel.ini"));

struct CloudConfig {
    QString apiKey, authUrl, tokenUrl, databaseUrl;
    static CloudConfig fromSettings();
    bool authConfigured() const { return !apiKey.isEmpty() && !authUrl.isEmpty(); }
    bool databaseConfigured() const { return !databaseUrl.isEmpty(); }
};

using CloudQuery = QList<QPair<QString, QString>>;

class CloudClient : public QObject {
    Q_OBJECT
public:
    explicit CloudClient(const CloudConfig& cfg = CloudConfig::fromSettings(), QObject* parent = nullptr);
    ~CloudClient() override;

    const CloudConfig& config() const { return cfg_; }
    void setConfig(const CloudConfig& cfg) { cfg_ = cfg; }
    int timeoutMs = 15000;
    // The last call failed on an answer that could not be read.
    bool invalidReply() const { return invalidReply_; }

    // --- sign-in service (the account is kept here and shared by every window)
    bool signIn(const QString& email, const QString& password, QString& error);
    bool signUp(const QString& email, const QString& password, QString& error);
    bool sendEmailVerification(QString& error);
    bool sendPasswordReset(const QString& email, QString& error);
    // Account lookup: the e-mail's verified flag of the signed-in account.
    bool lookupVerified(bool& verified, QString& error);
    bool refreshIdToken(QString& error);
    void signOut();
    // Takes over a session obtained elsewhere (tokens of an account already signed in).
    void setSession(const QString& idToken, const QString& refreshToken, const QString& uid)
    { idToken_ = idToken; refreshToken_ = refreshToken; localId_ = uid; }

    bool authenticated() const { return !idToken_.isEmpty(); }
    QString token() const { return idToken_; }
    QString uid() const { return localId_; }
    // "registered" of the last sign-in answer (a sign-up answers none: false).
    bool registered() const { return registered_; }
    // The token's email_verified claim: 1, 0, or -1 when the token carries none.
    int verifiedClaim() const;

    // --- database: segments are percent-encoded; query values are sent as given.
    bool get(const QStringList& segments, const CloudQuery& query, JValue& out, QString& error);
    bool patch(const QStringList& segments, const JValue& object, QString& error);
    bool post(const QStringList& segments, const JValue& object, QString& error, QString* key = nullptr);
    bool remove(const QStringList& segments, QString& error);

    struct Reply {
        int status = 0;
        QByteArray body;
        bool reached = false;   // an HTTP answer came
        QString transport;      // why not
    };

private:
    Reply send(const QByteArray& method, const QUrl& url, const QByteArray& body, const QByteArray& contentType);
    bool authCall(const QString& endpoint, const JValue& body, JValue& answer, QString& error);
    // Sign-in and sign-up: e-mail and password, the account taken from the answer.
    bool credentialCall(const QString& endpoint, const QString& email, const QString& password, QString& error);
    bool dbCall(const QByteArray& method, const QStringList& segments, const CloudQuery& query,
                const QByteArray& body, JValue& answer, QString& error);
    QUrl dbUrl(const QStringList& segments, const CloudQuery& query) const;
    void takeAccount(const JValue& a);

    CloudConfig cfg_;
    QNetworkAccessManager* nam_;
    QString idToken_, refreshToken_, localId_;
    bool registered_ = false;
    bool invalidReply_ = false;
};

// The payload of a JSON web token (empty object when it is not one).
JValue jwtPayload(const QString& token);

} // namespace korvel
