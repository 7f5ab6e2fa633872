#pragma once
// The main window's cloud operations: the silent sign-in with the remembered account,
// the database reads as member text, the history query, the node deletion, the key
// lookup, the company/installer/reference writer, the action records and the version
// gate. Every failure ends in st.ErrorFirebase, as the callers expect.
#include "cloud/CloudClient.h"
#include "core/CloudPort.h"
#include <QDateTime>
#include <QObject>
#include <functional>
#include <QString>

namespace korvel {

struct Context;

// Date text of the records the program writes (day/month/year, PC local time).
QString cloudDateText();
// Version texts compared field by field ("2.5.0.0" > "2.4.03.15"). 1 newer, 0 equal,
// -1 older; nullopt-like 2 when a text is not dot-separated whole numbers.
int compareVersions(const QString& cloud, const QString& own);
// Boolean texts as the platform reads them: "true"/"false" in any case, numbers (0 false).
// ok false for anything else.
bool boolText(const QString& s, bool* ok);
// Path of the membership key of the deepest record named: the reference's KeyReference,
// else the installer's KeyInstaller, else the company's KeyCom. False (error set) when a
// named piece cannot be a path segment (a reference without an installer included).
bool camiClau(const QString& empresa, const QString& instal, const QString& ref, QString& path, QString& error);
// Failures of the remembered account that just leave it signed out, without a box.
bool quietAccountFailure(const QString& error);

class CloudRecords : public QObject, public CloudPort {
    Q_OBJECT
public:
    CloudRecords(Context& ctx, CloudClient& client, QObject* parent = nullptr);

    CloudClient& client() { return client_; }

    // Signed in (st.token) and the database configured.
    bool CheckAndCreateRealTimeDBClass();
    void ConnexioFireBase();
    // The window's read of a node (null when missing). Any failure ends the window title
    // in "sin internet" and sets st.ErrorFirebase.
    bool llegeixNode(const QString& path, const CloudQuery& query, JValue& out);
    QString GetSynchRTDB(const QString& path) override;
    QString GetSynchRTDBHistoric(const QString& path, const QString& count);
    void EsborrarEquip(const QString& identificador);

    QString BuscaClauRTDB(const QString& empresa, const QString& instal, const QString& ref);
    void ActualitzaCompaniesRTDB(const QString& empresa, const QString& instal, const QString& clau,
                                 const QString& ref, bool nou);
    // Safe from any thread: other threads hand the record to this object's thread, in order.
    void ActualitzaEventsRTDB(const QString& identificador, const QString& msg, const QString& eventId) override;
    bool ComprovaVersioRTDB();

    // "Created" of an action record: UTC now; tests may fix it.
    std::function<QDateTime()> utcNow;

signals:
    // The installation list's key panel (PBuscaPassword) must hide.
    void amagaPanelClau();
    // The key lookup wants the focus on the company edit.
    void focusEmpresa();

private:
    void senseInternet();
    void pushEvent(const QString& identificador, const QString& msg, const QString& eventId);

    Context& ctx_;
    CloudClient& client_;
};

// The account e-mail's verified flag: the lookup when it answers, else the token's claim.
bool accountVerified(CloudClient& c, QString& error);

} // namespace korvel
