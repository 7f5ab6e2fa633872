/*
 * Runs the Firebase sign-in emulator as a child process and manages its accounts over HTTP on the
 * loopback address. One instance serves the whole test program: the first call of shared() tries
 * to start it, and later calls get the same instance or null, with the reason kept for why().
 * start() writes a configuration with fresh ports, launches the tool and polls until it both
 * reports ready and answers. The account methods need the port chosen there and go through http(),
 * which blocks for at most about ten seconds.
 */
#include "support/AuthEmulator.h"

#include "cloud/Json.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#include <cstdlib>

namespace korvel {

namespace {

QString g_why;
AuthEmulator* g_shared = nullptr;
bool g_tried = false;
// Set when node or npm is not found. Other start failures leave it false, so they are not a ground
// for skipping.
bool g_noNode = false;

bool required()
{
    // Unset, empty and "0" mean no; any other text means yes, even "false".
    const QByteArray v = qgetenv("KORVEL_REQUIRE_CLOUD_PEERS");
    return !v.isEmpty() && v != "0";
}

quint16 freePort()
{
    QTcpServer s;
    // Port 0 makes the system pick an unused port. The socket closes when `s` goes out of scope,
    // which frees the number for the emulator.
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

QString firebaseBin()
{
    return QStringLiteral(KORVEL_SOURCE_DIR "/.cache/cloud-peers/node_modules/.bin/firebase");
}

} // namespace

AuthEmulator* AuthEmulator::shared()
{
    if (!g_tried) {
        // Set before the attempt, so a failed start is not repeated: each later test would
        // otherwise wait for it again, up to 90 seconds.
        g_tried = true;
        auto* e = new AuthEmulator;
        QString error;
        if (e->start(error)) {
            g_shared = e;
            // Registered on success alone; at normal exit the destructor stops the child process.
            std::atexit([] { delete g_shared; g_shared = nullptr; });
        } else {
            g_why = error;
            delete e;
        }
    }
    return g_shared;
}

QString AuthEmulator::why()
{
    return g_why;
}

bool AuthEmulator::skippable()
{
    return g_noNode && !required();
}

AuthEmulator::~AuthEmulator()
{
    stop();
}

void AuthEmulator::stop()
{
    // The state check also guards the kill below: a process that is not running has id 0, and
    // signalling group 0 would hit the test program itself.
    if (proc_ && proc_->state() != QProcess::NotRunning) {
        const qint64 pid = proc_->processId();
        ::kill(-pid, SIGTERM);   // the emulator runs in its own process group
        // Eight seconds to end in an orderly way, then the whole group is killed.
        if (!proc_->waitForFinished(8000)) {
            ::kill(-pid, SIGKILL);
            proc_->waitForFinished(3000);
        }
    }
}

QString AuthEmulator::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
QString AuthEmulator::authUrl() const { return base() + QStringLiteral("/identitytoolkit.googleapis.com/v1"); }
QString AuthEmulator::tokenUrl() const { return base() + QStringLiteral("/securetoken.googleapis.com/v1/token"); }

bool AuthEmulator::start(QString& error)
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("npm")).isEmpty()) {
        g_noNode = true;
        error = QStringLiteral("node/npm not installed: the sign-in emulator cannot run "
                               "(bash scripts/install-deps.sh installs nodejs, npm and the emulator)");
        if (required())
            error += QStringLiteral("; KORVEL_REQUIRE_CLOUD_PEERS is set, so its tests fail instead of skipping");
        return false;
    }
    if (!QFileInfo::exists(firebaseBin())) {
        error = QStringLiteral("firebase-tools missing: run bash scripts/install-cloud-peers.sh");
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>();
    const QString logPath = dir_->filePath(QStringLiteral("emulator.log"));
    // Reads the log from its beginning on each call, and gives an empty array while the file
    // cannot be opened.
    auto readLog = [&] {
        QFile log(logPath);
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    };
    // One clock for all attempts: up to ten starts share the same 90 seconds.
    QElapsedTimer t;
    t.start();
    int lastStatus = 0;
    // The ports are free when picked, but another program may bind one before the
    // emulator does; it then says "port taken" and ends, and it starts again on others.
    // Only its own "ready" line counts: another emulator may answer on a taken port.
    for (int attempt = 0; attempt < 10 && t.elapsed() < 90000; ++attempt) {
        port_ = freePort();
        QFile cfg(dir_->filePath(QStringLiteral("firebase.json")));
        cfg.open(QIODevice::WriteOnly | QIODevice::Truncate);
        cfg.write(QStringLiteral(R"({"emulators":{"auth":{"host":"127.0.0.1","port":%1},"ui":{"enabled":false},)"
                                 R"("hub":{"host":"127.0.0.1","port":%2},"logging":{"host":"127.0.0.1","port":%3}}})")
                      .arg(port_).arg(freePort()).arg(freePort()).toUtf8());
        // Closing writes out the buffered text, so the configuration is complete on disk before
        // the process starts.
        cfg.close();
        // Replaces the process of the previous attempt, which has ended by then: another round
        // follows only after it finished or stop() was called.
        proc_ = std::make_unique<QProcess>();
        proc_->setWorkingDirectory(dir_->path());
        proc_->setProcessChannelMode(QProcess::MergedChannels);
        // The file is truncated at each start, so a "port taken" from an earlier attempt cannot be
        // mistaken for a new one. Merged channels bring the error output in as well.
        proc_->setStandardOutputFile(logPath);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the home directory in the temporary one, the tool keeps its per-user files there
        // and does not touch the user's own.
        env.insert(QStringLiteral("HOME"), dir_->path());
        env.insert(QStringLiteral("NO_UPDATE_NOTIFIER"), QStringLiteral("1"));
        env.insert(QStringLiteral("FIREBASE_CLI_EXPERIMENTS"), QString());
        env.insert(QStringLiteral("CI"), QStringLiteral("1"));
        proc_->setProcessEnvironment(env);
        // Own process group (stopped as a whole); ends with the test program even on a crash.
        proc_->setChildProcessModifier([] {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        });
        proc_->start(firebaseBin(), {QStringLiteral("emulators:start"), QStringLiteral("--only"), QStringLiteral("auth"),
                                     QStringLiteral("--project"), projectId()});
        if (!proc_->waitForStarted(10000)) {
            error = QStringLiteral("firebase could not start");
            return false;
        }
        bool again = false;
        QElapsedTimer ready;
        while (t.elapsed() < 90000) {
            // Doubles as the pause of the polling loop: it waits up to 250 ms and returns early if
            // the emulator ends.
            if (proc_->waitForFinished(250)) {
                const QByteArray log = readLog();
                // A port clash is worth another round with new ports. For any other early end
                // `again` stays false and the loop is left with the error below.
                again = log.contains("port taken") || log.contains("is not open on");
                break;
            }
            if (!readLog().contains("All emulators ready"))
                continue;
            // Counts from the first time the ready line is seen, not from the launch, so a slow
            // start does not use up the 20 seconds for answering.
            if (!ready.isValid())
                ready.start();
            QByteArray out;
            lastStatus = http("GET", base() + QStringLiteral("/emulator/v1/projects/") + projectId()
                                         + QStringLiteral("/config"), {}, &out);
            if (lastStatus == 200) {
                startSeconds_ = t.elapsed() / 1000.0;
                return true;
            }
            // Ready by its own word but not answering on its port: stopped, and started
            // again on others.
            if (ready.elapsed() > 20000) {
                stop();
                again = true;
                break;
            }
        }
        if (!again)
            break;
    }
    error = QStringLiteral("the sign-in emulator did not answer (last status %1): ").arg(lastStatus)
            + QString::fromUtf8(readLog().right(800));
    return false;
}

int AuthEmulator::http(const QByteArray& method, const QString& url, const QByteArray& body, QByteArray* out,
                       const QByteArray& contentType, bool owner)
{
    QNetworkAccessManager nam;
    QNetworkRequest req{QUrl(url)};
    req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (owner)
        req.setRawHeader("Authorization", "Bearer owner");
    QNetworkReply* r = nam.sendCustomRequest(req, method, body);
    // Waits in a local event loop, so other events of the program are handled during the call.
    QEventLoop loop;
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // After ten seconds without an end the loop quits anyway. If no response header has arrived,
    // the status attribute is invalid and becomes 0, which callers comparing with 200 take as a
    // failure.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (out)
        *out = r->readAll();
    // Ends a request that ran into the time limit; on a finished reply it has no effect.
    r->abort();
    r->deleteLater();
    return status;
}

std::vector<OobCode> AuthEmulator::oobCodes()
{
    QByteArray out;
    http("GET", base() + QStringLiteral("/emulator/v1/projects/") + projectId() + QStringLiteral("/oobCodes"), {}, &out);
    std::vector<OobCode> codes;
    const JValue v = JValue::parse(out);
    if (const JValue* list = v.member(QStringLiteral("oobCodes")))
        for (const JValue& c : list->items) {
            // A field missing from the answer becomes an empty string, so the entry is kept.
            auto t = [&](const char* n) { const JValue* m = c.member(QString::fromLatin1(n)); return m ? m->text : QString(); };
            codes.push_back({t("email"), t("requestType"), t("oobCode"), t("oobLink")});
        }
    return codes;
}

bool AuthEmulator::follow(const QString& link)
{
    return http("GET", link, {}, nullptr) == 200;
}

QString AuthEmulator::createUnverified(const QString& email, const QString& password)
{
    QByteArray out;
    JValue b = JValue::object();
    b.set(QStringLiteral("email"), JValue::str(email));
    b.set(QStringLiteral("password"), JValue::str(password));
    b.set(QStringLiteral("returnSecureToken"), JValue::boolean(true));
    // Anything but 200 gives an empty uid, which is how callers recognise a failure.
    if (http("POST", authUrl() + QStringLiteral("/accounts:signUp?key=") + apiKey(), b.toJson(), &out) != 200)
        return QString();
    const JValue answer = JValue::parse(out);
    const JValue* id = answer.member(QStringLiteral("localId"));
    return id ? id->text : QString();
}

QString AuthEmulator::createVerified(const QString& email, const QString& password)
{
    // Two steps: sign up as a normal user, then mark the address verified with the owner header.
    // If the second step fails the result is empty, but the account from the first remains in the
    // emulator.
    const QString uid = createUnverified(email, password);
    if (uid.isEmpty())
        return uid;
    JValue b = JValue::object();
    b.set(QStringLiteral("localId"), JValue::str(uid));
    b.set(QStringLiteral("emailVerified"), JValue::boolean(true));
    QByteArray out;
    if (http("POST", authUrl() + QStringLiteral("/projects/") + projectId() + QStringLiteral("/accounts:update"),
             b.toJson(), &out, "application/json", true) != 200)
        return QString();
    return uid;
}

bool AuthEmulator::disable(const QString& uid)
{
    JValue b = JValue::object();
    b.set(QStringLiteral("localId"), JValue::str(uid));
    b.set(QStringLiteral("disableUser"), JValue::boolean(true));
    return http("POST", authUrl() + QStringLiteral("/projects/") + projectId() + QStringLiteral("/accounts:update"),
                b.toJson(), nullptr, "application/json", true) == 200;
}

bool AuthEmulator::setEnumerationProtection(bool on)
{
    const QByteArray body = QStringLiteral(R"({"emailPrivacyConfig":{"enableImprovedEmailPrivacy":%1}})")
                                .arg(on ? QStringLiteral("true") : QStringLiteral("false")).toUtf8();
    return http("PATCH", base() + QStringLiteral("/emulator/v1/projects/") + projectId() + QStringLiteral("/config"),
                body, nullptr) == 200;
}

bool AuthEmulator::wipe()
{
    // The emulator is shared, so accounts made by one test are still there for the next until this
    // is called.
    return http("DELETE", base() + QStringLiteral("/emulator/v1/projects/") + projectId() + QStringLiteral("/accounts"),
                {}, nullptr) == 200;
}

} // namespace korvel
