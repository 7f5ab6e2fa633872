#pragma once
// The main window with the reading engines wired on top, talking over a scripted remote
// link to an in-process simulated communicator. Link supervision is switched off so
// the engines are seen alone.
#include "support/RecordingLink.h"
#include "app/MainWindow.h"
#include "config/ConfigReader.h"
#include "config/EditMarks.h"
#include "config/PageRead.h"
#include "core/MessageDlg.h"
#include "core/ReplyDispatcher.h"
#include "core/Timing.h"
#include "support/AppHarness.h"
#include "support/SimConfig.h"
#include "support/SimDevice.h"
#include <QAction>
#include <QTimer>

namespace korvel {

using RemotEscrit = RecordingLink;

struct ReaderRig {
    explicit ReaderRig(const QString& central = QStringLiteral("Syncro"))
    {
        // A twentieth of the program's time: short reads, and the reply budget of a read
        // tick still outlasts a loaded machine's pauses.
        setTimeScale(0.05);
        setMessageDlgBackend(&boxes);
        Context& c = w.ctx();
        c.TimerCircuit.onTimer = {};
        c.TimerLeds.onTimer = {};
        c.TimerLeds.setEnabled(false);
        c.remote = &remot;
        c.remoteLink = &remot;
        c.st.connex_remota = QStringLiteral("MQTT");
        c.st.circuit = true;
        c.st.circuittrobat = true;
        c.st.central = central;
        c.st.panelmostrat = QStringLiteral("Programacio");
        c.status.setConnected();
        w.findChild<QAction*>(QStringLiteral("MIIComunicacioLocal"))->setChecked(false);
        w.findChild<QAction*>(QStringLiteral("MIIComunicacioRemota"))->setChecked(true);
        sim.setModel(central);
        reader.BBProgClick();   // the tab of the panel model
        remot.resposta = [this](const QString& cmd) {
            if (!simActiu)
                return;
            const QString out = QString::fromLatin1(sim.exchange((cmd + u'\r').toLatin1()));
            for (const QString& l : out.split(u'\r', Qt::SkipEmptyParts))
                if (!l.startsWith(u'{'))
                    pendents << l + u'\r';
        };
        bomba.setInterval(0);
        QObject::connect(&bomba, &QTimer::timeout, [this] {
            if (!pendents.isEmpty())
                disp.dispatchRemoteMessage(pendents.takeFirst());
        });
        bomba.start();
    }
    ~ReaderRig()
    {
        bomba.stop();
        w.ctx().remote = nullptr;
        w.ctx().remoteLink = nullptr;
        setMessageDlgBackend(nullptr);
        setTimeScale(1.0);
    }
    Context& ctx() { return w.ctx(); }
    State& st() { return w.ctx().st; }
    ConfigData& data() { return w.model().data; }
    template <class T = QWidget>
    T* c(const char* nom) { return w.findChild<T*>(QString::fromLatin1(nom)); }
    // One dump line through the dispatcher in dump mode; dump mode ends with the line
    // unless the line changed it.
    void dump(const QString& clau, const QString& valor)
    {
        const QString abans = st().puntercamp;
        st().puntercamp = QStringLiteral("xxx");
        disp.dispatchRemoteMessage(u'+' + clau + u':' + valor + u'\r');
        if (st().puntercamp == QLatin1String("xxx"))
            st().puntercamp = abans;
    }
    bool espera(const std::function<bool()>& cond, int ms = 3000) { return esperaFins(cond, ms); }
    bool idle()
    {
        return !reader.ocupat() && st().puntercamp.isEmpty() && !st().llegirpag && !ctx().TimerLlegir.enabled()
            && pendents.isEmpty();
    }

    TFPrincipalKorvelES w;
    // The window's own engines, as the program wires them.
    ConfigReader& reader = w.reader();
    EditMarks& marks = w.marks();
    PageRead& page = w.pageRead();
    ReplyDispatcher disp{w.ctx()};
    RemotEscrit remot;
    SimDevice sim;
    bool simActiu = true;
    QStringList pendents;
    QTimer bomba;
    RecordingMessageDlg boxes;
};

} // namespace korvel
