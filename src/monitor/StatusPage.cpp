#include "core/NameIndex.h"
#include "monitor/StatusPage.h"
#include "config/PanelCatalog.h"
#include "core/ui/Ui.h"
#include "config/Colors.h"
#include "monitor/Imatges.h"
#include "monitor/PanelAdapter.h"
#include "core/ui/FormTexts.h"
#include "core/Tx.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>

namespace korvel {

using namespace colors;

namespace {


// Status bar texts the owner draw shows in the current language.
[[maybe_unused]] const char* const kTextsBarra[] = {Tx::mark("CONECTADO"), Tx::mark("Conectando"), Tx::mark("Leyendo")};

// Sets three palette roles so that labels, edits and buttons all take the colour through one call;
// fontColorOf reads back the Text role. A null widget is ignored, which lets callers pass a failed
// lookup.
void fontColor(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QColor fontColorOf(const QWidget* w)
{
    return w->palette().color(QPalette::Text);
}

// regleFont and Estat_Entrades compare this Base colour with the named colours to learn which
// state was painted before, so the back colour doubles as stored state.
QColor backColorOf(const QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

void setBold(QWidget* w, bool bold)
{
    QFont f = w->font();
    if (f.bold() != bold) {
        f.setBold(bold);
        w->setFont(f);
    }
}

QTextEdit* richEdit(const QString& name, QWidget* parent, const QRect& geo, const QString& text)
{
    auto* e = new QTextEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setGeometry(geo);
    e->setLineWrapMode(QTextEdit::NoWrap);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setPlainText(text);
    posaColorFons(e, colors::window());
    return e;
}

// The labels written before the tab of each value, per box.
struct Tabulats {
    const char* box;
    const char* labels[3];
};
// The box must equal an object name given in build(), or posaTabuladors skips the row without
// notice. Each row fills all three labels because the measuring loop reads all three.
const Tabulats kTabulats[] = {
    {"REEmpresa", {Tx::mark("Empresa: "), Tx::mark("Instalador: "), Tx::mark("Referencia: ")}},
    {"REEmpresa2", {Tx::mark("Identificador: "), "Firmware: ", "Hardware: "}},
    {"REGSM", {Tx::mark("   Operadora: "), "   Imei: ", "   SIM: "}},
};

// One tab stop just past the widest label (in the current language), so every value
// starts at the same place.
void posaTabuladors(QWidget* page)
{
    for (const Tabulats& t : kTabulats) {
        auto* e = page->findChild<QTextEdit*>(QString::fromLatin1(t.box));
        if (!e)
            continue;
        const QFontMetrics fm(e->font());
        int ample = 0;
        for (const char* l : t.labels)
            ample = std::max(ample, fm.horizontalAdvance(Tx::of(l)));
        // The added blank leaves a gap after the widest label; with 80 px of text and a 3 px blank
        // the stop is at 83. A text ending right on the stop could push its value on to the next
        // one.
        e->setTabStopDistance(ample + fm.horizontalAdvance(u' '));
    }
}

QLabel* label(const QString& name, const QString& text, QWidget* parent, const QRect& geo)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geo);
    return l;
}

QFrame* marker(const QString& name, QWidget* parent, const QRect& geo)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geo);
    posaColorFons(f, yellow);
    return f;
}

QProgressBar* gauge(const QString& name, QWidget* parent, const QRect& geo, int max)
{
    auto* g = new QProgressBar(parent);
    g->setObjectName(name);
    g->setGeometry(geo);
    // The maximum is in the caller's unit: raw readings up to 255 for the tamper gauge, whole
    // volts up to 30 for the supply. Highlight is the palette role that colours the filled part.
    g->setRange(0, max);
    g->setValue(0);
    g->setTextVisible(false);
    QPalette p = g->palette();
    p.setColor(QPalette::Highlight, lime);
    g->setPalette(p);
    return g;
}

void gaugeColor(QProgressBar* g, const QColor& c)
{
    QPalette p = g->palette();
    // The palette is replaced only on a real change, so repeated readings in the same state cost
    // no restyling.
    if (p.color(QPalette::Highlight) != c) {
        p.setColor(QPalette::Highlight, c);
        g->setPalette(p);
    }
}

QLabel* cover(const QString& name, QWidget* parent, const QRect& geo)
{
    auto* l = new QLabel(QString::fromUtf8(Tx::mark("NO DISPONIBLE")), parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(geo);
    l->setFrameShape(QFrame::StyledPanel);
    posaColorFons(l, colors::buttonFace());
    // Starts hidden; PintaREEstatES shows and raises it over the inputs or outputs it stands for.
    l->hide();
    return l;
}

// The number of a one-character state text, or -1.
int digit(const QString& s, bool* ok)
{
    // toInt takes longer texts as well, so "12" gives 12; callers must still check the range.
    const int v = s.toInt(ok);
    return *ok ? v : -1;
}

} // namespace

// ---------------------------------------------------------------------------------------

BotoImatge::BotoImatge(const QString& name, int image, QWidget* parent) : QToolButton(parent)
{
    setObjectName(name);
    setAutoRaise(true);
    setImageIndex(image);
}

void BotoImatge::setImageIndex(int index)
{
    // The index is also the button's state, read back by logSegueix and logTot; setting the same
    // one again returns early and loads no picture.
    if (index == image_)
        return;
    image_ = index;
    setIcon(QIcon(imatgeLlista2(index)));
}

void EtiquetaClicable::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    // Emitted on the press, not on the release, and for the left button only.
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

double voltsAlimentacio(int raw)
{
    // Linear conversion of a raw reading: 112 gives 112 * 0.1186 + 0.4 = 13.68 V. A reading of 0
    // gives 0.4 V, not 0.
    return raw * 0.1186 + 0.4;
}

QString textVolts(double v)
{
    // Three significant digits with a decimal comma and no trailing zeros: 13.6832 gives "13,7"
    // and 12.0 gives "12".
    return QString::number(v, 'g', 3).replace(u'.', u',');
}

QString textVolts1(double v)
{
    // One fixed decimal, unlike textVolts: 12.0 gives "12,0", so threshold labels keep their
    // decimal.
    return QString::number(v, 'f', 1).replace(u'.', u',');
}

int midaLletraBarra(int dpi)
{
    // Fewer points at higher density make the text grow less than the screen scale: 11 points at
    // 96 dpi are about 15 px, 8 points at 168 dpi about 19 px. Densities not listed get 9 points.
    switch (dpi) {
    case 96: return 11;
    case 120: return 10;
    case 144: return 9;
    case 168: return 8;
    default: return 9;
    }
}

QFont lletraBarra(const QWidget* panel)
{
    QFont f = panel->font();
    f.setBold(true);
    f.setPointSize(midaLletraBarra(panel->logicalDpiX()));
    return f;
}

int alcadaPanellBarra(const QWidget* panel)
{
    // Measured with the font SBEstatDrawPanel draws with, so both must keep using lletraBarra. The
    // height is that of the taller of text and picture, each counted from its own top offset, plus
    // 2 px.
    const QFontMetrics fm(lletraBarra(panel));
    return std::max(kBarraTextY + fm.height(), kBarraImatgeY + kBarraImatgeMida) + 2;
}

namespace {
// Brand text of panel 2; empty when no model of the catalogue has a brand for it.
QString textMarca(const PanelModel& m, const QString& c, int connex, const PanelRegistry* makes)
{
    BrandText b{QString::fromLatin1(m.brand)};
    if (makes)
        makes->brandText(QLatin1String(m.model), c, connex, b);
    return QStringLiteral("  Korvel") + QString(b.buits, u' ') + b.marca;
}
} // namespace

AspectePanell aspectePanell(int panel, bool connectat, int connex, const QString& central, const PanelRegistry* makes)
{
    AspectePanell a;
    switch (panel) {
    case 0:
        if (connectat) {
            a.brush = lime;
            a.image = kImatgeConnectat;
        } else {
            a.brush = silver;
            a.image = kImatgeSenseConnexio;
        }
        break;
    case 1:
        a.brush = silver;
        break;
    default:
        if (connex == 1 || connex == 2) {
            a.brush = connex == 1 ? orange : oliveBar;
            a.image = connex == 1 ? kImatgeCentralDesconnectada : kImatgeCentralConnectada;
            a.lamps = 1;
            const PanelModel* m = catalog::forBrand(central);
            if (m) {
                a.canviaText = true;
                a.text = textMarca(*m, central, connex, makes);
            }
            a.aguiAlarma = connex == 1 && makes && makes->alarmOnLinkLost(central);
        } else {
            a.brush = silver;
            a.canviaText = true;
            a.text = QStringLiteral("  ");
            a.lamps = 0;
        }
        break;
    }
    return a;
}

// ---------------------------------------------------------------------------------------

StatusPage::StatusPage(Context& ctx, QWidget* parent) : QLabel(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("PEstat"));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QFont f = font();
    f.setPointSize(20);
    f.setBold(true);
    setFont(f);
    // The size has to be set before build(), which ends by laying out both halves from the page's
    // current width and height.
    if (parent)
        setGeometry(parent->rect());
    else
        resize(761, 571);
    build();
    connectaBarraEstat();
}

QWidget* StatusPage::w(const QString& name) const
{
    // Searches the whole window, for shell widgets outside the page such as the bar panels and
    // lamps; control() searches the page itself. Several callers use the result of control()
    // without a null test, so the names given in build() must not change without them.
    return ui(ctx_.window, name);
}

QWidget* StatusPage::control(const QString& name) const
{
    return troba<QWidget>(const_cast<StatusPage*>(this), name);
}

QLineEdit* StatusPage::entrada(int n) const
{
    // Numbers start at 1: entrada(1) is EE1, while 0 and 17 give null, which Estat_Entrades
    // accepts. sortida() works the same way for 1 to 4 with Estat_Sortides.
    return n >= 1 && n <= 16 ? EE_[n - 1] : nullptr;
}

QLineEdit* StatusPage::sortida(int n) const
{
    return n >= 1 && n <= 4 ? ES_[n - 1] : nullptr;
}

void StatusPage::build()
{
    // The page's own caption is bold at 20 points; its controls are not: weight and size
    // are set here so that neither is inherited.
    QFont normal = QApplication::font();
    normal.setPointSize(9);
    normal.setBold(false);

    PEstatES_ = new QFrame(this);
    PEstatES_->setObjectName(QStringLiteral("PEstatES"));
    PEstatES_->setFont(normal);
    posaColorFons(PEstatES_, lightBlue);
    QWidget* es = PEstatES_;

    // Identity: one box above the other, each as wide as the half, so that a company,
    // a reference, an identifier and a firmware text show whole after their labels.
    QTextEdit* emp = richEdit(QStringLiteral("REEmpresa"), es, QRect(4, 4, 374, 52), QString());
    QTextEdit* emp2 = richEdit(QStringLiteral("REEmpresa2"), es, QRect(4, 58, 374, 52), QString());
    richEdit(QStringLiteral("REGPRS"), es, QRect(4, 114, 374, 22), QStringLiteral(" GPRS: "));
    richEdit(QStringLiteral("READSL"), es, QRect(4, 138, 374, 22), QStringLiteral(" ADSL: "));
    richEdit(QStringLiteral("RECOM"), es, QRect(4, 162, 374, 22), QStringLiteral(" COM: "));
    richEdit(QStringLiteral("REGSM"), es, QRect(4, 188, 374, 98), QStringLiteral("GSM: "));
    richEdit(QStringLiteral("REInterCentral"), es, QRect(4, 288, 374, 22), QString())->hide();
    // The callback rewrites both boxes whole and then measures the tab stops again, since label
    // widths change with the language. It is registered after REGSM exists because posaTabuladors
    // looks that box up too.
    textDeFormulari(emp, [emp, emp2, es] {
        emp->setPlainText(Tx::tr("Empresa") + u'\n' + Tx::tr("Instalador") + u'\n' + Tx::tr("Referencia"));
        emp2->setPlainText(Tx::tr("Identificador") + QStringLiteral("\nFirmware\nHardware"));
        posaTabuladors(es);
    });

    label(QStringLiteral("LTamper"), QString::fromUtf8(Tx::mark(" TAMPER : ")), es, QRect(4, 314, 114, 16));
    // Tamper() and Alimentacio() place their markers as level * 150 / range, so this 150 px width
    // and the ranges 255 and 30 are repeated there and must change together.
    GTamper_ = gauge(QStringLiteral("GTamper"), es, QRect(120, 315, 150, 14), 255);
    marker(QStringLiteral("STamperRest"), es, QRect(120, 311, 2, 22));
    marker(QStringLiteral("STamperDisp"), es, QRect(268, 311, 2, 22));
    label(QStringLiteral("LTamperRest"), QString::fromUtf8(Tx::mark("Osc.")), es, QRect(110, 333, 44, 16));
    label(QStringLiteral("LTamperDisp"), QString::fromUtf8(Tx::mark("Luz")), es, QRect(258, 333, 44, 16));

    label(QStringLiteral("LAlim"), QString::fromUtf8(Tx::mark(" ALIMENTACIÓN : ")), es, QRect(4, 352, 114, 16));
    GAlimentacio_ = gauge(QStringLiteral("GAlimentacio"), es, QRect(120, 353, 150, 14), 30);
    marker(QStringLiteral("Srestbat"), es, QRect(120, 349, 2, 22));
    marker(QStringLiteral("SFunbat"), es, QRect(268, 349, 2, 22));
    label(QStringLiteral("LRestBat"), QString::fromUtf8(Tx::mark("Insuf.")), es, QRect(90, 371, 64, 16));
    label(QStringLiteral("LFunBat"), QString::fromUtf8(Tx::mark("Bien")), es, QRect(258, 371, 64, 16));
    label(QStringLiteral("LVAlim"), QStringLiteral("- V"), es, QRect(278, 352, 60, 16));

    auto* act = new QFrame(es);
    act->setObjectName(QStringLiteral("PESActivades"));
    act->setGeometry(4, 390, 374, 148);
    posaColorFons(act, paleBlue);
    label(QStringLiteral("LSortides"), QString::fromUtf8(Tx::mark("SALIDAS")), act, QRect(4, 2, 120, 16));
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(act);
        textDeFormulari(e, [e, i] {
            // The field shows the translated name, while the kNomSortida property keeps the
            // untranslated one, so code that needs the name does not depend on the language shown.
            e->setText(Tx::tr("Salida %1").arg(i + 1));
            e->setProperty(kNomSortida, QStringLiteral("Salida %1").arg(i + 1));
        });
        e->setObjectName(QStringLiteral("ES%1").arg(i + 1));
        e->setProperty("Tag", i + 1);
        e->setReadOnly(true);
        e->setGeometry(4 + i * 92, 19, 88, 20);
        // The filter turns a press on this field into sortidaClicada with the output number,
        // counted from 1 like the Tag.
        e->installEventFilter(this);
        ES_[i] = e;
    }
    label(QStringLiteral("LEntrades"), QString::fromUtf8(Tx::mark("ENTRADAS")), act, QRect(4, 42, 120, 16));
    for (int i = 0; i < 16; ++i) {
        auto* e = new QLineEdit(act);
        e->setObjectName(QStringLiteral("EE%1").arg(i + 1));
        e->setReadOnly(true);
        // Four fields to a row: i = 5 is column 1, row 1, which puts EE6 at x 96, y 81.
        e->setGeometry(4 + (i % 4) * 92, 59 + (i / 4) * 22, 88, 20);
        EE_[i] = e;
    }
    // The two covers together fill the area of PESActivades, 40 + 108 = 148 px high. They are its
    // siblings, not its children, so they can still show when that frame is hidden.
    cover(QStringLiteral("PSortidesNoDisp"), es, QRect(4, 390, 374, 40));
    cover(QStringLiteral("PEntradesNoDisp"), es, QRect(4, 430, 374, 108));

    // The two command buttons beside the gauges, in a holder of their own: their
    // pictures stay through the screen reset, which empties the buttons placed on the
    // page itself.
    auto* ordres = new QWidget(es);
    ordres->setObjectName(QStringLiteral("PBotonsEstat"));
    ordres->setGeometry(306, 312, 72, 34);
    auto* reset = new QToolButton(ordres);
    reset->setObjectName(QStringLiteral("BBReset"));
    reset->setToolTip(QString::fromUtf8(Tx::mark("Reset")));
    reset->setGeometry(2, 1, 32, 32);
    reset->setIconSize(QSize(16, 16));
    connect(reset, &QToolButton::clicked, this, [this] { BBResetClick(); });
    auto* cra = new QToolButton(ordres);
    cra->setObjectName(QStringLiteral("BBCRA"));
    cra->setToolTip(QString::fromUtf8(Tx::mark("Envío a la CRA")));
    cra->setGeometry(38, 1, 32, 32);
    cra->setIconSize(QSize(16, 16));
    connect(cra, &QToolButton::clicked, this, [this] { BBCRAClick(); });

    PEstatES2_ = new QFrame(this);
    PEstatES2_->setObjectName(QStringLiteral("PEstatES2"));
    PEstatES2_->setFont(normal);
    posaColorFons(PEstatES2_, buttonShadow());
    // Installed before the first child is made, so the filter sees every widget added to the right
    // half from here on, brand views included.
    PEstatES2_->installEventFilter(this);

    PEstatKorvel_ = new QFrame(PEstatES2_);
    PEstatKorvel_->setObjectName(QStringLiteral("PEstatKorvel"));
    auto* titol = new EtiquetaClicable(QString::fromUtf8(Tx::mark("ESTADO GENERAL")), PEstatKorvel_);
    titol->setObjectName(QStringLiteral("LEstatKorvel"));
    titol->setGeometry(4, 4, 180, 20);
    posaColorFons(titol, lightBlue);
    connect(titol, &EtiquetaClicable::clicked, this, [this] { LEstatKorvelClick(); });
    auto* esborra = new QToolButton(PEstatKorvel_);
    esborra->setObjectName(QStringLiteral("BEsborra"));
    esborra->setText(QStringLiteral("X"));
    esborra->setGeometry(188, 2, 24, 24);
    connect(esborra, &QToolButton::clicked, this, [this] { BEsborraClick(); });
    // Starting with this picture means the log follows its end from the beginning, because
    // logSegueix reads the state from the picture.
    BPara_ = new BotoImatge(QStringLiteral("BPara"), kImatgeSegueix, PEstatKorvel_);
    BPara_->setGeometry(214, 2, 24, 24);
    connect(BPara_, &QToolButton::clicked, this, [this] { BParaClick(); });
    BTot_ = new BotoImatge(QStringLiteral("BTot"), kImatgeFiltrat, PEstatKorvel_);
    BTot_->setGeometry(240, 2, 24, 24);
    // Hidden until LEstatKorvelClick has counted enough clicks on the title.
    BTot_->hide();
    connect(BTot_, &QToolButton::clicked, this, [this] { BTotClick(); });
    MDataHora_ = new QPlainTextEdit(PEstatKorvel_);
    MDataHora_->setObjectName(QStringLiteral("MDataHora"));
    MDataHora_->setReadOnly(true);
    MDataHora_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MDataHora_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textDeFormulari(MDataHora_, [m = MDataHora_] {
        m->setPlainText(Tx::tr("Fecha: ") + QString(21, u' ') + Tx::tr("Hora: ").trimmed());
    });
    REKorvel_ = new QTextEdit(PEstatKorvel_);
    REKorvel_->setObjectName(QStringLiteral("REKorvel"));
    REKorvel_->setReadOnly(true);
    REKorvel_->setLineWrapMode(QTextEdit::NoWrap);
    REKorvel_->document()->setMaximumBlockCount(5000);   // the last events only
    REKorvel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    posaColorFons(REKorvel_, paleBlue);
    connect(REKorvel_, &QTextEdit::textChanged, this, [this] { REKorvelChange(); });
    PEstatKorvel_->installEventFilter(this);

    // Lays the page out once now, without waiting for a real resize event; every child used by the
    // layout exists by this point.
    resizeEvent(nullptr);
}

void StatusPage::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    // The constructor's setFont can raise a FontChange before build() has made PEstatES_, hence
    // the pointer test. Tab stops are in pixels and have to follow the font.
    if (e->type() == QEvent::FontChange && PEstatES_)
        posaTabuladors(PEstatES_);
}

void StatusPage::resizeEvent(QResizeEvent* e)
{
    // build() calls this with null, and the base class must only get a real event.
    if (e)
        QLabel::resizeEvent(e);
    // 382 is the 374 px box width plus 4 px on each side. The left half keeps it at any page size,
    // and the right half takes what is left, down to 0.
    const int wES = 382;
    PEstatES_->setGeometry(0, 0, wES, height());
    PEstatES2_->setGeometry(wES, 0, std::max(0, width() - wES), height());
    layoutES2();
}

// The shown brand view sits at the top of the right half, the event log below it;
// with no brand view shown the log fills the half.
void StatusPage::layoutES2()
{
    // Moving or resizing a brand view below sends a Resize event through eventFilter, which calls
    // this method again; the flag stops that recursion.
    if (layingOut_)
        return;
    layingOut_ = true;
    const QRect area = PEstatES2_->rect();
    int top = 0;
    for (QObject* o : PEstatES2_->children()) {
        auto* v = qobject_cast<QWidget*>(o);
        // isHidden asks about the view's own flag, so a view meant to be shown still counts while
        // the page itself is not visible. The log frame is skipped because it is placed last, from
        // the result.
        if (!v || v == PEstatKorvel_ || v->isHidden())
            continue;
        v->move(0, 0);
        // Only a view that is too wide or has no width is resized. With a 379 px area a 400 px
        // view becomes 379 and a 300 px view stays as it is.
        if (v->width() > area.width() || v->width() == 0)
            v->resize(area.width(), v->height());
        // Several shown views share the same corner, so the tallest decides where the log begins.
        top = std::max(top, v->height());
    }
    // Keeps 120 px for the log: in a 571 px area a 500 px view puts the log at 451. When the area
    // is less than 120 px high the result is 0 and the log takes all of it.
    if (top > area.height() - 120)
        top = std::max(0, area.height() - 120);
    PEstatKorvel_->setGeometry(0, top, area.width(), area.height() - top);
    layingOut_ = false;
}

bool StatusPage::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Paint:
        // The position in barPanels_ is the panel number. Returning true suppresses the widget's
        // own painting, so SBEstatDrawPanel has to draw the background too.
        if (const int i = barPanels_.indexOf(qobject_cast<QWidget*>(o)); i >= 0) {
            auto* pw = static_cast<QWidget*>(o);
            QPainter p(pw);
            SBEstatDrawPanel(pw, i, p, pw->rect());
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        for (int i = 0; i < 4; ++i)
            if (o == ES_[i]) {
                // Any mouse button counts. The press is consumed here, so the line edit does not
                // get it for its cursor or selection.
                emit sortidaClicada(i + 1);
                return true;
            }
        break;
    case QEvent::ChildAdded:
        // Each widget added to the right half is watched from its arrival, so that later showing,
        // hiding or resizing it triggers the layout. It may still be under construction at this
        // moment, so nothing beyond its QWidget part may be used.
        if (o == PEstatES2_)
            if (auto* c = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
                c->installEventFilter(this);
        break;
    case QEvent::ChildRemoved:
        if (o == PEstatES2_)
            layoutES2();
        break;
    // The ToParent events also arrive while the page is not on screen, so a view switched in the
    // background is laid out at once.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Resize:
        if (o == PEstatKorvel_) {
            if (e->type() == QEvent::Resize) {
                const QRect r = PEstatKorvel_->rect();
                // The date line takes y 28 to 52 and the log starts at 56; taking 60 from the
                // height leaves 4 px free at the bottom. The clamps keep sizes from going negative
                // when the frame is tiny.
                MDataHora_->setGeometry(4, 28, std::max(0, r.width() - 8), 24);
                REKorvel_->setGeometry(4, 56, std::max(0, r.width() - 8), std::max(0, r.height() - 60));
            }
        } else if (o == PEstatES2_) {
            if (e->type() == QEvent::Resize)
                layoutES2();
        } else if (auto* v = qobject_cast<QWidget*>(o); v && v->parentWidget() == PEstatES2_) {
            layoutES2();
        }
        break;
    default:
        break;
    }
    return QLabel::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------
// Link state boxes

namespace {
// Font rule of the GPRS, ADSL and COM boxes, by their back colour.
void regleFont(QWidget* box)
{
    // Reads the colour back from the box, so the box must be painted first. After an unknown state
    // the box still has its former colour and the font goes on matching it.
    const QColor back = backColorOf(box);
    if (back == colors::window()) {
        fontColor(box, blue);
        setBold(box, false);
    } else if (back == silver) {
        fontColor(box, black);
        setBold(box, true);
    } else if (back == lime) {
        fontColor(box, black);
        setBold(box, false);
    } else {
        fontColor(box, white);
        setBold(box, false);
    }
}

// One row per state, at the index of its digit. The text is kept untranslated and goes through
// Tx::of when painted, so a static table still follows a language change.
struct EstatCaixa {
    QColor color;
    const char* text;
};
} // namespace

// One state box: its colour and text from a table of seven states.
static void pintaCaixa(QWidget* box, const EstatCaixa (&t)[7], const QString& estat, const QString& prefix)
{
    bool ok = false;
    const int d = digit(estat, &ok);
    QString text;
    // A text that is not a number from 0 to 6 keeps the colour and shows the prefix alone. For
    // GPRS, "6" paints lime with "CONECTADO A RECEPTORA", while "7" leaves only " GPRS: ".
    if (ok && d >= 0 && d <= 6) {
        posaColorFons(box, t[d].color);
        text = Tx::of(t[d].text);
    }
    regleFont(box);
    posaLinia(box, 0, prefix + text);
    box->update();
}

void StatusPage::PintaREEstatGPRS(const QString& estat)
{
    static const EstatCaixa t[] = {{silver, Tx::mark("DESACTIVADO")},     {red, Tx::mark("Buscando módulo")},
                                   {red, Tx::mark("Buscando SIM")},       {orange, Tx::mark("Registrándose")},
                                   {orange, Tx::mark("CONECTADO A LA RED")}, {green, Tx::mark("CONECTADO A INTERNET")},
                                   {lime, Tx::mark("CONECTADO A RECEPTORA")}};
    pintaCaixa(control(QStringLiteral("REGPRS")), t, estat, QStringLiteral(" GPRS: "));
}

void StatusPage::PintaREEstatADSL(const QString& estat)
{
    // States 1 to 3 look alike on ADSL but still need their own rows, because the digit is used as
    // the index.
    static const EstatCaixa t[] = {{silver, Tx::mark("DESACTIVADO")},       {red, Tx::mark("SIN   CONEXION")},
                                   {red, Tx::mark("SIN   CONEXION")},       {red, Tx::mark("SIN   CONEXION")},
                                   {orange, Tx::mark("SIN CONEXIÓN A RECEPTORA")}, {green, Tx::mark("CONECTADO A INTERNET")},
                                   {lime, Tx::mark("CONECTADO A RECEPTORA")}};
    pintaCaixa(control(QStringLiteral("READSL")), t, estat, QStringLiteral(" ADSL: "));
}

void StatusPage::PintaREEstatCOM(const QString& estat)
{
    // Besides painting the box this stores the link state that drives status bar panel 2: digits 0
    // and 1 give 0, 2 gives 1, 3 gives 2. Other numbers keep the stored state and show only the
    // prefix.
    State& st = ctx_.st;
    QWidget* box = control(QStringLiteral("RECOM"));
    QWidget* inter = control(QStringLiteral("REInterCentral"));
    bool ok = false;
    const int d = digit(estat, &ok);
    // Without a number nothing but the font rule is applied; text, link state and status bar stay
    // as they were.
    if (!ok) {
        regleFont(box);
        return;
    }
    QString text;
    switch (d) {
    case 0:
        posaColorFons(box, silver);
        text = Tx::tr("DESACTIVADO");
        st.connex_korvel_Agui = 0;
        inter->hide();
        break;
    case 1:
        posaColorFons(box, silver);
        text = Tx::tr("Central no programada");
        st.connex_korvel_Agui = 0;
        inter->hide();
        break;
    case 2:
        posaColorFons(box, red);
        text = st.central.toUpper() + QStringLiteral(" ") + Tx::tr("desconectado");
        st.connex_korvel_Agui = 1;
        inter->hide();
        break;
    case 3:
        posaColorFons(box, lime);
        text = st.central.toUpper() + QStringLiteral(" ") + Tx::tr("CONECTADA");
        st.connex_korvel_Agui = 2;
        st.tempsRXAgui = 8;
        st.tempsTXAgui = 8;
        ctx_.status.setLamp(QStringLiteral("ComLedRXAgui"), true);
        ctx_.status.setLamp(QStringLiteral("ComLedTXAgui"), true);
        break;
    default:
        break;
    }
    regleFont(box);
    posaLinia(box, 0, QStringLiteral(" ") + QStringLiteral("COM: ") + text);
    box->update();
    // The owner draw rewrites the panel from the new link state.
    setPanel(2, QString());
    // Comes after the link state is stored and panel 2 emptied: the paint it asks for compares the
    // empty text with the new one and writes the new one.
    refrescaBarra();
}

void StatusPage::refrescaBarra()
{
    for (QWidget* p : barPanels_)
        if (p)
            p->update();
}

void StatusPage::PintaREEstatES(const QString& estat)
{
    QWidget* act = control(QStringLiteral("PESActivades"));
    QWidget* entrades = control(QStringLiteral("PEntradesNoDisp"));
    QWidget* sortides = control(QStringLiteral("PSortidesNoDisp"));
    QWidget* lEntrades = control(QStringLiteral("LEntrades"));
    // An empty state takes both covers away and leaves PESActivades as it was.
    if (estat.isEmpty()) {
        for (QWidget* c : {entrades, sortides}) {
            c->hide();
            c->lower();
        }
        return;
    }
    // Only the first character decides, so a longer text beginning with 1 acts like "1".
    // Characters without a case change nothing.
    switch (estat[0].unicode()) {
    case u'0':
        act->hide();
        posaText(entrades, Tx::tr("DESACTIVADO"));
        posaText(sortides, Tx::tr("DESACTIVADO"));
        posaColorFons(entrades, silver);
        for (QWidget* c : {entrades, sortides}) {
            c->show();
            c->raise();
        }
        break;
    case u'1': {
        sortides->hide();
        const QString& c = ctx_.st.central;
        // With a panel name set that does not contain "Puertas", the inputs are hidden under a
        // textless cover in the pale blue of the frame behind, so the area looks empty. Otherwise
        // the sixteen inputs and their caption are shown.
        if (!c.isEmpty() && !c.contains(QLatin1String("Puertas"))) {
            posaText(entrades, QString());
            posaColorFons(entrades, paleBlue);
            entrades->show();
            entrades->raise();
            lEntrades->hide();
        } else {
            entrades->hide();
            lEntrades->show();
        }
        act->show();
        break;
    }
    case u'F':
        act->hide();
        for (QWidget* c : {entrades, sortides}) {
            posaText(c, Tx::tr("NO DISPONIBLE"));
            c->show();
            c->raise();
        }
        break;
    default:
        break;
    }
}

void StatusPage::Estat_Entrades(QLineEdit* E, const QString& s)
{
    if (!E)
        return;
    if (s == QLatin1String("0") || s == QLatin1String("1")) {
        posaColorFons(E, s == QLatin1String("0") ? green : red);
        fontColor(E, colors::window());
        return;
    }
    // For any other text the last known state is kept in a paler tone: red becomes pale red and
    // green pale green. A second such text finds neither full colour and leaves the pale one
    // alone.
    const QColor back = backColorOf(E);
    if (back == red)
        posaColorFons(E, paleRed);
    else if (back == green)
        posaColorFons(E, paleGreen);
    fontColor(E, windowText());
}

void StatusPage::Estat_Sortides(QLineEdit* EE, const QString& s)
{
    if (!EE)
        return;
    // Only "1" marks the output as active; "0" and unknown texts both store false. The property
    // holds the state apart from the colour, which an unknown text replaces without keeping a
    // trace of the earlier one.
    EE->setProperty(kSortidaActivada, s == QLatin1String("1"));
    if (s == QLatin1String("0") || s == QLatin1String("1")) {
        posaColorFons(EE, s == QLatin1String("0") ? green : red);
        fontColor(EE, colors::window());
        return;
    }
    posaColorFons(EE, inactiveCaption);
    fontColor(EE, windowText());
}

// ---------------------------------------------------------------------------------------
// Gauges

namespace {
// A marker offset computed in 64 bits, kept within a widget coordinate.
int enPixels(qint64 v)
{
    // The bound of 2^28 lies well inside int, so adding the gauge's left edge afterwards cannot
    // overflow, however large a received level is.
    return int(std::clamp<qint64>(v, -(1 << 28), 1 << 28));
}

// A threshold label as wide as its text.
void ajustaEtiqueta(QWidget* l, const QString& text)
{
    posaText(l, text);
    // The width must be right before separaEtiquetes runs, as that compares label edges. The
    // larger of the size hint and the measured text plus 2 px is used.
    l->resize(std::max(l->sizeHint().width(), QFontMetrics(l->font()).horizontalAdvance(text) + 2), l->height());
}

// The two threshold labels of a gauge keep their places unless they would cover each
// other: then the right one moves just past the left one, and both move left when that
// passes `limit`.
void separaEtiquetes(QWidget* a, QWidget* b, int limit)
{
    // The thresholds can come in either order, so left and right are decided by position, not by
    // argument.
    QWidget* esq = a->x() <= b->x() ? a : b;
    QWidget* dre = esq == a ? b : a;
    constexpr int kEspai = 4;
    if (esq->x() + esq->width() + kEspai <= dre->x())
        return;
    dre->move(esq->x() + esq->width() + kEspai, dre->y());
    // With a limit of 160, labels 30 px wide at 110 and 130: the right one moves to 144 and would
    // end at 174, which is 14 too far, so they end up at 96 and 130. The left one stops at 0, and
    // then the right one may pass the limit.
    const int sobra = dre->x() + dre->width() - limit;
    if (sobra > 0) {
        esq->move(std::max(0, esq->x() - sobra), esq->y());
        dre->move(esq->x() + esq->width() + kEspai, dre->y());
    }
}
} // namespace

void StatusPage::Tamper(const QString& estat, int tam, int nivelldisp, int nivellrest)
{
    // The captions copy the font colour of REGSM, so recolouring that box recolours them at the
    // next reading.
    const QColor ref = fontColorOf(control(QStringLiteral("REGSM")));
    for (const char* n : {"LTamper", "LTamperRest", "LTamperDisp"})
        fontColor(control(QString::fromLatin1(n)), ref);
    gaugeColor(GTamper_, estat == QLatin1String("1") ? red : lime);
    GTamper_->setValue(std::clamp(tam, 0, 255));
    const int left = GTamper_->x();
    auto place = [&](const char* mark, const char* lab, int level) {
        QWidget* m = control(QString::fromLatin1(mark));
        QWidget* l = control(QString::fromLatin1(lab));
        // On the 0 to 255 scale a level of 128 lies 128 * 150 / 255 = 75 px from the gauge's left
        // edge and reads "50%", both cut to whole numbers. The product is made in 64 bits so that
        // a huge level does not overflow.
        m->move(left + enPixels(qint64(level) * 150 / 255), m->y());
        l->move(m->x() - 10, l->y());
        ajustaEtiqueta(l, QString::number(qint64(level) * 100 / 255) + QStringLiteral("%"));
        return l;
    };
    QWidget* rest = place("STamperRest", "LTamperRest", nivellrest);
    QWidget* disp = place("STamperDisp", "LTamperDisp", nivelldisp);
    // The command buttons sit right of the tamper gauge.
    const QWidget* botons = control(QStringLiteral("PBotonsEstat"));
    separaEtiquetes(rest, disp, botons ? botons->x() - 2 : PEstatES_->width() - 4);
}

void StatusPage::Alimentacio(const QString& estat, int alim, int nivelldisp, int nivellrest)
{
    const QColor ref = fontColorOf(control(QStringLiteral("REGSM")));
    for (const char* n : {"LAlim", "LRestBat", "LFunBat", "LVAlim"})
        fontColor(control(QString::fromLatin1(n)), ref);
    gaugeColor(GAlimentacio_, estat == QLatin1String("1") ? red : lime);
    const double v = voltsAlimentacio(alim);
    posaText(control(QStringLiteral("LVAlim")), textVolts(v) + QStringLiteral(" V"));
    // The bar counts whole volts, so a raw 112, 13.68 V, fills it to 14, while the label beside it
    // keeps the decimal. Readings above 30 V fill the gauge.
    GAlimentacio_->setValue(std::clamp(int(std::nearbyint(v)), 0, 30));
    const int left = GAlimentacio_->x();
    auto place = [&](const char* mark, const char* lab, int level, int gap, const QString& prefix) {
        QWidget* m = control(QString::fromLatin1(mark));
        QWidget* l = control(QString::fromLatin1(lab));
        const double lv = voltsAlimentacio(level);
        // The threshold is rounded to whole volts first, then drawn at 5 px per volt: a raw 95 is
        // 11.67 V, so the marker is 60 px in, while its label reads 11,7V. The gap sets how far
        // left of the marker the label starts.
        m->move(left + enPixels(qint64(std::nearbyint(lv)) * 150 / 30), m->y());
        l->move(m->x() - gap, l->y());
        ajustaEtiqueta(l, prefix + textVolts1(lv) + QStringLiteral("V"));
        return l;
    };
    QWidget* rest = place("Srestbat", "LRestBat", nivellrest, 30, Tx::tr("I: "));
    QWidget* disp = place("SFunbat", "LFunBat", nivelldisp, 10, Tx::tr("B: "));
    separaEtiquetes(rest, disp, PEstatES_->width() - 4);
}

// ---------------------------------------------------------------------------------------
// Status bar

QString StatusPage::panel(int i) const
{
    return ctx_.status.panel(i);
}

void StatusPage::setPanel(int i, const QString& text)
{
    ctx_.status.setPanel(i, text);
}

void StatusPage::connectaBarraEstat()
{
    for (int i = 0; i < 3; ++i) {
        QWidget* p = w(QStringLiteral("SBEstatPanel%1").arg(i));
        // Panels already connected are skipped, so this can be called again to pick up ones not
        // found earlier.
        if (!p || barPanels_.contains(p))
            continue;
        // Padding with nulls keeps the list index equal to the panel number: if only panel 2 is
        // found, entries 0 and 1 are null and it still lands at 2.
        while (barPanels_.size() <= i)
            barPanels_ << nullptr;
        barPanels_[i] = p;
        p->installEventFilter(this);
        p->update();
    }
}

// The model of panel 2's brand starts clear of the panel-link lamps (the blanks before it
// grow where this font draws them narrower), and where it is too wide for the panel the
// blanks give way, one by one, until it ends the bar's margin short of the panel's edge.
QString StatusPage::ajustaMarca(QString text, QWidget* panelWidget, const QRect& r) const
{
    const int k = text.indexOf(QLatin1String("Korvel"));
    if (k < 0)
        return text;
    const int buits = k + 6;
    const QFontMetrics fm(lletraBarra(panelWidget));
    const int ample = r.width() - kBarraTextX - kBarraMargeDret;
    int lamps = 0;   // right end of the lamps, from the text's left
    if (QWidget* l = w(QStringLiteral("ComLedTXAgui")); l && l->isVisible() && l->parentWidget())
        lamps = panelWidget->mapFrom(l->parentWidget(), l->geometry().topRight()).x() - r.left() - kBarraTextX;
    int blancs = 0;
    while (text.mid(buits + blancs, 1) == QLatin1String(" "))
        ++blancs;
    if (blancs == 0 || buits + blancs >= text.size())
        return text;
    const int inici = lamps > 0 ? lamps + kBarraImatgeX : 0;   // where the model may start
    while (fm.horizontalAdvance(text.left(buits + blancs)) < inici && blancs < 40) {
        text.insert(buits, u' ');
        ++blancs;
    }
    while (blancs > 1 && fm.horizontalAdvance(text) > ample
           && fm.horizontalAdvance(text.left(buits + blancs - 1)) >= inici) {
        text.remove(buits, 1);
        --blancs;
    }
    return text;
}

void StatusPage::SBEstatDrawPanel(QWidget* panelWidget, int index, QPainter& p, const QRect& r)
{
    const State& st = ctx_.st;
    // The look comes from the shell's state, never from the panel's own text; the text
    // is shown in the current language.
    const QString text = panel(index);
    const AspectePanell a =
        aspectePanell(index, index == 0 && ctx_.status.connected(), st.connex_korvel_Agui, st.central, makes);
    QString shown = text;
    if (a.canviaText && text != a.text) {
        shown = a.text;
        ctx_.status.setPanel(index, a.text);   // the shell shows it on the panel
    }
    shown = Tx::of(shown);
    if (a.lamps >= 0)
        for (const char* n : {"ComLedRXAgui", "ComLedTXAgui"})
            if (QWidget* lamp = w(QString::fromLatin1(n)))
                lamp->setVisible(a.lamps == 1);
    if (a.aguiAlarma)
        emit BBAguiAlarmaClick();

    if (index == 2 && a.canviaText)
        shown = ajustaMarca(shown, panelWidget, r);

    p.setFont(lletraBarra(panelWidget));
    p.fillRect(r, a.brush);
    p.setPen(black);
    p.drawText(QRect(r.left() + kBarraTextX, r.top() + kBarraTextY, std::max(0, r.width() - kBarraTextX),
                     r.height() - kBarraTextY),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    if (a.image >= 0)
        p.drawPixmap(r.left() + kBarraImatgeX, r.top() + kBarraImatgeY, imatgeLlista2(a.image));
}

// ---------------------------------------------------------------------------------------
// Commands

void StatusPage::enviaOrdre(const QString& cmd)
{
    // Orders go out when no remote link is named or when it is MQTT. With any other link the order
    // is dropped without a message.
    const QString& via = ctx_.st.connex_remota;
    if (via.isEmpty() || via == QLatin1String("MQTT"))
        ctx_.sendCommand(cmd);
}

bool StatusPage::esLocalMarcat() const
{
    return ctx_.status.localChecked();
}

void StatusPage::BBLlegirEstatClick()
{
    // Brings the page back to its basic look and to the front, then asks for the version and
    // information frames by the route in use. It does nothing while an update is running.
    State& st = ctx_.st;
    if (ctx_.status.updateRunning())
        return;

    if (ctx_.status.senseConnexio()) {
        // The message is the page's own caption, so both halves are hidden to let it show.
        setText(Tx::of(ShellStatus::kSinConexion));
        ctx_.status.setRemoteDisconnect(false);
        PEstatES_->hide();
        PEstatES2_->hide();
        alFront(ctx_.window, QStringLiteral("PUSB"));
    } else {
        setText(QString());
    }

    posaColorFons(PEstatES_, lightBlue);
    posaColorFons(PEstatES2_, buttonShadow());
    // REGSM counts double here: Tamper() and Alimentacio() take its font colour for their own
    // labels.
    for (const char* n : {"REEmpresa", "REEmpresa2", "REGSM", "LTamper", "LAlim", "LEntrades", "LSortides"})
        fontColor(control(QString::fromLatin1(n)), blue);
    posaColorFons(control(QStringLiteral("LEstatKorvel")), lightBlue);
    BPara_->show();
    control(QStringLiteral("BEsborra"))->show();
    if (auto* stack = qobject_cast<QStackedWidget*>(parentWidget()))
        stack->setCurrentWidget(this);
    show();
    raise();
    if (QWidget* res = w(QStringLiteral("PRes"))) {
        posaText(res, QString());
        res->lower();
    }
    setPanel(1, QString());
    if (auto* pb = qobject_cast<QProgressBar*>(w(QStringLiteral("PBEstat")))) {
        pb->setValue(0);
        pb->hide();
    }
    ctx_.status.setBusy(false);

    st.panelmostrat = QStringLiteral("Estat");
    st.plantillaImportada = false;

    if (st.circuit) {
        const bool remot = ctx_.remot();
        // A remote circuit needs a remote link; a local one needs connex_remota to be empty. If
        // neither holds, no request is sent.
        if ((remot && ctx_.remoteLink) || st.connex_remota.isEmpty()) {
            ctx_.sendCommand(QStringLiteral("zq+vEr"));
            if (!remot)
                ctx_.TimerCircuit.setEnabled(true);
            // The pause separates the two requests: 1000 when remote, 500 when local. Only the
            // remote route waits again after the second one.
            delay(remot ? 1000 : 500);
            ctx_.sendCommand(QStringLiteral("zq+INf"));
            if (remot)
                delay(1000);
        }
    } else if (esLocalMarcat()) {
        // Without a circuit no request is sent here; the text gathered so far is dropped before
        // the timer starts, so old content is not mixed with new.
        st.StrCom.clear();
        ctx_.TimerCircuit.setInterval(100);
        ctx_.TimerCircuit.setEnabled(true);
    }

    // The monitor window's "Info" button shows that status frames are on.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* info = troba<QWidget>(top, QStringLiteral("BInfo")))
            fontColor(info, red);

    ctx_.status.releaseLocked();
    if (QWidget* b = w(QStringLiteral("BBLlegirEstat")))
        b->setFocus();
}

void StatusPage::BBResetClick()
{
    enviaOrdre(QStringLiteral("zq+rst"));
}

void StatusPage::BBCRAClick()
{
    enviaOrdre(QStringLiteral("zq+cra"));
}

// ---------------------------------------------------------------------------------------
// Event log

bool StatusPage::logSegueix() const
{
    // The button's picture is the only record of this state, so following and pausing need no
    // separate flag.
    return BPara_->imageIndex() == kImatgeSegueix;
}

bool StatusPage::logTot() const
{
    return BTot_->imageIndex() == kImatgeTot;
}

void StatusPage::BParaClick()
{
    BPara_->setImageIndex(logSegueix() ? kImatgeParat : kImatgeSegueix);
}

void StatusPage::BTotClick()
{
    BTot_->setImageIndex(logTot() ? kImatgeFiltrat : kImatgeTot);
}

void StatusPage::BEsborraClick()
{
    REKorvel_->clear();
}

void StatusPage::LEstatKorvelClick()
{
    // From 0, ten clicks only count; the eleventh resets the count and shows or hides BTot. Hiding
    // it again takes another eleven.
    if (picarinfo < 10) {
        ++picarinfo;
        return;
    }
    picarinfo = 0;
    BTot_->setVisible(BTot_->isHidden());
}

void StatusPage::REKorvelChange()
{
    // While following, each change scrolls to the end. While paused the position is left alone
    // here and afegeixLog restores it after inserting.
    if (logSegueix())
        if (QScrollBar* sb = REKorvel_->verticalScrollBar())
            sb->setValue(sb->maximum());
}

void StatusPage::afegeixLog(const QString& line, const QColor& color, int marca)
{
    QScrollBar* sb = REKorvel_->verticalScrollBar();
    const bool hold = !logSegueix();
    const int pos = sb->value();
    if (hold)
        REKorvel_->setUpdatesEnabled(false);
    // A cursor of its own on the document lets text be added without moving the widget's caret or
    // disturbing a selection made by the user.
    QTextCursor cur(REKorvel_->document());
    cur.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(color);
    // A new document already has one empty block; starting another for the first line would leave
    // a blank line at the top.
    if (!REKorvel_->document()->isEmpty())
        cur.insertBlock(QTextBlockFormat(), f);
    cur.insertText(line, f);
    // The mark is stored on the last block, where marcaDarreraLinia reads it. If the line contains
    // a line break, its earlier blocks get no mark.
    cur.block().setUserState(marca);
    if (hold) {
        // Painting is switched on again only after the old position is back, so a paused log does
        // not visibly jump.
        sb->setValue(pos);
        REKorvel_->setUpdatesEnabled(true);
    }
}

QString StatusPage::darreraLiniaLog() const
{
    return REKorvel_->document()->lastBlock().text();
}

int StatusPage::marcaDarreraLinia() const
{
    // A block that was never marked gives -1, Qt's default, as happens after the log has been
    // cleared.
    return REKorvel_->document()->lastBlock().userState();
}

void StatusPage::afegeixADarreraLinia(const QString& text)
{
    QTextCursor cur(REKorvel_->document());
    cur.movePosition(QTextCursor::End);
    // No format is passed, so the added text takes the colour of the text before it. No new block
    // is started either, and the line keeps its mark.
    cur.insertText(text);
}

} // namespace korvel
