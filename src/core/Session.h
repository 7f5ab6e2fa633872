#pragma once
// The session with one communicator: the shared state, the link timers, the active
// device link and the application of classified replies. Engines learn of replies
// through its signals; the app's wiring file connects them.
#include "core/DeviceLink.h"
#include "core/ShellStatus.h"
#include "core/State.h"
#include "core/Timing.h"
#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace korvel {

class SerialLink;

// One byte per character; a character above U+00FF goes out as "?".
QByteArray bytesPerPort(const QString& text);

// The remote link through the MQTT broker, as the rest of the program sees it.
class RemoteLink {
public:
    virtual ~RemoteLink() = default;
    virtual void Publica_MQTT(const QString& topic, const QString& text) = 0;
    virtual void Publica_MQTT_Array(const QString& topic, const QByteArray& bytes) = 0;
    virtual QString topic_publish_cfg() const = 0;
    virtual QString topic_publish_sts() const = 0;
    virtual void BConnectarMQTTClick() = 0;
    virtual void DesconnectarMQTT() = 0;
    // Publishes a text and tells whether the connected client accepted it.
    virtual bool publicaComprovat(const QString& topic, const QString& text)
    {
        Publica_MQTT(topic, text);
        return !topic.isEmpty();
    }
};

// What one reply line is, by the first row of the dispatcher's table it matches.
enum class ReplyKind {
    None = 0,
    Lock = 1,         // "+xxxx:Protect"
    Update = 2,       // a firmware-update line, "+U..."
    Version = 3,      // "+ver:" / "+vEr:"
    StatusPoll = 4,   // "+Inf:" (remote also "+INf:")
    Operators = 5,    // an operators table line while one is awaited
    Restored = 6,     // "+xxx:Initialized"
    Erased = 7,       // "+nnxx:Erased" (a table's key)
    Dump = 8,         // a line of a full dump or table read
    Echo = 9,         // the awaited reply of the page read or the write
    StatusFrame = 10, // "{#...}"
};

struct Classified {
    ReplyKind kind = ReplyKind::None;
    QString piece;    // what the consumer is handed
};

// Pure: what `line` (one line, its end character included) is in state `st`.
Classified classifyReply(const QString& line, const State& st, bool remote);

// A remote message's lines, split once: each ends with "\r"; text after the last "\r"
// is not a line, except in a message with no "\r" at all, which is one line.
QStringList remoteLines(const QString& message);

// The longest line either link hands on; a longer remote message is dropped.
inline constexpr int kMaxLinia = 19999;

class Session : public QObject {
    Q_OBJECT
public:
    Session() = default;

    State st;
    ShellStatus status;                        // what the shell shows: busy, panels, lamps, flags
    SerialLink* serial = nullptr;              // the serial link (port list, reconnect)
    DeviceLink* serialLink = nullptr;          // the same, as a device link
    DeviceLink* remoteLink = nullptr;          // the MQTT link, as a device link
    RemoteLink* remote = nullptr;
    QWidget* window = nullptr;                 // main window: controls are found by objectName

    KTimer TimerCircuit{"TimerCircuit", 5000, false};
    KTimer TimerLeds{"TimerLeds", 100, false};
    KTimer TimerLlegir{"TimerLlegir", 1000, false};
    KTimer TimerGravar{"TimerGravar", 1000, false};

    // Monitor log (time-stamped by the monitor window).
    std::function<void(const QString&)> logSink;
    void Escriure_REPortserie(const QString& s) const { if (logSink) logSink(s); }

    // The device link in use: the remote one while connex_remota is "MQTT".
    DeviceLink* link() const { return remot() ? remoteLink : serialLink; }
    // The only framing of a device command: serial "\r" + cmd + "\r", remote on the
    // config topic.
    void sendCommand(const QString& cmd);
    void enviaComanda(const QString& cmd) { sendCommand(cmd); }
    // Serial frame as given (the caller frames it), on the serial link.
    void escriu_port(const QString& frame);
    bool remot() const { return st.connex_remota == QLatin1String("MQTT"); }
    // Ends the relayed telecontrol client, then the remote link when it is the one in
    // use; false on the serial link, which the caller closes its own way.
    bool tancaEnllacRemot();

    // Applies one serial line: returns the row taken (0 none).
    int dispatchLine(const QString& line);
    // Applies one remote message that is not panel-tunnel data.
    void dispatchRemoteMessage(const QString& message);

    // Every screen to its empty state: screensResetting, then screensReset.
    void resetScreens();
    // The names of the screensReset reactions in the order they run (set by the wiring).
    QStringList resetReactions;

    // Whether anything listens to one of the session's signals.
    template <typename Signal>
    bool listened(Signal signal) const { return isSignalConnected(QMetaMethod::fromSignal(signal)); }

signals:
    void dumpLine(const QString& line);        // a line of a full dump or table read
    void operatorsLine(const QString& line);   // a line of the operators table
    void echo(const QString& line);            // the awaited reply of the page read or write
    void statusFrame(const QString& frame);    // a status frame, frames accepted
    void updateLine(const QString& line);      // a firmware-update line, an update running
    void restored();                           // the factory restore is done
    void erased();                             // a table erase is done
    void eraseReply(const QString& line);      // the erase or lock reply a table erase awaits
    void lockReported();                       // the communicator reports its programming lock
    void identified();                         // a communicator was identified
    void linkLost();                           // the identified communicator was lost
    void screensResetting();                   // a screen reset is about to run
    void screensReset();                       // every screen to its empty state

    // What an engine asks of the shell and the other screens.
    void readRequested();                      // a full read (BBLlegirClick)
    void statusScreenRequested();              // the status screen (BBLlegirEstatClick)
    void pageReadRequested();                  // a page read (BBLlegirPagClick)
    void pageWriteRequested();                 // a page write (BBGravarPagClick)
    void programmingRequested();               // the programming view (BBProgClick)
    void programmingViewRequested();           // the programming view without a read (PassarPanelProgramacio)
    void unlockRequested();                    // the unlock panel in front, code field focused (MostraDesbloqueig)
    void panelLinkCloseRequested();            // end the relayed telecontrol client (TCPProgAguiDisconnect)
    void updateLinkCloseRequested();           // end the update server link (DesconnectarTCPAsinActu)
    void age44ConnectionRequested();           // the AGE44 panel link (ConnexioAGE44)
    void brandView(const QString& view);       // a make's status view operation, by name (MostraPEstat)
    void panelToFront(const QString& name);    // a panel of the main window to the front (alFront)
    void ledTick();                            // the 100 ms LED painter tick (PaintLeds)

private:
    int apply(const Classified& c, bool remote, bool* restoreDone = nullptr);
    void lamp(const char* name, int& counter, int ticks);
    // The factory restore's wait: the engines' timers are held meanwhile; a restore reply
    // taken during it gets its own wait after this one.
    void esperaRestauracio();
    void acabaRestauracio(quint64 restauracio);
    void alliberaTemporitzadors();
    bool restaurant_ = false;
    int restauracionsPendents_ = 0;
    quint64 restauracio_ = 0;
    bool avisaEsborrat(const QString& line);   // whether it was announced
};

} // namespace korvel
