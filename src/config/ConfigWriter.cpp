#include "config/ConfigWriter.h"

#include "config/Binding.h"
#include "config/Colors.h"
#include "config/EditMarks.h"
#include "config/ProgramacioView.h"
#include "config/TableRows.h"
#include "core/MessageDlg.h"
#include "core/ui/Ui.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <exception>

namespace korvel {

namespace {

// Values of puntercamp, the state of the walk. A full write passes through edit, ComboBox,
// CheckListBox, CheckBox, StringGrid and final in that order; xxxx stands apart and is used by the
// factory restore.
const QString kEdit = QStringLiteral("edit");
const QString kCombo = QStringLiteral("ComboBox");
const QString kCheckList = QStringLiteral("CheckListBox");
const QString kCheckBox = QStringLiteral("CheckBox");
const QString kTaules = QStringLiteral("StringGrid");
const QString kFinal = QStringLiteral("final");
const QString kRestaura = QStringLiteral("xxxx");
const QString kProgramacio = QStringLiteral("Programacio");

// Upper limit of a full write, itself excluded: with camp_inici at 0, numbers 1 to 40958 pass the
// test in enviaControl.
constexpr int kCampFinal = 0x9FFF;
// Sending the control with this number clears progllegida, see enviaControl.
constexpr int kPanelModel = 1590;


// Configuration pages a page write can cover, by tab sheet.
const char* const kPestanyesPagina[] = {
    "TSConfiguracio", "TSConfigSoft", "TSUsuari", "TSPortes", "TSCentralAguilera", "TSCentralBC600",
    "TSCentralCofem", "TSCentralUrano", "TSCentralSyncro", "TSCentralAvenarBosch", "TSCentralAD300",
    "TSCentralSupra", "TSCentralZafir", "TSCentralID3000", "TSCentralDetnovCCD", "TSCentralAD600",
    "TSCentralCtec", "TSCentralMA2000", "TSCentralJadeBird"};

// The four states in which punteri indexes a table of controls. In the StringGrid state it is a
// grid slot instead, and punterfila is the row.
bool esEstatControl(const QString& e)
{
    return e == kEdit || e == kCombo || e == kCheckList || e == kCheckBox;
}

// Whatever is not one of the first three states leads to the tables, so this is meant to be called
// from a control state.
QString estatSeguent(const QString& e)
{
    if (e == kEdit)
        return kCombo;
    if (e == kCombo)
        return kCheckList;
    if (e == kCheckList)
        return kCheckBox;
    return kTaules;
}

// Last data row to visit, counted from 1 and included. The smaller of the two sizes is taken so
// that a loop overruns neither the widget nor the table's specification.
int filesDe(const QTableWidget* g, GridId id)
{
    return std::min(g->rowCount(), gridSpec(id).dataRows());
}

// Menu entries may be actions, which are not widgets, so a second search is made among the QAction
// children when no widget has the name.
QObject* objecte(QWidget* root, const QString& nom)
{
    if (!root)
        return nullptr;
    if (auto* w = root->findChild<QWidget*>(nom))
        return w;
    return root->findChild<QAction*>(nom);
}

// A null or other object counts as disabled, so desactivaMenus does not record it.
bool habilitat(const QObject* o)
{
    if (auto* w = qobject_cast<const QWidget*>(o))
        return w->isEnabled();
    if (auto* a = qobject_cast<const QAction*>(o))
        return a->isEnabled();
    return false;
}

void posaHabilitat(QObject* o, bool on)
{
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(on);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(on);
}

// Turns a caption into one line without its closing colon: "Nombre\r\ncorto :" becomes "Nombre
// corto :", then "Nombre corto " once the colon is cut, and the last trim removes the space left
// behind.
QString netejaEtiqueta(QString t)
{
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    t = t.simplified();
    while (t.endsWith(u':'))
        t.chop(1);
    return t.trimmed();
}

// The label beside a control (same row, to its left) or, failing that, above it.
QString etiquetaVeina(const QWidget* w, bool primerDalt)
{
    const QWidget* pare = w ? w->parentWidget() : nullptr;
    if (!pare)
        return QString();
    // Only siblings are compared, because their geometry is in the same parent coordinates as the
    // control's.
    const QRect g = w->geometry();
    const QLabel* esquerra = nullptr;
    const QLabel* dalt = nullptr;
    int dEsquerra = INT_MAX, dDalt = INT_MAX;
    for (QObject* o : pare->children()) {
        auto* l = qobject_cast<QLabel*>(o);
        if (!l || netejaEtiqueta(l->text()).isEmpty())
            continue;
        const QRect lg = l->geometry();
        const int cy = lg.center().y();
        // A label counts as being on the left when its vertical centre falls within the control's
        // height and it overlaps the control by no more than 2 pixels. With the control at x 120,
        // labels ending at 110 and 60 give distances 10 and 60, and the first one wins.
        if (cy >= g.top() && cy <= g.bottom() && lg.right() <= g.left() + 2) {
            const int d = g.left() - lg.right();
            if (d < dEsquerra) {
                dEsquerra = d;
                esquerra = l;
            }
        } else if (lg.bottom() <= g.top() + 2 && lg.left() < g.right() && lg.right() > g.left()) {
            // A label above must also share some horizontal span with the control, which rules out
            // captions of neighbouring columns.
            const int d = g.top() - lg.bottom();
            if (d < dDalt) {
                dDalt = d;
                dalt = l;
            }
        }
    }
    // Both searches have run by now, so the less preferred side still serves when the preferred
    // one found nothing.
    const QLabel* l = primerDalt ? (dalt ? dalt : esquerra) : (esquerra ? esquerra : dalt);
    return l ? netejaEtiqueta(l->text()) : QString();
}

// Counts a session's entry points, so a screen reset inside one of them is seen as
// happening in the middle of the write even where the timer is already off.
struct Ocupat {
    // The destructor takes the count back on each way out, early returns and exceptions included.
    explicit Ocupat(int& n) : n_(n) { ++n_; }
    ~Ocupat() { --n_; }
    int& n_;
};

} // namespace

// ---- Fields ------------------------------------------------------------------------

QString clauCamp(const QWidget* control)
{
    return idCable(Tag(control));
}

// Gives the text that is sent and also the text the echo is compared with, so a change of format
// here affects both sides.
QString valorCamp(QWidget* root, QWidget* control)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        const int n = Tag(e);
        // The four door buttons keep three times in three edits. For 4041 the suffix is 4041 -
        // 4039 = 2, so ETActivantB2, ETActivatB2 and ETDesactivantB2 are joined, for example as
        // "5;30;5". A missing edit adds an empty part, which keeps the positions of the others.
        if (n >= 4040 && n <= 4043) {
            const QString b = QString::number(n - 4039);
            QStringList parts;
            for (const char* nom : {"ETActivantB", "ETActivatB", "ETDesactivantB"}) {
                auto* t = ui<QLineEdit>(root, QLatin1String(nom) + b);
                parts << (t ? t->text() : QString());
            }
            return parts.join(u';');
        }
        return e->text();
    }
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        // Only the three characters from position 4 are the value: a text like "(GMT+01:00)" gives
        // "+01".
        if (c->objectName() == QLatin1String("CBHora"))
            return c->currentText().mid(4, 3);
        return c->currentText();
    }
    if (auto* l = qobject_cast<QListWidget*>(control)) {
        // One digit for each item, the first item leftmost: four items with the first and third
        // checked give "1010".
        QString v;
        for (int i = 0; i < l->count(); ++i)
            v += l->item(i)->checkState() == Qt::Checked ? u'1' : u'0';
        return v;
    }
    if (auto* b = qobject_cast<QCheckBox*>(control))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

// Finds the value echoed for one key: "+4040:5;30;5\r" with key "4040" gives "5;30;5". An empty
// value is still an answer and returns an empty string, whereas nullopt means the line does not
// speak of this key.
std::optional<QString> valorEco(const QString& line, const QString& key)
{
    const QString cap = u'+' + key + u':';
    const int p = line.indexOf(cap);
    if (key.isEmpty() || p < 0)
        return std::nullopt;
    const int ini = p + cap.size();
    // Without a carriage return the value runs to the end of the line.
    const int fi = line.indexOf(u'\r', ini);
    return line.mid(ini, fi < 0 ? -1 : fi - ini);
}

// These two words arrive in the place of the value when the equipment refuses a parameter, so they
// must be tested before the echo is compared with the field.
bool esRebuig(const QString& value)
{
    return value == QLatin1String("errprg") || value == QLatin1String("NO_PAR");
}

// Name shown to the user: a check box's own caption first, then a neighbouring label, and the
// object name as a last resort. The key is appended, which tells apart fields with equal labels.
QString nomCamp(const QWidget* control)
{
    if (!control)
        return QString();
    QString base;
    if (auto* b = qobject_cast<const QCheckBox*>(control))
        base = netejaEtiqueta(b->text());
    if (base.isEmpty())
        base = etiquetaVeina(control, false);
    if (base.isEmpty())
        base = control->objectName();
    return base + QStringLiteral(" (") + clauCamp(control) + u')';
}

// The caption of the tab page a control is on, empty when it is on none.
QString titolPestanya(const QWidget* w)
{
    // QTabWidget keeps its pages inside an inner stacked widget, so the tab widget is the parent
    // of the page's parent. The climb stops at the innermost tab widget that knows the page.
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QWidget* pila = p->parentWidget();
        if (auto* tabs = pila ? qobject_cast<const QTabWidget*>(pila->parentWidget()) : nullptr)
            if (const int i = tabs->indexOf(const_cast<QWidget*>(p)); i >= 0)
                return netejaEtiqueta(tabs->tabText(i));
    }
    return QString();
}

// A grid's title usually stands above it, so that label is preferred here, then the caption of its
// tab page.
QString nomFila(const QWidget* grid, int row, const QString& key)
{
    QString base = etiquetaVeina(grid, true);
    if (base.isEmpty())
        base = titolPestanya(grid);
    if (base.isEmpty() && grid)
        base = grid->objectName();
    return Tx::tr("Tabla %1, fila %2 (%3)").arg(base, QString::number(row), key);
}

QString textFallades(const std::vector<Fallada>& fallades, bool perduaEnllac)
{
    QString t;
    if (perduaEnllac)
        t += Tx::tr("Se ha perdido la comunicación con el equipo durante la programación.\r\n");
    if (!fallades.empty())
        t += Tx::tr("No se han podido programar estos campos:\r\n");
    // The titles are only marked here and are translated by Tx::of when the text is built. The
    // order of this list is the order of the message.
    const struct { Fallada::Tipus tipus; const char* titol; } grups[] = {
        {Fallada::Rebutjat, Tx::mark("Rechazados por el equipo:")},
        {Fallada::Abandonat, Tx::mark("No enviados tras un rechazo en su tabla:")},
        {Fallada::Diferent, Tx::mark("El equipo no ha confirmado el valor:")},
        {Fallada::SenseResposta, Tx::mark("Sin respuesta del equipo:")}};
    // Decides the closing line about red marks. A lost link or an unconfirmed or unanswered field
    // sets it; refusals do not, since rebutja gives those fields a different mark.
    bool pendents = perduaEnllac;
    for (const auto& g : grups) {
        QString linies;
        for (const Fallada& f : fallades)
            if (f.tipus == g.tipus)
                linies += QStringLiteral("   ") + f.camp + QStringLiteral("\r\n");
        if (linies.isEmpty())
            continue;
        t += QStringLiteral("\r\n") + Tx::of(g.titol) + QStringLiteral("\r\n") + linies;
        if (g.tipus != Fallada::Rebutjat && g.tipus != Fallada::Abandonat)
            pendents = true;
    }
    if (pendents)
        t += Tx::tr("\r\nLos campos no programados siguen marcados en rojo.");
    return t;
}

// ---- Engine ------------------------------------------------------------------------

ConfigWriter::ConfigWriter(Context& ctx, QWidget* root, ConfigModel& model)
    : ctx_(ctx), root_(root), model_(model)
{
    if (root_) {
        PBEstat_ = root_->findChild<QProgressBar*>(QStringLiteral("PBEstat"));
        LEstat_ = root_->findChild<QLabel*>(QStringLiteral("LEstat"));
    }
}

ConfigWriter::~ConfigWriter()
{
    // The timer belongs to the context and its handler captures this object, so the handler must
    // be taken off before the object goes. An unwired writer leaves the timer alone because the
    // handler is not its own.
    if (!wired_)
        return;
    ctx_.TimerGravar.setEnabled(false);
    ctx_.TimerGravar.onTimer = nullptr;
}

void ConfigWriter::wire()
{
    // A second call would connect the actions twice, and one click would then start two writes.
    if (wired_)
        return;
    wired_ = true;
    ctx_.TimerGravar.onTimer = [this] { TimerGravarTimer(); };
    if (root_) {
        if (auto* a = root_->findChild<QAction*>(QStringLiteral("MIIGravar")))
            QObject::connect(a, &QAction::triggered, &guard_, [this] { BBGravarClick(); });
        if (auto* a = root_->findChild<QAction*>(QStringLiteral("MIIDefecte")))
            QObject::connect(a, &QAction::triggered, &guard_, [this] { MIIDefecteClick(); });
        if (auto* b = root_->findChild<QAbstractButton*>(QStringLiteral("BBGravarPag")))
            QObject::connect(b, &QAbstractButton::clicked, &guard_, [this] { BBGravarClick(); });
    }
}

// A screen reset in the middle of a write is a lost link: the write ends there and
// the fields it had not written yet come back with their marks after the reset, and
// after any further reset until the configuration is read again.
void ConfigWriter::abansEsborrar()
{
    // Read before anything else changes, because perduaEnllac ends the session and switches the
    // timer off. The ocupat_ count covers a reset that arrives while a start or a step is still on
    // the stack.
    resetEnMig_ = viva() && (ctx_.TimerGravar.enabled() || ocupat_ > 0);
    if (conserva_ && ctx_.st.progllegida)
        conserva_ = false;   // read since: the marks ended there
    resetGuarda_ = resetEnMig_ || conserva_;
    // The snapshot has to be taken before the reset wipes the controls, and before perduaEnllac
    // closes the session.
    if (resetGuarda_)
        guardaMarques();
    if (resetEnMig_)
        perduaEnllac();
}

void ConfigWriter::aturatPerEsborrat()
{
    // Deals with a session left open after something else switched its timer off. If the timer
    // still runs, or an entry point is on the stack, the session is left to that code.
    if (!enCurs_ || ctx_.TimerGravar.enabled() || ocupat_ > 0)
        return;
    finalitza();
}

void ConfigWriter::despresEsborrar()
{
    // The flags are copied and cleared first so that they serve a single reset.
    const bool enMig = resetEnMig_, guarda = resetGuarda_;
    resetEnMig_ = resetGuarda_ = false;
    if (!guarda)
        return;
    restauraMarques();
    ctx_.st.ncampsModificats = compteMarques();
    // Marks kept from an earlier loss are put back silently; the message is only for a write cut
    // by this reset.
    if (!enMig)
        return;
    conserva_ = true;
    // The message is posted to the event loop so that it opens after the reset has returned. It
    // works on copies because a session started meanwhile would clear fallades_.
    const std::vector<Fallada> f = fallades_;
    const bool restauracio = sessio_ == Sessio::Restauracio;
    QTimer::singleShot(0, &guard_, [f, restauracio] {
        ElMeuMessageDlg(kTitolAtencio, restauracio ? kTextRestauracioFallida : textFallades(f, true),
                        DlgType::Warning, mbOk, {kAceptar});
    });
}

// ---- Starts ----------------------------------------------------------------------------

void ConfigWriter::BBGravarClick()
{
    State& st = ctx_.st;
    if (ctx_.status.busy())
        return;
    if (!guardesProgramacio(ctx_, root_))
        return;
    if (st.panelmostrat != kProgramacio) {
        st.panelmostrat = kProgramacio;
        mostraVistaProgramacio();
    }
    Ocupat o(ocupat_);
    // The state comes before comencaSessio, which copies camp_final as the session's reference. In
    // the opposite order viva() would compare against an old limit and take the session as
    // stopped.
    preparaSessio(kEdit);
    st.ncampsGravats = 0;
    comencaSessio(Sessio::Completa);
    // Sending can bring a screen reset that ends this session. The generation number then differs,
    // and going on would switch the timer on for a write already closed.
    const quint64 gen = generacio_;

    envia(QStringLiteral("zq+inf"));
    if (gen != generacio_)
        return;
    // Starts as false so that enviaFila can notice when Grava_StringGrid sets it.
    st.esborra_zones = false;
    ctx_.TimerGravar.setInterval(100);
    ctx_.TimerGravar.setEnabled(true);
    posaRellotge(true);
    panell1(Tx::tr("Programando"));
    barraProgres(true);

    // Must follow comencaSessio, which re-enables the recorded menus and empties the list.
    desactivaMenus();
    for (const char* nom : {"ECentral", "EMAC"}) {
        if (auto* e = ui<QLineEdit>(root_, QLatin1String(nom))) {
            e->setReadOnly(true);
            e->setEnabled(false);
        }
    }
    st.picarCentral = 0;
    st.picarMac = 0;
}

void ConfigWriter::BBGravarPagClick()
{
    State& st = ctx_.st;
    if (!st.circuittrobat)
        return;
    ctx_.TimerCircuit.setEnabled(false);
    st.espero.clear();
    st.valorEnviat.clear();
    st.vegades_espero = 6;
    st.vegades_no_gravat = 3;
    st.StrCom.clear();
    st.punteri = 0;
    st.camp_inici = 0;
    st.camp_final = 0;
    st.puntercamp = kEdit;
    st.llegirpag = false;
    st.llegir = false;

    model_.pagina = nullptr;
    st.numcomponentspag = 0;
    auto* tabs = ui<QTabWidget>(root_, QStringLiteral("PCProgramacio"));
    const QString pestanya = tabs && tabs->currentWidget() ? tabs->currentWidget()->objectName() : QString();
    for (const char* nom : kPestanyesPagina) {
        if (pestanya != QLatin1String(nom))
            continue;
        QWidget* pagina = tabs->currentWidget()->findChild<QWidget*>(ProgramacioView::nomPagina(pestanya));
        if (pagina) {
            model_.pagina = pagina;
            st.numcomponentspag = int(pagina->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
            panell1(Tx::tr("Programando"));
        }
        break;
    }
    comencaSessio(Sessio::Pagina);
    barraProgres(true);
    posaRellotge(true);
    ctx_.TimerGravar.setInterval(100);
    ctx_.TimerGravar.setEnabled(true);
}

void ConfigWriter::MIIDefecteClick()
{
    State& st = ctx_.st;
    if (!guardesProgramacio(ctx_, root_))
        return;
    // The view is brought up before the question, so the user sees the values that would be
    // erased. Without a listener for the signal the panel is raised here.
    if (ctx_.listened(&Session::programmingViewRequested)) {
        emit ctx_.programmingViewRequested();
    } else if (st.panelmostrat != kProgramacio) {
        st.panelmostrat = kProgramacio;
        alFront(root_, QStringLiteral("PProgramacio"));
    }
    const int r = ElMeuMessageDlg(
        QString::fromUtf8(Tx::mark("CONFIRMACION")),
        QString::fromUtf8(Tx::mark("Se borrarán los valores actuales y se restaurarán los valores de fábrica\r\n\r\n"
                                   "¿Está  usted de acuerdo?")),
        DlgType::Confirmation, mbYes | mbNo,
        {QString::fromUtf8(Tx::mark("     Sí    ")), QString::fromUtf8(Tx::mark("    No    "))});
    // Closing the question with another answer leaves the engine untouched.
    if (r == mbYes)
        GravarperDefecte();
}

// The engine state a full write and a factory restore start from.
void ConfigWriter::preparaSessio(const QString& puntercamp)
{
    State& st = ctx_.st;
    ctx_.TimerCircuit.setEnabled(false);
    st.espero.clear();
    st.valorEnviat.clear();
    st.vegades_espero = 6;
    st.vegades_no_gravat = 3;
    st.StrCom.clear();
    st.punteri = 0;
    st.puntercamp = puntercamp;
    st.numcomponentspag = 0;
    model_.pagina = nullptr;
    st.camp_inici = 0;
    st.camp_final = kCampFinal;
}

void ConfigWriter::GravarperDefecte()
{
    Ocupat o(ocupat_);
    // This state is outside the chain of estatSeguent: no field is sent, and each sending step
    // repeats the restore command.
    preparaSessio(kRestaura);
    comencaSessio(Sessio::Restauracio);
    const quint64 gen = generacio_;
    envia(QStringLiteral("zq+inf"));
    if (gen != generacio_)
        return;
    ctx_.TimerGravar.setInterval(100);
    ctx_.TimerGravar.setEnabled(true);
    posaRellotge(true);
    panell1(Tx::tr("Restaurando"));
    barraProgres(true);
}

// Table files and erase: the operators clear writes its table alone.
void ConfigWriter::GravarTaules(int campInici, int campFinal, const QString& text)
{
    State& st = ctx_.st;
    Ocupat o(ocupat_);
    ctx_.TimerCircuit.setEnabled(false);
    st.espero.clear();
    st.valorEnviat.clear();
    st.StrCom.clear();
    st.vegades_espero = 6;
    st.vegades_no_gravat = 3;
    st.numcomponentspag = 0;
    model_.pagina = nullptr;
    st.punteri = 0;
    st.punterfila = 1;
    st.puntercamp = kTaules;
    st.camp_inici = campInici;
    st.camp_final = campFinal;
    st.esborra_zones = false;
    st.ncampsGravats = 0;
    st.ncampsModificats = compteMarques();
    comencaSessio(Sessio::Directa);
    posaRellotge(true);
    panell1(text);
    barraProgres(true);
    ctx_.TimerGravar.setInterval(100);
    ctx_.TimerGravar.setEnabled(true);
}

// ---- Sessions --------------------------------------------------------------------------

void ConfigWriter::comencaSessio(Sessio s)
{
    enCurs_ = true;
    // Reference for viva(): a full write holds 0x9FFF here, so a camp_final cleared to 0 from
    // outside shows that the session was stopped.
    campFinalSessio_ = ctx_.st.camp_final;
    sessio_ = s;
    fallades_.clear();
    enviat_ = {};
    esborrada_.reset();
    reactivaMenus();   // left disabled by a write stopped from outside
    conserva_ = false;
}

// The dispatcher stops the engine on its own (the end of a restore, an erase of
// another table) by clearing camp_final and the timer.
bool ConfigWriter::viva() const
{
    return enCurs_ && ctx_.st.camp_final == campFinalSessio_;
}

bool ConfigWriter::enCurs() const
{
    return viva() && ctx_.TimerGravar.enabled();
}

void ConfigWriter::acabaSessio()
{
    enCurs_ = false;
    ctx_.st.valorEnviat.clear();
    ++generacio_;
}

// ---- Steps -----------------------------------------------------------------------------

void ConfigWriter::TimerGravarTimer()
{
    State& st = ctx_.st;
    Ocupat o(ocupat_);
    if (!viva())
        comencaSessio(Sessio::Directa);   // started by setting the state directly
    // Taken after the session is sure to exist; the checks below compare with it once the step has
    // run.
    const quint64 gen = generacio_;
    if (!st.circuit) {
        // The link went down without a screen reset reaching this engine.
        perduaEnllac();
        ElMeuMessageDlg(kTitolAtencio,
                        sessio_ == Sessio::Restauracio ? kTextRestauracioFallida : textFallades(fallades_, true),
                        DlgType::Warning, mbOk, {kAceptar});
        return;
    }
    // A version reply that arrives during the write restarts the link timer; it stays
    // off until the write ends, or it would clear an echo waiting in StrCom.
    ctx_.TimerCircuit.setEnabled(false);
    st.llegirpag = false;
    // Normal wait for a reply. The branches below shorten it, to 10 after an echo and to 1 when a
    // control table is finished.
    ctx_.TimerGravar.setInterval(2000);

    bool comprova = true;
    // The reply to the information request is not the echo of a field, so it goes to the sending
    // branch.
    if (!st.StrCom.isEmpty() && !st.StrCom.contains(QLatin1String("inf:"))) {
        brancaEco();
    } else {
        try {
            comprova = brancaEnvia();
        } catch (const std::exception&) {
            // An exception while sending counts as no answer, unless the session already ended
            // inside the call and was closed there.
            if (gen == generacio_)
                avorta();
            return;
        }
    }
    // Once the session has ended or the timer is off, the budgets no longer concern this write. A
    // false comprova means that the step only changed state.
    if (gen != generacio_ || !ctx_.TimerGravar.enabled() || !comprova)
        return;
    // Silence is checked first because it ends the whole write, while a value that keeps differing
    // costs one field or the rest of one table.
    if (st.vegades_espero == 0)
        avorta();
    else if (st.vegades_no_gravat == 0)
        pressupostEsgotat();
}

// States without a control table give 0, which makes controlTaula return null for whatever index.
int ConfigWriter::midaTaula() const
{
    const Punters& p = model_.punters;
    const QString& e = ctx_.st.puntercamp;
    if (e == kEdit)
        return int(p.PunterEdit.size());
    if (e == kCombo)
        return int(p.PunterComboBox.size());
    if (e == kCheckList)
        return int(p.PunterCheckListBox.size());
    if (e == kCheckBox)
        return int(p.PunterCheckBox.size());
    return 0;
}

QWidget* ConfigWriter::controlTaula(int i) const
{
    const Punters& p = model_.punters;
    const QString& e = ctx_.st.puntercamp;
    if (i < 0 || i >= midaTaula())
        return nullptr;
    if (e == kEdit)
        return p.PunterEdit[i];
    if (e == kCombo)
        return p.PunterComboBox[i];
    if (e == kCheckList)
        return p.PunterCheckListBox[i];
    // Reached only in the CheckBox state: the other remaining states have size 0 and returned
    // above.
    return p.PunterCheckBox[i];
}

QWidget* ConfigWriter::controlActual() const
{
    return controlTaula(ctx_.st.punteri);
}

void ConfigWriter::brancaEco()
{
    State& st = ctx_.st;
    const QString linia = st.StrCom;
    // Both counters stop at 0, the value that TimerGravarTimer tests for.
    auto senseResposta = [&st] {
        if (st.vegades_espero > 0)
            --st.vegades_espero;
    };
    auto diferent = [&st] {
        if (st.vegades_no_gravat > 0)
            --st.vegades_no_gravat;
    };

    if (st.puntercamp == kRestaura) {
        // Anything but the end of the restore (which the dispatcher takes) counts against it.
        if (linia.contains(QLatin1String("+xxxx:")))
            diferent();
        else
            senseResposta();
    } else if (esEstatControl(st.puntercamp)) {
        // The echo is matched with the control at punteri, so the index must not move between
        // sending and this point. A line about another key counts as no answer.
        QWidget* c = controlActual();
        const std::optional<QString> v = c ? valorEco(linia, clauCamp(c)) : std::nullopt;
        if (!v) {
            senseResposta();
        } else if (esRebuig(*v)) {
            anota(Fallada::Rebutjat);
            rebutja(c);
            avanca(true);
        } else if (*v == valorCamp(root_, c)) {
            // The field loses its mark only after the equipment has returned exactly the value it
            // holds now.
            posaMarcaEdicio(model_.data, c, MarcaEdicio::Cap, colorDespresLectura(c));
            c->update();
            avanca(true);
        } else {
            // Neither the index nor the mark changes, so the next step sends the same field again.
            // Three different echoes in a row use up the budget of 3.
            diferent();
        }
    } else if (st.puntercamp == kTaules && st.punteri >= 0 && st.punteri < kPunterStringGridCount) {
        const GridId id = gridAt(st.punteri);
        QTableWidget* g = findGrid(root_, id);
        const int numero = g ? gridNumber(g, id) : 0;
        const std::optional<QString> v = g ? valorEco(linia, rowKey(id, numero, st.punterfila)) : std::nullopt;
        if (!v) {
            senseResposta();
        } else if (esRebuig(*v)) {
            // The rest of a refused table is given up: its changed rows are listed too.
            anota(Fallada::Rebutjat);
            // Begins after the refused row, which the call above has already listed.
            for (int r = st.punterfila + 1; r <= filesDe(g, id); ++r) {
                if (modifiedColumn(g, id, model_.data, r) >= 0)
                    fallades_.push_back({Fallada::Abandonat, nomFila(g, r, rowKey(id, numero, r))});
            }
            rebutja(g);
            // The slot is moved by hand, hence the false passed to avanca, which would otherwise
            // skip one more table.
            st.punterfila = 1;
            ++st.punteri;
            avanca(false);
        } else if (Verifica_StringGrid(g, *v, st.punterfila, model_.data)) {
            // The confirmed row is taken in as if it had been read, and this must precede the
            // increment because the row number comes from punterfila.
            Llegir_StringGrid(g, *v, rowNumber(numero, st.punterfila), model_.data, st.central);
            ++st.punterfila;
            // The table's replaced flag is dropped only after its last row is confirmed; a write
            // cut before that keeps it.
            if (st.punterfila > filesDe(g, id)) {
                setTableReplaced(model_.data, g, false);
                st.punterfila = 1;
                ++st.punteri;
            }
            avanca(false);
        } else {
            diferent();
        }
    } else {
        senseResposta();
    }
    // Emptying StrCom makes the next tick a sending step, and the short interval brings it on
    // without the full wait.
    st.StrCom.clear();
    ctx_.TimerGravar.setInterval(10);
}

bool ConfigWriter::brancaEnvia()
{
    State& st = ctx_.st;
    if (!st.espero.isEmpty() && st.vegades_espero > 0)
        --st.vegades_espero;

    if (st.puntercamp == kRestaura) {
        st.espero = QStringLiteral("+xxxx");
        st.valorEnviat.clear();
        enviat_ = {};
        envia(QStringLiteral("zq+Xxxx=0"));
        return true;
    }
    if (esEstatControl(st.puntercamp))
        return enviaControl();
    if (st.puntercamp == kTaules) {
        enviaFila();
        return true;
    }
    if (st.puntercamp == kFinal) {
        finalitza();
        return true;
    }
    // Not a state of this engine: nothing to send.
    ctx_.TimerGravar.setEnabled(false);
    acabaSessio();
    return false;
}

bool ConfigWriter::enviaControl()
{
    State& st = ctx_.st;
    const int n = midaTaula();
    for (; st.punteri < n; ++st.punteri) {
        QWidget* c = controlTaula(st.punteri);
        if (!esModificat(model_.data, c))
            continue;
        const int numero = Tag(c);
        const bool pres = st.numcomponentspag == 0 ? (st.camp_inici < numero && numero < st.camp_final) : aLaPagina(c);
        if (!pres)
            continue;
        const QString valor = valorCamp(root_, c);
        if (numero == kPanelModel)
            st.progllegida = false;
        const QString clau = clauCamp(c);
        st.espero = u'+' + clau;
        st.valorEnviat = valor;
        enviat_ = {c, 0, clau};
        envia(QStringLiteral("zq+") + clau + u'=' + valor);
        return true;
    }
    // This table is done: the next one, at once.
    st.punteri = 0;
    st.punterfila = 1;
    st.espero.clear();
    st.valorEnviat.clear();
    st.vegades_espero = 6;
    st.vegades_no_gravat = 3;
    st.puntercamp = estatSeguent(st.puntercamp);
    ctx_.TimerGravar.setInterval(1);
    return false;
}

void ConfigWriter::enviaFila()
{
    State& st = ctx_.st;
    const quint64 gen = generacio_;
    const bool esborrades = st.esborra_zones;
    const TGravaSG r = Grava_StringGrid(ctx_, root_, model_.data);
    if (gen != generacio_)
        return;
    if (!esborrades && st.esborra_zones && st.punteri < kPunterStringGridCount)
        esborrada_ = gridAt(st.punteri);
    if (!r.camp_trobat) {
        st.espero.clear();
        st.valorEnviat.clear();
        st.vegades_espero = 6;
        st.vegades_no_gravat = 3;
        st.puntercamp = kFinal;
        finalitza();
        return;
    }
    st.espero = u'+' + r.camp;
    st.valorEnviat = r.valor;
    QWidget* g = st.punteri < kPunterStringGridCount ? findGrid(root_, gridAt(st.punteri)) : nullptr;
    enviat_ = {g, st.punterfila, r.camp};
    envia(QStringLiteral("zq+") + r.camp + u'=' + r.valor);
    if (gen != generacio_)
        return;
    if (st.puntercamp == kFinal)
        finalitza();   // the row that ends the panel's list ends the write too
}

bool ConfigWriter::aLaPagina(const QWidget* control) const
{
    const QWidget* pagina = model_.pagina;
    if (!pagina || !control)
        return false;
    // Counts widgets only, as numcomponentspag does: with 12 components, indexes 0 to 11 are
    // compared. The match is by object name among direct children.
    int i = 0;
    for (QObject* o : pagina->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        if (i++ >= ctx_.st.numcomponentspag)
            break;
        if (w->objectName() == control->objectName())
            return true;
    }
    return false;
}

void ConfigWriter::avanca(bool control)
{
    State& st = ctx_.st;
    if (control)
        ++st.punteri;
    st.vegades_espero = 6;
    st.vegades_no_gravat = 3;
    st.espero.clear();
    st.valorEnviat.clear();
    ++st.ncampsGravats;
    progres();
}

void ConfigWriter::rebutja(QWidget* control)
{
    // The text stays as typed; the field is greyed and cannot be used.
    posaMarcaEdicio(model_.data, control, MarcaEdicio::Refusat);
    control->setEnabled(false);
    control->update();
}

void ConfigWriter::pressupostEsgotat()
{
    State& st = ctx_.st;
    // A restore has no next field to go on to, so the same exhausted budget makes it fail as a
    // whole.
    if (sessio_ == Sessio::Restauracio) {
        restauracioFallida();
        return;
    }
    st.vegades_no_gravat = 3;
    st.vegades_espero = 6;
    anota(Fallada::Diferent);
    if (esEstatControl(st.puntercamp)) {
        ++st.punteri;          // stays marked
    } else if (st.puntercamp == kTaules) {
        st.punterfila = 1;     // the rest of the table is given up
        ++st.punteri;
    }
}

// ---- Ends ------------------------------------------------------------------------------

void ConfigWriter::finalitza()
{
    State& st = ctx_.st;
    const quint64 gen = generacio_;
    posaRellotge(false);
    panell1(QString());
    barraProgres(false);
    st.ncampsGravats = 0;
    ctx_.TimerGravar.setEnabled(false);
    st.espero = QStringLiteral("+ver");
    st.valorEnviat.clear();
    st.vegades_espero = 6;
    std::vector<Fallada> f;
    if (!tancaSessio(gen, 2000, f))
        return;
    if (!f.empty())
        ElMeuMessageDlg(kTitolAtencio, textFallades(f, false), DlgType::Warning, mbOk, {kAceptar});
}

// The common end of a write session: the version request, the link timer back, the
// menus the write disabled, the marks left counted. False when the version request
// ended the session itself (a lost link).
bool ConfigWriter::tancaSessio(quint64 gen, int intervalCircuit, std::vector<Fallada>& fallades)
{
    envia(QStringLiteral("zq+vEr"));
    if (gen != generacio_)
        return false;
    // Only after the generation check: on a lost link perduaEnllac has set this timer itself.
    ctx_.TimerCircuit.setInterval(intervalCircuit);
    ctx_.TimerCircuit.setEnabled(true);
    reactivaMenus();
    // Fields left marked (skipped ones, other pages) still count.
    ctx_.st.ncampsModificats = compteMarques();
    // Copied out before closing, so the caller can show the list even if a new session clears the
    // member.
    fallades = fallades_;
    acabaSessio();
    return true;
}

void ConfigWriter::avorta()
{
    State& st = ctx_.st;
    // A restore has its own message and no list of fields.
    if (sessio_ == Sessio::Restauracio) {
        restauracioFallida();
        return;
    }
    const quint64 gen = generacio_;
    st.llegirpag = false;
    posaRellotge(false);
    ctx_.TimerGravar.setEnabled(false);
    panell1(QString());
    barraProgres(false);
    st.vegades_espero = 6;
    // Charges the silence to the field sent last; the fields after it simply keep their marks.
    anota(Fallada::SenseResposta);
    std::vector<Fallada> f;
    if (!tancaSessio(gen, 1000, f))
        return;
    // A communicator that stopped answering is usually gone: the screen reset that
    // follows keeps what was not written.
    conserva_ = true;
    ElMeuMessageDlg(kTitolAtencio, textFallades(f, false), DlgType::Warning, mbOk, {kAceptar});
}

void ConfigWriter::restauracioFallida()
{
    State& st = ctx_.st;
    posaRellotge(false);
    ctx_.TimerGravar.setEnabled(false);
    panell1(QString());
    barraProgres(false);
    st.vegades_espero = 6;
    st.vegades_no_gravat = 3;
    reactivaMenus();
    // The session is closed before the message opens. The version request and the link timer wait
    // until the user accepts it.
    acabaSessio();
    ElMeuMessageDlg(kTitolAtencio, kTextRestauracioFallida, DlgType::Warning, mbOk, {kAceptar});
    envia(QStringLiteral("zq+vEr"));
    ctx_.TimerCircuit.setInterval(1000);
    ctx_.TimerCircuit.setEnabled(true);
}

void ConfigWriter::perduaEnllac()
{
    State& st = ctx_.st;
    if (!st.espero.isEmpty() && sessio_ != Sessio::Restauracio)
        anota(Fallada::SenseResposta);
    ctx_.TimerGravar.setEnabled(false);
    st.llegirpag = false;
    st.espero.clear();
    st.valorEnviat.clear();
    st.StrCom.clear();
    st.vegades_espero = 6;
    st.vegades_no_gravat = 3;
    posaRellotge(false);
    panell1(QString());
    barraProgres(false);
    reactivaMenus();
    // The link timer looks for the communicator again.
    ctx_.TimerCircuit.setInterval(1000);
    ctx_.TimerCircuit.setEnabled(true);
    acabaSessio();
    conserva_ = true;
}

// ---- Window ----------------------------------------------------------------------------

void ConfigWriter::envia(const QString& cmd)
{
    ctx_.enviaComanda(cmd);
}

void ConfigWriter::anota(Fallada::Tipus t)
{
    // Nothing has been sent yet in this session, or the session is a restore.
    if (enviat_.clau.isEmpty())
        return;
    QString nom;
    if (enviat_.fila > 0)
        nom = nomFila(enviat_.w, enviat_.fila, enviat_.clau);
    else if (enviat_.w)
        nom = nomCamp(enviat_.w);
    else
        nom = enviat_.clau;
    fallades_.push_back({t, nom});
}

void ConfigWriter::progres()
{
    const State& st = ctx_.st;
    // Whole percent, rounded down: 3 of 8 fields give 300 / 8 = 37. With nothing counted it stays
    // at 0, which avoids a division by zero, and the clamp holds it at 100 if more rows are sent
    // than were counted.
    int pct = st.ncampsModificats > 0 ? st.ncampsGravats * 100 / st.ncampsModificats : 0;
    pct = std::clamp(pct, 0, 100);
    if (!PBEstat_ && root_)
        PBEstat_ = root_->findChild<QProgressBar*>(QStringLiteral("PBEstat"));
    if (!LEstat_ && root_)
        LEstat_ = root_->findChild<QLabel*>(QStringLiteral("LEstat"));
    if (PBEstat_)
        PBEstat_->setValue(pct);
    if (LEstat_)
        LEstat_->setText(QString::number(pct) + u'%');
}

void ConfigWriter::barraProgres(bool visible)
{
    if (!PBEstat_ && root_)
        PBEstat_ = root_->findChild<QProgressBar*>(QStringLiteral("PBEstat"));
    if (!LEstat_ && root_)
        LEstat_ = root_->findChild<QLabel*>(QStringLiteral("LEstat"));
    if (PBEstat_) {
        // Set to 0 when shown and when hidden, so the next write does not open with the old
        // figure.
        PBEstat_->setValue(0);
        PBEstat_->setVisible(visible);
    }
    if (visible && LEstat_)
        LEstat_->clear();
}

void ConfigWriter::posaRellotge(bool on)
{
    ctx_.status.setBusy(on);
}

void ConfigWriter::panell1(const QString& text)
{
    ctx_.status.setPanel(1, text);
}

void ConfigWriter::desactivaMenus()
{
    for (const QString& nom : ShellStatus::lockedWhileBusy()) {
        QObject* o = objecte(root_, nom);
        // Only entries enabled at this moment are recorded; those disabled for another reason stay
        // so when reactivaMenus runs.
        if (o && habilitat(o)) {
            posaHabilitat(o, false);
            desactivats_ << nom;
        }
    }
}

void ConfigWriter::reactivaMenus()
{
    // Entries are kept by name and searched again, so one that has disappeared is passed over. The
    // emptied list makes a second call do nothing.
    for (const QString& nom : std::as_const(desactivats_))
        if (QObject* o = objecte(root_, nom))
            posaHabilitat(o, true);
    desactivats_.clear();
}

void ConfigWriter::mostraVistaProgramacio()
{
    if (ctx_.listened(&Session::programmingRequested))
        emit ctx_.programmingRequested();
    else
        alFront(root_, QStringLiteral("PProgramacio"));
}

// ---- Marks kept across a lost link -------------------------------------------------------
// The marked controls and the modified rows as they are now: what a write has not
// written yet.

void ConfigWriter::guardaMarques()
{
    marquesControls_.clear();
    marquesFiles_.clear();
    substituides_.clear();
    const Punters& p = model_.punters;
    auto guarda = [this](QWidget* w) {
        if (!esModificat(model_.data, w))
            return;
        MarcaControl m;
        m.w = w;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            m.text = e->text();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Both are kept because an editable combo can hold text that is not among its items.
            m.index = c->currentIndex();
            m.text = c->currentText();
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < l->count(); ++i)
                m.items << int(l->item(i)->checkState());
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            m.checked = b->isChecked();
        }
        marquesControls_.push_back(m);
    };
    for (auto* w : p.PunterEdit)
        guarda(w);
    for (auto* w : p.PunterComboBox)
        guarda(w);
    for (auto* w : p.PunterCheckListBox)
        guarda(w);
    for (auto* w : p.PunterCheckBox)
        guarda(w);

    ConfigData& d = model_.data;
    for (int slot = 0; slot < kPunterStringGridCount; ++slot) {
        const GridId id = gridAt(slot);
        const GridSpec& gs = gridSpec(id);
        QTableWidget* g = findGrid(root_, id);
        const Shadow* sh = d.shadow(id);
        if (!g || !gs.layout || !sh)
            continue;
        if (tableReplaced(d, g) && esborrada_ != id)
            substituides_ << id;   // an erased table is not erased again
        const int files = filesDe(g, id);
        for (int r = 1; r <= files; ++r) {
            // Rows without changes are left out, so restoring does not touch them.
            if (modifiedColumn(g, id, d, r) < 0)
                continue;
            // Each cell is saved with its text, its shadow value, its flag and its mark, since a
            // row is restored as modified from the four together.
            MarcaFila f{id, r, {}, {}, {}, {}};
            for (int c = 0; c < gs.cols; ++c) {
                f.cells << cellText(g, c, r);
                f.shadow << (*sh)(c, r);
                const int* fl = d.flag(id, c, r);
                // -1 records that the cell has no flag, and restauraMarques then leaves the flag
                // alone.
                f.flags << (fl ? *fl : -1);
                f.marks << d.marked(id, c, r);
            }
            marquesFiles_.push_back(f);
        }
    }
}

void ConfigWriter::restauraMarques()
{
    for (const MarcaControl& m : marquesControls_) {
        QWidget* w = m.w;
        // The control no longer exists, so its mark is dropped.
        if (!w)
            continue;
        // Signals are held back so that putting values in does not run the edit handlers.
        const QSignalBlocker b(w);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(m.text);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The index goes first because choosing an item overwrites the text of an editable
            // combo.
            c->setCurrentIndex(m.index);
            if (c->isEditable())
                c->setEditText(m.text);
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            // Bounded by both lengths, in case the list holds a different number of items after
            // the reset.
            for (int i = 0; i < l->count() && i < m.items.size(); ++i)
                l->item(i)->setCheckState(Qt::CheckState(m.items[i]));
        } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
            cb->setChecked(m.checked);
        }
        // The mark is set by hand, as the blocked signals do not announce the change.
        posaMarcaEdicio(model_.data, w, MarcaEdicio::Modificat);
        w->update();
    }
    ConfigData& d = model_.data;
    for (const MarcaFila& f : marquesFiles_) {
        QTableWidget* g = findGrid(root_, f.id);
        Shadow* sh = d.shadow(f.id);
        if (!g || !sh)
            continue;
        const QSignalBlocker b(g);
        for (int c = 0; c < f.cells.size(); ++c) {
            setCellText(g, c, f.row, f.cells[c]);
            (*sh)(c, f.row) = f.shadow[c];
            if (int* fl = d.flag(f.id, c, f.row); fl && f.flags[c] >= 0)
                *fl = f.flags[c];
            d.setMark(f.id, c, f.row, f.marks[c]);
        }
    }
    for (GridId id : std::as_const(substituides_))
        if (QTableWidget* g = findGrid(root_, id))
            setTableReplaced(d, g, true);
    // A snapshot serves one reset; while conserva_ holds, the next reset takes a new one from the
    // marks just restored.
    marquesControls_.clear();
    marquesFiles_.clear();
    substituides_.clear();
}

int ConfigWriter::compteMarques() const
{
    const Punters& p = model_.punters;
    int n = 0;
    // Generic because the four tables hold pointers to different control types.
    auto compta = [this, &n](const auto& taula) {
        for (auto* w : taula)
            if (esModificat(model_.data, w))
                ++n;
    };
    compta(p.PunterEdit);
    compta(p.PunterComboBox);
    compta(p.PunterCheckListBox);
    compta(p.PunterCheckBox);
    const ConfigData& d = model_.data;
    for (int slot = 0; slot < kPunterStringGridCount; ++slot) {
        const GridId id = gridAt(slot);
        const QTableWidget* g = findGrid(root_, id);
        if (!g || !gridSpec(id).layout || !d.shadow(id))
            continue;
        const int files = filesDe(g, id);
        // A row counts once however many of its cells changed, as it is sent whole: 3 marked edits
        // and 2 rows with 5 changed cells make 5.
        for (int r = 1; r <= files; ++r)
            if (modifiedColumn(g, id, d, r) >= 0)
                ++n;
    }
    return n;
}

} // namespace korvel
