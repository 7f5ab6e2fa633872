/*
 * Holds the shell's display state as plain values and signals the setters' changes to whoever
 * draws them. The connection flags belong to panel 0 and the reading flag to panel 1: writing a
 * panel's text ends its flags, and the named setters raise theirs again afterwards. The two menu
 * choices signal only real changes, while the other setters signal on every call.
 */
#include "core/ShellStatus.h"
#include "core/Tx.h"

namespace korvel {

const QString ShellStatus::kConectado = QString::fromUtf8(Tx::mark("CONECTADO"));
const QString ShellStatus::kLeyendo = QString::fromUtf8(Tx::mark("Leyendo"));
const QString ShellStatus::kSinConexion = QString::fromUtf8(Tx::mark("SIN   CONEXION"));

const QStringList& ShellStatus::lockedWhileBusy()
{
    static const QStringList l = {"BBLlegirEstat", "BBBuscar", "BBMapa", "BBActualitzar", "BBEvents",
                                  "MISistema", "MIEstat", "MIProgramacio", "MIBuscar", "MIBidi",
                                  "MIComunicacio", "MIInfo"};
    return l;
}

void ShellStatus::setBusy(bool on)
{
    busy_ = on;
    emit busyChanged(on);
}

void ShellStatus::setPanel(int i, const QString& text)
{
    if (i < 0 || i >= 3)
        return;
    if (i == 0)
        connected_ = senseConnexio_ = false;
    if (i == 1)
        reading_ = false;
    panels_[i] = text;
    emit panelChanged(i, text);
}

void ShellStatus::setConnected()
{
    setPanel(0, Tx::of(kConectado));
    // Must follow setPanel, which clears this flag. Listeners called directly by panelChanged
    // therefore still see it false.
    connected_ = true;
}

void ShellStatus::setSenseConnexio()
{
    setPanel(0, Tx::of(kSinConexion));
    senseConnexio_ = true;
}

void ShellStatus::setReading()
{
    setPanel(1, Tx::of(kLeyendo));
    reading_ = true;
}

void ShellStatus::setRemoteDisconnect(bool on)
{
    remoteDisconnect_ = on;
    emit remoteDisconnectChanged(on);
}

void ShellStatus::setLocalChecked(bool on)
{
    // Stops the loop between a menu item that shows this value and the item's click that sets it.
    if (localChecked_ == on)
        return;
    localChecked_ = on;
    emit localCheckedChanged(on);
}

void ShellStatus::setRemoteChecked(bool on)
{
    if (remoteChecked_ == on)
        return;
    remoteChecked_ = on;
    emit remoteCheckedChanged(on);
}

void ShellStatus::setUpdateRunning(bool on)
{
    updateRunning_ = on;
    emit updateRunningChanged(on);
}

} // namespace korvel
