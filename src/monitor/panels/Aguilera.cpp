// The Aguilera panels AE/SA and AE/C5: their state lines, their replicas and their
// order buttons.
#include "monitor/panels/Aguilera.h"
#include "monitor/panels/Panels.h"
#include "monitor/panels/SnapshotLines.h"

#include "config/Colors.h"
#include "config/PanelCatalog.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/LedPainter.h"
#include "monitor/PanelOrders.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QTextEdit>

namespace korvel {

namespace {

// Turns the text state lines of two panel models into what their on-screen replicas show. An AE/SA
// line is decoded into counts and zone texts that the panel object keeps, so that a new line and a
// click on a list button both redraw from the same stored state. An AE/C5 line is decoded into
// small codes left as tags on the widgets, and the LED step later reads those tags and does the
// painting. Widgets are found by object name, so the views have to be built before buttons are
// connected or lines shown. Registration at the end ties the panel, LED rules, reset and snapshot
// lines together.
const QColor kOliva(149, 149, 0);
const QColor kPlata(0xC0, 0xC0, 0xC0);
const QColor kGris(0x80, 0x80, 0x80);
const QColor kVerd(0x00, 0x80, 0x00);
const QColor kVermell(0xFF, 0x00, 0x00);
const QColor kGroc(0xFF, 0xFF, 0x00);
const QColor kLima(0x00, 0xFF, 0x00);

// Blank, non-numeric or out-of-range text counts as 0, so a damaged count reads as an empty list.
// " 12 " gives 12. A minus sign is accepted, which is why readers of the counts compare with > 0
// or <= 0 and not with zero alone.
int enter(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Two hexadecimal digits at `pos` (from 0); missing or not hexadecimal: 0.
int hex2(const QString& s, int pos)
{
    // Without this test mid() would hand back a single trailing digit, and "8" would be read as a
    // complete byte.
    if (pos + 2 > s.size())
        return 0;
    bool ok = false;
    const int v = s.mid(pos, 2).toInt(&ok, 16);
    // toInt also accepts a sign, so the two characters "-1" parse as a negative number; the second
    // condition turns that into 0.
    return ok && v >= 0 ? v : 0;
}

// The texts of one AE/SA list, stored untranslated and passed through Tx::of when shown.
// marcaProves tells whether an asterisk in an entry is read as a test mark.
struct DadesLlista {
    const char* capcalera;
    const char* etiqueta;
    bool marcaProves;
};
// Indexed by list number minus 1: alarm, fault, disconnection, test. kLlums, kBotonsLlista,
// kCaptionsLlista and the arrays of LiniaAESA follow the same order, so a change in one has to be
// made in the others.
const DadesLlista kLlistes[4] = {
    {Tx::mark(" ESTADO DE ALARMA: "), Tx::mark(" ZONA EN ALARMA"), true},
    {Tx::mark(" ESTADO DE AVERIA: "), Tx::mark(" ZONA EN AVERIA"), true},
    {Tx::mark(" ESTADO DE DESCONEXION: "), Tx::mark(" ZONA DESCONECTADA"), true},
    {Tx::mark(" ESTADO DE PRUEBAS: "), Tx::mark(" ZONA EN PRUEBA"), false},
};
const char* const kLlums[4] = {"SAguiLedsAlarma", "SAguiLedsAvaria", "SAguiLedsDesconnex", "SAguiLedsProva"};
// Object names are matched exactly, including the lower-case b of the second one; the constructor
// of AguileraPanel and resetAguilera repeat these spellings.
const char* const kBotonsLlista[4] = {"BBAguiAlarma", "BbAguiAvaria", "BBAguiDesconnec", "BBAguiProva"};
const char* const kCaptionsLlista[4] = {Tx::mark("ALARMA"), Tx::mark("AVERIA"), Tx::mark("DESCONEC."),
                                        Tx::mark("PRUEBA")};

// Sets three palette roles because buttons, labels and text editors each take their text colour
// from a different one. Null is accepted, so the result of a lookup can be passed straight in.
void colorLletra(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// The cast gives null both for a null pointer and for a widget of another class, and in either
// case nothing is painted.
void llum(QWidget* w, const QColor& c)
{
    if (auto* l = qobject_cast<LedShape*>(w))
        l->setBrushColor(c);
}

// Draws the 20 by 20 picture of an order button in code. The numbers are those of the image column
// in construeixAEC5; a number other than 3 to 6 gets the bell with waves.
QPixmap imatgeOrdre(int n)
{
    QPixmap px(20, 20);
    // A new pixmap has undefined contents, so it is cleared before drawing; transparency lets the
    // button show around the shape.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (n) {
    case 3:   // sirens silenced: a bell, crossed
        p.setBrush(QColor(0xFF, 0xC0, 0x00));
        p.drawEllipse(4, 3, 12, 12);
        p.drawRect(3, 13, 14, 3);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(2, 2, 18, 18);
        break;
    case 4:   // connect: a plug
        p.setBrush(QColor(0x40, 0x80, 0xFF));
        p.drawRect(5, 7, 10, 8);
        p.drawLine(8, 3, 8, 7);
        p.drawLine(12, 3, 12, 7);
        p.drawLine(10, 15, 10, 19);
        break;
    case 5:   // test: a tick
        p.setBrush(Qt::white);
        p.drawEllipse(2, 2, 16, 16);
        p.setPen(QPen(kVerd, 2));
        p.drawLine(6, 10, 9, 14);
        p.drawLine(9, 14, 15, 6);
        break;
    case 6:   // reset: a circular arrow
        p.setPen(QPen(Qt::blue, 2));
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: this arc
        // starts at 60 degrees and spans 300, leaving a gap where the short line forms the arrow
        // tip.
        p.drawArc(4, 4, 12, 12, 60 * 16, 300 * 16);
        p.drawLine(13, 3, 16, 6);
        break;
    default:  // 7, sound sirens: a bell with waves
        p.setBrush(QColor(0xFF, 0x40, 0x00));
        p.drawEllipse(5, 4, 10, 10);
        p.drawRect(4, 12, 12, 3);
        p.drawArc(1, 3, 4, 10, 90 * 16, 180 * 16);
        // Starting at -90 degrees and spanning 180 gives the right half of the ellipse, the mirror
        // image of the left half drawn just before.
        p.drawArc(15, 3, 4, 10, -90 * 16, 180 * 16);
        break;
    }
    return px;
}

// An empty name leaves the label unnamed, which suits captions that nobody looks up later. The
// parent owns the label.
QLabel* etiqueta(const QString& name, const QString& text, QWidget* parent, const QRect& r)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setGeometry(r);
    return l;
}

QFrame* panell(const QString& name, QWidget* parent, const QRect& r)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setGeometry(r);
    return f;
}

// Creates the AE/SA replica inside v. It does not check for earlier widgets other than the four
// LEDs, so a second run would duplicate the rest; construeixVistesAguilera prevents that by
// looking for LTitolAgui.
void construeixAESA(QWidget* v)
{
    // 539 is the right edge of the LED frame, 392 + 141 = 533, plus a margin of 6. A wider view
    // keeps its width, while the height is set outright.
    v->resize(std::max(v->width(), 539), 236);
    QFont negreta = v->font();
    negreta.setBold(true);
    QLabel* titol = etiqueta(QStringLiteral("LTitolAgui"), QString::fromUtf8(Tx::mark("CENTRAL AGUILERA")), v,
                             QRect(6, 4, 527, 22));
    titol->setAlignment(Qt::AlignCenter);
    titol->setFont(negreta);
    colorLletra(titol, Qt::black);
    posaColorFons(titol, kGris);

    QFrame* info = panell(QStringLiteral("PAguiInfo"), v, QRect(6, 30, 380, 158));
    posaColorFons(info, Qt::black);
    QLabel* cap = etiqueta(QStringLiteral("LAguiInfo"), QString(), info, QRect(4, 3, 372, 18));
    cap->setFont(negreta);
    colorLletra(cap, Qt::black);
    auto* memo = new QTextEdit(info);
    memo->setObjectName(QStringLiteral("MAguiInfo"));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setGeometry(4, 22, 372, 132);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Stays hidden until mostraLlista has a list to put in it.
    memo->hide();

    QFrame* leds = panell(QStringLiteral("PAguiLeds"), v, QRect(392, 30, 141, 158));
    for (int i = 0; i < 4; ++i) {
        const QString nom = QString::fromLatin1(kLlums[i]);
        // An LED that already exists under v is reused and moved into the frame; a new one is made
        // only when the lookup finds none.
        LedShape* l = ui<LedShape>(v, nom);
        if (!l)
            l = new LedShape(nom, leds);
        // Changing the parent of a QWidget hides it, hence the show() a few lines below.
        l->setParent(leds);
        l->setGeometry(8, 14 + i * 36, 16, 16);
        l->setBrushColor(kPlata);
        l->show();
        auto* b = new QPushButton(QString::fromUtf8(kCaptionsLlista[i]), leds);
        b->setObjectName(QString::fromLatin1(kBotonsLlista[i]));
        // Rows are 36 apart, and LED and button share a centre line: in row 0 the LED runs from 14
        // to 30 and the button from 8 to 36, both centred on 22.
        b->setGeometry(30, 8 + i * 36, 104, 28);
        colorLletra(b, kGris);
    }

    const struct { const char* name; const char* caption; PanelOrders::Handler h; } ordres[] = {
        {"SBSilenci", Tx::mark("SILENCIO"), &PanelOrders::SBSilenciClick},
        {"SBReposicio", Tx::mark("REPOSICION"), &PanelOrders::SBReposicioClick},
        {"SBRearme", Tx::mark("REARME"), &PanelOrders::SBRearmeClick},
    };
    int x = 6;
    for (const auto& o : ordres) {
        auto* b = new QPushButton(QString::fromUtf8(o.caption), v);
        b->setObjectName(QString::fromLatin1(o.name));
        b->setGeometry(x, 196, 172, 32);
        b->setFont(negreta);
        PanelOrders::bindClick(b, o.h);
        // Button width 172 plus a gap of 5, so the three start at 6, 183 and 360.
        x += 177;
    }

    // This label and the two after it overlap the list and LED frames. Later siblings are stacked
    // on top in Qt, so they are created after the frames, and they start hidden.
    QLabel* proces = etiqueta(QStringLiteral("LAguiProces"), QString::fromUtf8(Tx::mark("  PROCESO EN CURSO")), v,
                              QRect(6, 70, 527, 26));
    QFont gran = negreta;
    gran.setPointSize(14);
    proces->setFont(gran);
    proces->hide();
    QLabel* esperi = etiqueta(QStringLiteral("LAguiEsperi"),
                              QString::fromUtf8(Tx::mark("  Espere un momento, por favor ...")), v,
                              QRect(6, 104, 527, 24));
    esperi->setFont(negreta);
    esperi->hide();
    QLabel* tele = etiqueta(QStringLiteral("LTelecontrolAgui"), kCentralEnTelecontrol, v, QRect(6, 150, 527, 30));
    tele->setAlignment(Qt::AlignCenter);
    tele->setFont(gran);
    tele->hide();
}

// Lays out the AE/C5 replica. Unlike the AE/SA one, its status LEDs and zone widgets are not
// created here: they are looked up in v, moved into place, and skipped when absent. Captions,
// order frames and their pictures are new, so this must run once per view.
void construeixAEC5(QWidget* v)
{
    v->resize(std::max(v->width(), 539), 236);
    posaColorFons(v, kPlata);
    QFont petita = v->font();
    petita.setPointSize(7);
    const char* const leds[7] = {"SEstatAlarma", "SEstatAvaria", "SEstatSirenes", "SEstatRetard",
                                 "SEstatDescon", "SEstatProva", "SEstat220"};
    const char* const textos[7] = {Tx::mark("ALARMA"),      Tx::mark("AVERIA"), Tx::mark("  SIRENAS"),
                                   Tx::mark("RETARDO SALIDAS"), Tx::mark("DESCONEXION"), Tx::mark("PRUEBA"),
                                   Tx::mark("RED 230 V")};
    for (int i = 0; i < 7; ++i) {
        const int x = 4 + i * 76;
        // Each column is 76 wide and the LED 16, so an offset of 30 centres it above its caption.
        if (QWidget* l = ui(v, QString::fromLatin1(leds[i])))
            l->setGeometry(x + 30, 4, 16, 16);
        QLabel* t = etiqueta(QString(), QString::fromUtf8(textos[i]), v, QRect(x, 21, 76, 24));
        t->setFont(petita);
        t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        t->setWordWrap(true);
    }
    for (int j = 0; j < 16; ++j) {
        // Two rows of eight zones. For j = 10 the column is 2 and the row 1, giving x = 6 + 2 * 66
        // = 138 and y = 50 + 52 = 102.
        const int x = 6 + (j % 8) * 66, y = 50 + (j / 8) * 52;
        const QString n = QString::number(j + 1);
        // Zones 5 and 16 have a lower-case z in their object names. Info_Central_AEC5 makes the
        // same distinction, and the two have to agree or those numbers would no longer be found.
        const QString num = j == 4 ? QStringLiteral("Pzona5") : j == 15 ? QStringLiteral("Pzona16") : QStringLiteral("PZona") + n;
        if (QWidget* w = ui(v, num))
            w->setGeometry(x, y, 28, 18);
        if (QWidget* w = ui(v, QStringLiteral("IZona") + n))
            w->setGeometry(x + 32, y, 18, 18);
        if (QWidget* w = ui(v, QStringLiteral("SZona") + n))
            w->setGeometry(x + 6, y + 24, 14, 14);
        if (QWidget* w = ui(v, QStringLiteral("SSZona") + n))
            w->setGeometry(x + 34, y + 24, 14, 14);
    }
    // These two serve as picture sources: AguileraLeds copies their pixmaps into the zone
    // pictures, so they are hidden and must not be deleted.
    for (const char* n : {"IDetector", "IPulsador"})
        if (QWidget* w = ui(v, QString::fromLatin1(n)))
            w->hide();

    // The image number selects the drawing in imatgeOrdre and also forms the object name, such as
    // Image3; 0 means a button without a picture.
    const struct { const char* name; const char* caption; int image; PanelOrders::Handler h; } ordres[] = {
        {"PSirenes", Tx::mark("SILENCIAR SIRENAS    "), 3, &PanelOrders::PSirenesClick},
        {"PZumbador", Tx::mark("SILENCIAR ZUMBADOR  "), 0, &PanelOrders::SBSilenciClick},
        {"PConnectar", Tx::mark("CONECTAR DESCONECTAR"), 4, &PanelOrders::PConnectarClick},
        {"PProva", Tx::mark("       PRUEBA AVANCE"), 5, &PanelOrders::PProvaClick},
        {"PReset", Tx::mark("RESET"), 6, &PanelOrders::PResetClick},
        {"PDisparSirenes", Tx::mark("DISPARO SIRENAS      "), 7, &PanelOrders::PDisparSirenesClick},
    };
    QFont negreta = v->font();
    negreta.setBold(true);
    QFont boto = v->font();
    boto.setPointSize(8);
    for (int i = 0; i < 6; ++i) {
        const auto& o = ordres[i];
        // Three buttons per row: i = 4 falls in column 1 of the second row, at x = 6 + 177 = 183
        // and y = 160 + 37 = 197.
        const QRect r(6 + (i % 3) * 177, 160 + (i / 3) * 37, 172, 32);
        QFrame* p = panell(QString::fromLatin1(o.name), v, r);
        QLabel* t = etiqueta(QString(), QString::fromUtf8(o.caption), p, QRect(28, 2, r.width() - 30, r.height() - 4));
        t->setFont(boto);
        // The caption covers most of the frame, so mouse events have to pass through it to reach
        // the click handler bound to the frame.
        t->setAttribute(Qt::WA_TransparentForMouseEvents);
        PanelOrders::bindClick(p, o.h);
        if (o.image) {
            QLabel* img = etiqueta(QStringLiteral("Image%1").arg(o.image), QString(), v,
                                   QRect(r.left() + 4, r.top() + 6, 20, 20));
            img->setPixmap(imatgeOrdre(o.image));
            // The picture is a child of the view, not of the frame, and lies on top of it. A click
            // there does not reach the frame, so it needs the same handler itself.
            PanelOrders::bindClick(img, o.h);
        }
    }
    QLabel* tele = etiqueta(QStringLiteral("LTelecontrolAgui2"), kCentralEnTelecontrol, v, QRect(6, 100, 527, 30));
    tele->setAlignment(Qt::AlignCenter);
    QFont gran = negreta;
    gran.setPointSize(14);
    tele->setFont(gran);
    tele->hide();
}

} // namespace

// Builds the text of one zone slot. Zone "12" with text "HALL" becomes "0012  HALL"; a zone longer
// than four characters is not cut. Any zone containing 9999 becomes the fixed system text and its
// own text is dropped. The two spaces matter, because llistaAESA finds the test mark by them.
QString textSlotAESA(const QString& zona, const QString& text)
{
    if (zona.contains(QLatin1String("9999")))
        return kZonaSistema;
    return zona.rightJustified(4, u'0') + QStringLiteral("  ") + text;
}

// Reads four counts separated by bars, a colon, then four zone lists separated by bars, with
// entries split by semicolons. "2|0|0|0:12=HALL;15=*PASILLO|||" gives n[0] = 2 and the slots "0012
// HALL" and "0015  *PASILLO". value() returns an empty string for a missing part, so a short line
// yields zeros and empty slots.
LiniaAESA decodeAESA(const QString& line)
{
    LiniaAESA l;
    const QStringList parts = line.split(u':');
    const QStringList counts = parts.value(0).split(u'|');
    for (int i = 0; i < 4; ++i)
        l.n[i] = enter(counts.value(i));
    const QStringList llistes = parts.value(1).split(u'|');
    for (int i = 0; i < 4; ++i) {
        const QString llista = llistes.value(i);
        if (llista.isEmpty())
            continue;
        const QStringList entrades = llista.split(u';');
        for (int k = 0; k < 3 && k < entrades.size(); ++k) {
            const QString& e = entrades[k];
            // An empty entry leaves its slot blank but still uses up its position, so the entries
            // after it do not shift.
            if (e.isEmpty())
                continue;
            // Only the first equals sign separates zone from text; later ones stay in the text,
            // and an entry without one has a zone alone.
            const int eq = e.indexOf(u'=');
            l.zones[i][k] = eq < 0 ? textSlotAESA(e, QString()) : textSlotAESA(e.left(eq), e.mid(eq + 1));
        }
    }
    return l;
}

// Makes the heading and text of one list, numbered 1 to 4. A number outside that range returns an
// empty result, and a count of zero or less returns the heading alone.
LlistaAESA llistaAESA(const LiniaAESA& l, int llista)
{
    LlistaAESA r;
    if (llista < 1 || llista > 4)
        return r;
    const DadesLlista& d = kLlistes[llista - 1];
    const int n = l.n[llista - 1];
    const auto& s = l.zones[llista - 1];
    r.capcalera = Tx::of(d.capcalera) + QString::number(n) + Tx::tr(" zonas");
    if (n <= 0)
        return r;
    const QString etiqueta = Tx::of(d.etiqueta);
    // k is the position shown to the user and slot the place in the decoded array. They differ for
    // long lists, as only three entries are stored.
    auto linia = [&](int k, int slot) {
        QString t = u' ' + QString::number(k) + u'/' + QString::number(n) + etiqueta;
        QString sl = s[slot];
        if (d.marcaProves) {
            // The mark is an asterisk opening the entry's text, right after the two spaces from
            // textSlotAESA. "0015  *PASILLO" as second of two alarms prints " 2/2 ZONA EN ALARMA
            // (PRUEBAS)" and then "   0015  PASILLO". The test precedes the removal below, which
            // takes out every asterisk.
            if (sl.contains(QLatin1String("  *")))
                t += Tx::tr(" (PRUEBAS)");
            sl.remove(u'*');
        }
        // The test mark is read from the entry as received; only the program's own text is translated.
        if (sl == kZonaSistema)
            sl = Tx::of(kZonaSistema);
        r.memo << t << QStringLiteral("   ") + sl;
    };
    r.memo << QStringLiteral(" ");
    linia(1, 0);
    r.memo << QStringLiteral(" ");
    // The slots stand for the first, last but one and last entries: with n = 5 the lines are
    // numbered 1/5, 4/5 and 5/5. With n = 2 the second slot is already the last, and with n = 1
    // nothing follows the first.
    if (n == 2) {
        linia(2, 1);
    } else if (n > 2) {
        linia(n - 1, 1);
        r.memo << QStringLiteral(" ");
        linia(n, 2);
    }
    return r;
}

// Splits the line at the bars and reads field 0 as the interface state, field 2 as the seven
// status codes and field 3 as sixteen zone bytes in hexadecimal. Missing fields are taken as empty
// text.
LiniaAEC5 decodeAEC5(const QString& line)
{
    LiniaAEC5 r;
    const QStringList f = line.split(u'|');
    r.interficie = Hextoint(f.value(0));
    r.errorInterficie = (r.interficie & 0x20) != 0;
    const QString estat = f.value(2);
    for (int i = 0; i < 7; ++i) {
        int code = 0;
        // The length decides the format: fourteen characters are seven hexadecimal pairs, anything
        // else is one decimal digit per LED. "01000200000000" and "1020000" both give 1 for the
        // first LED, 2 for the third and 0 for the others.
        if (estat.size() == 14) {
            code = hex2(estat, 2 * i);
        } else if (i < estat.size() && estat[i].isDigit()) {
            code = estat[i].digitValue();
        }
        r.leds[i] = code;
        if (code == 2)
            r.parpelleigEstat = true;
    }
    const QString zones = f.value(3);
    for (int j = 0; j < 16; ++j) {
        const int b = hex2(zones, 2 * j);
        // Bit 0x80 has to be set for a zone to be decoded; otherwise the zone keeps the initial
        // values of LiniaAEC5. Byte 0xC5 gives lamp 1, second lamp 3, picture 2 and number 0; byte
        // 0xA2 gives lamp 2, second lamp 8, picture 1, number 1 and the blink flag.
        if (!(b & 0x80))
            continue;
        // 8 is steady silver in rZones, an LED that is visible but unlit, whereas 0 hides it.
        r.lamp[j] = 8;
        r.segona[j] = 8;
        // The steady bit is tested first, so it wins when both it and the blinking bit are set.
        // The second lamp below follows the same order with 0x04 and 0x08.
        if (b & 0x01) {
            r.lamp[j] = 1;
        } else if (b & 0x02) {
            r.lamp[j] = 2;
            r.parpelleigZones = true;
        }
        if (b & 0x04) {
            r.segona[j] = 3;
        } else if (b & 0x08) {
            r.segona[j] = 4;
            r.parpelleigZones = true;
        }
        // AguileraLeds shows the IDetector picture for 1 and the IPulsador picture for 2.
        r.imatge[j] = (b & 0x40) ? 2 : 1;
        r.numero[j] = (b & 0x20) ? 1 : 0;
    }
    return r;
}

// Each view is built if the window has it and a widget that its builder creates is still absent,
// so calling this again adds nothing.
void construeixVistesAguilera(QWidget* window)
{
    if (!window)
        return;
    if (QWidget* v = ui(window, QStringLiteral("PEstatAgui")); v && !ui(v, QStringLiteral("LTitolAgui")))
        construeixAESA(v);
    if (QWidget* v = ui(window, QStringLiteral("PEstatAgui2")); v && !ui(v, QStringLiteral("PSirenes")))
        construeixAEC5(v);
}

// With mostra true, hides the contents of the AE/C5 view and shows the remote-control label; with
// false, brings back what was visible before. The earlier visibility is kept on each child in the
// property telecontrolAmagat, whose mere presence means the child is currently hidden by this
// function.
void MostraPEstaAgui2(QWidget* window, bool mostra)
{
    QWidget* v = ui(window, QStringLiteral("PEstatAgui2"));
    if (!v)
        return;
    QWidget* tele = ui(v, QStringLiteral("LTelecontrolAgui2"));
    for (QObject* o : v->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == tele)
            continue;
        if (mostra) {
            if (w->property("telecontrolAmagat").isValid())
                continue;   // already hidden by an earlier call
            // isHidden tells whether the widget itself was hidden. isVisible would also be false
            // while a parent is hidden, and the child would then not be restored.
            w->setProperty("telecontrolAmagat", !w->isHidden());
            // QLabel derives from QFrame, so labels are excluded explicitly and only the plain
            // frames get rounded corners.
            if (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w)) {
                QPainterPath path;
                path.addRoundedRect(QRectF(w->rect()), 10, 10);
                w->setMask(QRegion(path.toFillPolygon().toPolygon()));
            }
            w->hide();
        } else {
            const QVariant abans = w->property("telecontrolAmagat");
            if (!abans.isValid())
                continue;
            // Setting an invalid QVariant removes the dynamic property, so that the next hide
            // records the visibility afresh.
            w->setProperty("telecontrolAmagat", QVariant());
            // Children that were hidden beforehand stay hidden.
            if (abans.toBool()) {
                w->show();
                w->update();
            }
        }
    }
    if (tele)
        tele->setVisible(mostra);
}

namespace panels {

// Builds the views first, since the list buttons are then looked up by name. The connections end
// with the buttons but capture this, so the panel object must live as long as the buttons can be
// clicked.
AguileraPanel::AguileraPanel(Context& ctx) : ctx_(ctx)
{
    construeixVistesAguilera(ctx_.window);
    if (QWidget* root = ctx_.window) {
        const struct { const char* name; int llista; } botons[] = {
            {"BBAguiAlarma", 1}, {"BbAguiAvaria", 2}, {"BBAguiDesconnec", 3}, {"BBAguiProva", 4}};
        for (const auto& b : botons)
            if (auto* pb = ui<QPushButton>(root, QString::fromLatin1(b.name)))
                QObject::connect(pb, &QPushButton::clicked, pb, [this, l = b.llista] { mostraLlista(l); });
    }
}

bool AguileraPanel::handles(const QString& model) const
{
    return model == QLatin1String("AESA") || model == QLatin1String("AEC5");
}

void AguileraPanel::Info_Central(const QString& model, const QString& line)
{
    if (model == QLatin1String("AESA"))
        Info_Central_AESA(line);
    else if (model == QLatin1String("AEC5"))
        Info_Central_AEC5(line);
}

// Forgets the last AE/SA line and goes back to the alarm list. Nothing is redrawn here.
void AguileraPanel::Inicialitza()
{
    aesa_ = LiniaAESA{};
    mostra_Agui_ = 1;
}

QWidget* AguileraPanel::w(const QString& name)
{
    // Looked up once: the window holds some two thousand controls.
    auto it = cache_.find(name);
    // A null entry is not taken as an answer but looked up again, so a widget created after the
    // first request is still found.
    if (it != cache_.end() && it.value())
        return it.value();
    QWidget* c = ui(ctx_.window, name);
    cache_.insert(name, c);
    return c;
}

// Stores the decoded line, lights the four LEDs and redraws the chosen list. The redraw comes last
// because, with the link state below 2, mostraLlista turns the LEDs just lit back to silver.
void AguileraPanel::Info_Central_AESA(const QString& infocentral)
{
    aesa_ = decodeAESA(infocentral);
    llum(w(QString::fromLatin1(kLlums[0])), aesa_.n[0] > 0 ? kVermell : kPlata);
    for (int i = 1; i < 4; ++i)
        llum(w(QString::fromLatin1(kLlums[i])), aesa_.n[i] > 0 ? kGroc : kPlata);
    mostraLlista(mostra_Agui_);
}

// Shows one list from the stored line, whether called by a button or by a new line. Numbers
// outside 1 to 4 are ignored.
void AguileraPanel::mostraLlista(int llista)
{
    QWidget* root = ctx_.window;
    if (!root || llista < 1 || llista > 4)
        return;
    const State& st = ctx_.st;
    auto* memo = qobject_cast<QTextEdit*>(w(QStringLiteral("MAguiInfo")));
    QWidget* info = w(QStringLiteral("PAguiInfo"));
    QWidget* titol = w(QStringLiteral("LTitolAgui"));
    QWidget* cap = w(QStringLiteral("LAguiInfo"));
    if (memo)
        memo->clear();
    // Below 2 the replica is blanked: no list, grey buttons, silver LEDs. The return comes before
    // the choice is recorded, so a click made in this state does not change which list appears
    // later.
    if (st.connex_korvel_Agui < 2) {
        posaColorFons(titol, kGris);
        posaColorFons(info, Qt::black);
        if (memo) {
            posaColorFons(memo, kGris);
            memo->hide();
        }
        posaText(cap, QString());
        for (const char* b : kBotonsLlista)
            colorLletra(w(QString::fromLatin1(b)), kGris);
        for (const char* l : kLlums)
            llum(w(QString::fromLatin1(l)), kPlata);
        return;
    }
    const QColor fons = st.equipdesconnectat ? kPlata : kOliva;
    posaColorFons(info, fons);
    posaColorFons(memo, fons);
    posaColorFons(titol, fons);
    const LlistaAESA l = llistaAESA(aesa_, llista);
    posaText(cap, l.capcalera);
    if (memo) {
        memo->setPlainText(l.memo.join(u'\n'));
        memo->show();
    }
    // Relights the LED of the shown list from the stored count, so a click after a blanking need
    // not wait for the next line.
    if (aesa_.n[llista - 1] > 0)
        llum(w(QString::fromLatin1(kLlums[llista - 1])), llista == 1 ? kVermell : kGroc);
    // Kept so that the next state line redraws the list the user chose, not the alarm list.
    mostra_Agui_ = llista;
    for (int i = 0; i < 4; ++i)
        colorLletra(w(QString::fromLatin1(kBotonsLlista[i])), i == llista - 1 ? kVerd : kGris);
}

// Decodes the line and leaves the codes as tags on the widgets; colours and visibility are worked
// out from them in AguileraLeds::paint. The interface box is the exception, written directly and
// only while the link state is exactly 2.
void AguileraPanel::Info_Central_AEC5(const QString& infocentral)
{
    const LiniaAEC5 l = decodeAEC5(infocentral);
    if (ctx_.st.connex_korvel_Agui == 2) {
        if (QWidget* box = w(QStringLiteral("REInterCentral"))) {
            posaText(box, l.errorInterficie ? Tx::tr("ERROR INTERFACE") : Tx::tr("INTERFACE OK"));
            posaColorFons(box, l.errorInterficie ? kVermell : kLima);
            colorLletra(box, l.errorInterficie ? colors::window() : colors::windowText());
            box->show();
        }
    }
    auto tag = [&](const QString& name, int code) {
        if (QWidget* c = w(name))
            c->setProperty("Tag", code);
    };
    const char* const leds[7] = {"SEstatAlarma", "SEstatAvaria", "SEstatSirenes", "SEstatRetard",
                                 "SEstatDescon", "SEstatProva", "SEstat220"};
    for (int i = 0; i < 7; ++i)
        tag(QString::fromLatin1(leds[i]), l.leds[i]);
    // Called after the tags are set and only if some status code asks for blinking; the callback
    // may be unset, hence the second condition. The zone callback below works the same way.
    if (l.parpelleigEstat && reiniciaLedEstat)
        reiniciaLedEstat();
    for (int j = 0; j < 16; ++j) {
        const QString n = QString::number(j + 1);
        tag(QStringLiteral("SZona") + n, l.lamp[j]);
        tag(QStringLiteral("SSZona") + n, l.segona[j]);
        tag(QStringLiteral("IZona") + n, l.imatge[j]);
        tag(j == 4 ? QStringLiteral("Pzona5") : j == 15 ? QStringLiteral("Pzona16") : QStringLiteral("PZona") + n,
            l.numero[j]);
    }
    if (l.parpelleigZones && reiniciaLedZones)
        reiniciaLedZones();
}

} // namespace panels

namespace panels {
namespace {

using namespace colors;
using namespace leds;

// Slot 0 is red, slot 6 lime and the rest yellow. Code 0 is off, 1 steady, 2 and above blinking,
// and a negative code leaves the LED as it is.
LedRule rEstat(int slot, int code)
{
    // The alarm and mains LEDs blink in their own colours, like the five others.
    const QColor c = slot == 0 ? red : slot == 6 ? lime : yellow;
    if (code == 0) return off();
    if (code == 1) return steady(c);
    if (code >= 2) return slow(c);
    return keep();
}

// Serves both LEDs of a zone, so the slot is not used: codes 1 and 2 are red, 3 and 4 yellow, with
// the even one of each pair blinking. paint hides an LED with code 0 before asking for a rule.
LedRule rZones(int, int code)
{
    switch (code) {
    case 0: return off();
    case 1: return steady(red);
    case 3: return steady(yellow);
    case 8: return steady(silver);
    case 2: return slow(red);
    case 4: return slow(yellow);
    default: return slow(silver);   // turns silver at the first blink phase and stays so
    }
}

const LedTableRule kEstat{"PunterLedEstat", rEstat, offSilver, true};
const LedTableRule kZones{"PunterLedZones", rZones, offSilver, true};

void colorFont(QWidget* w, const QColor& c)
{
    StatusReset::colorFont(w, c);
}

// LEDs carry their tag themselves, other widgets in a property that reads as 0 when never set. The
// pointer must not be null; callers test it first.
int tagOf(QWidget* w)
{
    if (auto* led = qobject_cast<LedShape*>(w))
        return led->tag();
    return w->property("Tag").toInt();
}

// The AE/C5 status LEDs on their own counter, then the zone LEDs (hidden at code 0), the
// zone pictures and the zone numbers.
class AguileraLeds : public LedStep {
public:
    // Looks the widgets up once so that paint need not search by name. The QPointers turn null if
    // a widget is destroyed, which is why paint tests each one.
    void bind(const LedPainter& p) override
    {
        estat_ = p.painted(kEstat);
        zones_ = p.painted(kZones).leds;
        imatges_ = p.table(QStringLiteral("PunterImatgeZones"));
        numeros_ = p.table(QStringLiteral("PunterNumZones"));
        detector_ = p.w(QStringLiteral("IDetector"));
        pulsador_ = p.w(QStringLiteral("IPulsador"));
    }

    void paint(LedPainter& p, LedPainter::Counters& c) override
    {
        p.paint(estat_, c.estat, c.rapid);
        if (p.tempsLedEstat == 0)
            p.tempsLedEstat = 6;

        for (size_t slot = 0; slot < zones_.size(); ++slot) {
            LedShape* led = zones_[slot];
            if (!led)
                continue;
            const int code = led->tag();
            if (code == 0) {
                led->setVisible(false);
                // Set to silver while hidden, so that the LED does not reappear in the colour of
                // an earlier state.
                led->setBrushColor(silver);
                continue;
            }
            led->setVisible(true);
            const LedRule r = kZones.rule(int(slot), code);
            if (r.act == LedAct::Steady)
                led->setBrushColor(r.color);
            else if (r.act == LedAct::Slow)
                LedPainter::blink(led, c.zones, silver, r.color);
        }
        for (size_t slot = 0; slot < imatges_.size(); ++slot) {
            QWidget* img = imatges_[slot];
            if (!img)
                continue;
            const int code = tagOf(img);
            if (code == 0) {
                img->setVisible(false);
                continue;
            }
            QWidget* src = code == 1 ? detector_.data() : pulsador_.data();
            const char* kind = code == 1 ? "IDetector" : "IPulsador";
            // The label remembers which picture it carries, so the pixmap is copied only when the
            // kind changes and not at each step.
            if (img->property("Imatge").toString() != QLatin1String(kind)) {
                img->setProperty("Imatge", QString::fromLatin1(kind));
                auto* dst = qobject_cast<QLabel*>(img);
                auto* from = qobject_cast<QLabel*>(src);
                if (dst && from)
                    dst->setPixmap(from->pixmap());
            }
            img->setVisible(true);
        }
        for (size_t slot = 0; slot < numeros_.size(); ++slot) {
            QWidget* num = numeros_[slot];
            if (!num)
                continue;
            // A marked zone reads ">5" in bold and the normal text colour, an unmarked one "5" in
            // grey. Text, colour and weight are each compared first, so a step without changes
            // does not touch the label.
            const bool marcat = tagOf(num) != 0;
            const QString text = (marcat ? QStringLiteral(">") : QString()) + QString::number(slot + 1);
            if (textDe(num) != text)
                posaText(num, text);
            const QColor col = marcat ? windowText() : grayText();
            if (num->palette().color(QPalette::WindowText) != col)
                colorFont(num, col);
            if (num->font().bold() != marcat) {
                QFont f = num->font();
                f.setBold(marcat);
                num->setFont(f);
            }
        }
    }

private:
    LedPainter::Painted estat_;
    std::vector<QPointer<LedShape>> zones_;
    std::vector<QPointer<QWidget>> imatges_, numeros_;
    QPointer<QWidget> detector_, pulsador_;
};

// The AE/SA block at rest; the AE/C5 status LEDs grey, its zone LEDs and pictures hidden.
void resetAguilera(const StatusReset& r)
{
    // The reset works on widgets alone; the line stored in AguileraPanel is left as it was.
    if (QWidget* m = r.w("MAguiInfo")) {
        posaText(m, QString());
        m->hide();
        StatusReset::posaGris(m);
    }
    if (QWidget* p = r.w("PAguiInfo"))
        posaColorFons(p, black);
    StatusReset::posaGris(r.w("LTitolAgui"));
    const struct { const char* name; const char* caption; } llistes[] = {
        {"BBAguiAlarma", Tx::mark("Alarma")}, {"BbAguiAvaria", Tx::mark(" Avería")},
        {"BBAguiDesconnec", Tx::mark(" Desconexión")}, {"BBAguiProva", Tx::mark(" Prueba")}};
    for (const auto& b : llistes)
        if (QWidget* x = r.w(b.name)) {
            posaText(x, Tx::of(b.caption));
            colorFont(x, colors::grey);
        }
    if (QWidget* l = r.w("LAguiInfo"))
        posaText(l, QString());
    for (const char* n : {"SAguiLedsAlarma", "SAguiLedsAvaria", "SAguiLedsDesconnex", "SAguiLedsProva"})
        StatusReset::colorLed(r.w(n), silver);

    r.colourTable("PunterLedEstat", resetGrey);
    // Hides without clearing tags, so a later paint shows again any zone LED whose tag is not
    // zero.
    r.forTable("PunterLedZones", [](QWidget* x) { x->hide(); });
    r.forTable("PunterImatgeZones", [](QWidget* x) { x->hide(); });
}

// Rebuilds from a snapshot the line that decodeAESA reads: four counts, a colon, four zone lists.
// The decoder goes by position, so the order of the names matters.
QString liniaAESA(const SnapshotValue& v)
{
    return uneixValors(v, {"numAlarm", "numFault", "numDisconn", "numTest"}) + u':'
           + uneixValors(v, {"zonesAlarm", "zonesFault", "zonesDisconn", "zonesTest"});
}

// The second value is not used by decodeAEC5 but holds its place, keeping the status codes at
// field 2 and the zone bytes at field 3.
QString liniaAEC5(const SnapshotValue& v)
{
    return uneixValors(v, {"pollingENQ", "sirenbuzzer", "AE-C5_centralStat", "AE-C5_zonesStat"});
}

// An AE/SA panel whose link drops shows its alarm list again.
bool alarmaAESA(const QString& central)
{
    // The result of the catalogue lookup is used directly, so the catalogue has to contain an AESA
    // entry.
    return catalog::model(QStringLiteral("AESA"))->matches(central);
}

} // namespace

// Registers the panel object that handles state lines, and separately the status side: LED rules,
// step, reset and snapshot builders. step is a factory that returns a new AguileraLeds at each
// call. The named initialisers have to follow the order in which the structure declares its
// members.
void registerAguilera(PanelRegistry& registry, const PanelContext& pc)
{
    registry.add(std::make_unique<AguileraPanel>(pc.ctx));
    registry.addStatus({.leds = {kEstat, kZones},
                        .step = [] { return std::make_unique<AguileraLeds>(); },
                        .reset = resetAguilera,
                        .snapshot = {{3, "AESA", "", liniaAESA}, {4, "AEC5", "", liniaAEC5}},
                        .cloudNodes = {"AE-SA", "AE-C5"},
                        .alarmOnLinkLost = alarmaAESA});
}
} // namespace panels

} // namespace korvel
