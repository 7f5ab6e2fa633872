// korvel-screens: renders the program's screens to PNG files offscreen, with the window
// connected to the simulated communicator, its configuration read and an account signed
// in against a local stand-in of the cloud database, so that they can be looked at
// without a display, a communicator or a network.
//   korvel-screens [FOLDER] [LANGUAGE]   (default: the current folder, es; LANGUAGE is es,
//                                         en, fr, pt or SPANISH, ENGLISH, FRANCAIS, PORTUGUES)
// Each screen is reached the way the program reaches it: its button or menu item, and each
// panel make's replica and page with the simulated communicator being of that make (and the
// make's cloud event lists in the stand-in).
#include "support/Pantalles.h"
#include "support/AppHarness.h"
#include "support/RtdbStandIn.h"
#include "support/UpdateServer.h"
#include "cloud/CloudTestUtil.h"
#include "app/MainWindow.h"
#include "cloud/AccountWindow.h"
#include "cloud/CloudGate.h"
#include "history/HistoricScreen.h"
#include "installs/InstallacionsModel.h"
#include "installs/InstallacionsScreen.h"
#include "map/MapScreen.h"
#include "cloud/TFRegistre.h"
#include "update/UpdateRelay.h"
#include "config/PanelCatalog.h"
#include "config/ProgramacioView.h"
#include "core/Context.h"
#include "core/ProgramSettings.h"
#include "core/ui/Info.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace korvel;

namespace {

const QString kUid = QStringLiteral("uid-demo");
const QString kCorreu = QStringLiteral("instalador@demo.example");

// A representative state line of each make's panel state record (counts, LEDs, a list);
// the makes not named take the general one.
QString liniaEstat(const QString& model)
{
    static const struct { const char* model; const char* linia; } taula[] = {
        {"Syncro", "0|1|0|0|1|0|1|1|0|1"}, {"AvenarBosch", "0|2|0|1|0"}, {"AD300", "0|1|0|0|0|0|2|1|0|0"},
        {"BC600", "0|3|2|0|0|1|0|0"}, {"BC216", "0|1|2|0|0|1|0|0|2"}, {"Portes", "Puerta 1|Garaje||Patio"},
        {"JadeBird", "100000000000000000000000000000|1|1|0|1|0|1|0|0|0"},
        {"Ctec", "01000000000000000000000000000000|1|0|1|0|0|1|1|0|0"},
    };
    for (const auto& t : taula)
        if (model == QLatin1String(t.model))
            return QString::fromLatin1(t.linia);
    return QStringLiteral("0|1|1|0|1|0|1|0|1|0");
}

// The cloud event lists a make's replica reads, in its record layout: the node under the
// communicator ("Syncro", "Bosch", "BC600") and its lists; none for the other makes.
struct Llistes {
    QString node;
    QString json;
};
Llistes llistes(const QString& model)
{
    static const struct { const char* model; const char* node; const char* json; } taula[] = {
        {"Syncro", "Syncro", R"({"buzzerAndNums":"0|1|0|0|1|0|1|1|0|1",
          "Fire":{"00013011020A":{"deviceText":"Detector sala reuniones"},"000130120003":{"deviceText":"Pulsador escalera B"}},
          "Fault":{"00061209000":{"deviceText":"Sirena planta 1"}},
          "Disablement":{"00070A0301":{"deviceText":"Detector cocina"}}})"},
        {"AvenarBosch", "Bosch", R"({"Fire":{"0001001A0B":{"text":"Detector almacen"},"0001010003":{"text":"Pulsador salida"}},
          "Fault":{"0002000501":{"text":"Sirena muelle"}}})"},
        {"AD300", "Syncro", R"({"buzzerAndNums":"0|1|0|0|0|0|2|1|0|0",
          "Fire":{"0001330001020314":{"deviceText":"Pulsador planta baja nave 2"}},
          "Fault":{"0001336401020304":{"deviceText":"Lazo 2"},"0001336402010205":{"deviceText":"Detector oficina"}},
          "Disablement":{"0001336403020106":{"deviceText":"Sirena exterior"}}})"},
        {"BC600", "BC600", R"({
          "Alarm":{"EV01A0010012-003":{"time":"5F5E1000","eventText":"Alarma","zoneText":"Planta 1","elementText":"Detector"},
                   "EV02A0010100-FFF":{"time":"5F5E1E10","eventText":"Alarma zona","zoneText":"Sotano","elementText":""}},
          "Fault":{"EV03xx0512":{"time":"5F5E1000","eventText":"Fallo","zoneText":"Zona 5","elementText":"Sirena"}},
          "Message":{"EV04xx0207":{"time":"5F5E1200","eventText":"Alarma tecnica","zoneText":"Zona 2","elementText":"Inundacion"}}})"},
        {"ID3000", "Syncro", R"({
          "Fire":{"000100010020101":{"eventText":"0110153002000000\"Detector pasillo\""},
                  "000100010030101":{"eventText":"0110161202000000\"Detector aula 3\""}},
          "Fault":{"000600040040102":{"eventText":"0109300503000000\"Pulsador salida\""}}})"},
        {"MA2000", "Syncro", R"({
          "Fire":{"000100010120101":{"eventText":"0110153002000000\"Detector pasillo\""},
                  "000100010130101":{"eventText":"0110161202000000\"Detector aula 3\""}},
          "Fault":{"000600040040102":{"eventText":"0109300503000000\"Pulsador salida\""}}})"},
        {"AD600", "Syncro", R"({
          "Fire":{"0001650005010101":{"eventText":"Alarma&Planta 1&Detector oficina&10\/05\/24 10:15:30"}},
          "Fault":{"0001430003010102":{"eventText":"Averia&Planta 2&Sirena pasillo&10\/05\/24 09:40:12"}},
          "TechAlarm":{"0001710002010103":{"eventText":"Evento&Planta 3&Pulsador&10\/05\/24 08:05:00"}}})"},
        {"JadeBird", "Syncro", R"({
          "Fire":{"0001":{"eventText":"[Alarma incendio 001\nZona 3  Detector humo\nAula 3  10\/05\/24 10:15][Alarma incendio 002\nZona 3  Pulsador\nPasillo  10\/05\/24 10:16]"}},
          "Fault":{"0001":{"eventText":"[Averia 001\nLazo 1  Sirena\nPlanta 1  10\/05\/24 09:00]"}}})"},
        {"Ctec", "Syncro", R"({
          "Fire":{"000105000000000000000003":{"eventText":"Planta 1&Detector oficina&01"}},
          "Fault":{"000101000320000000000005":{"eventText":"Planta 2&Sirena pasillo&02"}},
          "Disablement":{"000103000000000000000007":{"eventText":"Cocina&Detector calor&01"}},
          "Test":{}})"},
    };
    for (const auto& t : taula)
        if (model == QLatin1String(t.model))
            return {QString::fromLatin1(t.node), QString::fromUtf8(t.json)};
    if (model == QLatin1String("BC216"))
        return {QStringLiteral("BC600"), QStringLiteral(R"({
          "Alarm":{"EV01xx0301":{"time":"5F5E1000","eventText":"Alarma","zoneText":"Planta 1","elementText":"Detector despacho"},
                   "EV02xx0302":{"time":"5F5E1E10","eventText":"Alarma","zoneText":"Planta 1","elementText":"Pulsador escalera"}},
          "Fault":{"EV03xx0512":{"time":"5F5E1000","eventText":"Fallo","zoneText":"Zona 5","elementText":"Sirena"}}})")};
    return {};
}

// Puts a make's lists under the communicator (the lists of the make before it removed).
void sembraLlistes(RtdbStandIn& db, const QString& ident, const QString& model)
{
    for (auto& [nom, equips] : db.tree.members)
        for (auto& [id, node] : equips.members)
            if (nom == QLatin1String("Equipments") && id == ident) {
                const Llistes l = llistes(model);
                for (const char* n : {"Syncro", "Bosch", "BC600"})
                    node.set(QString::fromLatin1(n), JValue::object());
                bool ok = true;
                if (!l.node.isEmpty())
                    node.set(l.node, JValue::parse(QStringLiteral(R"({"Events":%1})").arg(l.json).toUtf8(), &ok));
                if (!ok)
                    std::fprintf(stderr, "korvel-screens: the lists of %s are not JSON\n", qPrintable(model));
            }
}

// The makes that list a category only when it is clicked: the category (its fire or alarm
// count) and the display the list shows in.
struct Clic {
    QWidget* categoria = nullptr;
    QTextEdit* pantalla = nullptr;
};
Clic clicLlista(QWidget& w, const QString& model)
{
    Clic c;
    if (model == QLatin1String("AvenarBosch")) {
        for (QWidget* x : w.findChildren<QWidget*>())
            if (x->isVisible() && x->property("categoriaAvenar").isValid() && x->property("categoriaAvenar").toInt() == 0)
                c.categoria = x;
        c.pantalla = w.findChild<QTextEdit*>(QStringLiteral("REAvenarBoschPantalla"));
    } else if (model == QLatin1String("BC216")) {
        c.categoria = w.findChild<QWidget*>(QStringLiteral("LBC216NumAlarmes"));
        c.pantalla = w.findChild<QTextEdit*>(QStringLiteral("REBC216"));
    }
    return c;
}

// Event notices a make's panel sends one by one (its list on the status replica).
QStringList avisos(const QString& model)
{
    if (model == QLatin1String("Syncro"))
        return {QStringLiteral("C7x1|0|0A|1|03|Detector sala"), QStringLiteral("C7x6|2|0B|1|04|Pulsador pasillo"),
                QStringLiteral("C7x7|0|0C|2|05|Sirena planta 1")};
    return {};
}

// The cloud tree: the installation list's sample with the simulated communicator as K0001,
// the demo account, and history records of the communicator.
bool sembra(RtdbStandIn& db, const QString& ident)
{
    QFile f(QStringLiteral(KORVEL_SOURCE_DIR "/tests/support/InstallsSample.json"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString t = QString::fromUtf8(f.readAll());
    t.replace(QStringLiteral("\"K0001\""), u'"' + ident + u'"');
    if (!db.load(t.toUtf8()))
        return false;
    db.tree.members[0].second.set(kUid, JValue::parse(QStringLiteral(
        R"({"role":"instalador","companyKey":"ACME","installer":"","reference":"","nickname":"Demo","email":"%1"})").arg(kCorreu).toUtf8()));
    const QString events = QStringLiteral(R"({"%1":{
      "-Nb0000000000000001":{"ClientId":"%1","Created":"2024-05-10T08:00:00.000","EventId":"77000","MessageTxt":"Orden: Rearme","UserName":"Demo","UserMail":"%2","UserId":"%3"},
      "-Nb0000000000000002":{"ClientId":"%1","Created":"2024-05-12T21:59:59.000","EventId":"77000","MessageTxt":"Salida 1, activada","UserName":"Demo","UserMail":"%2","UserId":"%3"},
      "-Nb0000000000000003":{"ClientId":"%1","Created":"2024-05-13T08:20:30.123","EventId":"55111","MessageTxt":"Orden de abrir","UserName":"Demo","UserMail":"%2","UserId":"%3"},
      "-Nb0000000000000004":{"Created":"2024-05-14T10:00:00.000","MessageTxt":"Comunicación perdida","UserId":"panel"},
      "-Nb0000000000000005":{"created":"Día: 15/05/2024 Hora: 09:00:00","eventid":"55111","buttonnumber":"2","userid":"app-user","username":"Luis"}
    }})").arg(ident, kCorreu, kUid);
    db.tree.set(QStringLiteral("Events"), JValue::parse(events.toUtf8()));
    return true;
}

// korvel.ini of the tool: the stand-in as the cloud and the internet check, the local
// update server; no sign-in service (the session is the stand-in's).
bool ajustos(const QTemporaryDir& dir, const RtdbStandIn& db, const UpdateServer& upd)
{
    const QString ini = dir.filePath(QStringLiteral("korvel.ini"));
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(QStringLiteral("[General]\nSettingsPassphrase=eOx1iz2k2diDkrBK\nInternetCheckUrl=%1/\n"
                           "CloudProjectId=demo-korvel\nCloudApiKey=fake-api-key\nCloudDatabaseUrl=%1\n"
                           "CloudAuthUrl=http://127.0.0.1:9/identitytoolkit.googleapis.com/v1\n"
                           "CloudTokenUrl=http://127.0.0.1:9/securetoken.googleapis.com/v1/token\n"
                           "UpdateServerHost=127.0.0.1\nUpdateServerPort=%2\nUpdateLinkKey=%3\nMqttHost=\nMapTileUrl=\n")
                .arg(db.url())
                .arg(upd.port())
                .arg(QString::fromLatin1(upd.key()))
                .toUtf8());
    f.close();
    ProgramSettings::instance().setPath(ini);
    return true;
}

// The start-up sign-in as an account already signed in leaves it: the stand-in's session.
void sessioDeMostra(TFPrincipalKorvelES& w)
{
    w.cloudGate = [&w] {
        State& st = w.ctx().st;
        w.cloud().client().setSession(test::fakeToken(kUid), QString(), kUid);
        st.token = w.cloud().client().token();
        st.CodiReg = kUid;
        st.EmpresaEmail = kCorreu;
        st.EmpresaNickname = QStringLiteral("Demo");
        st.EmpresaNom = QStringLiteral("ACME");
        st.EmpresaClau = QStringLiteral("clave1");
        return true;
    };
}

} // namespace

int main(int argc, char** argv)
{
    const QString idioma = argc > 2 ? idiomaDeMostra(QString::fromLocal8Bit(argv[2])) : QStringLiteral("SPANISH");
    if (idioma.isEmpty()) {
        std::fprintf(stderr, "korvel-screens: unknown language \"%s\": use es, en, fr or pt\n", argv[2]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings go to a private folder, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // As root the map's browser engine cannot start its sandbox (as scripts/run.sh does).
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The map's browser engine shares its OpenGL contexts with the widgets, as in the program.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    PantallesDeMostra* pantalles = nullptr;
    auto falla = [&pantalles](const QString& e) {
        std::fprintf(stderr, "korvel-screens: %s\n", qPrintable(e));
        if (pantalles && !pantalles->caixes().shown.empty())
            std::fprintf(stderr, "  the last box: %s\n", qPrintable(pantalles->caixes().shown.back().msg));
        return 1;
    };
    int fets = 0;
    auto desa = [&](QWidget& wd, const QString& nom) {
        const QString f = out.filePath(nom + QStringLiteral(".png"));
        if (!wd.grab().save(f)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f));
            return false;
        }
        std::printf("%s\n", qPrintable(f));
        std::fflush(stdout);
        ++fets;
        return true;
    };

    RtdbStandIn db;
    UpdateServer actualitzacions;
    if (!db.start() || !actualitzacions.start() || !sembra(db, DadesDeMostra::identificador) || !ajustos(home, db, actualitzacions))
        return falla(QStringLiteral("the local cloud and update peers did not start"));

    PantallesDeMostra p(idioma);
    p.preparaFinestra = sessioDeMostra;
    p.ajustosPrograma = ProgramSettings::instance().path();
    pantalles = &p;
    QString error;
    if (!p.obre(&error))
        return falla(error);
    TFPrincipalKorvelES& w = p.finestra();
    desa(w, QStringLiteral("sense-connexio"));   // before any communicator answers
    if (!p.connecta(&error))
        return falla(error);
    {
        TFInfo info(w.ctx());
        info.show();
        PantallesDeMostra::reposa(100);
        desa(info, QStringLiteral("monitor"));
    }
    if (!p.llegeixTot(&error))
        return falla(error);
    for (const PantallesDeMostra::Pantalla& s : p.pantalles()) {
        s.mostra();
        if (!desa(w, s.nom))
            return 1;
    }

    // The sign-in window as the first start shows it, and the account window ("Acerca de").
    {
        TFRegistre r(w.ctx(), w.cloud().client(), &w);
        r.setVistaIniciSessio(true);
        r.show();
        PantallesDeMostra::reposa(100);
        desa(r, QStringLiteral("registre"));
        r.setVistaIniciSessio(false);
        PantallesDeMostra::reposa(100);
        desa(r, QStringLiteral("registre-alta"));
        r.hide();
    }
    w.findChild<QAction*>(QStringLiteral("MIInfo"))->trigger();
    if (QWidget* compte = w.ajuda(); compte && compte->isVisible()) {
        PantallesDeMostra::reposa(100);
        desa(*compte, QStringLiteral("compte"));
        compte->hide();
    } else {
        return falla(QStringLiteral("the account window did not show"));
    }

    // The history of the connected communicator.
    w.findChild<QPushButton*>(QStringLiteral("BBEvents"))->click();
    auto* historic = w.findChild<QTableWidget*>(QStringLiteral("SGHistoric"));
    if (!esperaFins([&] { return historic && historic->isVisible() && historic->rowCount() > 0; }, 10000))
        return falla(QStringLiteral("the history showed no records"));
    PantallesDeMostra::reposa(100);
    desa(w, QStringLiteral("historic"));

    // The update screen with the server's version list.
    w.findChild<QPushButton*>(QStringLiteral("BBActualitzar"))->click();
    auto* versions = w.findChild<QTableWidget*>(QStringLiteral("SGVersions"));
    if (!esperaFins([&] { return versions && versions->isVisible() && !w.updateRelay().busy(); }, 10000))
        return falla(QStringLiteral("the update screen did not show"));
    PantallesDeMostra::reposa(200);
    desa(w, QStringLiteral("actualitzacio"));

    // The map of the communicator's position (no tile server: a plain background).
    {
        // The map screen may be built by its first "Mapa": watched from then on (its page
        // loads after the click returns).
        std::unique_ptr<QSignalSpy> mostrat;
        if (w.mapa())
            mostrat = std::make_unique<QSignalSpy>(w.mapa(), &MapScreen::mapaMostrat);
        w.findChild<QPushButton*>(QStringLiteral("BBMapa"))->click();
        if (!mostrat && w.mapa())
            mostrat = std::make_unique<QSignalSpy>(w.mapa(), &MapScreen::mapaMostrat);
        if (mostrat && esperaFins([&] { return mostrat->count() > 0; }, 30000)) {
            PantallesDeMostra::reposa(500);
            desa(w, QStringLiteral("mapa"));
        } else {
            std::fprintf(stderr, "korvel-screens: the map did not show (its browser engine did not start)\n");
        }
    }

    // Every make: the communicator becomes one of that make; its status replica, then its
    // programming page as "Prog" shows it.
    for (const PanelModel& m : catalog::models()) {
        const QString model = QString::fromLatin1(m.model);
        const QString central = QString::fromLatin1(m.texts[0]);
        const QString registre = m.stateRecord ? QStringLiteral("A") + QLatin1Char(m.stateRecord) : QString();
        sembraLlistes(db, DadesDeMostra::identificador, model);
        if (!p.canviaCentral(central, registre, registre.isEmpty() ? QString() : liniaEstat(model), &error))
            return falla(error);
        w.findChild<QPushButton*>(QStringLiteral("BBLlegirEstat"))->click();
        PantallesDeMostra::reposa(700);
        // Clicked again when a state line has cleared the display before it was grabbed.
        if (const Clic c = clicLlista(w, model); c.categoria && c.pantalla)
            for (int i = 0; i < 5 && c.pantalla->toPlainText().isEmpty(); ++i) {
                QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QCoreApplication::sendEvent(c.categoria, &clic);
                esperaFins([&] { return !c.pantalla->toPlainText().isEmpty(); }, 1000);
            }
        for (const QString& a : avisos(model)) {
            p.simulador().device().pushFrame({a});
            PantallesDeMostra::reposa(150);
        }
        desa(w, QStringLiteral("estat-") + model.toLower());
        if (model == QLatin1String("Portes"))
            desa(w, QStringLiteral("portes"));
        if (auto* bidi = w.findChild<QAction*>(QStringLiteral("MIBidi")); bidi && bidi->isVisible()
            && model == QLatin1String("AESA")) {
            bidi->trigger();
            PantallesDeMostra::reposa(100);
            desa(w, QStringLiteral("telecontrol"));
            if (auto* sortir = w.findChild<QPushButton*>(QStringLiteral("BBidiSortir")))
                sortir->click();
        }
        if (!m.tab)
            continue;
        w.findChild<QPushButton*>(QStringLiteral("BBProg"))->click();
        QTabWidget* tabs = w.programacio()->PCProgramacio();
        QWidget* pagina = w.findChild<QWidget*>(QString::fromLatin1(m.tab));
        if (!pagina || tabs->indexOf(pagina) < 0 || !tabs->isTabVisible(tabs->indexOf(pagina)))
            return falla(QStringLiteral("the page of ") + model + QStringLiteral(" did not show"));
        tabs->setCurrentWidget(pagina);
        PantallesDeMostra::reposa(200);
        desa(w, QStringLiteral("pagina-") + model.toLower());
    }

    // The installation list ("Buscar" leaves the serial link) and a listed communicator's
    // cloud snapshot (one connected on neither path).
    w.findChild<QPushButton*>(QStringLiteral("BBBuscar"))->click();
    InstallacionsScreen* llista = w.llistaCircuits();
    if (!esperaFins([&] { return llista->isVisible() && llista->files().size() > 1; }, 10000))
        return falla(QStringLiteral("the installation list showed no rows"));
    PantallesDeMostra::reposa(200);
    desa(w, QStringLiteral("installacions"));
    int fila = -1;
    const QList<QStringList> files = llista->files();
    for (int i = 0; i < files.size(); ++i)
        if (files[i].value(ColIdent) == QLatin1String("K0003"))
            fila = i;
    if (fila < 0)
        return falla(QStringLiteral("K0003 is not in the installation list"));
    QSignalSpy instantania(llista, &InstallacionsScreen::obreInstantania);
    llista->SGLListatCircuitsDblClick(fila, ColGprs);
    if (!esperaFins([&] { return instantania.count() > 0 && w.ctx().st.equipdesconnectat; }, 10000))
        return falla(QStringLiteral("the cloud snapshot did not show"));
    PantallesDeMostra::reposa(700);
    desa(w, QStringLiteral("instantania"));
    return fets > 0 ? 0 : 1;
}
