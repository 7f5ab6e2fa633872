#include "config/ConfigReader.h"
#include "core/Tx.h"
#include "config/PanelCatalog.h"

#include "config/Binding.h"
#include "config/Colors.h"
#include "config/ConfigModel.h"
#include "config/EditMarks.h"
#include "config/PageResets.h"
#include "config/ProgramacioView.h"
#include "config/TableRows.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/ui/Ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <array>
#include <memory>

namespace korvel {

namespace {

const QString kXxx = QStringLiteral("xxx");
const QString kProgramacio = QStringLiteral("Programacio");

// Silence after which a read that has no timer of its own is given up. Longer than the
// serial link's watchdog (10 s), which ends the read of a communicator that went silent.
constexpr int kSilenciLectura = 20000;
constexpr int kPeriodeVigilancia = 500;

bool digitAscii(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// ---- Pure rules ----------------------------------------------------------------------

bool esTaulaCentral(GridId id)
{
    return catalog::tabOfGrid(id) != nullptr;
}

QString pestanyaDeTaula(GridId id)
{
    const PanelTab* t = catalog::tabOfGrid(id);
    return t ? QString::fromLatin1(t->tabSheet) : QString();
}

// Gives the number of rows a dump holds for a table. rutaClau uses it as the width of the table's
// key range, so too large a value could claim keys that belong to another table.
int filesLectura(GridId id, const QString& central)
{
    if (const PanelTab* t = catalog::tabOfGrid(id))
        return catalog::readRows(*t, central);
    switch (id) {
    case GridId::SGOperadores: case GridId::SGEntrades: case GridId::SGEntradesOpc:
        return 16;
    case GridId::SGSortides: case GridId::SGSortidesOpc: case GridId::SGSortidesTemps: case GridId::SGSortidesEnt:
    case GridId::SGBoto1: case GridId::SGBoto2: case GridId::SGBoto3: case GridId::SGBoto4:
        return 4;
    case GridId::SGPerduaCOM: return 5;
    case GridId::SGLlistatZonesAgui: {
        static const PanelTab* aguilera = catalog::tab(QStringLiteral("TSCentralAguilera"));
        return aguilera && catalog::namesModelOf(central, *aguilera) ? 1023 : 1;
    }
    default:
        return 1;
    }
}

int primeraClau(GridId id)
{
    // Built at the first call and kept for the program's life. A grid without a number, or whose
    // row key is not hexadecimal, gets 0, which rutaClau skips.
    static const std::array<int, kGridCount> claus = [] {
        std::array<int, kGridCount> a{};
        for (int i = 0; i < kGridCount; ++i) {
            const GridSpec& g = gridSpec(gridAt(i));
            a[size_t(i)] = g.number > 0 ? textHexa(rowKey(g.id, g.number, 1)).value_or(0) : 0;
        }
        return a;
    }();
    return claus[size_t(idx(id))];
}

// Reads the four characters of a key both ways: as a decimal parameter number and as a hexadecimal
// position in a table. Both can apply to one key. Anything other than four hexadecimal digits
// returns with valida at its default.
RutaClau rutaClau(const QString& clau, const QString& central, const TaulaVisible& visible, bool aguileraVisible)
{
    RutaClau r;
    if (clau.size() != 4)
        return r;
    const std::optional<int> hex = textHexa(clau);
    if (!hex)
        return r;
    r.valida = true;
    if (const std::optional<int> dec = textDecimal(clau)) {
        const bool tapat = aguileraVisible && (*dec == 9500 || *dec == 9750);
        if (!tapat)
            r.numero = *dec;
    }
    for (int slot = 0; slot < kPunterStringGridCount; ++slot) {
        const GridId id = gridAt(slot);
        const int primera = primeraClau(id);
        // The range is half open. For a table of 16 rows whose first key is 8500, 850F gives
        // 0x850F - 0x8500 + 1 = row 16, and 8510 is already outside.
        if (primera <= 0 || *hex < primera || *hex >= primera + filesLectura(id, central))
            continue;
        // Panel tables count just while their tab is visible, so two panels whose ranges overlap
        // do not compete. Without a visibility callback they never match.
        if (esTaulaCentral(id) && !(visible && visible(id)))
            continue;
        r.graella = id;
        r.fila = *hex - primera + 1;
        break;
    }
    return r;
}

int progresLectura(const QString& clau, const QString& central)
{
    const PanelTab* marca = catalog::makeTab(central);
    const int d = marca ? marca->progressDivisor : 0x8516;
    // Key position as a percentage of the divisor: with the default 0x8516, key 8500 gives 34048 *
    // 100 / 34070 = 99. Keys past the divisor are held at 100.
    const qint64 p = Hextoint(clau) * 100 / d;
    return int(std::clamp<qint64>(p, 0, 100));
}

std::optional<int> valorEnter(const QString& s)
{
    int i = 0;
    bool negatiu = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negatiu = s[i] == u'-';
        ++i;
    }
    // Nine digits at most keeps the result inside an int without an overflow test. A lone sign or
    // an empty text has no digits and is refused.
    if (i >= s.size() || s.size() - i > 9)
        return std::nullopt;
    int v = 0;
    for (; i < s.size(); ++i) {
        if (!digitAscii(s[i]))
            return std::nullopt;
        v = v * 10 + (s[i].unicode() - u'0');
    }
    return negatiu ? -v : v;
}

int indexCBHora(const QString& valor)
{
    const std::optional<int> v = valorEnter(valor);
    // Shifts the value so that -10 lands on index 0 and 2 on index 12. Text that is no integer
    // gets index 11, the same as value 1.
    return v ? *v + 10 : 11;
}

QStringList tempsPorta(const QString& valor)
{
    // Returns exactly three parts whatever comes in: "5;10" gives "5", "10" and an empty one, and
    // a fourth part is dropped. Callers can index 0 to 2 unchecked.
    QStringList p = valor.split(u';');
    while (p.size() < 3)
        p << QString();
    return p.mid(0, 3);
}

// Picks which part of a door value an edit shows from its object name, because edits that share
// one parameter number cannot be told apart by Tag. -1 means the edit shows none of the parts.
int partTempsPorta(const QWidget* edit)
{
    if (!edit)
        return -1;
    const QString n = edit->objectName();
    if (n.startsWith(QLatin1String("ETActivantB")))
        return 0;
    if (n.startsWith(QLatin1String("ETActivatB")))
        return 1;
    if (n.startsWith(QLatin1String("ETDesactivantB")))
        return 2;
    return -1;
}

bool esFinalLectura(const QString& linia, const QStringList& lectures)
{
    if (linia.size() < 8 || linia[0] != u'+' || linia.mid(5, 3) != QLatin1String(":Ok"))
        return false;
    // After Ok just the line end may follow, so a data line whose value merely begins with Ok does
    // not end the read.
    if (linia.size() > 8 && linia[8] != u'\r' && linia[8] != u'\n')
        return false;
    const QString id = linia.mid(1, 4);
    // With no pattern recorded, an x in the id is enough, since hexadecimal keys have none.
    // Otherwise the id must equal a pattern sent, in either letter case: +85XX:Ok ends a read of
    // 85xx.
    if (lectures.isEmpty())
        return id.contains(u'x', Qt::CaseInsensitive);   // any read's pattern, never a parameter id
    for (const QString& l : lectures)
        if (id.compare(l, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// ---- The reader -----------------------------------------------------------------------

ConfigReader::ConfigReader(Context& ctx, QWidget* root, ConfigModel& model)
    : ctx_(ctx), root_(root), model_(model)
{
    vigilant_.setSingleShot(false);
    QObject::connect(&vigilant_, &QTimer::timeout, &vigilant_, [this] { vigila(); });
}

ConfigReader::~ConfigReader() = default;

QWidget* ConfigReader::w(const char* nom) const
{
    return ui(root_, QString::fromLatin1(nom));
}

void ConfigReader::wire()
{
    // Keeps a second call from connecting the button twice, which would run BBProgClick twice per
    // click.
    if (wired_)
        return;
    wired_ = true;
    if (auto* b = ui<QPushButton>(root_, QStringLiteral("BBProg")))
        QObject::connect(b, &QPushButton::clicked, &vigilant_, [this] { BBProgClick(); });
    PBEstat_ = ui<QProgressBar>(root_, QStringLiteral("PBEstat"));
    LEstat_ = ui<QLabel>(root_, QStringLiteral("LEstat"));
}

// Rebuilds the lookups from scratch, keyed by the Tag each control has now, so they go stale if
// binding runs again. Edits keep a list per number because several can share one; for combo boxes,
// check lists and check boxes the first control with a number wins.
void ConfigReader::indexa()
{
    edits_.clear();
    combos_.clear();
    llistes_.clear();
    caselles_.clear();
    graelles_.clear();
    const Punters& p = model_.punters;
    for (QLineEdit* e : p.PunterEdit)
        if (e)
            edits_[Tag(e)].append(e);
    for (QComboBox* c : p.PunterComboBox)
        if (c && !combos_.contains(Tag(c)))
            combos_.insert(Tag(c), c);
    for (QListWidget* l : p.PunterCheckListBox)
        if (l && !llistes_.contains(Tag(l)))
            llistes_.insert(Tag(l), l);
    for (QCheckBox* c : p.PunterCheckBox)
        if (c && !caselles_.contains(Tag(c)))
            caselles_.insert(Tag(c), c);
    for (QTableWidget* g : p.PunterStringGrid) {
        const std::optional<GridId> id = g ? gridIdOf(g) : std::nullopt;
        if (!id)
            continue;
        Graella gr;
        gr.grid = g;
        gr.id = *id;
        if (const QString ts = pestanyaDeTaula(*id); !ts.isEmpty())
            gr.pestanya = ui(root_, ts);
        graelles_.insert(idx(*id), gr);
    }
    tsAguilera_ = ui(root_, QStringLiteral("TSCentralAguilera"));
    if (!PBEstat_)
        PBEstat_ = ui<QProgressBar>(root_, QStringLiteral("PBEstat"));
    if (!LEstat_)
        LEstat_ = ui<QLabel>(root_, QStringLiteral("LEstat"));
    indexat_ = true;
}

bool ConfigReader::taulaVisible(GridId id) const
{
    const auto it = graelles_.constFind(idx(id));
    return it != graelles_.cend() && it->pestanya && TabVisible(it->pestanya);
}

bool ConfigReader::aguileraVisible() const
{
    return tsAguilera_ && TabVisible(tsAguilera_);
}

bool ConfigReader::localMarcat() const
{
    return ctx_.status.localChecked();
}

bool ConfigReader::remotMarcat() const
{
    return ctx_.status.remoteChecked();
}

void ConfigReader::mostraProgres(int posicio)
{
    if (!PBEstat_)
        return;
    if (PBEstat_->isHidden())
        PBEstat_->show();
    const int v = std::clamp(posicio, PBEstat_->minimum(), PBEstat_->maximum());
    if (PBEstat_->value() != v)
        PBEstat_->setValue(v);
    // Rewrites the label only when the figure changes; darrerProgres_ is set to -1 at the start of
    // a read so that the first figure shows.
    if (LEstat_ && darrerProgres_ != v) {
        darrerProgres_ = v;
        LEstat_->setText(QString::number(v) + u'%');
    }
}

void ConfigReader::amagaProgres()
{
    if (PBEstat_) {
        PBEstat_->setValue(0);
        PBEstat_->hide();
    }
}

// Progress at 0 and shown, its label empty.
static void progresAZero(QProgressBar* pb, QLabel* le)
{
    if (pb) {
        pb->setValue(0);
        pb->show();
    }
    if (le)
        le->clear();
}

void ConfigReader::enviaLectura(const QString& peticio)
{
    if (!lectures_.contains(peticio, Qt::CaseInsensitive))
        lectures_ << peticio;
    ctx_.enviaComanda(QStringLiteral("zq+") + peticio);
}

void ConfigReader::setLecturaPagina(bool on)
{
    ocupat_ = on;
    ++lectura_;
    if (on) {
        lectures_.clear();
        indexa();
        darreraLinia_.start();
        vigilant_.start(scaledMs(kPeriodeVigilancia));
    } else {
        lectures_.clear();
        vigilant_.stop();
    }
}

void ConfigReader::iniciaLecturaTaula(const QString& peticio)
{
    State& st = ctx_.st;
    // The value xxx in puntercamp marks dump mode, which tornaARepos tests to tell that a read is
    // under way.
    st.puntercamp = kXxx;
    st.espero = u'+' + peticio;
    darreraLinia_.start();
    enviaLectura(peticio);
}

// ---- Full read -------------------------------------------------------------------------

void ConfigReader::BBLlegirClick()
{
    State& st = ctx_.st;
    if (!guardesProgramacio(ctx_, root_))
        return;
    // Not while another read or a write runs.
    if (ocupat_ || ctx_.TimerGravar.enabled())
        return;
    if (st.panelmostrat != kProgramacio) {
        st.panelmostrat = kProgramacio;
        BBProgClick();
    }
    if (!st.circuittrobat)
        return;

    indexa();
    ocupat_ = true;
    lectures_.clear();
    st.llegir = true;
    ctx_.enviaComanda(QStringLiteral("zq+inf"));
    // The dump is asked for after the wait; the read stays running meanwhile and the link
    // timer probes nothing in between.
    ctx_.TimerCircuit.setEnabled(false);
    const quint64 lectura = ++lectura_;
    QTimer::singleShot(scaledMs(1000), vida(), [this, lectura] { demanaBolcat(lectura); });
}

void ConfigReader::demanaBolcat(quint64 lectura)
{
    State& st = ctx_.st;
    if (!ocupat_ || lectura != lectura_)
        return;   // the link failed meanwhile and the screens were reset
    ctx_.status.setBusy(true);
    ctx_.status.setReading();
    progresAZero(PBEstat_, LEstat_);
    darrerProgres_ = -1;
    Esborra_param(root_, model_.data, st.central);
    st.puntercamp = kXxx;
    ctx_.TimerCircuit.setEnabled(false);
    if (!ctx_.remot())
        st.tempsllegir = 100;
    darreraLinia_.start();
    vigilant_.start(scaledMs(kPeriodeVigilancia));
    enviaLectura(QStringLiteral("Xxxx"));
    if (!ocupat_)
        return;
    st.espero.clear();
    st.vegades_espero = 6;
    st.StrCom.clear();
}

// ---- Dump lines ----------------------------------------------------------------------------

void ConfigReader::Llegir_pantalla(const QString& linia)
{
    State& st = ctx_.st;
    darreraLinia_.start();
    // Tested first, since an end line has the same shape as a data line.
    if (esFinalLectura(linia, lectures_)) {
        finalLectura();
        return;
    }
    if (linia.size() < 6 || linia[0] != u'+' || linia[5] != u':')
        return;
    const QString clau = linia.mid(1, 4);
    mostraProgres(progresLectura(clau, st.central));
    const int cr = linia.indexOf(u'\r', 6);
    // A line +4040:5;10;3 closed by a carriage return gives key 4040 and value 5;10;3. Without the
    // return the value runs to the end of the line.
    const QString valor = linia.mid(6, cr < 0 ? -1 : cr - 6);
    st.StrCom.clear();
    omple(clau, valor);
}

void ConfigReader::omple(const QString& clau, const QString& valor)
{
    State& st = ctx_.st;
    if (!indexat_)
        indexa();
    const RutaClau r = rutaClau(clau, st.central, [this](GridId id) { return taulaVisible(id); }, aguileraVisible());
    if (!r.valida)
        return;
    if (r.numero >= 0) {
        const int n = r.numero;
        if (const auto it = edits_.constFind(n); it != edits_.cend()) {
            // These four numbers carry three times in one value, split over the edits by
            // partTempsPorta; 5;10;3 puts 10 in the edit for part 1. An edit with another name
            // keeps its text.
            const bool porta = n >= 4040 && n <= 4043;
            const QStringList parts = porta ? tempsPorta(valor) : QStringList();
            for (QLineEdit* e : *it) {
                if (porta) {
                    const int p = partTempsPorta(e);
                    if (p < 0)
                        continue;
                    e->setText(parts[p]);
                } else {
                    e->setText(valor);
                }
                posaColorDespresLectura(model_.data, e);
            }
        }
        // A match among combo boxes, check lists or check boxes ends the search, whereas a number
        // found among the edits goes on and may fill a table row too.
        if (QComboBox* c = combos_.value(n)) {
            if (n == 120) {
                // Signals are blocked while the value is set, so change handlers do not take a
                // read for a user's edit.
                const QSignalBlocker block(c);
                c->setCurrentIndex(indexCBHora(valor));
            }
            return;
        }
        if (QListWidget* l = llistes_.value(n)) {
            const QSignalBlocker block(l);
            for (int i = 0; i < valor.size(); ++i) {
                // One digit per item: 101 ticks items 0 and 2 and clears item 1. The first
                // non-digit or the end of the list stops the loop, and items not reached keep
                // their state, as does the edit mark when the value is empty.
                if (!digitAscii(valor[i]) || i >= l->count())
                    break;
                l->item(i)->setCheckState(valor[i] == u'1' ? Qt::Checked : Qt::Unchecked);
                posaColorDespresLectura(model_.data, l);
            }
            return;
        }
        if (QCheckBox* c = caselles_.value(n)) {
            if (const std::optional<int> v = valorEnter(valor)) {
                const QSignalBlocker block(c);
                c->setChecked(*v == 1);
                posaColorDespresLectura(model_.data, c);
            }
            return;
        }
    }
    if (r.graella) {
        const auto it = graelles_.constFind(idx(*r.graella));
        if (it == graelles_.cend() || !it->grid)
            return;
        // Turns the row back into a parameter number: row 11 of a grid numbered 8500 is passed as
        // 8510.
        Llegir_StringGrid(it->grid, valor, gridNumber(it->grid, it->id) + r.fila - 1, model_.data, st.central);
        reactivaTaulaLlegida(model_.data, it->grid);
    }
}

void ConfigReader::finalLectura()
{
    State& st = ctx_.st;
    st.llegirpag = false;
    if (model_.pagina && model_.pagina->objectName() == QLatin1String("PCentralAguilera")) {
        // The zone list follows in dump mode.
        st.puntercamp = kXxx;
        st.StrCom.clear();
        // Cleared so that the next end line takes the full path below instead of requesting the
        // list again.
        model_.pagina = nullptr;
        const QTableWidget* zones = findGrid(root_, GridId::SGLlistatZonesAgui);
        const QString peticio = idCable(gridNumber(zones, GridId::SGLlistatZonesAgui)).left(1) + kXxx;
        st.espero = u'+' + peticio;
        darreraLinia_.start();
        enviaLectura(peticio);
        return;
    }
    st.tempsllegir = 0;
    ctx_.status.setPanel(1, QString());
    amagaProgres();
    st.StrCom.clear();
    st.espero.clear();
    CampsPantallaCLWindow();
    st.inf = true;
    ctx_.status.setBusy(false);
    st.puntercamp.clear();
    ocupat_ = false;
    vigilant_.stop();
    lectures_.clear();
    ctx_.enviaComanda(QStringLiteral("zq+vEr"));
    ctx_.TimerCircuit.setInterval(1000);
    ctx_.TimerCircuit.setEnabled(true);
    ctx_.TimerLlegir.setEnabled(false);
    st.progllegida = true;
}

// Clears modified marks that survive the dump, on controls for which no line came and on the combo
// box, which omple fills without touching its mark. Tables marked as replaced are released too.
void ConfigReader::CampsPantallaCLWindow()
{
    const Punters& p = model_.punters;
    ConfigData& d = model_.data;
    auto torna = [&d](QWidget* c) {
        if (c && esModificat(d, c))
            posaColorDespresLectura(d, c);
    };
    for (QLineEdit* e : p.PunterEdit) torna(e);
    for (QComboBox* c : p.PunterComboBox) torna(c);
    for (QListWidget* l : p.PunterCheckListBox) torna(l);
    for (QCheckBox* c : p.PunterCheckBox) torna(c);
    for (QTableWidget* g : p.PunterStringGrid)
        if (g && tableReplaced(d, g))
            setTableReplaced(d, g, false);
}

// ---- Operators -----------------------------------------------------------------------------

void ConfigReader::Llegir_LlistaOper(const QString& linia)
{
    State& st = ctx_.st;
    darreraLinia_.start();
    QTableWidget* grid = findGrid(root_, GridId::SGOperadores);
    if (esFinalLectura(linia, {QStringLiteral("85xx")})) {
        st.llegirpag = false;
        st.espero.clear();
        st.tempsllegir = 0;
        if (grid) {
            grid->clearSelection();
            grid->setCurrentCell(-1, -1);
            setCellText(grid, 0, 0, Tx::tr("   Operadora: "));
            setCellText(grid, 1, 0, QStringLiteral("APN"));
            setCellText(grid, 2, 0, Tx::tr("Usuario"));
            setCellText(grid, 3, 0, QStringLiteral("Password"));
            posaMarcaEdicio(model_.data, grid, MarcaEdicio::Cap, colors::window());
        }
        ctx_.status.setBusy(false);
        ctx_.status.setPanel(1, QString());
        amagaProgres();
        ocupat_ = false;
        vigilant_.stop();
        lectures_.clear();
        model_.pagina = nullptr;
        ctx_.enviaComanda(QStringLiteral("zq+vEr"));
        ctx_.TimerCircuit.setInterval(1000);
        ctx_.TimerCircuit.setEnabled(true);
        ctx_.TimerLlegir.setEnabled(false);
        st.progllegida = true;
        st.ncomponent = 0;
        return;
    }
    const int p = linia.indexOf(QLatin1String("+85"));
    if (p < 0)
        return;
    ctx_.status.setBusy(true);
    ctx_.status.setReading();
    progresAZero(PBEstat_, LEstat_);
    darrerProgres_ = -1;
    const QString id = linia.mid(p + 1, 4);
    if (id.size() != 4 || !textHexa(id) || !grid)
        return;
    // The last two digits are hexadecimal, the base decimal. With a grid number of 8500, id 850A
    // gives 8500 + 10 - 8500 + 1 = row 11. Rows outside 1 to 16 are dropped.
    const int fila = 8500 + *textHexa(id.mid(2, 2)) - gridNumber(grid, GridId::SGOperadores) + 1;
    if (fila < 1 || fila > 16)
        return;
    const int dp = linia.indexOf(u':');
    const int cr = linia.indexOf(u'\r', dp + 1);
    QStringList camps = linia.mid(dp + 1, cr < 0 ? -1 : cr - dp - 1).split(u';');
    while (camps.size() < grid->columnCount())
        camps << QString();
    for (int col = 0; col <= 3; ++col) {
        // Shadow and cell take the same text, so the row reads as unmodified against the shadow.
        model_.data.Operadores(col, fila) = camps[col];
        setCellText(grid, col, fila, camps[col]);
    }
    reactivaTaulaLlegida(model_.data, grid);
}

// ---- Idle, silence and the lock ----------------------------------------------------------

void ConfigReader::tornaARepos()
{
    State& st = ctx_.st;
    const bool enCurs = ocupat_ || st.puntercamp == kXxx || ctx_.TimerLlegir.enabled();
    vigilant_.stop();
    lectures_.clear();
    ocupat_ = false;
    ++lectura_;
    st.llegir = false;
    st.llegirpag = false;
    ctx_.TimerLlegir.setEnabled(false);
    if (st.puntercamp == kXxx)
        st.puntercamp.clear();
    model_.pagina = nullptr;
    if (!enCurs)
        return;
    st.espero.clear();
    st.StrCom.clear();
    st.ncomponent = 0;
    st.numcomponentspag = 0;
    st.vegades_espero = 6;
    st.inf = true;
    ctx_.status.setBusy(false);
    if (ctx_.status.reading())
        ctx_.status.setPanel(1, QString());
    amagaProgres();
    // The link timer runs again on the link in use.
    if ((localMarcat() && !ctx_.remot()) || (remotMarcat() && ctx_.remot()))
        ctx_.TimerCircuit.setEnabled(true);
}

void ConfigReader::lecturaSenseResposta()
{
    // The state goes idle and the link timer restarts before the message, so neither waits on the
    // dialog being closed.
    tornaARepos();
    ctx_.enviaComanda(QStringLiteral("zq+vEr"));
    ctx_.TimerCircuit.setInterval(1000);
    ctx_.TimerCircuit.setEnabled(true);
    ElMeuMessageDlgTemps(QString::fromUtf8(Tx::mark("ERROR")),
                         QString::fromUtf8(Tx::mark("La lectura de la configuración no ha terminado: el equipo no responde")),
                         DlgType::Error, mbOk, {kCerrar}, 5);
}

void ConfigReader::vigila()
{
    State& st = ctx_.st;
    if (!ocupat_) {
        vigilant_.stop();
        return;
    }
    if (st.protegit) {
        // The communicator refused the read: its programming is locked.
        tornaARepos();
        emit ctx_.unlockRequested();
        return;
    }
    // A page read's own timer watches its requests. A dump that stops while the link
    // still answers (version replies keep the link watchdog armed) ends here.
    if (ctx_.TimerLlegir.enabled())
        return;
    if (darreraLinia_.isValid() && darreraLinia_.elapsed() > scaledMs(kSilenciLectura))
        lecturaSenseResposta();
}

// ---- Programming view --------------------------------------------------------------------

bool ConfigReader::mostraPestanya(const QString& nom, bool on)
{
    QWidget* ts = ui(root_, nom);
    if (ts)
        setTabVisible(ts, on);
    return ts != nullptr;
}

void ConfigReader::BBProgClick()
{
    State& st = ctx_.st;
    if (!guardesProgramacio(ctx_, root_))
        return;

    if (auto* g = findGrid(root_, GridId::SGOperadores)) {
        g->clearSelection();
        g->setCurrentCell(-1, -1);
    }
    mostra(root_, QStringLiteral("BBLlegirPag"), true);
    for (const char* n : {"TSConfiguracio", "TSConfigSoft", "TSUsuari"})
        mostraPestanya(QLatin1String(n), true);
    // Hides the tabs of the catalogued panels; the one for the panel found is shown again below.
    // This also steers reading, as rutaClau ignores panel tables on hidden tabs.
    for (const QString& n : catalog::tabSheets())
        mostraPestanya(n, false);

    auto* tabs = ui<QTabWidget>(root_, QStringLiteral("PCProgramacio"));
    auto titol = [&](const char* ts, const QString& caption) {
        if (QWidget* t = ui(root_, QLatin1String(ts)); t && tabs && tabs->indexOf(t) >= 0)
            tabs->setTabText(tabs->indexOf(t), caption);
    };
    if (st.circuittrobat) {
        if (const PanelModel* m = catalog::forTab(st.central)) {
            if (m->tabLabel) {
                posaText(w(m->tabLabel), Tx::of(m->tabLabelText));
                titol(m->tab, QLatin1String(m->tabTitle));
            }
            mostraPestanya(QLatin1String(m->tab), true);
        }
    }

    if (tabs)
        if (QWidget* conf = ui(root_, QStringLiteral("TSConfiguracio")))
            tabs->setCurrentWidget(conf);
    alFront(root_, QStringLiteral("PProgramacio"));
    if (QWidget* res = w("PRes")) {
        if (!textDe(res).isEmpty()) {
            posaText(res, QString());
            st.plantillaImportada = false;
            ctx_.resetScreens();
        }
        res->lower();
    }

    const bool serie = st.connex_remota.isEmpty();
    const bool local = localMarcat();
    // Goes on only if the link in use matches the marked mode and another panel was showing, so a
    // repeated click on the open view does not read again.
    if (((local && serie) || (remotMarcat() && ctx_.remot())) && st.panelmostrat != kProgramacio) {
        st.panelmostrat = kProgramacio;
        if (local)
            ctx_.TimerCircuit.setEnabled(true);
        const auto* empresa = ui<QLineEdit>(root_, QStringLiteral("EProgEmpresa"));
        if (!(st.progllegida && empresa && !empresa->text().isEmpty()))
            BBLlegirClick();
    }
}

} // namespace korvel
