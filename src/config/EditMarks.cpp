#include "config/EditMarks.h"
#include "core/NameIndex.h"
#include "config/PanelCatalog.h"

#include "config/Binding.h"
#include "config/Colors.h"
#include "config/ConfigModel.h"
#include "config/ProgramacioView.h"
#include "config/UnlockPanel.h"
#include "core/Tx.h"
#include "core/Context.h"
#include "core/ui/WidgetHelpers.h"
#include "core/MessageDlg.h"
#include "core/State.h"
#include "core/ui/Ui.h"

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

// The three checks run in this order and the first that applies ends the call, so a running update
// refuses silently even when the programming is also locked. For the locked case this only emits
// the request and returns false at once: nothing here resumes the operation after an unlock, so
// the caller has to start it again.
bool guardesProgramacio(Context& ctx, QWidget*)
{
    if (ctx.status.updateRunning())
        return false;
    if (ctx.st.bidiCentral) {
        ElMeuMessageDlg(kTitolAtencio, QString::fromUtf8(Tx::mark("Central en telecontrol\rNo se puede acceder a la programación")),
                        DlgType::Warning, mbOk, {kAceptar});
        return false;
    }
    if (ctx.st.protegit) {
        emit ctx.unlockRequested();
        return false;
    }
    return true;
}

// A null control reads as unmarked, which lets esModificat take the result of a failed lookup
// without a test of its own.
MarcaEdicio marcaEdicio(const ConfigData& d, const QWidget* w)
{
    return w ? d.editMark(w->objectName()) : MarcaEdicio::Cap;
}

// Stores and paints, but does not touch st.ncampsModificats; marking through marcaModificat is
// what keeps the count in step. `colorSenseMarca` plays a part only when the final mark is Cap,
// since the other two marks have fixed colours.
void posaMarcaEdicio(ConfigData& d, QWidget* w, MarcaEdicio m, const QColor& colorSenseMarca)
{
    if (!w)
        return;
    if (w->objectName().isEmpty())
        m = MarcaEdicio::Cap;   // nowhere to keep it: the colour shows no mark
    d.setEditMark(w->objectName(), m);
    switch (m) {
    case MarcaEdicio::Modificat: colors::setBackground(w, colors::red); break;
    case MarcaEdicio::Refusat: colors::setBackground(w, colors::buttonFace()); break;
    case MarcaEdicio::Cap:
        // An invalid QColor, the default argument, means that the mark goes but the present colour
        // stays.
        if (colorSenseMarca.isValid())
            colors::setBackground(w, colorSenseMarca);
        break;
    }
}

bool esModificat(const ConfigData& d, const QWidget* w)
{
    return marcaEdicio(d, w) == MarcaEdicio::Modificat;
}

// The test for an existing mark has to come before the count: ten keystrokes in one edit then
// raise ncampsModificats by 1, not by 10. A control marked Refusat is not Modificat, so it passes
// the test, turns red and is counted.
bool marcaModificat(State& st, ConfigData& d, QWidget* w)
{
    if (!w || w->objectName().isEmpty() || esModificat(d, w))
        return false;
    posaMarcaEdicio(d, w, MarcaEdicio::Modificat);
    ++st.ncampsModificats;
    w->update();
    return true;
}

// The casts are tried in turn and what matches none of them gets the window colour. A null control
// also ends there, because qobject_cast of null gives null.
QColor colorDespresLectura(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly() ? colors::inactiveCaption : colors::window();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QListWidget*>(w))
        return colors::page;
    return colors::window();
}

// Drops the mark whatever it was, Modificat or Refusat, and leaves st.ncampsModificats as it
// stands, so the count is the caller's business.
void posaColorDespresLectura(ConfigData& d, QWidget* w)
{
    if (!w)
        return;
    posaMarcaEdicio(d, w, MarcaEdicio::Cap, colorDespresLectura(w));
    // A disabled table is the sign reactivaTaulaLlegida looks for. Enabling it here would make
    // that function return early and leave the refused mark handling undone.
    if (!qobject_cast<QTableWidget*>(w))
        w->setEnabled(true);
    w->update();
}


// Acts on disabled tables only. Just a Refusat mark is cleared and repainted; a table that is
// disabled but marked Modificat is enabled and keeps its red mark.
void reactivaTaulaLlegida(ConfigData& d, QTableWidget* grid)
{
    if (!grid || grid->isEnabled())
        return;
    if (marcaEdicio(d, grid) == MarcaEdicio::Refusat)
        posaMarcaEdicio(d, grid, MarcaEdicio::Cap, colors::window());
    grid->setEnabled(true);
}

// ---- Programming view behaviours ----------------------------------------------------------

namespace {

// Shared by the active programming tab and the selected items of CLBPartsActives, so a change here
// shows in both.
const QColor kBlauPestanya(0x7D, 0xB8, 0xFF);
// Used for the inactive programming tabs and also for the unselected header panels of the Usuario
// tab.
const QColor kGrisPestanya(0xD4, 0xD4, 0xD4);
const QColor kHotLight(0x00, 0x66, 0xCC);     // the platform's usual hot-light colour
const QColor kTextSeleccio(0xFF, 0xEC, 0xB9);

// The programming tabs, drawn by the program: 140 wide, as high as the "Leer" button,
// the active one on light blue, the others on grey, the caption centred; the fourth tab
// (the door or fire-panel one) named after the panel model.
class EstilPestanyes : public QProxyStyle {
public:
    // Both callbacks are asked again at each paint or measurement, so a new panel model or button
    // height needs no call into the style, just a repaint or a new layout of the bar. Either may
    // be left empty: the tab's own text and the proposed height are then used.
    std::function<QString()> titolCentral;
    std::function<int()> alcada;

    void drawControl(ControlElement el, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        // Returning from this branch skips the base style altogether, so the tab gets no native
        // frame, icon or focus mark. An option that is not a tab option falls through to the base
        // drawing.
        if (el == CE_TabBarTab)
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(opt)) {
                const bool actiu = tab->state & State_Selected;
                p->fillRect(tab->rect, actiu ? kBlauPestanya : kGrisPestanya);
                // tabIndex counts from zero, so 3 is the fourth tab. The test is "3 or more",
                // which gives tabs after the fourth the same panel caption.
                const QString text = tab->tabIndex >= 3 && titolCentral ? titolCentral() : tab->text;
                p->setPen(tab->palette.color(QPalette::WindowText));
                p->drawText(tab->rect, Qt::AlignCenter, text);
                return;
            }
        QProxyStyle::drawControl(el, opt, p, w);
    }

    QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& sz, const QWidget* w) const override
    {
        // The width ignores the caption length: a long caption is not given more than 140 pixels,
        // it is just centred in them.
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

    // Paints the whole item itself instead of calling the base delegate. initStyleOption must come
    // first, as it fills in the text, the check state and the features that the later steps read.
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
            // Without the focus flag the style draws no focus mark of its own around the check
            // box; the frame at the end of this method is the one for the whole item.
            check.state = check.state & ~QStyle::State_HasFocus;
            // The primitive takes the tick from the state flags rather than from checkState, so
            // the value has to be translated into On, NoChange or Off.
            switch (opt.checkState) {
            case Qt::Checked: check.state |= QStyle::State_On; break;
            case Qt::PartiallyChecked: check.state |= QStyle::State_NoChange; break;
            case Qt::Unchecked: check.state |= QStyle::State_Off; break;
            }
            // On the text's line, which sits at the item's top.
            const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
            // Centres the box on the first text line, not on the item. With a font 16 high and a
            // box 13 high the box starts (16 - 13) / 2 = 1 pixel below the top of the text.
            check.rect.moveTop(textRect.top() + (opt.fontMetrics.height() - check.rect.height()) / 2);
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, p, w);
        }
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        p->setPen(opt.palette.color(QPalette::Text));
        p->drawText(text, Qt::AlignLeft | Qt::AlignTop, opt.text);
        // On an unselected item the frame has the same colour as the fill and cannot be seen; it
        // stands out on a selected one. The rectangle is one pixel smaller each way because
        // drawRect with a one-pixel pen reaches one pixel past the given width and height.
        if (opt.state & QStyle::State_HasFocus) {
            p->setPen(llista);
            p->drawRect(opt.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        // The width still comes from the item's content; just the height is fixed.
        return QSize(QStyledItemDelegate::sizeHint(o, index).width(), 20);
    }
};

QWidget* troba(QWidget* root, const QString& nom)
{
    return ui(root, nom);
}

} // namespace

// Yields an empty text when the catalogue knows no model for the caption, and the fourth tab is
// then drawn without a name. The second argument of forCaption tells it that the text came from
// ECentral and not from `central`.
QString titolPestanyaCentral(const QString& central, const QString& textECentral)
{
    const QString text = central.isEmpty() ? textECentral : central;
    const PanelModel* m = catalog::forCaption(text, central.isEmpty());
    if (!m)
        return QString();
    if (QLatin1String(m->model) == QLatin1String("Portes"))
        return Tx::of(m->caption);
    // Looks at `central`, not at `text`: with `central` empty and "CLVR" typed in ECentral the tab
    // shows the model's normal caption.
    if (QLatin1String(m->model) == QLatin1String("Cofem") && central.contains(QLatin1String("CLVR")))
        return QStringLiteral("CLVR");
    return QString::fromLatin1(m->caption);
}

// Clicks on the labels and header panels, by their names.
class EditMarks::Filtre : public QObject {
public:
    explicit Filtre(EditMarks& m) : m_(m) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Acts on the release and only while the pointer is still inside the control, so dragging
        // off before letting go cancels the click. The event is not consumed: it goes on to the
        // control through the base call's result.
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
    : ctx_(ctx), root_(root), model_(model), filtre_(std::make_unique<Filtre>(*this)),
      unlock_(std::make_unique<UnlockPanel>(ctx, root))
{
}

// A widget does not own the style it is given, so the tab bar must let go of estil_ before the
// members are destroyed. barra_ is a QPointer and reads null if the bar was deleted first.
EditMarks::~EditMarks()
{
    if (barra_)
        barra_->setStyle(nullptr);
}

QWidget* EditMarks::w(const char* nom) const
{
    return troba(root_, QString::fromLatin1(nom));
}

// The filter lives exactly as long as this object, so Qt drops the connections that use it as
// context when EditMarks goes, and no lambda runs with a dead `this`.
QObject* EditMarks::vida()
{
    return filtre_.get();
}

void EditMarks::wire()
{
    // A second call would connect every signal again, and each click would run its handler twice;
    // the hidden click counters would then advance by two.
    if (wired_)
        return;
    wired_ = true;
    QObject* ctxObj = filtre_.get();

    // Modified marks of the edits: every bound edit and the two hidden port fields.
    QList<QLineEdit*> edits = model_.punters.PunterEdit;
    for (const char* n : {"ETempsCom", "EBaudsCom"})
        if (auto* e = ui<QLineEdit>(root_, QLatin1String(n)))
            edits << e;
    // `edits` is a copy, so adding the two port fields leaves the model's own list alone. The copy
    // is taken now: PunterEdit has to be filled before wire(), since edits added later get no
    // connection.
    for (QLineEdit* e : edits)
        if (e)
            QObject::connect(e, &QLineEdit::textChanged, ctxObj, [this, e] { EditChange(e); });
    // The connection is to clicked, which setChecked does not emit, so ticks set by the program
    // leave no mark.
    for (const char* n : {"CBConfigADSLDHCP", "CBHexaCra"})
        if (auto* c = ui<QCheckBox>(root_, QLatin1String(n)))
            QObject::connect(c, &QCheckBox::clicked, ctxObj, [this, c] { CheckBoxClick(c); });
    if (auto* l = ui<QListWidget>(root_, QStringLiteral("CLBPartsActives"))) {
        // The view does not take ownership of a delegate; the list as its parent is what deletes
        // it.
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
        // estil_ owns the style, because setStyle does not.
        estil_.reset(estil);
        barra_->setStyle(estil);
        // A tab chosen by the user, not one set by the program.
        QObject::connect(tabs, &QTabWidget::tabBarClicked, ctxObj, [this] {
            clicPestanya_ = true;
            // A click on the tab that is already active changes nothing, so currentChanged would
            // not clear the flag. The zero timer clears it on the next pass of the event loop;
            // otherwise a later change made by the program would be taken for the user's.
            QTimer::singleShot(0, filtre_.get(), [this] { clicPestanya_ = false; });
        });
        QObject::connect(tabs, &QTabWidget::currentChanged, ctxObj, [this] {
            if (clicPestanya_) {
                clicPestanya_ = false;
                PCProgramacioChange();
            }
        });
    }
    unlock_->crea();
}

// ---- Modified marks ------------------------------------------------------------------------

void EditMarks::EditChange(QLineEdit* edit)
{
    const State& st = ctx_.st;
    // textChanged also fires when the program calls setText, but setText resets isModified to
    // false. That flag is what separates typing from a read filling the field.
    if (!edit || ctx_.status.busy() || !st.circuit || !edit->isModified())
        return;
    marcaModificat(ctx_.st, model_.data, edit);
    edit->update();
}

// The refusal is handled before the busy test, so a refused box loses its tick again even while
// the communicator is busy. The signals are blocked so that taking the tick off sets nothing else
// going.
void EditMarks::CheckBoxClick(QCheckBox* box)
{
    if (!box)
        return;
    if (marcaEdicio(model_.data, box) == MarcaEdicio::Refusat) {
        // A parameter the firmware refused cannot be ticked.
        const QSignalBlocker block(box);
        box->setChecked(false);
        return;
    }
    if (ctx_.status.busy() || !ctx_.st.circuit)
        return;
    marcaModificat(ctx_.st, model_.data, box);
    box->update();
}

// The list is marked as one control: clicks on several parts count as a single modified field.
void EditMarks::CLBPartsActivesClick()
{
    QWidget* l = w("CLBPartsActives");
    if (!l || ctx_.status.busy() || !ctx_.st.circuit)
        return;
    marcaModificat(ctx_.st, model_.data, l);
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
    // One to three characters are rejected: "123" brings the focus back and shows the error. An
    // empty code is accepted, so the field can be left blank.
    if (n > 0 && n < 4) {
        edit->setFocus();
        ElMeuMessageDlg(kTitolAtencio, kCodiProgramacioCurt, DlgType::Error, mbOk, {kCerrar});
    }
}

void EditMarks::BBPasswordClick()
{
    // Toggles between hidden and readable; a mode other than Password goes to Password.
    if (auto* e = ui<QLineEdit>(root_, QStringLiteral("EEMailPassword")))
        e->setEchoMode(e->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
}

static void faEditable(QLineEdit* e)
{
    if (!e)
        return;
    e->setReadOnly(false);
    // A disabled widget cannot take the focus, so enabling comes before setFocus.
    e->setEnabled(true);
    e->setFocus();
}

void EditMarks::LMacClick()
{
    State& st = ctx_.st;
    // The first ten clicks only raise the counter from 0 to 10; the eleventh finds 10, resets it
    // and opens the field. The counter lives in State and has no time limit here, so the clicks
    // need not follow each other quickly.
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
    // Counts as LMacClick does, with a counter of its own. LCentral and Label142 both lead here,
    // so their clicks add up.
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
    // A plain widget does not paint its Window colour unless it fills its background, so without
    // this the new palette colour could stay unseen.
    c->setAutoFillBackground(true);
    QFont f = c->font();
    f.setBold(seleccionada);
    f.setUnderline(seleccionada);
    c->setFont(f);
    c->update();
}

// Each of the three panel handlers turns off the other two headers and hides the other pages
// before it selects its own, so exactly one header is left highlighted whichever was active
// before.
void EditMarks::PEntradesClick()
{
    posaText(w("PEntrades"), Tx::tr("ENTRADAS"));
    posaText(w("PSortides"), Tx::tr("SALIDAS"));
    posaText(w("PSistema"), Tx::tr("SISTEMA"));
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
    // No page is raised here: with the inputs and outputs pages both hidden, what lies behind them
    // comes into view.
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
    const QWidget* actiu = tabs->currentWidget();
    if (actiu && actiu->objectName() == QLatin1String("TSUsuari")) {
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
    // A grid not built yet has no selection: the walk builds nothing.
    const NameIndex::SenseConstruir senseConstruir;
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
    // All the model tabs are hidden first and the one for st.central is shown afterwards, so the
    // tab of a previous model cannot remain. If the catalogue has no match, no model tab is shown.
    for (const QString& n : catalog::tabSheets())
        if (QWidget* ts = troba(root_, n))
            setTabVisible(ts, false);
    if (const PanelModel* m = catalog::forSwitch(st.central))
        if (QWidget* t = w(m->tab))
            setTabVisible(t, true);
    alFront(root_, QStringLiteral("PProgramacio"));
}

} // namespace korvel
