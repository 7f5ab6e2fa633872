/*
 * Runs a libmosquitto connection from Qt's event loop as a phase machine. An attempt goes from
 * Resolving (skipped for a literal address) through Connecting to Connected; a failure or loss
 * leads to Idle or, in the reconnect cycle, to Waiting until the timer starts the next attempt.
 * The library's callbacks change state and queue events, then afterIo frees a dead handle,
 * realigns the socket watchers and lets drain emit the queue as signals. The handle is not freed
 * inside a callback, since the library is still using it there; handleDead_ carries that request
 * out to afterIo.
 */
#include "core/MqttClient.h"
#include "core/Timing.h"
#include <QHostAddress>
#include <QHostInfo>
#include <QSocketNotifier>
#include <QThread>
#include <mosquitto.h>
#include <algorithm>
#include <utility>
#include <poll.h>

namespace korvel {

namespace {
void initLibrary()
{
    // A local static is initialised once even when several threads make clients, so the library is
    // set up before the first handle exists.
    static const bool done = [] {
        mosquitto_lib_init();
        return true;
    }();
    (void)done;
}

MqttStatus refusal(int rc)
{
    // These are the CONNACK return codes of MQTT 3.1.1, the version connectTo asks for.
    switch (rc) {
    case 1: return MqttStatus::InvalidProtocolVersion;
    case 2: return MqttStatus::IdentifierRejected;
    case 3: return MqttStatus::ServerUnavailable;
    case 4: return MqttStatus::BadCredentials;
    case 5: return MqttStatus::NotAuthorized;
    default: return MqttStatus::NotConnected;
    }
}

QString errorText(int rc)
{
    return QString::fromUtf8(mosquitto_strerror(rc));
}
} // namespace

const QString& MqttClient::notConnectedError()
{
    static const QString s = QStringLiteral("This action requires a connected state");
    return s;
}

MqttClient::MqttClient(QObject* parent) : QObject(parent)
{
    initLibrary();
    miscTimer_.setInterval(1000);
    connect(&miscTimer_, &QTimer::timeout, this, [this] {
        if (!m_)
            return;
        // Keep-alive pings and the detection of a silent broker happen in this call, so it must
        // run regularly even with no socket traffic. It may close the socket, which afterIo then
        // notices.
        mosquitto_loop_misc(m_);
        afterIo();
    });
    reconnectTimer_.setSingleShot(true);
    connect(&reconnectTimer_, &QTimer::timeout, this, [this] {
        if (phase_ != Phase::Waiting)
            return;
        post(false, MqttStatus::Reconnecting);
        startAttempt();
        drain();
    });
}

MqttClient::~MqttClient()
{
    abortLookup();
    destroyHandle();
}

void MqttClient::abortLookup()
{
    if (lookupId_ >= 0)
        QHostInfo::abortHostLookup(lookupId_);
    // With -1 stored, a second call does nothing and a late result no longer matches in
    // hostResolved.
    lookupId_ = -1;
}

void MqttClient::stopAttempts()
{
    reconnectTimer_.stop();
    reconnecting_ = false;
    abortLookup();
}

void MqttClient::connectToHost()
{
    // An open connection takes the full disconnect, with its goodbye and its report; any other
    // phase is cleared without one.
    if (phase_ == Phase::Connected) {
        disconnectFromHost();
    } else {
        stopAttempts();
        destroyHandle();
    }
    post(false, MqttStatus::Connecting);
    startAttempt();
    drain();
}

void MqttClient::disconnectFromHost()
{
    stopAttempts();
    if (m_ && phase_ == Phase::Connected) {
        phase_ = Phase::Idle;   // the library's own disconnect callback is not reported
        mosquitto_disconnect(m_);
        // The goodbye may still wait in the library's output queue. Up to ten writes try to flush
        // it before the handle is destroyed; the bound keeps a full socket from holding the
        // caller.
        for (int i = 0; i < 10 && mosquitto_want_write(m_) && mosquitto_socket(m_) >= 0; ++i)
            if (mosquitto_loop_write(m_, 1) != MOSQ_ERR_SUCCESS)
                break;
    }
    phase_ = Phase::Idle;
    destroyHandle();
    post(false, MqttStatus::ConnectionLost);
    drain();
}

void MqttClient::abort()
{
    stopAttempts();
    phase_ = Phase::Idle;
    destroyHandle();
}

int MqttClient::subscribe(const QString& topic, int qos, QString* error)
{
    if (!m_ || phase_ != Phase::Connected) {
        if (error)
            *error = notConnectedError();
        return -1;
    }
    int mid = 0;
    const int rc = mosquitto_subscribe(m_, &mid, topic.toUtf8().constData(), qos);
    // This can run handlers that free the handle, so the code below relies on the local rc and mid
    // and leaves m_ alone.
    afterIo();
    if (rc != MOSQ_ERR_SUCCESS) {
        if (error)
            *error = errorText(rc);
        return -1;
    }
    // The same id comes back in subscriptionAcknowledged, which lets the caller pair the two.
    return mid;
}

bool MqttClient::publish(const QString& topic, const QByteArray& payload, int qos, bool retain, QString* error)
{
    if (!m_ || phase_ != Phase::Connected) {
        if (error)
            *error = notConnectedError();
        return false;
    }
    // Success means the library accepted the message, not that the broker has it. The explicit
    // size lets a payload contain zero bytes.
    const int rc = mosquitto_publish(m_, nullptr, topic.toUtf8().constData(), int(payload.size()),
                                     payload.constData(), qos, retain);
    afterIo();
    if (rc != MOSQ_ERR_SUCCESS) {
        if (error)
            *error = errorText(rc);
        return false;
    }
    return true;
}

// One attempt: the name is resolved here (the library's own lookup blocks), then the
// library connects to the address without waiting.
void MqttClient::startAttempt()
{
    destroyHandle();
    const QString host = options_.host.trimmed();
    if (host.isEmpty()) {
        // Inside the reconnect cycle even an empty host leads to another wait and another try, so
        // options set meanwhile are picked up.
        attemptFailed(MqttStatus::NotConnected);
        return;
    }
    if (QHostAddress address; address.setAddress(host)) {
        connectTo(address.toString());
        return;
    }
    phase_ = Phase::Resolving;
    abortLookup();
    lookupId_ = QHostInfo::lookupHost(host, this, SLOT(hostResolved(QHostInfo)));
}

void MqttClient::hostResolved(const QHostInfo& info)
{
    // A result already on its way when its lookup was aborted or replaced fails this test and is
    // dropped.
    if (info.lookupId() != lookupId_ || phase_ != Phase::Resolving)
        return;
    lookupId_ = -1;
    const auto addresses = info.addresses();
    if (info.error() != QHostInfo::NoError || addresses.isEmpty()) {
        attemptFailed(MqttStatus::NotConnected);
    } else {
        auto v4 = std::find_if(addresses.begin(), addresses.end(),
                               [](const QHostAddress& a) { return a.protocol() == QAbstractSocket::IPv4Protocol; });
        connectTo((v4 != addresses.end() ? *v4 : addresses.first()).toString());
    }
    // attemptFailed only queues its report, so it is emitted here, as the callers of startAttempt
    // also do.
    drain();
}

void MqttClient::connectTo(const QString& address)
{
    const QByteArray id = options_.clientId.toUtf8();
    // The library refuses a missing id without a clean session, so an empty id forces the clean
    // session whatever the options say.
    m_ = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), options_.cleanSession || id.isEmpty(), this);
    if (!m_) {
        attemptFailed(MqttStatus::NotConnected);
        return;
    }
    handleDead_ = false;
    mosquitto_int_option(m_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_connect_callback_set(m_, &MqttClient::onConnect);
    mosquitto_disconnect_callback_set(m_, &MqttClient::onDisconnect);
    mosquitto_subscribe_callback_set(m_, &MqttClient::onSubscribe);
    mosquitto_message_callback_set(m_, &MqttClient::onMessage);
    // Login and last will travel in the CONNECT packet, so both must be set before the connection
    // starts.
    if (!options_.user.isEmpty())
        mosquitto_username_pw_set(m_, options_.user.toUtf8().constData(),
                                  options_.password.isEmpty() ? nullptr : options_.password.toUtf8().constData());
    if (!options_.willTopic.isEmpty())
        mosquitto_will_set(m_, options_.willTopic.toUtf8().constData(), int(options_.willPayload.size()),
                           options_.willPayload.constData(), 0, false);
    // Set before connecting, because onConnect ignores an answer that arrives in any other phase.
    phase_ = Phase::Connecting;
    const int rc = mosquitto_connect_async(m_, address.toUtf8().constData(), options_.port, options_.keepAliveS);
    if (rc != MOSQ_ERR_SUCCESS) {
        attemptFailed(MqttStatus::NotConnected);
        return;
    }
    miscTimer_.start();
    // This puts the watchers on the new socket; without them the broker's answer would not be
    // read.
    afterIo();
}

void MqttClient::attemptFailed(MqttStatus status)
{
    // Frees the handle at once, so this method must not be called from a library callback.
    destroyHandle();
    phase_ = reconnecting_ ? Phase::Waiting : Phase::Idle;
    post(false, status);
    if (reconnecting_)
        reconnectTimer_.start(scaledMs(options_.reconnectMs));
}

void MqttClient::destroyHandle()
{
    // The watchers go first: destroying the handle closes the socket, and a notifier must not keep
    // watching a closed descriptor.
    dropWatchers();
    miscTimer_.stop();
    if (m_) {
        mosquitto_destroy(m_);
        m_ = nullptr;
    }
    handleDead_ = false;
    // What the old connection had delivered but not yet reported goes with it.
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [](const Event& e) { return e.kind != Event::Status; }),
                  events_.end());
}

// The library's callbacks only record; everything else happens after it returns.
void MqttClient::onConnect(mosquitto*, void* self, int rc)
{
    auto* c = static_cast<MqttClient*>(self);
    if (c->phase_ != Phase::Connecting)
        return;
    if (rc == 0) {
        c->phase_ = Phase::Connected;
        c->reconnecting_ = false;
        c->post(true, MqttStatus::Connected);
    } else {
        c->handleDead_ = true;
        // Leaving Connecting here keeps the disconnect that follows a refusal from being reported
        // as a second failure.
        c->phase_ = c->reconnecting_ ? Phase::Waiting : Phase::Idle;
        c->post(false, refusal(rc));
        if (c->reconnecting_)
            c->reconnectTimer_.start(scaledMs(c->options_.reconnectMs));
    }
}

void MqttClient::onDisconnect(mosquitto*, void* self, int)
{
    static_cast<MqttClient*>(self)->connectionEnded();
}

void MqttClient::connectionEnded()
{
    // Only Connected and Connecting report below, so the end of a refused or deliberately closed
    // connection stays silent.
    handleDead_ = true;
    if (phase_ == Phase::Connected) {
        // The cycle starts only with the loss of an established connection. A first attempt that
        // fails ends in Idle, while a failure within the cycle waits and tries again.
        reconnecting_ = options_.autoReconnect;
        phase_ = reconnecting_ ? Phase::Waiting : Phase::Idle;
        post(false, MqttStatus::ConnectionLost);
        if (reconnecting_)
            reconnectTimer_.start(scaledMs(options_.reconnectMs));
    } else if (phase_ == Phase::Connecting) {
        phase_ = reconnecting_ ? Phase::Waiting : Phase::Idle;
        post(false, MqttStatus::NotConnected);
        if (reconnecting_)
            reconnectTimer_.start(scaledMs(options_.reconnectMs));
    }
}

void MqttClient::onSubscribe(mosquitto*, void* self, int mid, int count, const int* granted)
{
    auto* c = static_cast<MqttClient*>(self);
    Event e(Event::Suback);
    e.packetId = mid;
    for (int i = 0; i < count; ++i)
        e.granted << granted[i];
    c->events_.push_back(std::move(e));
}

void MqttClient::onMessage(mosquitto*, void* self, const mosquitto_message* msg)
{
    auto* c = static_cast<MqttClient*>(self);
    Event e(Event::Message);
    e.packetId = msg->mid;
    e.topic = QString::fromUtf8(msg->topic ? msg->topic : "");
    // Copied with its length, because the library frees the message after the callback and the
    // report comes later.
    e.payload = QByteArray(static_cast<const char*>(msg->payload), msg->payloadlen);
    c->events_.push_back(std::move(e));
}

void MqttClient::post(bool connected, MqttStatus status)
{
    Event e(Event::Status);
    e.connected = connected;
    e.status = status;
    events_.push_back(std::move(e));
}

// After every call into the library: a socket it closed ends the connection, the
// watchers follow the socket, and what happened is reported.
void MqttClient::afterIo()
{
    if (m_ && !handleDead_ && mosquitto_socket(m_) < 0)
        connectionEnded();
    // The order matters: a dead handle goes before the watchers are realigned, and reporting comes
    // last because a handler may reconnect or abort.
    if (handleDead_)
        destroyHandle();
    watchSocket();
    drain();
}

void MqttClient::watchSocket()
{
    const int fd = m_ ? mosquitto_socket(m_) : -1;
    if (fd < 0) {
        dropWatchers();
        return;
    }
    if (!readNotifier_ || readNotifier_->socket() != fd) {
        dropWatchers();
        readNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(readNotifier_, &QSocketNotifier::activated, this, [this] {
            // The library reads one packet a call: read on while the socket holds more.
            for (int i = 0; i < 100 && m_; ++i) {
                // The handle is freed only after this loop, in afterIo. The limit of 100 rounds
                // gives other events a turn under a steady stream.
                if (mosquitto_loop_read(m_, 1) != MOSQ_ERR_SUCCESS || handleDead_)
                    break;
                pollfd p{mosquitto_socket(m_), POLLIN, 0};
                if (p.fd < 0 || ::poll(&p, 1, 0) <= 0)
                    break;
            }
            afterIo();
        });
        writeNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Write, this);
        connect(writeNotifier_, &QSocketNotifier::activated, this, [this] {
            if (!m_)
                return;
            mosquitto_loop_write(m_, 1);
            afterIo();
        });
    }
    // A socket can nearly always take data, so this notifier is on only while output waits;
    // otherwise it would keep the event loop spinning.
    writeNotifier_->setEnabled(mosquitto_want_write(m_));
}

// A watcher may be the one whose signal is running: it is switched off now and deleted
// later.
void MqttClient::dropWatchers()
{
    for (QSocketNotifier** n : {&readNotifier_, &writeNotifier_}) {
        if (*n) {
            (*n)->setEnabled(false);
            (*n)->deleteLater();
            *n = nullptr;
        }
    }
}

// Reports in order. A handler may call back into the client; what that raises is
// queued behind what is already waiting. A handler that waits in a loop of its own (a
// cloud read, a box) does not hold the reports back: what arrives meanwhile is reported
// from inside that loop.
void MqttClient::drain()
{
    const int nivell = QThread::currentThread()->loopLevel();
    // Example: a handler running at level 1 that publishes comes back here at level 1 and returns,
    // leaving its events to the outer loop. If it opens a box, the box's loop is level 2, so a
    // message arriving there is reported at once.
    if (draining_ && nivell <= nivellDrenatge_)
        return;
    const bool abans = std::exchange(draining_, true);
    const int nivellAbans = std::exchange(nivellDrenatge_, nivell);
    while (!events_.empty()) {
        // Taken off the queue before the signal, since a handler may add events or, through
        // destroyHandle, erase some.
        Event e = std::move(events_.front());
        events_.pop_front();
        switch (e.kind) {
        case Event::Status: emit connectedStatusChanged(e.connected, e.status); break;
        case Event::Suback: emit subscriptionAcknowledged(e.packetId, e.granted); break;
        case Event::Message: emit publishReceived(e.packetId, e.topic, e.payload); break;
        }
    }
    // Restored rather than cleared: after a nested run the outer one is still reporting at its own
    // level.
    draining_ = abans;
    nivellDrenatge_ = nivellAbans;
}

} // namespace korvel
