#pragma once
// An MQTT client (libmosquitto) driven from the Qt event loop of the thread that owns it:
// its socket is watched with socket notifiers, the library's callbacks become signals,
// emitted in the order they happened and never from inside the library. The client
// resolves the broker's name itself and reconnects after a lost connection.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>

struct mosquitto;
struct mosquitto_message;
class QHostInfo;
class QSocketNotifier;

namespace korvel {

enum class MqttStatus {
    Connected,
    NotConnected,            // the connection could not be made
    InvalidProtocolVersion,  // broker refusals, by their return code
    IdentifierRejected,
    ServerUnavailable,
    BadCredentials,
    NotAuthorized,
    ConnectionLost,          // an open connection ended (also a deliberate disconnect)
    Connecting,
    Reconnecting,
};

struct MqttOptions {
    QString host;
    int port = 1883;
    QString user;
    QString password;
    QString clientId;             // empty: the library makes one up
    QString willTopic;            // empty: no last will
    QByteArray willPayload;
    int keepAliveS = 60;
    bool cleanSession = true;
    bool autoReconnect = true;    // after a lost connection, until connected or stopped
    int reconnectMs = 5000;       // goes through the time seam
};

class MqttClient : public QObject {
    Q_OBJECT
public:
    explicit MqttClient(QObject* parent = nullptr);
    ~MqttClient() override;

    void setOptions(const MqttOptions& o) { options_ = o; }
    const MqttOptions& options() const { return options_; }

    // Starts a connection attempt with the current options. An open connection is ended
    // first (reported as ConnectionLost); an attempt under way is dropped silently. The
    // result arrives as connectedStatusChanged.
    void connectToHost();
    // Ends the connection (or the attempt, or the wait before reconnecting) and stops
    // reconnecting; always reports ConnectionLost.
    void disconnectFromHost();
    // Drops the connection without a goodbye to the broker (as if the program died),
    // so the broker publishes the last will. Reports nothing and does not reconnect.
    void abort();

    bool isConnected() const { return phase_ == Phase::Connected; }
    // A connection attempt runs (name lookup or broker handshake).
    bool connectant() const { return phase_ == Phase::Resolving || phase_ == Phase::Connecting; }

    // Queues a subscription; returns its packet id, or -1 with the reason in error.
    int subscribe(const QString& topic, int qos, QString* error = nullptr);
    // Sends a publication; false with the reason in error. While not connected the
    // reason is "This action requires a connected state".
    bool publish(const QString& topic, const QByteArray& payload, int qos, bool retain,
                 QString* error = nullptr);

    static const QString& notConnectedError();

signals:
    void connectedStatusChanged(bool connected, korvel::MqttStatus status);
    void subscriptionAcknowledged(int packetId, const QList<int>& grantedQos);
    void publishReceived(int packetId, const QString& topic, const QByteArray& payload);

private:
    enum class Phase { Idle, Resolving, Connecting, Connected, Waiting };
    struct Event {
        enum Kind { Status, Suback, Message };
        explicit Event(Kind k) : kind(k) {}
        Kind kind;
        bool connected = false;
        MqttStatus status = MqttStatus::NotConnected;
        int packetId = 0;
        QList<int> granted;
        QString topic;
        QByteArray payload;
    };

    static void onConnect(mosquitto*, void* self, int rc);
    static void onDisconnect(mosquitto*, void* self, int rc);
    static void onSubscribe(mosquitto*, void* self, int mid, int count, const int* granted);
    static void onMessage(mosquitto*, void* self, const ::mosquitto_message* msg);
    void connectionEnded();

private slots:
    // A lookup result (by name: the functor form leaks its slot object when aborted).
    void hostResolved(const QHostInfo& info);

private:

    void stopAttempts();
    void startAttempt();
    void abortLookup();
    void connectTo(const QString& address);
    void attemptFailed(MqttStatus status);
    void destroyHandle();
    void afterIo();
    void watchSocket();
    void dropWatchers();
    void post(bool connected, MqttStatus status);
    void drain();

    MqttOptions options_;
    mosquitto* m_ = nullptr;
    Phase phase_ = Phase::Idle;
    bool reconnecting_ = false;      // in the reconnect cycle after a loss
    bool handleDead_ = false;        // the library closed the connection: drop the handle
    int lookupId_ = -1;
    QSocketNotifier* readNotifier_ = nullptr;    // follow the library's socket
    QSocketNotifier* writeNotifier_ = nullptr;
    QTimer miscTimer_;
    QTimer reconnectTimer_;
    std::deque<Event> events_;
    bool draining_ = false;
    int nivellDrenatge_ = -1;   // event loop level of the report running
};

} // namespace korvel
