#pragma once
// What the shell shows about the link and the engines, as data: the busy state, the three
// status bar panels, the lamps and the flags the program decides on. The main window
// only draws it; nothing reads these back from a widget.
#include <QObject>
#include <QString>
#include <QStringList>

namespace korvel {

class ShellStatus : public QObject {
    Q_OBJECT
public:
    // Spanish sources: the panels show them in the current language.
    static const QString kConectado;   // panel 0 while a communicator is identified
    static const QString kLeyendo;       // panel 1 while a read runs
    static const QString kSinConexion;   // panel 0 without a communicator

    // The menus and buttons an engine locks while it is busy, in the order they are
    // disabled.
    static const QStringList& lockedWhileBusy();

    // Busy: the hourglass cursor.
    bool busy() const { return busy_; }
    void setBusy(bool on);

    // Status bar SBEstat panels 0-2. A text other than the flag's own ends that flag.
    QString panel(int i) const { return (i >= 0 && i < 3) ? panels_[i] : QString(); }
    void setPanel(int i, const QString& text);

    // Lamps ComLedTX, ComLedRX, ComLedTXAgui, ComLedRXAgui.
    void setLamp(const QString& name, bool on) { emit lampChanged(name, on); }

    // Connected: an identified communicator, "CONECTADO" in panel 0.
    bool connected() const { return connected_; }
    void setConnected();
    // Reading: a read runs, "Leyendo" in panel 1.
    bool reading() const { return reading_; }
    // No communicator: "SIN   CONEXION" in panel 0.
    bool senseConnexio() const { return senseConnexio_; }
    void setSenseConnexio();
    void setReading();
    // The remote link button BBConnectarRemot offers to disconnect ("Desconectar", shown)
    // rather than to connect ("Conectar", hidden). Set with its caption, never read from it.
    bool remoteDisconnect() const { return remoteDisconnect_; }
    void setRemoteDisconnect(bool on);
    // The choices "Local" (MIIComunicacioLocal) and "Remota" (MIIComunicacioRemota) of the
    // Comunicación menu. The menu's items show them and a click on an item sets them.
    bool localChecked() const { return localChecked_; }
    void setLocalChecked(bool on);
    bool remoteChecked() const { return remoteChecked_; }
    void setRemoteChecked(bool on);
    // The status bar's progress bar PBEstat back to 0, shown or hidden.
    void resetProgress(bool visible) { emit progressReset(visible); }
    // Every menu and button of lockedWhileBusy enabled again.
    void releaseLocked() { emit lockedReleased(); }
    // A firmware update runs (its progress bar PBActualitzacio shows it).
    bool updateRunning() const { return updateRunning_; }
    void setUpdateRunning(bool on);

signals:
    void busyChanged(bool busy);
    void panelChanged(int panel, const QString& text);
    void lampChanged(const QString& name, bool on);
    void updateRunningChanged(bool on);
    void remoteDisconnectChanged(bool on);
    void localCheckedChanged(bool on);
    void remoteCheckedChanged(bool on);
    void progressReset(bool visible);
    void lockedReleased();

private:
    bool busy_ = false;
    QString panels_[3];
    bool connected_ = false;
    bool reading_ = false;
    bool senseConnexio_ = false;
    bool updateRunning_ = false;
    bool remoteDisconnect_ = false;
    bool localChecked_ = true;
    bool remoteChecked_ = false;
};

} // namespace korvel
