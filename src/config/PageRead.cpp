/*
 * Reads the controls of the visible programming page from the panel, one request at a time.
 * BBLlegirPagClick empties the page, takes a fixed list of its children and starts TimerLlegir;
 * after that each tick either consumes the reply waiting in st.StrCom or sends the next request.
 * st.ncomponent is the position in that list, st.espero the reply key being waited for and
 * st.vegades_espero the remaining tries. Whole tables are handed to the ConfigReader. The read
 * ends in finalitza when nothing is left to ask, or in avorta when the tries run out.
 */
#include "config/PageRead.h"
#include "config/PanelCatalog.h"
#include "core/LogMask.h"

#include "config/Binding.h"
#include "config/ConfigModel.h"
#include "config/ConfigReader.h"
#include "config/EditMarks.h"
#include "config/PageResets.h"
#include "config/ProgramacioView.h"
#include "config/TableRows.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/ui/Ui.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace korvel {

namespace {

const QString kXxx = QStringLiteral("xxx");

// Tables count as inputs here through QAbstractItemView, which keeps esPanellTaula from taking a
// tagged grid for a panel.
bool esEntrada(const QWidget* c)
{
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c)
        || qobject_cast<const QAbstractItemView*>(c) || qobject_cast<const QAbstractButton*>(c)
        || qobject_cast<const QLabel*>(c);
}

// A child panel that holds a table (its Tag above 0).
bool esPanellTaula(const QWidget* c)
{
    return !esEntrada(c) && Tag(c) > 0;
}

// The grids a page reads by a single read of their own id, where they stand directly.
bool paginaLlegeixGraella(const QString& pagina)
{
    return pagina == QLatin1String("PConfigSoft") || pagina == QLatin1String("PCentralBC600")
        || pagina == QLatin1String("PCentralAvenarBosch");
}

// Takes the text between the first colon and the next CR: "+4010:25\r" gives "25". Without a CR
// the value runs to the end of the line.
QString valorResposta(const QString& linia)
{
    const int dp = linia.indexOf(u':');
    const int cr = linia.indexOf(u'\r', dp + 1);
    return linia.mid(dp + 1, cr < 0 ? -1 : cr - dp - 1);
}

} // namespace

// Direct children only, labels first and then the rest, each group in child order. This order
// defines what st.ncomponent points at, so it also sets the order of the requests. A null panel
// gives an empty list.
QList<QWidget*> fillsPerLectura(const QWidget* panell)
{
    QList<QWidget*> etiquetes, altres;
    if (!panell)
        return {};
    for (QObject* o : panell->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow())
            continue;
        (qobject_cast<QLabel*>(c) ? etiquetes : altres) << c;
    }
    return etiquetes + altres;
}

bool respostaEsperada(const QString& linia, const QString& espero)
{
    // A reply has the form "+", four characters, ":", so the length check must come before the
    // indexing. With nothing expected, no line matches.
    if (linia.size() < 6 || linia[0] != u'+' || linia[5] != u':' || espero.isEmpty())
        return false;
    const QString clau = linia.left(5);
    // A key that still holds the wildcard names no single field, so it carries no value to store.
    if (clau.contains(QLatin1String("xx")))
        return false;
    if (espero.contains(QLatin1String("xxx")) && clau[0] == espero[0])
        return true;
    // Only the first two characters are compared: "+85xx" accepts "+8512" because both begin with
    // "+8".
    if (espero.contains(QLatin1String("xx")) && clau.left(2) == espero.left(2))
        return true;
    return clau == espero;
}

// Builds the wildcard id for a whole table. An id of 9012 becomes "90xx" for SGCentralAgui and
// "9xxx" for any other grid.
QString peticioTaula(const QString& nomGraella, int numero)
{
    const QString id = idCable(numero);
    return nomGraella == QLatin1String("SGCentralAgui") ? id.left(2) + QStringLiteral("xx") : id.left(1) + kXxx;
}

// viu_ is a life token: the callbacks made in wire hold it weakly and do nothing once this object
// is gone.
PageRead::PageRead(Context& ctx, QWidget* root, ConfigModel& model, ConfigReader& reader)
    : ctx_(ctx), root_(root), model_(model), reader_(reader), viu_(std::make_shared<int>(0))
{
}

// The timer belongs to the context and outlives this object, so it is stopped here, but only if
// wire took it over.
PageRead::~PageRead()
{
    if (wired_)
        ctx_.TimerLlegir.setEnabled(false);
}

QWidget* PageRead::w(const char* nom) const
{
    return ui(root_, QString::fromLatin1(nom));
}

void PageRead::wire()
{
    if (wired_)
        return;
    wired_ = true;
    std::weak_ptr<int> viu = viu_;
    ctx_.TimerLlegir.onTimer = [this, viu] { if (viu.lock()) TimerLlegirTimer(); };
    // The receiver is the timer, not this object, so destroying PageRead does not break the
    // connection; the weak token has to guard the call.
    if (auto* b = ui<QPushButton>(root_, QStringLiteral("BBLlegirPag")))
        QObject::connect(b, &QPushButton::clicked, &ctx_.TimerLlegir, [this, viu] {
            if (viu.lock())
                BBLlegirPagClick();
        });
}

// Clears the page's controls and the stored data behind them before a read. model_.pagina must
// already be set, since the edits are found through it. ts is the tab's name, not the page's.
void PageRead::buidaPagina(const QString& ts)
{
    QWidget* pagina = model_.pagina;
    ConfigData& d = model_.data;
    const QString& central = ctx_.st.central;
    auto buidaEdits = [pagina](bool llevatApp) {
        for (QWidget* c : fillsPerLectura(pagina))
            if (auto* e = qobject_cast<QLineEdit*>(c))
                if (!llevatApp || !e->objectName().contains(QLatin1String("EApp")))
                    e->setText(QString());   // set by the program: not an edit, never marked
    };
    if (ts == QLatin1String("TSConfiguracio")) {
        for (QWidget* c : fillsPerLectura(pagina)) {
            if (auto* e = qobject_cast<QLineEdit*>(c)) {
                e->setText(QString());   // set by the program: not an edit, never marked
            } else if (auto* b = qobject_cast<QCheckBox*>(c)) {
                // Signals are blocked so that clearing does not run the handlers for a user's
                // change.
                const QSignalBlocker block(b);
                b->setChecked(false);
            } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
                const QSignalBlocker block(cb);
                cb->setCurrentIndex(-1);
            } else if (auto* l = qobject_cast<QListWidget*>(c)) {
                const QSignalBlocker block(l);
                for (int i = 0; i < l->count(); ++i)
                    l->item(i)->setCheckState(Qt::Unchecked);
            }
        }
        Esborra_operadores(root_, d);
        return;
    }
    if (ts == QLatin1String("TSConfigSoft")) {
        // Edits with EApp in their name keep their text on this page.
        buidaEdits(true);
        Esborra_Cra(root_, d);
        return;
    }
    if (ts == QLatin1String("TSUsuari")) {
        Esborra_entrades(root_, d);
        Esborra_sortides(root_, d);
        Esborra_Tamper(root_, d);
        Esborra_Alim(root_, d);
        Esborra_Inici(root_, d);
        Esborra_Test(root_, d);
        Esborra_PerduaCOM(root_, d);
        return;
    }
    buidaEdits(false);
    using Neteja = void (*)(QWidget*, ConfigData&);
    // Tabs whose tables are cleared by one function with the common signature. A new tab of that
    // kind needs only a row here; Urano stays outside because its function also takes the
    // central's name.
    static const struct { const char* ts; Neteja f; } taules[] = {
        {"TSCentralBC600", &Esborra_BC600},
        {"TSPortes", &Esborra_BotonsPortes},
        {"TSCentralCofem", &Esborra_CentralCofem},
        {"TSCentralSyncro", &Esborra_CentralSyncro},
        {"TSCentralAvenarBosch", &Esborra_CentralAvenarBosch},
        {"TSCentralAD300", &Esborra_CentralAD300},
        {"TSCentralSupra", &Esborra_CentralSupra},
        {"TSCentralZafir", &Esborra_CentralZafir},
        {"TSCentralID3000", &Esborra_CentralID3000},
        {"TSCentralDetnovCCD", &Esborra_CentralDetnovCCD},
        {"TSCentralAD600", &Esborra_CentralAD600},
        {"TSCentralCtec", &Esborra_CentralCtec},
        {"TSCentralJadeBird", &Esborra_CentralJadeBird},
        {"TSCentralMA2000", &Esborra_CentralMA2000},
    };
    if (ts == QLatin1String("TSCentralAguilera")) {
        Esborra_Central(root_, d);
        Esborra_LlistatZones(root_, d);
    } else if (ts == QLatin1String("TSCentralUrano")) {
        Esborra_CentralUrano(root_, d, central);
    } else {
        for (const auto& t : taules)
            if (ts == QLatin1String(t.ts))
                t.f(root_, d);
        // This tab has a second table, cleared in addition to the one from the list above.
        if (ts == QLatin1String("TSCentralBC600"))
            Esborra_BCApp(root_, d);
    }
}

void PageRead::BBLlegirPagClick()
{
    State& st = ctx_.st;
    // A second click during a read would reset the shared position and expected key, so nothing
    // starts while the program or the reader is busy, or before a circuit is found.
    if (ctx_.status.busy() || !st.circuittrobat || reader_.ocupat())
        return;
    for (const char* n : {"ECentral", "EMAC"})
        if (auto* e = ui<QLineEdit>(root_, QLatin1String(n))) {
            e->setReadOnly(true);
            e->setEnabled(false);
        }
    st.picarCentral = 0;
    st.picarMac = 0;

    auto* tabs = ui<QTabWidget>(root_, QStringLiteral("PCProgramacio"));
    const QString ts = tabs && tabs->currentWidget() ? tabs->currentWidget()->objectName() : QString();
    QWidget* pagina = ts.isEmpty() ? nullptr : ui(root_, ProgramacioView::nomPagina(ts));
    if (!pagina)
        return;
    // Must precede buidaPagina, which works on model_.pagina.
    model_.pagina = pagina;
    fills_.clear();
    for (QWidget* c : fillsPerLectura(pagina))
        fills_ << c;
    // Count and list come from the same snapshot; st.ncomponent runs from 0 up to this count.
    st.numcomponentspag = int(fills_.size());
    buidaPagina(ts);
    ctx_.status.setReading();

    reader_.setLecturaPagina(true);
    st.puntercamp.clear();
    ctx_.status.setBusy(true);
    st.espero.clear();
    st.vegades_espero = 6;
    st.StrCom.clear();
    st.ncomponent = 0;
    nsubcomponent_ = 0;
    st.llegirpag = true;
    reader_.mostraProgres(0);
    if (QWidget* le = w("LEstat"))
        posaText(le, QString());
    // The circuit timer rests for the length of the read; finalitza starts it again.
    ctx_.TimerCircuit.setEnabled(false);
    // The first tick comes almost at once; the tick itself then sets the longer wait for a reply.
    ctx_.TimerLlegir.setInterval(10);
    ctx_.TimerLlegir.setEnabled(true);
}

void PageRead::demana(const QString& id)
{
    // The expected key is set before sending, so a reply can be matched as soon as it arrives. For
    // id 4010 the key is "+4010" and the command "zq+4010".
    ctx_.st.espero = u'+' + id;
    ctx_.enviaComanda(QStringLiteral("zq+") + id);
}

// Writes one reply value into its control, by control type. Edits, lists and check boxes also get
// their after-read colour and lower the count of modified fields. A type without a branch, such as
// a label, ignores the value.
void PageRead::prenResposta(QWidget* c, const QString& valor)
{
    State& st = ctx_.st;
    const QString pagina = model_.pagina ? model_.pagina->objectName() : QString();
    auto baixaMarca = [&st] {
        // The count stops at zero, since fields that were never modified are read too.
        if (st.ncampsModificats > 0)
            --st.ncampsModificats;
    };
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        const int n = Tag(e);
        // For numbers 4040 to 4043 one reply holds several door times, and each edit shows only
        // its own part; -1 means the whole value is shown.
        const int part = n >= 4040 && n <= 4043 ? partTempsPorta(e) : -1;
        e->setText(part >= 0 ? tempsPorta(valor)[part] : valor);
        posaColorDespresLectura(model_.data, e);
        baixaMarca();
    } else if (auto* l = qobject_cast<QListWidget*>(c)) {
        const QSignalBlocker block(l);
        // One character per item: "101" checks the first and third and unchecks the second.
        // Surplus characters are ignored, and items beyond the value keep their state.
        for (int i = 0; i < valor.size() && i < l->count(); ++i)
            l->item(i)->setCheckState(valor[i] == u'0' ? Qt::Unchecked : Qt::Checked);
        posaColorDespresLectura(model_.data, l);
        baixaMarca();
    } else if (auto* b = qobject_cast<QCheckBox*>(c)) {
        const QSignalBlocker block(b);
        b->setChecked(valor == QLatin1String("1"));
        posaColorDespresLectura(model_.data, b);
        baixaMarca();
    } else if (qobject_cast<QTableWidget*>(c)) {
        // The target grid is chosen by page name, not taken from c; on other pages the value is
        // dropped.
        QTableWidget* g = nullptr;
        if (pagina == QLatin1String("PConfigSoft"))
            g = findGrid(root_, GridId::SGCra);
        else if (pagina == QLatin1String("PCentralBC600"))
            g = findGrid(root_, GridId::SGBCApp);
        if (g) {
            Llegir_StringGrid(g, valor, 1, model_.data, st.central);
            reactivaTaulaLlegida(model_.data, g);
        }
    } else if (auto* cb = qobject_cast<QComboBox*>(c); cb && pagina == QLatin1String("PConfig")) {
        const QSignalBlocker block(cb);
        cb->setCurrentIndex(indexCBHora(valor));
    }
}

// One step of the read. A waiting reply is matched and stored; otherwise the current control's
// request is sent, or sent again, because st.ncomponent advances only on a matching reply or when
// a control has nothing to request.
void PageRead::TimerLlegirTimer()
{
    State& st = ctx_.st;
    // Replies can carry secret values, so the text must pass through amagaSecrets before it is
    // logged.
    ctx_.Escriure_REPortserie(QStringLiteral("TimerLlegir  Strcom= ") + amagaSecrets(st.StrCom));
    // Default wait of 3 s for a reply; the branches below shorten it to 1 ms after a match and 100
    // ms after a mismatch.
    ctx_.TimerLlegir.setInterval(3000);

    // A text with "inf:Dis" is not treated as a reply and takes the sending branch, as if nothing
    // had arrived.
    if (!st.StrCom.isEmpty() && !st.StrCom.contains(QLatin1String("inf:Dis"))) {
        const QString& c = st.central;
        const PanelTab* marca = catalog::makeTab(c);
        const int k = marca ? marca->pageReadExtra : 0;
        // The panel's extra reads count towards the total: 40 controls plus 10 extra, with 20
        // done, show 40 %.
        const int d = st.numcomponentspag + k;
        reader_.mostraProgres(d > 0 ? st.ncomponent * 100 / d : 0);
        if (respostaEsperada(st.StrCom, st.espero)) {
            // The position can lie past the list, as with the block requested after the last
            // control; such a reply only advances the counter.
            QWidget* fill = st.ncomponent >= 0 && st.ncomponent < fills_.size() ? fills_[st.ncomponent].data() : nullptr;
            if (fill)
                prenResposta(fill, valorResposta(st.StrCom));
            ++st.ncomponent;
            st.vegades_espero = 6;
            st.StrCom.clear();
            ctx_.TimerLlegir.setInterval(1);
        } else if (st.vegades_espero > 0) {
            --st.vegades_espero;
            st.StrCom.clear();
            ctx_.TimerLlegir.setInterval(100);
        }
    } else {
        // Waiting costs a try only once something has been requested, so the first tick of a read
        // is free.
        if (!st.espero.isEmpty() && st.vegades_espero > 0)
            --st.vegades_espero;
        bool enviat = false;
        while (!enviat && model_.pagina && st.ncomponent < st.numcomponentspag) {
            QWidget* fill = st.ncomponent < fills_.size() ? fills_[st.ncomponent].data() : nullptr;
            // Controls without a positive Tag have no panel address and are passed over within the
            // same tick.
            if (!fill || Tag(fill) <= 0) {
                ++st.ncomponent;
                continue;
            }
            if (esPanellTaula(fill)) {
                const QList<QWidget*> sub = fillsPerLectura(fill);
                // nsubcomponent_ is a member so that the next tick resumes at the same grid. While
                // st.puntercamp is "xxx" no table read is started and the remaining grids are
                // passed over.
                for (; nsubcomponent_ < sub.size(); ++nsubcomponent_) {
                    auto* g = qobject_cast<QTableWidget*>(sub[nsubcomponent_]);
                    if (g && Tag(g) > 0 && st.puntercamp != kXxx) {
                        reader_.iniciaLecturaTaula(peticioTaula(g->objectName(), Tag(g)));
                        enviat = true;
                        break;
                    }
                }
                if (!enviat) {
                    nsubcomponent_ = 0;
                    ++st.ncomponent;
                }
                continue;
            }
            // A grid standing directly on the page is requested by its own id only on the pages
            // named in paginaLlegeixGraella.
            if (qobject_cast<QTableWidget*>(fill) && !paginaLlegeixGraella(model_.pagina->objectName())) {
                ++st.ncomponent;
                continue;
            }
            demana(idCable(Tag(fill)));
            enviat = true;
        }
        // Every control has been handled. Three pages still have a block to request here; the
        // others finish, unless st.puntercamp is "xxx", in which case this tick sends nothing.
        if (!enviat) {
            const QString pagina = model_.pagina ? model_.pagina->objectName() : QString();
            if (pagina == QLatin1String("PConfig"))
                demana(QStringLiteral("85xx"));
            else if (pagina == QLatin1String("PCentralAguilera"))
                reader_.iniciaLecturaTaula(QStringLiteral("9xxx"));
            else if (pagina == QLatin1String("PPortes"))
                reader_.iniciaLecturaTaula(QStringLiteral("40xx"));
            else if (st.puntercamp != kXxx) {
                finalitza();
                return;
            }
        }
    }
    // Checked after both branches, so silence and mismatched replies draw on the same tries.
    if (st.vegades_espero == 0)
        avorta();
}

// Ends a complete read: stops the timer first, then resets the shared read state, and finally
// restarts the circuit timer at 3 s.
void PageRead::finalitza()
{
    State& st = ctx_.st;
    ctx_.TimerLlegir.setEnabled(false);
    ctx_.status.setPanel(1, QString());
    reader_.amagaProgres();
    // The controls now show what was read, so no field counts as modified.
    st.ncampsModificats = 0;
    st.espero.clear();
    st.vegades_espero = 6;
    st.StrCom.clear();
    st.ncomponent = 0;
    st.numcomponentspag = 0;
    st.llegirpag = false;
    model_.pagina = nullptr;
    fills_.clear();
    // Page mode is left before the closing command goes out, and busy is lifted only after it.
    reader_.setLecturaPagina(false);
    ctx_.enviaComanda(QStringLiteral("zq+vEr"));
    ctx_.status.setBusy(false);
    ctx_.TimerCircuit.setInterval(3000);
    ctx_.TimerCircuit.setEnabled(true);
    st.progllegida = true;
}

void PageRead::avorta()
{
    // The controls keep what was read so far; the engine goes back to idle.
    fills_.clear();
    // With fills_ empty, the bounds checks in TimerLlegirTimer yield no control instead of
    // indexing the list.
    reader_.lecturaSenseResposta();
}

} // namespace korvel
