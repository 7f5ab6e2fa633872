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

QStringList numbered(const QString& prefix, int from, int to, const QString& suffix = QString())
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << prefix + QString::number(i) + suffix;
    return l;
}

QStringList split(const char* names)
{
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

std::vector<DisplayTable> build()
{
    std::vector<DisplayTable> t;
    auto add = [&](const char* name, int base, int capacity, QStringList names, const char* view,
                   DisplayKind kind = DisplayKind::Led) {
        t.push_back({QString::fromLatin1(name), base, capacity, std::move(names), QString::fromLatin1(view), kind});
    };
    add("PunterLedEstat", 0, 8,
        split("SEstatAlarma SEstatAvaria SEstatSirenes SEstatRetard SEstatDescon SEstatProva SEstat220"), "PEstatAgui2");
    add("PunterLedZones", 0, 33, numbered(QStringLiteral("SZona"), 1, 16) + numbered(QStringLiteral("SSZona"), 1, 16),
        "PEstatAgui2");
    add("PunterImatgeZones", 0, 17, numbered(QStringLiteral("IZona"), 1, 16), "PEstatAgui2", DisplayKind::Picture);
    {
        QStringList z = numbered(QStringLiteral("PZona"), 1, 16);
        z[4] = QStringLiteral("Pzona5");
        z[15] = QStringLiteral("Pzona16");
        add("PunterNumZones", 0, 17, z, "PEstatAgui2", DisplayKind::Number);
    }
    add("PunterNumBC600", 1, 7,
        split("LBC600NumAlarmes LBC600NumSortides LBC600NumTecnics LBC600NumFallos LBC600NumDisable LBC600NumProves"),
        "PEstatBC600", DisplayKind::Counter);
    add("PunterNumBC216", 1, 7,
        split("LBC216NumAlarmes LBC216NumSortides LBC216NumMissatges LBC216NumFallos LBC216NumDisable LBC216NumProves"),
        "PEstatBC216", DisplayKind::Counter);
    add("PunterLedEstatCofem", 0, 9, split("SLAlarma SL220V SLBateria SLAvGen SLAvAli SLReSir SLReAva SLAvBat SLSilenSir"),
        "PEstatCofem");
    add("PunterLedAlarmaCofem", 0, 13, numbered(QStringLiteral("SAL"), 1, 12), "PEstatCofem");
    add("PunterLedAvariaCofem", 0, 13, numbered(QStringLiteral("SAV"), 1, 12), "PEstatCofem");
    add("PunterLedTestCofem", 0, 13, numbered(QStringLiteral("STE"), 1, 12), "PEstatCofem");
    add("PunterLedAlarmaUrano", 0, 13, numbered(QStringLiteral("SLed"), 1, 12, QStringLiteral("1")), "PEstatUrano");
    add("PunterLedFalloUrano", 0, 13, numbered(QStringLiteral("SLed"), 1, 12, QStringLiteral("2")), "PEstatUrano");
    add("PunterLedAlarmaAD300", 0, 21, numbered(QStringLiteral("SAD300L"), 1, 20), "PEstatAD300");
    add("PunterLedAlarmaSupra", 0, 13, numbered(QStringLiteral("SAlLZ"), 1, 12), "PEstatSupra");
    add("PunterLedFalloSupra", 0, 13, numbered(QStringLiteral("SAvLZ"), 1, 12), "PEstatSupra");
    add("PunterLedAlarmaKomttech", 0, 13, numbered(QStringLiteral("SKLed"), 1, 12, QStringLiteral("1")), "PEstatKomttech");
    add("PunterLedFalloKomttech", 0, 13, numbered(QStringLiteral("SKLed"), 1, 12, QStringLiteral("2")), "PEstatKomttech");
    add("PunterLedEstatCofemZafir", 0, 6,
        split("SZafirLedAlarma SZafirLed220 SZafirLedBat SZafirLedAvGen SZafirLedAvAlim SZafirLedDispar"),
        "PEstatCofemZafir");
    add("PunterLedEstatID3000", 0, 11,
        split("SAlarmaID3000 SAlarmaID30002 SFalloID3000 SFalloID30002 SPrealarmaID3000 SFalloSistemaID3000 "
              "SAnullatID3000 SProvaID3000 SAlimID3000"),
        "PEstatID3000");
    add("PunterLedAlarmaCCD", 0, 13, numbered(QStringLiteral("SPDetnovAlarmaZ"), 1, 12), "PEstatDetnovCCD");
    add("PunterLedFalloCCD", 0, 13, numbered(QStringLiteral("SPDetnovFalloZ"), 1, 12), "PEstatDetnovCCD");
    add("PunterLedFalloGeneralCCD", 0, 14,
        split("SPDetnovProva SPDetnovActivarSirenes SPDetnovSilenciarSirenes SPDetnovSilenciarCentral "
              "SPDetnovFalloSistema SPDetnovFalloAlim SPDetnovForaServei SPDetnovSirenesTempo SPDetnovSirenesFallo "
              "SPDetnovServei SPDetnovAlarma SPDetnovAnullar SPDetnovFallo"),
        "PEstatDetnovCCD");
    add("PunterZonaCCD", 0, 13, numbered(QStringLiteral("PDetnovZ"), 1, 12), "PEstatDetnovCCD", DisplayKind::ZonePanel);
    add("PunterLedAD600", 0, 6,
        split("SAD600Reset SAD600Foc SAD600Evacuacio SAD600DisparSirenes SAD600SilenciarSirenes SAD600Ok"), "PEstatAD600");
    add("PunterLedEstatMA2000", 0, 11,
        split("SMA2000Alarma SMA2000Prealarma SMA2000Silensir SMA2000Alim SMA2000Avaria SMA2000Test "
              "SMA2000Evacuacio SMA2000Anullats"),
        "PEstatMA2000");
    add("PunterLedEstatCtecXFP", 1, 11,
        split("SCtecFoc SCtecEvacuacio SCtecAlim SCtecEstatSirenes SCtecFalloAlim SCtecFalloGeneral SCtecAnullat "
              "SCtecInvisible SCtecProva"),
        "PEstatCtec");
    add("PunterLedZonaCtecXFP", 1, 33, numbered(QStringLiteral("SCtecZ"), 1, 32), "PEstatCtec");
    add("PunterLedEstatJadeBird", 1, 11,
        split("SJadeBirdFoc SJadeBirdSirenesON SJadeBirdBombers SJadeBirdAvariaProc SJadeBirdAnullats "
              "SJadeBirdAvaria SJadeBirdAvariaSir SJadeBirdSndAvaria SJadeBirdTest SJadeBirdStandBy"),
        "PEstatJadeBird");
    {
        QStringList z = numbered(QStringLiteral("SJadeBirdZ"), 1, 30);
        z[16] = QStringLiteral("SJAdeBirdZ17");
        add("PunterLedZonaJadeBird", 1, 33, z, "PEstatJadeBird");
    }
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
    add("SlSupraFalloAlim SLSupraFalloSirenes SLSupraTest", "PEstatSupra");
    add("SKLedFalloAlim SKLedFalloSirenes SKLedZTest", "PEstatKomttech");
    add("SAguiLedsAlarma SAguiLedsAvaria SAguiLedsDesconnex SAguiLedsProva", "PEstatAgui");
    return s;
}

} // namespace

const std::vector<DisplayTable>& displayTables()
{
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
            it = cursors.end() - 1;
        }
        Cursor& k = it->second;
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
                if (t.name == QLatin1String("PunterLedZones") || t.name == QLatin1String("PunterLedZonaJadeBird"))
                    led->hide();
                c = led;
                place(view, c, 16, 16);
                break;
            }
            case DisplayKind::Picture: {
                auto* l = new QLabel(view);
                l->setObjectName(n);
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
            existents.insert(n, c);
        }
    }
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
            px.fill(Qt::transparent);
            {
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
