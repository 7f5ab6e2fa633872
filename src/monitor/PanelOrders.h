#pragma once
// Panel orders and the output toggle: one pattern for every order control of every
// panel view (guard, question, send, action record, information box), the order
// variants as data, the time-guarded re-arm and the ES1..ES4 output toggle.
//
// Handlers shared by the makes (public slots, bound to the views' controls):
//   SBRearmeClick()                    re-arm A with the 3-second guard
//   PResetClick()                      re-arm B (reset)
//   SBReposicioClick()                 replacement
//   SBSilenciClick()                   buzzer
//   PSirenesClick()                    sirens
//   PDisparSirenesClick()              sound sirens
//   PConnectarClick()                  connect
//   PProvaClick()                      test
//   ActivarSortidesClick(QWidget* box) output toggle of ES1..ES4 ("Tag" = output number)
// A make's own handlers are rows of its file (OrderRow, monitor/MakeStatus.h): a variant,
// its zone number (the control's Tag or caption) and its own word, question or text.
// ordre() runs either kind by name.
//
// A view binds a control with one line:
//   PanelOrders::bindClick(boto, &PanelOrders::SBRearmeClick);      // click, primary button
//   PanelOrders::bindPress(forma, &PanelOrders::SPZ1MouseDown);     // press, primary button
// The handler runs on the PanelOrders of the control's window (PanelOrders::of). Bind
// only the order controls themselves: captions, status rows and group backgrounds send
// nothing (a click on a caption must not silence a fire panel).
#include "core/Context.h"
#include "core/Tx.h"
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace korvel {

class CloudPort;
class PanelRegistry;
struct OrderRow;

enum class Ordre {
    RearmeA, RearmeB, Reposicio, Zumbador, ZumbadorEnterado, Sirenes, DisparSirenes, Evacuacio, BotoZona, Connex,
    Test
};

struct VariantOrdre {
    Ordre ordre;
    QString paraula;     // order word ("BotoZona" takes the zone number after it)
    QString pregunta;    // empty: sent without a question
    QString text;        // log and information text; empty: no record, no box
    bool refusSilencios = false;   // a refusal shows no box
};

const std::vector<VariantOrdre>& variantsOrdre();
const VariantOrdre& variantOrdre(Ordre o);

// Serial frame and status-topic text of an order word.
QString tramaSerieOrdre(const QString& paraula);   // "\rzq+ord=" + word + "\r"
QString textStsOrdre(const QString& paraula);      // "{#" + word + "}"

// Output toggle: mask and log text of output n (1..4) by whether its box is red.
struct CanviSortida {
    QString mascara;   // "..0."
    QString text;      // "Salida restaurada: " / "Salida disparada: " + name
};
CanviSortida canviSortida(int n, bool vermell, const QString& nom);

// Texts of the pattern (the boxes show them in the current language).
inline const QString kTitolConfirmacio = QString::fromUtf8(Tx::mark("CONFIRMACION"));
inline const QString kTitolRefus = QString::fromUtf8(Tx::mark("  ¡ ATENCIÓN !"));
inline const QString kCentralNoConnectada = QString::fromUtf8(Tx::mark("Central no conectada"));
inline const QString kOrdreNoEnviada = QString::fromUtf8(Tx::mark("No se ha podido enviar la orden"));
inline const QString kEventOrdre = QStringLiteral("77000");

class PanelOrders : public QObject {
    Q_OBJECT
public:
    // records may be null (no action records are written then).
    PanelOrders(Context& ctx, CloudPort* records, QObject* parent = nullptr);

    // The PanelOrders living under a window (null when none).
    static PanelOrders* of(QWidget* window);

    using Handler = void (PanelOrders::*)();
    using SenderHandler = void (PanelOrders::*)(QWidget*);
    // Click: primary button pressed and released over the control (buttons: clicked).
    static void bindClick(QWidget* control, Handler h);
    static void bindClick(QWidget* control, SenderHandler h);
    // Press: primary button pressed on the control.
    static void bindPress(QWidget* control, Handler h);
    static void bindPress(QWidget* control, SenderHandler h);

    // The pattern for one variant; `zona` is appended to the word ("BotoZona" + n), `text`
    // replaces the variant's log text when not empty.
    void executa(Ordre o, const QString& zona = {}, const QString& text = {});
    void executa(const VariantOrdre& v, const QString& zona = {});
    // A make's order row, for the control that asked for it.
    void executa(const OrderRow& r, QWidget* control);
    // The handler named `handler` (a make's row or a slot here) for the control that asked
    // for it; false when there is none.
    bool ordre(const QString& handler, QWidget* control);

    // The registered makes, whose order rows ordre() finds (may stay null).
    const PanelRegistry* makes = nullptr;
    // The output toggle of output n (1..4).
    void ActivarSortida(int n);

    // Sends a text on the link in use; true when it left the PC.
    bool envia(const QString& tramaSerie, const QString& textSts);

    // Clock of the re-arm guard (tests set it).
    std::function<QDateTime()> ara = [] { return QDateTime::currentDateTime(); };
    // Internet check of the output toggle's record (default: the program setting's URL).
    std::function<bool()> internet;

public slots:
    void SBRearmeClick();
    void PResetClick();
    void SBReposicioClick();
    void SBSilenciClick();
    void PSirenesClick();
    void PDisparSirenesClick();
    void PConnectarClick();
    void PProvaClick();
    void ActivarSortidesClick(QWidget* box);

signals:
    // An order or output mask left the PC (word or "S" + mask).
    void ordreEnviada(const QString& text);

private:
    bool offline() const;
    void refus();
    void noEnviada();
    void registre(const QString& text);

    Context& ctx_;
    CloudPort* records_;
};

} // namespace korvel
