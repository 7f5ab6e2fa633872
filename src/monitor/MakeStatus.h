#pragma once
// The status side of a panel make beside its adapter: the rules of its LED tables, its
// part of the status-view reset, its order rows and its cloud snapshot view. The make's
// file in monitor/panels/ registers it (PanelRegistry::addStatus); the LED painter, the
// status-view reset, the panel orders and the snapshot walk the registered makes.
#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace korvel {

struct Context;
class LedPainter;
class LedStep;
class StatusPage;
class StatusReset;
enum class Ordre;

// The colour or blink of one LED state code in one table.
enum class LedAct { Keep, Off, Steady, Slow, Fast };
struct LedRule {
    LedAct act = LedAct::Keep;
    QColor color;   // steady colour or lit phase of blinking
};

// The rule of an LED table (or of a single LED, slot 0) and its off colour.
struct LedTableRule {
    const char* table;                      // "PunterLedAlarmaUrano"
    LedRule (*rule)(int slot, int code);
    QColor (*off)();
    bool ownStep = false;                   // painted by the make's own step, not the table pass
};

// Rule builders shared by the makes.
namespace leds {
inline LedRule off() { return {LedAct::Off, {}}; }
inline LedRule steady(const QColor& c) { return {LedAct::Steady, c}; }
inline LedRule slow(const QColor& c) { return {LedAct::Slow, c}; }
inline LedRule fast(const QColor& c) { return {LedAct::Fast, c}; }
inline LedRule keep() { return {}; }
// 0 off, 1 steady, 2 slow blink, others kept.
LedRule s12(int code, const QColor& c);
// 0 off, 2 steady, 1 slow blink.
LedRule s21(int code, const QColor& c);
// 0 off, 1 steady, 2 slow, 3 fast.
LedRule s123(int code, const QColor& c);
// 0 off, 3 steady, 1 slow, 2 fast.
LedRule s312(int code, const QColor& c);
// 0 off, 2 slow, 1 fast.
LedRule s2slow1fast(int code, const QColor& c);
// 0 off, 2 slow.
LedRule s2slow(int code, const QColor& c);
QColor offSilver();
QColor offWhite();
QColor offMediumGrey();
QColor offGrayText();
} // namespace leds

// The cloud snapshot's value of a name (letter case ignored; empty when missing).
using SnapshotValue = std::function<QString(const QString& name)>;

// The view the cloud snapshot shows for a model text.
struct SnapshotView {
    int order;                  // place in the snapshot's choice (1 is tested first)
    const char* model;          // catalogue row: the texts it matches and its view
    const char* operation;      // show operation run when chosen; "" for none
    // The panel state line for the model's decoder; nullptr: none.
    QString (*line)(const SnapshotValue& value) = nullptr;
    bool counters = false;      // the category counters from buzzerAndcounts instead
    // A list reader run after the view is shown (for `counters` views, only with counters).
    const char* list = nullptr;
    const char* listKind = nullptr;
    const char* listCaption = nullptr;   // marked text
};

// An order handler of a make's replica: the name its controls ask for and what it sends.
enum class OrdreArg { Cap, Tag, Text };   // zone number: none, the control's Tag, its caption
struct OrderRow {
    const char* handler;                    // "PAD600EvacuacioClick"
    Ordre ordre;                            // the variant
    OrdreArg arg = OrdreArg::Cap;
    const char* word = nullptr;             // replaces the variant's word
    const char* question = nullptr;         // replaces the variant's question (marked)
    const char* text = nullptr;             // replaces the variant's log text (marked)
    // The log text by what the window shows, when not empty.
    QString (*textOf)(QWidget* window) = nullptr;
};

// The name the status bar's panel-link panel shows after "  Korvel" and its blanks: the
// catalogue's brand and 12 blanks unless the make says otherwise.
struct BrandText {
    QString marca;
    int buits = 12;
};

// A panel-link notice of the communicator (info class 7) as a make's view takes it.
struct AvisEnllac {
    QString codi;            // "8700" announced, "8711" up
    QString msg;             // the log line's text; empty: no line
    QColor color;
    int marca = -1;          // the line's mark (StatusPage::afegeixLog)
    bool tractat = false;    // the make took the notice
};

struct MakeStatus {
    std::vector<LedTableRule> leds = {};                    // painted in this order
    std::function<std::unique_ptr<LedStep>()> step = {};    // painted before every table
    std::function<void(const StatusReset&)> reset = {};     // its part of the view reset
    std::vector<OrderRow> orders = {};
    std::vector<SnapshotView> snapshot = {};
    // The nodes of the communicator's cloud record that hold its panel's values ("AE-SA").
    std::vector<const char*> cloudNodes = {};
    // Its changes to the brand text for catalogue model `model` and the panel link state.
    void (*brand)(const QString& model, const QString& central, int connex, BrandText& b) = nullptr;
    // Whether the panel-link panel reselects the view's alarm list for this model text when
    // the link is at 1.
    bool (*alarmOnLinkLost)(const QString& central) = nullptr;
    // Its part in a panel-link notice.
    void (*avisEnllac)(Context& ctx, StatusPage& page, AvisEnllac& a) = nullptr;
};

} // namespace korvel
