#pragma once
// What the program's parts share: the state, the links, the timers, the log and the
// hooks through which one subsystem calls another without knowing its class.
#include "core/State.h"
#include "core/Timing.h"
#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace korvel {

class SerialLink;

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

// Calls into parts that are wired by the main window. An empty hook does nothing.
struct Hooks {
    std::function<void()> Esborra_Camps;        // reset every screen
    std::function<void()> BBLlegirClick;        // full read
    std::function<void()> Llegir_pantalla;      // one dump line in StrCom
    std::function<void()> Llegir_LlistaOper;    // one operators line in StrCom
    std::function<void()> Llegir_In;            // one status frame in StrCom
    std::function<void()> escriu_TCPActu;       // one "+U" line in StrCom to the update server
    std::function<void()> BBLlegirEstatClick;   // open the status screen
    std::function<void()> BBLlegirPagClick;     // page read
    std::function<void()> BBGravarPagClick;     // page write
    std::function<void()> BBProgClick;          // show the programming view
    std::function<void()> PassarPanelProgramacio; // the programming view without a read
    std::function<void()> MostraDesbloqueig;    // the unlock panel in front, code field focused
    std::function<void()> TCPProgAguiDisconnect;
    std::function<void()> DesconnectarTCPAsinActu;
    std::function<void()> ConnexioAGE44;
    std::function<void(const QString& view)> MostraPEstat;   // brand view operation, by view name
    std::function<void()> PaintLeds;            // LED painter of the 100 ms ticker
    std::function<void(const QString& lamp, bool on)> setLamp;   // ComLedTX, ComLedRX, ComLedTXAgui, ComLedRXAgui
    std::function<void(int panel, const QString& text)> setPanelEstat;   // status bar SBEstat panels 0-2
    std::function<QString(int panel)> panelEstat;
    std::function<void(bool busy)> setHourglass;                      // the screen cursor as busy flag
    std::function<bool()> hourglass;
    std::function<void()> EsborraEstat;          // status views to their idle look
    std::function<void()> PEntradesClick;        // inputs tab of the inputs/outputs/system selector
    std::function<void()> InicialitzaSGVersions; // firmware version list to its empty state
    std::function<void(const QString& estat, int valor, int nivelldisp, int nivellrest)> Tamper;       // tamper gauge
    std::function<void(const QString& estat, int valor, int nivelldisp, int nivellrest)> Alimentacio;  // power gauge
};

struct Context {
    State st;
    Hooks hooks;
    SerialLink* serial = nullptr;
    RemoteLink* remote = nullptr;
    QWidget* window = nullptr;                  // main window: controls are found by objectName

    KTimer TimerCircuit{"TimerCircuit", 5000, false};
    KTimer TimerLeds{"TimerLeds", 100, false};
    KTimer TimerLlegir{"TimerLlegir", 1000, false};
    KTimer TimerGravar{"TimerGravar", 1000, false};

    // Monitor log (time-stamped by the monitor window).
    std::function<void(const QString&)> logSink;
    void Escriure_REPortserie(const QString& s) const { if (logSink) logSink(s); }

    // Serial frame as given (the caller frames it), on the serial link.
    void escriu_port(const QString& frame);
    // A device command on the link in use: serial "\r" + cmd + "\r", remote on the config topic.
    void enviaComanda(const QString& cmd);
    bool remot() const { return st.connex_remota == QLatin1String("MQTT"); }

    void call(const std::function<void()>& f) const { if (f) f(); }
};

} // namespace korvel
