#include "tables/TableFiles.h"
#include "core/NameIndex.h"
#include "config/Colors.h"
#include "config/EditMarks.h"
#include "config/PageResets.h"
#include "config/TableRows.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "tables/FileDialogs.h"
#include "tables/TableFormats.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QTableWidget>
#include <QTimer>

namespace korvel::tables {

namespace {

using G = GridId;

constexpr qint64 kMidaMaxima = 16 * 1024 * 1024;   // larger files are not table files
const QString kSi = QString::fromUtf8(Tx::mark("     Sí    "));
const QString kNo = QString::fromUtf8(Tx::mark("    No    "));
const QString kConfirmacio = QString::fromUtf8(Tx::mark("CONFIRMACION"));
const QString kJaExisteix = QString::fromUtf8(Tx::mark("Este fichero ya existe, ¿desea sobreescribirlo?"));

// Only "96xx" is awaited from this pair: esborra waits for an answer only to commands whose number
// contains an x.
QVector<OrdreEsborra> ordres96() { return {{"zq+9500="}, {"zq+96xx=0"}}; }
QVector<OrdreEsborra> ordres3(const char* segona, const char* tercera)
{
    // The last command is held back 500 ms after the one before it.
    return {{"zq+9500="}, {segona}, {tercera, 500, 0}};
}

QVector<TaulaFitxer> build()
{
    QVector<TaulaFitxer> v;
    // The defaults describe the plain event table: zeros not kept as written, export up to the
    // last filled row, file kind Events. The lambda's parameters are not in the order of the
    // struct's fields, so a new option must be placed with care.
    auto ev = [&v](G id, const char* tab, const char* imp, const char* exp, const char* esb, const char* edit,
                   QVector<OrdreEsborra> ordres, void (*reset)(QWidget*, ConfigData&), bool zeros = false,
                   bool totes = false, TipusFitxer tipus = TipusFitxer::Events) {
        v.push_back({id, tab, imp, exp, esb, edit, tipus, zeros, totes, std::move(ordres), reset});
    };
    ev(G::SGCentralBC600, "TSCentralBC600", "BBImportarFitxerBC600", "BBExportarFitxerBC600", "BBEsborraEventsBC600",
       "EImportarFitxerBC600", ordres96(), Esborra_BC600);
    // With no erase button and no commands, esborra returns at once for this grid.
    ev(G::SGCentralCofem, "TSCentralCofem", "BBImportarFitxerCofem", "BBExportarFitxerCofem", nullptr,
       "EImportarFitxerCofem", {}, Esborra_CentralCofem, false, true, TipusFitxer::EventsCofem);
    ev(G::SGCentralSyncro, "TSCentralSyncro", "BBImportarFitxerSyncro", "BBExportarFitxerSyncro",
       "BBEsborrarEventsSyncro", "EImportarFitxerSyncro", ordres96(), Esborra_CentralSyncro);
    ev(G::SGCentralAvenarBosch, "TSCentralAvenarBosch", "BBImportarFitxerAvenarBosch",
       "BBExportarFitxerAvenarBosch", "BBEsborrarEventsAvenarBosch", "EImportarFitxerAvenarBosch", ordres96(),
       Esborra_CentralAvenarBosch);
    ev(G::SGCentralAD300, "TSCentralAD300", "BBImportarFitxerAD300", "BBExportarFitxerAD300",
       "BBEsborrarFitxerAD300", "EImportarFitxerAD300", ordres3("zq+970x=0", "zq+971x=0"), Esborra_CentralAD300);
    ev(G::SGCentralSupra, "TSCentralSupra", "BBImportarFitxerSupra", "BBExportarFitxerSupra", nullptr,
       "EImportarFitxerSupra", {}, Esborra_CentralSupra, true);
    ev(G::SGCentralZafir, "TSCentralZafir", "BBImportarZafir", "BBExportarZafir", nullptr, "EImportarFitxerZafir",
       {}, Esborra_CentralZafir, false, true);
    ev(G::SGCentralID3000, "TSCentralID3000", "BBImportarFitxerID3000", "BBExportarFitxerID3000",
       "BBEsborrarEventsID3000", "EImportarFitxerID3000", ordres96(), Esborra_CentralID3000);
    ev(G::SGCentralDetnovCCD, "TSCentralDetnovCCD", "BBImportarFitxerDetnovCCD", "BBExportarFitxerDetnovCCD",
       nullptr, "EImportarFitxerDetnovCCD", {}, Esborra_CentralDetnovCCD, true);
    ev(G::SGCentralJadeBird, "TSCentralJadeBird", "BBImportarFitxerJadeBird", "BBExportarFitxerJadeBird",
       "BBEsborrarFitxerJadeBird", "EImportarFitxerJadeBird", ordres3("zq+96xx=0", "zq+975x=0"),
       Esborra_CentralJadeBird);
    ev(G::SGCentralAD600, "TSCentralAD600", "BBImportarFitxerAD600", "BBExportarFitxerAD600",
       "BBEsborrarFitxerAD600", "EImportarFitxerAD600", ordres3("zq+960x=0", "zq+975x=0"), Esborra_CentralAD600);
    // This erase button's name has no BB prefix, and wire() finds buttons by the exact string.
    ev(G::SGCentralMA2000, "TSCentralMA2000", "BBImportarFitxerMA2000", "BBExportarFitxerMA2000",
       "EsborrarFitxerMA2000", "EImportarFitxerMA2000", ordres3("zq+96xx=0", "zq+975x=0"), Esborra_CentralMA2000);
    ev(G::SGCentralCtec, "TSCentralCtec", "BBImportarFitxerCtec", "BBExportarFitxerCtec", "BBEsborrarFitxerCtec",
       "EImportarFitxerCtec", ordres3("zq+960x=0", "zq+975x=0"), Esborra_CentralCtec);
    {
        // Ten commands with 300 ms after each make about 3 s of sending. The first has no x in its
        // number, so nine answers are awaited.
        QVector<OrdreEsborra> z = {{"zq+9000=", 0, 300}};
        for (const char* o : {"zq+91xx=0", "zq+92xx=0", "zq+93xx=0", "zq+94xx=0", "zq+95xx=0", "zq+96xx=0",
                              "zq+97xx=0", "zq+98xx=0", "zq+99xx=0"})
            z.push_back({o, 0, 300});
        ev(G::SGLlistatZonesAgui, "TSCentralAguilera", "BBImportarFitxer", "BBExportarFitxer", "BBEsborraZones",
           "EImportarFitxer", z, Esborra_LlistatZones, false, false, TipusFitxer::Zones);
    }
    // The erase entry is null because wire() connects the operators' button separately, to
    // BBEsborraOperadoresClick.
    ev(G::SGOperadores, "TSConfiguracio", "BBImportarOperadores", "BBExportarOperadores", nullptr, nullptr, {},
       nullptr, false, true, TipusFitxer::Operadores);
    return v;
}

FormatEvents formatDe(const TaulaFitxer& t)
{
    FormatEvents f;
    // This is the number of value columns; the text sits in the column after them, so 5 values
    // mean grid columns 1 to 5 and the text in column 6.
    f.valors = t.tipus == TipusFitxer::EventsCofem ? 4 : 5;
    f.ambTipus = t.tipus == TipusFitxer::Events;
    f.conservaZeros = t.conservaZeros;
    return f;
}

QString titol(const TaulaFitxer& t, bool importa)
{
    if (t.tipus == TipusFitxer::Zones)
        return importa ? Tx::tr("Importar el listado de zonas") : Tx::tr("Exportar el listado de zonas");
    if (t.tipus == TipusFitxer::Operadores)
        return importa ? Tx::tr("Importar el listado de operadoras") : Tx::tr("Exportar el listado de operadoras");
    return importa ? Tx::tr("Importar el listado de eventos") : Tx::tr("Exportar el listado de eventos");
}

QString filtre(const TaulaFitxer& t)
{
    if (t.tipus == TipusFitxer::Zones)
        return Tx::tr("Listado de zonas (*.txt)");
    if (t.tipus == TipusFitxer::Operadores)
        return Tx::tr("Listado de operadoras (*.txt)");
    return Tx::tr("Listado de eventos (*.txt)");
}

// The row's value cells then its text, as the event file holds them.
// A cell as the file holds it: the header row in Spanish, whatever the language shown.
QString celaFitxer(const QTableWidget* g, int col, int row)
{
    return row == 0 ? headerFileText(g, col) : cellText(g, col, row);
}

QStringList filaEvents(const QTableWidget* g, const FormatEvents& f, int row)
{
    QStringList c;
    // Column 0 is left out of event files; the last cell added is the text, which liniesExport
    // takes off again.
    for (int col = 1; col <= f.valors + 1; ++col)
        c << celaFitxer(g, col, row);
    return c;
}

bool teContingut(const QTableWidget* g, int de, int fins, int row)
{
    for (int c = de; c <= fins; ++c)
        if (!cellText(g, c, row).isEmpty())
            return true;
    return false;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the pointers
// taulaFitxer returns stay valid.
const QVector<TaulaFitxer>& taulesFitxer()
{
    static const QVector<TaulaFitxer> v = build();
    return v;
}

const TaulaFitxer* taulaFitxer(GridId id)
{
    for (const TaulaFitxer& t : taulesFitxer())
        if (t.id == id)
            return &t;
    return nullptr;
}

std::optional<QStringList> liniesExport(const TaulaFitxer& t, const QTableWidget* g)
{
    QStringList out;
    const int files = g ? g->rowCount() : 0;
    if (t.tipus == TipusFitxer::Operadores) {
        // Row 0 is the heading and data rows count from 1, so a grid of 16 rows gives 17 lines.
        // One cell that liniaComes cannot write makes the whole export fail rather than lose a
        // row.
        for (int r = 0; r <= std::min(files, 16); ++r) {
            QStringList c;
            for (int col = 0; col < 4; ++col)
                c << celaFitxer(g, col, r);
            auto l = liniaComes(c);
            if (!l)
                return std::nullopt;
            out << *l;
        }
        return out;
    }
    if (t.tipus == TipusFitxer::Zones) {
        // Finds the last row with something in column 1 or 2; column 0 alone does not make a row
        // count. Empty rows before it are still written: with rows 1 and 5 filled, the heading and
        // rows 1 to 5 go out, so each row keeps its position.
        int ultima = 0;
        for (int r = 1; r <= files; ++r)
            if (teContingut(g, 1, 2, r))
                ultima = r;
        for (int r = 0; r <= ultima; ++r)
            out << liniaZona(celaFitxer(g, 0, r), celaFitxer(g, 1, r), celaFitxer(g, 2, r));
        return out;
    }
    const FormatEvents f = formatDe(t);
    int ultima = 0;
    for (int r = 1; r <= files; ++r)
        if (t.totesFiles || teContingut(g, 1, f.valors + 1, r))
            ultima = r;
    for (int r = 0; r <= ultima; ++r) {
        QStringList c = filaEvents(g, f, r);
        const QString text = c.takeLast();
        out << liniaEvents(f, c, text);
    }
    return out;
}

TableFiles::TableFiles(Context& ctx, QWidget* root, ConfigData& data, std::function<void()> recompta,
                       std::function<void(int, int, const QString&)> gravaTaules, std::function<bool()> enCurs)
    : ctx_(ctx), root_(root), data_(data), recompta_(std::move(recompta)), gravaTaules_(std::move(gravaTaules)),
      enCurs_(std::move(enCurs))
{
    espera_.onTimer = [this] { acabaEsborrat(false); };
    connect(&ctx_, &Session::screensResetting, this, [this] { ++enllac_; });
}

TableFiles::~TableFiles()
{
    espera_.setEnabled(false);
}

void TableFiles::wire()
{
    if (wired_ || !root_)
        return;
    wired_ = true;
    auto connecta = [this](const char* nom, std::function<void()> f) {
        if (!nom)
            return;
        if (auto* b = troba<QAbstractButton>(root_, QLatin1String(nom)))
            connect(b, &QAbstractButton::clicked, this, [f] { f(); });
    };
    for (const TaulaFitxer& t : taulesFitxer()) {
        const GridId id = t.id;
        connecta(t.importa, [this, id] { importa(id); });
        connecta(t.exporta, [this, id] { exporta(id); });
        connecta(t.esborra, [this, id] { esborra(id); });
    }
    connecta("BBEsborraOperadores", [this] { BBEsborraOperadoresClick(); });
}

void TableFiles::fitxerIncorrecte(const QString& fitxer)
{
    ElMeuMessageDlg(kFicheroError, fitxer + QStringLiteral("\r\n\r\n") + kFicheroIncorrecto, DlgType::Error,
                    mbOk, {kCerrar});
}

// Works in three stages: choose and read the file, parse it into one of three shapes, then rewrite
// the grid. Each return before the last stage leaves the grid, the marks and the shadow as they
// were.
void TableFiles::importa(GridId id)
{
    const TaulaFitxer* t = taulaFitxer(id);
    QTableWidget* g = findGrid(root_, id);
    if (!t || !g)
        return;
    const QString fitxer = triaFitxer(false, titol(*t, true), filtre(*t));
    if (fitxer.isEmpty())
        return;
    const bool operadores = t->tipus == TipusFitxer::Operadores;
    if (operadores)
        ctx_.status.setBusy(true);
    // Clears the busy state on every way out, including the returns for a bad file.
    struct Rellotge {
        Context& c;
        bool on;
        ~Rellotge() { if (on) c.status.setBusy(false); }
    } rellotge{ctx_, operadores};

    QFile f(fitxer);
    std::optional<QStringList> linies;
    // The size is tested before reading, so an oversized file is not loaded into memory; it ends
    // in the same error box as one that cannot be opened or decoded.
    if (f.size() <= kMidaMaxima && f.open(QIODevice::ReadOnly))
        linies = llegeixText(f.readAll());
    if (!linies) {
        fitxerIncorrecte(fitxer);
        return;
    }

    // Everything is checked before anything changes.
    std::optional<QVector<QStringList>> events, comes;
    std::optional<QVector<Zona>> zones;
    int plenes = 0;
    if (t->tipus == TipusFitxer::Zones) {
        zones = llegeixZones(*linies);
        plenes = zones ? int(zones->size()) : 0;
    } else if (operadores) {
        comes = llegeixComes(*linies, 4);
        plenes = comes ? int(comes->size()) : 0;
    } else {
        events = llegeixEvents(formatDe(*t), *linies);
        plenes = events ? int(events->size()) : 0;
    }
    // Only the reader for this file kind has run, so three empty results mean that it rejected the
    // file.
    if (!events && !zones && !comes) {
        fitxerIncorrecte(fitxer);
        return;
    }
    const int dades = gridSpec(id).dataRows();
    // Rows beyond the grid are dropped: a file of 25 rows fills a grid of 20 with its first 20.
    plenes = std::min(plenes, dades);
    // The grid emits no signals while it is refilled; the marks are counted once, at the end.
    const QSignalBlocker bloqueig(g);

    if (operadores) {
        const char* caps[] = {Tx::mark("   Operadora: "), "  APN", Tx::mark("Usuario"), "Password"};
        // Each heading is set with two texts, the one to show and the Spanish source, because
        // exports write the latter.
        for (int c = 0; c < 4; ++c)
            setHeaderText(g, c, Tx::of(caps[c]), QString::fromUtf8(caps[c]));
        for (int r = 1; r <= plenes; ++r)
            for (int c = 0; c < 4; ++c)
                setCellText(g, c, r, (*comes)[r - 1][c]);
    } else {
        if (auto* e = root_->findChild<QLineEdit*>(QLatin1String(t->edit))) {
            e->setText(QFileInfo(fitxer).fileName());
            marcaModificat(ctx_.st, data_, e);
        }
        // The rows the file leaves empty keep their shadow entries: the next write
        // clears them on the communicator.
        Shadow* sh = data_.shadow(id);
        // This must be a full copy taken before the reset, as the entries put back below come from
        // it. With 3 rows in the file, rows 4 onwards get their old entries back, while rows 1 to
        // 3 keep what the reset left.
        const Shadow abans = sh ? *sh : Shadow();
        if (t->reset)
            t->reset(root_, data_);
        if (sh)
            for (int r = plenes + 1; r <= sh->rows(); ++r)
                for (int c = 0; c < sh->cols(); ++c)
                    (*sh)(c, r) = abans(c, r);
        if (zones) {
            for (int r = 1; r <= plenes; ++r) {
                const Zona& z = (*zones)[r - 1];
                setCellText(g, 0, r, z.zona);
                setCellText(g, 1, r, z.codi);
                setCellText(g, 2, r, z.nom);
            }
        } else {
            for (int r = 1; r <= plenes; ++r) {
                const QStringList& cells = (*events)[r - 1];
                for (int c = 0; c < cells.size(); ++c) {
                    // The file's first field goes to column 1, as column 0 is not part of an event
                    // file.
                    setCellText(g, c + 1, r, cells[c]);
                    // Each imported cell is marked, even when its text is the same as before.
                    data_.setMark(id, c + 1, r);
                }
            }
        }
    }
    setTableReplaced(data_, g, true);
    g->viewport()->update();
    // The count comes last, so that it takes in the marks and the replaced flag set above.
    if (recompta_)
        recompta_();
}

void TableFiles::exporta(GridId id)
{
    const TaulaFitxer* t = taulaFitxer(id);
    QTableWidget* g = findGrid(root_, id);
    if (!t || !g)
        return;
    const QString fitxer = triaFitxer(true, titol(*t, false), filtre(*t));
    if (fitxer.isEmpty())
        return;
    const bool operadores = t->tipus == TipusFitxer::Operadores;
    const QString nom = QFileInfo(fitxer).fileName();
    if (QFileInfo::exists(fitxer)) {
        const int r = operadores
            ? ElMeuMessageDlg(kConfirmacio, kJaExisteix, DlgType::Confirmation, mbYes | mbNo,
                              {kSi, kNo})
            : ElMeuMessageDlg(QString(), kJaExisteix, DlgType::Confirmation, mbYes | mbNo, {});
        if (operadores ? r == mbNo : r != mbYes)
            return;
    }
    auto error = [&](const QString& missatge) {
        if (operadores)
            ElMeuMessageDlgTemps(QString::fromUtf8(Tx::mark("ERROR")),
                                 Tx::tr("Exportar el listado de operadoras") + nom + u'\r' + missatge,
                                 DlgType::Error, mbOk, {kAceptar}, 8);
        else
            ElMeuMessageDlg(QString(), Tx::tr("Error al guardar : ") + nom + u'\r' + missatge, DlgType::Error,
                            mbOk, {});
    };
    // The lines are ready before the file is opened, so a cell that cannot be written leaves an
    // existing file untouched.
    const auto linies = liniesExport(*t, g);
    if (!linies) {
        error(Tx::tr("Una celda contiene una coma"));
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export keeps the old file. An error in write() also makes commit() fail, which is why the
    // result is tested there.
    QSaveFile f(fitxer);
    if (!f.open(QIODevice::WriteOnly)) {
        error(f.errorString());
        return;
    }
    f.write(escriuText(*linies));
    if (!f.commit()) {
        error(f.errorString());
        return;
    }
    // The name is shown only after a successful save; the operators have no such edit.
    if (t->edit)
        if (auto* e = root_->findChild<QLineEdit*>(QLatin1String(t->edit)))
            e->setText(nom);
}

// ---- Erase --------------------------------------------------------------------------------

// No erase while another one, a read or a write runs now.
bool TableFiles::lliure() const
{
    if (esborrant_ || (enCurs_ && enCurs_()) || ctx_.TimerGravar.enabled())
        return false;
    return !(ctx_.status.busy());
}

void TableFiles::esborra(GridId id)
{
    const TaulaFitxer* t = taulaFitxer(id);
    if (!t || t->ordres.isEmpty() || !ctx_.st.circuittrobat || !lliure())
        return;
    if (!guardesProgramacio(ctx_, root_))
        return;
    const QString text = id == GridId::SGLlistatZonesAgui
        ? QString::fromUtf8(Tx::mark("Se borrarán todas las zonas programadas del circuito\r\n¿Está seguro?"))
        : QString::fromUtf8(Tx::mark("Se borrarán todos los eventos programados del circuito\r\n¿Está seguro?"));
    if (ElMeuMessageDlg(kConfirmacio, text, DlgType::Confirmation, mbYes | mbNo, {kSi, kNo})
        == mbNo)
        return;
    esborrant_ = id;
    pendents_.clear();
    for (const OrdreEsborra& o : t->ordres) {
        const QString ordre = QLatin1String(o.ordre);
        const QString clau = ordre.mid(3, ordre.indexOf(u'=') - 3);
        if (clau.contains(u'x'))
            pendents_.insert(clau);
    }
    passos_.clear();
    for (const OrdreEsborra& o : t->ordres) {
        if (o.abans)
            passos_.push_back({QString(), o.abans});
        passos_.push_back({QLatin1String(o.ordre), 0});
        if (o.despres)
            passos_.push_back({QString(), o.despres});
    }
    pas_ = 0;
    enviant_ = true;
    refusat_ = false;
    enllacEsborrat_ = enllac_;
    segueixEsborrat(++esborrat_);
}

// The erase's commands and pauses in order, each pause a single-shot timer. Replies that
// arrive meanwhile are counted; the erase ends only once every command is out.
void TableFiles::segueixEsborrat(quint64 esborrat)
{
    if (esborrat != esborrat_ || !esborrant_ || !enviant_)
        return;
    while (pas_ < passos_.size()) {
        if (enllac_ != enllacEsborrat_)
            break;   // the link went down or changed: nothing more is sent into it
        const Pas p = passos_[pas_++];
        if (p.espera > 0) {
            QTimer::singleShot(scaledMs(p.espera), this, [this, esborrat] { segueixEsborrat(esborrat); });
            return;
        }
        ctx_.enviaComanda(p.ordre);
        if (esborrat != esborrat_ || !esborrant_)
            return;
    }
    enviant_ = false;
    passos_.clear();
    if (refusat_) {
        acabaEsborrat(false);
        return;
    }
    if (pendents_.isEmpty()) {
        acabaEsborrat(true);
        return;
    }
    espera_.setInterval(5000);
    espera_.setEnabled(true);
}

void TableFiles::respostaDispositiu(const QString& linia)
{
    if (!esborrant_)
        return;
    if (linia.contains(QLatin1String(":Protect"))) {
        if (enviant_)
            refusat_ = true;   // told once the last command is out
        else
            acabaEsborrat(false);
        return;
    }
    qsizetype p = 0;
    while ((p = linia.indexOf(QLatin1String(":Erased"), p)) >= 0) {
        const qsizetype mes = linia.lastIndexOf(u'+', p);
        if (mes >= 0)
            pendents_.remove(linia.mid(mes + 1, p - mes - 1));
        p += 7;
    }
    if (pendents_.isEmpty() && !enviant_)
        acabaEsborrat(true);
}

void TableFiles::acabaEsborrat(bool ok)
{
    espera_.setEnabled(false);
    if (!esborrant_)
        return;
    enviant_ = false;
    passos_.clear();
    const GridId id = *esborrant_;
    esborrant_.reset();
    pendents_.clear();
    const TaulaFitxer* t = taulaFitxer(id);
    if (ok && t) {
        if (t->reset)
            t->reset(root_, data_);
        if (auto* e = root_->findChild<QLineEdit*>(QLatin1String(t->edit))) {
            const QSignalBlocker b(e);
            e->clear();
        }
        if (recompta_)
            recompta_();
    } else {
        // Not inside the reply handler that ended it.
        QTimer::singleShot(0, this, [] {
            ElMeuMessageDlg(kTitolAtencio, kNoEsborrat, DlgType::Warning, mbOk, {kAceptar});
        });
    }
    emit esborratAcabat(id, ok);
}

// Unlike a panel erase, this sends no erase commands and awaits no patterns: it empties the grid
// and lets the write engine store the empty list.
void TableFiles::BBEsborraOperadoresClick()
{
    if (!ctx_.st.circuittrobat || !lliure())
        return;
    if (!guardesProgramacio(ctx_, root_))
        return;
    if (ElMeuMessageDlg(kConfirmacio, QString::fromUtf8(Tx::mark("Se borrarán todas las operadoras del circuito\r\n¿Está seguro?")),
                        DlgType::Confirmation, mbYes | mbNo, {kSi, kNo})
        == mbNo)
        return;
    QTableWidget* g = findGrid(root_, GridId::SGOperadores);
    if (!g)
        return;
    ctx_.status.setBusy(true);
    setTableReplaced(data_, g, true);
    {
        const QSignalBlocker b(g);
        // Covers the same 16 rows and 4 columns that an export writes; the heading in row 0 stays.
        for (int r = 1; r <= 16; ++r)
            for (int c = 0; c < 4; ++c)
                setCellText(g, c, r, QString());
    }
    g->viewport()->update();
    // Both bounds are excluded, so this writes the tables numbered 8500 to 8599.
    if (gravaTaules_)
        gravaTaules_(8499, 8600, Tx::tr("Borrando el listado de operadoras"));
}

} // namespace korvel::tables
