#pragma once
// Pieces the panel replicas share: the replica view base (its order controls report
// through its order relay), the blink restarts the adapters ask of the LED painter, and
// small builders of captioned lamps and panels.
#include "monitor/LedPainter.h"
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <functional>

namespace korvel {

namespace panels {
class PanelOrderRelay;
}

// A panel replica: the status view of one make, in place of the catalogue's placeholder.
// Its order controls ask for their handlers through its order relay.
class ReplicaView : public QFrame {
    Q_OBJECT
public:
    explicit ReplicaView(const QString& name, QWidget* parent = nullptr);

    // Makes `w` an order control: a click (or, with `onPress`, the press of any mouse
    // button) asks for `handler`.
    void ordreEn(QWidget* w, const QString& handler, bool onPress = false);
    panels::PanelOrderRelay* ordres() const { return ordres_; }

private:
    panels::PanelOrderRelay* ordres_;
};

// Puts `view` in the place of the placeholder of the same name under root (its parent,
// geometry and visibility); the placeholder and what it held are deleted. Without a
// placeholder the view is parented to nothing and returned as is.
ReplicaView* substitueixVista(QWidget* root, ReplicaView* view);

// Blink restarts a decoded line asks of the LED painter (tempsLedZones := 6,
// tempsLedZonesRapid := n).
struct Parpelleig {
    bool zones = false;   // slow zone blink restart
    int rapid = 0;        // fast blink restart to this count; 0 none
};
// Applies them to the painter; nothing without one.
void reiniciaParpelleig(LedPainter* painter, const Parpelleig& p);

// A lamp set by a decoder: a code in its Tag (painted by the LED painter) or a colour.
struct LampFixat {
    QString nom;
    int codi = -1;          // -1: no code
    QColor color;           // invalid: no colour
    bool operator==(const LampFixat& o) const { return nom == o.nom && codi == o.codi && color == o.color; }
};
void aplicaLamp(QWidget* view, const LampFixat& l);

// Builders: an LED shape, a caption label, a plain panel (marked as one of the view's
// panels for the show operations).
LedShape* led(QWidget* parent, const QString& name, const QRect& r, LedShape::Shape s = LedShape::Circle);
QLabel* rotul(QWidget* parent, const QString& text, const QRect& r, int pointSize = 7, bool bold = false,
              Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, const QString& name = QString());
QFrame* panell(QWidget* parent, const QString& name, const QRect& r, const QColor& c = QColor());
// A button-like panel with a caption.
QLabel* boto(QWidget* parent, const QString& name, const QString& text, const QRect& r, int pointSize = 7);
// The direct child panels of a view.
QList<QFrame*> panellsFills(QWidget* view);
// Font colour of a control.
void posaColorLletra(QWidget* w, const QColor& c);
// Whether the shown view is offline: a cloud snapshot or the panel link not connected.
bool fora(bool equipdesconnectat, int connex);

} // namespace korvel
