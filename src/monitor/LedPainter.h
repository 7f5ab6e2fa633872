#pragma once
// LED shapes of the panel replicas and the painter that turns their state codes into
// colours, steady or blinking, once per 100 ms tick; and the status-view reset.
#include "core/Context.h"
#include "monitor/MakeStatus.h"
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class PanelRegistry;

// An LED of a panel replica: a shape filled with its brush colour. The panel adapters
// write the LED state code into "Tag" (0 = off in every table); the painter colours it.
class LedShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
public:
    enum Shape { Circle, Rectangle, RoundRect };
    explicit LedShape(const QString& name, QWidget* parent = nullptr, Shape shape = Circle);

    int tag() const { return tag_; }
    void setTag(int code) { tag_ = code; }
    QColor brushColor() const { return brush_; }
    void setBrushColor(const QColor& c);   // repaints only when the colour changes
    Shape shape() const { return shape_; }
    void setShape(Shape s);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int tag_ = 0;
    QColor brush_;
    Shape shape_;
};

// The rule of `code` in the LED at `slot` of a table (or a single LED, slot 0) that one of
// the registered makes paints, and the table's off colour. Unknown tables keep the LED.
LedRule ledRule(const PanelRegistry& makes, const QString& table, int slot, int code);
QColor ledOffColor(const PanelRegistry& makes, const QString& table);

class LedPainter {
public:
    explicit LedPainter(Context& ctx);

    // Finds the display controls under root (by name) and fills the painter's tables with
    // the LED rules of the registered makes (`adapters`).
    void bind(QWidget* root);

    // One tick of the 100 ms ticker (skipped while a telecontrol client is connected).
    void tick();

    // Resets every panel status view to its idle look.
    void Inicialitza_PEstat();

    // The LED shapes of a display table by slot (empty entries for missing controls).
    const std::vector<QPointer<QWidget>>& table(const QString& name) const;

    // Blink counters in 100 ms ticks; the adapters set them with a blinking code.
    int tempsLedEstat = 0;        // status LEDs of the AE/C5 view, reload 6
    int tempsLedZones = 0;        // slow blinking, reload 6
    int tempsLedZonesRapid = 0;   // fast blinking, reload 3

    // The registered makes: their LED rules, steps and view resets; and the adapters whose
    // own view state the reset clears (may stay null: nothing is painted then).
    PanelRegistry* adapters = nullptr;

    // One LED table as painted: its rule, off colour and shapes by slot.
    struct Painted {
        QString name;
        QColor off;
        LedRule (*rule)(int slot, int code) = nullptr;
        std::vector<QPointer<LedShape>> leds;   // by slot
    };
    // A blink counter of one pass: the first blinking LED advances it, once.
    struct Counter {
        int& value;
        bool used = false;
    };
    struct Counters {
        Counter& estat;    // tempsLedEstat
        Counter& zones;    // tempsLedZones
        Counter& rapid;    // tempsLedZonesRapid
    };
    Painted painted(const LedTableRule& r) const;
    void paint(const Painted& t, Counter& slow, Counter& fast);
    static void blink(LedShape* led, Counter& c, const QColor& off, const QColor& on);
    QWidget* w(const QString& name) const;

private:
    Context& ctx_;
    QPointer<QWidget> root_;
    std::vector<std::pair<QString, std::vector<QPointer<QWidget>>>> tables_;
    std::vector<std::unique_ptr<LedStep>> steps_;   // the makes' own steps, first
    std::vector<Painted> tablePass_;                // then every other table, in order
};

// A make's own painting step, run at every tick before the table pass.
class LedStep {
public:
    virtual ~LedStep() = default;
    virtual void bind(const LedPainter& painter) = 0;
    virtual void paint(LedPainter& painter, LedPainter::Counters& c) = 0;
};

// What a make's part of the status-view reset works with: the painter's controls.
class StatusReset {
public:
    explicit StatusReset(const LedPainter& painter) : painter_(painter) {}
    QWidget* w(const char* name) const;
    void forTable(const char* table, const std::function<void(QWidget*)>& f) const;
    // Every LED of a table: code 0 and the colour.
    void resetTable(const char* table, const QColor& c) const;
    // Every LED of a table the colour; the codes are kept.
    void colourTable(const char* table, const QColor& c) const;
    // A shape's brush, any other control's background.
    static void colorLed(QWidget* w, const QColor& c);
    static void colorFont(QWidget* w, const QColor& c);
    // A label shows grey in its font, any other control in its background.
    static void posaGris(QWidget* w);

private:
    const LedPainter& painter_;
};

} // namespace korvel
