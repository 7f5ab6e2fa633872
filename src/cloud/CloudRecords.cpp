#include "cloud/CloudRecords.h"

#include "core/CloudPath.h"
#include "core/Context.h"
#include "core/ui/WidgetHelpers.h"
#include "core/LocalSettings.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"

#include <QDateTime>
#include <QThread>
#include <QWidget>

namespace korvel {

namespace {

constexpr const char* kSenseInternet = Tx::mark("        sin internet");
constexpr const char* kErrorBD = Tx::mark("Error de acceso a la base de datos: ");

QString unquote(QString s)
{
    s.remove(u'"');
    return s;
}

void boxConnexio(const QString& msg)
{
    ElMeuMessageDlgTemps(Tx::mark("ERROR"), msg, DlgType::Error, mbOk, {kAceptar}, 8);
}

} // namespace

// Day-first text does not sort by time, so it suits display fields only; pushEvent writes its own
// year-first UTC form for the "Created" member that the history query orders by.
QString cloudDateText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss.zzz"));
}

int compareVersions(const QString& cloud, const QString& own)
{
    const QStringList a = unquote(cloud).trimmed().split(u'.');
    const QStringList b = own.trimmed().split(u'.');
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        bool oka = true, okb = true;
        const qlonglong x = i < a.size() ? a[i].toLongLong(&oka) : 0;
        const qlonglong y = i < b.size() ? b[i].toLongLong(&okb) : 0;
        if (!oka || !okb)
            return 2;
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

bool boolText(const QString& s, bool* ok)
{
    const QString t = s.trimmed();
    *ok = true;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool num = false;
    // Numbers are tried last: "0" and "0.0" give false and "2" gives true, all with ok set. Empty
    // text fails here too, so a missing value ends with ok false.
    const double d = t.toDouble(&num);
    if (num)
        return d != 0;
    *ok = false;
    return false;
}

// Looks for the code anywhere in the text, so a message with more words around the code still
// matches.
bool quietAccountFailure(const QString& e)
{
    for (const char* code : {"EMAIL_NOT_FOUND", "INVALID_EMAIL", "USER_DISABLED", "INVALID_PASSWORD",
                             "INVALID_LOGIN_CREDENTIALS"})
        if (e.contains(QLatin1String(code)))
            return true;
    return false;
}

bool accountVerified(CloudClient& c, QString& error)
{
    bool verified = false;
    if (c.lookupVerified(verified, error))
        return verified;
    // The lookup failed, so the token's claim decides. A claim of 0 or 1 clears the error, which
    // tells ConnexioFireBase that the answer counts; a negative claim leaves the lookup's error in
    // place for the caller to judge.
    if (c.verifiedClaim() >= 0) {
        error.clear();
        return c.verifiedClaim() == 1;
    }
    return false;
}

CloudRecords::CloudRecords(Context& ctx, CloudClient& client, QObject* parent)
    : QObject(parent), ctx_(ctx), client_(client)
{
    // pushEvent calls this without testing it, so a replacement must be callable; an empty
    // std::function would throw.
    utcNow = [] { return QDateTime::currentDateTimeUtc(); };
}

void CloudRecords::senseInternet()
{
    ctx_.st.senseInternet = true;
    // The title is rebuilt from st.Titol each time, so repeated failures do not add the suffix
    // twice. The window may be null.
    if (ctx_.window)
        ctx_.window->setWindowTitle(ctx_.st.Titol + Tx::of(kSenseInternet));
}

// Creates nothing, whatever its name says. st.token is a copy made at sign-in, so the client's own
// state is tested along with it.
bool CloudRecords::CheckAndCreateRealTimeDBClass()
{
    return !ctx_.st.token.isEmpty() && client_.authenticated() && client_.config().databaseConfigured();
}

// Ends in one of three ways: st.token set; signed out without a message (no stored account, one of
// the quiet codes, an unverified address or an excluded role); or a connection failure, with the
// box shown and st.ErrorFirebase set. An existing token makes it return at once, after clearing
// the old error.
void CloudRecords::ConnexioFireBase()
{
    State& st = ctx_.st;
    st.ErrorFirebase.clear();
    if (!st.token.isEmpty())
        return;
    if (st.EmpresaEmail.isEmpty() || st.EmpresaPassword.isEmpty() || !client_.config().authConfigured())
        return;
    QString error;
    if (client_.signIn(st.EmpresaEmail, st.EmpresaPassword, error)) {
        // Only a verified installer counts as signed in.
        const bool verified = accountVerified(client_, error);
        // This test must come before the one for verified: accountVerified also returns false when
        // the connection broke, and that case has to reach the error box below instead of passing
        // for an unverified account.
        if (!error.isEmpty() && error.contains(kFalloConexio)) {
            client_.signOut();
        } else if (!verified) {
            client_.signOut();
            return;
        } else {
            JValue role;
            QString roleError;
            // An account whose role text contains "usuario" is signed out again before st.token is
            // set, so the rest of the program sees it as not signed in.
            if (client_.get({QStringLiteral("Users"), client_.uid(), QStringLiteral("role")}, {}, role, roleError)
                && role.text.contains(QLatin1String("usuario"))) {
                client_.signOut();
                return;
            }
            // st.token is set only after the checks above, because other methods take a non-empty
            // token to mean a finished sign-in. CodiReg is kept in the state even when the local
            // settings cannot be opened.
            st.token = client_.token();
            st.CodiReg = client_.uid();
            if (auto s = openLocalSettings())
                GuardarValorXifrat(*s, QStringLiteral("REG5"), st.CodiReg);
            return;
        }
    }
    if (quietAccountFailure(error))
        return;
    emit amagaPanelClau();
    senseInternet();
    boxConnexio(Tx::mark("Error de conexión con el servidor: \rNo se pudo resolver el nombre de servidor o su dirección\rCompruebe la conexión a internet"));
    st.ErrorFirebase = error;
}

bool CloudRecords::llegeixNode(const QString& path, const CloudQuery& query, JValue& out)
{
    out = JValue();
    QString error;
    if (!CheckAndCreateRealTimeDBClass() || !client_.get(GetRTDBPath(path), query, out, error)) {
        out = JValue();
        senseInternet();
        ctx_.st.ErrorFirebase = Tx::tr("Error de conexión con el servidor\r");
        return false;
    }
    return true;
}

QString CloudRecords::GetSynchRTDB(const QString& path)
{
    JValue v;
    return llegeixNode(path, {}, v) ? memberText(v) : QString();
}

QString CloudRecords::GetSynchRTDBHistoric(const QString& path, const QString& count)
{
    JValue v;
    const CloudQuery q{{QStringLiteral("orderBy"), QStringLiteral("\"Created\"")},
                       {QStringLiteral("limitToLast"), count}};
    return llegeixNode(path, q, v) ? memberText(v) : QString();
}

void CloudRecords::EsborrarEquip(const QString& identificador)
{
    QString path, error;
    // buildPath refuses an empty identifier, so the removal cannot be aimed at the "Equipments"
    // node itself.
    if (!CheckAndCreateRealTimeDBClass()
        || !buildPath({fixed(QStringLiteral("Equipments")), outside(identificador)}, path, error))
        return;
    client_.remove(GetRTDBPath(path), error);
}

// Company "E1" alone gives Companies/E1/KeyCom; with installer "I2" it gives
// Companies/E1/Installers/I2/KeyInstaller. A reference without an installer takes the second
// branch, where the empty installer piece is refused.
bool camiClau(const QString& empresa, const QString& instal, const QString& ref, QString& path, QString& error)
{
    if (instal.isEmpty() && ref.isEmpty())
        return buildPath({fixed("Companies"), outside(empresa), fixed("KeyCom")}, path, error);
    if (!ref.isEmpty())
        return buildPath({fixed("Companies"), outside(empresa), fixed("Installers"), outside(instal),
                          fixed("References"), outside(ref), fixed("KeyReference")}, path, error);
    return buildPath({fixed("Companies"), outside(empresa), fixed("Installers"), outside(instal),
                      fixed("KeyInstaller")}, path, error);
}

// Returns "ERROR!!" when the lookup could not be made; empty text means that the read worked but
// gave no key. Callers must test for the marker before they compare keys.
QString CloudRecords::BuscaClauRTDB(const QString& empresa, const QString& instal, const QString& ref)
{
    State& st = ctx_.st;
    const QString kError = QStringLiteral("ERROR!!");
    if (st.token.isEmpty())
        ConnexioFireBase();
    // No box here: ConnexioFireBase has already shown one if the connection failed, and its other
    // outcomes are meant to stay silent.
    if (st.token.isEmpty())
        return kError;
    if (!CheckAndCreateRealTimeDBClass()) {
        emit amagaPanelClau();
        boxConnexio(Tx::mark("Error de conexión con el servidor: \rNo se pudo acceder a la base de datos\rCompruebe la conexión a internet"));
        emit focusEmpresa();
        return kError;
    }
    if (empresa.isEmpty()) {
        emit amagaPanelClau();
        ElMeuMessageDlg(Tx::mark("ERROR"), Tx::mark("El campo Empresa no puede estar vacío\r\n"),
                        DlgType::Error, mbOk, {kCerrar});
        emit focusEmpresa();
        return kError;
    }
    // Must be cleared before the read, since the test after it takes any text in st.ErrorFirebase
    // as a failure of this read.
    st.ErrorFirebase.clear();
    QString path, refusal;
    if (!camiClau(empresa, instal, ref, path, refusal)) {
        emit amagaPanelClau();
        ElMeuMessageDlg(Tx::mark("ERROR"), refusal + QStringLiteral("\r\n"), DlgType::Error,
                        mbOk, {kCerrar});
        emit focusEmpresa();
        return kError;
    }
    const QString clau = unquote(GetSynchRTDB(path));
    if (!st.ErrorFirebase.isEmpty()) {
        emit amagaPanelClau();
        boxConnexio(st.ErrorFirebase + Tx::tr("\rCompruebe la conexión a internet"));
        return kError;
    }
    return clau;
}

// Writes at the deepest level named: reference, else installer, else company. The creation date
// goes in only when nou is true, so updating a known record leaves its date alone. One time text
// is taken at the start, so the dates of a single call agree.
void CloudRecords::ActualitzaCompaniesRTDB(const QString& empresa, const QString& instal, const QString& clau,
                                           const QString& ref, bool nou)
{
    State& st = ctx_.st;
    QString error;
    // Returns whether the write worked, so that the callers below can stop after the first failure
    // and keep its error.
    auto patch = [&](const QString& path, const JValue& obj) {
        if (client_.patch(GetRTDBPath(path), obj, error))
            return true;
        st.ErrorFirebase = Tx::of(kErrorBD) + error;
        return false;
    };
    QString empresaPath;
    if (!buildPath({fixed("Companies"), outside(empresa)}, empresaPath, error)) {
        st.ErrorFirebase = error;
        return;
    }
    const QString ara = cloudDateText();
    JValue accesCom = JValue::object();
    accesCom.set(QStringLiteral("LastAccessCom"), JValue::str(ara));
    if (!ref.isEmpty()) {
        QString path;
        // empresaPath is passed as fixed because its company piece was checked above; as an
        // outside piece its "/" would be refused.
        if (!buildPath({fixed(empresaPath), fixed("Installers"), outside(instal), fixed("References"), outside(ref)},
                       path, error)) {
            st.ErrorFirebase = error;
            return;
        }
        JValue o = JValue::object();
        o.set(QStringLiteral("KeyReference"), JValue::str(clau));
        if (nou)
            o.set(QStringLiteral("CreatedDateReference"), JValue::str(ara));
        // A patch changes just the members it names, so the company's other data stays. Its last
        // access is touched only once the deeper record has been written.
        if (patch(path, o))
            patch(empresaPath, accesCom);
    } else if (!instal.isEmpty()) {
        QString path;
        if (!buildPath({fixed(empresaPath), fixed("Installers"), outside(instal)}, path, error)) {
            st.ErrorFirebase = error;
            return;
        }
        JValue o = JValue::object();
        o.set(QStringLiteral("KeyInstaller"), JValue::str(clau));
        if (nou)
            o.set(QStringLiteral("CreatedDateInstaller"), JValue::str(ara));
        o.set(QStringLiteral("LastAccessInstaller"), JValue::str(ara));
        if (patch(path, o))
            patch(empresaPath, accesCom);
    } else {
        JValue o = JValue::object();
        o.set(QStringLiteral("KeyCom"), JValue::str(clau));
        o.set(QStringLiteral("NIF"), JValue::str(QString()));
        o.set(QStringLiteral("Name"), JValue::str(empresa));
        if (nou)
            o.set(QStringLiteral("CreatedDateCom"), JValue::str(ara));
        o.set(QStringLiteral("LastAccessCom"), JValue::str(ara));
        patch(empresaPath, o);
    }
}

void CloudRecords::ActualitzaEventsRTDB(const QString& identificador, const QString& msg, const QString& eventId)
{
    if (QThread::currentThread() != thread()) {
        // The texts are captured by value because the caller's references may be gone when the
        // queued call runs. With this object as context, the call runs in its thread, which needs
        // a running event loop.
        QMetaObject::invokeMethod(this, [this, identificador, msg, eventId] { pushEvent(identificador, msg, eventId); },
                                  Qt::QueuedConnection);
        return;
    }
    pushEvent(identificador, msg, eventId);
}

// Reads the shared state and uses the client, so it must run in this object's thread;
// ActualitzaEventsRTDB sees to that.
void CloudRecords::pushEvent(const QString& identificador, const QString& msg, const QString& eventId)
{
    State& st = ctx_.st;
    if (identificador.isEmpty())
        return;
    QString path, error;
    if (!buildPath({fixed("Events"), outside(identificador)}, path, error)) {
        st.ErrorFirebase = error;
        return;
    }
    JValue o = JValue::object();
    o.set(QStringLiteral("ClientId"), JValue::str(identificador));
    // Year-first text such as "2024-03-05T14:07:09.123" sorts by time, and llegeixHoraHistoric
    // knows it as UTC by the "-" at index 4.
    o.set(QStringLiteral("Created"), JValue::str(utcNow().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"))));
    o.set(QStringLiteral("EventId"), JValue::str(eventId));
    o.set(QStringLiteral("MessageTxt"), JValue::str(msg));
    o.set(QStringLiteral("UserName"), JValue::str(st.EmpresaNickname));
    o.set(QStringLiteral("UserMail"), JValue::str(st.EmpresaEmail));
    o.set(QStringLiteral("UserId"), JValue::str(st.CodiReg));
    // A post adds a child under a new key, so equal records do not replace each other. When the
    // sign-in test fails no request is made and error is still empty, hence the substitute text.
    if (!CheckAndCreateRealTimeDBClass() || !client_.post(GetRTDBPath(path), o, error))
        st.ErrorFirebase = Tx::of(kErrorBD) + (error.isEmpty() ? QStringLiteral("Permission denied") : error);
}

// False only when a newer version is announced and its blocking condition reads as true. A missing
// configuration or sign-in lets the program go on.
bool CloudRecords::ComprovaVersioRTDB()
{
    const CloudConfig& cfg = client_.config();
    if (!cfg.authConfigured() || !cfg.databaseConfigured()) {
        ctx_.Escriure_REPortserie(QStringLiteral("Núvol no configurat a korvel.ini"));
        ElMeuMessageDlgTemps(Tx::mark("ERROR"), kSinConfigurar, DlgType::Error, mbOk, {kAceptar}, 8);
        return true;
    }
    ConnexioFireBase();
    if (!CheckAndCreateRealTimeDBClass())
        return true;
    QString cloud = unquote(GetSynchRTDB(QStringLiteral("Versions/PCNewVersionAvailable")));
    if (cloud.isEmpty()) {
        // With no version published, the program's own is written and also used below, where it
        // compares as equal and announces nothing.
        cloud = versioprog;
        JValue o = JValue::object();
        o.set(QStringLiteral("PCNewVersionAvailable"), JValue::str(versioprog));
        QString error;
        client_.patch({QStringLiteral("Versions")}, o, error);
    }
    // A version text that is not whole numbers announces nothing.
    if (compareVersions(cloud, versioprog) != 1)
        return true;
    bool ok = false;
    const bool blocking = boolText(unquote(GetSynchRTDB(QStringLiteral("Versions/PCBlockingCondition"))), &ok);
    ElMeuMessageDlgHyperlink(Tx::of(kTitolAtencio), Tx::tr("Hay una nueva versión disponible\r\n"),
                             ProgramSettings::instance().value(QStringLiteral("DownloadUrl")));
    // A blocking condition that is missing or unreadable leaves ok false, so the notice is shown
    // but the program continues.
    return !(ok && blocking);
}

} // namespace korvel
