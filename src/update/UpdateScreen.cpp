#include "update/UpdateScreen.h"
#include "update/UpdateRelay.h"
#include "core/Context.h"
#include "core/ui/FormTexts.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/ui/Ui.h"
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace korvel {

namespace {
const QColor kCapcalera(0x6C, 0xA0, 0xEC);
const char* const kCapVersio[4] = {Tx::mark("VERSION"), Tx::mark("DESCRIPCION"), "BYTES", Tx::mark("DESCARGAR")};

QString textDe(QWidget* root, const char* name)
{
    if (auto* e = ui<QLineEdit>(root, QString::fromLatin1(name)))
        return e->text();
    return {};
}
} // namespace

UpdateScreen::UpdateScreen(Context& ctx, UpdateRelay& relay, QWidget* parent)
    : QWidget(parent), ctx_(ctx), relay_(relay)
{
    setObjectName(QStringLiteral("PActualitzacions"));
    setAutoFillBackground(true);

    VLEVersioActual = new QTableWidget(2, 2, this);
    VLEVersioActual->setObjectName(QStringLiteral("VLEVersioActual"));
    VLEVersioActual->setGeometry(20, 16, 420, 52);
    VLEVersioActual->horizontalHeader()->hide();
    VLEVersioActual->verticalHeader()->hide();
    VLEVersioActual->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VLEVersioActual->setSelectionMode(QAbstractItemView::NoSelection);
    VLEVersioActual->setFocusPolicy(Qt::NoFocus);
    VLEVersioActual->setColumnWidth(0, 110);
    VLEVersioActual->horizontalHeader()->setStretchLastSection(true);
    VLEVersioActual->verticalHeader()->setDefaultSectionSize(25);
    VLEVersioActual->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VLEVersioActual->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString claus[2] = {QStringLiteral("FirmWare:"), QStringLiteral("HardWare:")};
    for (int r = 0; r < 2; ++r) {
        auto* k = new QTableWidgetItem(claus[r]);
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
        VLEVersioActual->setItem(r, 0, k);
        VLEVersioActual->setItem(r, 1, new QTableWidgetItem());
    }

    LVersionsActualitzar = new QLabel(Tx::mark("Versiones a actualizar:"), this);
    LVersionsActualitzar->setObjectName(QStringLiteral("LVersionsActualitzar"));
    LVersionsActualitzar->setGeometry(20, 86, 300, 28);
    LVersionsActualitzar->setAutoFillBackground(true);
    LVersionsActualitzar->setIndent(6);
    QFont tf = LVersionsActualitzar->font();
    tf.setBold(true);
    LVersionsActualitzar->setFont(tf);

    BBuscarVersions = new QPushButton(this);
    BBuscarVersions->setObjectName(QStringLiteral("BBuscarVersions"));
    BBuscarVersions->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BBuscarVersions->setToolTip(Tx::mark("Buscar nuevas versiones a actualizar"));
    BBuscarVersions->setGeometry(330, 86, 40, 28);
    BTotesVer = new QPushButton(Tx::mark("Ver"), this);
    BTotesVer->setObjectName(QStringLiteral("BTotesVer"));
    BTotesVer->setGeometry(378, 86, 62, 28);
    connect(BBuscarVersions, &QPushButton::clicked, this, [this] { BBuscarVersionsClick(); });
    connect(BTotesVer, &QPushButton::clicked, this, [this] { BBuscarVersionsClick(); });

    SGVersions = new QTableWidget(1, 4, this);
    SGVersions->setObjectName(QStringLiteral("SGVersions"));
    SGVersions->setGeometry(20, 120, 881, 300);
    SGVersions->verticalHeader()->hide();
    SGVersions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGVersions->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGVersions->setSelectionMode(QAbstractItemView::SingleSelection);
    SGVersions->verticalHeader()->setDefaultSectionSize(30);
    SGVersions->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #6CA0EC; padding-left: 1px; border: 1px solid #5080C0; }"));
    SGVersions->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SGVersions->horizontalHeader()->setSectionsClickable(false);
    QPalette gp = SGVersions->palette();
    gp.setColor(QPalette::Base, gp.color(QPalette::Window));   // cells in the window colour
    SGVersions->setPalette(gp);
    connect(SGVersions, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r >= 0 && r < int(rows_.size()))
            SGVersionsDblClick(r + 1);
    });

    LActualitzant = new QLabel(this);
    LActualitzant->setObjectName(QStringLiteral("LActualitzant"));
    LActualitzant->setGeometry(20, 428, 881, 70);
    LActualitzant->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont lf = LActualitzant->font();
    lf.setBold(true);
    LActualitzant->setFont(lf);
    LActualitzant->hide();
    PBActualitzacio = new QProgressBar(this);
    PBActualitzacio->setObjectName(QStringLiteral("PBActualitzacio"));
    PBActualitzacio->setGeometry(20, 504, 881, 24);
    PBActualitzacio->hide();

    QPalette lp = LVersionsActualitzar->palette();
    lp.setColor(QPalette::Window, kCapcalera);
    LVersionsActualitzar->setPalette(lp);

    connect(&relay_, &UpdateRelay::progress, this, &UpdateScreen::mostraProgres);
    connect(&relay_, &UpdateRelay::versionsFound, this, &UpdateScreen::mostraVersions);
    connect(&relay_, &UpdateRelay::linkEnded, this, [this] {
        amagaProgres();
        hide();
        alFront(ctx_.window, QStringLiteral("PEstat"));
        ctx_.st.panelmostrat = QStringLiteral("Estat");
    });
    InicialitzaSGVersions();
    textDeFormulari(this, [this] { posaCapcaleres(); });
}

void UpdateScreen::posaCapcaleres()
{
    QStringList h;
    for (const char* c : kCapVersio)
        h << Tx::of(c);
    SGVersions->setHorizontalHeaderLabels(h);
}

void UpdateScreen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ajustaColumnes();
}

void UpdateScreen::ajustaColumnes()
{
    const int w = SGVersions->width() - 8;
    const int pct[4] = {27, 43, 14, 16};
    int used = 0;
    for (int c = 0; c < 3; ++c) {
        SGVersions->setColumnWidth(c, w * pct[c] / 100);
        used += w * pct[c] / 100;
    }
    SGVersions->setColumnWidth(3, w - used - 2);
}

void UpdateScreen::InicialitzaSGVersions()
{
    rows_.clear();
    SGVersions->clearContents();
    SGVersions->setRowCount(1);
    posaCapcaleres();
    ajustaColumnes();
    SGVersions->clearSelection();
    amagaProgres();
}

void UpdateScreen::mostraPantalla()
{
    show();
    raise();
    ctx_.st.panelmostrat = QStringLiteral("Actualitzacions");
}

void UpdateScreen::PBotonsClick()
{
    if (picarActu_ < 10) {
        ++picarActu_;
        return;
    }
    picarActu_ = 0;
    if (!ctx_.st.circuittrobat)
        return;
    VLEVersioActual->item(0, 1)->setText(ctx_.st.firmware);
    VLEVersioActual->item(1, 1)->setText(ctx_.st.hardware);
    InicialitzaSGVersions();
    mostraPantalla();
    BTotesVer->show();
}

void UpdateScreen::BBActualitzarClick()
{
    if (relay_.running() || comprovant_)
        return;
    // The internet check goes on while the program runs; a click meanwhile is ignored.
    comprovant_ = true;
    ConnexioInternetAsync(ProgramSettings::instance().value(QStringLiteral("InternetCheckUrl")), this,
                          [this](bool internet) {
                              comprovant_ = false;
                              actualitzar(internet);
                          });
}

void UpdateScreen::actualitzar(bool internet)
{
    State& st = ctx_.st;
    if (!internet) {
        st.senseInternet = true;
        if (auto* mw = qobject_cast<QMainWindow*>(ctx_.window))
            mw->setWindowTitle(st.Titol + Tx::tr("        sin internet"));
        for (const char* n : {"BBBuscar", "BBMapa", "BBActualitzar", "BBEvents"})
            habilita(ctx_.window, QString::fromLatin1(n), false);
        if (ctx_.window)
            if (auto* a = ctx_.window->findChild<QAction*>(QStringLiteral("MIBuscar")))
                a->setEnabled(false);
        ElMeuMessageDlgTemps(kTitolAtencio, Tx::mark("No hay conexión a internet"), DlgType::Warning,
                             mbOk, {kAceptar}, 5);
        return;
    }
    if (!st.circuit) {
        ElMeuMessageDlgTemps(kTitolAtencio, Tx::mark(" No hay ningún equipo conectado"), DlgType::Warning,
                             mbOk, {kAceptar}, 5);
        return;
    }
    if (st.protegit) {
        emit ctx_.unlockRequested();
        return;
    }
    BTotesVer->hide();
    VLEVersioActual->item(0, 1)->setText(st.firmware);
    VLEVersioActual->item(1, 1)->setText(st.hardware);
    if (!st.firmware.isEmpty() && !st.hardware.isEmpty()) {
        BBuscarVersionsClick();
        return;
    }
    st.espero = QStringLiteral("+vEr");
    ctx_.enviaComanda(QStringLiteral("zq+vEr"));
    ctx_.TimerCircuit.setInterval(1000);
    ctx_.TimerCircuit.setEnabled(true);
    ElMeuMessageDlgTemps(Tx::mark("ACTUALIZACION"), Tx::mark(" No hay ningún equipo conectado"),
                         DlgType::Warning, mbOk, {kCerrar}, 5);
}

void UpdateScreen::BBuscarVersionsClick()
{
    State& st = ctx_.st;
    if (relay_.busy())
        return;
    InicialitzaSGVersions();
    if (!st.circuittrobat) {
        VLEVersioActual->item(0, 1)->setText(QString());
        VLEVersioActual->item(1, 1)->setText(QString());
        ElMeuMessageDlgTemps(kTitolAtencio, Tx::mark(" No hay ningún equipo conectado"), DlgType::Information,
                             mbOk, {kCerrar}, 5);
        return;
    }
    upd::QueryInfo q;
    q.identifier = st.identConnectar;
    q.firmware = VLEVersioActual->item(0, 1)->text();
    q.hardware = VLEVersioActual->item(1, 1)->text();
    q.company = textDe(ctx_.window, "EProgEmpresa");
    q.installer = textDe(ctx_.window, "EProgInstal");
    q.reference = textDe(ctx_.window, "EProgRef");
    q.user = st.CodiReg;
    relay_.BuscaVersions(QStringLiteral("Tots"), q);
}

// The search's result: the rows, and the screen to the front when it listed any.
void UpdateScreen::mostraVersions(const QString& list)
{
    for (const upd::VersionRow& r : upd::versionRows(list))
        rows_.push_back({r.version, r.description, r.bytes});
    omplirVersions();
    if (!list.isEmpty()) {
        mostraPantalla();
        if (QWidget* res = ui(ctx_.window, QStringLiteral("PRes"))) {
            posaText(res, QString());
            res->lower();
        }
    }
}

void UpdateScreen::omplirVersions()
{
    SGVersions->setRowCount(std::max<int>(1, int(rows_.size())));
    for (int i = 0; i < int(rows_.size()); ++i) {
        const Row& r = rows_[i];
        const QString cells[3] = {r.version, r.description, r.bytes};
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            SGVersions->setItem(i, c, it);
        }
        auto* cell = new QWidget(SGVersions);
        auto* b = new QPushButton(cell);
        b->setObjectName(QStringLiteral("BDescarregar%1").arg(i + 1));
        b->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
        b->setToolTip(Tx::of(kCapVersio[3]));
        b->setGeometry(10, 3, 50, 24);
        b->setProperty("fila", i + 1);
        connect(b, &QPushButton::clicked, this, [this, row = i + 1] { SGVersionsDblClick(row); });
        SGVersions->setCellWidget(i, 3, cell);
    }
}

void UpdateScreen::SGVersionsDblClick(int row)
{
    if (relay_.busy() || row < 1 || row > int(rows_.size()))
        return;
    SGVersions->selectRow(row - 1);
    const Row& r = rows_[row - 1];
    relay_.startUpdate(r.version, r.description);
}

void UpdateScreen::mostraProgres(const QString& text, int value, int maximum)
{
    LActualitzant->setText(text);
    LActualitzant->show();
    PBActualitzacio->setMaximum(std::max(1, maximum));
    if (value >= 0)
        PBActualitzacio->setValue(value);
    PBActualitzacio->show();
    ctx_.status.setUpdateRunning(true);   // the bar showing is the update running
}

void UpdateScreen::amagaProgres()
{
    PBActualitzacio->hide();
    LActualitzant->hide();
    ctx_.status.setUpdateRunning(false);
}

} // namespace korvel
