#include "doors/Accesos.h"
#include "doors/AccesCloud.h"
#include "doors/AccesosRules.h"
#include "cloud/CloudRecords.h"
#include "config/ConfigData.h"
#include "config/GridTables.h"
#include "config/PageResets.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "tables/CellDraw.h"
#include "tables/FileDialogs.h"
#include "tables/TableFormats.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

namespace korvel {

namespace {
QString filtre() { return Tx::tr("Listado de teléfonos (*.txt)"); }
const QString kError = QString::fromUtf8(Tx::mark("ERROR"));
// The telephone file's header line: the same in every language (the file is read back).
const QStringList kCapcaleraFitxer{QStringLiteral("Borrar"), QStringLiteral("Teléfonos"), QStringLiteral("Referencia "),
                                   QStringLiteral("Habilita"), QStringLiteral("Botón")};

void mostraBoto(QWidget* root, const char* nom, bool on)
{
    if (QWidget* b = ui(root, QLatin1String(nom)))
        b->setVisible(on);
}

QString errorDB(const QString& e)
{
    return Tx::tr("Error de acceso a la base de datos: ") + e;
}

// Hourglass while the cloud works.
struct Rellotge {
    Context& ctx;
    explicit Rellotge(Context& c) : ctx(c) { ctx.status.setBusy(true); }
    ~Rellotge() { ctx.status.setBusy(false); }
};
// Painting of the two lists by the grids' cell rule (check boxes in columns 0 and 3, red
// against the shadow), and no in-place editor for the check columns, the telephones'
// button (its door list) nor the users' alias and user id.
class AccesDelegate : public QStyledItemDelegate {
public:
    AccesDelegate(Context& ctx, const Shadow& ombra, bool usuaris, QObject* parent)
        : QStyledItemDelegate(parent), ctx_(ctx), ombra_(ombra), usuaris_(usuaris) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        tables::EntradaCella e;
        e.id = usuaris_ ? GridId::SGUsuaris : GridId::SGTelefons;
        e.col = idx.column();
        e.row = idx.row() + 1;
        e.text = idx.data().toString();
        e.ombra = ombra_(e.col, e.row);
        e.circuit = ctx_.st.circuit;
        e.ocupat = ctx_.status.busy();
        const tables::DibuixCella d = tables::decideixCella(e);
        p->fillRect(opt.rect, d.fons.isValid() ? d.fons : opt.palette.color(QPalette::Base));
        if (d.casella) {
            QStyleOptionButton b;
            const int m = std::min({opt.rect.width(), opt.rect.height(), 13});
            b.rect = QRect(opt.rect.center().x() - m / 2, opt.rect.center().y() - m / 2, m, m);
            b.state = QStyle::State_Enabled | (d.marcada ? QStyle::State_On : QStyle::State_Off);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p);
            return;
        }
        p->setPen(opt.palette.color(QPalette::Text));
        p->drawText(opt.rect.adjusted(3, 0, -3, 0), d.alineacio | Qt::TextSingleLine,
                    opt.fontMetrics.elidedText(e.text, Qt::ElideRight, opt.rect.width() - 6));
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& idx) const override
    {
        const int col = idx.column();
        if (col == 0 || col == 3 || (usuaris_ && (col == 2 || col == 5)) || (!usuaris_ && col == 4))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, opt, idx);
    }

private:
    Context& ctx_;
    const Shadow& ombra_;
    bool usuaris_;
};
} // namespace

Accesos::Accesos(Context& ctx, CloudRecords& records, QWidget* root, ConfigData& data)
    : QObject(root), ctx_(ctx), rec_(records), root_(root), data_(data)
{
}

QTableWidget* Accesos::telefons() const { return findGrid(root_, GridId::SGTelefons); }
QTableWidget* Accesos::usuaris() const { return findGrid(root_, GridId::SGUsuaris); }
QComboBox* Accesos::combo() const { return ui<QComboBox>(root_, QStringLiteral("CBSGTelefons")); }
bool Accesos::teIdent() const { return !ctx_.st.identConnectar.isEmpty(); }

void Accesos::wire()
{
    auto clic = [this](const char* nom, void (Accesos::*f)()) {
        if (auto* b = ui<QAbstractButton>(root_, QLatin1String(nom)))
            connect(b, &QAbstractButton::clicked, this, f);
    };
    clic("BBLlegirTel", &Accesos::BBLlegirTelClick);
    clic("BBGuardarTel", &Accesos::BBGuardarTelClick);
    clic("BBEliminarTel", &Accesos::BBEliminarTelClick);
    clic("BBImportarTel", &Accesos::BBImportarTelClick);
    clic("BBExportarTel", &Accesos::BBExportarTelClick);
    clic("BBLlegirUsuaris", &Accesos::BBLlegirUsuarisClick);
    clic("BbGuardarUsuaris", &Accesos::BbGuardarUsuarisClick);
    clic("BBEliminarUsuaris", &Accesos::BBEliminarUsuarisClick);
    if (QTableWidget* t = telefons()) {
        t->setItemDelegate(new AccesDelegate(ctx_, data_.ATelefons, false, t));
        connect(t, &QTableWidget::cellPressed, this, [this](int r, int c) {
            if (QApplication::mouseButtons() & Qt::LeftButton)
                SGTelefonsMouseDown(c, r + 1);
        });
        connect(t, &QTableWidget::currentCellChanged, this, [this](int r, int c) { SGTelefonsSelectCell(c, r + 1); });
        connect(t->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SGTelefonsTopLeftChanged(); });
        connect(t->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortStringGrid(c); });
        connect(t, &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* it) {
            if (it->column() == 1) {
                QString s = it->text();
                SGTelefonsKeyPress(1, s);
                if (s != it->text()) {
                    it->setText(s);
                    return;   // the filtered text comes back here
                }
            }
            celaCanviada(t, it);
        });
    }
    if (QTableWidget* u = usuaris()) {
        u->setItemDelegate(new AccesDelegate(ctx_, data_.AUsuaris, true, u));
        connect(u, &QTableWidget::cellPressed, this, [this](int r, int c) {
            if (QApplication::mouseButtons() & Qt::LeftButton)
                SGUsuarisMouseDown(c, r + 1);
        });
        connect(u->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortStringGridUsuaris(c); });
        connect(u, &QTableWidget::itemChanged, this, [this, u](QTableWidgetItem* it) { celaCanviada(u, it); });
    }
    if (QComboBox* cb = combo())
        connect(cb, &QComboBox::activated, this, [this] { CBSGTelefonsChange(); });
}

int Accesos::finalLlista(QTableWidget* g) const
{
    const int files = g ? g->rowCount() : 0;
    int r = 1;
    while (r <= files && !(cellText(g, 1, r).isEmpty() && cellText(g, 2, r).isEmpty()))
        ++r;
    return r;
}

bool Accesos::difereix(QTableWidget* g, int row, std::initializer_list<int> cols) const
{
    const Shadow* s = data_.shadow(g == telefons() ? GridId::SGTelefons : GridId::SGUsuaris);
    for (int c : cols)
        if (cellText(g, c, row) != (*s)(c, row))
            return true;
    return false;
}

// A cell edited in place (typed or pasted) or toggled: as the lists paint it, a cell that
// differs from its shadow shows its list's "Guardar" while a communicator answers and no
// hourglass shows.
void Accesos::celaCanviada(QTableWidget* g, const QTableWidgetItem* it)
{
    const int row = it->row() + 1;
    if (!ctx_.st.circuit || ctx_.status.busy() || !difereix(g, row, {it->column()}))
        return;
    mostraBoto(root_, g == telefons() ? "BBGuardarTel" : "BbGuardarUsuaris", true);
}

void Accesos::informaFallides(const QString& prefix, const QStringList& files)
{
    if (files.isEmpty())
        return;
    ElMeuMessageDlg(kError, prefix + files.join(QStringLiteral(", ")), DlgType::Error,
                    mbOk, {kAceptar});
}

// ---- telephones -------------------------------------------------------------------------

void Accesos::Llegir_Telefons()
{
    State& st = ctx_.st;
    QTableWidget* g = telefons();
    if (!g || !teIdent())
        return;
    st.ErrorFirebase.clear();
    JValue v;
    Rellotge r(ctx_);
    if (acces::llegeix(ctx_, rec_, acces::cami({fixed("Equipments"), outside(st.identConnectar), fixed("MobileNumbers")}), v)) {
        const acces::Telefons t = acces::llegeixTelefons(v);
        Shadow& s = data_.ATelefons;
        const QSignalBlocker block(g);
        g->setUpdatesEnabled(false);
        for (int i = 0; i < t.files.size(); ++i)
            for (int c = 0; c < 5; ++c) {
                setCellText(g, c, i + 1, t.files[i][c]);
                s(c, i + 1) = t.files[i][c];
            }
        g->setUpdatesEnabled(true);
        if (!t.dolents.isEmpty()) {
            QApplication::beep();
            ctx_.Escriure_REPortserie(QStringLiteral("Telefons no llegits: ") + QString::number(t.dolents.size()));
        }
    }
    if (!st.ErrorFirebase.isEmpty())
        ElMeuMessageDlgTemps(kError, QString::fromUtf8(Tx::mark("Sin conexión a internet no se puede leer el listado de teléfonos")),
                             DlgType::Error, mbOk, {kAceptar}, 8);
    mostraBoto(root_, "BBFletxa", false);
}

bool Accesos::ActualitzaTelefons(const QString& telefon, const QString& nom, const QString& habilitat, const QString& boto,
                                 QString& error)
{
    const QString path = acces::cami({fixed("Equipments"), outside(ctx_.st.identConnectar), fixed("MobileNumbers"),
                                      outside(telefon)});
    if (path.isEmpty())
        return false;
    JValue o = JValue::object();
    o.set(QStringLiteral("UserName"), JValue::str(nom));
    o.set(QStringLiteral("Enabled"), JValue::boolean(habilitat == QLatin1String("1")));
    o.set(QStringLiteral("Button"), JValue::str(boto));
    if (!acces::modifica(rec_, path, o, error)) {
        ctx_.st.ErrorFirebase = errorDB(error);
        return false;
    }
    return true;
}

bool Accesos::EsborraTelefons(const QString& telefon, QString& error)
{
    const QString path = acces::cami({fixed("Equipments"), outside(ctx_.st.identConnectar), fixed("MobileNumbers"),
                                      outside(telefon)});
    return !path.isEmpty() && acces::esborra(rec_, path, error);
}

void Accesos::BBLlegirTelClick()
{
    Esborra_Portes(root_, data_, 1);
    Llegir_Telefons();
}

bool Accesos::recorreLlista(QTableWidget* g, const std::function<bool(int)>& tria, const std::function<bool(int)>& opera,
                            const std::function<QString(int)>& nom, const QString& prefix)
{
    if (!g || !teIdent())
        return false;
    QStringList fallides;
    {
        Rellotge r(ctx_);
        const int fi = finalLlista(g);
        for (int row = 1; row < fi; ++row)
            if (tria(row) && !opera(row))
                fallides << nom(row);
    }
    informaFallides(prefix, fallides);
    return true;
}

namespace {
// A row whose delete mark (column 0) is set.
bool perEsborrar(QTableWidget* g, int row) { return cellText(g, 0, row) == QLatin1String("1"); }
// A telephone named by its number, or by its name when it has none.
QString nomTelefon(QTableWidget* g, int row)
{
    return cellText(g, 1, row).isEmpty() ? cellText(g, 2, row) : cellText(g, 1, row);
}
} // namespace

void Accesos::BBGuardarTelClick()
{
    QTableWidget* g = telefons();
    const bool fet = recorreLlista(
        g, [&](int row) { return difereix(g, row, {1, 2, 3, 4}); },
        [&](int row) {
            QString error;
            return ActualitzaTelefons(cellText(g, 1, row), cellText(g, 2, row), cellText(g, 3, row), cellText(g, 4, row), error);
        },
        [g](int row) { return nomTelefon(g, row); }, Tx::tr("No se han podido guardar: "));
    if (!fet)
        return;
    Esborra_Portes(root_, data_, 1);
    Llegir_Telefons();
}

void Accesos::BBEliminarTelClick()
{
    QTableWidget* g = telefons();
    const bool fet = recorreLlista(
        g, [g](int row) { return perEsborrar(g, row); },
        [&](int row) {
            QString error;
            return EsborraTelefons(cellText(g, 1, row), error);
        },
        [g](int row) { return nomTelefon(g, row); }, Tx::tr("No se han podido borrar: "));
    if (!fet)
        return;
    Esborra_Portes(root_, data_, 1);
    Llegir_Telefons();
}

void Accesos::BBImportarTelClick()
{
    QTableWidget* g = telefons();
    if (!g)
        return;
    const QString fitxer = tables::triaFitxer(false, Tx::tr("Importar el listado de teléfonos"), filtre());
    if (fitxer.isEmpty())
        return;
    QFile f(fitxer);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const std::optional<QStringList> linies = tables::llegeixText(f.readAll());
    const std::optional<QVector<QStringList>> files = linies ? acces::filesImport(*linies) : std::nullopt;
    if (!files) {
        ElMeuMessageDlg(QString::fromUtf8(Tx::mark("Fichero error")), fitxer + Tx::tr("\r\n\r\nEste fichero no es correcto"),
                        DlgType::Error, mbOk, {kCerrar});
        return;
    }
    Rellotge r(ctx_);
    const QStringList capcalera{Tx::tr("Borrar"), Tx::tr("Teléfonos"), Tx::tr("Referencia "), Tx::tr("Habilita"),
                                Tx::tr("Botón")};
    const QSignalBlocker block(g);
    for (int c = 0; c < 5; ++c)
        setCellText(g, c, 0, capcalera[c]);
    for (int i = 0; i < files->size() && i + 1 <= g->rowCount(); ++i)
        for (int c = 0; c < 5; ++c)
            setCellText(g, c, i + 1, (*files)[i].value(c));
    g->viewport()->update();
    mostraBoto(root_, "BBGuardarTel", true);
}

void Accesos::BBExportarTelClick()
{
    QTableWidget* g = telefons();
    if (!g)
        return;
    const QString fitxer = tables::triaFitxer(true, Tx::tr("Exportar el listado de teléfonos"), filtre());
    if (fitxer.isEmpty())
        return;
    if (QFileInfo::exists(fitxer)
        && ElMeuMessageDlg(QString::fromUtf8(Tx::mark("CONFIRMACION")),
                           QString::fromUtf8(Tx::mark("Este fichero ya existe, ¿desea sobreescribirlo?")),
                           DlgType::Confirmation, mbYes | mbNo,
                           {QString::fromUtf8(Tx::mark("     Sí    ")), QString::fromUtf8(Tx::mark("    No    "))})
               != mbYes)
        return;
    QVector<QStringList> files{kCapcaleraFitxer};
    for (int row = 1; row <= g->rowCount(); ++row) {
        QStringList f;
        for (int c = 0; c < 5; ++c)
            f << cellText(g, c, row);
        if (f[1].isEmpty() && f[2].isEmpty())
            break;
        files << f;
    }
    const std::optional<QStringList> linies = acces::liniesExport(files);
    auto falla = [&](const QString& why) {
        ElMeuMessageDlgTemps(kError, Tx::tr("Exportar el listado de teléfonos") + fitxer + u'\r' + why,
                             DlgType::Error, mbOk, {kAceptar}, 8);
    };
    if (!linies) {
        falla(Tx::tr("Una celda contiene \",\""));
        return;
    }
    QSaveFile out(fitxer);
    if (!out.open(QIODevice::WriteOnly) || out.write(tables::escriuText(*linies)) < 0 || !out.commit())
        falla(out.errorString());
}

// ---- users -----------------------------------------------------------------------------

void Accesos::LLegir_Usuaris()
{
    State& st = ctx_.st;
    QTableWidget* g = usuaris();
    if (!g || !teIdent())
        return;
    st.ErrorFirebase.clear();
    Rellotge r(ctx_);
    JValue llista;
    if (acces::llegeix(ctx_, rec_, acces::cami({fixed("Equipments"), outside(st.identConnectar), fixed("Users")}), llista)
        && llista.isObject()) {
        Shadow& s = data_.AUsuaris;
        int row = 1;
        const QSignalBlocker block(g);
        for (const auto& [uid, valor] : llista.members) {
            if (row > acces::kMaxFiles || row > g->rowCount())
                break;
            JValue record;
            const QString path = acces::cami({fixed("Users"), outside(uid)});
            if (path.isEmpty())
                continue;
            if (!acces::llegeix(ctx_, rec_, path, record))
                break;
            const std::optional<QStringList> fila = acces::filaUsuari(record, st.identConnectar, uid);
            if (!fila)
                continue;
            for (int c = 0; c < 6; ++c) {
                setCellText(g, c, row, (*fila)[c]);
                s(c, row) = (*fila)[c];
            }
            ++row;
        }
    }
    if (!st.ErrorFirebase.isEmpty())
        ElMeuMessageDlgTemps(kError, QString::fromUtf8(Tx::mark("Sin conexión a internet no se puede leer el listado de usuarios")),
                             DlgType::Error, mbOk, {kAceptar}, 8);
    mostraBoto(root_, "BBFletxa", false);
}

int Accesos::ActualitzaUsuaris(const QString& uidFila, const QString& habilitat, const QString& botons,
                               const QString& email, QString& error)
{
    const QString& id = ctx_.st.identConnectar;
    QString uid = uidFila;
    if (uid.isEmpty()) {
        JValue users;
        acces::llegeix(ctx_, rec_, QStringLiteral("Users"), users);
        uid = acces::uidPerEmail(users, email);
        if (uid.isEmpty()) {
            ElMeuMessageDlg(kError, QString::fromUtf8(Tx::mark("Este email no existe")), DlgType::Error,
                            mbOk, {kAceptar});
            return -1;
        }
    }
    const QString pModul = acces::cami({fixed("Users"), outside(uid), fixed("Modulos"), outside(id)});
    const QString pEquip = acces::cami({fixed("Equipments"), outside(id), fixed("Users")});
    if (pModul.isEmpty() || pEquip.isEmpty())
        return 0;
    bool ok = true;
    QString e;
    if (!acces::modifica(rec_, pModul, acces::registreDrets(botons, habilitat), e)) {
        ok = false;
        error = e;
    }
    JValue o = JValue::object();
    o.set(uid, JValue::boolean(habilitat == QLatin1String("1")));
    if (!acces::modifica(rec_, pEquip, o, e)) {
        ok = false;
        error = e;
    }
    if (!ok)
        ctx_.st.ErrorFirebase = errorDB(error);
    return ok ? 1 : 0;
}

bool Accesos::EsborraUsuaris(const QString& uid, QString& error)
{
    const QString& id = ctx_.st.identConnectar;
    const QString p1 = acces::cami({fixed("Equipments"), outside(id), fixed("Users"), outside(uid)});
    const QString p2 = acces::cami({fixed("Users"), outside(uid), fixed("Modulos"), outside(id)});
    if (p1.isEmpty() || p2.isEmpty())
        return false;
    return acces::esborra(rec_, p1, error) && acces::esborra(rec_, p2, error);
}

void Accesos::BBLlegirUsuarisClick()
{
    Esborra_Portes(root_, data_, 2);
    LLegir_Usuaris();
}

void Accesos::BbGuardarUsuarisClick()
{
    QTableWidget* g = usuaris();
    const bool fet = recorreLlista(
        g, [&](int row) { return difereix(g, row, {1, 3, 4}); },
        [&](int row) {
            QString error;
            return ActualitzaUsuaris(cellText(g, 5, row), cellText(g, 3, row), cellText(g, 4, row), cellText(g, 1, row), error) != 0;
        },
        [g](int row) { return cellText(g, 1, row); }, Tx::tr("No se han podido guardar: "));
    if (!fet)
        return;
    Esborra_Portes(root_, data_, 2);
    LLegir_Usuaris();
    emit usuarisCanviats();
}

void Accesos::BBEliminarUsuarisClick()
{
    QTableWidget* g = usuaris();
    const bool fet = recorreLlista(
        g, [g](int row) { return perEsborrar(g, row); },
        [&](int row) {
            QString error;
            return !cellText(g, 5, row).isEmpty() && EsborraUsuaris(cellText(g, 5, row), error);
        },
        [g](int row) { return cellText(g, 1, row); }, Tx::tr("No se han podido borrar: "));
    if (!fet)
        return;
    Esborra_Portes(root_, data_, 2);
    LLegir_Usuaris();
    emit usuarisCanviats();
}

// ---- grid behaviour --------------------------------------------------------------------

void Accesos::SGTelefonsKeyPress(int col, QString& text)
{
    if (col == 1)
        text = acces::filtraTelefon(text);
}

void Accesos::SGTelefonsMouseDown(int col, int row)
{
    QTableWidget* g = telefons();
    if (!g || row < 1)
        return;
    if (col == 0) {
        mostraBoto(root_, "BBEliminarTel", true);
        setCellText(g, 0, row, QStringLiteral("1"));
    } else if (col == 3) {
        setCellText(g, 3, row, cellText(g, 3, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        mostraBoto(root_, "BBGuardarTel", true);
    }
    g->viewport()->update();
}

void Accesos::SGUsuarisMouseDown(int col, int row)
{
    QTableWidget* g = usuaris();
    if (!g || row < 1)
        return;
    if (col == 0) {
        const bool marcada = cellText(g, 0, row) == QLatin1String("1");
        setCellText(g, 0, row, marcada ? QStringLiteral("0") : QStringLiteral("1"));
        mostraBoto(root_, "BBEliminarUsuaris", !marcada);
    } else if (col == 3) {
        setCellText(g, 3, row, cellText(g, 3, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        mostraBoto(root_, "BbGuardarUsuaris", true);
    }
    g->viewport()->update();
}

void Accesos::SGTelefonsSelectCell(int col, int row)
{
    QTableWidget* g = telefons();
    QComboBox* cb = combo();
    if (!g || !cb)
        return;
    if (col != 4 || row < 1) {
        cb->hide();
        return;
    }
    filaCombo_ = row;
    colCombo_ = col;
    const QRect r = g->visualRect(g->model()->index(row - 1, col));
    const QPoint p = g->viewport()->mapTo(cb->parentWidget(), r.topLeft()) + QPoint(2, 2);
    cb->setGeometry(p.x(), p.y(), r.width(), cb->sizeHint().height());
    cb->setCurrentIndex(1);
    cb->show();
    cb->raise();
}

void Accesos::SGTelefonsTopLeftChanged()
{
    if (QComboBox* cb = combo())
        cb->hide();
}

void Accesos::CBSGTelefonsChange()
{
    QTableWidget* g = telefons();
    QComboBox* cb = combo();
    if (!g || !cb || filaCombo_ < 1)
        return;
    setCellText(g, colCombo_, filaCombo_, cb->currentText());
    mostraBoto(root_, "BBGuardarTel", true);
    cb->hide();
}

void Accesos::ordena(QTableWidget* g, int col)
{
    if (!g || (col != 1 && col != 2))
        return;
    const bool tel = g == telefons();
    const int cols = tel ? 5 : 6;
    Shadow& s = tel ? data_.ATelefons : data_.AUsuaris;
    const int fi = finalLlista(g);
    struct Fila {
        QStringList cells, ombra;
    };
    std::vector<Fila> files;
    files.reserve(size_t(std::max(0, fi - 1)));
    for (int r = 1; r < fi; ++r) {
        Fila f;
        for (int c = 0; c < cols; ++c) {
            f.cells << cellText(g, c, r);
            f.ombra << s(c, r);
        }
        files.push_back(std::move(f));
    }
    QCollator coll;
    coll.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(files.begin(), files.end(), [&](const Fila& a, const Fila& b) {
        const int k = coll.compare(a.cells[col], b.cells[col]);
        if (k != 0)
            return k < 0;
        for (int c = 0; c < cols; ++c)
            if (const int d = coll.compare(a.cells[c], b.cells[c]); d != 0)
                return d < 0;
        return false;
    });
    const QSignalBlocker block(g);
    for (int r = 1; r < fi; ++r)
        for (int c = 0; c < cols; ++c) {
            setCellText(g, c, r, files[size_t(r - 1)].cells[c]);
            s(c, r) = files[size_t(r - 1)].ombra[c];
        }
    // The arrow at the header cell's right edge, as high as the header.
    if (QWidget* f = ui(root_, QStringLiteral("BBFletxa"))) {
        const int alt = g->horizontalHeader()->height();
        const int x = g->horizontalHeader()->sectionViewportPosition(col) + g->columnWidth(col) - alt;
        const QPoint p = g->mapTo(f->parentWidget(), QPoint(g->frameWidth() + x, 2));
        f->setGeometry(p.x(), p.y(), alt, alt);
        f->show();
        f->raise();
    }
    g->viewport()->update();
}

void Accesos::SortStringGrid(int col) { ordena(telefons(), col); }
void Accesos::SortStringGridUsuaris(int col) { ordena(usuaris(), col); }

void Accesos::headerClick(QTableWidget* g, int x)
{
    if (!g)
        return;
    const int col = g->horizontalHeader()->logicalIndexAt(x);
    ordena(g, col < 0 ? 1 : col);
}

} // namespace korvel
