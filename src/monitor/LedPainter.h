#pragma once
// LED shapes of the panel replicas and the painter that turns their state codes into
// colours, steady or blinking, once per 100 ms tick; and the status-view reset.
#include "core/Context.h"
#include <QColor>
#include <QPointer>
#include <QWidget>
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

// The colour or blink of one LED state code in one table.
enum class LedAct { Keep, Off, Steady, Slow, Fast };
struct LedRule {
    LedAct act = LedAct::Keep;
    QColor color;   // steady colour or lit phase of blinking
};

// The rule of `code` in the LED at `slot` of a painted table (or a single LED, slot 0),
// and the table's off colour. Unknown tables keep the LED as it is.
LedRule ledRule(const QString& table, int slot, int code);
QColor ledOffColor(const QString& table);

class LedPainter {
public:
    explicit LedPainter(Context& ctx);

    // Finds the display controls under root (by name) and fills the painter's tables.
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

    // Adapters whose own view state the reset clears (may stay null).
    PanelRegistry* adapters = nullptr;

private:
    struct Painted {
        QString name;
        QColor off;
        LedRule (*rule)(int slot, int code) = nullptr;
        std::vector<QPointer<LedShape>> leds;   // by slot
    };
    struct Counter {
        int& value;
        bool used = false;
    };
    void paint(const Painted& t, Counter& slow, Counter& fast);
    static void blink(LedShape* led, Counter& c, const QColor& off, const QColor& on);
    QWidget* w(const QString& name) const;

    Context& ctx_;
    QPointer<QWidget> root_;
    std::vector<std::pair<QString, std::vector<QPointer<QWidget>>>> tables_;
    Painted estat_;                 // PunterLedEstat
    std::vector<QPointer<LedShape>> zones_;
    std::vector<QPointer<QWidget>> imatges_, numeros_;
    std::vector<Painted> second_;   // second pass, in painting order
    QPointer<QWidget> detector_, pulsador_;
};

} // namespace korvel
