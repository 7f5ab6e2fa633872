#include "config/EditMarks.h"

#include "config/Binding.h"
#include "config/Colors.h"
#include "config/ConfigModel.h"
#include "config/ProgramacioView.h"
#include "config/pages/Pages.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/State.h"
#include "core/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <functional>

namespace korvel {

bool guardesProgramacio(Context& ctx, QWidget* root)
{
    if (ctx.status.updateRunning())
        return false;
    if (ctx.st.bidiCentral) {
        ElMeuMessageDlg(kTitolAtencio, QStringLiteral("Central en telecontrol\rNo se puede acceder a la programación"),
                        DlgType::Warning, QMessageBox::Ok, {kAceptar});
        return false;
    }
    if (ctx.st.protegit) {
        ctx.call(ctx.hooks.MostraDesbloqueig);
        return false;
    }
    return true;
}

bool esModificat(const QWidget* w)
{
    return w && colors::background(w) == colors::red();
}

bool marcaModificat(State& st, QWidget* w)
{
    if (!w || esModificat(w))
        return false;
    colors::setBackground(w, colors::red());
    ++st.ncampsModificats;
    w->update();
    return true;
}

QColor colorDespresLectura(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly() ? colors::inactiveCaption() : colors::window();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QListWidget*>(w))
        return colors::page();
    return colors::window();
}

void posaColorDespresLectura(QWidget* w)
{
    if (!w)
        return;
    colors::setBackground(w, colorDespresLectura(w));
    if (!qobject_cast<QTableWidget*>(w))
        w->setEnabled(true);
    w->update();
}


void reactivaTaulaLlegida(QTableWidget* grid)
{
    if (!grid || grid->isEnabled())
        return;
    if (colors::background(grid) == colors::buttonFace())
        colors::setBackground(grid, colors::window());
    grid->setEnabled(true);
}

// ---- Programming view behaviours ----------------------------------------------------------

namespace {

const QColor kBlauPestanya(0x7D, 0xB8, 0xFF);
const QColor kGrisPestanya(0xD4, 0xD4, 0xD4);
const QColor kHotLight(0x00, 0x66, 0xCC);     // the platform's usual hot-light colour
const QColor kTextSeleccio(0xFF, 0xEC, 0xB9);
const QColor kFonsBloqueig(0xFF, 0xFF, 0x75);
const QString kCodiCurt = QStringLiteral("\r\nCódigo de programación demasiado corto. Mínimo 4 caracteres\r\n");

// The programming tabs, drawn by the program: 140 wide, as high as the "Leer" button,
// the active one on light blue, the others on grey, the caption centred; the fourth tab
// (the door or fire-panel one) named after the panel model.
class EstilPestanyes : public QProxyStyle {
public:
    std::function<QString()> titolCentral;
    std::function<int()> alcada;

    void drawControl(ControlElement el, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        if (el == CE_TabBarTab)
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(opt)) {
                const bool actiu = tab->state & State_Selected;
                p->fillRect(tab->rect, actiu ? kBlauPestanya : kGrisPestanya);
                const QString text = tab->tabIndex >= 3 && titolCentral ? titolCentral() : tab->text;
                p->setPen(tab->palette.color(QPalette::WindowText));
                p->drawText(tab->rect, Qt::AlignCenter, text);
                return;
            }
        QProxyStyle::drawControl(el, opt, p, w);
    }

    QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& sz, const QWidget* w) const override
    {
        if (ct == CT_TabBarTab)
            return QSize(140, alcada ? alcada() : sz.height());
        return QProxyStyle::sizeFromContents(ct, opt, sz, w);
    }
};

// Items of CLBPartsActives, 20 high: a selected item on light blue, the others on the
// list's colour, the text at the item's top-left corner, a focus frame in the list's
// colour.
class DelegatParts : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(o);
        initStyleOption(&opt, index);
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        const QColor llista = w ? colors::background(w) : colors::window();
        p->save();
        p->fillRect(opt.rect, (opt.state & QStyle::State_Selected) ? kBlauPestanya : llista);
        if (opt.features & QStyleOptionViewItem::HasCheckIndicator) {
            QStyleOptionViewItem check(opt);
            check.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w);
            check.state = check.state & ~QStyle::State_HasFocus;
            switch (opt.checkState) {
            case Qt::Checked: check.state |= QStyle::State_On; break;
            case Qt::PartiallyChecked: check.state |= QStyle::State_NoChange; break;
            case Qt::Unchecked: check.state |= QStyle::State_Off; break;
            }
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, p, w);
        }
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        p->setPen(opt.palette.color(QPalette::Text));
        p->drawText(text, Qt::AlignLeft | Qt::AlignTop, opt.text);
        if (opt.state & QStyle::State_HasFocus) {
            p->setPen(llista);
            p->drawRect(opt.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(o, index).width(), 20);
    }
};

QWidget* troba(QWidget* root, const QString& nom)
{
    return ui(root, nom);
}

} // namespace

QString titolPestanyaCentral(const QString& central, const QString& textECentral)
{
    const QString text = central.isEmpty() ? textECentral : central;
    auto te = [&text](const char* s) { return text.contains(QLatin1String(s)); };
    if (te("BC600") || te("BC216"))
        return QStringLiteral("BC600/BC216");
    if (te("AE/SA") || central.contains(QLatin1String("AGE")))
        return QStringLiteral("Aguilera");
    if (te("AE/C5"))
        return QStringLiteral("Aguilera");
    if (te("Puertas"))
        return pages::T("Accesos");
    if (te("Cofem") && !te("Cofem-A"))
        return central.contains(QLatin1String("CLVR")) ? QStringLiteral("CLVR") : QStringLiteral("K-CONECTA");
    for (const char* paraula : {"Urano", "Syncro", "Bosch", "AD300", "Supra", "Cofem-A", "Komttech", "ID3000",
                                "CCD-100", "Detnov", "AD600", "MA-2000", "JadeBird"})
        if (te(paraula))
            return QLatin1String(paraula);
    if (te("C-TecXFP"))
        return QStringLiteral("C-Tec XFP");
    return QString();
}

// Clicks on the labels and header panels, by their names.
class EditMarks::Filtre : public QObject {
public:
    explicit Filtre(EditMarks& m) : m_(m) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            auto* wd = qobject_cast<QWidget*>(o);
            if (me->button() == Qt::LeftButton && wd && wd->rect().contains(me->position().toPoint())) {
                const QString n = o->objectName();
                if (n == QLatin1String("LMac"))
                    m_.LMacClick();
                else if (n == QLatin1String("LCentral") || n == QLatin1String("Label142"))
                    m_.LCentralClick();
                else if (n == QLatin1String("PEntrades"))
                    m_.PEntradesClick();
                else if (n == QLatin1String("PSortides"))
                    m_.PSortidesClick();
                else if (n == QLatin1String("PSistema"))
                    m_.PSistemaClick();
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    EditMarks& m_;
};

EditMarks::EditMarks(Context& ctx, QWidget* root, ConfigModel& model)
    : ctx_(ctx), root_(root), model_(model), viu_(std::make_shared<int>(0)), filtre_(std::make_unique<Filtre>(*this))
{
}

EditMarks::~EditMarks()
{
    if (barra_)
        barra_->setStyle(nullptr);
}

QWidget* EditMarks::w(const char* nom) const
{
    return troba(root_, QString::fromLatin1(nom));
}

void EditMarks::wire()
{
    if (wired_)
        return;
    wired_ = true;
    std::weak_ptr<int> viu = viu_;
    Hooks& h = ctx_.hooks;
    h.PassarPanelProgramacio = [this, viu] { if (viu.lock()) PassarPanelProgramacio(); };
    h.MostraDesbloqueig = [this, viu] { if (viu.lock()) MostraDesbloqueig(); };
    QObject* ctxObj = filtre_.get();

    // Modified marks of the edits: every bound edit and the two hidden port fields.
    QList<QLineEdit*> edits = model_.punters.PunterEdit;
    for (const char* n : {"ETempsCom", "EBaudsCom"})
        if (auto* e = ui<QLineEdit>(root_, QLatin1String(n)))
            edits << e;
    for (QLineEdit* e : edits)
        if (e)
            QObject::connect(e, &QLineEdit::textChanged, ctxObj, [this, e] { EditChange(e); });
    for (const char* n : {"CBConfigADSLDHCP", "CBHexaCra"})
        if (auto* c = ui<QCheckBox>(root_, QLatin1String(n)))
            QObject::connect(c, &QCheckBox::clicked, ctxObj, [this, c] { CheckBoxClick(c); });
    if (auto* l = ui<QListWidget>(root_, QStringLiteral("CLBPartsActives"))) {
        l->setItemDelegate(new DelegatParts(l));
        QObject::connect(l, &QListWidget::itemClicked, ctxObj, [this] { CLBPartsActivesClick(); });
    }

    for (const char* n : {"EAdrecaCofem", "EAdrAD300", "EAdrID3000", "EAdrAD600", "EAdrCtec", "EAdrMA2000", "EAdrJadeBird"})
        installExitHandler(ui<QLineEdit>(root_, QLatin1String(n)), &EditMarks::EAdrecaCofemExit);
    installExitHandler(ui<QLineEdit>(root_, QStringLiteral("EAdrecaZafir")), &EditMarks::EAdrecaZafirExit);
    installExitHandler(ui<QLineEdit>(root_, QStringLiteral("ECodiProg")), &EditMarks::ECodiProgExit);
    if (auto* b = ui<QPushButton>(root_, QStringLiteral("BBPassword")))
        QObject::connect(b, &QPushButton::clicked, ctxObj, [this] { BBPasswordClick(); });

    for (const char* n : {"LMac", "LCentral", "Label142", "PEntrades", "PSortides", "PSistema"})
        if (QWidget* c = troba(root_, QLatin1String(n)))
            c->installEventFilter(filtre_.get());

    if (auto* tabs = ui<QTabWidget>(root_, QStringLiteral("PCProgramacio"))) {
        barra_ = tabs->tabBar();
        auto* estil = new EstilPestanyes;
        estil->titolCentral = [this] {
            return titolPestanyaCentral(ctx_.st.central, textDe(troba(root_, QStringLiteral("ECentral"))));
        };
        estil->alcada = [this] {
            QWidget* b = troba(root_, QStringLiteral("BBLlegirPag"));
            return b ? b->height() : 26;
        };
        estil_.reset(estil);
        barra_->setStyle(estil);
        // A tab chosen by the user, not one set by the program.
        QObject::connect(tabs, &QTabWidget::tabBarClicked, ctxObj, [this] {
            clicPestanya_ = true;
            QTimer::singleShot(0, filtre_.get(), [this] { clicPestanya_ = false; });
        });
        QObject::connect(tabs, &QTabWidget::currentChanged, ctxObj, [this] {
            if (clicPestanya_) {
                clicPestanya_ = false;
                PCProgramacioChange();
            }
        });
    }
    creaBloqueig();
}

// ---- Modified marks ------------------------------------------------------------------------

void EditMarks::EditChange(QLineEdit* edit)
{
    const State& st = ctx_.st;
    if (!edit || ctx_.status.busy() || !st.circuit || !edit->isModified())
        return;
    marcaModificat(ctx_.st, edit);
    edit->update();
}

void EditMarks::CheckBoxClick(QCheckBox* box)
{
    if (!box)
        return;
    if (colors::background(box) == colors::buttonFace()) {
        // A parameter the firmware refused cannot be ticked.
        const QSignalBlocker block(box);
        box->setChecked(false);
        return;
    }
    if (ctx_.status.busy() || !ctx_.st.circuit)
        return;
    marcaModificat(ctx_.st, box);
    box->update();
}

void EditMarks::CLBPartsActivesClick()
{
    QWidget* l = w("CLBPartsActives");
    if (!l || ctx_.status.busy() || !ctx_.st.circuit)
        return;
    marcaModificat(ctx_.st, l);
    l->update();
}

// ---- Field helpers -----------------------------------------------------------------------

void EditMarks::EAdrecaCofemExit(QLineEdit* edit)
{
    if (edit && edit->text().size() == 1)
        edit->setText(u'0' + edit->text());
}

void EditMarks::EAdrecaZafirExit(QLineEdit* edit)
{
    EAdrecaCofemExit(edit);
}

void EditMarks::ECodiProgExit(QLineEdit* edit)
{
    if (!edit)
        return;
    const int n = int(edit->text().size());
    if (n > 0 && n < 4) {
        edit->setFocus();
        ElMeuMessageDlg(kTitolAtencio, kCodiCurt, DlgType::Error, QMessageBox::Ok, {kCerrar});
    }
}

void EditMarks::BBPasswordClick()
{
    if (auto* e = ui<QLineEdit>(root_, QStringLiteral("EEMailPassword")))
        e->setEchoMode(e->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
}

static void faEditable(QLineEdit* e)
{
    if (!e)
        return;
    e->setReadOnly(false);
    e->setEnabled(true);
    e->setFocus();
}

void EditMarks::LMacClick()
{
    State& st = ctx_.st;
    if (st.picarMac < 10) {
        ++st.picarMac;
        return;
    }
    st.picarMac = 0;
    faEditable(ui<QLineEdit>(root_, QStringLiteral("EMAC")));
}

void EditMarks::LCentralClick()
{
    State& st = ctx_.st;
    if (st.picarCentral < 10) {
        ++st.picarCentral;
        return;
    }
    st.picarCentral = 0;
    faEditable(ui<QLineEdit>(root_, QStringLiteral("ECentral")));
}

// ---- Usuario sub-tabs --------------------------------------------------------------------

void EditMarks::capcalera(const char* nom, bool seleccionada)
{
    QWidget* c = w(nom);
    if (!c)
        return;
    QPalette p = c->palette();
    p.setColor(QPalette::Window, seleccionada ? kHotLight : kGrisPestanya);
    p.setColor(QPalette::WindowText, seleccionada ? kTextSeleccio : colors::windowText());
    c->setPalette(p);
    c->setAutoFillBackground(true);
    QFont f = c->font();
    f.setBold(seleccionada);
    f.setUnderline(seleccionada);
    c->setFont(f);
    c->update();
}

void EditMarks::PEntradesClick()
{
    posaText(w("PEntrades"), pages::T("ENTRADAS"));
    posaText(w("PSortides"), pages::T("SALIDAS"));
    posaText(w("PSistema"), pages::T("SISTEMA"));
    capcalera("PSortides", false);
    capcalera("PSistema", false);
    mostra(root_, QStringLiteral("PConfigSortides"), false);
    capcalera("PEntrades", true);
    mostra(root_, QStringLiteral("PEntrades"), true);
    alFront(root_, QStringLiteral("PConfigEntrades"));
}

void EditMarks::PSortidesClick()
{
    capcalera("PEntrades", false);
    capcalera("PSistema", false);
    mostra(root_, QStringLiteral("PConfigEntrades"), false);
    capcalera("PSortides", true);
    alFront(root_, QStringLiteral("PConfigSortides"));
}

void EditMarks::PSistemaClick()
{
    capcalera("PEntrades", false);
    capcalera("PSortides", false);
    mostra(root_, QStringLiteral("PConfigEntrades"), false);
    mostra(root_, QStringLiteral("PConfigSortides"), false);
    capcalera("PSistema", true);
}

static void mouEsquerra(QWidget* c, int x)
{
    if (c)
        c->move(x, c->y());
}

void EditMarks::PCProgramacioChange()
{
    auto* tabs = ui<QTabWidget>(root_, QStringLiteral("PCProgramacio"));
    if (!tabs)
        return;
    auto visible = [this](const char* n) {
        QWidget* c = w(n);
        return c && !c->isHidden();
    };
    const int actiu = tabs->currentIndex();
    if (actiu >= 0 && tabs->tabText(actiu) == pages::T("Usuario")) {
        QWidget* ent = w("PEntrades");
        QWidget* sor = w("PSortides");
        QWidget* sis = w("PSistema");
        if (visible("PEntradesNoDisp") && ctx_.st.circuittrobat) {
            if (ent)
                ent->hide();
            if (visible("PSortidesNoDisp")) {
                if (sor)
                    sor->hide();
                mouEsquerra(sis, 10);
                PSistemaClick();
            } else {
                if (sor)
                    sor->show();
                mouEsquerra(sor, 10);
                mouEsquerra(sis, 195);
                mostra(root_, QStringLiteral("LSortidesEnt"), false);
                mostra(root_, QStringLiteral("SGSortidesEnt"), false);
                PSortidesClick();
            }
        } else {
            for (auto [c, x] : {std::pair{ent, 10}, std::pair{sor, 195}, std::pair{sis, 380}})
                if (c) {
                    c->show();
                    mouEsquerra(c, x);
                }
            mostra(root_, QStringLiteral("LSortidesEnt"), true);
            mostra(root_, QStringLiteral("SGSortidesEnt"), true);
            PEntradesClick();
        }
    }
    if (QWidget* full = tabs->currentWidget())
        full->setFocus();
    for (const char* n : {"SGOperadores", "SGEntrades", "SGSortides", "SGSortidesTemps", "SGSortidesEnt", "SGTamper",
                          "SGAlim", "SGTest", "SGEntradesOpc", "SGSortidesOpc", "SGTamperOpc", "SGAlimOpc", "SGTestOpc",
                          "SGPerduaCOM", "SGCentralAgui", "SGLlistatZonesAgui", "SGCentralBC600", "SGHistoric",
                          "SGTelefons", "SGCra", "SGBCApp", "SGBoto1", "SGBoto2", "SGBoto3", "SGBoto4",
                          "SGCentralCofem", "SGCentralUrano", "SGCentralSyncro", "SGCentralAD300", "SGCentralSupra",
                          "SGCentralZafir", "SGCentralID3000", "SGCentralDetnovCCD", "SGCentralAD600", "SGCentralCtec",
                          "SGCentralMA2000", "SGCentralJadeBird"})
        if (auto* g = ui<QTableWidget>(root_, QLatin1String(n))) {
            g->clearSelection();
            g->setCurrentCell(-1, -1);
        }
}

// ---- Programming view without a read --------------------------------------------------------

void EditMarks::PassarPanelProgramacio()
{
    State& st = ctx_.st;
    if (st.panelmostrat == QLatin1String("Programacio"))
        return;
    st.panelmostrat = QStringLiteral("Programacio");
    for (const char* n : {"TSCentralAguilera", "TSCentralBC600", "TSPortes", "TSCentralCofem", "TSCentralUrano",
                          "TSCentralSyncro", "TSCentralAvenarBosch", "TSCentralAD300", "TSCentralSupra",
                          "TSCentralZafir", "TSCentralID3000", "TSCentralAD600", "TSCentralDetnov",
                          "TSCentralDetnovCCD", "TSCentralMA2000", "TSCentralCtec", "TSCentralJadeBird"})
        if (QWidget* ts = w(n))
            setTabVisible(ts, false);
    const QString& c = st.central;
    auto te = [&c](const char* s) { return c.contains(QLatin1String(s)); };
    const char* ts = nullptr;
    if (te("BC600") || te("BC216")) ts = "TSCentralBC600";
    else if (te("AE/SA") || te("AGE") || te("AE/C5")) ts = "TSCentralAguilera";
    else if (te("Puertas")) ts = "TSPortes";
    else if (te("Cofem") && !te("Cofem-A")) ts = "TSCentralCofem";
    else if (te("Urano")) ts = "TSCentralUrano";
    else if (te("Syncro")) ts = "TSCentralSyncro";
    else if (te("Bosch")) ts = "TSCentralAvenarBosch";
    else if (te("AD300")) ts = "TSCentralAD300";
    else if (te("Supra") || te("Komttech")) ts = "TSCentralSupra";
    else if (te("Cofem-A")) ts = "TSCentralZafir";
    else if (te("ID3000") || te("MA2000")) ts = "TSCentralID3000";
    else if (te("AD600")) ts = "TSCentralAD600";
    else if (te("C-TecXFP")) ts = "TSCentralCtec";
    // The models the list above leaves out get the tab the programming view gives them.
    else if (te("CCD-100")) ts = "TSCentralDetnovCCD";
    else if (te("Detnov")) ts = "TSCentralDetnov";
    else if (te("MA-2000")) ts = "TSCentralMA2000";
    else if (te("JadeBird")) ts = "TSCentralJadeBird";
    if (ts)
        if (QWidget* t = w(ts))
            setTabVisible(t, true);
    alFront(root_, QStringLiteral("PProgramacio"));
}

// ---- Programming lock ----------------------------------------------------------------------

void EditMarks::creaBloqueig()
{
    QWidget* area = troba(root_, QStringLiteral("PPantalles"));
    if (!area || troba(root_, QStringLiteral("PBloqueig")))
        return;
    auto* p = new QFrame(area);
    p->setObjectName(QStringLiteral("PBloqueig"));
    p->setFrameShape(QFrame::Panel);
    p->setAutoFillBackground(true);
    colors::setBackground(p, kFonsBloqueig);
    const QSize mida(420, 210);
    p->setGeometry(QRect(QPoint((area->width() - mida.width()) / 2, (area->height() - mida.height()) / 2), mida));

    auto* titol = new QLabel(QStringLiteral(" CODIGO DE PROGRAMACION"), p);
    titol->setObjectName(QStringLiteral("LBloqueigTitol"));
    QFont f = titol->font();
    f.setBold(true);
    titol->setFont(f);
    titol->setGeometry(10, 8, 400, 22);
    auto* text = new QLabel(QStringLiteral("El circuito está protegido y no se puede acceder a su programación. "
                                           "Para desbloquear entre el código de programación."),
                            p);
    text->setObjectName(QStringLiteral("LBloqueigText"));
    text->setWordWrap(true);
    text->setGeometry(10, 36, 400, 60);
    auto* codi = new QLineEdit(p);
    codi->setObjectName(QStringLiteral("ECodiDesbloqueig"));
    codi->setEchoMode(QLineEdit::Password);
    codi->setAlignment(Qt::AlignCenter);
    codi->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFF00; lineedit-password-character: 42; }"));
    codi->setGeometry(135, 104, 150, 26);
    auto* entrar = new QPushButton(QStringLiteral("Entrar"), p);
    entrar->setObjectName(QStringLiteral("BBDesbloqueigAcceptar"));
    entrar->setGeometry(90, 156, 110, 30);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), p);
    cancel->setObjectName(QStringLiteral("BBDesbloqueigCancellar"));
    cancel->setGeometry(220, 156, 110, 30);
    QObject* ctxObj = filtre_.get();
    QObject::connect(entrar, &QPushButton::clicked, ctxObj, [this] { BBDesbloqueigAcceptarClick(); });
    QObject::connect(cancel, &QPushButton::clicked, ctxObj, [this] { BBDesbloqueigCancellarClick(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), p);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, ctxObj, [this] { BBDesbloqueigCancellarClick(); });
    p->hide();
    PBloqueig_ = p;
}

void EditMarks::MostraDesbloqueig()
{
    alFront(root_, QStringLiteral("PEstat"));
    ctx_.status.setPanel(1, QString());
    if (auto* pb = ui<QProgressBar>(root_, QStringLiteral("PBEstat")))
        pb->hide();
    if (!PBloqueig_)
        return;
    auto* codi = PBloqueig_->findChild<QLineEdit*>(QStringLiteral("ECodiDesbloqueig"));
    if (codi)
        codi->clear();
    PBloqueig_->show();
    PBloqueig_->raise();
    if (codi)
        codi->setFocus();
}

void EditMarks::BBDesbloqueigAcceptarClick()
{
    if (!PBloqueig_)
        return;
    auto* codi = PBloqueig_->findChild<QLineEdit*>(QStringLiteral("ECodiDesbloqueig"));
    if (!codi)
        return;
    if (codi->text().size() <= 3) {
        codi->setFocus();
        ElMeuMessageDlgTemps(kTitolAtencio, kCodiCurt, DlgType::Error, QMessageBox::Ok, {kCerrar}, 5);
        return;
    }
    // The code goes to the communicator, which checks it; nothing of it is kept here.
    QString ordre = QStringLiteral("zq+cdp=") + codi->text();
    codi->clear();
    const QString comprovant = QStringLiteral("\r\nComprobando el código de acceso ... \r\n");
    if (!ctx_.remot()) {
        ctx_.escriu_port(u'\r' + ordre);
        ElMeuMessageDlgTemps(kTitolAtencio, comprovant, DlgType::Information, QMessageBox::Ok, {kCerrar}, 1);
        ctx_.escriu_port(QStringLiteral("\rzq+INf\r"));
    } else if (ctx_.remote) {
        ctx_.remote->Publica_MQTT(ctx_.remote->topic_publish_cfg(), ordre);
        ElMeuMessageDlgTemps(kTitolAtencio, comprovant, DlgType::Information, QMessageBox::Ok, {kCerrar}, 1);
        ctx_.remote->Publica_MQTT(ctx_.remote->topic_publish_cfg(), QStringLiteral("zq+INf"));
    }
    ordre.fill(u'*');
    PBloqueig_->hide();
}

void EditMarks::BBDesbloqueigCancellarClick()
{
    ctx_.st.protegit = true;
    if (PBloqueig_) {
        if (auto* codi = PBloqueig_->findChild<QLineEdit*>(QStringLiteral("ECodiDesbloqueig")))
            codi->clear();
        PBloqueig_->hide();
    }
}

} // namespace korvel
