/*
 * Holds the list of display controls for the panel status views and creates those that are
 * missing. Both lists are built once, on first use: the tables from taulaDissenyDisplay, the
 * single LEDs from the names below. creaControlsEstat then walks them, finds each view by object
 * name and adds the absent controls inside it. Its work must come before LedPainter::bind, which
 * looks the controls up by the same names and leaves a slot empty where it finds none.
 */
#include "config/Binding.h"
#include "core/NameIndex.h"
#include "monitor/DisplayTables.h"
#include "monitor/LedPainter.h"
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <QWidget>

namespace korvel {

namespace {

QStringList split(const char* names)
{
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

std::vector<DisplayTable> build()
{
    std::vector<DisplayTable> t;
    // The values go in by position, so their order must match the fields of DisplayTable.
    for (const DissenyDisplay& d : taulaDissenyDisplay())
        t.push_back({QString::fromLatin1(d.taula), d.primerSlot, d.capacitat, d.noms, QString::fromLatin1(d.vista),
                     d.tipus});
    return t;
}

std::vector<SingleLed> buildSingles()
{
    std::vector<SingleLed> s;
    auto add = [&](const char* names, const char* view) {
        for (const QString& n : split(names))
            s.push_back({n, QString::fromLatin1(view)});
    };
    add("SLedFalloAlim SLedFalloSirenes SLedZTest", "PEstatUrano");
    add("SSyncroFoc SSyncroAlim SSyncroPrealarma SSyncroRuta SSyncroProva SSyncroDesact SSyncroAvaria SSyncroFoc2",
        "PEstatSyncro");
    add("SAD300Servei SAD300Alarma SAD300Avaria SAD300Desconnex", "PEstatAD300");
    // Case counts: LedPainter's rule for SlSupraFalloAlim is looked up with this exact small l.
    add("SlSupraFalloAlim SLSupraFalloSirenes SLSupraTest", "PEstatSupra");
    add("SKLedFalloAlim SKLedFalloSirenes SKLedZTest", "PEstatKomttech");
    add("SAguiLedsAlarma SAguiLedsAvaria SAguiLedsDesconnex SAguiLedsProva", "PEstatAgui");
    return s;
}

} // namespace

const std::vector<DisplayTable>& displayTables()
{
    // Not changed after it is built, so pointers from displayTable stay valid while the program
    // runs.
    static const std::vector<DisplayTable> t = build();
    return t;
}

const DisplayTable* displayTable(const QString& name)
{
    for (const DisplayTable& t : displayTables())
        if (t.name == name)
            return &t;
    return nullptr;
}

const std::vector<SingleLed>& singleLeds()
{
    static const std::vector<SingleLed> s = buildSingles();
    return s;
}

// A second call on the same views creates nothing, because the controls of the first are found by
// name.
void creaControlsEstat(QWidget* root)
{
    if (!root)
        return;
    // Next free place in each view: rows of 20 px cells.
    struct Cursor { int x = 4, y = 4; };
    std::vector<std::pair<QWidget*, Cursor>> cursors;
    auto place = [&](QWidget* view, QWidget* c, int wdt, int hgt) {
        auto it = std::find_if(cursors.begin(), cursors.end(), [&](const auto& p) { return p.first == view; });
        if (it == cursors.end()) {
            cursors.push_back({view, Cursor{}});
            // push_back may have moved the elements, so the iterator is taken anew.
            it = cursors.end() - 1;
        }
        Cursor& k = it->second;
        // A view not laid out yet can be very narrow, so rows are at least 200 px wide. At 200,
        // LEDs of 16 px sit at x 4, 24 and so on to 184, which ends exactly at the limit; the
        // eleventh would start at 204 and goes to x 4, y 26.
        const int limit = std::max(view->width(), 200);
        if (k.x + wdt > limit) {
            k.x = 4;
            k.y += 22;
        }
        c->setGeometry(k.x, k.y, wdt, hgt);
        k.x += wdt + 4;
    };
    // One walk for the names that exist: most controls are about to be created.
    QHash<QString, QWidget*> existents;
    for (QWidget* x : root->findChildren<QWidget*>())
        if (!x->objectName().isEmpty() && !existents.contains(x->objectName()))
            existents.insert(x->objectName(), x);
    auto viewOf = [&](const QString& name) { return existents.value(name); };
    auto exists = [&](const QString& name) { return existents.contains(name); };

    for (const DisplayTable& t : displayTables()) {
        QWidget* view = viewOf(t.view);
        if (!view)
            continue;
        for (const QString& n : t.names) {
            if (exists(n))
                continue;
            QWidget* c = nullptr;
            switch (t.kind) {
            case DisplayKind::Led: {
                auto* led = new LedShape(n, view);
                // An explicit hide keeps the LED hidden when its view is shown. LedPainter::tick
                // shows the LEDs of PunterLedZones again by their code.
                if (t.name == QLatin1String("PunterLedZones") || t.name == QLatin1String("PunterLedZonaJadeBird"))
                    led->hide();
                c = led;
                place(view, c, 16, 16);
                break;
            }
            case DisplayKind::Picture: {
                auto* l = new QLabel(view);
                l->setObjectName(n);
                // LedPainter reads the state code of a control that is not a LedShape from this
                // property.
                l->setProperty("Tag", 0);
                l->hide();
                c = l;
                place(view, c, 18, 18);
                break;
            }
            case DisplayKind::Number:
            case DisplayKind::Counter:
            case DisplayKind::ZonePanel: {
                auto* l = new QLabel(view);
                l->setObjectName(n);
                l->setAlignment(Qt::AlignCenter);
                l->setProperty("Tag", 0);
                c = l;
                place(view, c, 28, 18);
                break;
            }
            }
            // A name that appears again later, in this table or another, is then not created
            // twice.
            existents.insert(n, c);
        }
    }
    // These share the cursors above and continue after the tables' controls of the same view.
    for (const SingleLed& s : singleLeds()) {
        QWidget* view = viewOf(s.view);
        if (!view || exists(s.name))
            continue;
        auto* led = new LedShape(s.name, view);
        existents.insert(s.name, led);
        place(view, led, 16, 16);
    }
    // The two zone pictures the zone picture table copies.
    if (QWidget* view = viewOf(QStringLiteral("PEstatAgui2"))) {
        for (const char* n : {"IDetector", "IPulsador"}) {
            const QString name = QString::fromLatin1(n);
            if (exists(name))
                continue;
            auto* l = new QLabel(view);
            l->setObjectName(name);
            existents.insert(name, l);
            QPixmap px(18, 18);
            // A new pixmap has undefined content until it is filled.
            px.fill(Qt::transparent);
            {
                // The block ends the painter before the pixmap is handed to the label.
                QPainter p(&px);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::black);
                if (name == QLatin1String("IDetector")) {
                    p.setBrush(Qt::white);
                    p.drawEllipse(1, 1, 16, 16);
                    p.setBrush(Qt::red);
                    p.drawEllipse(6, 6, 6, 6);
                } else {
                    p.setBrush(Qt::red);
                    p.drawRect(1, 1, 16, 16);
                    p.setBrush(Qt::white);
                    p.drawRect(5, 5, 8, 8);
                }
            }
            l->setPixmap(px);
            l->hide();
            place(view, l, 18, 18);
        }
    }
}

} // namespace korvel
