/*
 * Writes the programming screen out as a text template and applies such a template back to the
 * controls, grids and in-memory configuration. A save builds the lines first and touches the disk
 * last. A load reads the text, compares its panel model with the panel in the shared state, then
 * fills single controls, the tables tied to no panel tab, and finally the tables of one tab. Lines
 * that cannot be applied are skipped and their keys gathered for the closing box, while the rest
 * stays applied. Changes are marked in the shared model as they are made, and the recount callback
 * runs once after them.
 */
#include "tables/TemplateLoader.h"
#include "config/Binding.h"
#include "config/ConfigModel.h"
#include "config/EditMarks.h"
#include "config/PageResets.h"
#include "config/PanelCatalog.h"
#include "config/TableRows.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/ui/Ui.h"
#include "tables/FileDialogs.h"
#include "tables/TableFormats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSaveFile>
#include <QTableWidget>

namespace korvel::tables {

namespace {

const QString kConfirmacio = QString::fromUtf8(Tx::mark("CONFIRMACION"));
const QString kSi = QString::fromUtf8(Tx::mark("     Sí    "));
const QString kNo = QString::fromUtf8(Tx::mark("    No    "));
const QString kError = QString::fromUtf8(Tx::mark("ERROR"));
// Equals 16777216 bytes; the test against it is strict, so a file of exactly this size still
// loads.
constexpr qint64 kMidaMaxima = 16 * 1024 * 1024;

// Reduces a check field to "0" or "1". Only an empty field and a plain "0" give "0", so "2" and
// even "00" count as ticked.
QString checkDe(const QString& camp)
{
    return (camp.isEmpty() || camp == QLatin1String("0")) ? QStringLiteral("0") : QStringLiteral("1");
}

// Keeps a real 0 apart from text that is no number: "0" gives 0, while "" and "12a" give nullopt.
std::optional<int> enter(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Door-time edits of door n in line order.
QStringList tempsPorta(int n)
{
    // The position of a name is the index of its field on the template line, so reordering the
    // list would swap the times.
    const QString d = QString::number(n);
    return {QStringLiteral("ETActivantB") + d, QStringLiteral("ETActivatB") + d, QStringLiteral("ETDesactivantB") + d};
}

// Gives the door, 1 to 4, that owns the named time edit. Any other name gives 0, so the result
// also serves as a condition.
int portaTemps(const QString& nom)
{
    for (int n = 1; n <= 4; ++n)
        if (tempsPorta(n).contains(nom))
            return n;
    return 0;
}

void errorBox(const QString& text)
{
    ElMeuMessageDlg(kError, text, DlgType::Error, mbOk, {kAceptar});
}

} // namespace

QString pestanyaDeCentral(const QString& central)
{
    // The programming view's model-to-tab rule.
    const PanelModel* m = catalog::forTab(central);
    // An unknown model and a known one without a tab both give an empty string, which the loader
    // takes as no panel tables to fill.
    return m && m->tab ? QString::fromLatin1(m->tab) : QString();
}

// Context, widget tree and model are held by reference or plain pointer, so they must outlive this
// object. An empty recompta is allowed and is then not called.
Plantilles::Plantilles(Context& ctx, QWidget* root, ConfigModel& model, std::function<void()> recompta)
    : ctx_(ctx), root_(root), model_(model), recompta_(std::move(recompta))
{
}

QString Plantilles::pestanyaPlantilla() const
{
    // The panel the template names on its model line (ECentral, as read from the
    // communicator): the tables written are the ones a load of it applies.
    auto* e = root_->findChild<QLineEdit*>(QStringLiteral("ECentral"));
    return pestanyaDeCentral(e ? e->text() : QString());
}

// ---- Save ---------------------------------------------------------------------------------

void Plantilles::MIICrearplantillaClick()
{
    if (!guardesProgramacio(ctx_, root_))
        return;
    emit ctx_.programmingViewRequested();
    // The captions follow the button order: mbYes is the one labelled Rojo and saves the marked
    // fields only. Any other result gives a full template.
    const bool parcial =
        ElMeuMessageDlg(kTitolAtencio,
                        QString::fromUtf8(Tx::mark("Si desea guardar una plantilla con todos los campos, pulse [Todo]\r\n"
                                                   "Si desea guardar una plantilla con los campos marcados, pulse [Rojo]")),
                        DlgType::Confirmation, mbYes | mbNo,
                        {QString::fromUtf8(Tx::mark("Rojo")), QString::fromUtf8(Tx::mark("Todo"))})
        == mbYes;
    const QString fitxer = triaFitxer({true, Tx::tr("Crear plantilla "), Tx::tr("Plantilla (*.pla)"),
                                       QStringLiteral("STFDPlantilla"), QStringLiteral("pla")});
    if (fitxer.isEmpty())
        return;
    // Only mbYes lets the save go on over an existing file; any other result leaves that file as
    // it is.
    if (QFileInfo::exists(fitxer)
        && ElMeuMessageDlg(kConfirmacio, QString::fromUtf8(Tx::mark("Esta plantilla ya existe, ¿desea sobreescribirla?")),
                           DlgType::Confirmation, mbYes | mbNo, {kSi, kNo})
               != mbYes)
        return;

    auto falla = [](const QString& missatge) {
        errorBox(Tx::tr("Se ha producido un error al guardar la plantilla\r\n\r\nERROR : ") + missatge);
    };
    // Built before the file is opened, so an error here leaves an existing template untouched.
    const ResultatPlantilla r =
        construeixPlantilla(root_, model_.punters, model_.data, parcial, pestanyaPlantilla());
    if (!r.error.isEmpty()) {
        falla(r.error);
        return;
    }
    // Replaced whole or not at all.
    QSaveFile f(fitxer);
    if (!f.open(QIODevice::WriteOnly)) {
        falla(f.errorString());
        return;
    }
    const QByteArray bytes = escriuText(r.linies);
    // QSaveFile writes to a temporary file that commit() moves into place. A short write skips the
    // commit, and the temporary file is then dropped with f.
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        falla(f.errorString());
        return;
    }
    ElMeuMessageDlg(kConfirmacio, QFileInfo(fitxer).absoluteFilePath() + QStringLiteral("\r\n\r\n") + Tx::of(kPlantillaCreada),
                    DlgType::Information, mbOk, {kAceptar});
}

// ---- Load ---------------------------------------------------------------------------------

void Plantilles::MIIImportarPlantillaClick()
{
    if (!guardesProgramacio(ctx_, root_))
        return;
    emit ctx_.programmingViewRequested();
    const QString fitxer = triaFitxer({false, Tx::tr("Importar plantilla"), Tx::tr("Plantilla (*.pla)"),
                                       QStringLiteral("OTFDPlantilla"), QStringLiteral("pla")});
    if (fitxer.isEmpty())
        return;
    const QString complet = QFileInfo(fitxer).absoluteFilePath();
    auto falla = [](const QString& missatge) {
        errorBox(Tx::tr("Se ha producido un error al cargar la plantilla\r\n\r\nERROR : ") + missatge);
    };
    QFile f(fitxer);
    if (!f.open(QIODevice::ReadOnly)) {
        falla(f.errorString());
        return;
    }
    // Tested before readAll(), so an oversized file is never pulled into memory.
    if (f.size() > kMidaMaxima) {
        falla(Tx::tr("El fichero es demasiado grande"));
        return;
    }
    const std::optional<QStringList> linies = llegeixText(f.readAll());
    if (!linies) {
        falla(Tx::tr("El texto del fichero no se puede leer"));
        return;
    }
    QStringList omesos;
    // A refusal has already shown its own box, so this returns without a second one.
    if (!Carrega_dades_fitxer(LlistaPlantilla(*linies), &omesos))
        return;
    alFront(root_, QStringLiteral("PProgramacio"));
    // Null when the screen has no PPantalles area; the load still stands and only the title strip
    // is left out.
    if (QWidget* res = titol()) {
        posaText(res, Tx::tr("Plantilla  ") + complet);
        res->show();
        res->raise();
    }
    QString text = complet + QStringLiteral("\r\n\r\n") + Tx::of(kPlantillaCargada);
    // Skipped keys do not undo the load. They turn the closing box into a warning that ends in a
    // list such as "12, 45".
    if (!omesos.isEmpty())
        text = complet + QStringLiteral("\r\n\r\n") + Tx::tr("    Plantilla cargada con errores    ")
               + QStringLiteral("\r\n\r\n") + Tx::tr("Líneas no aplicadas: ") + omesos.join(QStringLiteral(", "));
    ElMeuMessageDlg(kConfirmacio, text, omesos.isEmpty() ? DlgType::Information : DlgType::Warning, mbOk,
                    {kAceptar});
}

// Looks the strip up by object name and creates it only when it is absent, so repeated loads reuse
// one label. The area owns it as its Qt parent.
QWidget* Plantilles::titol()
{
    if (QWidget* res = ui(root_, QStringLiteral("PRes")))
        return res;
    // The title panel: a strip along the foot of the screen area, over the screens.
    QWidget* area = ui(root_, QStringLiteral("PPantalles"));
    if (!area)
        return nullptr;
    auto* l = new QLabel(area);
    l->setObjectName(QStringLiteral("PRes"));
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setIndent(6);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    const int h = 24;
    // The strip takes the bottom 24 pixels: in an area 600 high its top is at 576.
    l->setGeometry(0, area->height() - h, area->width(), h);
    return l;
}

// Normally the tab of the template's own model. When the panel text in the state contains AGE, the
// Aguilera tab is used instead, except for a template of the BC600 tab, which keeps its own.
QString Plantilles::pestanyaDeCarrega(const QString& model) const
{
    const QString tab = pestanyaDeCentral(model);
    if (tab != QLatin1String("TSCentralBC600") && ctx_.st.central.contains(QLatin1String("AGE")))
        return QStringLiteral("TSCentralAguilera");
    return tab;
}

// Every refusal comes before the first change, which is what lets false mean that nothing was
// touched. Keep new checks above carregaControls.
bool Plantilles::Carrega_dades_fitxer(const LlistaPlantilla& l, QStringList* omesosOut)
{
    const State& st = ctx_.st;
    const QString model = l.model();
    if (model.isEmpty()) {
        errorBox(kPlantillaIncorrecta);
        return false;
    }
    // Without circuittrobat no comparison is made, and any template that has a model line is
    // accepted.
    if (st.circuittrobat) {
        bool refusa = false;
        if (st.central.isEmpty()) {
            refusa = !model.contains(QLatin1String("Estandar"));
        } else {
            // A template naming AE/SA is refused when the panel text has neither AE/SA nor AGE:
            // with AE/C5 in the state, model AE/SA stops here.
            refusa = !st.central.contains(model) && model.contains(QLatin1String("AE/SA"))
                     && !st.central.contains(QLatin1String("AE/SA")) && !st.central.contains(QLatin1String("AGE"));
            // A template of another panel's tab would fill a hidden table and the
            // shared edits, and the next write would send them.
            const QString tabPlantilla = pestanyaDeCentral(model);
            if (!tabPlantilla.isEmpty() && tabPlantilla != pestanyaDeCentral(st.central))
                refusa = true;
        }
        if (refusa) {
            errorBox(kCentralNoCoincideix);
            return false;
        }
    }
    // Read once and handed to each table, where it decides whether the table is emptied first and
    // whether it may be shown as replaced.
    const bool completa = l.completa();
    QStringList omesos;
    carregaControls(l, omesos);
    for (const TaulaPlantilla& t : taulesPlantilla())
        if (!t.pestanya)
            carregaTaula(t, l, completa, omesos);

    // The panel's own tables.
    const QString tab = pestanyaDeCarrega(model);
    if (!tab.isEmpty()) {
        // The pointers are used after the loop that collects them, so taulesPlantilla() has to
        // return a list that outlives it.
        QVector<const TaulaPlantilla*> taules;
        for (const TaulaPlantilla& t : taulesPlantilla())
            if (t.pestanya && tab == QLatin1String(t.pestanya))
                taules << &t;
        for (const TaulaPlantilla* t : taules)
            carregaTaula(*t, l, completa, omesos);
    }
    ctx_.st.plantillaImportada = true;
    // Must follow the last table, or the count would miss marks made after it.
    if (recompta_)
        recompta_();
    if (omesosOut)
        *omesosOut = omesos;
    return true;
}

// Each control's Tag is its key in the template. A control with a tag below 1, with no line, or
// whose line has no description keeps its value, and none of these cases is reported.
void Plantilles::carregaControls(const LlistaPlantilla& l, QStringList& omesos)
{
    State& st = ctx_.st;
    const Punters& p = model_.punters;
    // The callers block the control's signals while they set the value, so its change handlers do
    // not run and the modified mark has to be set here.
    auto marca = [&st, this](QWidget* w) {
        marcaModificat(st, model_.data, w);
        w->setEnabled(true);
    };
    for (QLineEdit* e : p.PunterEdit) {
        if (!e || Tag(e) < 1)
            continue;
        const QString nom = e->objectName();
        // The panel model and the device's MAC address belong to the communicator.
        if (Tag(e) == kTagCentral || nom == QLatin1String("EMAC"))
            continue;
        const int porta = portaTemps(nom);
        if (porta && !nom.startsWith(QLatin1String("ETActivantB")))
            continue;   // filled with its door's first time edit
        const auto v = l.busca(Tag(e));
        if (!v || !v->ambDescripcio)
            continue;
        if (porta) {
            // One line, keyed by the first edit's tag, fills all three: for door 2, fields 10, 20
            // and 30 go to ETActivantB2, ETActivatB2 and ETDesactivantB2. The loop needs three
            // entries from campsFila even for a short line.
            const QStringList camps = campsFila(v->valor, 3);
            const QStringList noms = tempsPorta(porta);
            for (int i = 0; i < 3; ++i)
                if (auto* x = root_->findChild<QLineEdit*>(noms[i])) {
                    const QSignalBlocker b(x);
                    x->setText(camps[i]);
                    marca(x);
                }
            continue;
        }
        const QSignalBlocker b(e);
        e->setText(v->valor);
        marca(e);
    }
    for (QComboBox* c : p.PunterComboBox) {
        if (!c || Tag(c) < 1)
            continue;
        const auto v = l.busca(Tag(c));
        if (!v || !v->ambDescripcio)
            continue;
        const QSignalBlocker b(c);
        if (c->objectName() == QLatin1String("CBHora")) {
            // Blank text leaves the combo unchanged and unmarked, and is not reported.
            const QString t = v->valor.trimmed();
            if (t.isEmpty())
                continue;
            // The entry index is the number plus 10: "-10" picks entry 0 and "2" picks entry 12.
            // An index outside the list is reported and changes nothing.
            if (const auto h = enter(t)) {
                const int index = *h + 10;
                if (index < 0 || index >= c->count()) {
                    omesos << QString::number(Tag(c));
                    continue;
                }
                c->setCurrentIndex(index);
            } else {
                // Text that is no number picks entry 11, the same one the number 1 gives.
                c->setCurrentIndex(11);
            }
        } else if (c->isEditable()) {
            c->setEditText(v->valor);
        } else {
            // findText matches the whole text and its case by default. A miss is reported, because
            // setting index -1 would clear the selection.
            const int index = c->findText(v->valor);
            if (index < 0) {
                omesos << QString::number(Tag(c));
                continue;
            }
            c->setCurrentIndex(index);
        }
        marca(c);
    }
    for (QCheckBox* c : p.PunterCheckBox) {
        if (!c || Tag(c) < 1)
            continue;
        const auto v = l.busca(Tag(c));
        if (!v || !v->ambDescripcio)
            continue;
        // Here only the number 1 ticks, so 2 unticks the box, unlike a table's check field. Empty
        // or other non-numeric text is reported.
        const auto n = enter(v->valor);
        if (!n) {
            omesos << QString::number(Tag(c));
            continue;
        }
        const QSignalBlocker b(c);
        c->setChecked(*n == 1);
        marca(c);
    }
    for (QListWidget* llista : p.PunterCheckListBox) {
        if (!llista || Tag(llista) < 1)
            continue;
        const auto v = l.busca(Tag(llista));
        if (!v || !v->ambDescripcio)
            continue;
        // One digit per item, in list order, all checked before the first item changes. "101" on
        // five items sets the first three and leaves the others; an empty value passes too and
        // only marks the list.
        bool ok = v->valor.size() <= llista->count();
        for (QChar ch : v->valor)
            ok = ok && ch >= u'0' && ch <= u'9';
        if (!ok) {
            omesos << QString::number(Tag(llista));
            continue;
        }
        const QSignalBlocker b(llista);
        for (int i = 0; i < v->valor.size(); ++i)
            llista->item(i)->setCheckState(v->valor[i] == u'1' ? Qt::Checked : Qt::Unchecked);
        marca(llista);
    }
}

// Works in four steps: an optional reset, the rows that have a line, the old shadow values of the
// rows left empty, and the table colour. A grid missing from the screen is passed over silently.
void Plantilles::carregaTaula(const TaulaPlantilla& t, const LlistaPlantilla& l, bool completa, QStringList& omesos)
{
    QTableWidget* g = findGrid(root_, t.id);
    if (!g)
        return;
    const int tag = gridNumber(g, t.id);
    if (tag <= 0)
        return;
    ConfigData& d = model_.data;
    const GridSpec& spec = gridSpec(t.id);
    const int files = spec.dataRows();
    Shadow* sh = d.shadow(t.id);
    const bool porta = t.clau == ClauPlantilla::Porta;

    // A complete template replaces the table as the table files do: the rows it leaves
    // empty keep their shadow entries, so the next write clears them.
    const bool reinicia = t.reinicia && completa;
    // Has to be copied before resetGrid, since the step after the row loop reads the old values
    // from here.
    const Shadow abans = (reinicia && sh) ? *sh : Shadow();
    if (reinicia)
        resetGrid(root_, d, t.id, ctx_.st.central);

    const QVector<TaulaPlantilla::Camp> camps = t.camps();
    // Rows count from 1, so entry 0 stays unused.
    QVector<bool> trobades(files + 1, false);
    bool algunaTrobada = false;
    const QSignalBlocker bloqueig(g);
    for (int row = 1; row <= files; ++row) {
        const QString clau = clauFila(t, tag, row);
        const auto v = l.busca(clau);
        if (!v || (t.nomesAmbNom && !v->ambDescripcio))
            continue;
        if (t.sencer) {
            // The whole value goes into column 0, so one that holds a separator does not fit this
            // kind of table and is reported.
            if (teSeparador(v->valor)) {
                omesos << clau;
                continue;
            }
            setCellText(g, 0, row, v->valor);
            trobades[row] = algunaTrobada = true;
            continue;
        }
        const QStringList f = campsFila(v->valor, int(camps.size()));
        // The editors' rule: no ":" in an event-type cell.
        bool valida = true;
        // The whole row is checked before any cell is written, so a refused row is not left half
        // filled.
        for (int i = 0; i < camps.size(); ++i)
            if (!camps[i].check && camps[i].col == 1 && spec.isEventTable() && f[i].contains(u':'))
                valida = false;
        if (!valida) {
            omesos << clau;
            continue;
        }
        for (int i = 0; i < camps.size(); ++i) {
            const int col = camps[i].col;
            if (!camps[i].check) {
                setCellText(g, col, row, f[i]);
                continue;
            }
            const QString nou = checkDe(f[i]);
            // Door checks get no cell text: the shadow takes the value and the flag becomes 3 for
            // a tick or 2 for none, whatever the shadow held before.
            if (porta) {
                if (sh)
                    (*sh)(col, row) = nou;
                if (int* fl = d.flag(t.id, col, row))
                    *fl = nou == QLatin1String("1") ? 3 : 2;
                continue;
            }
            setCellText(g, col, row, nou);
            int flag = nou == QLatin1String("1") ? kFlagTicked : 0;
            // With "0" in the shadow and "1" in the file, the cell is ticked, changed and marked;
            // with "1" in both it is only ticked.
            if (sh && (*sh)(col, row) != nou) {
                flag |= kFlagChanged;
                d.setMark(t.id, col, row);
            }
            if (int* fl = d.flag(t.id, col, row))
                *fl = flag;
            // Updated last, because the comparison above needs the previous value.
            if (sh)
                (*sh)(col, row) = nou;
        }
        trobades[row] = algunaTrobada = true;
    }
    if (reinicia && sh) {
        for (int row = 1; row <= sh->rows(); ++row) {
            // Shadow rows beyond the grid count as empty as well. The range test comes first so
            // that trobades is not read past its end.
            bool buida = !(row <= files && trobades[row]);
            // Outside door tables a row may have a line and still be empty: it counts so when
            // columns modDe to modFins hold no text.
            if (!buida && !porta) {
                buida = true;
                for (int c = t.modDe; c <= t.modFins; ++c)
                    if (!cellText(g, c, row).isEmpty())
                        buida = false;
            }
            if (buida)
                for (int c = 0; c < sh->cols(); ++c)
                    if (!(porta && c == 1 && row <= files && trobades[row]))
                        (*sh)(c, row) = abans(c, row);
        }
    }
    bool vermell = false;
    // Completa needs a full template, while Trobada needs just one applied row, even from a
    // partial one.
    switch (t.color) {
    case ColorPlantilla::Cap: break;
    case ColorPlantilla::Completa: vermell = completa; break;
    case ColorPlantilla::Trobada: vermell = algunaTrobada; break;
    case ColorPlantilla::Sempre: vermell = true; break;
    }
    // Only ever set here, so a table already shown as replaced stays so.
    if (vermell)
        setTableReplaced(model_.data, g, true);
    // Flags and shadow live outside the grid's items, so a change to them alone would not make Qt
    // repaint.
    g->viewport()->update();
}

} // namespace korvel::tables
