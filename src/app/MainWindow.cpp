#include "app/MainWindow.h"
#include "app/Lamp.h"
#include "app/LinkScreens.h"
#include "app/StartupTimes.h"
#include "app/Wiring.h"
#include "config/Colors.h"
#include "update/UpdateRelay.h"
#include "update/UpdateScreen.h"
#include "cloud/CloudGate.h"
#include "config/ConfigReader.h"
#include "config/ConfigWriter.h"
#include "config/EditMarks.h"
#include "config/PageRead.h"
#include "config/InfoTexts.h"
#include "config/PageResets.h"
#include "config/ProgramacioView.h"
#include "tables/Tables.h"
#include "map/MapScreen.h"
#include "installs/InstallacionsScreen.h"
#include "installs/InstantaniaEquip.h"
#include "history/HistoricScreen.h"
#include "doors/Portes.h"
#include "doors/Accesos.h"
#include "cloud/AccountWindow.h"
#include "cloud/TFRegistre.h"
#include "core/Helpers.h"
#include "core/LinkSupervisor.h"
#include "monitor/DisplayTables.h"
#include "monitor/Imatges.h"
#include "monitor/LedPainter.h"
#include "monitor/PanelAdapter.h"
#include "monitor/PanelOrders.h"
#include "monitor/panels/Aguilera.h"
#include "telecontrol/Telecontrol.h"
#include "monitor/panels/Panels.h"
#include "monitor/panels/PanelOrderRelay.h"
#include "config/PanelCatalog.h"
#include "monitor/StatusPage.h"
#include "monitor/StatusParser.h"
#include "core/LinkSupervisor.h"
#include "core/LocalSettings.h"
#include "core/MessageDlg.h"
#include "core/MqttLink.h"
#include "core/NameIndex.h"
#include "core/ProgramSettings.h"
#include "core/ReplyDispatcher.h"
#include "core/SerialLink.h"
#include "core/ui/EstilCaselles.h"
#include "core/ui/FormTexts.h"
#include "core/Translator.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>

namespace korvel {

namespace {
constexpr int kFranja = 36;   // height of the top strip

// Keeps the screen area filling the central widget below the top strip, and the screens
// filling the screen area, whatever height the menu and the status bar take.
class OmpleArea : public QObject {
public:
    OmpleArea(QWidget* central, QWidget* area) : QObject(area), central_(central), area_(area)
    {
        central->installEventFilter(this);
        area->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Resize)
            return false;
        if (o == central_)
            area_->setGeometry(0, kFranja, central_->width(), std::max(0, central_->height() - kFranja));
        else if (o == area_)
            for (QObject* c : area_->children())
                if (auto* w = qobject_cast<QWidget*>(c); w && w->property("ompleArea").toBool())
                    w->setGeometry(area_->rect());
        return false;
    }
private:
    QWidget* central_;
    QWidget* area_;
};

// Calls `f` on a mouse press with one of `buttons` on the watched widget.
class PressFilter : public QObject {
public:
    PressFilter(Qt::MouseButtons buttons, std::function<void()> f, QObject* parent)
        : QObject(parent), buttons_(buttons), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && (static_cast<QMouseEvent*>(e)->button() & buttons_))
            f_();
        return QObject::eventFilter(o, e);
    }
private:
    Qt::MouseButtons buttons_;
    std::function<void()> f_;
};

QFrame* panelFrame(const QString& name, QWidget* parent, const QRect& geo)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setGeometry(geo);
    f->setAutoFillBackground(true);
    return f;
}

// The caption and the cloud controls follow the signed-in account (none: no internet).
void titolSegonsSessio(QMainWindow* w, State& st)
{
    const bool signat = !st.token.isEmpty();
    st.senseInternet = !signat;
    w->setWindowTitle(signat ? st.Titol + Tx::tr("        Registrado por: ") + QStringLiteral("    <") + st.EmpresaEmail + u'>'
                             : st.Titol + Tx::tr("        sin internet"));
    for (const char* n : {"BBBuscar", "BBMapa", "BBActualitzar", "BBEvents"})
        habilita(w, QString::fromLatin1(n), signat);
    if (auto* a = w->findChild<QAction*>(QStringLiteral("MIBuscar")))
        a->setEnabled(signat);
}
} // namespace

TFPrincipalKorvelES::TFPrincipalKorvelES(QWidget* parent) : QMainWindow(parent)
{
    const NameIndex::SenseConstruir senseConstruir;
    setObjectName(QStringLiteral("FPrincipalKorvelES"));
    usaEstilCaselles();
    // The window's font before its children exist: each takes it as it is made.
    setFont(QFont(QStringLiteral("Arial")));
    ctx_.window = this;
    dispatcher_ = std::make_unique<ReplyDispatcher>(ctx_);
    buildMenus();
    buildStatusBar();
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PPrincipal"));
    setCentralWidget(central);
    buildLinkPanels();
    buildScreens();
    serial_ = std::make_unique<SerialLink>(ctx_, *dispatcher_, this);
    // The port list shows the link's list; a choice goes to the link, which opens it.
    auto mostraPorts = [this](const QStringList& ports, const QString& shown) {
        QSignalBlocker block(CCBPort);
        CCBPort->clear();
        CCBPort->addItems(ports);
        CCBPort->setCurrentIndex(CCBPort->findText(shown));
    };
    connect(serial_.get(), &SerialLink::portsListed, this, mostraPorts);
    mostraPorts(serial_->ports(), serial_->shownPort());
    CCBPort->onDropDown = [this] { serial_->CCBPortDropDown(); };
    connect(CCBPort, &QComboBox::activated, this, [this] {
        serial_->choosePort(CCBPort->currentText());
        serial_->CCBPortClick();
        serial_->CCBPortChange();
    });
    connect(serial_.get(), &SerialLink::guardarConfig, this, [this] { guardarConfig(); });
    ctx_.serial = serial_.get();
    ctx_.serialLink = serial_.get();
    supervisor_ = std::make_unique<LinkSupervisor>(ctx_);
    supervisor_->vistaPerCentral = [](const QString& central) {
        const PanelModel* m = catalog::forView(central);
        return m ? VistaCentral{QString::fromLatin1(m->view), QString::fromLatin1(m->viewOp), m->bidi} : VistaCentral{};
    };
    mqtt_ = std::make_unique<MqttLink>(ctx_, *dispatcher_);
    mqtt_->setConfig(MqttConfig::fromProgramSettings());
    linkScreens_ = new LinkScreens(ctx_, this, catalog::views(), this);
    wireLink(ctx_, *supervisor_, *mqtt_, *linkScreens_);
    ctx_.remote = mqtt_.get();
    ctx_.remoteLink = mqtt_.get();
    ctx_.TimerCircuit.onTimer = [this] { supervisor_->TimerCircuitTimer(); };
    ctx_.TimerLeds.onTimer = [this] { supervisor_->TimerLedsTimer(); };
    NameIndex::indexa(this);
    // The window as its form has it, before FormCreate changes it.
    carregaFormulari(this);
    FormCreate();
    // The configuration engines need the bound controls and the screen reset of FormCreate.
    reader_ = std::make_unique<ConfigReader>(ctx_, this, model_);
    marks_ = std::make_unique<EditMarks>(ctx_, this, model_);
    pageRead_ = std::make_unique<PageRead>(ctx_, this, model_, *reader_);
    writer_ = std::make_unique<ConfigWriter>(ctx_, this, model_);
    reader_->wire();
    marks_->wire();
    pageRead_->wire();
    writer_->wire();
    // Table editors, files and erases (src/tables).
    taules_ = std::make_unique<tables::Tables>(ctx_, this, model_, *reader_, *writer_);
    taules_->wire();
    // Templates: "Guardar plantilla" and "Importar datos de plantilla".
    connect(findChild<QAction*>(QStringLiteral("MIICrearplantilla")), &QAction::triggered, this,
            [this] { taules_->plantilles().MIICrearplantillaClick(); });
    connect(findChild<QAction*>(QStringLiteral("MIIImportarPlantilla")), &QAction::triggered, this,
            [this] { taules_->plantilles().MIIImportarPlantillaClick(); });
    Engines e;
    e.reader = reader_.get();
    e.writer = writer_.get();
    e.pageRead = pageRead_.get();
    e.marks = marks_.get();
    e.estat = estat_;
    e.painter = painter_.get();
    e.parser = parser_.get();
    e.taules = taules_.get();
    e.relay = relay_.get();
    e.resetUpdates = [this] {   // a screen built later is built in its reset state
        if (actualitzacions_)
            actualitzacions_->InicialitzaSGVersions();
    };
    e.resetWindow = [this] {
        Esborra_Camps(ctx_, this, model_.data);
        botoRemot(ctx_, false);   // the reset offers the remote connection again
    };
    e.resetStatus = [this] { esborraEstat(); };
    wireSession(ctx_, e);
    marks_->PEntradesClick();   // the inputs sub-tab at creation
    // Cloud: the version gate and the sign-in, run by FormActivate through cloudGate.
    cloud_ = new CloudGate(ctx_, this);
    cloudGate = [this] { return cloud_->run(); };
    wireInstallacions();
    wireHistoric();
    wirePortes();
    wireAjuda();
    wirePanelOrders();
    wireTelecontrol();
    carregaFormulari(this);   // what was built after FormCreate
}

// Event history: the screen, its "Registro" button and what it asks of the shell. The only
// place the history is connected to the rest of the program (FormActivate builds its
// event-id table). The screen is built at its first need.
void TFPrincipalKorvelES::wireHistoric()
{
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BBEvents")))
        connect(b, &QPushButton::clicked, this, [this] { historic()->BBEventsClick(); });
    NameIndex::espera(screenArea_, [this] { historic(); });
}

HistoricScreen* TFPrincipalKorvelES::historic()
{
    if (historic_)
        return historic_;
    historic_ = new HistoricScreen(ctx_, cloud_->records(), screenArea_);
    historic_->setProperty("ompleArea", true);
    historic_->setGeometry(screenArea_->rect());
    historic_->actualitzant = [this] { return ctx_.status.updateRunning(); };
    // The door's name as its frames gave it (the placeholder shown in the current language).
    historic_->nomPorta = [this](int n) {
        return n >= 1 && n <= 4 ? Tx::of(ctx_.st.nomPorta[n - 1]) : QString();
    };
    connect(historic_, &HistoricScreen::desbloqueigDemanat, &ctx_, &Session::unlockRequested);
    connect(historic_, &HistoricScreen::senseInternet, mapa_, &MapScreen::senseInternet);
    if (!events_.isEmpty())
        historic_->LlistatEvents(events_);   // the table of the start-up language
    acabaPantalla(historic_);
    return historic_;
}

// A screen built after the window: its texts in the current language, its names indexed.
void TFPrincipalKorvelES::acabaPantalla(QWidget* w)
{
    carregaFormulari(w);
    NameIndex::afegeixArbre(w);
    if (hintsArbre_)   // a later language switch gives the hints to the whole window
        InicialitzaHint(w);
}

void TFPrincipalKorvelES::ensureBuilt()
{
    historic();
    llistaCircuits();
    actualitzacions();
    ajuda();
}

// "Acerca de": the account window, one instance, modeless, built at its first need.
void TFPrincipalKorvelES::wireAjuda()
{
    showAbout = [this] {
        ajuda()->show();
        ajuda_->raise();
    };
    NameIndex::espera(this, [this] { ajuda(); });
}

TFAjuda* TFPrincipalKorvelES::ajuda()
{
    if (ajuda_)
        return ajuda_;
    ajuda_ = new TFAjuda(ctx_, cloud_->records(), this);
    connect(ajuda_, &TFAjuda::mostraEstat, &ctx_, &Session::statusScreenRequested);
    connect(ajuda_, &TFAjuda::registre, this, [this] { TFRegistre::Execute(ctx_, cloud_->client(), this); });
    acabaPantalla(ajuda_);
    return ajuda_;
}

// Door panel: its engine on PEstatPortes, the view operation of the link timer and the
// door right the status frame parser asks. The only place the door panel is connected.
void TFPrincipalKorvelES::wirePortes()
{
    portes_ = new Portes(ctx_, cloud_->records(), findChild<QWidget*>(QStringLiteral("PEstatPortes")));
    connect(&ctx_, &Session::brandView, portes_, [this](const QString& op) {
        if (op == QLatin1String("MostraPEstatPortes"))
            portes_->MostraPEstatPortes();
    });
    parser_->AgafaPotObrirPortes = [this] { return portes_->AgafaPotObrirPortes(); };
    // The "Accesos" lists; a change of the app users lays the door panel out again.
    accesos_ = new Accesos(ctx_, cloud_->records(), this, model_.data);
    accesos_->wire();
    connect(accesos_, &Accesos::usuarisCanviats, portes_, &Portes::reinicia);
}

std::function<void(TFPrincipalKorvelES&)>& TFPrincipalKorvelES::abansDeTancar()
{
    static std::function<void(TFPrincipalKorvelES&)> f;
    return f;
}

QStringList TFPrincipalKorvelES::ocupacions() const
{
    QStringList o;
    const State& st = ctx_.st;
    if (reader_ && reader_->ocupat())
        o << QStringLiteral("lectura");
    if (st.llegirpag)
        o << QStringLiteral("llegirpag");
    if (writer_ && writer_->restaurant())
        o << QStringLiteral("restauracio");
    else if (writer_ && writer_->enCurs())
        o << QStringLiteral("gravacio");
    if (ctx_.TimerGravar.enabled())
        o << QStringLiteral("TimerGravar");
    if (taules_ && taules_->files().esborrant())
        o << QStringLiteral("esborrat de taula");
    if (st.tempsActu != 0)
        o << QStringLiteral("tempsActu");
    if (relay_ && relay_->busy())
        o << QStringLiteral("actualitzacio");
    if (mqtt_ && mqtt_->client().connectant())
        o << QStringLiteral("connexio MQTT");
    if (st.puntercamp == QLatin1String("xxx"))
        o << QStringLiteral("puntercamp xxx");
    if (ctx_.status.busy() || QApplication::overrideCursor())
        o << QStringLiteral("rellotge");
    if (QApplication::activeModalWidget())
        o << QStringLiteral("caixa modal");
    return o;
}

TFPrincipalKorvelES::~TFPrincipalKorvelES()
{
    if (abansDeTancar())
        abansDeTancar()(*this);
    NameIndex::oblidaEsperes(this);   // nothing is built while the window goes
    QObject::disconnect(&ctx_, &Session::eraseReply, nullptr, nullptr);
    taules_.reset();
    writer_.reset();
    pageRead_.reset();
    marks_.reset();
    reader_.reset();
    ctx_.remote = nullptr;
    ctx_.remoteLink = nullptr;
    NameIndex::buida();
    ctx_.TimerCircuit.setEnabled(false);
    ctx_.TimerLeds.setEnabled(false);
    ctx_.serial = nullptr;
    ctx_.serialLink = nullptr;
}

void TFPrincipalKorvelES::buildMenus()
{
    QMenuBar* mb = menuBar();
    // The caption-less first item: its eleventh click shows the monitor window.
    Informacio = mb->addAction(QStringLiteral("   "));
    Informacio->setObjectName(QStringLiteral("Informacio"));
    connect(Informacio, &QAction::triggered, this, [this] { InformacioClick(); });

    QMenu* sistema = mb->addMenu(QString::fromUtf8(Tx::mark("Sistema")));
    sistema->menuAction()->setObjectName(QStringLiteral("MISistema"));
    QMenu* idioma = sistema->addMenu(QString::fromUtf8(Tx::mark("Idioma")));
    idioma->menuAction()->setObjectName(QStringLiteral("MIIdioma"));
    const struct { const char* name; const char* caption; int tag; } langs[] = {
        {"LanguageSpanish", "Español", 3082}, {"LanguageEnglish", "English", 1033},
        {"LanguagePortugues", "Português", 2070}, {"LanguageFrancais", "Français", 1036}};
    int i = 0;
    for (const auto& l : langs) {
        QAction* a = idioma->addAction(QString::fromUtf8(l.caption));
        a->setObjectName(QString::fromLatin1(l.name));
        a->setCheckable(true);
        a->setData(l.tag);
        connect(a, &QAction::triggered, this, [this, a] { SwitchLanguage(a); });
        langItems[i++] = a;
    }
    QAction* tancar = sistema->addAction(QString::fromUtf8(Tx::mark("Cerrar sesión")));
    tancar->setObjectName(QStringLiteral("MITancarSessio"));
    connect(tancar, &QAction::triggered, this, [this] { MITancarSessioClick(); });
    QAction* sortir = sistema->addAction(QString::fromUtf8(Tx::mark("Salir")));
    sortir->setObjectName(QStringLiteral("MIISortir"));
    connect(sortir, &QAction::triggered, this, [this] { MIISortirClick(); });

    QAction* estat = mb->addAction(QString::fromUtf8(Tx::mark("Estado")));
    estat->setObjectName(QStringLiteral("MIEstat"));
    connect(estat, &QAction::triggered, this, [this] { emit ctx_.statusScreenRequested(); });

    QMenu* prog = mb->addMenu(QString::fromUtf8(Tx::mark("Programación")));
    prog->menuAction()->setObjectName(QStringLiteral("MIProgramacio"));
    const struct { const char* name; const char* caption; } items[] = {
        {"MIILlegir", Tx::mark("Leer el circuito")}, {"MIIGravar", Tx::mark("Programar el circuito")},
        {"MIIDefecte", Tx::mark("Restaurar los valores de fábrica")},
        {"MIIImportarPlantilla", Tx::mark("Importar datos de plantilla")},
        {"MIICrearplantilla", Tx::mark("Guardar plantilla")}};
    for (const auto& it : items) {
        QAction* a = prog->addAction(QString::fromUtf8(it.caption));
        a->setObjectName(QString::fromLatin1(it.name));
    }
    // Reading, writing and the factory restore wait for an identified communicator.
    for (const char* n : {"MIILlegir", "MIIGravar", "MIIDefecte"})
        findChild<QAction*>(QString::fromLatin1(n))->setEnabled(false);
    connect(findChild<QAction*>(QStringLiteral("MIILlegir")), &QAction::triggered, this,
            [this] { emit ctx_.readRequested(); });

    QAction* buscar = mb->addAction(QString::fromUtf8(Tx::mark("Buscar")));
    buscar->setObjectName(QStringLiteral("MIBuscar"));
    QAction* bidi = mb->addAction(QStringLiteral("Bidi"));
    bidi->setObjectName(QStringLiteral("MIBidi"));
    bidi->setVisible(false);

    QMenu* com = mb->addMenu(QString::fromUtf8(Tx::mark("Comunicación")));
    com->menuAction()->setObjectName(QStringLiteral("MIComunicacio"));
    QAction* local = com->addAction(QString::fromUtf8(Tx::mark("Local")));
    local->setObjectName(QStringLiteral("MIIComunicacioLocal"));
    local->setCheckable(true);
    QAction* remota = com->addAction(QString::fromUtf8(Tx::mark("Remota")));
    remota->setObjectName(QStringLiteral("MIIComunicacioRemota"));
    remota->setCheckable(true);
    remota->setVisible(false);
    connect(local, &QAction::triggered, this, [this] { supervisor_->MIIComunicacioLocalClick(); });
    connect(remota, &QAction::triggered, this, [this] { supervisor_->MIIComunicacioRemotaClick(); });
    // The two choices are the shell status's: a click on an item sets it, and it shows it.
    local->setChecked(ctx_.status.localChecked());
    remota->setChecked(ctx_.status.remoteChecked());
    connect(local, &QAction::toggled, &ctx_.status, &ShellStatus::setLocalChecked);
    connect(remota, &QAction::toggled, &ctx_.status, &ShellStatus::setRemoteChecked);
    connect(&ctx_.status, &ShellStatus::localCheckedChanged, local, &QAction::setChecked);
    connect(&ctx_.status, &ShellStatus::remoteCheckedChanged, remota, &QAction::setChecked);

    QAction* info = mb->addAction(QString::fromUtf8(Tx::mark("Acerca de")));
    info->setObjectName(QStringLiteral("MIInfo"));
    connect(info, &QAction::triggered, this, [this] { MIInfoClick(); });
}

void TFPrincipalKorvelES::buildStatusBar()
{
    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("SBEstat"));
    sb->setSizeGripEnabled(false);
    const int widths[3] = {250, 400, 250};
    for (int i = 0; i < 3; ++i) {
        SBPanels[i] = new QLabel(sb);
        SBPanels[i]->setObjectName(QStringLiteral("SBEstatPanel%1").arg(i));
        if (i == 1)
            SBPanels[i]->setMinimumWidth(widths[i]);
        else
            SBPanels[i]->setFixedWidth(widths[i]);
        // As tall as the owner-drawn text and picture need.
        SBPanels[i]->setFixedHeight(alcadaPanellBarra(SBPanels[i]));
        sb->addWidget(SBPanels[i], i == 1 ? 1 : 0);
    }
    const struct { const char* name; QColor on; } lamps[] = {
        {"ComLedRX", QColor(0x00, 0xFF, 0x00)}, {"ComLedTX", QColor(0xFF, 0x00, 0x00)},
        {"ComLedRXAgui", QColor(0x00, 0xFF, 0x00)}, {"ComLedTXAgui", QColor(0xFF, 0x00, 0x00)}};
    for (const auto& l : lamps)
        new Lamp(QString::fromLatin1(l.name), l.on, sb);
    auto* pb = new QProgressBar(sb);
    pb->setObjectName(QStringLiteral("PBEstat"));
    pb->setTextVisible(false);
    pb->hide();
    auto* le = new QLabel(pb);
    le->setObjectName(QStringLiteral("LEstat"));
    le->setAlignment(Qt::AlignCenter);
    le->setAttribute(Qt::WA_TranslucentBackground);

    // The shell status as drawn: lamps, panels and the hourglass cursor.
    ShellStatus& s = ctx_.status;
    connect(&s, &ShellStatus::lampChanged, this, [this](const QString& name, bool on) {
        if (auto* l = findChild<Lamp*>(name))
            l->setLit(on);
    });
    connect(&s, &ShellStatus::panelChanged, this, [this](int i, const QString& t) {
        if (i >= 0 && i < 3)
            SBPanels[i]->setText(t);
    });
    connect(&s, &ShellStatus::progressReset, this, [pb](bool visible) {
        pb->setValue(0);
        pb->setVisible(visible);
    });
    connect(&s, &ShellStatus::lockedReleased, this, [this] {
        // A menu item found by its own name or by the name of its sub-menu, else a button.
        for (const QString& n : ShellStatus::lockedWhileBusy()) {
            if (auto* a = findChild<QAction*>(n))
                a->setEnabled(true);
            else if (auto* m = findChild<QMenu*>(n))
                m->menuAction()->setEnabled(true);
            else
                habilita(this, n, true);
        }
    });
    connect(&s, &ShellStatus::busyChanged, this, [](bool busy) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    });
}

void TFPrincipalKorvelES::setPanel(int i, const QString& text)
{
    ctx_.status.setPanel(i, text);
}

QString TFPrincipalKorvelES::panel(int i) const
{
    return ctx_.status.panel(i);
}

void TFPrincipalKorvelES::buildLinkPanels()
{
    QWidget* c = centralWidget();
    // Top strip: the link panel (USB or remote) and the screen buttons.
    QFrame* usb = panelFrame(QStringLiteral("PUSB"), c, QRect(2, 2, 260, kFranja - 4));
    auto* lu = new QLabel(QStringLiteral("USB"), usb);
    lu->setGeometry(6, 6, 40, 20);
    CCBPort = new PortCombo(usb);
    CCBPort->setObjectName(QStringLiteral("CCBPort"));
    CCBPort->setGeometry(48, 4, 206, 24);
    QFrame* ip = panelFrame(QStringLiteral("PIP"), c, QRect(2, 2, 260, kFranja - 4));
    auto* li = new QLabel(QString::fromUtf8(Tx::mark("COMUNICACION REMOTA")), ip);
    li->setGeometry(6, 6, 150, 20);
    auto* bc = new QPushButton(QString::fromUtf8(Tx::mark("Conectar")), ip);
    bc->setObjectName(QStringLiteral("BBConnectarRemot"));
    bc->setGeometry(160, 3, 94, 26);
    bc->hide();
    connect(bc, &QPushButton::clicked, this, [this] { supervisor_->BBConnectarRemotClick(); });
    connect(&ctx_.status, &ShellStatus::remoteDisconnectChanged, bc, [bc](bool desconnectar) {
        bc->setText(desconnectar ? Tx::tr("Desconectar") : Tx::tr("Conectar"));
        bc->setVisible(desconnectar);
    });
    for (QFrame* f : {usb, ip}) {
        QPalette p = f->palette();
        p.setColor(QPalette::Window, colors::panelGrey);
        f->setPalette(p);
    }

    // Left bar of screen buttons.
    const struct { const char* name; const char* caption; } buttons[] = {
        {"BBLlegirEstat", Tx::mark("Estado")}, {"BBProg", Tx::mark("Prog")}, {"BBBuscar", Tx::mark("Buscar")},
        {"BBMapa", Tx::mark("Mapa")}, {"BBActualitzar", Tx::mark("Actual.")}, {"BBEvents", Tx::mark("Registro")}};
    int x = 270;
    for (const auto& b : buttons) {
        auto* pb = new QPushButton(QString::fromUtf8(b.caption), c);
        pb->setObjectName(QString::fromLatin1(b.name));
        pb->setGeometry(x, 3, 100, kFranja - 6);
        x += 106;
    }
    connect(findChild<QPushButton*>(QStringLiteral("BBLlegirEstat")), &QPushButton::clicked, this,
            [this] { emit ctx_.statusScreenRequested(); });
}

void TFPrincipalKorvelES::buildScreens()
{
    QWidget* c = centralWidget();
    screenArea_ = new QWidget(c);
    screenArea_->setObjectName(QStringLiteral("PPantalles"));
    screenArea_->setGeometry(0, kFranja, 921, 631 - kFranja - 48);
    // The status screen (its caption reads "SIN   CONEXION" while no communicator answers),
    // with the panel status views inside its lower part.
    new OmpleArea(c, screenArea_);
    estat_ = new StatusPage(ctx_, screenArea_);
    estat_->setProperty("ompleArea", true);
    estat_->setGeometry(screenArea_->rect());
    for (const QString& v : catalog::views()) {
        auto* f = new QFrame(estat_->PEstatES2());
        f->setObjectName(v);
        f->hide();
    }
    creaControlsEstat(this);
    adapters_ = std::make_unique<PanelRegistry>();
    registerPanels(*adapters_, {ctx_, [this] { return painter_.get(); },
                                [this](const QString& path) {
                                    if (!cloud_) {
                                        ctx_.st.ErrorFirebase = Tx::tr("Error de conexión con el servidor\r");
                                        return QString();
                                    }
                                    return cloud_->records().GetSynchRTDB(path);
                                },
                                [this] {
                                    // The lists need a configured database and a signed-in installer.
                                    return cloud_ && cloud_->client().config().databaseConfigured()
                                           && !ctx_.st.token.isEmpty();
                                }});
    parser_ = std::make_unique<StatusParser>(ctx_, *estat_, *adapters_);
    painter_ = std::make_unique<LedPainter>(ctx_);
    painter_->adapters = adapters_.get();
    estat_->makes = adapters_.get();
    parser_->textInfo = [this](const QString& codi) { return model_.Llista_DefInfo.value(codi); };

    programacio_ = new ProgramacioView(screenArea_);
    programacio_->setProperty("ompleArea", true);
    programacio_->setGeometry(screenArea_->rect());
    programacio_->hide();

    // ---- Map screen: its button and what it asks of the shell. ----
    mapa_ = new MapScreen(ctx_, screenArea_);
    mapa_->setProperty("ompleArea", true);
    connect(findChild<QPushButton*>(QStringLiteral("BBMapa")), &QPushButton::clicked, mapa_, &MapScreen::BBMapaClick);
    connect(mapa_, &MapScreen::desbloqueigDemanat, this, [this] { emit ctx_.unlockRequested(); });
    connect(mapa_, &MapScreen::senseInternet, this, [this] {
        ctx_.st.senseInternet = true;
        setWindowTitle(ctx_.st.Titol + Tx::tr("        sin internet"));
        for (const char* n : {"BBBuscar", "BBMapa", "BBActualitzar", "BBEvents"})
            habilita(this, QString::fromLatin1(n), false);
        if (auto* a = findChild<QAction*>(QStringLiteral("MIBuscar")))
            a->setEnabled(false);
    });
    // ---- end of the map screen ----
    wireUpdateRelay();
    wirePanels();
}

// Panel replicas: the link timer's show operations and the replicas' order buttons. The
// only place the panel adapters are connected to the rest of the program.
void TFPrincipalKorvelES::wirePanels()
{
    connect(&ctx_, &Session::brandView, this, [this](const QString& operation) { adapters_->MostraPEstat(operation, true); });
    // Each order button asks for its handler by name; the panel orders object (its slots
    // and the makes' order rows) answers it.
    for (auto* relay : findChildren<panels::PanelOrderRelay*>())
        connect(relay, &panels::PanelOrderRelay::ordre, this, [this](const QString& handler, QObject* sender) {
            // Created after the views, there by the first click.
            if (!ordres_ || !ordres_->ordre(handler, qobject_cast<QWidget*>(sender)))
                ctx_.Escriure_REPortserie(QStringLiteral("Ordre sense gestor: ") + handler);
        });
}

// Firmware update relay: the screen and its buttons; its reply lines, the link ticker's
// close requests and its screen reset are wired with the other engines.
void TFPrincipalKorvelES::wireUpdateRelay()
{
    relay_ = std::make_unique<UpdateRelay>(ctx_);
    NameIndex::espera(screenArea_, [this] { actualitzacions(); });
    // The left button bar (behind the screen buttons): its clicks count for the hidden gesture.
    QWidget* c = centralWidget();
    auto* bar = new QFrame(c);
    bar->setObjectName(QStringLiteral("PBotons"));
    bar->setGeometry(266, 0, 6 * 106 + 2, kFranja);
    bar->lower();
    bar->installEventFilter(new PressFilter(Qt::LeftButton, [this] { actualitzacions()->PBotonsClick(); }, bar));
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BBActualitzar"))) {
        connect(b, &QPushButton::clicked, this, [this] { actualitzacions()->BBActualitzarClick(); });
        b->installEventFilter(new PressFilter(Qt::RightButton, [this] { actualitzacions()->BBActualitzarClick(); }, b));
    }
}

// The firmware update screen, built at its first need.
UpdateScreen* TFPrincipalKorvelES::actualitzacions()
{
    if (actualitzacions_)
        return actualitzacions_;
    actualitzacions_ = new UpdateScreen(ctx_, *relay_, screenArea_);
    actualitzacions_->setProperty("ompleArea", true);
    actualitzacions_->setGeometry(screenArea_->rect());
    actualitzacions_->hide();
    acabaPantalla(actualitzacions_);
    return actualitzacions_;
}

// The status screen's part of a screen reset: the inputs selector, the two gauges at
// their minimum and the status views at their idle look.
void TFPrincipalKorvelES::esborraEstat()
{
    if (marks_)
        marks_->PEntradesClick();
    auto minim = [this](const char* name) {
        auto* g = findChild<QProgressBar*>(QLatin1String(name));
        return g ? g->minimum() : 0;
    };
    estat_->Tamper(QStringLiteral("0"), minim("GTamper"), 190, 60);
    estat_->Alimentacio(QStringLiteral("0"), minim("GAlimentacio"), 200, 80);
    painter_->Inicialitza_PEstat();
}

// Installation list and cloud snapshot: the screen, its two entry points ("Buscar" in the
// menu and the left bar) and what it asks of the shell. The only place they are connected.
void TFPrincipalKorvelES::wireInstallacions()
{
    instantania_ = new InstantaniaEquip(ctx_, cloud_->records(), *estat_, *adapters_, mapa_, this);
    connect(instantania_, &InstantaniaEquip::comptadors, this, [this](const QString& vista, const QStringList& c) {
        const auto& l = vista == QLatin1String("PEstatBC216") ? model_.punters.display.PunterNumBC216
                                                                : model_.punters.display.PunterNumBC600;
        for (int i = 1; i <= 6 && i < l.size(); ++i)
            posaText(l[i], c.value(i - 1));
    });
    connect(instantania_, &InstantaniaEquip::logLinia, this, [this](const QString& l) { ctx_.Escriure_REPortserie(l); });
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BBBuscar")))
        connect(b, &QPushButton::clicked, this, [this] { llistaCircuits()->MIBuscarClick(); });
    if (auto* a = findChild<QAction*>(QStringLiteral("MIBuscar")))
        connect(a, &QAction::triggered, this, [this] { llistaCircuits()->MIBuscarClick(); });
    NameIndex::indexa(this);
    NameIndex::espera(screenArea_, [this] { llistaCircuits(); });
}

// The installation list, built at its first need.
InstallacionsScreen* TFPrincipalKorvelES::llistaCircuits()
{
    if (llista_)
        return llista_;
    llista_ = new InstallacionsScreen(ctx_, cloud_->records(), screenArea_);
    llista_->setProperty("ompleArea", true);
    llista_->setGeometry(screenArea_->rect());
    connect(llista_, &InstallacionsScreen::deixaSerie, this, [this] {
        serial_->netejaBuffers();
        serial_->tancar();
    });
    connect(llista_, &InstallacionsScreen::obreRemot, this, [this] {
        if (ctx_.remote)
            ctx_.remote->BConnectarMQTTClick();
    });
    connect(llista_, &InstallacionsScreen::obreInstantania, instantania_, &InstantaniaEquip::AgafaEstatEquipments);
    connect(llista_, &InstallacionsScreen::senseInternet, mapa_, &MapScreen::senseInternet);
    connect(llista_, &InstallacionsScreen::llistat, this, [this] { titolSegonsSessio(this, ctx_.st); });
    connect(llista_, &InstallacionsScreen::logLinia, this, [this](const QString& l) { ctx_.Escriure_REPortserie(l); });
    acabaPantalla(llista_);
    return llista_;
}

// Panel orders: the one order pattern every view's order controls run (they find it under
// this window), the output boxes ES1..ES4, and the Aguilera adapter's painter counters and
// the status bar's alarm-list hook. The only place the orders are connected.
void TFPrincipalKorvelES::wirePanelOrders()
{
    ordres_ = new PanelOrders(ctx_, &cloud_->records(), this);
    ordres_->makes = adapters_.get();
    connect(estat_, &StatusPage::sortidaClicada, ordres_, [this](int n) { ordres_->ActivarSortida(n); });
    if (auto* a = dynamic_cast<panels::AguileraPanel*>(adapters_->find(QStringLiteral("AESA")))) {
        a->reiniciaLedEstat = [this] { painter_->tempsLedEstat = 6; };
        a->reiniciaLedZones = [this] { painter_->tempsLedZones = 6; };
        connect(estat_, &StatusPage::BBAguiAlarmaClick, this, [a] { a->BBAguiAlarmaClick(); });
    }
}

// Telecontrol relay: the link timer's start hook, the program's end of telecontrol, the
// tunnel return of the remote link, the AE/C5 notice, the "Bidi" menu and its settings.
// The only place the relay is connected.
void TFPrincipalKorvelES::wireTelecontrol()
{
    telecontrol_ = new Telecontrol(ctx_, &cloud_->records(), this, this);
    Telecontrol* t = telecontrol_;
    connect(&ctx_, &Session::age44ConnectionRequested, t, [t] { t->ConnexioAGE44(); });
    connect(&ctx_, &Session::panelLinkCloseRequested, t, [t] { t->TCPProgAguiDisconnect(); });
    mqtt_->escriuClientAgui = [t](const QByteArray& b) { return t->escriuClient(b); };
    connect(t, &Telecontrol::vistaAEC5, this, [this](bool on) { MostraPEstaAgui2(this, on); });
    connect(t, &Telecontrol::configCanviada, this, [this] { guardarConfig(); });
    if (auto* a = findChild<QAction*>(QStringLiteral("MIBidi")))
        connect(a, &QAction::triggered, t, &Telecontrol::MIBidiClick);
    // A failed start tells once per address and connection.
    connect(&ctx_, &Session::linkLost, t, &Telecontrol::enllacPerdut);
}

void TFPrincipalKorvelES::placeLamps()
{
    QStatusBar* sb = statusBar();
    // Each lamp's place is 2 px from the top and 4 px shorter than the bar; the round
    // lamp sits in the middle of it.
    const int alt = std::max(8, sb->height() - 4);
    const int mida = std::min(14, alt);
    const int y = 2 + (alt - mida) / 2;
    // Measured with the font the owner draw paints with, plus the picture: the link
    // lamps follow panel 0's text, the panel-link lamps the " Korvel" of panel 2.
    const QFontMetrics fm(lletraBarra(SBPanels[0]));
    const int x0 = SBPanels[0]->geometry().left() + fm.horizontalAdvance(SBPanels[0]->text()) + kBarraImatgeMida + 10;
    const int x1 = SBPanels[2]->geometry().left() + fm.horizontalAdvance(QStringLiteral(" Korvel    ")) + kBarraImatgeMida + 10;
    const struct { const char* name; int x; } lamps[] = {
        {"ComLedRX", x0}, {"ComLedTX", x0 + 20}, {"ComLedRXAgui", x1}, {"ComLedTXAgui", x1 + 20}};
    for (const auto& l : lamps)
        if (auto* lamp = findChild<Lamp*>(QString::fromLatin1(l.name))) {
            lamp->setGeometry(l.x, y, mida, mida);
            lamp->raise();
        }
    if (auto* pb = findChild<QProgressBar*>(QStringLiteral("PBEstat"))) {
        const QRect p1 = SBPanels[1]->geometry();
        pb->setGeometry(p1.left() + 200, 4, std::max(40, p1.width() - 200), std::max(8, sb->height() - 5));
        if (auto* le = pb->findChild<QLabel*>(QStringLiteral("LEstat")))
            le->setGeometry(pb->rect());
    }
}

void TFPrincipalKorvelES::guardarConfig()
{
    if (FIniFile)
        GuardarConfigInicial(ctx_.st, *FIniFile);
}

void TFPrincipalKorvelES::FormCreate()
{
    State& st = ctx_.st;
    setFixedSize(921, 631);   // font Arial: set by the constructor before the children
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, QColor(0x00, 0xFF, 0xFF));
    QToolTip::setPalette(tip);

    st.circuittrobat = false;
    st.circuit = false;
    st.dadesPC = ObtenirDadesPC();
    st.Idioma.clear();

    FIniFile = openLocalSettings();
    carregarConfigInicial(st, *FIniFile);   // writes at most once: never loops on a read-only store
    if (!passphraseUsable())
        ElMeuMessageDlg(kTitolAtencio, kTextSenseAjustosPrograma, DlgType::Warning, mbOk, {kAceptar});

    const struct { const char* idioma; int item; } langs[] = {
        {"SPANISH", 0}, {"ENGLISH", 1}, {"PORTUGUES", 2}, {"FRANCAIS", 3}};
    bool triat = false;
    for (const auto& l : langs)
        if (st.Idioma == QLatin1String(l.idioma)) {
            SwitchLanguage(langItems[l.item]);
            triat = true;
        }
    if (!triat && st.Idioma.isEmpty()) {
        const int lcid = lcidDelSistema();
        for (QAction* a : langItems)
            if (a->data().toInt() == lcid)
                SwitchLanguage(a);
    }
    recordaConfigInicial(st);   // the language chosen at start is not a change to save
    setWindowTitle(st.Titol);

    // Parameter model and screens.
    model_.Llista_Param = Llegir_parametres();
    model_.Llista_DefInfo = Llegir_DefInfo();
    for (const QString& p : InicialitzaPunters(this, model_.Llista_Param, model_.punters))
        ctx_.Escriure_REPortserie(QStringLiteral("InicialitzaPunters: ") + p);
    InicialitzaHint(this);
    painter_->bind(this);
    Esborra_Camps(ctx_, this, model_.data);
    esborraEstat();

    st.connex_korvel_Agui = 0;
    ctx_.status.setSenseConnexio();
    setPanel(1, QString());
    setPanel(2, QString());
    botoRemot(ctx_, false);
    st.numcomponentspag = 0;
    st.ncomponent = 0;
    st.llegirpag = false;
    st.llegir = false;
    st.ncampsModificats = 0;
    st.ncampsGravats = 0;
    st.protegit = false;
    alFront(this, QStringLiteral("PUSB"));
    ctx_.status.setLocalChecked(true);
    placeLamps();
    ctx_.TimerLeds.setEnabled(true);
}

void TFPrincipalKorvelES::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    QTimer::singleShot(0, this, [this] { placeLamps(); });   // once the status bar is laid out
    if (ctx_.st.primeravegada)
        QTimer::singleShot(0, this, [this] {
            const qint64 t = startup::araNs();
            FormActivate();
            startup::fases().activacio = startup::araNs() - t;
            startup::imprimeix();
        });
}

void TFPrincipalKorvelES::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !ctx_.st.primeravegada)
        ctx_.st.tempsRearme = QDateTime::currentDateTime();
}

// The status screen as it stands with no communicator: views hidden, "SIN   CONEXION"
// in front, the remote button back to "Conectar" and hidden.
void TFPrincipalKorvelES::mostraSenseConnexio()
{
    mostra(this, QStringLiteral("PEstatES"), false);
    mostra(this, QStringLiteral("PEstatES2"), false);
    if (auto* p = findChild<QLabel*>(QStringLiteral("PEstat")))
        p->setText(Tx::of(ShellStatus::kSinConexion));
    alFront(this, QStringLiteral("PEstat"));
    botoRemot(ctx_, false);
}

void TFPrincipalKorvelES::FormActivate()
{
    const NameIndex::SenseConstruir senseConstruir;
    State& st = ctx_.st;
    if (!st.primeravegada) {
        ctx_.st.tempsRearme = QDateTime::currentDateTime();
        return;
    }
    ctx_.Escriure_REPortserie(QStringLiteral("Servidor : ") + ProgramSettings::instance().value(QStringLiteral("CloudProjectId")));
    st.primeravegada = false;
    // The event-id table, once, in the start-up language (the history takes it when built).
    if (events_.isEmpty())
        events_ = LlistatEvents();
    if (historic_)
        historic_->LlistatEvents(events_);
    mostraSenseConnexio();
    st.panelmostrat = QStringLiteral("Estat");
    alFront(this, QStringLiteral("PUSB"));

    // The version gate and the sign-in run only with internet.
    if (ConnexioInternet(ProgramSettings::instance().value(QStringLiteral("InternetCheckUrl")))) {
        if (cloudGate && !cloudGate()) {
            QApplication::exit(0);
            return;
        }
    }
    titolSegonsSessio(this, st);

    st.strZonaHoraria = TexteZonaHoraria(st.zonaHoraria);

    // The port list, scanned once now that the window shows: it shows the stored port only
    // when the system lists it, and that port is opened.
    const QString shown = serial_->selectPort(st.ComUSB);
    if (!shown.isEmpty())
        serial_->ComPort.setPortName(shown);
    supervisor_->primerSondeig();
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BBLlegirEstat")))
        b->setFocus();
    for (const auto& [nom, imatge] : {std::pair{"BBReset", kImatgeReset}, std::pair{"BBCRA", kImatgeCra}})
        if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(nom)))
            b->setIcon(QIcon(imatgeLlista2(imatge)));
    st.tempsRearme = QDateTime::currentDateTime();
}

void TFPrincipalKorvelES::closeEvent(QCloseEvent* e)
{
    if (!closing_) {
        closing_ = true;
        FormClose();
    }
    QMainWindow::closeEvent(e);
    emit monitorVisibilityRequested(false);
}

void TFPrincipalKorvelES::FormClose()
{
    ctx_.TimerCircuit.setEnabled(false);
    guardarConfig();
    // Telecontrol ends before the link closes: its exit publishes need the remote link.
    if (ctx_.st.connex_prog_Agui)
        emit ctx_.panelLinkCloseRequested();
    supervisor_->tancaEnllac();
}

void TFPrincipalKorvelES::InformacioClick()
{
    if (picar > 9 || !Informacio->text().trimmed().isEmpty()) {
        picar = 0;
        if (monitorVisible)
            emit monitorVisibilityRequested(!monitorVisible());
    } else {
        ++picar;
    }
}

void TFPrincipalKorvelES::MIISortirClick()
{
    close();
}

void TFPrincipalKorvelES::MITancarSessioClick()
{
    ctx_.st.EmpresaPassword.clear();
    ctx_.st.EmpresaEmail.clear();
    close();
}

void TFPrincipalKorvelES::MIInfoClick()
{
    if (ctx_.status.updateRunning() || ctx_.remot())
        return;
    if (showAbout)
        showAbout();
}

void TFPrincipalKorvelES::SwitchLanguage(QAction* item)
{
    const NameIndex::SenseConstruir senseConstruir;
    State& st = ctx_.st;
    static const char* noms[] = {"SPANISH", "ENGLISH", "PORTUGUES", "FRANCAIS"};
    // The items are checkable, so the clicked one is already ticked: a refused switch
    // puts the marks back as they were.
    auto marcaIdiomaActual = [&] {
        for (int i = 0; i < 4; ++i)
            langItems[i]->setChecked(st.Idioma == QLatin1String(noms[i]));
    };
    if (ctx_.remot() && st.circuit) {
        marcaIdiomaActual();
        ElMeuMessageDlg(kTitolAtencio,
                        QString::fromUtf8(Tx::mark("Está conectado remotamente a un equipo\r\nAntes de cambiar el idioma debe cerrar esta conexión")),
                        DlgType::Information, mbOk, {kAceptar});
        return;
    }
    if (!carregaModulIdioma(item->data().toInt())) {
        marcaIdiomaActual();
        return;
    }
    serial_->tancar();
    recarregaFormularis();
    serial_->ComPort.setPortName(st.ComUSB);
    if (!st.primeravegada) {
        model_.Llista_Param = Llegir_parametres();
        InicialitzaPunters(this, model_.Llista_Param, model_.punters);
        InicialitzaHint(this);
        hintsArbre_ = true;
        model_.Llista_DefInfo = Llegir_DefInfo();
        ctx_.resetScreens();
        mostraSenseConnexio();
        if (QWidget* res = findChild<QWidget*>(QStringLiteral("PRes"))) {
            posaText(res, QString());
            res->lower();
        }
        ctx_.status.setSenseConnexio();
        setPanel(1, QString());
        setPanel(2, QString());
        if (auto* pb = findChild<QProgressBar*>(QStringLiteral("PBEstat"))) {
            pb->setValue(0);
            pb->hide();
        }
        alFront(this, QStringLiteral("PUSB"));
        placeLamps();
        titolSegonsSessio(this, st);
    }
    for (int i = 0; i < 4; ++i) {
        langItems[i]->setChecked(langItems[i] == item);
        if (langItems[i] == item)
            st.Idioma = QString::fromLatin1(noms[i]);
    }
}

} // namespace korvel
