// Zone-triplet panels: Urano, Supra, Komttech and the CCD-100. Decoders, replicas and
// adapters.
#include "monitor/panels/ZoneTripletPanel.h"
#include "monitor/panels/Panels.h"
#include "monitor/PanelOrders.h"
#include "monitor/panels/SnapshotLines.h"
#include "monitor/LedPainter.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/StatusParser.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <memory>

namespace korvel {

using namespace colors;

namespace {

// Character n (1-based) of a field; a null character beyond its end.
QChar at(const QString& s, int n)
{
    // The range test lets the decoders probe fixed positions without checking the length first:
    // position 84 of a 60-character field gives a null character instead of an out-of-range read.
    return n >= 1 && n <= s.size() ? s[n - 1] : QChar();
}
// A position past the end compares as a null character, so it is false for each digit the decoders
// test. A missing flag therefore reads the same as one that is not set.
bool is(const QString& s, int n, char c)
{
    return at(s, n) == QLatin1Char(c);
}

// Write-side helper of the decoders. It holds a reference, so the EstatTriplet must outlive it. A
// lamp entry is either a state code with a default colour, or a colour with code -1. The zones()
// flag stays set once raised, while rapid() keeps just the last value given, so the order of the
// calls decides which rate remains.
struct Sortida {
    EstatTriplet& e;
    void zones() { e.parpelleig.zones = true; }
    void rapid(int n) { e.parpelleig.rapid = n; }
    void codi(const char* nom, int c) { e.lamps.push_back({QString::fromLatin1(nom), c, {}}); }
    void color(const char* nom, const QColor& c) { e.lamps.push_back({QString::fromLatin1(nom), -1, c}); }
};

// Urano, Supra and Komttech zones.
void triplets(ModelTriplet m, const QString& f2, EstatTriplet& e, Sortida& o)
{
    // Each zone takes three characters: zone 3 (z = 2) reads indexes 6 to 8 and needs a field of
    // at least 9. Besides the zone codes, the loop gathers `anulada` and `prova` over all twelve
    // zones, and the general lamp decoders read these afterwards.
    for (int z = 0; z < 12; ++z) {
        // A zone the field does not reach in full goes to code 0 for both lamps, so a short or
        // empty field clears the zone lamps instead of leaving old states on show.
        if (f2.size() < 3 * (z + 1)) {
            e.alarma[z] = 0;
            e.fallo[z] = 0;
            continue;
        }
        const QChar c1 = f2[3 * z], c2 = f2[3 * z + 1], c3 = f2[3 * z + 2];
        int& a = e.alarma[z];
        int& f = e.fallo[z];
        // The value -1 means "no change": Info_Central skips negative codes, so an unexpected
        // character leaves the lamp as it was.
        a = -1;
        f = -1;
        if (c1 == u'0')
            a = 0;
        else if (c1 == u'1') {
            a = 1;
            o.zones();
        } else if (c1 == u'2')
            a = 2;
        // The third character selects the case and the second refines it. For Urano, "112" gives
        // alarm code 1 and fault code 1, both asking for the zone blink, while "000" gives alarm
        // 0, fault 3 and sets `anulada`.
        if (c3 == u'0') {
            f = m == ModelTriplet::Komttech ? 4 : 3;
            e.anulada = true;
        } else if (c3 == u'1') {
            // Supra does not look at the second character here. The triplet "021" gives it fault
            // code 1 with the zone blink, where Urano and Komttech get code 2 with the rapid
            // blink.
            if (m == ModelTriplet::Supra) {
                f = 1;
                o.zones();
            } else if (c2 == u'1') {
                f = 1;
                o.zones();
            } else if (c2 == u'2') {
                f = 2;
                o.rapid(3);
            } else
                f = 3;
            e.prova = true;
        } else if (c3 == u'2') {
            // There is no final else: a second character outside 0 to 2 leaves the fault code at
            // -1, so the lamp keeps its state.
            if (c2 == u'0')
                f = 0;
            else if (c2 == u'1') {
                f = 1;
                o.zones();
            } else if (c2 == u'2') {
                f = 2;
                o.rapid(3);
            }
        }
    }
}

// The siren fault lamp of Urano and Komttech.
int sirenes(const QString& f2)
{
    // The tests run from highest to lowest priority, and the first that matches wins. Zeros at 57
    // and 59 give 1 whatever 56 and 58 hold; with 56 = '1' and 58 = '2' the result is 2, because
    // '1' is tested before '2'.
    if (is(f2, 57, '0') && is(f2, 59, '0'))
        return 1;
    if (is(f2, 56, '0') && is(f2, 58, '0'))
        return 0;
    if (is(f2, 56, '1') || is(f2, 58, '1'))
        return 2;
    if (is(f2, 56, '2') || is(f2, 58, '2'))
        return 3;
    // No pattern matched, which includes a field too short to hold these positions. The callers
    // then push no lamp entry and the lamp stays as it is.
    return -1;
}

// Must run after triplets(), since the first two lamps combine its `anulada` and `prova` totals
// with the general part of the field. Positions are 1-based.
void urano(const QString& f2, EstatTriplet& e, Sortida& o)
{
    // Either source is enough: one zone with '0' as its third character, or the general flag at
    // position 84.
    o.color("SLedZAnul", e.anulada || is(f2, 84, '1') ? amber : silver);
    if (e.prova) {
        o.codi("SLedZTest", 2);
        o.zones();
    } else
        o.codi("SLedZTest", 0);
    // Below 52 characters the general part is treated as absent and these lamps go to their rest
    // values. The two lamps above are already decided, because they can come from the zones alone.
    if (f2.size() < 52) {
        o.color("SLedFalloTerra", silver);
        o.color("SLedFalloSistema", silver);
        o.color("SLedSilZum", silver);
        o.codi("SLedFalloAlim", 0);
        o.codi("SLedFalloSirenes", 0);
        return;
    }
    o.color("SLedFalloTerra", is(f2, 52, '1') ? amber : silver);
    // A field of exactly 52 characters passes the length check but has no position 53. The null
    // character falls to the default branch, and no entry is pushed for this lamp.
    switch (at(f2, 53).unicode()) {
    case '0': o.codi("SLedFalloAlim", 0); break;
    case '1': o.codi("SLedFalloAlim", 1); o.zones(); break;
    case '2':
    case '3': o.codi("SLedFalloAlim", 2); o.rapid(3); break;
    case '4': o.codi("SLedFalloAlim", 3); break;
    default: break;
    }
    o.color("SLedFalloSistema", is(f2, 55, '1') ? amber : silver);
    if (const int s = sirenes(f2); s >= 0)
        o.codi("SLedFalloSirenes", s);
    o.color("SLedFalloServei", lime);
    o.color("SLedSilZum", is(f2, 67, '1') ? amber : silver);
}

// Same scheme as urano(), again after triplets(), but with its own lamp names and positions: the
// general flag is at 83 instead of 84, and alarm, test and fault have flags of their own at 49 to
// 51.
void supra(const QString& f2, EstatTriplet& e, Sortida& o)
{
    o.color("SLSUpraAnullada", e.anulada || is(f2, 83, '1') ? amber : silver);
    if (f2.size() < 52) {
        for (const char* n : {"SLSupraFalloTerra", "SLSupraAlarma", "SLSupraTest", "SLSupraServei", "SLSupraAvaria",
                              "SLSUpraAnullada", "SLSupraSilenciarSir", "SlSupraSilenciarZum"})
            o.color(n, silver);
        o.codi("SlSupraFalloAlim", 0);
        o.codi("SLSupraFalloSirenes", 0);
        return;
    }
    o.color("SLSupraServei", lime);
    o.color("SLSupraAlarma", is(f2, 49, '1') ? red : silver);
    // The general test flag or a single zone in test lights this lamp. Both also ask for the zone
    // blink.
    if (is(f2, 50, '1') || e.prova) {
        o.codi("SLSupraTest", 2);
        o.zones();
    } else
        o.codi("SLSupraTest", 0);
    o.color("SLSupraAvaria", is(f2, 51, '1') ? amber : silver);
    o.color("SLSupraFalloTerra", is(f2, 52, '1') ? amber : silver);
    // Values 2, 3 and 4 share code 2 here, and no value asks for a blink, unlike the power lamp of
    // the other two models.
    switch (at(f2, 53).unicode()) {
    case '0': o.codi("SlSupraFalloAlim", 0); break;
    case '1': o.codi("SlSupraFalloAlim", 1); break;
    case '2':
    case '3':
    case '4': o.codi("SlSupraFalloAlim", 2); break;
    default: break;
    }
    // Position 83 comes first and hides the siren positions, so a '1' there gives code 1 even when
    // 55 or 57 report '2'. After that both must be '0' for code 0, while one of them at '1' or '2'
    // is enough for code 3.
    if (is(f2, 83, '1'))
        o.codi("SLSupraFalloSirenes", 1);
    else if (is(f2, 55, '0') && is(f2, 57, '0'))
        o.codi("SLSupraFalloSirenes", 0);
    else if (is(f2, 55, '1') || is(f2, 55, '2') || is(f2, 57, '1') || is(f2, 57, '2'))
        o.codi("SLSupraFalloSirenes", 3);
    o.color("SLSupraSilenciarSir", is(f2, 65, '1') ? amber : silver);
    o.color("SlSupraSilenciarZum", is(f2, 66, '1') ? amber : silver);
}

// Follows the Urano layout, including sirenes(), but its unlit colour is white instead of silver
// and its power codes differ. It too relies on triplets() having run.
void komttech(const QString& f2, EstatTriplet& e, Sortida& o)
{
    o.color("SKLedZAnul", e.anulada || is(f2, 84, '1') ? amber : white);
    if (e.prova) {
        o.codi("SKLedZTest", 2);
        o.zones();
    } else
        o.codi("SKLedZTest", 0);
    if (f2.size() < 52) {
        o.color("SKLedFalloTerra", white);
        o.color("SKLedFalloSistema", white);
        o.color("SKLedSilZum", white);
        o.codi("SKLedFalloAlim", 0);
        return;
    }
    o.color("SKLedFalloTerra", is(f2, 52, '1') ? amber : white);
    // Values 1, 2 and 3 give the same code 2. What separates them is the blink: '1' asks for the
    // zone blink, '2' and '3' for the rapid one.
    switch (at(f2, 53).unicode()) {
    case '0': o.codi("SKLedFalloAlim", 0); break;
    case '1': o.codi("SKLedFalloAlim", 2); o.zones(); break;
    case '2':
    case '3': o.codi("SKLedFalloAlim", 2); o.rapid(3); break;
    case '4': o.codi("SKLedFalloAlim", 1); break;
    default: break;
    }
    o.color("SKLedFalloSistema", is(f2, 55, '1') ? amber : white);
    if (const int s = sirenes(f2); s >= 0)
        o.codi("SKLedFalloSirenes", s);
    o.color("SKLedAlim", lime);
    o.color("SKLedSilSir", is(f2, 66, '1') ? amber : white);
    o.color("SKLedSilZum", is(f2, 67, '1') ? amber : white);
}

// The CCD has its own triplet meaning, and its field 1 carries the version text from which the
// number of zones is taken. Without a count in that text no zone is decoded.
void ccd(const QString& f1, const QString& f2, EstatTriplet& e, Sortida& o)
{
    e.versio = f1;
    e.zones = zonesCCD(f1);
    e.zonesVisibles = std::min(e.zones, 12);
    // Zones beyond the visible ones keep -1 in both arrays, so their lamps are not touched.
    e.alarma.fill(-1);
    e.fallo.fill(-1);
    for (int z = 0; z < e.zonesVisibles; ++z) {
        if (f2.size() < 3 * (z + 1)) {
            e.alarma[z] = 0;
            e.fallo[z] = 0;
            continue;
        }
        const QChar c1 = f2[3 * z], c2 = f2[3 * z + 1], c3 = f2[3 * z + 2];
        // The fault code comes from the second character first, because the alarm test below may
        // replace it. For "214" the '1' gives fault 1, then '2' with '4' changes it to 2 and asks
        // for rapid(6), and the alarm code stays at -1.
        if (c2 == u'0')
            e.fallo[z] = 0;
        else if (c2 == u'1')
            e.fallo[z] = 1;
        else if (c2 == u'2') {
            e.fallo[z] = 3;
            o.rapid(3);
        }
        if (c1 == u'0')
            e.alarma[z] = 0;
        else if (c1 == u'1' && c3 == u'1')
            e.alarma[z] = 1;
        else if (c1 == u'1' && c3 == u'2') {
            e.alarma[z] = 2;
            o.zones();
        } else if (c1 == u'2' && (c3 == u'3' || c3 == u'4')) {
            e.fallo[z] = 2;
            o.rapid(6);
        }
    }
    e.generals.fill(-1);
    // The general states follow the first dash, one character per lamp. With "-2010" after the
    // zones, generals[0] is 2 and calls rapid(6), the next three are 0, 1 and 0, and the remaining
    // nine stay at -1.
    const QStringList parts = f2.split(u'-');
    if (parts.size() > 1) {
        const QString& g = parts[1];
        // The explicit qsizetype is needed because size() and the literal 13 have different types,
        // which std::min cannot deduce. The limit also keeps a longer text from writing past the
        // 13 entries.
        for (int k = 0; k < std::min<qsizetype>(g.size(), 13); ++k) {
            // A character that is not a digit counts as 0, not as "no change".
            const int c = g[k].isDigit() ? g[k].digitValue() : 0;
            e.generals[k] = c;
            if (c == 2)
                o.rapid(6);
            else if (c == 3)
                o.rapid(3);
        }
    }
}

} // namespace

// Reads the number of zones between the opening bracket and the word "zones". A text without
// either, or with something that is not a number between them, gives 0.
int zonesCCD(const QString& versio)
{
    const int obre = versio.indexOf(u'(');
    if (obre < 0)
        return 0;
    const int zones = versio.indexOf(QLatin1String("zones"), obre + 1);
    if (zones < 0)
        return 0;
    // Drops the one character just before "zones", taken as the separating space. In "X (12
    // zones)" the bracket is at 2 and the word at 6, so mid(3, 2) gives "12". The max() keeps the
    // length from going negative, which mid() would take as "up to the end".
    const QString n = versio.mid(obre + 1, std::max(0, zones - 1 - (obre + 1)));
    bool ok = false;
    // The leading "0" makes an empty text parse as 0 and a signed one fail: "-4" becomes "0-4",
    // which is not a number. The result is therefore never negative.
    const int v = (QStringLiteral("0") + n).toInt(&ok);
    return ok ? v : 0;
}

// Turns one line into plain values without touching any widget. Each call starts from a fresh
// EstatTriplet, so nothing carries over from an earlier line; what a line does not decide is left
// as -1 or without a lamp entry.
EstatTriplet decodeTriplet(ModelTriplet m, const QString& line)
{
    const QStringList f = line.split(u'|');
    const QString f1 = campBarra(f, 0);
    const QString f2 = campBarra(f, 1);
    EstatTriplet e;
    Sortida o{e};
    // Leaves before triplets(), whose reading of the three characters does not fit the CCD. The
    // CCD case in the switch below is thus not reached and just completes the enum.
    if (m == ModelTriplet::CCD) {
        ccd(f1, f2, e, o);
        return e;
    }
    // Has to come before the switch: the model decoders read the `anulada` and `prova` flags it
    // sets.
    triplets(m, f2, e, o);
    switch (m) {
    case ModelTriplet::Urano: urano(f2, e, o); break;
    case ModelTriplet::Supra: supra(f2, e, o); break;
    case ModelTriplet::Komttech: komttech(f2, e, o); break;
    case ModelTriplet::CCD: break;
    }
    return e;
}

namespace panels {
namespace {

// A lamp's object name and its caption. The name must equal the one the decoder pushes, since that
// is how the lamp is addressed later.
struct Lamp {
    const char* nom;
    const char* text;
};

// A zone block: a caption row and twelve numbered rows in two columns.
// Zone lamp names: a prefix, the zone number, and a suffix.
QString nomZona(const QString& patro, int z)
{
    // A plain text replacement keeps the digit that follows the marker: "SLed%z1" with zone 12
    // gives "SLed121". With QString::arg, a "%1" followed by another 1 would be read as marker 11.
    QString n = patro;
    return n.replace(QLatin1String("%z"), QString::number(z));
}

// The two name patterns must match the model's row in the `noms` table of
// TripletPanel::Info_Central, or the zone lamps will not be found by name.
void blocZones(QWidget* p, const QString& alarma, const QString& fallo, const char* titolFallo,
               const QColor& lletra)
{
    const QString color = QStringLiteral("color: %1").arg(lletra.name());
    for (int c = 0; c < 2; ++c) {
        const int x = 8 + c * 148;
        rotul(p, QString::fromUtf8(Tx::mark("ZONA")), QRect(x, 4, 30, 22), 6, true, Qt::AlignCenter)
            ->setStyleSheet(color);
        rotul(p, QString::fromUtf8(Tx::mark("ALARMA")), QRect(x + 32, 4, 50, 22), 6, true, Qt::AlignCenter)
            ->setStyleSheet(color);
        QLabel* f = rotul(p, QString::fromUtf8(titolFallo), QRect(x + 84, 4, 54, 22), 6, true, Qt::AlignCenter);
        f->setStyleSheet(color);
    }
    for (int z = 1; z <= 12; ++z) {
        // Integer division picks the column and the remainder the row. Zone 8 gives column 1 and
        // row 1, so x = 156 and y = 52.
        const int x = 8 + ((z - 1) / 6) * 148, y = 30 + ((z - 1) % 6) * 22;
        rotul(p, QString::number(z), QRect(x, y, 30, 18), 8, true, Qt::AlignCenter)
            ->setStyleSheet(QStringLiteral("color: %1").arg(lletra.name()));
        led(p, nomZona(alarma, z), QRect(x + 50, y + 2, 14, 14));
        led(p, nomZona(fallo, z), QRect(x + 104, y + 2, 14, 14));
    }
}

// A block of captioned lamps, one a row.
void blocLamps(QWidget* p, std::initializer_list<Lamp> lamps, const QColor& lletra, int y0 = 8)
{
    // Rows are 20 pixels apart and nothing checks the panel height, so the caller must leave room.
    // The CCD's 13 lamps from y0 = 4 end at 4 + 12 * 20 + 18 = 262, inside its 268-pixel panel.
    int y = y0;
    for (const Lamp& l : lamps) {
        led(p, QString::fromLatin1(l.nom), QRect(8, y + 2, 14, 14));
        rotul(p, QString::fromUtf8(l.text), QRect(28, y, p->width() - 32, 18), 8)
            ->setStyleSheet(QStringLiteral("color: %1").arg(lletra.name()));
        y += 20;
    }
}

// `radi` is the diameter of the corner, hence the halving: 60 gives corners of radius 30. The path
// is flattened to an integer polygon because that is what QRegion accepts.
QRegion arrodonit(const QSize& s, int radi)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, s.width(), s.height()), radi / 2.0, radi / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

// A small picture of our own for the order pictures: a round button face with a mark.
QPixmap dibuix(const QColor& c, int mida)
{
    QPixmap px(mida, mida);
    // A new QPixmap has undefined contents, so it must be cleared before painting or the corners
    // around the circle would show garbage.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(c);
    p.drawEllipse(1, 1, mida - 2, mida - 2);
    p.setBrush(Qt::white);
    p.drawEllipse(mida / 3, mida / 3, mida / 3, mida / 3);
    return px;
}

// Adds the title label to the replica, so that Info_Central can write the CCD version into it. The
// label is created as a child of the view and is not deleted separately.
class TripletView : public ReplicaView {
public:
    using ReplicaView::ReplicaView;
    QLabel* titol = nullptr;
};

// Object names matter here beyond lookup: Mostra picks the corner size and the colours of each
// Urano panel by searching its name for "PLed", "PFallo" or "PUrano". A renamed panel would lose
// its look without an error.
TripletView* vistaUrano()
{
    auto* v = new TripletView(QStringLiteral("PEstatUrano"));
    v->resize(539, 300);
    posaColorFons(v, QColor(0, 128, 128));
    v->titol = rotul(v, QString::fromUtf8(Tx::mark("CENTRAL DE INCENDIOS URANO")), QRect(8, 4, 400, 20), 10, true);
    v->titol->setStyleSheet(QStringLiteral("color: white"));
    QFrame* z = panell(v, QStringLiteral("PLedZones"), QRect(8, 28, 304, 164), paleBlue);
    blocZones(z, QStringLiteral("SLed%z1"), QStringLiteral("SLed%z2"), Tx::mark("FALLO/\nPRUEBA"), black);
    QFrame* g = panell(v, QStringLiteral("PFalloGeneral"), QRect(320, 28, 211, 176), paleBlue);
    blocLamps(g, {{"SLedZAnul", Tx::mark("Zona anulada")}, {"SLedZTest", Tx::mark("Zona en prueba")},
                  {"SLedFalloTerra", Tx::mark("Fallo tierra")}, {"SLedFalloAlim", Tx::mark("Fallo alimentación")},
                  {"SLedFalloSistema", Tx::mark("Fallo sistema")}, {"SLedFalloSirenes", Tx::mark("Fallo sirenas")},
                  {"SLedFalloServei", Tx::mark("En servicio")}, {"SLedSilZum", Tx::mark("Zumbador silenciado")}},
              black);
    QLabel* re =
        boto(v, QStringLiteral("PUranoRearme"), QString::fromUtf8(Tx::mark("REARME")), QRect(8, 210, 150, 60), 9);
    v->ordreEn(re, QStringLiteral("SBRearmeClick"));
    // The button has no text of its own. The caption is a child label, which allows word wrap and
    // a separate object name.
    QLabel* sz = boto(v, QStringLiteral("PUranoSilZum"), QString(), QRect(170, 210, 150, 60), 9);
    rotul(sz, QString::fromUtf8(Tx::mark("SILENCIAR ZUMBADOR")), QRect(6, 6, 138, 48), 8, true, Qt::AlignCenter,
          QStringLiteral("Label121"))->setWordWrap(true);
    v->ordreEn(sz, QStringLiteral("SBSilenciClick"));
    return v;
}

// Lamp names go in exactly as supra() pushes them, including their uneven capitals, because a name
// that differs in case is a different object name.
TripletView* vistaSupra()
{
    auto* v = new TripletView(QStringLiteral("PEstatSupra"));
    v->resize(539, 300);
    posaColorFons(v, QColor(93, 93, 93));
    v->titol = rotul(v, QString::fromUtf8(Tx::mark("CENTRAL DE INCENDIOS SUPRA")), QRect(8, 4, 400, 20), 10, true);
    v->titol->setStyleSheet(QStringLiteral("color: white"));
    QFrame* z = panell(v, QStringLiteral("PSupraZones"), QRect(8, 28, 304, 164), grey);
    blocZones(z, QStringLiteral("SAlLZ%z"), QStringLiteral("SAvLZ%z"), Tx::mark("AVERIA/\nPRUEBA"), white);
    QFrame* g = panell(v, QStringLiteral("PSupraGeneral"), QRect(320, 28, 211, 212), grey);
    blocLamps(g, {{"SLSUpraAnullada", Tx::mark("Zona anulada")}, {"SLSupraTest", Tx::mark("Prueba")},
                  {"SLSupraAlarma", Tx::mark("Alarma")}, {"SLSupraAvaria", Tx::mark("Avería")},
                  {"SLSupraFalloTerra", Tx::mark("Fallo tierra")},
                  {"SlSupraFalloAlim", Tx::mark("Fallo alimentación")},
                  {"SLSupraFalloSirenes", Tx::mark("Fallo sirenas")}, {"SLSupraServei", Tx::mark("En servicio")},
                  {"SLSupraSilenciarSir", Tx::mark("Sirenas silenciadas")},
                  {"SlSupraSilenciarZum", Tx::mark("Zumbador silenciado")}},
              white, 6);
    QLabel* re =
        boto(v, QStringLiteral("PSupraRearme"), QString::fromUtf8(Tx::mark("Rearme")), QRect(8, 210, 96, 50), 8);
    v->ordreEn(re, QStringLiteral("SBRearmeClick"));
    QLabel* sz = boto(v, QStringLiteral("PSupraSilenzum"), QString::fromUtf8(Tx::mark("Silenciar zumbador")),
                      QRect(112, 210, 96, 50), 8);
    v->ordreEn(sz, QStringLiteral("SBSilenciClick"));
    QLabel* ss = boto(v, QStringLiteral("PSupraSilenSir"), QString::fromUtf8(Tx::mark("Silenciar sirenas")),
                      QRect(216, 210, 96, 50), 8);
    v->ordreEn(ss, QStringLiteral("PSirenesClick"));
    return v;
}

TripletView* vistaKomttech()
{
    auto* v = new TripletView(QStringLiteral("PEstatKomttech"));
    v->resize(539, 300);
    posaColorFons(v, QColor(230, 230, 230));
    v->titol = rotul(v, QString::fromUtf8(Tx::mark("CENTRAL DE INCENDIOS KOMTTECH")), QRect(8, 4, 300, 20), 10, true);
    QFrame* off = panell(v, QStringLiteral("PKomttechOffline"), QRect(320, 4, 211, 20), grey);
    rotul(off, QString::fromUtf8(Tx::mark("SIN   CONEXION")), QRect(0, 0, 211, 20), 9, true, Qt::AlignCenter)
        ->setStyleSheet(QStringLiteral("color: red"));
    // Stays hidden until Mostra finds the panel offline and shows it by name.
    off->hide();
    QFrame* z = panell(v, QStringLiteral("PKomttechZones"), QRect(8, 28, 304, 164), white);
    z->setFrameShape(QFrame::Box);
    blocZones(z, QStringLiteral("SKLed%z1"), QStringLiteral("SKLed%z2"), Tx::mark("FALLO/\nPRUEBA"), black);
    QFrame* g = panell(v, QStringLiteral("PKomttechGeneral"), QRect(320, 28, 211, 196), white);
    g->setFrameShape(QFrame::Box);
    blocLamps(g, {{"SKLedZAnul", Tx::mark("Zona anulada")}, {"SKLedZTest", Tx::mark("Zona en prueba")},
                  {"SKLedFalloTerra", Tx::mark("Fallo tierra")}, {"SKLedFalloAlim", Tx::mark("Fallo alimentación")},
                  {"SKLedFalloSistema", Tx::mark("Fallo sistema")}, {"SKLedFalloSirenes", Tx::mark("Fallo sirenas")},
                  {"SKLedAlim", Tx::mark("Alimentación")}, {"SKLedSilSir", Tx::mark("Sirenas silenciadas")},
                  {"SKLedSilZum", Tx::mark("Zumbador silenciado")}},
              black);
    // The button is built empty so that the picture and the caption can be placed inside it as two
    // children.
    QLabel* re = boto(v, QStringLiteral("PKomttechRearme"), QString(), QRect(8, 204, 96, 74), 8);
    auto* ire = new QLabel(re);
    ire->setObjectName(QStringLiteral("IKomttechRearme"));
    ire->setPixmap(dibuix(QColor(0, 160, 0), 32));
    ire->setGeometry(32, 6, 32, 32);
    rotul(re, QString::fromUtf8(Tx::mark("REARME")), QRect(4, 44, 88, 24), 8, true, Qt::AlignCenter);
    v->ordreEn(re, QStringLiteral("SBRearmeClick"));
    auto* isz = new QLabel(v);
    isz->setObjectName(QStringLiteral("IKomttechSilenci"));
    isz->setPixmap(dibuix(amber, 36));
    isz->setGeometry(140, 204, 36, 36);
    // The order is bound to the picture itself. The caption below it is a separate label with no
    // order attached.
    v->ordreEn(isz, QStringLiteral("SBSilenciClick"));
    rotul(v, QString::fromUtf8(Tx::mark("SILENCIAR ZUMBADOR")), QRect(110, 244, 96, 30), 7, true, Qt::AlignCenter,
          QStringLiteral("LKomttechSIlenci"))->setWordWrap(true);
    auto* iss = new QLabel(v);
    iss->setObjectName(QStringLiteral("IKomttechSilSir"));
    iss->setPixmap(dibuix(red, 36));
    iss->setGeometry(244, 204, 36, 36);
    v->ordreEn(iss, QStringLiteral("PSirenesClick"));
    rotul(v, QString::fromUtf8(Tx::mark("SILENCIAR SIRENAS")), QRect(214, 244, 96, 30), 7, true, Qt::AlignCenter,
          QStringLiteral("Label207"))->setWordWrap(true);
    return v;
}

TripletView* vistaCCD()
{
    auto* v = new TripletView(QStringLiteral("PEstatDetnovCCD"));
    v->resize(539, 300);
    posaColorFons(v, silver);
    // Empty at first: the text is the version, which arrives in the first field of each line.
    v->titol = rotul(v, QString(), QRect(8, 4, 300, 20), 9, true, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("LDetnovVersio"));
    QFrame* off = panell(v, QStringLiteral("PDetnovOffline"), QRect(320, 4, 211, 20), grey);
    rotul(off, QString(), QRect(0, 0, 211, 20), 9, true, Qt::AlignCenter, QStringLiteral("LDetnovOffline"))
        ->setStyleSheet(QStringLiteral("color: red"));
    off->hide();
    QFrame* zs = panell(v, QStringLiteral("PDetnovZones"), QRect(8, 28, 304, 160), silver);
    for (int c = 0; c < 2; ++c) {
        const int x = 6 + c * 148;
        for (QLabel* l : {rotul(zs, QString::fromUtf8(Tx::mark("ZONA")), QRect(x, 2, 40, 16), 7, true),
                          rotul(zs, QString::fromUtf8(Tx::mark("ALARMA")), QRect(x + 42, 2, 46, 16), 7, true,
                                Qt::AlignCenter),
                          rotul(zs, QString::fromUtf8(Tx::mark("FALLO")), QRect(x + 90, 2, 46, 16), 7, true,
                                Qt::AlignCenter)})
            l->setStyleSheet(QStringLiteral("color: black"));
    }
    for (int z = 1; z <= 12; ++z) {
        const int x = 6 + ((z - 1) / 6) * 148, y = 20 + ((z - 1) % 6) * 23;
        auto* p = new QFrame(zs);
        p->setObjectName(QStringLiteral("PDetnovZ%1").arg(z));
        p->setGeometry(x, y, 140, 21);
        auto* sp = new LedShape(QStringLiteral("SPZ%1").arg(z), p, LedShape::RoundRect);
        sp->setGeometry(2, 1, 36, 19);
        sp->setBrushColor(QColor(230, 230, 230));
        // All twelve shapes are bound to the same handler name, so the tag is what carries the
        // zone number.
        sp->setTag(z);
        v->ordreEn(sp, QStringLiteral("SPZ1MouseDown"), true);
        QLabel* lz = rotul(sp, QString::number(z), QRect(0, 0, 36, 19), 8, true, Qt::AlignCenter,
                           QStringLiteral("LZ%1").arg(z));
        lz->setStyleSheet(QStringLiteral("color: black"));
        // The number label covers the whole shape, so it gets an order binding of its own.
        v->ordreEn(lz, QStringLiteral("LZ1MouseDown"), true);
        led(p, QStringLiteral("SPDetnovAlarmaZ%1").arg(z), QRect(58, 3, 14, 14));
        led(p, QStringLiteral("SPDetnovFalloZ%1").arg(z), QRect(106, 3, 14, 14));
        // Hidden until a line tells how many zones the panel has; Info_Central then shows the
        // first ones up to that count.
        p->hide();
    }
    QFrame* g = panell(v, QStringLiteral("PDetnovGeneral"), QRect(320, 28, 211, 268), silver);
    blocLamps(g, {{"SPDetnovProva", Tx::mark("Prueba")}, {"SPDetnovActivarSirenes", Tx::mark("Sirenas activadas")},
                  {"SPDetnovSilenciarSirenes", Tx::mark("Sirenas silenciadas")},
                  {"SPDetnovSilenciarCentral", Tx::mark("Central silenciada")},
                  {"SPDetnovFalloSistema", Tx::mark("Fallo sistema")},
                  {"SPDetnovFalloAlim", Tx::mark("Fallo alimentación")},
                  {"SPDetnovForaServei", Tx::mark("Fuera de servicio")},
                  {"SPDetnovSirenesTempo", Tx::mark("Sirenas temporizadas")},
                  {"SPDetnovSirenesFallo", Tx::mark("Fallo sirenas")}, {"SPDetnovServei", Tx::mark("En servicio")},
                  {"SPDetnovAlarma", Tx::mark("Alarma")}, {"SPDetnovAnullar", Tx::mark("Anulación")},
                  {"SPDetnovFallo", Tx::mark("Fallo")}},
              black, 4);
    QFrame* b = panell(v, QStringLiteral("PDetnovBotons"), QRect(8, 194, 304, 102), silver);
    struct B {
        const char* nom;
        const char* text;
        const char* handler;
    };
    const B botons[] = {{"BDetnovSilenciarCentral", Tx::mark("Silenciar central"), "BDetnovSilenciarCentralMouseDown"},
                        {"BDetnovSilenciarSirenes", Tx::mark("Silenciar sirenas"), "BDetnovSilenciarSirenesMouseDown"},
                        {"BDetnovActivarSirenes", Tx::mark("Activar sirenas"), "BDetnovActivarSirenesMouseDown"},
                        {"BDetnovReset", Tx::mark("Reset"), "PResetClick"}};
    // Lays the buttons out two by two: the fourth (i = 3) lands at x = 154, y = 53. The last
    // argument of ordreEn is true for the three MouseDown handlers and false for the reset, which
    // is a click.
    for (int i = 0; i < 4; ++i) {
        QLabel* l = boto(b, QString::fromLatin1(botons[i].nom), QString::fromUtf8(botons[i].text),
                         QRect(4 + (i % 2) * 150, 4 + (i / 2) * 49, 146, 45), 8);
        l->setProperty("korvelPanell", false);
        v->ordreEn(l, QString::fromLatin1(botons[i].handler), i < 3);
    }
    return v;
}

// One adapter serves the four models. The differences are in the constructor arguments: the model
// for decoding, the model name and operation name it answers to, and the function that builds its
// replica.
class TripletPanel : public PanelAdapter {
public:
    TripletPanel(const PanelContext& pc, ModelTriplet m, const char* model, const char* op, TripletView* (*fer)())
        : ctx_(pc.ctx), painter_(pc.painter), model_(m), nom_(QLatin1String(model)), op_(QLatin1String(op))
    {
        // Without a window no replica is built and `view_` stays null. Info_Central and Mostra
        // both check for this and do nothing to the display.
        if (!ctx_.window)
            return;
        view_ = static_cast<TripletView*>(substitueixVista(ctx_.window, fer()));
        // A view that comes back without a parent would have no owner and would be a top-level
        // window, so it is given to the window and kept hidden.
        if (!view_->parentWidget()) {
                view_->setParent(ctx_.window);
                view_->hide();
            }
    }

    bool handles(const QString& model) const override { return model == nom_; }
    // The result says whether the operation belonged to this panel. For another operation nothing
    // is changed.
    bool MostraPEstat(const QString& op, bool mostra) override
    {
        if (op != op_)
            return false;
        Mostra(mostra);
        return true;
    }

    // Decodes the line, then applies it in order: the CCD extras, the zone lamps, the general
    // lamps and last the blink request.
    void Info_Central(const QString&, const QString& line) override
    {
        const EstatTriplet e = decodeTriplet(model_, line);
        if (!view_)
            return;
        static const char* const noms[4][2] = {{"SLed%z1", "SLed%z2"}, {"SAlLZ%z", "SAvLZ%z"},
                                               {"SKLed%z1", "SKLed%z2"}, {"SPDetnovAlarmaZ%z", "SPDetnovFalloZ%z"}};
        // The rows are picked by the numeric value of the model, so the table must keep the order
        // of the ModelTriplet enum: inserting a model there means inserting a row here.
        const auto& n = noms[int(model_)];
        if (model_ == ModelTriplet::CCD) {
            posaText(view_->titol, e.versio);
            for (int z = 1; z <= 12; ++z)
                if (QWidget* p = ui(view_, QStringLiteral("PDetnovZ%1").arg(z)))
                    p->setVisible(z <= e.zonesVisibles);
            static const char* const generals[13] = {
                "SPDetnovProva", "SPDetnovActivarSirenes", "SPDetnovSilenciarSirenes", "SPDetnovSilenciarCentral",
                "SPDetnovFalloSistema", "SPDetnovFalloAlim", "SPDetnovForaServei", "SPDetnovSirenesTempo",
                "SPDetnovSirenesFallo", "SPDetnovServei", "SPDetnovAlarma", "SPDetnovAnullar", "SPDetnovFallo"};
            // The name order is the character order of the general part after the dash, so moving
            // a name would light the wrong lamp. Characters the line did not bring are -1 and are
            // skipped.
            for (int k = 0; k < 13; ++k)
                if (e.generals[k] >= 0)
                    aplicaLamp(view_, {QString::fromLatin1(generals[k]), e.generals[k], {}});
        }
        for (int z = 0; z < 12; ++z) {
            if (e.alarma[z] >= 0)
                aplicaLamp(view_, {nomZona(QString::fromLatin1(n[0]), z + 1), e.alarma[z], {}});
            if (e.fallo[z] >= 0)
                aplicaLamp(view_, {nomZona(QString::fromLatin1(n[1]), z + 1), e.fallo[z], {}});
        }
        for (const LampFixat& l : e.lamps)
            aplicaLamp(view_, l);
        // The painter is asked for at each line instead of being stored, and an empty function
        // gives a null pointer. The request holds just what this line asked for.
        reiniciaParpelleig(painter_ ? painter_() : nullptr, e.parpelleig);
    }

    // Applies visibility and the connected or offline look together, so a change of connection
    // state shows here when this is called again.
    void Mostra(bool mostra)
    {
        if (!view_)
            return;
        const bool offline = fora(ctx_.st.equipdesconnectat, ctx_.st.connex_korvel_Agui);
        switch (model_) {
        case ModelTriplet::Urano:
            posaColorFons(view_, offline ? grey : QColor(0, 128, 128));
            for (QFrame* p : panellsFills(view_)) {
                p->setVisible(mostra);
                const QString nm = p->objectName();
                if (mostra) {
                    const bool gran = nm.contains(QLatin1String("Panel")) || nm.contains(QLatin1String("PLed"))
                                      || nm.contains(QLatin1String("PUrano"));
                    // The mask is cut from the current size, so it is made anew each time the
                    // panel is shown. Names with "Panel", "PLed" or "PUrano" get corners of radius
                    // 30, the others 10.
                    p->setMask(arrodonit(p->size(), gran ? 60 : 20));
                }
                // This name list differs from the one above: "PFallo" panels are recoloured but
                // get the small corners, while "PUrano" ones get the large corners and keep their
                // own colours.
                if (nm.contains(QLatin1String("Panel")) || nm.contains(QLatin1String("PLed"))
                    || nm.contains(QLatin1String("PFallo"))) {
                    posaColorFons(p, offline ? QColor(215, 215, 215) : paleBlue);
                    posaColorLletra(p, offline ? grey : QColor(0, 128, 128));
                }
            }
            break;
        case ModelTriplet::Supra:
            posaColorFons(view_, offline ? buttonFace().lighter(110) : QColor(93, 93, 93));
            for (QFrame* p : panellsFills(view_)) {
                p->setVisible(mostra);
                posaColorLletra(p, white);
                posaColorFons(p, offline ? QColor(93, 93, 93) : grey);
            }
            break;
        case ModelTriplet::Komttech:
            mostraKorvel(this->view_, QStringLiteral("PKomttechOffline"), offline);
            break;
        case ModelTriplet::CCD: {
            const QColor c = offline ? QColor(93, 93, 93) : silver;
            posaColorFons(view_, c);
            for (QFrame* p : panellsFills(view_)) {
                p->setVisible(mostra);
                posaColorLletra(p, white);
                posaColorFons(p, c);
            }
            QWidget* avis = ui(view_, QStringLiteral("PDetnovOffline"));
            // Comes after the loop so that the banner's visibility and grey are the final values,
            // whatever the loop did to it.
            if (avis) {
                avis->setVisible(offline);
                posaColorFons(avis, grey);
                posaText(ui(view_, QStringLiteral("LDetnovOffline")),
                         offline ? Tx::tr("SIN   CONEXION") : QString());
            }
            break;
        }
        }
    }

private:
    static void mostraKorvel(QWidget* v, const QString& nom, bool on)
    {
        if (QWidget* w = ui(v, nom))
            w->setVisible(on);
    }

    // Held by reference, so the context must outlive the adapter. Its connection state is read
    // afresh on each Mostra.
    Context& ctx_;
    std::function<LedPainter*()> painter_;
    ModelTriplet model_;
    QString nom_, op_;
    // The widget belongs to its Qt parent, which may delete it first. QPointer then turns null and
    // the checks on `view_` hold.
    QPointer<TripletView> view_;
};

} // namespace

namespace {

using namespace colors;
using namespace leds;

LedRule rRed21(int, int code) { return s21(code, red); }
LedRule rRed12(int, int code) { return s12(code, red); }
LedRule rAmber312(int, int code) { return s312(code, amber); }
LedRule rAmber123(int, int code) { return s123(code, amber); }
LedRule rAmber2slow1fast(int, int code) { return s2slow1fast(code, amber); }
LedRule rAmber2slow(int, int code) { return s2slow(code, amber); }
LedRule rFalloAlim(int, int code)
{
    if (code == 0) return off();
    if (code >= 3) return steady(amber);
    if (code == 2) return slow(amber);
    if (code == 1) return fast(amber);
    return keep();
}
LedRule rFalloKomttech(int, int code)
{
    switch (code) {
    case 0: return off();
    case 3: return steady(hotLight());
    case 4: return steady(black);
    case 1: return slow(amber);
    case 2: return fast(amber);
    default: return keep();
    }
}
LedRule rFalloGeneralCCD(int slot, int code)
{
    if (code == 0) return off();
    if (code == 1) return steady(slot == 9 ? lime : slot == 10 ? red : amber);
    if (code == 2) return slow(slot == 10 ? red : amber);
    if (code == 3) return fast(slot == 10 ? red : amber);
    return keep();
}

// Urano keeps its codes; the other three start again from 0.
void resetUrano(const StatusReset& r)
{
    for (const char* n : {"PunterLedAlarmaUrano", "PunterLedFalloUrano"})
        r.colourTable(n, silver);
}
void resetSupra(const StatusReset& r)
{
    r.resetTable("PunterLedAlarmaSupra", silver);
    r.resetTable("PunterLedFalloSupra", silver);
}
void resetKomttech(const StatusReset& r)
{
    r.resetTable("PunterLedAlarmaKomttech", white);
    r.resetTable("PunterLedFalloKomttech", white);
}
void resetCCD(const StatusReset& r)
{
    r.resetTable("PunterLedAlarmaCCD", white);
    r.resetTable("PunterLedFalloCCD", white);
    r.resetTable("PunterLedFalloGeneralCCD", white);
}

} // namespace

void registerZoneTripletPanel(PanelRegistry& registry, const PanelContext& pc)
{
    registry.add(std::make_unique<TripletPanel>(pc, ModelTriplet::Urano, "Urano", "MostraPEstatUrano", vistaUrano));
    registry.add(std::make_unique<TripletPanel>(pc, ModelTriplet::Supra, "Supra", "MostraPEstatSupra", vistaSupra));
    registry.add(std::make_unique<TripletPanel>(pc, ModelTriplet::Komttech, "Komttech", "MostraPEstatKomttech",
                                                vistaKomttech));
    registry.add(std::make_unique<TripletPanel>(pc, ModelTriplet::CCD, "DetnovCCD", "MostraPEstatDetnovCCD",
                                                vistaCCD));
    registry.addStatus({.leds = {{"PunterLedAlarmaUrano", rRed21, offSilver},
                                 {"PunterLedFalloUrano", rAmber312, offSilver},
                                 {"SLedFalloAlim", rFalloAlim, offSilver},
                                 {"SLedFalloSirenes", rAmber123, offSilver},
                                 {"SLedZTest", rAmber2slow, offSilver}},
                        .reset = resetUrano,
                        .snapshot = {{7, "Urano", "MostraPEstatUrano", liniaPassword}},
                        .cloudNodes = {"Urano"}});
    registry.addStatus({.leds = {{"PunterLedAlarmaSupra", rRed21, offSilver},
                                 {"PunterLedFalloSupra", rAmber312, offSilver},
                                 {"SlSupraFalloAlim", rAmber2slow1fast, offSilver},
                                 {"SLSupraFalloSirenes", rAmber123, offSilver},
                                 {"SLSupraTest", rAmber2slow, offSilver}},
                        .reset = resetSupra,
                        .snapshot = {{11, "Supra", "MostraPEstatSupra", liniaPassword}}});
    registry.addStatus({.leds = {{"PunterLedAlarmaKomttech", rRed21, offWhite},
                                 {"PunterLedFalloKomttech", rFalloKomttech, offWhite},
                                 {"SKLedFalloAlim", rAmber2slow1fast, offWhite},
                                 {"SKLedFalloSirenes", rAmber123, offWhite},
                                 {"SKLedZTest", rAmber2slow, offWhite}},
                        .reset = resetKomttech,
                        .snapshot = {{13, "Komttech", "MostraPEstatKomttech", liniaPassword}}});
    registry.addStatus({.leds = {{"PunterLedAlarmaCCD", rRed12, offWhite},
                                 {"PunterLedFalloCCD", rAmber123, offWhite},
                                 {"PunterLedFalloGeneralCCD", rFalloGeneralCCD, offWhite}},
                        .reset = resetCCD,
                        .orders = {{"BDetnovSilenciarCentralMouseDown", Ordre::Zumbador},
                                   {"BDetnovSilenciarSirenesMouseDown", Ordre::Sirenes},
                                   {"BDetnovActivarSirenesMouseDown", Ordre::DisparSirenes, OrdreArg::Cap, "Activesir",
                                    nullptr, Tx::mark("Activar sirenas desde PC")},
                                   {"SPZ1MouseDown", Ordre::BotoZona, OrdreArg::Tag},
                                   {"LZ1MouseDown", Ordre::BotoZona, OrdreArg::Text}},
                        .snapshot = {{15, "DetnovCCD", "MostraPEstatDetnovCCD", liniaPassword}}});
}

} // namespace panels
} // namespace korvel
