#include "update/UpdateRelay.h"
#include "update/Xxtea.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/SerialLink.h"
#include "core/Timing.h"
#include <QTcpSocket>
#include <utility>

namespace korvel {

namespace {
const QString kActualitzacio = QString::fromUtf8(Tx::mark("ACTUALIZACION"));
// Reported by the watchdog: the pending error text is kept in the current language.
constexpr const char* kServidorTallat =
    Tx::mark("Se ha cortado la comunicación entre el equipo Korvel y el servidor de actualizaciones");
constexpr const char* kInfoIncorrecta =
    Tx::mark("La información recibida del servidor de actualizaciones es incorrecta\r\nSe cierra la conexión");

} // namespace

UpdateRelay::Config UpdateRelay::Config::fromProgramSettings()
{
    const ProgramSettings& ps = ProgramSettings::instance();
    Config c;
    c.host = ps.value(QStringLiteral("UpdateServerHost")).trimmed();
    const int port = ps.value(QStringLiteral("UpdateServerPort")).toInt();
    c.port = port > 0 && port < 65536 ? quint16(port) : 5009;
    c.key = xxtea::toLink(ps.value(QStringLiteral("UpdateLinkKey")));
    return c;
}

UpdateRelay::UpdateRelay(Context& ctx, QObject* parent) : QObject(parent), ctx_(ctx)
{
    relayTimer_.setSingleShot(true);
    connect(&relayTimer_, &QTimer::timeout, this, &UpdateRelay::relayNext);
    waitTimer_.setSingleShot(true);
    connect(&waitTimer_, &QTimer::timeout, this, [this] { onWaitEvent(Why::TimeOut); });
    setConfig(Config::fromProgramSettings());
}

UpdateRelay::~UpdateRelay()
{
    waitTimer_.stop();
    for (QTcpSocket* s : {link_.data(), waiting_.data()})
        if (s) {
            s->disconnect(this);
            s->abort();
            delete s;
        }
    // A wait cut short by the window's end leaves no hourglass behind.
    if (busy())
        ctx_.status.setBusy(false);
}

void UpdateRelay::setConfig(const Config& c)
{
    cfg_ = c;
    assembler_.setKey(c.key);
}

void UpdateRelay::setBusy(bool querying, bool running)
{
    const bool was = busy();
    querying_ = querying;
    running_ = running;
    ctx_.status.setBusy(busy());
    if (was != busy())
        emit busyChanged(busy());
}

QTcpSocket* UpdateRelay::newSocket()
{
    auto* s = new QTcpSocket(this);
    waiting_ = s;
    connect(s, &QTcpSocket::connected, this, [this] { onWaitEvent(Why::Event); });
    connect(s, &QTcpSocket::readyRead, this, [this] {
        readQuery();
        onWaitEvent(Why::Event);
    });
    connect(s, &QTcpSocket::errorOccurred, this, [this] { onWaitEvent(Why::Error); });
    connect(s, &QTcpSocket::disconnected, this, [this] { onWaitEvent(Why::Error); });
    return s;
}

void UpdateRelay::connecta(Wait w)
{
    QTcpSocket* s = newSocket();
    s->connectToHost(cfg_.host, cfg_.port);
    arm(w, 5000);
    onWaitEvent(Why::Event);
}

void UpdateRelay::arm(Wait w, int ms)
{
    wait_ = w;
    settlePosted_ = false;
    waitTimer_.start(scaledMs(ms));
}

void UpdateRelay::dropSocket(QPointer<QTcpSocket>& s)
{
    if (!s)
        return;
    QTcpSocket* p = s;
    s = nullptr;
    p->disconnect(this);
    p->abort();
    p->deleteLater();
}

// The reply of the version query, gathered as it arrives; the first whole message is it.
void UpdateRelay::readQuery()
{
    if (wait_ != Wait::QueryRead || queryGot_ || !waiting_)
        return;
    queryIn_.add(waiting_->readAll());
    queryGot_ = queryIn_.next(&queryPlain_, &queryBefore_);
}

// A socket event or the time-out: once what is waited for holds, or the socket failed or
// the time ran out, the wait ends after the event at hand has been handled.
void UpdateRelay::onWaitEvent(Why why)
{
    if (wait_ == Wait::None || settlePosted_ || !waiting_)
        return;
    bool done = why != Why::Event;
    if (wait_ == Wait::QueryRead)
        done = done || queryGot_;
    else
        done = done || waiting_->state() == QAbstractSocket::ConnectedState ||
               waiting_->state() == QAbstractSocket::UnconnectedState;
    if (!done)
        return;
    settlePosted_ = true;
    waitTimer_.stop();
    QMetaObject::invokeMethod(this, &UpdateRelay::settle, Qt::QueuedConnection);
}

void UpdateRelay::settle()
{
    if (!settlePosted_ || !waiting_)
        return;
    settlePosted_ = false;
    const Wait w = std::exchange(wait_, Wait::None);
    QTcpSocket* s = waiting_;
    const auto state = s->state();
    switch (w) {
    case Wait::None:
        return;
    case Wait::QueryConnect:
    case Wait::LinkConnect: {
        if (state == QAbstractSocket::ConnectedState) {
            if (w == Wait::QueryConnect)
                queryConnected();
            else
                linkConnected();
            return;
        }
        const QString failure = state == QAbstractSocket::UnconnectedState
                                    ? upd::failureCode(s->error(), s->errorString())
                                    : upd::kConnectTimedOut;
        dropSocket(waiting_);
        if (w == Wait::QueryConnect)
            endQuery(failure, {});
        else
            linkFailed(failure);
        return;
    }
    case Wait::QueryRead:
        break;
    }
    // The version list's read ended: the reply, or why none came.
    if (!queryGot_) {
        queryIn_.add(s->readAll());
        queryGot_ = queryIn_.next(&queryPlain_, &queryBefore_);
    }
    logDescartats(queryBefore_ + queryIn_.abandon());
    QString failure;
    if (!queryGot_)
        failure = state == QAbstractSocket::ConnectedState ? upd::kReadTimedOut
                                                           : upd::failureCode(s->error(), s->errorString());
    s->disconnect(this);
    s->disconnectFromHost();
    dropSocket(waiting_);
    QString result;
    if (queryGot_) {
        const upd::VersionList vl =
            upd::readVersionList(xxtea::fromLink(queryPlain_), queryInfo_.identifier, crc_);
        switch (vl.kind) {
        case upd::VersionList::List:
            result = vl.text;
            break;
        case upd::VersionList::NotForThisDevice:
            ElMeuMessageDlgTemps(kActualitzacio, Tx::mark("No se ha podido conectar a internet"),
                                 DlgType::Error, mbOk, {kCerrar}, 8);
            break;
        case upd::VersionList::ErrorText:
            ElMeuMessageDlgTemps(Tx::mark("ERROR EN LA ACTUALIZACION"), vl.text, DlgType::Error,
                                 mbOk, {kAceptar}, 8);
            break;
        case upd::VersionList::Empty:
            ElMeuMessageDlgTemps(kTitolAtencio, Tx::mark(" No hay una nueva actualización"),
                                 DlgType::Information, mbOk, {kAceptar}, 5);
            break;
        case upd::VersionList::BadCrc:
            ElMeuMessageDlgTemps(kActualitzacio,
                                 Tx::mark("Los datos recibidos para la actualización son incorrectos"),
                                 DlgType::Error, mbOk, {kCerrar}, 8);
            break;
        }
    }
    endQuery(failure, result);
}

bool UpdateRelay::BuscaVersions(const QString& filter, const upd::QueryInfo& info)
{
    if (busy())
        return false;
    setBusy(true, false);
    queryInfo_ = info;
    request_ = upd::versionQuery(filter, info);
    if (!cfg_.configured()) {
        endQuery(upd::kNotConfigured, {});
        return true;
    }
    connecta(Wait::QueryConnect);
    return true;
}

// Connected: the request goes out and the read time-out runs from it.
void UpdateRelay::queryConnected()
{
    QTcpSocket* s = waiting_;
    s->readAll();
    crc_.reset();
    s->write(xxtea::encrypt(xxtea::toLink(request_), cfg_.key));
    queryIn_.setKey(cfg_.key);
    queryIn_.clear();
    queryPlain_.clear();
    queryBefore_ = 0;
    queryGot_ = false;
    arm(Wait::QueryRead, 10000);
    readQuery();
    onWaitEvent(Why::Event);
}

void UpdateRelay::endQuery(const QString& failure, const QString& result)
{
    if (!failure.isEmpty())
        ElMeuMessageDlgTemps(kActualitzacio, upd::queryFailureText(failure), DlgType::Error, mbOk,
                             {kCerrar}, 5);
    setBusy(false, false);
    emit versionsFound(result);
}

bool UpdateRelay::startUpdate(const QString& version, const QString& description)
{
    if (busy())
        return false;
    versioActu_ = version + u'(' + description + u')';
    midapack_ = 1024;
    request_ = upd::startRequest(ctx_.st.identConnectar, ctx_.st.CodiReg, versioActu_, midapack_);

    setBusy(false, true);
    linkTimerWasOn_ = false;
    ctx_.Escriure_REPortserie(QStringLiteral(" Connectar TCP Actualització"));
    if (!cfg_.configured()) {
        linkFailed(upd::kNotConfigured);
        return false;
    }
    connecta(Wait::LinkConnect);
    return true;
}

void UpdateRelay::linkFailed(const QString& failure)
{
    setBusy(false, false);
    ElMeuMessageDlgTemps(kActualitzacio, upd::connectFailureText(failure), DlgType::Error, mbOk, {kCerrar}, 5);
}

// The link is open: the relay takes the socket over and sends the start request.
void UpdateRelay::linkConnected()
{
    QTcpSocket* s = waiting_;
    waiting_ = nullptr;
    s->disconnect(this);
    link_ = s;
    ending_ = false;
    crc_.reset();   // a new link starts with the whole tolerance
    assembler_.clear();
    pending_.clear();
    totalpack_ = 0;
    packactual_ = 0;
    midafitxer_ = 0;
    connect(s, &QTcpSocket::readyRead, this, &UpdateRelay::onReadyRead);
    connect(s, &QTcpSocket::disconnected, this, &UpdateRelay::onServerClosed);
    linkTimerWasOn_ = ctx_.TimerCircuit.enabled();
    linkTimerInterval_ = ctx_.TimerCircuit.interval();
    ctx_.TimerCircuit.setEnabled(false);
    QString wf;
    if (!writeText(request_, &wf)) {
        disconnectAsync();
        ElMeuMessageDlg(Tx::mark("ACTUALIZACION DEL KORVEL: ERROR GRAVE"), upd::writeFailureText(wf),
                        DlgType::Error, mbOk, {kCerrar});
        return;
    }
    // No valid start reply within 30 s ends the update through the watchdog.
    ctx_.st.tempsActu = 300;
}

bool UpdateRelay::writeText(const QString& text, QString* failure)
{
    if (!link_ || link_->state() != QAbstractSocket::ConnectedState) {
        *failure = QStringLiteral("10057");
        return false;
    }
    const QByteArray b = xxtea::encrypt(xxtea::toLink(text), cfg_.key);
    if (link_->write(b) != b.size()) {
        *failure = upd::failureCode(link_->error(), link_->errorString());
        return false;
    }
    return true;
}

void UpdateRelay::onReadyRead()
{
    if (!link_)
        return;
    assembler_.add(link_->readAll());
    QByteArray plain;
    qint64 before = 0;
    while (running_ && !ending_ && assembler_.next(&plain, &before)) {
        logDescartats(before);
        handleServerMessage(plain);
    }
}

void UpdateRelay::onServerClosed()
{
    if (!running_ || ending_)
        return;
    // The server left in mid-update: end at once with the watchdog's report.
    ctx_.st.msgerrorActu = Tx::of(kServidorTallat);
    ctx_.st.tempsActu = 1000;
    // Nothing more is relayed: the ticker ends the link on its next tick.
    ending_ = true;
    relayTimer_.stop();
    pending_.clear();
}

void UpdateRelay::logDescartats(qint64 bytes)
{
    if (bytes > 0)
        ctx_.Escriure_REPortserie(QStringLiteral(" Dades descartades del servidor d'actualitzacions: %1 bytes").arg(bytes));
}

QString UpdateRelay::label(const QString& tail) const
{
    return QStringLiteral("VERSION : ") + versioActu_ + QStringLiteral("\r\n\r\n") + tail;
}

void UpdateRelay::handleServerMessage(const QByteArray& plain)
{
    const QString text = xxtea::fromLink(plain);
    if (!text.contains(QLatin1String("+U"))) {
        // A failed check counts twice: the second bad message in a row ends the update.
        if (crc_.check(text) == 3) {
            onStartReply(text);
        } else if (crc_.check(text) <= 0) {
            ctx_.st.msgerrorActu = Tx::of(kInfoIncorrecta);
            ctx_.st.tempsActu = 1000;
        } else {
            ctx_.Escriure_REPortserie(QStringLiteral(" CRC no coincideix: ") + text);
        }
        return;
    }
    const int n = upd::blockNumber(text);
    if (n >= 0) {
        packactual_ = n;
        if (packactual_ < totalpack_)
            emit progress(label(Tx::tr("Envío ... (Bloque %1 / %2)").arg(packactual_ + 1).arg(totalpack_)),
                          packactual_ + 1, totalpack_);
    }
    toDevice(plain);
}

void UpdateRelay::toDevice(const QByteArray& bytes)
{
    if (ctx_.remot()) {
        if (ctx_.remote)
            ctx_.remote->Publica_MQTT_Array(ctx_.remote->topic_publish_cfg(), bytes);
    } else if (ctx_.serial) {
        ctx_.serial->escriu_port_Buffer(bytes);
    }
}

void UpdateRelay::onStartReply(const QString& text)
{
    const upd::StartReply r = upd::readStartReply(text);
    if (!r.found)
        return;
    if (!r.valid) {
        ctx_.st.msgerrorActu = r.error;
        ctx_.st.tempsActu = 1000;
        return;
    }
    if (ctx_.remot()) {
        if (ctx_.remote)
            ctx_.remote->Publica_MQTT(ctx_.remote->topic_publish_cfg(), r.toDevice);
    } else {
        ctx_.escriu_port(r.toDevice);
    }
    ctx_.st.tempsActu = 300;
    midafitxer_ = r.imageSize;
    ctx_.Escriure_REPortserie(QStringLiteral(" El fitxer ") + versioActu_ + QStringLiteral(" té ") + r.sizeText +
                              QStringLiteral(" bytes"));
    totalpack_ = upd::totalBlocks(midafitxer_, r.blockSize);
    emit progress(label(Tx::tr(" Iniciando la actualización ...")), 0, totalpack_);
}

void UpdateRelay::onDeviceUpdateLine(const QString& line)
{
    if (!running_ || ending_)
        return;
    pending_.enqueue(line);
    if (!relayTimer_.isActive())
        relayTimer_.start(scaledMs(200));
}

void UpdateRelay::relayNext()
{
    if (!running_ || ending_ || pending_.isEmpty())
        return;
    relayNow(pending_.dequeue());
    if (running_ && !ending_ && !pending_.isEmpty())
        relayTimer_.start(scaledMs(200));
}

void UpdateRelay::relayNow(const QString& text)
{
    QString failure;
    if (!writeText(text, &failure)) {
        disconnectAsync();
        ElMeuMessageDlg(Tx::mark("ACTUALIZACION DEL KORVEL: ERROR GRAVE"), upd::writeFailureText(failure),
                        DlgType::Error, mbOk, {kCerrar});
        return;
    }
    const upd::DeviceLine kind = upd::classifyDeviceLine(text);
    switch (kind) {
    case upd::DeviceLine::BlockRequest: {
        const int n = upd::blockNumber(text);
        if (n >= 0) {
            packactual_ = n;
            if (packactual_ < totalpack_)
                emit progress(label(Tx::tr("Petición bloque %1 / %2").arg(packactual_ + 1).arg(totalpack_)),
                              packactual_ + 1, totalpack_);
        }
        break;
    }
    case upd::DeviceLine::Done:
    case upd::DeviceLine::DoneCrcFail:
        finishUpdate(kind);
        break;
    case upd::DeviceLine::FrameTimeout:
    case upd::DeviceLine::FrameStart:
    case upd::DeviceLine::FrameEnd:
    case upd::DeviceLine::FrameCrc:
        emit progress(QStringLiteral("VERSION") + QStringLiteral(" : ") + versioActu_ + QStringLiteral("\r\n\r\n") +
                          upd::frameErrorText(kind) + QString::number(packactual_),
                      -1, totalpack_);
        break;
    case upd::DeviceLine::UnknownEnd: {
        // Ends the link and tells the code, through the watchdog.
        const int u = text.indexOf(QLatin1String("+UFF"));
        ctx_.st.msgerrorActu = text.mid(u, 5).trimmed();
        ctx_.st.tempsActu = 1000;
        break;
    }
    case upd::DeviceLine::None:
        break;
    }
}

void UpdateRelay::finishUpdate(upd::DeviceLine kind)
{
    ending_ = true;
    pending_.clear();
    QTimer::singleShot(scaledMs(100), this, [this, kind] {
        disconnectAsync();
        QTimer::singleShot(scaledMs(100), this, [this, kind] {
            State& st = ctx_.st;
            if (!ctx_.tancaEnllacRemot()) {
                st.circuit = false;
                st.circuittrobat = false;
                st.StrCom.clear();
                ctx_.TimerCircuit.setInterval(3000);
                ctx_.TimerCircuit.setEnabled(true);
            }
            const QString msg = Tx::tr("\r\nKorvel actualizado a la versión ") + versioActu_;
            const bool ok = kind == upd::DeviceLine::Done;
            emit updateFinished(ok);
            if (ok)
                ElMeuMessageDlg(kActualitzacio, msg, DlgType::Information, mbOk, {kCerrar});
            else
                ElMeuMessageDlg(Tx::mark("ACTUALIZACION DEL KORVEL: FALLO DE CRC"), msg, DlgType::Warning,
                                mbOk, {kCerrar});
        });
    });
}

void UpdateRelay::disconnectAsync()
{
    ctx_.Escriure_REPortserie(QStringLiteral(" Desconnecta TCP Actualitzacions "));
    // A link still being opened is given up (the version query's wait is not this link's).
    if (wait_ == Wait::LinkConnect) {
        waitTimer_.stop();
        wait_ = Wait::None;
        settlePosted_ = false;
        dropSocket(waiting_);
    }
    const bool wasRunning = running_;
    relayTimer_.stop();
    pending_.clear();
    ctx_.st.tempsActu = 0;
    if (link_) {
        QTcpSocket* s = link_;
        link_ = nullptr;
        s->disconnect(this);
        s->readAll();
        s->disconnectFromHost();   // what was written still goes out
        s->deleteLater();
    }
    logDescartats(assembler_.abandon());
    assembler_.clear();
    setBusy(querying_, false);
    // The link supervision stopped for the update resumes as it was.
    if (wasRunning && linkTimerWasOn_ && !ctx_.TimerCircuit.enabled()) {
        ctx_.TimerCircuit.setInterval(linkTimerInterval_);
        ctx_.TimerCircuit.setEnabled(true);
    }
    emit linkEnded();
}

} // namespace korvel
