/*
 * Runs the map request from the button to the page. A click passes the checks, the coordinates
 * become JSON held in pendent_, and the browser is made on first need. The JSON goes out at once
 * if the page is loaded, otherwise when loadFinished reports the page's end. carregada_ and
 * carregant_ record which of the two applies, and desactiva resets them with the pending data.
 */
#include "map/MapScreen.h"
#include "map/MapCoords.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/ui/Ui.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace korvel {

namespace {
const QUrl kPagina(QStringLiteral("qrc:/map/map.html"));
constexpr int kCapcalera = 36;
}

MapScreen::MapScreen(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("PMapa"));
    setAutoFillBackground(true);
    if (parent)
        setGeometry(parent->rect());
    auto* etiqueta = new QLabel(Tx::mark("Coordenadas:"), this);
    etiqueta->setObjectName(QStringLiteral("LCoordenadesMapa"));
    etiqueta->setGeometry(10, 8, 90, 22);
    coordenades_ = new QLineEdit(this);
    coordenades_->setObjectName(QStringLiteral("ECoordenadesMapa"));
    coordenades_->setGeometry(104, 6, 260, 24);
    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("PMapaWeb"));
    // Below 36 pixels of height the difference would be negative, hence the floor of 0.
    area_->setGeometry(0, kCapcalera, width(), std::max(0, height() - kCapcalera));
    hide();
}

// The browser fills the screen below the header.
void MapScreen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    area_->setGeometry(0, kCapcalera, width(), std::max(0, height() - kCapcalera));
    if (view_)
        view_->widget()->setGeometry(area_->rect());
}

void MapScreen::posaEquip(const QString& coordenades, const QString& referencia)
{
    // Only stores the values: a map already on screen keeps its old position until the next
    // "Mapa".
    coordenades_->setText(coordenades);
    ctx_.st.refmap = referencia;
}

// A firmware update runs (its progress bar shows).
bool MapScreen::barraActualitzacio() const
{
    return ctx_.status.updateRunning();
}

void MapScreen::BBMapaClick()
{
    State& st = ctx_.st;
    if (barraActualitzacio())
        return;
    if (st.protegit) {
        emit desbloqueigDemanat();
        return;
    }
    // Losing the connection also unloads the page, so a later "Mapa" starts from a fresh load.
    if (!ConnexioInternet(ProgramSettings::instance().value(QStringLiteral("InternetCheckUrl")))) {
        desactiva();
        emit senseInternet();
        ElMeuMessageDlgTemps(kTitolAtencio, Tx::mark("No hay conexión a internet"), DlgType::Warning,
                             mbOk, {kAceptar}, 5);
        return;
    }
    if (coordenades_->text().isEmpty()) {
        ElMeuMessageDlgTemps(Tx::mark("INFO GPS"), Tx::mark("No se dispone de las coordenadas del equipo"),
                             DlgType::Information, mbOk, {kAceptar}, 5);
        return;
    }
    mostraMapa();
}

void MapScreen::mostraMapa()
{
    State& st = ctx_.st;
    const QString text = coordenades_->text();
    // Text that cannot be read leaves the screen, panelmostrat and any pending data as they were.
    const std::optional<MapPunt> p = llegeixCoordenadesMapa(text);
    if (!p) {
        ElMeuMessageDlgTemps(Tx::mark("ERROR"), Tx::tr("Las coordenadas del equipo no son válidas: ") + text,
                             DlgType::Error, mbOk, {kAceptar}, 5);
        return;
    }
    show();
    raise();
    st.panelmostrat = QStringLiteral("Mapa");
    const ProgramSettings& ps = ProgramSettings::instance();
    // Must be set before the load starts, because loadFinished sends only when there is pending
    // data.
    pendent_ = jsonVistaMapa(vistaMapa(*p, st.refmap, text, ps.value(QStringLiteral("MapTileUrl")),
                                       ps.value(QStringLiteral("MapKey"))));
    if (!creaNavegador())
        return;
    // While a load is under way neither branch runs: the new data has replaced the old in
    // pendent_, and the end of that load sends it. Two quick clicks thus show only the second
    // position.
    if (carregada_)
        envia();
    else if (!carregant_) {
        carregant_ = true;
        view_->load(kPagina);
    }
}

bool MapScreen::creaNavegador()
{
    if (view_)
        return true;
    QString error;
    view_ = creaMapBrowser(area_, &error);
    if (!view_) {
        // view_ stays null, so the next "Mapa" tries to make the browser again.
        pendent_.clear();
        ElMeuMessageDlgTemps(Tx::mark("ERROR"), Tx::tr("No se puede mostrar el mapa: ") + error,
                             DlgType::Error, mbOk, {kAceptar}, 5);
        return false;
    }
    view_->widget()->setGeometry(area_->rect());
    view_->loadFinished = [this](const QUrl& url, bool ok) {
        if (url != kPagina) {
            // The blank page of a deactivation that ended after the map was asked for
            // again, cutting its load short: load the map once more.
            if (!pendent_.isEmpty() && !carregada_ && !carregant_) {
                carregant_ = true;
                view_->load(kPagina);
            }
            return;
        }
        // A failed load leaves both flags false and the data pending, so the next "Mapa" loads the
        // page anew.
        carregant_ = false;
        carregada_ = ok;
        if (ok && !pendent_.isEmpty())
            envia();
    };
    view_->widget()->show();
    return true;
}

void MapScreen::envia()
{
    if (!view_ || pendent_.isEmpty())
        return;
    // The data goes as one JSON object literal: no script text is built from its values.
    const QString js = QStringLiteral("mostraMapa(") + QString::fromUtf8(pendent_) + u')';
    // Cleared on sending, so that a later end of load does not send the same data twice.
    pendent_.clear();
    // The result comes back asynchronously and the screen may be gone by then; the guarded pointer
    // turns that case into a no-op.
    QPointer<MapScreen> viu(this);
    view_->runJavaScript(js, [viu](const QVariant&) {
        if (viu)
            emit viu->mapaMostrat();
    });
}

void MapScreen::desactiva()
{
    pendent_.clear();
    if (!view_ || (!carregada_ && !carregant_))
        return;
    // Both flags drop before the blank page loads: a "Mapa" clicked meanwhile then starts a new
    // load instead of sending to a page on its way out.
    carregada_ = false;
    carregant_ = false;
    view_->load(QUrl(QStringLiteral("about:blank")));
}

void MapScreen::estatMapa(const std::function<void(const QVariantMap&)>& done)
{
    // Without a page, done runs before this returns; otherwise it runs later, when the script
    // answers.
    if (!view_ || !carregada_) {
        done({});
        return;
    }
    view_->runJavaScript(QStringLiteral("estatMapa()"), [done](const QVariant& v) { done(v.toMap()); });
}

} // namespace korvel
