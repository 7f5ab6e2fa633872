/*
 * Builds the programming view: a tab widget whose sheets each hold a scroll area around a
 * fixed-size page, filled by the builder chosen from the sheet's name. The tab list joins three
 * common pages with the panel catalogue's tabs, and both the constructor and nomsPestanyes()
 * follow it. Sheets and pages are later found by object name, so nomPagina() must give the same
 * name when building and when searching. Two free functions show or hide a tab starting from its
 * sheet alone.
 */
#include "config/ProgramacioView.h"
#include "config/Binding.h"
#include "config/PanelCatalog.h"
#include "config/pages/Pages.h"
#include "core/Tx.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <vector>

namespace korvel {

namespace {

struct Pestanya {
    const char* tabSheet;
    const char* caption;
};

// Tab order: the three common pages, then the pages of the makes (the panel
// catalogue's tabs), of which only the one of the connected model is shown.
const std::vector<Pestanya>& pestanyes()
{
    // Built once, on the first call. The common pages must stay the first three entries, because
    // the constructor hides the tabs from index 3 on.
    static const std::vector<Pestanya> v = [] {
        std::vector<Pestanya> l = {
            {"TSConfiguracio", Tx::mark("Config. hard")},
            {"TSConfigSoft", Tx::mark("Config. soft")},
            {"TSUsuari", Tx::mark("Usuario")},
        };
        for (const PanelTab& t : catalog::tabs())
            l.push_back({t.tabSheet, t.caption});
        return l;
    }();
    return v;
}

// Size of every page panel (the pages scroll inside a smaller screen).
constexpr int kAmpladaPagina = 910;
constexpr int kAlcadaPagina = 515;

// Climbs from sheet to QStackedWidget to QTabWidget, the parents Qt gives a page on addTab. A null
// pointer or a widget placed elsewhere gives nullptr.
QTabWidget* tabWidgetDe(const QWidget* tabSheet)
{
    // A tab sheet sits in the page control's stack.
    const QWidget* stack = tabSheet ? tabSheet->parentWidget() : nullptr;
    if (!qobject_cast<const QStackedWidget*>(stack))
        return nullptr;
    return qobject_cast<QTabWidget*>(stack->parentWidget());
}

} // namespace

const QStringList& ProgramacioView::nomsPestanyes()
{
    static const QStringList noms = [] {
        QStringList l;
        for (const Pestanya& p : pestanyes())
            l << QString::fromLatin1(p.tabSheet);
        return l;
    }();
    return noms;
}

QString ProgramacioView::nomPagina(const QString& tabSheet)
{
    if (tabSheet == QLatin1String("TSConfiguracio"))
        return QStringLiteral("PConfig");
    if (tabSheet == QLatin1String("TSConfigSoft"))
        return QStringLiteral("PConfigSoft");
    if (tabSheet == QLatin1String("TSUsuari"))
        return QStringLiteral("PUsuari");
    if (tabSheet == QLatin1String("TSPortes"))
        return QStringLiteral("PPortes");
    // "TSCentralBC600" loses its "TS" and becomes "PCentralBC600". A new make's sheet needs the
    // "TSCentral" prefix to get a page name here without a branch of its own.
    if (tabSheet.startsWith(QLatin1String("TSCentral")))
        return QStringLiteral("P") + tabSheet.mid(2);
    return QString();
}

ProgramacioView::ProgramacioView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PProgramacio"));
    // Opaque: the screen below must not show through beside the tabs.
    setAutoFillBackground(true);
    resize(761, 571);
    setMinimumSize(600, 400);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PCProgramacio"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);

    for (const Pestanya& pe : pestanyes()) {
        const QString nom = QString::fromLatin1(pe.tabSheet);
        auto* ts = new QWidget;
        ts->setObjectName(nom);
        auto* tl = new QHBoxLayout(ts);
        tl->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(ts);
        scroll->setFrameShape(QFrame::NoFrame);
        // The page keeps its fixed size, and scroll bars appear when the view is smaller.
        scroll->setWidgetResizable(false);
        tl->addWidget(scroll);

        auto* pagina = new QWidget;
        pagina->setObjectName(nomPagina(nom));
        pagina->setFixedSize(kAmpladaPagina, kAlcadaPagina);
        // Sheets with a builder of their own are tested by name; the remaining ones share
        // construeixCentral, which gets the sheet name to tell the makes apart.
        if (nom == QLatin1String("TSConfiguracio"))
            pages::construeixConfig(pagina);
        else if (nom == QLatin1String("TSConfigSoft"))
            pages::construeixConfigSoft(pagina);
        else if (nom == QLatin1String("TSUsuari"))
            pages::construeixUsuari(pagina);
        else if (nom == QLatin1String("TSPortes"))
            pages::construeixPortes(pagina);
        else if (nom == QLatin1String("TSCentralAguilera"))
            pages::construeixCentralAguilera(pagina);
        else if (nom == QLatin1String("TSCentralBC600"))
            pages::construeixCentralBC600(pagina);
        else
            pages::construeixCentral(pagina, nom);
        // The page has no parent until here; the scroll area takes ownership of it. It is filled
        // beforehand so that its controls show together with it.
        scroll->setWidget(pagina);

        tabs_->addTab(ts, QString::fromUtf8(pe.caption));
    }
    // Only the common pages show until a communicator's model picks its page.
    for (int i = 3; i < tabs_->count(); ++i)
        tabs_->setTabVisible(i, false);
    tabs_->setCurrentIndex(0);

    // The buttons are children of the view but not in its layout, so placeButtons() has to
    // position them by hand.
    llegirPag_ = new QPushButton(QString::fromUtf8(Tx::mark("Leer")), this);
    llegirPag_->setObjectName(QStringLiteral("BBLlegirPag"));
    gravarPag_ = new QPushButton(QString::fromUtf8(Tx::mark("Programar")), this);
    gravarPag_->setObjectName(QStringLiteral("BBGravarPag"));
    placeButtons();

    // Runs last because it works on the controls the page builders have just created.
    aplicaDissenyVinculats(this);
}

// Searches hidden tabs too, so the sheet of a make that is not shown can still be reached.
QWidget* ProgramacioView::tabSheet(const QString& nom) const
{
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->widget(i)->objectName() == nom)
            return tabs_->widget(i);
    return nullptr;
}

QWidget* ProgramacioView::pagina(const QString& tabSheetNom) const
{
    QWidget* ts = tabSheet(tabSheetNom);
    // The page lies below the scroll area's viewport, not directly under the sheet, so the
    // recursive search of findChild is needed.
    return ts ? ts->findChild<QWidget*>(nomPagina(tabSheetNom)) : nullptr;
}

void ProgramacioView::restauraDisseny()
{
    aplicaDissenyVinculats(this);
}

void ProgramacioView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    placeButtons();
}

// Called on each resize and once from the constructor; a resize arriving before the buttons exist
// does nothing. At width 761 "Programar" starts at 667 and "Leer" at 573, leaving 4 pixels between
// them. raise() keeps both above the tab widget, which fills the view.
void ProgramacioView::placeButtons()
{
    // In the tab row, at its right end.
    if (!llegirPag_ || !gravarPag_)
        return;
    const int h = 26, w = 90;
    gravarPag_->setGeometry(width() - w - 4, 0, w, h);
    llegirPag_->setGeometry(width() - 2 * w - 8, 0, w, h);
    llegirPag_->raise();
    gravarPag_->raise();
}

bool TabVisible(const QWidget* tabSheet)
{
    QTabWidget* tw = tabWidgetDe(tabSheet);
    if (!tw)
        return false;
    const int i = tw->indexOf(const_cast<QWidget*>(tabSheet));
    return i >= 0 && tw->isTabVisible(i);
}

// Hiding a tab leaves its sheet in the stack, so tab indexes and lookups by name stay valid. A
// widget outside a tab widget is ignored.
void setTabVisible(QWidget* tabSheet, bool visible)
{
    QTabWidget* tw = tabWidgetDe(tabSheet);
    if (!tw)
        return;
    const int i = tw->indexOf(tabSheet);
    if (i >= 0)
        tw->setTabVisible(i, visible);
}

} // namespace korvel
