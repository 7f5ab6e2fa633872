/*
 * Joins the session's signals to the engines and screens that answer them, so that neither side
 * has to know the other. wireSession is the entry point: it takes the Engines struct, skips what
 * is null there and hands the reader and writer on to wireReader and wireWriter, which can also be
 * called alone to put another engine in place. wireLink does the same for the link supervisor and
 * the remote link towards the screens. The order of the calls matters for screensReset, because Qt
 * runs direct connections in the order they were made.
 */
#include "app/Wiring.h"
#include "app/LinkScreens.h"
#include "core/MqttLink.h"
#include "update/UpdateRelay.h"
#include "update/UpdateScreen.h"
#include "tables/Tables.h"
#include "config/ConfigReader.h"
#include "config/ConfigWriter.h"
#include "config/EditMarks.h"
#include "config/PageRead.h"
#include "config/UnlockPanel.h"
#include "core/Session.h"
#include "monitor/LedPainter.h"
#include "monitor/StatusPage.h"
#include "monitor/StatusParser.h"

namespace korvel {

namespace {
// One reaction to screensReset, named in the session's list in the order it runs.
template <class F>
void onReset(Session& s, const char* name, QObject* context, F f)
{
    // The name is appended together with the connection, so the list matches the run order only
    // while reactions to screensReset are added through this helper.
    s.resetReactions << QString::fromLatin1(name);
    QObject::connect(&s, &Session::screensReset, context, f);
}
} // namespace

// The lambdas hold the writer by reference and use vida() as their context object: Qt drops the
// connections when that object is destroyed, so it must not outlive the writer.
void wireWriter(Session& s, ConfigWriter& w, ConfigWriter* anterior)
{
    // A lambda slot cannot be named in a disconnect, so the context object identifies it; the null
    // slot removes whatever that object had on this signal. Only page write requests move over:
    // the earlier writer keeps its reset and erase reactions.
    if (anterior)
        QObject::disconnect(&s, &Session::pageWriteRequested, anterior->vida(), nullptr);
    QObject::connect(&s, &Session::pageWriteRequested, w.vida(), [&w] { w.BBGravarPagClick(); });
    // The writer takes part in a reset twice: here on screensResetting, and on screensReset
    // through the named reaction below.
    QObject::connect(&s, &Session::screensResetting, w.vida(), [&w] { w.abansEsborrar(); });
    onReset(s, "writer", w.vida(), [&w] { w.despresEsborrar(); });
    QObject::connect(&s, &Session::erased, w.vida(), [&w] { w.aturatPerEsborrat(); });
}

void wireReader(Session& s, ConfigReader& r, ConfigReader* anterior)
{
    // Both requests and both reply lines have to move together; otherwise two readers would answer
    // the same click or parse the same line.
    if (anterior) {
        QObject::disconnect(&s, &Session::dumpLine, anterior->vida(), nullptr);
        QObject::disconnect(&s, &Session::operatorsLine, anterior->vida(), nullptr);
        QObject::disconnect(&s, &Session::readRequested, anterior->vida(), nullptr);
        QObject::disconnect(&s, &Session::programmingRequested, anterior->vida(), nullptr);
    }
    QObject::connect(&s, &Session::readRequested, r.vida(), [&r] { r.BBLlegirClick(); });
    QObject::connect(&s, &Session::programmingRequested, r.vida(), [&r] { r.BBProgClick(); });
    QObject::connect(&s, &Session::dumpLine, r.vida(), [&r](const QString& l) { r.Llegir_pantalla(l); });
    QObject::connect(&s, &Session::operatorsLine, r.vida(), [&r](const QString& l) { r.Llegir_LlistaOper(l); });
}

void wireLink(Session& s, LinkSupervisor& sup, MqttLink& mqtt, LinkScreens& screens)
{
    LinkScreens* v = &screens;
    QObject::connect(&sup, &LinkSupervisor::versionReply, v, &LinkScreens::versionReply);
    QObject::connect(&sup, &LinkSupervisor::extendedVersionReply, v, &LinkScreens::extendedVersionReply);
    QObject::connect(&sup, &LinkSupervisor::panelViewChosen, v, &LinkScreens::panelViewChosen);
    QObject::connect(&sup, &LinkSupervisor::connectionOpening, v, &LinkScreens::connectionOpening);
    QObject::connect(&sup, &LinkSupervisor::connectionShown, v, &LinkScreens::connectionShown);
    QObject::connect(&mqtt, &MqttLink::remoteConnecting, v, &LinkScreens::remoteConnecting);
    QObject::connect(&mqtt, &MqttLink::remoteLost, v, &LinkScreens::remoteLost);
    // The one signal here that goes to the supervisor and not to the screens: the remote link asks
    // for local communication and the supervisor carries it out.
    QObject::connect(&mqtt, &MqttLink::localRequested, &sup, &LinkSupervisor::MIIComunicacioLocalClick);
    QObject::connect(&s, &Session::panelToFront, v, &LinkScreens::panelToFront);
}

void wireSession(Session& s, const Engines& e)
{
    // Screen reset, in this order: the window's controls and state first; the status
    // screen; then the reader back to idle (it restarts the link timer the window reset
    // left); last the writer puts back the marks of a write the reset interrupted, over
    // the emptied controls.
    if (e.resetWindow)
        onReset(s, "window", &s, e.resetWindow);
    // A plain function has no QObject of its own, so the session serves as context and the
    // reaction lasts as long as the session. Whatever the function captures must stay valid for
    // that time.
    if (e.resetStatus)
        onReset(s, "status", &s, e.resetStatus);
    // At most one "updates" reaction is made: a screen that already exists wins over the
    // resetUpdates function.
    if (UpdateScreen* u = e.actualitzacions)
        onReset(s, "updates", u, [u] { u->InicialitzaSGVersions(); });
    else if (e.resetUpdates)
        onReset(s, "updates", &s, e.resetUpdates);
    if (ConfigReader* r = e.reader) {
        onReset(s, "reader", r->vida(), [r] { r->tornaARepos(); });
        wireReader(s, *r);
    }
    if (ConfigWriter* w = e.writer)
        wireWriter(s, *w);
    // The factory restore ends with a full read.
    QObject::connect(&s, &Session::restored, &s, &Session::readRequested);
    // Each lambda copies the engine pointer, not the Engines struct, so the struct may be a
    // temporary that ends with this call.
    if (PageRead* p = e.pageRead)
        QObject::connect(&s, &Session::pageReadRequested, p->vida(), [p] { p->BBLlegirPagClick(); });
    if (EditMarks* m = e.marks) {
        QObject::connect(&s, &Session::programmingViewRequested, m->vida(), [m] { m->PassarPanelProgramacio(); });
        // unlock() is called when the signal arrives, not while wiring.
        QObject::connect(&s, &Session::unlockRequested, m->vida(), [m] { m->unlock().MostraDesbloqueig(); });
    }
    if (StatusPage* p = e.estat)
        QObject::connect(&s, &Session::statusScreenRequested, p, [p] { p->BBLlegirEstatClick(); });
    // The session is the context here, as it is for the tables and the parser below, so destroying
    // the painter does not end the connection: it must outlive the last tick.
    if (LedPainter* p = e.painter)
        QObject::connect(&s, &Session::ledTick, &s, [p] { p->tick(); });
    if (tables::Tables* t = e.taules)
        QObject::connect(&s, &Session::eraseReply, &s, [t](const QString& l) { t->respostaDispositiu(l); });
    // The relay is its own context, so its two connections end with it.
    if (UpdateRelay* u = e.relay) {
        QObject::connect(&s, &Session::updateLine, u, [u](const QString& l) { u->onDeviceUpdateLine(l); });
        QObject::connect(&s, &Session::updateLinkCloseRequested, u, [u] { u->disconnectAsync(); });
    }
    if (StatusParser* p = e.parser)
        QObject::connect(&s, &Session::statusFrame, &s, [p](const QString& f) { p->Llegir_In(f); });
}

} // namespace korvel
