#include "history/HistoricScreen.h"

#include "core/CloudPath.h"
#include "cloud/CloudRecords.h"
#include "history/HistoricDatePicker.h"
#include "history/HistoricExport.h"
#include "config/GridTables.h"
#include "config/PageResets.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/Tx.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace korvel {

namespace {

const QColor kTitol(0x6C, 0xA0, 0xEC);

// Calls `f` on a left click of the watched widget.
class Clic : public QObject {
public:
    Clic(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton
            && static_cast<QWidget*>(o)->isEnabled())
            f_();
        return QObject::eventFilter(o, e);
    }
private:
    std::function<void()> f_;
};

// Keeps the grid's last column (the description) filling what the others leave of the
// viewport, whatever its width with or without the vertical scroll bar.
class UltimaColumna : public QObject {
public:
    explicit UltimaColumna(QTableWidget* g) : QObject(g), g_(g)
    {
        g->viewport()->installEventFilter(this);
        connect(g->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { ajusta(); });
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            ajusta();
        return QObject::eventFilter(o, e);
    }
    void ajusta()
    {
        const int n = g_->columnCount();
        if (n == 0)
            return;
        int resta = g_->viewport()->width();
        for (int c = 0; c < n - 1; ++c)
            resta -= g_->isColumnHidden(c) ? 0 : g_->columnWidth(c);
        if (resta > 0 && g_->columnWidth(n - 1) != resta)
            g_->setColumnWidth(n - 1, resta);
    }
private:
    QTableWidget* g_;
};

} // namespace

HistoricScreen::HistoricScreen(Context& ctx, CloudRecords& records, QWidget* parent)
    : QWidget(parent), ctx_(ctx), records_(records)
{
    setObjectName(QStringLiteral("PEvents"));
    setAutoFillBackground(true);
    if (parent)
        setGeometry(parent->rect());

    titol_ = new QLabel(QString::fromUtf8(Tx::mark("REGISTRO DE EVENTOS")), this);
    titol_->setObjectName(QStringLiteral("PEvents2"));
    titol_->setAlignment(Qt::AlignCenter);
    titol_->setAutoFillBackground(true);
    QPalette tp = titol_->palette();
    tp.setColor(QPalette::Window, kTitol);
    titol_->setPalette(tp);
    QFont tf = titol_->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 2);
    titol_->setFont(tf);

    exportar_ = new QPushButton(QString::fromUtf8(Tx::mark("Exportar a Excel")), this);
    exportar_->setObjectName(QStringLiteral("BBExportarHist"));
    llegir_ = new QPushButton(QString::fromUtf8(Tx::mark("Leer los eventos")), this);
    llegir_->setObjectName(QStringLiteral("BBLlegirEvents"));
    aPartir_ = new QLabel(QString::fromUtf8(Tx::mark("A partir de: ")), this);
    aPartir_->setObjectName(QStringLiteral("LEvents"));
    aPartir_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    picker_ = new HistoricDatePicker(this);
    esborraData_ = new QLabel(QStringLiteral("X"), this);
    esborraData_->setObjectName(QStringLiteral("PEsborraData"));
    esborraData_->setAlignment(Qt::AlignCenter);
    esborraData_->setFrameShape(QFrame::StyledPanel);
    esborraData_->setCursor(Qt::PointingHandCursor);
    QFont xf = esborraData_->font();
    xf.setBold(true);
    esborraData_->setFont(xf);

    grid_ = new QTableWidget(0, 6, this);
    grid_->setObjectName(QStringLiteral("SGHistoric"));
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->setWordWrap(false);
    // The description takes what the other columns leave: no sideways scrolling.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Esborra_historic(this);
    ultima_ = new UltimaColumna(grid_);

    connect(llegir_, &QPushButton::clicked, this, &HistoricScreen::BBLlegirEventsClick);
    connect(exportar_, &QPushButton::clicked, this, &HistoricScreen::BBExportarHistClick);
    connect(picker_, &HistoricDatePicker::closeUp, this, &HistoricScreen::CPEventsCloseUp);
    new Clic(esborraData_, [this] { PEsborraDataClick(); });
    hide();
}

void HistoricScreen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int w = width();
    titol_->setGeometry(0, 0, w, 30);
    exportar_->setGeometry(10, 38, 150, 28);
    llegir_->setGeometry(168, 38, 150, 28);
    aPartir_->setGeometry(w - 330, 38, 96, 28);
    picker_->setGeometry(w - 230, 38, 180, 28);
    esborraData_->setGeometry(w - 42, 38, 28, 28);
    grid_->setGeometry(10, 74, w - 20, std::max(0, height() - 84));
}

void HistoricScreen::LlistatEvents()
{
    if (events_.isEmpty())
        events_ = korvel::LlistatEvents();
}

void HistoricScreen::LlistatEvents(const TaulaEvents& t)
{
    if (events_.isEmpty())
        events_ = t;
}

void HistoricScreen::BBEventsClick()
{
    State& st = ctx_.st;
    if (actualitzant && actualitzant())
        return;
    if (!ConnexioInternet(ProgramSettings::instance().value(QStringLiteral("InternetCheckUrl")))) {
        emit senseInternet();
        ElMeuMessageDlgTemps(kTitolAtencio, QString::fromUtf8(Tx::mark("No hay conexión a internet")), DlgType::Warning,
                             mbOk, {kAceptar}, 5);
        return;
    }
    if (st.bidiCentral) {
        ElMeuMessageDlg(kTitolAtencio, QString::fromUtf8(Tx::mark("Central en telecontrol\rNo se puede acceder a la programación")),
                        DlgType::Warning, mbOk, {kAceptar});
        return;
    }
    if (!st.circuit) {
        ElMeuMessageDlgTemps(kTitolAtencio, QString::fromUtf8(Tx::mark(" No hay ningún equipo conectado")), DlgType::Warning,
                             mbOk, {kAceptar}, 5);
        return;
    }
    if (st.protegit) {
        emit desbloqueigDemanat();
        return;
    }
    titol_->setText(Tx::tr("REGISTRO DE EVENTOS"));
    show();
    raise();
    BBLlegirEventsClick();
}

void HistoricScreen::buidaFiles()
{
    const QSignalBlocker block(grid_);
    for (int r = 1; r <= grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c)
            setCellText(grid_, c, r, QString());
}

void HistoricScreen::BBLlegirEventsClick()
{
    buidaFiles();
    LLegir_Historic();
}

void HistoricScreen::PEsborraDataClick()
{
    picker_->clear();
    BBLlegirEventsClick();
}

void HistoricScreen::CPEventsCloseUp()
{
    BBLlegirEventsClick();
}

void HistoricScreen::LLegir_Historic()
{
    State& st = ctx_.st;
    st.ErrorFirebase.clear();
    QString text;
    // Without an identifier the query would list the records of every communicator.
    if (!st.identConnectar.isEmpty()) {
        QString path, error;
        if (buildPath({fixed(QStringLiteral("Events")), outside(st.identConnectar)}, path, error))
            text = records_.GetSynchRTDBHistoric(path, picker_->isEmpty() ? QStringLiteral("100")
                                                                          : QStringLiteral("1000"));
        else
            ctx_.Escriure_REPortserie(QStringLiteral("Historic: identificador no vàlid: ") + error);
    }
    mostraLlista(text);
    if (!st.ErrorFirebase.isEmpty())
        ElMeuMessageDlgTemps(QString::fromUtf8(Tx::mark("ERROR")),
                             QString::fromUtf8(Tx::mark("Sin conexión a internet no se puede leer el histórico")),
                             DlgType::Error, mbOk, {kAceptar}, 8);
}

void HistoricScreen::mostraLlista(const QString& text)
{
    const State& st = ctx_.st;
    OpcionsHistoric o;
    o.zona = st.strZonaHoraria;
    o.desDe = picker_->date();
    o.events = &events_;
    o.nomPorta = nomPorta;
    QStringList omesos;
    const QVector<HistoricRow> rows = llistaHistoric(text, o, &omesos);
    for (const QString& l : omesos)
        ctx_.Escriure_REPortserie(l);

    grid_->setUpdatesEnabled(false);
    {
        const QSignalBlocker block(grid_);
        grid_->setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const HistoricRow& r = rows[i];
            const int fila = i + 1;
            setCellText(grid_, 0, fila, QString::number(fila));
            setCellText(grid_, 1, fila, r.data);
            setCellText(grid_, 2, fila, r.hora);
            setCellText(grid_, 3, fila, r.usuari);
            setCellText(grid_, 4, fila, r.nomUsuari);
            setCellText(grid_, 5, fila, r.descripcio);
        }
    }
    grid_->setUpdatesEnabled(true);
    static_cast<UltimaColumna*>(ultima_)->ajusta();
    grid_->scrollToTop();
}

void HistoricScreen::errorExportacio(const QString& motiu)
{
    ElMeuMessageDlg(QString::fromUtf8(Tx::mark("ERROR")), Tx::tr("No se ha podido exportar el registro: ") + motiu,
                    DlgType::Error, mbOk, {kAceptar});
}

void HistoricScreen::BBExportarHistClick()
{
    if (!ExcelInstallat()) {
        ElMeuMessageDlg(kTitolAtencio, QString::fromUtf8(Tx::mark("No se puede exportar a Excel porque no está instalado")),
                        DlgType::Warning, mbOk, {kAceptar});
        return;
    }
    QVector<QStringList> files;
    files.reserve(grid_->rowCount() + 1);
    for (int r = 0; r <= grid_->rowCount(); ++r) {
        QStringList fila;
        for (int c = 0; c < grid_->columnCount(); ++c)
            fila << cellText(grid_, c, r);
        files << fila;
    }
    // An unusable temporary folder reads as empty: never fall back to the working folder.
    const QString carpeta = QDir::tempPath();
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) {
        errorExportacio(Tx::tr("no se puede usar la carpeta temporal"));
        return;
    }
    const QString path = QDir(carpeta).filePath(nomFitxerHistoric(ctx_.st.identConnectar, QDateTime::currentDateTime()));
    QString error;
    if (!escriuLlibreHistoric(path, files, &error)) {
        errorExportacio(error);
        return;
    }
    if (!obreAmbAplicacio(path))
        errorExportacio(Tx::tr("no se puede abrir la aplicación de hojas de cálculo"));
}

} // namespace korvel
