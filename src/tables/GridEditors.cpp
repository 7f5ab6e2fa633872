#include "tables/GridEditors.h"
#include "core/NameIndex.h"
#include "config/EditMarks.h"
#include "core/Context.h"
#include "tables/CellDraw.h"
#include "tables/EditorSpecs.h"
#include "tables/KeyFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace korvel::tables {

namespace {

// The character a key event stands for in the filters; 0 for keys they leave alone
// (arrows, Enter, Tab, function keys).
char16_t caracter(const QKeyEvent* k)
{
    // Copy and paste are recognised before the text is looked at, because Ctrl+C usually carries a
    // control character that the test at the end would turn into 0.
    if (k->matches(QKeySequence::Copy) || (k->modifiers() & Qt::ControlModifier && k->key() == Qt::Key_C))
        return kCtrlC;
    if (k->matches(QKeySequence::Paste) || (k->modifiers() & Qt::ControlModifier && k->key() == Qt::Key_V))
        return kCtrlV;
    switch (k->key()) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Escape:
        return kEsc;
    // Enter must be stopped here: its text is a carriage return, which the test below lets
    // through, and the filters would then see it as a typed character.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0;
    default:
        break;
    }
    const QString t = k->text();
    if (t.isEmpty() || (t[0].unicode() < 32 && t[0] != u'\r' && t[0] != u'\n'))
        return 0;
    return t[0].unicode();
}

// CBHora: items of variable height, their text wrapped at the list's width.
class HoraDelegate : public QStyledItemDelegate {
public:
    explicit HoraDelegate(QComboBox* c) : QStyledItemDelegate(c), combo_(c) {}
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& i) const override
    {
        const int w = amplada();
        // The height of 10000 only leaves room for wrapping. The 4 added below are the margins of
        // 2 above and below the text that paint() takes off again.
        const QRect r = opt.fontMetrics.boundingRect(QRect(0, 0, w, 10000), Qt::TextWordWrap,
                                                     i.data().toString());
        return {w, r.height() + 4};
    }
    // CBHoraDrawItem
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& i) const override
    {
        const bool sel = opt.state & QStyle::State_Selected;
        p->fillRect(opt.rect, opt.palette.brush(sel ? QPalette::Highlight : QPalette::Base));
        p->setPen(opt.palette.color(sel ? QPalette::HighlightedText : QPalette::Text));
        // Wrapped at the width its height was measured at.
        QRect r = opt.rect.adjusted(2, 2, -2, -2);
        r.setWidth(std::min(r.width(), amplada()));
        p->drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, i.data().toString());
    }

private:
    // Used for both measuring and painting, so lines break at the same places. A combo 200 wide
    // gives 192; one 40 wide gives the minimum of 50.
    int amplada() const
    {
        // The list is as wide as the combo box.
        return std::max(combo_->width() - 8, 50);
    }
    QComboBox* combo_;
};

} // namespace

// The delegate of one grid: its drawing and its in-place editor.
class GridEditors::Delegate : public QStyledItemDelegate {
public:
    Delegate(GridEditors* ed, QTableWidget* grid, GridId id) : QStyledItemDelegate(grid), ed_(ed), grid_(grid), id_(id) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // Model row 0 is data row 1 for the shadow array, the flags and the drawing rules.
        const int col = index.column(), row = index.row() + 1;
        EntradaCella e;
        e.id = id_;
        e.col = col;
        e.row = row;
        e.text = index.data(Qt::DisplayRole).toString();
        if (const Shadow* sh = ed_->data().shadow(id_))
            e.ombra = (*sh)(col, row);
        e.codi = cellText(grid_, 1, row);
        // A cell without a flag leaves e.flag at -1, which decideixCella() reads as not ticked and
        // not changed.
        if (const int* f = ed_->data().flag(id_, col, row))
            e.flag = *f;
        e.circuit = ed_->ctx().st.circuit;
        e.ocupat = ed_->ocupat();
        e.titol = id_ == GridId::SGOperadores && titol();
        const DibuixCella d = decideixCella(e);
        if (d.fons.isValid()) {
            // The selected state is dropped so that the style's highlight does not hide the fill;
            // a modified cell stays red while selected.
            opt.state &= ~QStyle::State_Selected;
            p->fillRect(opt.rect, d.fons);
            opt.backgroundBrush = d.fons;
        }
        if (d.casella) {
            QStyleOptionButton b;
            b.rect = opt.rect;
            b.state = QStyle::State_Enabled | (d.marcada ? QStyle::State_On : QStyle::State_Off);
            const QSize s = grid_->style()->sizeFromContents(QStyle::CT_CheckBox, &b, QSize(), grid_);
            // The box is a centred square of at most 13 pixels that shrinks with the cell: a row
            // 10 high gets a box of 10. Returning afterwards keeps the cell's "1" or "0" from
            // being drawn as text.
            const int m = std::min({opt.rect.width(), opt.rect.height(), 13});
            b.rect = QRect(opt.rect.center().x() - m / 2, opt.rect.center().y() - m / 2, m, m);
            Q_UNUSED(s);
            grid_->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p, grid_);
            return;
        }
        opt.displayAlignment = d.alineacio;
        if (d.desplacament) {
            // Only the top left corner moves, so the text shifts while the right and bottom edges
            // still limit it. The alignment from the spec is replaced here.
            opt.rect.adjust(d.desplacament, d.desplacament, 0, 0);
            opt.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
        }
        const QWidget* w = opt.widget;
        QStyle* st = w ? w->style() : QApplication::style();
        st->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
        // The context menu and dropped text would change the editor without a key press and so go
        // round the key filter.
        w->setContextMenuPolicy(Qt::NoContextMenu);
        w->setAcceptDrops(false);
        return w;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* le = qobject_cast<QLineEdit*>(editor);
        // The whole text is checked once more on commit, as a last gate after the key-by-key
        // filter. Refused text is dropped and the cell keeps its old value.
        if (le && !textAdmes(id_, index.column(), le->text()))
            return;
        const QString abans = index.data().toString();
        QStyledItemDelegate::setModelData(editor, model, index);
        // Leaving the editor without a real change does not trigger a recalculation.
        if (index.data().toString() != abans)
            ed_->recompta();
    }

    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (ev->type() == QEvent::KeyPress) {
            auto* le = qobject_cast<QLineEdit*>(o);
            auto* k = static_cast<QKeyEvent*>(ev);
            const char16_t c = caracter(k);
            // Keys that stand for no character, such as Enter, Tab and the arrows, go straight to
            // the base class, which commits or moves as usual.
            if (le && c) {
                // The edited cell is taken to be the grid's current one; its column selects the
                // filter rules.
                const int col = grid_->currentColumn();
                const Tecla t = filtraTecla(id_, col, le->text(), c,
                                            QGuiApplication::clipboard()->text());
                switch (t.accio) {
                case Tecla::Refusa:
                    return true;
                case Tecla::Copia:
                    QGuiApplication::clipboard()->setText(le->text());
                    return true;
                case Tecla::Enganxa:
                    // The filter returns the complete new text, so it replaces the editor's
                    // content instead of being inserted at the cursor.
                    le->setText(t.text);
                    return true;
                case Tecla::Esc:
                    // The grid's own Esc action runs as well, so the combo can be shown or hidden
                    // while the base class closes the editor.
                    ed_->StringGridOpcKeyPress(grid_, kEsc);
                    break;   // the editor closes as on Esc
                case Tecla::Passa:
                    break;
                }
                if (c == kEsc)
                    return QStyledItemDelegate::eventFilter(o, ev);
                if (t.accio == Tecla::Esc) {
                    emit const_cast<Delegate*>(this)->closeEditor(le, QAbstractItemDelegate::RevertModelCache);
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(o, ev);
    }

private:
    bool titol() const
    {
        // The title is looked for as a label first, then as any widget of that name with a
        // "caption" property. When neither is found there is no title.
        QWidget* top = grid_->window();
        auto* l = top ? top->findChild<QLabel*>(QStringLiteral("PRes")) : nullptr;
        if (l)
            return !l->text().isEmpty();
        QWidget* pw = top ? top->findChild<QWidget*>(QStringLiteral("PRes")) : nullptr;
        return pw && !pw->property("caption").toString().isEmpty();
    }
    GridEditors* ed_;
    QTableWidget* grid_;
    GridId id_;
};

GridEditors::GridEditors(Context& ctx, QWidget* root, ConfigData& data, std::function<void()> recompta)
    : ctx_(ctx), root_(root), data_(data), recompta_(std::move(recompta))
{
}

GridEditors::~GridEditors() = default;

bool GridEditors::ocupat() const
{
    return ctx_.status.busy();
}

void GridEditors::wire()
{
    if (wired_ || !root_)
        return;
    wired_ = true;
    for (const EditorSpec& e : editorSpecs()) {
        QTableWidget* g = findGrid(root_, e.id);
        if (!g)
            continue;
        grids_[idx(e.id)] = g;
        g->viewport()->installEventFilter(this);
        if (!e.editor)
            continue;
        g->installEventFilter(this);
        g->setItemDelegate(new Delegate(this, g, e.id));
        const GridSpec& gs = gridSpec(e.id);
        if (gs.combo) {
            if (auto* c = troba<QComboBox>(root_, QLatin1String(gs.combo))) {
                comboGrid_[idx(e.id)] = c;
                if (!c->property("korvelWired").toBool()) {
                    c->setProperty("korvelWired", true);
                    connect(c, &QComboBox::textActivated, this, [this, c](const QString& t) { ComboChange(c, t); });
                    c->installEventFilter(this);
                }
            }
        }
        const GridId id = e.id;
        if (!e.clicCommuta)
            connect(g, &QTableWidget::currentCellChanged, this,
                    [this, g](int r, int c, int, int) { SelectCell(g, c, r + 1); });
        else
            connect(g, &QTableWidget::cellClicked, this, [this, g](int, int) { OneCellClick(g); });
        auto amaga = [this, id, g] {
            amagaCombo(id);
            if (id == GridId::SGSortides) {
                const bool inici = g->horizontalScrollBar()->value() == 0;
                for (const char* n : {"LErrorRest", "LModusPulsant"})
                    if (auto* l = root_->findChild<QWidget*>(QLatin1String(n)))
                        l->setVisible(inici);
            }
        };
        connect(g->verticalScrollBar(), &QScrollBar::valueChanged, this, amaga);
        connect(g->horizontalScrollBar(), &QScrollBar::valueChanged, this, amaga);
        alineaCapcaleres(g, id);
        connect(g->model(), &QAbstractItemModel::headerDataChanged, this,
                [this, g, id](Qt::Orientation o, int, int) {
                    if (o == Qt::Horizontal)
                        alineaCapcaleres(g, id);
                });
    }
    wireCBHora();
}

void GridEditors::alineaCapcaleres(QTableWidget* g, GridId id)
{
    const EditorSpec* e = editorSpec(id);
    // Setting an alignment itself signals headerDataChanged, which leads back here; the property
    // breaks that loop.
    if (!e || g->property("korvelAlineant").toBool())
        return;
    g->setProperty("korvelAlineant", true);
    for (int c = 0; c < g->columnCount(); ++c)
        if (QTableWidgetItem* h = g->horizontalHeaderItem(c)) {
            const Qt::Alignment a = alineacio(e->alinCap, c);
            if (h->textAlignment() != int(a))
                h->setTextAlignment(a);
        }
    g->setProperty("korvelAlineant", false);
}

void GridEditors::wireCBHora()
{
    auto* c = troba<QComboBox>(root_, QStringLiteral("CBHora"));
    if (!c)
        return;
    c->setItemDelegate(new HoraDelegate(c));
    if (auto* v = qobject_cast<QListView*>(c->view())) {
        v->setWordWrap(true);
        v->setTextElideMode(Qt::ElideNone);
    }
    connect(c, &QComboBox::activated, this, [this](int) { CBHoraChange(); });
}

void GridEditors::CBHoraChange()
{
    if (auto* c = root_->findChild<QComboBox*>(QStringLiteral("CBHora")))
        marcaModificat(ctx_.st, data_, c);
}

QComboBox* GridEditors::comboDe(GridId id) const
{
    return comboGrid_[idx(id)];
}

void GridEditors::amagaCombo(GridId id)
{
    if (QComboBox* c = comboDe(id)) {
        c->hidePopup();
        c->hide();
    }
}

void GridEditors::mostraCombo(QTableWidget* g, GridId id, int col, int row, bool preselecciona)
{
    QComboBox* c = comboDe(id);
    // Row 0 arrives here when the grid has no current cell; there is then no cell to place the
    // combo over.
    if (!c || row < 1)
        return;
    QRect r = g->visualRect(g->model()->index(row - 1, col));
    QWidget* pare = c->parentWidget() ? c->parentWidget() : g;
    // The combo's parent need not contain the grid, so the position goes from the viewport to the
    // window and from there to the parent. This needs both in the same window.
    const QPoint p = g->viewport()->mapTo(pare->window(), r.topLeft());
    const QPoint local = pare->mapFrom(pare->window(), p);
    const int w = id == GridId::SGLlistatZonesAgui ? 200 : r.width();
    c->setGeometry(local.x(), local.y(), w, std::max(r.height(), 22));
    // ComboChange() reads this property to learn which grid a shared combo was last opened for.
    c->setProperty("korvelGrid", QVariant::fromValue<QObject*>(g));
    // When "1" is not in the list, findText() gives -1, the same as no selection. Setting the
    // index here does not count as a user's choice, so nothing is written to the cell.
    c->setCurrentIndex(preselecciona ? c->findText(QStringLiteral("1")) : -1);
    c->show();
    c->raise();
    c->setFocus();
    c->showPopup();
}

void GridEditors::SelectCell(QTableWidget* g, int col, int row)
{
    const auto id = gridIdOf(g);
    if (!id)
        return;
    const EditorSpec* e = editorSpec(*id);
    if (!e)
        return;
    // Leaving the channel columns hides the combo again. SGLlistatZonesAgui opens with nothing
    // preselected.
    if (esCanal(*e, col) || e->combosQualsevol)
        mostraCombo(g, *id, col, row, *id != GridId::SGLlistatZonesAgui);
    else
        amagaCombo(*id);
}

void GridEditors::OneCellClick(QTableWidget* g)
{
    const auto id = gridIdOf(g);
    if (!id)
        return;
    QComboBox* c = comboDe(*id);
    if (!c)
        return;
    if (c->isVisible())
        amagaCombo(*id);
    else
        mostraCombo(g, *id, 0, 1, true);
}

void GridEditors::ComboChange(QComboBox* c, const QString& text)
{
    auto* g = qobject_cast<QTableWidget*>(c->property("korvelGrid").value<QObject*>());
    c->hidePopup();
    c->hide();
    if (!g)
        return;
    const auto id = gridIdOf(g);
    if (!id)
        return;
    QString v = text;
    // The list entries have the form value=description and only the value belongs in the cell:
    // "12=Hall" gives "12". Text without "=" is kept whole.
    if (*id == GridId::SGLlistatZonesAgui)
        v = v.section(u'=', 0, 0);
    // The value goes to the cell that is current now; the position the combo was opened at is not
    // stored.
    const int col = g->currentColumn(), row = g->currentRow() + 1;
    if (col < 0 || row < 1)
        return;
    setCellText(g, col, row, v);
    g->viewport()->update();
    recompta();
}

void GridEditors::MouseDown(QTableWidget* g, int col, int row, Qt::MouseButton button)
{
    const auto id = gridIdOf(g);
    if (!id || button != Qt::LeftButton || !gridSpec(*id).isCheck(col))
        return;
    // A click flips the tick and sets the changed bit, which later clicks leave set: two clicks
    // restore the tick, but the cell still counts as changed.
    int* f = data_.flag(*id, col, row);
    if (!f)
        return;
    *f ^= kFlagTicked;
    *f |= kFlagChanged;
    // The shadow entry follows the tick as "1" or "0", so it agrees with the flag after every
    // click.
    if (Shadow* sh = data_.shadow(*id))
        (*sh)(col, row) = (*f & kFlagTicked) ? QStringLiteral("1") : QStringLiteral("0");
    g->viewport()->update();
    recompta();
}

// Carries out the keys that act on the grid as a whole: copy, paste and Esc. It is reached from
// the grid's event filter and, for Esc, from an open cell editor. It filters the key again on the
// stored cell text, not on what is being typed.
void GridEditors::StringGridOpcKeyPress(QTableWidget* g, char16_t key)
{
    const auto id = gridIdOf(g);
    if (!id)
        return;
    const int col = g->currentColumn(), row = g->currentRow() + 1;
    if (col < 0 || row < 1)
        return;
    const QString cella = cellText(g, col, row);
    const Tecla t = filtraTecla(*id, col, cella, key, QGuiApplication::clipboard()->text());
    switch (t.accio) {
    case Tecla::Copia:
        QGuiApplication::clipboard()->setText(cella);
        break;
    case Tecla::Enganxa:
        setCellText(g, col, row, t.text);
        recompta();
        break;
    case Tecla::Esc: {
        const EditorSpec* e = editorSpec(*id);
        QComboBox* c = comboDe(*id);
        if (!e || !c)
            break;
        // Commuta shows or hides the combo in turn, Amaga only hides it, and Res leaves it as it
        // is.
        if (e->esc == AccioEsc::Commuta) {
            if (c->isVisible())
                amagaCombo(*id);
            else
                mostraCombo(g, *id, col, row, true);
        } else if (e->esc == AccioEsc::Amaga) {
            amagaCombo(*id);
        }
        break;
    }
    default:
        break;
    }
}

bool GridEditors::eventFilter(QObject* o, QEvent* ev)
{
    switch (ev->type()) {
    case QEvent::Wheel:
        // StringGridMouseWheelDown / Up: handled, nothing scrolls.
        ev->accept();
        // This covers each filtered object, combos included, so the wheel over a closed combo does
        // not change its choice either.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* vp = qobject_cast<QWidget*>(o);
        auto* g = vp ? qobject_cast<QTableWidget*>(vp->parentWidget()) : nullptr;
        // Presses on a grid frame or a combo come through the same filter and are passed on; only
        // those on a grid's viewport can hit a cell.
        if (!g || g->viewport() != vp)
            break;
        const auto id = gridIdOf(g);
        auto* m = static_cast<QMouseEvent*>(ev);
        const QModelIndex i = g->indexAt(m->position().toPoint());
        if (!id || !i.isValid() || !gridSpec(*id).isCheck(i.column()))
            break;
        g->setCurrentCell(i.row(), i.column());
        // A double click arrives as a press followed by a double-click event. Only the press
        // toggles, so a fast double click changes the tick once, not twice.
        if (ev->type() == QEvent::MouseButtonPress)
            MouseDown(g, i.column(), i.row() + 1, m->button());
        return true;   // a check cell is never edited
    }
    case QEvent::KeyPress: {
        auto* g = qobject_cast<QTableWidget*>(o);
        if (!g)
            break;
        const auto id = gridIdOf(g);
        auto* k = static_cast<QKeyEvent*>(ev);
        const char16_t c = caracter(k);
        if (!id || !c)
            break;
        const int col = g->currentColumn(), row = g->currentRow() + 1;
        if (col < 0 || row < 1)
            break;
        const Tecla t = filtraTecla(*id, col, cellText(g, col, row), c,
                                    QGuiApplication::clipboard()->text());
        // Accepted characters go on to the grid, which may open its editor with them. Anything
        // else is consumed here, and a refused key has no further effect.
        if (t.accio == Tecla::Passa)
            break;
        if (t.accio != Tecla::Refusa)
            StringGridOpcKeyPress(g, c);
        return true;
    }
    case QEvent::FocusOut: {
        // A cell combo hides itself when it loses the focus (not to its own list).
        auto* c = qobject_cast<QComboBox*>(o);
        if (c && !(c->view() && c->view()->isVisible()))
            c->hide();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(o, ev);
}

} // namespace korvel::tables
