#include "monitor/PanelOrders.h"

#include "core/CloudPort.h"
#include "config/Colors.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/Tx.h"
#include "core/ProgramSettings.h"
#include "core/SerialLink.h"
#include "core/ui/Ui.h"
#include "monitor/PanelAdapter.h"
#include "monitor/StatusPage.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace korvel {

namespace {

const QString kSi = QString::fromUtf8(Tx::mark("     Sí    "));
const QString kCancelar = QString::fromUtf8(Tx::mark(" Cancelar "));
const QString kCambiar = QString::fromUtf8(Tx::mark(" Cambiar "));

std::vector<VariantOrdre> construeix()
{
    const QString rearme = QStringLiteral("Rearme");
    return {
        {Ordre::RearmeA, rearme, QString::fromUtf8(Tx::mark("¿Está seguro que quiere Rearmar la Central?")),
         QString::fromUtf8(Tx::mark("Rearmando la Central desde PC"))},
        {Ordre::RearmeB, rearme, QString::fromUtf8(Tx::mark("¿Está seguro que quiere hacer Reset a la Central?")),
         QString::fromUtf8(Tx::mark("Reset a la Central desde PC"))},
        {Ordre::Reposicio, QStringLiteral("Repos"), {}, QString::fromUtf8(Tx::mark("Reposición de la Central desde PC"))},
        {Ordre::Zumbador, QStringLiteral("Silenbuz"), QString::fromUtf8(Tx::mark("¿Está seguro que quiere silenciar el zumbador?")),
         QString::fromUtf8(Tx::mark("Silenciar zumbador desde PC"))},
        {Ordre::ZumbadorEnterado, QStringLiteral("Silenbuz"), {}, QString::fromUtf8(Tx::mark("    Enterado    "))},
        {Ordre::Sirenes, QStringLiteral("Silensir"), QString::fromUtf8(Tx::mark("¿Está seguro que quiere silenciar la sirena?")),
         QString::fromUtf8(Tx::mark("Silenciar sirena desde PC"))},
        {Ordre::DisparSirenes, QStringLiteral("ActiveSir"), {}, QString::fromUtf8(Tx::mark("Disparo sirena desde PC"))},
        {Ordre::Evacuacio, QStringLiteral("Evacuacio"), {}, QString::fromUtf8(Tx::mark("Evacuación manual desde PC"))},
        {Ordre::BotoZona, QStringLiteral("BotoZona"), {}, QString::fromUtf8(Tx::mark("Activar modo pruebas/anulado desde PC"))},
        {Ordre::Connex, QStringLiteral("Connex"), {}, {}},
        {Ordre::Test, QStringLiteral("Test"), {}, {}, true},
    };
}

// Runs a handler on the PanelOrders of the control's window.
template <class H>
void crida(QWidget* control, H h)
{
    // The lookup happens at each click, not at binding, so controls can be bound before the window
    // has its PanelOrders; until then a click does nothing.
    PanelOrders* po = PanelOrders::of(control->window());
    if (!po)
        return;
    if constexpr (std::is_same_v<H, PanelOrders::Handler>)
        (po->*h)();
    else
        (po->*h)(control);
}

// Gives mouse handling to controls that have no click signal of their own, or that must act on the
// press. The control is its parent, so the filter is destroyed with it.
class FiltreOrdre : public QObject {
public:
    FiltreOrdre(QWidget* control, bool press, std::function<void()> f)
        : QObject(control), press_(press), f_(std::move(f))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isEnabled())
            return false;
        // Qt delivers the second press of a quick pair as a double click, so both types are
        // handled; otherwise every second fast click would be lost.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() != Qt::LeftButton)
                return false;
            if (press_) {
                f_();
                // Returning true consumes the press, so the control itself does not see it. In
                // click mode the events are passed on.
                return true;
            }
            armat_ = true;
            return false;
        }
        if (e->type() == QEvent::MouseButtonRelease && !press_) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton && armat_) {
                // Disarmed before the call, so one press gives at most one order. A release
                // outside the control disarms too but sends nothing, which lets the user back out
                // by dragging away.
                armat_ = false;
                if (w->rect().contains(me->position().toPoint()))
                    f_();
            }
        }
        return false;
    }

private:
    bool press_;
    bool armat_ = false;
    std::function<void()> f_;
};

// Binds h to a control, ignoring a null one. Buttons in click mode use their clicked signal;
// everything else, including a button bound for press, gets a FiltreOrdre.
template <class H>
void lliga(QWidget* control, H h, bool press)
{
    if (!control)
        return;
    if (!press) {
        if (auto* b = qobject_cast<QAbstractButton*>(control)) {
            // A button's own click: primary button, released over it, or the keyboard.
            QObject::connect(b, &QAbstractButton::clicked, b, [b, h] { crida(b, h); });
            return;
        }
    }
    QPointer<QWidget> c(control);
    new FiltreOrdre(control, press, [c, h] {
        if (c)
            crida(c.data(), h);
    });
}

} // namespace

const std::vector<VariantOrdre>& variantsOrdre()
{
    // Built once, on the first call, and never changed afterwards, so the references handed out by
    // variantOrdre stay valid while a dialog is open.
    static const std::vector<VariantOrdre> v = construeix();
    return v;
}

const VariantOrdre& variantOrdre(Ordre o)
{
    for (const VariantOrdre& v : variantsOrdre())
        if (v.ordre == o)
            return v;
    // Each Ordre needs a row in construeix, since a value without one gets the first row, RearmeA.
    return variantsOrdre().front();
}

// Serial form of an order, with a carriage return at both ends: Rearme becomes
// "\rzq+ord=Rearme\r". textStsOrdre gives the remote form of the same word, "{#Rearme}".
QString tramaSerieOrdre(const QString& paraula)
{
    return QStringLiteral("\rzq+ord=") + paraula + QStringLiteral("\r");
}

QString textStsOrdre(const QString& paraula)
{
    return QStringLiteral("{#") + paraula + QStringLiteral("}");
}

// The mask has one character per output, and a dot marks an output that is not addressed. Output 2
// gives ".1.." when it is not active and ".0.." when it is, and the text names the change being
// made. A number outside 1 to 4 leaves all four dots.
CanviSortida canviSortida(int n, bool vermell, const QString& nom)
{
    QString m = QStringLiteral("....");
    if (n >= 1 && n <= 4)
        m[n - 1] = vermell ? u'0' : u'1';
    return {m, (vermell ? QStringLiteral("Salida restaurada: ") : QStringLiteral("Salida disparada: ")) + nom};
}

PanelOrders::PanelOrders(Context& ctx, CloudPort* records, QObject* parent)
    : QObject(parent), ctx_(ctx), records_(records)
{
    setObjectName(QStringLiteral("PanelOrders"));
    internet = [] { return ConnexioInternet(ProgramSettings::instance().value(QStringLiteral("InternetCheckUrl"))); };
}

PanelOrders* PanelOrders::of(QWidget* window)
{
    return window ? window->findChild<PanelOrders*>(QStringLiteral("PanelOrders")) : nullptr;
}

void PanelOrders::bindClick(QWidget* control, Handler h) { lliga(control, h, false); }
void PanelOrders::bindClick(QWidget* control, SenderHandler h) { lliga(control, h, false); }
void PanelOrders::bindPress(QWidget* control, Handler h) { lliga(control, h, true); }
void PanelOrders::bindPress(QWidget* control, SenderHandler h) { lliga(control, h, true); }

bool PanelOrders::offline() const
{
    return ctx_.st.connex_korvel_Agui < 2 || ctx_.st.equipdesconnectat;
}

// For orders turned down before anything is sent; noEnviada is for a send that envia reported as
// failed.
void PanelOrders::refus()
{
    ElMeuMessageDlgTemps(kTitolRefus, kCentralNoConnectada, DlgType::Warning, mbOk, {}, 5);
}

void PanelOrders::noEnviada()
{
    ElMeuMessageDlgTemps(QString::fromUtf8(Tx::mark("ERROR")), kOrdreNoEnviada, DlgType::Error, mbOk, {kCerrar}, 5);
}

void PanelOrders::registre(const QString& text)
{
    // Without a records object the order still goes out and is only left unrecorded.
    if (records_)
        records_->ActualitzaEventsRTDB(ctx_.st.identConnectar, text, kEventOrdre);
}

// Sends on exactly one link and returns whether that worked. An empty connex_remota selects the
// serial port; otherwise the remote link must be up. Callers pass both forms of the order because
// the choice is made here.
bool PanelOrders::envia(const QString& tramaSerie, const QString& textSts)
{
    if (ctx_.st.connex_remota.isEmpty())
        return ctx_.serial && ctx_.serial->escriu_port(tramaSerie);
    if (ctx_.remot())
        return ctx_.remote && ctx_.remote->publicaComprovat(ctx_.remote->topic_publish_sts(), textSts);
    return false;   // no link to send on
}

void PanelOrders::executa(Ordre o, const QString& zona, const QString& textPropi)
{
    VariantOrdre v = variantOrdre(o);
    if (!textPropi.isEmpty())
        v.text = textPropi;
    executa(v, zona);
}

void PanelOrders::executa(const OrderRow& r, QWidget* control)
{
    VariantOrdre v = variantOrdre(r.ordre);
    if (r.word)
        v.paraula = QString::fromLatin1(r.word);
    if (r.question)
        v.pregunta = QString::fromUtf8(r.question);
    if (r.text)
        v.text = QString::fromUtf8(r.text);
    if (r.textOf)
        if (const QString t = r.textOf(ctx_.window); !t.isEmpty())
            v.text = t;
    QString zona;
    if (r.arg != OrdreArg::Cap) {
        if (!control)
            return;
        zona = r.arg == OrdreArg::Tag ? QString::number(control->property("Tag").toInt()) : textDe(control);
    }
    executa(v, zona);
}

bool PanelOrders::ordre(const QString& handler, QWidget* control)
{
    if (const OrderRow* r = makes ? makes->orderRow(handler) : nullptr) {
        executa(*r, control);
        return true;
    }
    // The handlers of boxes take the clicked control; the others none.
    const QByteArray nom = handler.toLatin1();
    const QMetaObject* mo = metaObject();
    if (mo->indexOfSlot(nom + "(QWidget*)") >= 0)
        return QMetaObject::invokeMethod(this, nom.constData(), Q_ARG(QWidget*, control));
    if (mo->indexOfSlot(nom + "()") >= 0)
        return QMetaObject::invokeMethod(this, nom.constData());
    return false;
}

void PanelOrders::executa(const VariantOrdre& v, const QString& zona)
{
    if (offline()) {
        if (!v.refusSilencios)
            refus();
        return;
    }
    if (!v.pregunta.isEmpty()
        && ElMeuMessageDlg(kTitolConfirmacio, v.pregunta, DlgType::Confirmation, mbOk | mbCancel,
                           {kSi, kCancelar})
               != mbOk)
        return;
    const QString paraula = v.paraula + zona;
    if (!envia(tramaSerieOrdre(paraula), textStsOrdre(paraula))) {
        noEnviada();
        return;
    }
    emit ordreEnviada(paraula);
    const QString& text = v.text;
    if (text.isEmpty())
        return;
    registre(text);
    ElMeuMessageDlgTemps(QStringLiteral("  "), text, DlgType::Information, mbOk, {}, 5);
}

// Re-arm with a minimum wait, which is why it does not go through executa. A click 2999 ms after
// tempsRearme counts as 2 seconds and is refused; at 3000 ms it passes.
void PanelOrders::SBRearmeClick()
{
    State& st = ctx_.st;
    const QDateTime ara_ = ara();
    // Whole seconds since the last re-arm or window activation.
    const bool massaAviat = st.tempsRearme.isValid() && st.tempsRearme.msecsTo(ara_) / 1000 < 3;
    if (massaAviat || offline()) {
        refus();
    } else {
        const VariantOrdre& v = variantOrdre(Ordre::RearmeA);
        if (ElMeuMessageDlg(kTitolConfirmacio, v.pregunta, DlgType::Confirmation, mbOk | mbCancel,
                            {kSi, kCancelar})
            != mbOk)
            return;   // a cancelled question keeps tempsRearme
        if (!envia(tramaSerieOrdre(v.paraula), textStsOrdre(v.paraula))) {
            noEnviada();
        } else {
            emit ordreEnviada(v.paraula);
            registre(v.text);
            ElMeuMessageDlgTemps(QStringLiteral("  "), v.text, DlgType::Information, mbOk, {}, 5);
        }
    }
    // Reached after a refusal, a failed send and a success alike, so clicking again too early
    // restarts the three seconds.
    st.tempsRearme = ara();
}

void PanelOrders::PResetClick() { executa(Ordre::RearmeB); }
void PanelOrders::SBReposicioClick() { executa(Ordre::Reposicio); }
void PanelOrders::SBSilenciClick() { executa(Ordre::Zumbador); }
void PanelOrders::PSirenesClick() { executa(Ordre::Sirenes); }
void PanelOrders::PDisparSirenesClick() { executa(Ordre::DisparSirenes); }

void PanelOrders::PConnectarClick() { executa(Ordre::Connex); }
void PanelOrders::PProvaClick() { executa(Ordre::Test); }

void PanelOrders::ActivarSortidesClick(QWidget* box)
{
    if (box)
        ActivarSortida(box->property("Tag").toInt());
}

// Toggles output n of the communicator after a confirmation. The box ES1 to ES4 supplies the name
// and the present state.
void PanelOrders::ActivarSortida(int n)
{
    State& st = ctx_.st;
    if (n < 1 || n > 4 || !st.circuit || st.equipdesconnectat)
        return;   // the outputs belong to a communicator that answers
    QWidget* box = ui(ctx_.window, QStringLiteral("ES%1").arg(n));
    // The box shows the name in the current language; the record keeps it as given.
    QString nom = box ? textDe(box) : QString();
    QString nomRegistre = box ? box->property(kNomSortida).toString() : QString();
    // With no visible name, the number stands in for both names, so output 3 appears as "3". With
    // a visible name but no stored one, the record uses the visible name.
    if (nom.isEmpty())
        nom = nomRegistre = QString::number(n);
    else if (nomRegistre.isEmpty())
        nomRegistre = nom;
    if (ElMeuMessageDlg(kTitolConfirmacio, Tx::tr(" Se cambiará el estado de la salida ") + nom + QStringLiteral("      "),
                        DlgType::Confirmation, mbOk | mbCancel, {kCambiar, kCancelar})
        != mbOk)
        return;
    // Read after the dialog closes, so the mask follows the state at the moment of confirmation
    // and not at the click. A missing box counts as not active.
    const bool vermell = box && box->property(kSortidaActivada).toBool();
    const CanviSortida c = canviSortida(n, vermell, nomRegistre);
    if (QWidget* act = ui(ctx_.window, QStringLiteral("PESActivades")))
        act->setFocus();
    if (!envia(QStringLiteral("\rzq+sor=") + c.mascara + QStringLiteral("\r"), QStringLiteral("{#S") + c.mascara + u'}')) {
        noEnviada();
        return;
    }
    emit ordreEnviada(u'S' + c.mascara);
    // Unlike executa, this records only when the internet check succeeds, and it shows no notice
    // after a successful send.
    if (internet && internet())
        registre(c.text);
}

} // namespace korvel
