#pragma once
// The state machine of the link with one communicator, on either link: identification
// from its version replies, the panel view, polling, link-up and link-loss, and the
// head of the 100 ms ticker (lamps and watchdogs).
#include "core/Context.h"
#include <QObject>
#include <QStringList>
#include <functional>

namespace korvel {

// Property of the device event log REKorvel: its text is blue (set by the screen reset or
// the first identification, which also clears the log).
constexpr const char* kLogKorvelBlau = "logKorvelBlau";


// Fields of a version reply after its prefix: trimmed, split at ",", each trimmed, and a
// field holding ">" reduced to its characters from the second up to the one before ">".
QStringList campsVersio(const QString& line, const QString& prefix);

// The remote link button BBConnectarRemot: "Desconectar" and shown, or "Conectar" and
// hidden. The choice is kept in the shell status, which the button shows; the button's
// click decides on it.
void botoRemot(Context& ctx, bool desconnectar);

struct VistaCentral {
    QString view;       // panel status view, empty: the communicator's own view alone
    QString operation;  // the brand view operation to run, empty: none
    bool bidi = false;  // the "Bidi" menu is shown
};

// It touches no control: what the screens show of the link goes out in its signals and
// the shell status.
class LinkSupervisor : public QObject {
    Q_OBJECT
public:
    explicit LinkSupervisor(Context& ctx, QObject* parent = nullptr);

    void TimerCircuitTimer();
    void TimerLedsTimer();
    void MIIComunicacioLocalClick();
    void MIIComunicacioRemotaClick();
    void BBConnectarRemotClick();
    // First activation: open the chosen serial port and probe it.
    void primerSondeig();
    // Closing the program: lock and frames off to an identified communicator, link closed.
    void tancaEnllac();
    // The link-up actions are between their waits (the identification is not complete).
    bool enConnexio() const { return enConnexio_; }

    // The panel status view of a panel model text: the panel catalogue's
    // (config/PanelCatalog.h), given by the window. Unset: the communicator's own view alone.
    std::function<VistaCentral(const QString&)> vistaPerCentral;

signals:
    // A "+ver:" reply named the communicator: st.identConnectar and st.central are set.
    void versionReply();
    // A "+vEr:" reply gave st.identConnectar, st.firmware, st.hardware and st.PartsActives.
    void extendedVersionReply();
    // The status view of the identified model (empty: the communicator's own view alone);
    // every other panel view is hidden.
    void panelViewChosen(const VistaCentral& vista);
    // An identification opens the status screen: its two views shown, its text cleared.
    void connectionOpening();
    // An identification is complete: the programming menus and buttons usable, the link
    // panel, the log and the lamps as a live link shows them.
    void connectionShown(bool remote);

private:
    void parseVer(const QStringList& f);
    void parseVEr(const QStringList& f);
    void mostraVistaCentral();
    void accionsConnexio();
    void acabaConnexio(bool remot, quint64 enllac);
    void fiConnexio();
    void vigilantsTicker();
    void accionsPerdua();
    void tornaSenseEquip();
    void reobrePort(int interval);
    void resetBarraProgres();
    void avisaTall();
    bool localMarcat() const;

    Context& ctx_;
    bool conflicteAvisat_ = false;   // "CONFLICTO DE HARDWARE" shown for this identification
    bool tallAvisat_ = false;        // link-loss box shown for this identification
    bool enCaixa_ = false;           // a watchdog box is open
    bool enLocal_ = false;           // inside "Local"
    bool tancant_ = false;           // the program closes
    // The link-up actions are between their waits: a link timer tick waits for their end.
    bool enConnexio_ = false;
    bool ticPendent_ = false;        // a tick came meanwhile
    bool pausaTicker_ = false;       // the update watchdog's wait: the ticker's other steps wait
    bool aRemot_ = false;            // "Remota" waits before closing the port
    bool connectarPendent_ = false;  // the remote button was clicked meanwhile
    quint64 enllac_ = 0;             // changes with every screen reset (port change, loss, menus)
};

} // namespace korvel
