#include "core/LinkSupervisor.h"
#include "core/LogMask.h"
#include "core/MessageDlg.h"
#include "core/SerialLink.h"
#include "core/Tx.h"
#include <QEventLoopLocker>
#include <QTimer>
#include <memory>

namespace korvel {

LinkSupervisor::LinkSupervisor(Context& ctx, QObject* parent) : QObject(parent), ctx_(ctx)
{
    connect(&ctx_, &Session::screensResetting, this, [this] { ++enllac_; });
}

void botoRemot(Context& ctx, bool desconnectar)
{
    ctx.status.setRemoteDisconnect(desconnectar);
}

// Text before the prefix is skipped. A missing prefix gives an empty list and a prefix with
// nothing behind it one empty field; both fall short of the counts that parseVer and parseVEr ask
// for.
QStringList campsVersio(const QString& line, const QString& prefix)
{
    const int p = line.indexOf(prefix);
    if (p < 0)
        return {};
    QStringList out;
    for (QString f : line.mid(p + prefix.size()).trimmed().split(u',')) {
        f = f.trimmed();
        // For "<12>V" the ">" is at index 3, so mid(1, 2) keeps "12". With ">" at index 0 the
        // length is -1, which Qt takes as everything from the second character on.
        if (const int gt = f.indexOf(u'>'); gt >= 0)
            f = f.mid(1, gt - 1);
        out << f;
    }
    return out;
}

bool LinkSupervisor::localMarcat() const
{
    return ctx_.status.localChecked();
}

void LinkSupervisor::resetBarraProgres()
{
    ctx_.status.resetProgress(false);
}

void LinkSupervisor::mostraVistaCentral()
{
    const VistaCentral vc = vistaPerCentral ? vistaPerCentral(ctx_.st.central) : VistaCentral{};
    // Emitted for an empty view too, so that a view left from an earlier model is hidden.
    emit panelViewChosen(vc);
    if (vc.view.isEmpty())
        return;
    if (vc.operation == QLatin1String("ConnexioAGE44"))
        emit ctx_.age44ConnectionRequested();
    else if (!vc.operation.isEmpty())
        emit ctx_.brandView(vc.operation);
}

// Takes exactly three fields. Another count changes nothing here, but TimerCircuitTimer has
// already set st.circuit, so such a reply still counts as a sign of life.
void LinkSupervisor::parseVer(const QStringList& f)
{
    State& st = ctx_.st;
    if (f.size() != 3)
        return;
    bool conflicte = false;
    if (f[0].contains(QLatin1String("Korvel_v8.7"))) {
        st.firmware = f[0];
    } else if (!conflicteAvisat_) {
        // Stays set until tornaSenseEquip, so repeated replies of the same circuit warn once.
        // st.firmware keeps its earlier value in this case.
        conflicteAvisat_ = true;
        conflicte = true;
    }
    st.identConnectar = f[1];
    st.central = f[2];
    emit versionReply();
    mostraVistaCentral();
    // The box keeps the event loop running: the identification is complete before it shows.
    if (conflicte)
        ElMeuMessageDlgTemps(st.Titol,
                             QString::fromUtf8(Tx::mark("\tCONFLICTO DE HARDWARE\r\n\r\nEste circuito no puede leerse con este programa\r\n")),
                             DlgType::Error, mbOk, {kCerrar}, 5);
}

// Fills st.hardware, which parseVer does not; once firmware and hardware are both known, polling
// changes from "zq+vEr" to "zq+ver". Fields after the fourth are ignored.
void LinkSupervisor::parseVEr(const QStringList& f)
{
    State& st = ctx_.st;
    if (f.size() < 4)
        return;   // an incomplete reply changes nothing
    st.firmware = f[0];
    st.identConnectar = f[1];
    st.hardware = f[2];
    st.PartsActives = f[3];
    emit extendedVersionReply();
}

// Without a port that opens it returns before enabling the timer. Otherwise the first tick comes
// after 100 ms and the budget of 6 loses one per unanswered tick; at the local pace of 1000 ms it
// reaches 0 about 5.1 s after the probe.
void LinkSupervisor::primerSondeig()
{
    State& st = ctx_.st;
    if (!ctx_.serial)
        return;
    SerialLink& s = *ctx_.serial;
    const QString port = s.portText();
    if (port.isEmpty() || !s.obrir(port))
        return;
    st.espero = QStringLiteral("+ver");
    s.sendCommand(QStringLiteral("zq+ver"));
    st.vegades_espero = 6;
    // Drops a line from before the probe, which the first tick would otherwise take as the answer.
    st.StrCom.clear();
    ctx_.TimerCircuit.setInterval(100);
    ctx_.TimerCircuit.setEnabled(true);
}

void LinkSupervisor::tancaEnllac()
{
    State& st = ctx_.st;
    tancant_ = true;
    ++enllac_;
    if (st.connex_remota.isEmpty() && st.circuittrobat && ctx_.serial && ctx_.serial->isOpen()) {
        SerialLink* s = ctx_.serial;
        s->sendCommand(QStringLiteral("zq+cdp=*"));
        // The steps after each wait run on timers; the program does not quit before the last.
        auto viu = std::make_shared<QEventLoopLocker>();
        QTimer::singleShot(scaledMs(100), this, [this, s, viu] {
            if (ctx_.serial == s && s->isOpen())
                s->sendCommand(QStringLiteral("zq+inf"));
            QTimer::singleShot(scaledMs(100), this, [this, s, viu] {
                if (ctx_.serial == s) {
                    s->netejaBuffers();
                    ctx_.st.circuittrobat = false;   // the frames-off command is already out
                    s->tancar();
                }
                if (ctx_.remot() && ctx_.remote)
                    ctx_.remote->DesconnectarMQTT();
            });
        });
        return;
    }
    if (ctx_.remot() && ctx_.remote)
        ctx_.remote->DesconnectarMQTT();
}

void LinkSupervisor::TimerCircuitTimer()
{
    if (enConnexio_) {
        ticPendent_ = true;
        return;
    }
    State& st = ctx_.st;
    ctx_.TimerCircuit.setInterval(5000);
    ctx_.Escriure_REPortserie(QStringLiteral("Timercircuit  Strcom= ") + amagaSecrets(st.StrCom));
    const bool remot = ctx_.remot();

    // Taken before parsing: a tick that runs under a box shown here must not parse it again.
    const QString linia = st.StrCom;
    if (!linia.isEmpty() && !linia.contains(QLatin1String("{#"))) {
        st.StrCom.clear();
        if (linia.contains(QLatin1String("+ver:"))) {
            st.circuit = true;
            parseVer(campsVersio(linia, QStringLiteral("+ver:")));
        } else if (linia.contains(QLatin1String("+vEr:"))) {
            st.circuit = true;
            parseVEr(campsVersio(linia, QStringLiteral("+vEr:")));
        } else if (linia.contains(QLatin1String("+inf:"))) {
            st.inf = false;
            if (st.panelmostrat == QLatin1String("Programacio") && st.camp_final == 0) {
                st.StrCom.clear();
                if (st.llegir)
                    emit ctx_.readRequested();
                else if (st.llegirpag)
                    emit ctx_.pageReadRequested();
                else
                    emit ctx_.pageWriteRequested();
            }
        }
    } else {
        if (!st.espero.isEmpty() && st.vegades_espero > 0) {
            --st.vegades_espero;
            if (!remot)
                ctx_.TimerCircuit.setInterval(1000);
        }
        if (ctx_.TimerGravar.enabled() || ctx_.TimerLlegir.enabled() || !st.inf)
            return;
        const bool conegut = !st.firmware.isEmpty() && !st.hardware.isEmpty();
        const QString cmd = conegut ? QStringLiteral("zq+ver") : QStringLiteral("zq+vEr");
        st.espero = conegut ? QStringLiteral("+ver") : QStringLiteral("+vEr");
        if (remot || !localMarcat()) {
            if (remot)
                ctx_.sendCommand(cmd);
        } else if (ctx_.serial) {
            SerialLink& s = *ctx_.serial;
            if (!s.portText().isEmpty())
                s.relistPorts();
            // A closed port is opened again by the name the user chose; one that opens
            // again serves a communicator to identify anew.
            if (!s.isOpen() && s.obrir(s.portText()))
                st.circuittrobat = false;
            if (s.isOpen()) {
                s.sendCommand(cmd);
            } else {
                // The probe cannot be sent: the link is lost now, not after the budget.
                const bool teniaEquip = st.circuit || st.circuittrobat;
                st.circuit = false;
                if (teniaEquip) {
                    st.connex_korvel_Agui = 0;
                    ctx_.status.setSenseConnexio();
                    ctx_.status.setPanel(2, QString());
                    if (!st.circuittrobat)
                        tornaSenseEquip();
                }
                ctx_.status.setPanel(1, Tx::tr(" No se puede acceder al puerto :") + s.portText());
                resetBarraProgres();
            }
        }
    }

    // Common tail.
    st.StrCom.clear();
    if (st.vegades_espero == 0) {
        st.circuit = false;
        st.connex_korvel_Agui = 0;
        ctx_.status.setSenseConnexio();
        ctx_.status.setPanel(1, QString());
        ctx_.status.setPanel(2, QString());
        resetBarraProgres();
        emit ctx_.panelToFront(QStringLiteral("PUSB"));
    }
    if (st.circuit) {
        if (!st.circuittrobat || !ctx_.status.connected()) {
            accionsConnexio();
            return;
        }
        if (st.panelmostrat == QLatin1String("Estat")) {
            const bool conegut = !st.firmware.isEmpty() && !st.hardware.isEmpty();
            if (!remot) {
                if (conegut) {
                    ctx_.escriu_port(QStringLiteral("\rzq+Inf\r"));
                } else {
                    st.espero = QStringLiteral("+vEr");
                    ctx_.escriu_port(QStringLiteral("\rzq+vEr\r"));
                }
            } else {
                ctx_.TimerCircuit.setInterval(10000);
                if (!conegut)
                    st.espero = QStringLiteral("+vEr");
            }
        }
    } else if (st.circuittrobat) {
        accionsPerdua();
    } else {
        st.protegit = false;
    }
}

void LinkSupervisor::accionsConnexio()
{
    State& st = ctx_.st;
    const bool remot = ctx_.remot();
    ctx_.status.setBusy(false);
    st.circuittrobat = true;
    st.protegit = false;
    tallAvisat_ = false;
    ctx_.status.setConnected();
    ctx_.status.setPanel(1, QString());
    ctx_.status.setPanel(2, QString());
    resetBarraProgres();
    st.espero = QStringLiteral("+ver");
    enConnexio_ = true;
    if (!remot) {
        ctx_.sendCommand(QStringLiteral("zq+ver"));
        const quint64 enllac = enllac_;
        QTimer::singleShot(scaledMs(500), this, [this, enllac] { acabaConnexio(false, enllac); });
        return;
    }
    acabaConnexio(true, enllac_);
}

void LinkSupervisor::acabaConnexio(bool remot, quint64 enllac)
{
    // A reset, a port change or the other link meanwhile: the link-up ends unsent.
    const bool viu = enllac == enllac_ && !tancant_ && ctx_.st.circuittrobat && remot == ctx_.remot()
        && (remot || (ctx_.serial && ctx_.serial->isOpen()));
    if (!viu) {
        fiConnexio();
        return;
    }
    ctx_.sendCommand(QStringLiteral("zq+INf"));
    emit connectionOpening();
    emit ctx_.identified();
    emit ctx_.statusScreenRequested();
    if (remot)
        botoRemot(ctx_, true);
    emit connectionShown(remot);
    QTimer::singleShot(scaledMs(200), this, [this] { fiConnexio(); });
}

void LinkSupervisor::fiConnexio()
{
    enConnexio_ = false;
    if (ticPendent_) {
        ticPendent_ = false;
        TimerCircuitTimer();
    }
}

// A silent identified serial link is reported once, whichever of the watchdog and the
// probe budget notices it first.
void LinkSupervisor::avisaTall()
{
    // enCaixa_ covers the time the box is open, while timers keep running; tallAvisat_ covers the
    // time from then to the next link-up.
    if (tallAvisat_ || enCaixa_ || ctx_.remot())
        return;
    tallAvisat_ = true;
    enCaixa_ = true;
    ElMeuMessageDlgTemps(QString::fromUtf8(Tx::mark("ERROR")),
                         QString::fromUtf8(Tx::mark("Se ha cortado la comunicación con el equipo Korvel")),
                         DlgType::Error, mbOk, {kCerrar}, 5);
    enCaixa_ = false;
}

// What both ways of losing an identified communicator do to the screens.
void LinkSupervisor::tornaSenseEquip()
{
    State& st = ctx_.st;
    // With this flag down the tail of TimerCircuitTimer does not handle the same loss twice.
    st.circuittrobat = false;
    conflicteAvisat_ = false;
    ctx_.status.setBusy(false);
    ctx_.resetScreens();
    st.central.clear();
    emit ctx_.panelToFront(QStringLiteral("PEstat"));
    st.panelmostrat = QStringLiteral("Estat");
}

void LinkSupervisor::accionsPerdua()
{
    State& st = ctx_.st;
    // Taken first: the disconnection below ends the remote link's mark.
    const bool remot = ctx_.remot();
    st.protegit = false;
    tornaSenseEquip();
    emit ctx_.linkLost();
    // Telecontrol ends first: its exit publishes need the remote link.
    if (st.connex_prog_Agui)
        emit ctx_.panelLinkCloseRequested();
    if (remot && ctx_.remote)
        ctx_.remote->DesconnectarMQTT();
    // Comes last because the box waits, and the loss must be fully handled by then.
    if (!remot)
        avisaTall();
}

// Restarts identification on a reopened port with a full budget. The interval is the wait before
// the first tick looks for an answer: 100 ms after an update timeout, 3000 ms after a silent
// device.
void LinkSupervisor::reobrePort(int interval)
{
    State& st = ctx_.st;
    if (!ctx_.serial)
        return;
    SerialLink& s = *ctx_.serial;
    s.tancar();
    const QString port = s.portText();
    if (!port.isEmpty())
        s.obrir(port);
    st.espero = QStringLiteral("+ver");
    s.escriu_port(QStringLiteral("\rzq+ver\r"));
    st.vegades_espero = 6;
    st.StrCom.clear();
    ctx_.TimerCircuit.setInterval(interval);
    ctx_.TimerCircuit.setEnabled(true);
}

void LinkSupervisor::TimerLedsTimer()
{
    if (pausaTicker_)
        return;   // the rest of an earlier tick is still due
    State& st = ctx_.st;
    // 1. Lamp off-delays.
    struct L { int* t; const char* name; };
    const L lamps[] = {{&st.tempsTX, "ComLedTX"}, {&st.tempsRX, "ComLedRX"},
                       {&st.tempsTXAgui, "ComLedTXAgui"}, {&st.tempsRXAgui, "ComLedRXAgui"}};
    for (const L& l : lamps)
        if (*l.t > 0 && --*l.t == 0)
            ctx_.status.setLamp(QString::fromLatin1(l.name), false);

    // 2. Firmware-update watchdog.
    auto informa = [this] {
        State& st = ctx_.st;
        const QString msg = st.msgerrorActu;
        st.msgerrorActu.clear();
        // The pending text may be a marked text or one already translated by its setter.
        ElMeuMessageDlgTemps(QString::fromUtf8(Tx::mark("ERROR")), Tx::tr("ERROR EN LA ACTUALIZACION\r\n") + Tx::of(msg),
                             DlgType::Error, mbOk, {kCerrar}, 5);
    };
    if (st.tempsActu > 0) {
        --st.tempsActu;
        if (st.tempsActu == 999) {
            emit ctx_.updateLinkCloseRequested();
            informa();
        } else if (st.tempsActu == 0) {
            emit ctx_.updateLinkCloseRequested();
            // The rest of this tick after the wait; the ticks meanwhile do nothing.
            pausaTicker_ = true;
            QTimer::singleShot(scaledMs(100), this, [this, informa] {
                State& st = ctx_.st;
                pausaTicker_ = false;
                st.msgerrorActu = QString::fromUtf8(
                    Tx::mark("Se ha cortado la comunicación entre el equipo Korvel y el servidor de actualizaciones"));
                if (!ctx_.tancaEnllacRemot()) {
                    st.circuit = false;
                    reobrePort(100);
                }
                informa();
                vigilantsTicker();
            });
            return;
        }
    }
    vigilantsTicker();
}

// Steps 3 and 4 of the ticker.
void LinkSupervisor::vigilantsTicker()
{
    State& st = ctx_.st;
    // 3. Device-link watchdog.
    if (st.tempsllegir > 0 && --st.tempsllegir == 0) {
        if (ctx_.remot()) {
            if (ctx_.status.reading()) {
                ctx_.status.setPanel(1, QString());
                resetBarraProgres();
                ctx_.status.setBusy(false);
            }
        } else if (localMarcat()) {
            const bool avisa = st.circuit && st.circuittrobat;
            st.circuit = false;
            tornaSenseEquip();
            ctx_.status.setSenseConnexio();
            ctx_.status.setPanel(2, QString());
            reobrePort(3000);
            ctx_.status.setPanel(1, QString());
            resetBarraProgres();
            if (avisa)
                avisaTall();
        }
    }

    // 4. The LED painter (paused while a telecontrol client is relayed).
    if (!st.connex_prog_Agui)
        emit ctx_.ledTick();
}

void LinkSupervisor::MIIComunicacioLocalClick()
{
    State& st = ctx_.st;
    // Ending the remote link reports its loss at once, which asks for "Local" again:
    // that inner call, and any while the program closes, does nothing.
    if (ctx_.status.updateRunning() || enLocal_ || tancant_)
        return;
    enLocal_ = true;
    // Clears enLocal_ when the method is left, by whichever way.
    struct Surt { bool& b; ~Surt() { b = false; } } surt{enLocal_};
    if (st.connex_prog_Agui)
        emit ctx_.panelLinkCloseRequested();
    if (ctx_.remote)
        ctx_.remote->DesconnectarMQTT();
    if (st.panelmostrat != QLatin1String("LlistaCircuits") && ctx_.serial)
        ctx_.serial->CCBPortChange();
    ctx_.status.setLocalChecked(true);
    ctx_.status.setRemoteChecked(false);
    emit ctx_.panelToFront(QStringLiteral("PUSB"));
}

void LinkSupervisor::MIIComunicacioRemotaClick()
{
    State& st = ctx_.st;
    if (ctx_.status.updateRunning() || aRemot_)
        return;
    auto tanca = [this] {
        State& st = ctx_.st;
        if (ctx_.serial) {
            ctx_.serial->netejaBuffers();
            st.circuittrobat = false;   // the frames-off command is already out
            ctx_.serial->tancar();
        }
        ctx_.TimerCircuit.setEnabled(false);
        st.circuittrobat = false;
        st.tempsllegir = 0;
        ctx_.resetScreens();
    };
    auto remota = [this] {
        ctx_.status.setRemoteChecked(true);
        emit ctx_.panelToFront(QStringLiteral("PIP"));
    };
    if (ctx_.status.localChecked()) {
        ctx_.status.setLocalChecked(false);
        if (ctx_.serial && st.circuittrobat) {
            ctx_.serial->escriu_port(QStringLiteral("\rzq+inf\r"));
            // The port closes after the wait, unless "Local" was chosen again or the
            // program closes meanwhile.
            aRemot_ = true;
            QTimer::singleShot(scaledMs(100), this, [this, tanca, remota] {
                aRemot_ = false;
                const bool connecta = connectarPendent_;
                connectarPendent_ = false;
                if (ctx_.status.localChecked() || tancant_)
                    return;
                tanca();
                remota();
                if (connecta)
                    BBConnectarRemotClick();
            });
            return;
        }
        tanca();
    }
    remota();
}

void LinkSupervisor::BBConnectarRemotClick()
{
    if (aRemot_) {
        connectarPendent_ = true;   // once the serial port is closed
        return;
    }
    if (!ctx_.status.remoteDisconnect()) {
        if (ctx_.remote)
            ctx_.remote->BConnectarMQTTClick();
    } else {
        if (ctx_.st.connex_prog_Agui)
            emit ctx_.panelLinkCloseRequested();
        if (ctx_.remote)
            ctx_.remote->DesconnectarMQTT();
    }
}

} // namespace korvel
