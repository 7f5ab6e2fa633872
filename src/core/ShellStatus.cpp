#include "core/ShellStatus.h"
#include "core/Tx.h"

namespace korvel {

const QString ShellStatus::kConectado = QString::fromUtf8(Tx::mark("CONECTADO"));
const QString ShellStatus::kLeyendo = QString::fromUtf8(Tx::mark("Leyendo"));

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
        connected_ = false;
    if (i == 1)
        reading_ = false;
    panels_[i] = text;
    emit panelChanged(i, text);
}

void ShellStatus::setConnected()
{
    setPanel(0, Tx::of(kConectado));
    connected_ = true;
}

void ShellStatus::setReading()
{
    setPanel(1, Tx::of(kLeyendo));
    reading_ = true;
}

void ShellStatus::setUpdateRunning(bool on)
{
    updateRunning_ = on;
    emit updateRunningChanged(on);
}

} // namespace korvel
