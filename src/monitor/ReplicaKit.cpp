/*
 * Gives panel replicas their shared behaviour: builders create named lamps, captions and panels, a
 * finished view takes the place of its namesake placeholder, and decoded lamp states are then
 * applied by looking widgets up by name. Object names therefore link the builders to aplicaLamp
 * and substitueixVista. Each view owns one order relay, to which ordreEn passes its controls.
 */
#include "monitor/ReplicaKit.h"
#include "config/Colors.h"
#include "core/ui/Ui.h"
#include "monitor/panels/PanelOrderRelay.h"

namespace korvel {

namespace {
// Property that panell and boto set and panellsFills tests, so plain captions from rotul are left
// out of the list.
const char* const kPanell = "korvelPanell";
} // namespace

ReplicaView::ReplicaView(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    ordres_ = new panels::PanelOrderRelay(this);
}

void ReplicaView::ordreEn(QWidget* w, const QString& handler, bool onPress)
{
    ordres_->connecta(w, handler, onPress);
}

ReplicaView* substitueixVista(QWidget* root, ReplicaView* view)
{
    QWidget* lloc = root ? ui(root, view->objectName()) : nullptr;
    if (!lloc || lloc == view)
        return view;
    QWidget* pare = lloc->parentWidget();
    view->setParent(pare);
    // Only the position is taken over; the view keeps its own size.
    view->move(lloc->pos());
    // isHidden tells whether the placeholder itself was hidden, even while its window is not shown
    // yet; isVisible would be false then.
    view->setVisible(!lloc->isHidden());
    lloc->setObjectName(QString());
    delete lloc;
    return view;
}

void reiniciaParpelleig(LedPainter* painter, const Parpelleig& p)
{
    if (!painter)
        return;
    if (p.zones)
        painter->tempsLedZones = 6;
    // A count of 0 leaves a running fast blink untouched.
    if (p.rapid)
        painter->tempsLedZonesRapid = p.rapid;
}

void aplicaLamp(QWidget* view, const LampFixat& l)
{
    QWidget* w = view ? ui(view, l.nom) : nullptr;
    if (!w)
        return;
    // Code and colour are independent: a lamp carrying both gets both.
    if (l.codi >= 0)
        w->setProperty("Tag", l.codi);
    if (l.color.isValid()) {
        if (auto* s = qobject_cast<LedShape*>(w))
            s->setBrushColor(l.color);
        else
            posaColorFons(w, l.color);
    }
}

LedShape* led(QWidget* parent, const QString& name, const QRect& r, LedShape::Shape s)
{
    auto* l = new LedShape(name, parent, s);
    l->setGeometry(r);
    l->setBrushColor(colors::silver);
    return l;
}

QLabel* rotul(QWidget* parent, const QString& text, const QRect& r, int pointSize, bool bold, Qt::Alignment a,
              const QString& name)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(a);
    l->setGeometry(r);
    return l;
}

QFrame* panell(QWidget* parent, const QString& name, const QRect& r, const QColor& c)
{
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setProperty(kPanell, true);
    p->setGeometry(r);
    if (c.isValid())
        posaColorFons(p, c);
    return p;
}

QLabel* boto(QWidget* parent, const QString& name, const QString& text, const QRect& r, int pointSize)
{
    QLabel* l = rotul(parent, text, r, pointSize, true, Qt::AlignCenter, name);
    l->setProperty(kPanell, true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setWordWrap(true);
    posaColorFons(l, colors::silver);
    return l;
}

QList<QFrame*> panellsFills(QWidget* view)
{
    QList<QFrame*> r;
    if (!view)
        return r;
    // Looks at direct children only; boto results qualify because QLabel derives from QFrame.
    for (QObject* o : view->children())
        if (auto* f = qobject_cast<QFrame*>(o); f && f->property(kPanell).toBool())
            r << f;
    return r;
}

void posaColorLletra(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

bool fora(bool equipdesconnectat, int connex)
{
    return equipdesconnectat || connex != 2;
}

} // namespace korvel
