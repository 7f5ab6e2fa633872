#include "installs/InstallacionsScreen.h"

#include "cloud/CloudRecords.h"
#include "core/ui/FormTexts.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/ui/Ui.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

namespace korvel {

namespace {

const QString kNoTrobat = QString::fromUtf8(Tx::mark("\r\nNo se ha encontrado ningún equipo para esta empresa/instalador/referencia\r\n"));
const QString kDemanaAlta = QString::fromUtf8(Tx::mark("\r\nLos datos empresa/instalador/referencia no existen en la base de datos.\r\n¿Desea darlos de alta?\r\n"));
const QString kClauError = QStringLiteral("ERROR!!");
constexpr int kCapcalera = 58;   // search header height

QPixmap imatge(const char* name)
{
    static QHash<QString, QPixmap> cache;
    const QString n = QString::fromLatin1(name);
    auto it = cache.find(n);
    if (it == cache.end())
        it = cache.insert(n, QPixmap(QStringLiteral(":/installs/") + n + QStringLiteral(".png")));
    return *it;
}

QPixmap imatgeCami(int columna, const QString& paraula)
{
    const bool eth = columna == ColEthernet;
    if (paraula == QLatin1String("Desactivado"))
        return imatge(eth ? "IEthernetDisabled" : "IGPRSDisabled");
    if (paraula == QLatin1String("Perdido"))
        return imatge(eth ? "IEthernetOff" : "IGPRSOff");
    if (paraula == kConectado)
        return imatge(eth ? "IEthernetOn" : "IGPRSOn");
    return imatge("ICloudOff");
}

// Draws the list's cells: pictures for the paths and the delete mark, aligned texts.
class DelegatLlistat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        const bool sel = opt.state & QStyle::State_Selected;
        const QPalette& pal = opt.palette;
        p->fillRect(opt.rect, sel ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window));
        p->setPen(sel ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::WindowText));
        p->setFont(opt.font);
        const QAbstractItemModel* m = idx.model();
        auto text = [&](int c) { return m->index(idx.row(), c).data().toString(); };
        const int col = idx.column();
        const QString t = idx.data().toString();
        const bool esborrable = !text(ColIdent).isEmpty() && text(ColEthernet) != kConectado && text(ColGprs) != kConectado;
        if (col == ColN && esborrable) {
            const QPixmap px = imatge("IEsborrar");
            p->drawPixmap(opt.rect.left() + kAmpladesFixes[ColN] / 2 - px.width() / 2, opt.rect.top() + 10, px);
        } else if ((col == ColEthernet || col == ColGprs) && !t.isEmpty()) {
            const QPixmap px = imatgeCami(col, t);
            const int w = imatge("IEthernetOff").width();
            p->drawPixmap(opt.rect.left() + kAmpladesFixes[ColEthernet] / 2 - w / 2, opt.rect.top() + 2 + (opt.rect.height() - 2 - px.height()) / 2, px);
        } else if (col == ColInstal || col == ColRef) {
            p->drawText(opt.rect.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        opt.fontMetrics.elidedText(t, Qt::ElideRight, opt.rect.width() - 6));
        } else {
            p->drawText(opt.rect, Qt::AlignCenter | Qt::TextSingleLine, t);
        }
    }
};

} // namespace

InstallacionsScreen::InstallacionsScreen(Context& ctx, CloudRecords& records, QWidget* parent)
    : QWidget(parent), ctx_(ctx), records_(records)
{
    setObjectName(QStringLiteral("PLlistatCircuits"));
    setAutoFillBackground(true);
    setGeometry(parent ? parent->rect() : QRect(0, 0, 921, 500));

    auto* cap = new QGroupBox(this);
    cap->setObjectName(QStringLiteral("GBLlistat"));
    cap->setGeometry(4, 2, width() - 8, kCapcalera - 4);
    struct { const char* label; QLineEdit** edit; const char* name; int x, wl, we; } camps[] = {
        {Tx::mark("EMPRESA: "), &empresa_, "ELListatEmpresa", 8, 64, 170},
        {Tx::mark("INSTALADOR: "), &instal_, "ELlistatInstal", 250, 84, 160},
        {Tx::mark("REFERENCIA: "), &ref_, "ELlistatRef", 502, 84, 160},
    };
    for (auto& c : camps) {
        auto* l = new QLabel(QString::fromUtf8(c.label), cap);
        l->setGeometry(c.x, 16, c.wl, 24);
        *c.edit = new QLineEdit(cap);
        (*c.edit)->setObjectName(QString::fromLatin1(c.name));
        (*c.edit)->setGeometry(c.x + c.wl, 16, c.we, 24);
    }
    busca_ = new QPushButton(Tx::mark("BUSCAR"), cap);
    busca_->setObjectName(QStringLiteral("BBLlistatBusca"));
    busca_->setGeometry(cap->width() - 120, 13, 110, 30);
    connect(busca_, &QPushButton::clicked, this, [this] { BBLlistatBuscaClick(); });

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("SBLlistatCircuits"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(false);
    grid_ = new QTableWidget(1, NumColumnes);
    grid_->setObjectName(QStringLiteral("SGLListatCircuits"));
    grid_->setToolTip(Tx::mark("Doble click para acceder al equipo o eliminarlo"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(kAlcadaFila);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setFixedHeight(kAlcadaFila);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionsClickable(true);
    QFont negreta = grid_->horizontalHeader()->font();
    negreta.setBold(true);
    grid_->horizontalHeader()->setFont(negreta);
    grid_->setItemDelegate(new DelegatLlistat(grid_));
    {
        QPalette p = grid_->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        grid_->setPalette(p);
    }
    grid_->setMouseTracking(true);
    connect(grid_, &QTableWidget::cellEntered, this, [this](int, int c) {
        grid_->viewport()->setCursor(c == ColEthernet || c == ColGprs ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { SGLListatCircuitsDblClick(r, c); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortStringGridEquips(c); });
    scroll_->setWidget(grid_);

    ordre_ = new QToolButton(grid_);
    ordre_->setObjectName(QStringLiteral("BBOrdreEquips"));
    ordre_->setText(QString(QChar(0x25BC)));
    ordre_->setAutoRaise(true);
    ordre_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ordre_->hide();

    // The key panel.
    clauPanel_ = new QFrame(this);
    clauPanel_->setObjectName(QStringLiteral("PBuscaPassword"));
    static_cast<QFrame*>(clauPanel_)->setFrameShape(QFrame::Box);
    clauPanel_->setAutoFillBackground(true);
    clauPanel_->resize(330, 130);
    auto* lc = new QLabel(Tx::mark("INTRODUZCA LA CLAVE"), clauPanel_);
    lc->setGeometry(20, 14, 250, 22);
    QFont fl = lc->font();
    fl.setBold(true);
    lc->setFont(fl);
    clau_ = new QLineEdit(clauPanel_);
    clau_->setObjectName(QStringLiteral("EBuscaPassword"));
    clau_->setMaxLength(20);
    clau_->setEchoMode(QLineEdit::Password);
    clau_->setGeometry(20, 44, 250, 26);
    auto* mostraClau = new QToolButton(clauPanel_);
    mostraClau->setObjectName(QStringLiteral("BBMostraPassword"));
    mostraClau->setText(QString(QChar(0x25C9)));
    mostraClau->setGeometry(276, 44, 30, 26);
    connect(mostraClau, &QToolButton::pressed, this, [this] { clau_->setEchoMode(QLineEdit::Normal); });
    connect(mostraClau, &QToolButton::released, this, [this] { clau_->setEchoMode(QLineEdit::Password); });
    auto* accepta = new QPushButton(Tx::mark("ACEPTAR"), clauPanel_);
    accepta->setObjectName(QStringLiteral("BBAcceptarPassword"));
    accepta->setGeometry(110, 84, 110, 32);
    connect(accepta, &QPushButton::clicked, this, [this] { BBAcceptarPasswordClick(); });
    connect(clau_, &QLineEdit::returnPressed, this, [this] { BBAcceptarPasswordClick(); });
    auto* surt = new QToolButton(clauPanel_);
    surt->setObjectName(QStringLiteral("ISortirBuscaPasword"));
    surt->setIcon(QIcon(imatge("IEsborrar")));
    surt->setAutoRaise(true);
    surt->setGeometry(clauPanel_->width() - 26, 4, 22, 22);
    connect(surt, &QToolButton::clicked, this, [this] { ISortirBuscaPaswordClick(); });
    clauPanel_->hide();

    disposa();
    textDeFormulari(this, [this] { posaCapcaleres(); });
    connect(&records_, &CloudRecords::amagaPanelClau, this, [this] { clauPanel_->hide(); });
    connect(&records_, &CloudRecords::focusEmpresa, this, [this] { empresa_->setFocus(); });
    hide();
}

void InstallacionsScreen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    disposa();
}

void InstallacionsScreen::disposa()
{
    if (auto* cap = findChild<QGroupBox*>(QStringLiteral("GBLlistat"))) {
        cap->setGeometry(4, 2, width() - 8, kCapcalera - 4);
        busca_->move(cap->width() - 120, 13);
    }
    scroll_->setGeometry(4, kCapcalera, width() - 8, height() - kCapcalera - 4);
    clauPanel_->move((width() - clauPanel_->width()) / 2, (height() - clauPanel_->height()) / 2);
    posaAmplades();
}

void InstallacionsScreen::posaAmplades()
{
    const int w = scroll_->width() - scroll_->verticalScrollBar()->sizeHint().width();
    grid_->setFixedWidth(w);
    const int iw = ampladaInstalRef(w, 1);
    for (int c = 0; c < NumColumnes; ++c)
        grid_->setColumnWidth(c, (c == ColInstal || c == ColRef) ? iw : kAmpladesFixes[c]);
}

bool InstallacionsScreen::barraActualitzacio() const
{
    auto* b = ui(ctx_.window, QStringLiteral("PBActualitzacio"));
    return b && b->isVisible();
}

QList<QStringList> InstallacionsScreen::files() const
{
    QList<QStringList> out;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        QStringList f;
        for (int c = 0; c < NumColumnes; ++c)
            f << (grid_->item(r, c) ? grid_->item(r, c)->text() : QString());
        out << f;
    }
    return out;
}

void InstallacionsScreen::InicialitzaSGLlistatCircuits()
{
    grid_->clearContents();
    grid_->setRowCount(1);
    posaCapcaleres();
    grid_->setFixedHeight(2 * (kAlcadaFila + 2));
    posaAmplades();
    show();
    raise();
    ctx_.st.panelmostrat = QStringLiteral("LlistaCircuits");
}

void InstallacionsScreen::posaCapcaleres()
{
    static const char* const caps[NumColumnes] = {Tx::mark("N."), Tx::mark("Instalador"), Tx::mark("Referencia"),
                                                  Tx::mark("Identificador"), "Ethernet", "GPRS"};
    QStringList h;
    for (const char* c : caps)
        h << Tx::of(c);
    grid_->setHorizontalHeaderLabels(h);
}

void InstallacionsScreen::obrePanelClau()
{
    show();
    raise();
    clau_->clear();
    clau_->setEchoMode(QLineEdit::Password);
    clauPanel_->show();
    clauPanel_->raise();
    clau_->setFocus();
}

void InstallacionsScreen::demanaAlta(bool /*obreSiNo*/)
{
    const int r = ElMeuMessageDlg(kTitolAtencio, kDemanaAlta, DlgType::Confirmation, mbYes | mbNo,
                                  {Tx::mark("     Sí    "), Tx::mark("    No    ")});
    if (r == mbYes)
        obrePanelClau();
}

void InstallacionsScreen::MIBuscarClick()
{
    State& st = ctx_.st;
    if (ocupat_ || barraActualitzacio())
        return;
    if (!ConnexioInternet(ProgramSettings::instance().value(QStringLiteral("InternetCheckUrl")))) {
        emit senseInternet();
        ElMeuMessageDlgTemps(kTitolAtencio, Tx::mark("No hay conexión a internet"), DlgType::Warning,
                             mbOk, {kAceptar}, 5);
        return;
    }
    if (!st.connex_remota.isEmpty()) {
        ElMeuMessageDlgTemps(kTitolAtencio,
                             Tx::mark("Está conectado remotamente a un equipo\r\nSi desea acceder a otros equipos, primero debe cerrar esta conexión"),
                             DlgType::Confirmation, mbOk, {kAceptar}, 8);
        return;
    }
    if (st.circuittrobat)
        emit deixaSerie();
    ctx_.TimerCircuit.setEnabled(false);
    st.circuittrobat = false;
    st.circuit = false;
    st.tempsllegir = 0;
    ctx_.resetScreens();
    empresa_->setText(st.EmpresaNom);
    instal_->setText(st.EmpresaInstal);
    ref_->setText(st.EmpresaRef);

    ocupat_ = true;
    const QString clau = records_.BuscaClauRTDB(empresa_->text(), instal_->text(), ref_->text());
    ocupat_ = false;
    if (clau.isEmpty()) {
        demanaAlta(false);
    } else if (clau == st.EmpresaClau) {
        LlistatCircuits(empresa_->text(), instal_->text(), ref_->text());
    } else if (clau != kClauError) {
        ElMeuMessageDlg(kTitolAtencio, Tx::mark("\r\nLa clave es incorrecta.\r\nPor favor, entre la clave\r\n"),
                        DlgType::Warning, mbOk, {kAceptar});
        obrePanelClau();
    }
}

void InstallacionsScreen::BBLlistatBuscaClick()
{
    State& st = ctx_.st;
    if (ocupat_)
        return;
    ordre_->hide();
    if (!ref_->text().trimmed().isEmpty() && instal_->text().trimmed().isEmpty()) {
        instal_->setFocus();
        ElMeuMessageDlg(kTitolAtencio,
                        Tx::mark("\r\nNo puede haber una referencia sin instalador\r\nPor favor, entre un instalador o borre la referencia\r\n"),
                        DlgType::Error, mbOk, {kCerrar});
        return;
    }
    if (empresa_->text() != st.EmpresaNom) {
        obrePanelClau();
        return;
    }
    const bool propis = instal_->text() == st.EmpresaInstal && ref_->text() == st.EmpresaRef;
    ocupat_ = true;
    const QString clau = records_.BuscaClauRTDB(empresa_->text(), instal_->text(), ref_->text());
    ocupat_ = false;
    if (propis) {
        if (clau.isEmpty())
            demanaAlta(false);
        else if (clau == st.EmpresaClau)
            LlistatCircuits(empresa_->text(), instal_->text(), ref_->text());
        else if (clau != kClauError)
            obrePanelClau();
        return;
    }
    if (clau.isEmpty()) {
        const int r = ElMeuMessageDlg(kTitolAtencio, kDemanaAlta, DlgType::Confirmation, mbYes | mbNo,
                                      {Tx::mark("     Sí    "), Tx::mark("    No    ")});
        if (r != mbYes)
            return;
    }
    obrePanelClau();
}

void InstallacionsScreen::BBAcceptarPasswordClick()
{
    State& st = ctx_.st;
    if (ocupat_)
        return;
    const QString clau = clau_->text();
    if (clau.size() <= 5) {
        clau_->setFocus();
        ElMeuMessageDlg(kTitolAtencio, Tx::mark("\r\nClave demasiado corta. Mínimo 6 caracteres\r\n"),
                        DlgType::Error, mbOk, {kCerrar});
        return;
    }
    ocupat_ = true;
    const QString desada = records_.BuscaClauRTDB(empresa_->text(), instal_->text(), ref_->text());
    if (desada.isEmpty())
        records_.ActualitzaCompaniesRTDB(empresa_->text(), instal_->text(), clau, ref_->text(), true);
    ocupat_ = false;
    if (desada.isEmpty()) {
        clauPanel_->hide();
        LlistatCircuits(empresa_->text(), instal_->text(), ref_->text());
    } else if (desada == clau) {
        if (empresa_->text() == st.EmpresaNom && instal_->text() == st.EmpresaInstal && ref_->text() == st.EmpresaRef
            && desada != st.EmpresaClau)
            st.EmpresaClau = desada;
        clauPanel_->hide();
        LlistatCircuits(empresa_->text(), instal_->text(), ref_->text());
    } else if (desada == kClauError) {
        clauPanel_->hide();
        clauPanel_->lower();
        ElMeuMessageDlg(Tx::mark("ERROR"), Tx::mark("Programa no registrado\r\nNo se puede acceder al servidor"),
                        DlgType::Error, mbOk, {kCerrar});
    } else {
        ElMeuMessageDlg(Tx::mark("ERROR"),
                        Tx::mark("\r\nLa clave entrada no coincide con la registrada\r\nPor favor, introduzca la clave correcta"),
                        DlgType::Error, mbOk, {kCerrar});
        clauPanel_->show();
        clauPanel_->raise();
        clau_->setFocus();
    }
}

void InstallacionsScreen::ISortirBuscaPaswordClick()
{
    clauPanel_->hide();
}

void InstallacionsScreen::LlistatCircuits(const QString& emp, const QString& instal, const QString& ref)
{
    State& st = ctx_.st;
    if (ocupat_)
        return;
    InicialitzaSGLlistatCircuits();
    st.BuscaCircuitEmp = emp;
    st.BuscaCircuitInstal = instal;
    st.BuscaCircuitRef = ref;
    ctx_.status.setBusy(true);
    if (QWidget* res = ui(ctx_.window, QStringLiteral("PRes"))) {
        for (QLabel* l : res->findChildren<QLabel*>())
            l->clear();
        res->show();
        res->raise();
        res->repaint();
    }
    ocupat_ = true;
    QList<RegistreInstal> regs = BuscaCircuits(emp, instal, ref);
    ocupat_ = false;
    ctx_.status.setBusy(false);
    if (regs.isEmpty()) {
        if (errorMostrat_)   // the failure has had its box
            return;
        ElMeuMessageDlg(kTitolAtencio, kNoTrobat, DlgType::Warning, mbOk, {kAceptar});
        return;
    }
    if (st.senseInternet)
        emit llistat();
    ordenaPerReferencia(regs);
    omple(filesLlistat(regs));
}

void InstallacionsScreen::omple(const QList<QStringList>& files)
{
    grid_->setUpdatesEnabled(false);
    grid_->clearContents();
    grid_->setRowCount(std::max<int>(1, int(files.size())));
    for (int r = 0; r < files.size(); ++r)
        for (int c = 0; c < NumColumnes; ++c)
            grid_->setItem(r, c, new QTableWidgetItem(files[r][c]));
    grid_->setFixedHeight(int(files.size() + 1) * (kAlcadaFila + 2));
    grid_->setUpdatesEnabled(true);
}

int InstallacionsScreen::ompleDeResposta(const QByteArray& body, const QString& empresa, const QString& instal,
                                         const QString& ref)
{
    QList<RegistreInstal> regs = llegeixEquips(JValue::parse(body), empresa, instal, ref).registres;
    ordenaPerReferencia(regs);
    omple(filesLlistat(regs));
    return int(regs.size());
}

QList<RegistreInstal> InstallacionsScreen::BuscaCircuits(const QString& empresa, const QString& instal, const QString& ref)
{
    State& st = ctx_.st;
    errorMostrat_ = false;
    const QString e = ClearMultiByteChar(empresa), i = ClearMultiByteChar(instal), r = ClearMultiByteChar(ref);
    if (st.token.isEmpty())
        records_.ConnexioFireBase();
    if (st.token.isEmpty() || !records_.CheckAndCreateRealTimeDBClass())
        return {};
    JValue resposta;
    QString error;
    CloudClient& client = records_.client();
    if (!client.get({QStringLiteral("Equipments")}, consultaEquips(e), resposta, error)) {
        // An expired token has already been renewed once by the client.
        errorMostrat_ = true;
        if (client.invalidReply()) {
            ElMeuMessageDlg(QString(), Tx::tr("Error: ") + error, DlgType::Custom, mbOk, {kAceptar});
        } else {
            ElMeuMessageDlgTemps(Tx::mark("ERROR"),
                                 Tx::tr("Error de conexión con el servidor: \r") + error + Tx::tr("\rCompruebe la conexión a internet"),
                                 DlgType::Error, mbOk, {kAceptar}, 8);
        }
        return {};
    }
    if (client.token() != st.token && !client.token().isEmpty())
        st.token = client.token();
    ResultatLlistat res = llegeixEquips(resposta, e, i, r);
    for (const QString& s : res.saltats)
        emit logLinia(QStringLiteral("Equip del núvol il·legible, s'omet: ") + s);
    return res.registres;
}

void InstallacionsScreen::SortStringGridEquips(int columna)
{
    if (columna < 0 || columna >= NumColumnes)
        columna = ColInstal;
    QList<QStringList> f = files();
    if (f.size() == 1 && f[0].join(QString()).isEmpty())
        return mostraMarca(columna);
    ordenaFiles(f, columna);
    omple(f);
    mostraMarca(columna);
}

void InstallacionsScreen::mostraMarca(int columna)
{
    QHeaderView* h = grid_->horizontalHeader();
    const int dreta = h->sectionViewportPosition(columna) + h->sectionSize(columna);
    const int mida = h->height() - 12;
    ordre_->setGeometry(dreta - mida - 4, 6, mida, mida);
    ordre_->show();
    ordre_->raise();
}

void InstallacionsScreen::SGLListatCircuitsDblClick(int fila, int columna)
{
    State& st = ctx_.st;
    if (ocupat_ || fila < 0 || fila >= grid_->rowCount())
        return;
    auto text = [&](int c) { return grid_->item(fila, c) ? grid_->item(fila, c)->text() : QString(); };
    if (text(ColIdent).isEmpty())
        return;
    if (st.circuit) {
        ElMeuMessageDlg(kTitolAtencio,
                        Tx::mark("Hay un equipo conectado al puerto USB.\r\nDesconecte el puerto USB antes de conectar por internet"),
                        DlgType::Warning, mbOk, {kAceptar});
        return;
    }
    if (columna == ColEthernet || columna == ColGprs) {
        st.equipdesconnectat = false;
        const int altra = columna == ColEthernet ? ColGprs : ColEthernet;
        if (text(columna) == kConectado) {
            st.connexADSL = columna == ColEthernet;
            st.identConnectar = text(ColIdent);
            emit obreRemot();
        } else if (text(altra) == kConectado) {
            ElMeuMessageDlg(kTitolAtencio,
                            columna == ColEthernet
                                ? Tx::mark("Este equipo no está conectado por ADSL pero sí por GPRS\r\nSi quiere acceder al equipo haga doble click en la casilla de GPRS")
                                : Tx::mark("Este equipo no está conectado por GPRS pero sí por ADSL\r\nSi quiere acceder al equipo haga doble click en la casilla de ADSL"),
                            DlgType::Information, mbOk, {kAceptar});
        } else {
            st.equipdesconnectat = true;
            st.identConnectar = text(ColIdent);
            ocupat_ = true;
            emit obreInstantania(text(ColIdent));
            ocupat_ = false;
        }
        return;
    }
    if (columna == ColN && text(ColN) == kEsborrar) {
        const int r = ElMeuMessageDlg(kTitolAtencio,
                                      Tx::tr("¿Está seguro que quiere eliminar el equipo %1 ?").arg(text(ColRef)),
                                      DlgType::Warning, mbYes | mbCancel,
                                      {Tx::mark("Borrar"), Tx::mark(" Cancelar ")});
        if (r == mbYes) {
            ocupat_ = true;
            records_.EsborrarEquip(text(ColIdent));
            ocupat_ = false;
            MIBuscarClick();
        }
    }
}

} // namespace korvel
