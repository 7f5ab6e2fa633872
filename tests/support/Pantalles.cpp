#include "support/Pantalles.h"
#include "support/AppHarness.h"
#include "support/SimConfig.h"
#include "app/MainWindow.h"
#include "config/ConfigReader.h"
#include "config/EditMarks.h"
#include "config/ProgramacioView.h"
#include "core/ProgramSettings.h"
#include "core/Timing.h"
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace korvel {

const QString DadesDeMostra::empresa = QStringLiteral("Instalaciones Demo Levante");
const QString DadesDeMostra::instalador = QStringLiteral("Instalador Jefe 12");
const QString DadesDeMostra::referencia = QStringLiteral("Oficina central Valencia");
const QString DadesDeMostra::identificador = QStringLiteral("KRV0000012345");
const QString DadesDeMostra::firmware = QStringLiteral("Korvel_v8.7.125");
const QString DadesDeMostra::hardware = QStringLiteral("HW3.1");
const QString DadesDeMostra::model = QStringLiteral("BC600");
const QString DadesDeMostra::imei = QStringLiteral("356938035643809");

QString idiomaDeMostra(const QString& paraula)
{
    static const struct { const char* codi; const char* idioma; } taula[] = {
        {"es", "SPANISH"}, {"en", "ENGLISH"}, {"fr", "FRANCAIS"}, {"pt", "PORTUGUES"}};
    for (const auto& t : taula)
        if (paraula.compare(QLatin1String(t.codi), Qt::CaseInsensitive) == 0
            || paraula.compare(QLatin1String(t.idioma), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(t.idioma);
    return {};
}

namespace {
PtySimulator::Options opcions(const QTemporaryDir& dir)
{
    PtySimulator::Options o;
    // The link lies in the instance's own temporary folder, so its path doesn't clash with that of
    // another run.
    o.linkPath = dir.filePath(QStringLiteral("korvel-sim"));
    return o;
}
} // namespace

// sim_ is built from dir_, so dir_ has to stay declared before sim_ in the class.
PantallesDeMostra::PantallesDeMostra(const QString& idioma) : idioma_(idioma), sim_(opcions(dir_))
{
    SimDevice& d = sim_.device();
    using D = DadesDeMostra;
    d.setIdentifier(D::identificador);
    d.setFirmware(D::firmware);
    d.setHardware(D::hardware);
    d.setModel(D::model);
    d.setParams(configuracioCompleta(D::model));
    // These three come after setParams() so that the sample texts win over the values of the full
    // configuration. The identity record below repeats them.
    d.setParam(QStringLiteral("0102"), D::empresa);
    d.setParam(QStringLiteral("0103"), D::instalador);
    d.setParam(QStringLiteral("0104"), D::referencia);
    d.setFrameInterval(500);
    d.setRecord(QStringLiteral("0"), SimDevice::dateTimeRecord(QDateTime::currentDateTime(), 1));
    d.setRecord(QStringLiteral("1"), SimDevice::identityRecord(D::empresa, D::instalador, D::referencia,
                                                               D::identificador, D::imei, QStringLiteral("1"), D::model));
    SimDevice::LiveState live;
    live.states = QStringLiteral("6631");
    live.inputs = QStringLiteral("0100000000000000");
    live.outputs = QStringLiteral("0100");
    live.tamper = QStringLiteral("0:60:50:48");   // trigger and rest thresholds close together
    live.power = QStringLiteral("0:D0:9A:A0");    // 18,7 V and 19,4 V
    d.setRecord(QStringLiteral("2"), SimDevice::liveStateRecord(live));
    QStringList entrades;
    for (int i = 1; i <= 16; ++i)
        entrades << QStringLiteral("Entrada %1").arg(i);
    // The text starts with the record's own number: "3Entrada 1|Entrada 2|" and so on up to
    // "Entrada 16".
    d.setRecord(QStringLiteral("3"), QStringLiteral("3") + entrades.join(u'|'));
    d.setRecord(QStringLiteral("4"), QStringLiteral("4Salida 1|Salida 2|Salida 3|Salida 4"));
    d.setRecord(QStringLiteral("5"), QStringLiteral("58934070000000000000:Movistar:BG96:R02A08"));
    d.setRecord(QStringLiteral("A2"), QStringLiteral("A20") + QStringLiteral("0|0|0|0|0|0|0|0|0|0"));
}

PantallesDeMostra::~PantallesDeMostra()
{
    // The window goes first, while the simulator and the message backend it was opened with still
    // exist. The backend pointer must then be cleared, because boxes_ is destroyed after this
    // body.
    w_.reset();
    setTimeScale(1.0);
    setMessageDlgBackend(nullptr);
    qunsetenv("KORVEL_EXTRA_PORTS");
}

void PantallesDeMostra::reposa(int ms)
{
    // The condition never holds, so the wait runs for its full time.
    esperaFins([] { return false; }, ms);
}

bool PantallesDeMostra::obre(QString* error)
{
    if (w_)
        return true;
    if (!sim_.start()) {
        if (error)
            *error = sim_.errorString();
        return false;
    }
    qputenv("KORVEL_EXTRA_PORTS", sim_.linkPath().toLocal8Bit());
    escriuPortAlsAjustos(QString(), idioma_);   // no port chosen yet
    if (!ajustosPrograma.isEmpty())
        ProgramSettings::instance().setPath(ajustosPrograma);
    setMessageDlgBackend(&boxes_);
    setTimeScale(0.05);
    w_ = std::make_unique<TFPrincipalKorvelES>();
    if (preparaFinestra)
        preparaFinestra(*w_);
    w_->show();
    reposa(300);
    return true;
}

bool PantallesDeMostra::connecta(QString* error)
{
    // Stores the reason when the caller wants it and returns false, so that a failing step can be
    // left in one statement.
    auto falla = [error](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    if (!obre(error))
        return false;
    auto* port = w_->findChild<QComboBox*>(QStringLiteral("CCBPort"));
    // -1 stands both for a missing port list and for a list without the simulator's link.
    const int i = port ? port->findText(sim_.linkPath()) : -1;
    if (i < 0)
        return falla(QStringLiteral("the device is not in the port list"));
    port->setCurrentIndex(i);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so it is
    // emitted by hand.
    emit port->activated(i);
    if (!esperaFins([&] { return w_->ctx().status.connected() && w_->ctx().st.circuittrobat; }, 10000))
        return falla(QStringLiteral("not identified: ") + panellEstat(*w_, 0));
    auto* emp = w_->findChild<QTextEdit*>(QStringLiteral("REEmpresa"));
    // The reference was put into the identity record by the constructor; seeing it on the screen
    // shows that this record has been received and displayed.
    if (!esperaFins([&] { return emp && emp->toPlainText().contains(DadesDeMostra::referencia); }, 5000))
        return falla(QStringLiteral("no identity record shown"));
    reposa(600);   // a few frames more
    return true;
}

// The window must already be open, since w_ is used without opening it first.
bool PantallesDeMostra::llegeixTot(QString* error)
{
    State& st = w_->ctx().st;
    w_->findChild<QPushButton*>(QStringLiteral("BBProg"))->click();
    // The read counts as ended only when these conditions hold together: the program is marked as
    // read, the reader is idle, no field or page is pending and the status is not busy.
    const bool fet = esperaFins([&] {
        return st.progllegida && !w_->reader().ocupat() && st.puntercamp.isEmpty() && !st.llegirpag
            && !w_->ctx().status.busy();
    }, 15000);
    if (!fet && error)
        *error = QStringLiteral("the full read did not end");
    reposa(200);
    return fet;
}

bool PantallesDeMostra::canviaCentral(const QString& central, const QString& registre, const QString& linia,
                                      QString* error)
{
    using D = DadesDeMostra;
    SimDevice& d = sim_.device();
    if (!registreCentral_.isEmpty())
        d.setRecord(registreCentral_, QString());
    registreCentral_ = linia.isEmpty() ? QString() : registre;
    d.setModel(central);
    d.setParams(configuracioCompleta(central));
    d.setRecord(QStringLiteral("1"), SimDevice::identityRecord(D::empresa, D::instalador, D::referencia,
                                                               D::identificador, D::imei, QStringLiteral("1"), central));
    if (!linia.isEmpty())
        d.setRecord(registre, registre + u'x' + linia);
    State& st = w_->ctx().st;
    if (!esperaFins([&] { return st.central == central; }, 10000)) {
        if (error)
            *error = QStringLiteral("the window did not take the model ") + central;
        return false;
    }
    reposa(300);
    if (auto* a = w_->findChild<QAction*>(QStringLiteral("MIILlegir")))
        a->trigger();
    const bool fet = esperaFins([&] {
        return !w_->reader().ocupat() && st.puntercamp.isEmpty() && !st.llegirpag && !w_->ctx().status.busy();
    }, 15000);
    if (!fet && error)
        *error = QStringLiteral("the read of ") + central + QStringLiteral(" did not end");
    reposa(200);
    return fet;
}

QList<PantallesDeMostra::Pantalla> PantallesDeMostra::pantalles()
{
    QList<Pantalla> l;
    // The functions in the list keep plain pointers to the window and its tabs, so they may be
    // called only while this object and its window live.
    TFPrincipalKorvelES* w = w_.get();
    l.append({QStringLiteral("estat"), [w] {
                  w->findChild<QPushButton*>(QStringLiteral("BBLlegirEstat"))->click();
                  reposa(700);
              }});
    ProgramacioView* pv = w->programacio();
    QTabWidget* tabs = pv->PCProgramacio();
    for (int t = 0; t < tabs->count(); ++t) {
        if (!tabs->isTabVisible(t))
            continue;
        const QString nom = tabs->widget(t)->objectName();
        // Pressing the button is skipped when the programming panel is already in front. The tab
        // index is copied, so each function keeps its own tab.
        auto tria = [w, tabs, t] {
            if (w->ctx().st.panelmostrat != QLatin1String("Programacio"))
                w->findChild<QPushButton*>(QStringLiteral("BBProg"))->click();
            tabs->setCurrentIndex(t);
        };
        // This one tab gives three screens, one for each of its inputs, outputs and system parts,
        // because they are chosen by a click inside the tab.
        if (nom == QLatin1String("TSUsuari")) {
            l.append({QStringLiteral("prog-usuari-entrades"), [w, tria] { tria(); w->marks().PEntradesClick(); reposa(); }});
            l.append({QStringLiteral("prog-usuari-salidas"), [w, tria] { tria(); w->marks().PSortidesClick(); reposa(); }});
            l.append({QStringLiteral("prog-usuari-sistema"), [w, tria] { tria(); w->marks().PSistemaClick(); reposa(); }});
        } else {
            // The first two letters of the object name are cut off and the rest is put in small
            // letters: "TSAbc" would become "prog-abc".
            l.append({QStringLiteral("prog-") + nom.mid(2).toLower(), [tria] { tria(); reposa(); }});
        }
    }
    return l;
}

} // namespace korvel
