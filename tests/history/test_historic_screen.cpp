// The event history screen in the whole window: the simulated communicator on a
// pseudo-terminal is the connected one, the account is signed in at the sign-in
// emulator, the records come from the database stand-in. The export's workbook is read
// back with openpyxl.
#include "cloud/CloudTestUtil.h"
#include "app/MainWindow.h"
#include "cloud/CloudGate.h"
#include "history/HistoricDatePicker.h"
#include "history/HistoricExport.h"
#include "history/HistoricScreen.h"
#include "config/GridTables.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/ui/Ui.h"
#include "monitor/StatusPage.h"
#include "support/AppHarness.h"
#include "support/AuthEmulator.h"
#include "support/RtdbStandIn.h"
#include "support/SimDevice.h"
#include <QAction>
#include <QCalendarWidget>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <QScrollBar>

using namespace korvel;

namespace {

const QString kPass = QStringLiteral("Secret-123");

// The records of Events/<id>: the program's own, other parties' (lower-case keys, day-first
// times), and "perdida" records on both sides of the cut-off.
QByteArray seed(const QString& id)
{
    QString events = QStringLiteral(R"({
      "-Nb0000000000000001": {"ClientId":"%1","Created":"2024-05-10T08:00:00.000","EventId":"77000","MessageTxt":"Orden: Rearme","UserName":"0012","UserMail":"ana@example.com","UserId":"uid-ana"},
      "-Nb0000000000000002": {"ClientId":"%1","Created":"2024-05-12T21:59:59.000","EventId":"77000","MessageTxt":"Salida 1, activada","UserName":"Ana","UserMail":"ana@example.com","UserId":"uid-ana"},
      "-Nb0000000000000003": {"ClientId":"%1","Created":"2024-05-12T22:00:01.000","EventId":"123456","MessageTxt":"Telecontrol: conexión\ncerrada","UserName":"Íñigo","UserMail":"","UserId":"uid-inigo"},
      "-Nb0000000000000004": {"ClientId":"%1","Created":"2024-05-13T08:20:30.123","EventId":"55111","MessageTxt":"","UserName":"Ana","UserMail":"ana@example.com","UserId":"uid-ana"},
      "-Nb0000000000000005": {"Created":"2021-08-02T10:00:00.000","MessageTxt":"Comunicación perdida","UserId":"panel"},
      "-Nb0000000000000006": {"Created":"2021-07-20T10:00:00.000","MessageTxt":"Comunicación perdida","UserId":"panel"},
      "-Nb0000000000000007": {"Created":"mañana","MessageTxt":"sin hora","UserId":"x"},
      "-Nb0000000000000008": {"created":"Día: 11/05/2024 Hora: 09:00:00","eventid":"55111","buttonnumber":"2","userid":"app-user","username":"Luis"},
      "-Nb0000000000000009": {"created":"Dia: 14/05/2024 Hora: 12:30:00","eventid":"66003","userid":"+34600111222"}
    })").arg(id);
    return (QStringLiteral(R"({"Events":{"%1":)").arg(id) + events + QStringLiteral("}}")).toUtf8();
}

// A python3 that imports openpyxl: the PATH's, else the system's.
QString pythonAmbOpenpyxl()
{
    QStringList candidats;
    const QString enCami = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!enCami.isEmpty())
        candidats << enCami;
    candidats << QStringLiteral("/usr/bin/python3");
    for (const QString& p : candidats) {
        if (!QFile::exists(p))
            continue;
        QProcess pr;
        pr.start(p, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        if (pr.waitForFinished(20000) && pr.exitStatus() == QProcess::NormalExit && pr.exitCode() == 0)
            return p;
    }
    return QString();
}

struct Cella {
    QJsonValue valor;
    QString format, tipus;
};

// Every cell of the first worksheet, read by openpyxl.
std::vector<std::vector<Cella>> llegeixLlibre(const QString& path, QString* error)
{
    std::vector<std::vector<Cella>> out;
    const QString py = pythonAmbOpenpyxl();
    if (py.isEmpty()) {
        *error = QStringLiteral("no python3 imports openpyxl: install python3-openpyxl (scripts/install-deps.sh)");
        return out;
    }
    const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "rows = [[[c.value, c.number_format, c.data_type] for c in r] for r in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column)]\n"
        "sys.stdout.buffer.write(json.dumps(rows, ensure_ascii=False).encode('utf-8'))\n");
    QProcess pr;
    pr.start(py, {QStringLiteral("-c"), script, path});
    if (!pr.waitForFinished(30000) || pr.exitCode() != 0) {
        *error = QString::fromUtf8(pr.readAllStandardError());
        return out;
    }
    const QJsonArray rows = QJsonDocument::fromJson(pr.readAllStandardOutput()).array();
    for (const QJsonValue& r : rows) {
        std::vector<Cella> fila;
        for (const QJsonValue& c : r.toArray()) {
            const QJsonArray a = c.toArray();
            fila.push_back({a.at(0), a.at(1).toString(), a.at(2).toString()});
        }
        out.push_back(fila);
    }
    return out;
}

class HistoricScreenTest : public ProgramaAmbSimulador {
protected:
    void SetUp() override
    {
        ProgramaAmbSimulador::SetUp();
        if (HasFatalFailure())
            return;
        emu = AuthEmulator::shared();
        if (!emu) {
            if (AuthEmulator::skippable())
                GTEST_SKIP() << AuthEmulator::why().toStdString();
            FAIL() << AuthEmulator::why().toStdString();
        }
        ASSERT_TRUE(db.start());
        email = QStringLiteral("hist.")
                + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).toLower()
                + u'.' + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral("@example.com");
        uid = emu->createVerified(email, kPass);
        ASSERT_FALSE(uid.isEmpty());
        ident = sim.device().identifier();
        ASSERT_TRUE(db.load(seed(ident)));
        ajustos(db.url() + u'/');
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        senseFullCalcul();

        w = std::make_unique<TFPrincipalKorvelES>();
        w->cloudGate = nullptr;
        w->ctx().logSink = [this](const QString& l) { log << l; };
        State& st = w->ctx().st;
        st.EmpresaEmail = email;
        st.EmpresaPassword = kPass;
        w->cloud().records().ConnexioFireBase();
        ASSERT_FALSE(st.token.isEmpty()) << st.ErrorFirebase.toStdString();
        sim.device().setRecord("0", SimDevice::dateTimeRecord(QDateTime::currentDateTime(), 1));
        sim.device().setModel(QStringLiteral("Puertas"));   // the door make: its records name the doors
        sim.device().setRecord("A1", QStringLiteral("A1xPuerta 1|Garaje||Patio"));
        // The door buttons panel's name labels (the door make's status record fills them).
        for (int i = 1; i <= 4; ++i) {
            auto* nom = new QLabel(w->estat());
            nom->setObjectName(QStringLiteral("PBotoNom%1").arg(i));
            nom->hide();
        }
        w->show();
        ASSERT_TRUE(esperaFins([&] { return panellEstat(*w, 0) == "CONECTADO"; }, 15000)) << panellEstat(*w, 0).toStdString();
        ASSERT_TRUE(esperaFins([&] { return textDe(ui(w.get(), "PBotoNom2")) == "Garaje"
                                            && w->ctx().st.strZonaHoraria == "Europe/Paris"; }, 10000));
        EXPECT_EQ(w->ctx().st.identConnectar, ident);
        // The door panel reads its layout from the database on a later link tick: the
        // tests start once it has, so no read of it falls into a test's own.
        ASSERT_TRUE(esperaFins([&] {
            const QWidget* boto = w->findChild<QWidget*>("IPBoto1");
            return boto && !boto->isHidden();
        }, 10000));
        boxes.shown.clear();
    }
    void TearDown() override
    {
        w.reset();
        if (oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
        for (const char* v : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "DISPLAY"})
            qunsetenv(v);
        ProgramaAmbSimulador::TearDown();
        usaAjustosDelRepositori();
    }
    void ajustos(const QString& check)
    {
        const QString ini = dir.filePath(QStringLiteral("korvel.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[General]\nSettingsPassphrase=eOx1iz2k2diDkrBK\nInternetCheckUrl=%1\n"
                               "CloudProjectId=demo-korvel\nCloudApiKey=%2\nCloudDatabaseUrl=%3\nCloudAuthUrl=%4\nCloudTokenUrl=%5\n")
                    .arg(check, AuthEmulator::apiKey(), db.url(), emu->authUrl(), emu->tokenUrl()).toUtf8());
        f.close();
        qputenv("KORVEL_CONFIG", ini.toLocal8Bit());
        ProgramSettings::instance().setPath(ini);
    }
    // XDG folders of the test's own: with `registra`, a spreadsheet application whose
    // command copies the file it is given into rebuts/.
    void fullCalcul(bool registra)
    {
        const QString data = xdg.filePath(QStringLiteral("data")), config = xdg.filePath(QStringLiteral("config")),
                      sistema = xdg.filePath(QStringLiteral("sistema"));
        for (const QString& d : {data + QStringLiteral("/applications"), config, sistema, rebuts()})
            QDir().mkpath(d);
        QFile::remove(data + QStringLiteral("/applications/korvel-full.desktop"));
        QFile::remove(config + QStringLiteral("/mimeapps.list"));
        if (registra) {
            const QString script = xdg.filePath(QStringLiteral("full.sh"));
            QFile s(script);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly));
            // Copied under another name first, so the test sees the file only once it is whole.
            s.write(QStringLiteral("#!/bin/sh\ncp \"$1\" '%1/.copia' && mv '%1/.copia' \"%1/$(basename \"$1\")\"\n")
                        .arg(rebuts()).toUtf8());
            s.close();
            s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile e(data + QStringLiteral("/applications/korvel-full.desktop"));
            ASSERT_TRUE(e.open(QIODevice::WriteOnly));
            e.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Hoja\nExec=%1 %f\nMimeType=%2;\n")
                        .arg(script, kTipusXlsx).toUtf8());
            e.close();
            QFile m(config + QStringLiteral("/mimeapps.list"));
            ASSERT_TRUE(m.open(QIODevice::WriteOnly));
            m.write(QStringLiteral("[Default Applications]\n%1=korvel-full.desktop\n").arg(kTipusXlsx).toUtf8());
            m.close();
        }
        qputenv("XDG_DATA_HOME", data.toLocal8Bit());
        qputenv("XDG_DATA_DIRS", sistema.toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", config.toLocal8Bit());
        for (const char* v : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                              "BROWSER"})
            qunsetenv(v);
        qputenv("DISPLAY", ":77");   // xdg-open's generic mode opens desktop entries only with a display
    }
    void senseFullCalcul() { fullCalcul(false); }
    QString rebuts() const { return xdg.filePath(QStringLiteral("rebuts")); }

    HistoricScreen& hist() { return *w->historic(); }
    QTableWidget* grid() { return hist().SGHistoric(); }
    QStringList fila(int r)
    {
        QStringList f;
        for (int c = 0; c < 6; ++c)
            f << cellText(grid(), c, r);
        return f;
    }
    int consultes(const QString& limit)
    {
        int n = 0;
        for (const QString& r : db.requests)
            if (r.startsWith("GET /Events/" + ident) && r.contains("orderBy=\"Created\"") && r.endsWith("limitToLast=" + limit))
                ++n;
        return n;
    }
    void registro() { w->findChild<QPushButton*>("BBEvents")->click(); }
    // The boxes shown, one "title: text" a line (for a failure's message).
    std::string cajas() const
    {
        std::string s;
        for (const DlgRequest& r : boxes.shown)
            s += (r.titol + QStringLiteral(": ") + r.msg).toStdString() + '\n';
        return s;
    }

    AuthEmulator* emu = nullptr;
    RtdbStandIn db;
    QTemporaryDir dir, tmp, xdg;
    QByteArray oldTmp;
    QString email, uid, ident;
    QStringList log;   // the monitor's lines
    std::unique_ptr<TFPrincipalKorvelES> w;
};

const QStringList kCapcalera{"N.", "Fecha", "Hora", "Usuario", "Referencia ", "DESCRIPCION"};

// "Registro" refuses in its order: update bar, internet, telecontrol, communicator, lock.
TEST_F(HistoricScreenTest, RefusalsInTheirOrder)
{
    State& st = w->ctx().st;
    auto* pantalla = w->findChild<QWidget*>("PEvents");
    ASSERT_NE(pantalla, nullptr);

    // The update bar shows: nothing at all.
    w->ctx().status.setUpdateRunning(true);
    st.bidiCentral = true;
    registro();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(pantalla->isHidden());
    w->ctx().status.setUpdateRunning(false);

    // No internet (with the telecontrol on as well: the internet comes first).
    ajustos(QStringLiteral("http://127.0.0.1:1/none"));
    registro();
    ASSERT_EQ(boxes.shown.size(), 1u) << cajas();
    EXPECT_EQ(boxes.shown[0].titol, kTitolAtencio);
    EXPECT_EQ(boxes.shown[0].msg, "No hay conexión a internet");
    EXPECT_EQ(boxes.shown[0].seconds, 5);
    EXPECT_TRUE(w->windowTitle().endsWith("        sin internet"));
    for (const char* n : {"BBBuscar", "BBMapa", "BBActualitzar", "BBEvents"})
        EXPECT_FALSE(w->findChild<QWidget*>(n)->isEnabled()) << n;
    EXPECT_FALSE(w->findChild<QAction*>("MIBuscar")->isEnabled());
    EXPECT_TRUE(pantalla->isHidden());
    ajustos(db.url() + u'/');
    habilita(w.get(), "BBEvents", true);

    // Telecontrol.
    boxes.shown.clear();
    registro();
    ASSERT_EQ(boxes.shown.size(), 1u) << cajas();
    EXPECT_EQ(boxes.shown[0].msg, "Central en telecontrol\rNo se puede acceder a la programación");
    EXPECT_EQ(boxes.shown[0].type, DlgType::Warning);
    EXPECT_EQ(boxes.shown[0].seconds, 0);
    st.bidiCentral = false;

    // No communicator answering (it stays silent while the click runs), lock on too. The
    // click comes once the program has found the communicator gone by itself (its box
    // about the cut link), so no reply still on its way and no watchdog runs into it.
    sim.device().setSilent(true);
    ASSERT_TRUE(esperaFins([&] { return !st.circuit && !st.circuittrobat; }, 15000));
    st.protegit = true;
    boxes.shown.clear();
    registro();
    ASSERT_EQ(boxes.shown.size(), 1u) << cajas();
    EXPECT_EQ(boxes.shown[0].msg, " No hay ningún equipo conectado");
    EXPECT_EQ(boxes.shown[0].seconds, 5);
    sim.device().setSilent(false);
    // The program finds the communicator again by itself.
    ASSERT_TRUE(esperaFins([&] { return panellEstat(*w, 0) == "CONECTADO" && st.circuit && st.circuittrobat; }, 15000));

    // The lock, as the communicator reports it (its status answers, which would lift a lock
    // set by hand, say so): the unlock panel instead.
    sim.device().setLocked(true);
    ASSERT_TRUE(esperaFins([&] { return st.protegit; }, 15000));
    boxes.shown.clear();
    registro();
    EXPECT_TRUE(boxes.shown.empty()) << cajas();
    EXPECT_TRUE(esAlFront(w->findChild<QWidget*>("PBloqueig")));
    EXPECT_TRUE(pantalla->isHidden());
    EXPECT_EQ(consultes("100") + consultes("1000"), 0);
    sim.device().setLocked(false);
    ASSERT_TRUE(esperaFins([&] { return !st.protegit; }, 15000));

    boxes.shown.clear();
    registro();
    EXPECT_TRUE(esAlFront(pantalla));
    EXPECT_EQ(textDe(w->findChild<QWidget*>("PEvents2")), "REGISTRO DE EVENTOS");
    EXPECT_EQ(consultes("100"), 1);
    EXPECT_TRUE(boxes.shown.empty()) << cajas();
}

// The list, newest first, in the communicator's zone; the date filter reads the last
// 1000; "X" empties the date.
TEST_F(HistoricScreenTest, ListingDateFilterAndClear)
{
    registro();
    ASSERT_TRUE(esAlFront(w->findChild<QWidget*>("PEvents")));
    EXPECT_EQ(consultes("100"), 1);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(cellText(grid(), c, 0), kCapcalera[c]);
    // Listed from the last member of the reply (key order) to the first; the record with an
    // unreadable time and the late "perdida" one are left out, and the rows stay numbered.
    const QList<QStringList> esperades{
        {"1", "14-05-2024", "12:30:00", "+34600111222", "", "Número no registrado"},
        {"2", "11-05-2024", "09:00:00", "app-user", "Luis", "Orden de abrir Botón 2  Garaje"},
        {"3", "20-07-2021", "12:00:00", "panel", "", "Comunicación perdida"},
        {"4", "13-05-2024", "10:20:30", "ana@example.com", "Ana", "Orden de abrir"},
        {"5", "13-05-2024", "00:00:01", "uid-inigo", "Íñigo", "Telecontrol: conexión cerrada"},
        {"6", "12-05-2024", "23:59:59", "ana@example.com", "Ana", "Salida 1, activada"},
        {"7", "10-05-2024", "10:00:00", "ana@example.com", "0012", "Orden: Rearme"},
    };
    ASSERT_EQ(grid()->rowCount(), esperades.size());
    for (int r = 0; r < esperades.size(); ++r)
        EXPECT_EQ(fila(r + 1), esperades[r]) << r + 1;
    EXPECT_EQ(log.filter("Historic: registre -Nb0000000000000007 omès (hora il·legible)").size(), 1);
    // Every column inside the grid: no horizontal scroll bar, the description to the edge.
    {
        QTableWidget* g = grid();
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        int ample = 0;
        for (int c = 0; c < g->columnCount(); ++c)
            ample += g->isColumnHidden(c) ? 0 : g->columnWidth(c);
        EXPECT_EQ(ample, g->viewport()->width());
    }
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT"))
        w->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));

    // A date: only the records after its midnight there, read from the last 1000.
    HistoricDatePicker* cp = hist().CPEvents();
    EXPECT_EQ(cp->camp()->placeholderText(), "Selecciona");
    EXPECT_EQ(cp->calendari()->firstDayOfWeek(), Qt::Monday);
    cp->obreCalendari();
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT"))
        cp->calendari()->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT").replace(".png", "-calendari.png"));
    cp->tria(QDate(2024, 5, 13));
    EXPECT_EQ(consultes("1000"), 1);
    ASSERT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(fila(1), esperades[0]);
    EXPECT_EQ(fila(2), (QStringList{"2", "13-05-2024", "10:20:30", "ana@example.com", "Ana", "Orden de abrir"}));
    EXPECT_EQ(fila(3), (QStringList{"3", "13-05-2024", "00:00:01", "uid-inigo", "Íñigo", "Telecontrol: conexión cerrada"}));
    EXPECT_EQ(cp->camp()->text(), "13/05/2024");

    // The calendar closed without a new day reads again.
    cp->obreCalendari();
    cp->calendari()->hide();
    EXPECT_EQ(consultes("1000"), 2);

    // "X": the date emptied, every record again from the last 100.
    QTest::mouseClick(w->findChild<QWidget*>("PEsborraData"), Qt::LeftButton);
    EXPECT_TRUE(cp->isEmpty());
    EXPECT_TRUE(cp->camp()->text().isEmpty());
    EXPECT_EQ(consultes("100"), 2);
    EXPECT_EQ(grid()->rowCount(), esperades.size());

    // "Leer los eventos" after a record more.
    db.tree.members[0].second.members[0].second.set(
        "-Nb0000000000000010", JValue::parse(R"({"Created":"2024-06-01T10:00:00.000","MessageTxt":"nuevo","UserId":"u"})"));
    w->findChild<QPushButton*>("BBLlegirEvents")->click();
    EXPECT_EQ(consultes("100"), 3);
    ASSERT_EQ(grid()->rowCount(), esperades.size() + 1);
    EXPECT_EQ(fila(1), (QStringList{"1", "01-06-2024", "12:00:00", "u", "", "nuevo"}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(HistoricScreenTest, FailedReadShowsTheBox)
{
    db.permissionDenied = true;
    registro();
    ASSERT_EQ(boxes.shown.size(), 1u) << cajas();
    EXPECT_EQ(boxes.shown[0].titol, "ERROR");
    EXPECT_EQ(boxes.shown[0].msg, "Sin conexión a internet no se puede leer el histórico");
    EXPECT_EQ(boxes.shown[0].captions, QStringList{kAceptar});
    EXPECT_EQ(boxes.shown[0].seconds, 8);
    EXPECT_EQ(grid()->rowCount(), 0);

    // No identifier: nothing is read, nothing is shown.
    db.permissionDenied = false;
    boxes.shown.clear();
    const int antes = int(db.requests.size());
    w->ctx().st.identConnectar.clear();
    hist().BBLlegirEventsClick();
    EXPECT_EQ(int(db.requests.size()), antes);
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

// The export with a spreadsheet application registered: the file it is given holds the
// whole grid, every cell as text.
TEST_F(HistoricScreenTest, ExportOpensTheWorkbookInTheApplication)
{
    registro();
    ASSERT_GT(grid()->rowCount(), 5);
    fullCalcul(true);
    EXPECT_TRUE(ExcelInstallat());
    w->findChild<QPushButton*>("BBExportarHist")->click();
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown[0].msg.toStdString());
    QStringList rebut;
    ASSERT_TRUE(esperaFins([&] {
        rebut = QDir(rebuts()).entryList({"*.xlsx"}, QDir::Files);
        return !rebut.isEmpty();
    }, 15000));
    ASSERT_EQ(rebut.size(), 1);
    EXPECT_TRUE(QRegularExpression("^Registro " + QRegularExpression::escape(ident) + " \\d{8}-\\d{6}\\.xlsx$")
                    .match(rebut[0]).hasMatch()) << rebut[0].toStdString();
    // Written into the temporary folder and left there for the application.
    EXPECT_TRUE(QFile::exists(QDir(tmp.path()).filePath(rebut[0])));

    QString error;
    const auto cells = llegeixLlibre(QDir(rebuts()).filePath(rebut[0]), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(int(cells.size()), grid()->rowCount() + 1);
    for (int r = 0; r <= grid()->rowCount(); ++r) {
        ASSERT_EQ(cells[r].size(), 6u) << r;
        for (int c = 0; c < 6; ++c) {
            const Cella& x = cells[r][c];
            const QString want = cellText(grid(), c, r);
            EXPECT_EQ(x.format, "@") << r << "," << c;
            if (want.isEmpty()) {
                EXPECT_TRUE(x.valor.isNull()) << r << "," << c;
            } else {
                EXPECT_EQ(x.tipus, "s") << r << "," << c;
                EXPECT_EQ(x.valor.toString(), want) << r << "," << c;
            }
        }
    }
    EXPECT_EQ(cells[0][4].valor.toString(), "Referencia ");
    // Text that looks like a number or a date stays text; accents are intact.
    bool cero = false, inigo = false;
    for (const auto& f : cells) {
        cero = cero || f[4].valor.toString() == "0012";
        inigo = inigo || f[4].valor.toString() == "Íñigo";
    }
    EXPECT_TRUE(cero);
    EXPECT_TRUE(inigo);
    EXPECT_EQ(cells[1][1].valor.toString(), "14-05-2024");
    EXPECT_EQ(cells[1][0].valor.toString(), "1");
}

TEST_F(HistoricScreenTest, ExportWithoutApplicationOrTemporaryFolder)
{
    registro();
    EXPECT_FALSE(ExcelInstallat());
    w->findChild<QPushButton*>("BBExportarHist")->click();
    ASSERT_EQ(boxes.shown.size(), 1u) << cajas();
    EXPECT_EQ(boxes.shown[0].titol, kTitolAtencio);
    EXPECT_EQ(boxes.shown[0].msg, "No se puede exportar a Excel porque no está instalado");
    EXPECT_EQ(boxes.shown[0].seconds, 0);
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());

    // Registered, but the temporary folder cannot be written: the error box, nothing opened.
    fullCalcul(true);
    QFile fitxer(tmp.filePath("fitxer"));
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.close();
    const QStringList abans = QDir::current().entryList({"Registro *.xlsx"}, QDir::Files);
    for (const QString& carpeta : {tmp.filePath("fitxer"), tmp.filePath("fitxer/sub")}) {
        qputenv("TMPDIR", carpeta.toLocal8Bit());
        boxes.shown.clear();
        w->findChild<QPushButton*>("BBExportarHist")->click();
        ASSERT_EQ(boxes.shown.size(), 1u) << carpeta.toStdString();
        EXPECT_EQ(boxes.shown[0].titol, "ERROR");
        EXPECT_EQ(boxes.shown[0].msg, "No se ha podido exportar el registro: no se puede usar la carpeta temporal");
        EXPECT_EQ(boxes.shown[0].type, DlgType::Error);
    }
    EXPECT_EQ(QDir::current().entryList({"Registro *.xlsx"}, QDir::Files), abans);   // nothing in the working folder
    esperaFins([] { return false; }, 500);
    EXPECT_TRUE(QDir(rebuts()).entryList({"*.xlsx"}, QDir::Files).isEmpty());
}

} // namespace

// The file name cannot be steered by the identifier.
TEST(HistoricExport, FileNameFromTheIdentifier)
{
    const QDateTime t(QDate(2024, 5, 13), QTime(8, 9, 10));
    EXPECT_EQ(nomFitxerHistoric("KV-9_01", t), "Registro KV-9_01 20240513-080910.xlsx");
    EXPECT_EQ(nomFitxerHistoric("../../etc/x y", t), "Registro ______etc_x_y 20240513-080910.xlsx");
    EXPECT_EQ(nomFitxerHistoric("", t), "Registro  20240513-080910.xlsx");
}

// A workbook that cannot be written gives the library's reason and leaves no file.
TEST(HistoricExport, UnwritableWorkbook)
{
    QTemporaryDir d;
    const QString path = d.filePath("no/such/folder/x.xlsx");
    QString error;
    EXPECT_FALSE(escriuLlibreHistoric(path, {{"N.", "Fecha"}, {"1", ""}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(escriuLlibreHistoric(d.filePath("bo.xlsx"), {{"N.", "Fecha"}, {"1", ""}}, &error));
    EXPECT_TRUE(QFile::exists(d.filePath("bo.xlsx")));
}
