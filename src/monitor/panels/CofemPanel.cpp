// Cofem panels: CLVR / K-CONECTA and Zafir. Decoders, replicas and adapters.
#include "monitor/panels/CofemPanel.h"
#include "monitor/panels/Panels.h"
#include "monitor/PanelOrders.h"
#include "monitor/panels/SnapshotLines.h"
#include "monitor/LedPainter.h"

#include "config/Colors.h"
#include "config/InfoTexts.h"
#include "core/Context.h"
#include "core/ui/FormTexts.h"
#include "core/Helpers.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/ReplicaKit.h"
#include "monitor/StatusParser.h"

#include <QFontDatabase>
#include <QLocale>
#include <QPointer>
#include <QTextEdit>
#include <memory>

namespace korvel {

namespace {
// Reads one character as a lamp code. A position past the end or a character that is not a digit
// gives 0, so short lines need no length check in the decoders. The index must not be negative.
int digit(const QString& s, int i)
{
    return i < s.size() && s[i].isDigit() ? s[i].digitValue() : 0;
}
} // namespace

// Maps a zone code to its three lamp codes and the blink restart flag. 0x00 sets explicit zeros,
// while an unlisted code returns a default-built value; keep the two cases apart, since posaTags
// writes codes from 0 up and skips negative ones. Of the listed codes, 0x11 alone sets the flag.
ZonaCofem zonaCofem(int codi)
{
    switch (codi) {
    case 0x00: return {0, 0, 0, false};
    case 0x11: return {0, 0, 2, true};
    case 0x12: return {0, 0, 1, false};
    case 0x13: return {2, 0, 2, false};
    case 0x14: return {1, 0, 2, false};
    case 0x8B: return {0, 1, 0, false};
    case 0x8C: return {0, 2, 0, false};
    case 0xA7: return {2, 0, 0, false};
    case 0xA9: return {1, 0, 0, false};
    default: return {};
    }
}

// Field 0 holds one digit per status lamp and field 1 two hex characters per zone, with no
// separator. In "001000000|13A9", zone 1 gets code 0x13 and zone 2 gets 0xA9.
EstatCofem decodeCofem(const QString& line)
{
    const QStringList f = line.split(u'|');
    const QString estat = campBarra(f, 0);
    const QString zones = campBarra(f, 1);
    EstatCofem r;
    // Read before the loop because lamp 7 depends on it: a 1 in position 2 forces lamp 7 to 2
    // whatever its own digit says. "001000000" therefore gives 0,0,1,0,0,0,0,2,0.
    const int bateria = digit(estat, 2);
    for (int i = 0; i < 9; ++i)
        r.estat[i] = (i == 7 && bateria == 1) ? 2 : digit(estat, i);
    for (int z = 0; z < 12; ++z) {
        const ZonaCofem c = zonaCofem(int(Hextoint(zones.mid(2 * z, 2))));
        r.alarma[z] = c.alarma;
        r.avaria[z] = c.avaria;
        r.prova[z] = c.prova;
        // One zone is enough to raise the flag for the whole line, and later zones cannot clear
        // it.
        r.reiniciZones = r.reiniciZones || c.reinici;
    }
    return r;
}

// A name containing "CLVR" anywhere selects the first pair; any other name, even an empty one,
// selects K-CONECTA. The five leading spaces bring "CLVR" to the nine characters of the other
// name. The title is only marked here and is translated with Tx::of when displayed.
NomCofem nomCofem(const QString& central)
{
    if (central.contains(QLatin1String("CLVR")))
        return {QStringLiteral("     CLVR"), QString::fromUtf8(Tx::mark("CENTRAL DE INCENDIOS CLVR"))};
    return {QStringLiteral("K-CONECTA"), QString::fromUtf8(Tx::mark("CENTRAL DE INCENDIOS K-CONECTA"))};
}

// The table is built on the first call and then shared, so the returned reference stays valid. Its
// size is part of the type and must follow the number of rows. A code added here must also fall in
// a section of seccioZafir, or decodeZafir will not list it.
const std::array<EntradaZafir, 42>& VLETaulaZafir()
{
    static const std::array<EntradaZafir, 42> t = {{
        {"A0", "rsZAlarmaSensor"}, {"A4", "rsZAlarmaTec"}, {"A5", "rsZAlarmaEsclau"}, {"A6", "rsZAlarmaTemp"},
        {"A7", "rsZAlarmaFum"}, {"A8", "rsZAlarmaPolEsc"}, {"A9", "rsZAlarmaPol"}, {"AA", "rsZAlarmaPol2"},
        {"AB", "rsZAlarmaProvaInc"}, {"AC", "rsZAlarmaProvaNoConf"},
        {"21", "rsZAvComRepe"}, {"22", "rsZAvComCentral"}, {"23", "rsZAvComCont"}, {"24", "rsZAvComModulRemot"},
        {"25", "rsZAvComModul"}, {"27", "rsZAvComModulXarxa"}, {"30", "rsZAvCarBat"}, {"31", "rsZAvBatAv"},
        {"32", "rsZAvBat"}, {"33", "rsZAvBatDes"}, {"34", "rsZAvBatSobre"}, {"35", "rsZAvBaixaTen"},
        {"36", "rsZAvSobreTen"}, {"37", "rsZAvNoAlim"}, {"38", "rsZAvSort30V"}, {"79", "rsZAvCurtcircuit"},
        {"80", "rsZAvSensor"}, {"81", "rsZAvBrut"}, {"82", "rsZAvBucleObert"}, {"83", "rsZAvConsumBucle"},
        {"84", "rsZAvPuntNo"}, {"86", "rsZAvKMAYCurt"}, {"87", "rsZAvKMAYObert"}, {"88", "rsZAMSTAYCurt"},
        {"89", "rsZAvMSTAYObert"}, {"8A", "rsZAvTec"}, {"8B", "rsZAvReleObert"}, {"8C", "rsZAvReleCurt"},
        {"8D", "rsZAvReleNoActiu"}, {"8E", "rsZAvRele24V"},
        {"12", "rsPuntAnullat"}, {"13", "rsZonaAnul"},
    }};
    return t;
}

// Linear search with an exact, case-sensitive match: "A0" is found, "a0" is not. An unknown code
// gives an empty text. The resource is looked up on every call, so no text is cached here.
QString textZafir(const QString& codi)
{
    for (const EntradaZafir& e : VLETaulaZafir())
        if (codi == QLatin1String(e.codi))
            return GetNamedResourceString(QString::fromLatin1(e.recurs));
    return {};
}

namespace {
enum class Seccio { Alarmes, Avaries, Reles, Anulades, Cap };

// Chooses the display section from the code alone, without consulting the table. Codes that fit no
// section return Cap, which matches no row of the section list, so decodeZafir drops their
// records.
Seccio seccioZafir(const QString& codi)
{
    if (codi.startsWith(u'A'))
        return Seccio::Alarmes;
    // Both limits are excluded, so the range is 0x21 to 0x8A and stops just before the relay
    // codes. It also takes codes the table lacks, such as "28": these are listed with their
    // position but an empty text.
    const qint64 v = Hextoint(codi);
    if (v > 0x20 && v < 0x8B)
        return Seccio::Avaries;
    if (codi == QLatin1String("8B") || codi == QLatin1String("8C") || codi == QLatin1String("8D")
        || codi == QLatin1String("8E"))
        return Seccio::Reles;
    if (codi == QLatin1String("12") || codi == QLatin1String("13"))
        return Seccio::Anulades;
    return Seccio::Cap;
}

// Pads without cutting: 7 becomes "007" and 255 stays "255". The callers pass two hex digits, so
// three places are enough.
QString pad3(qint64 v)
{
    return QString::number(v).rightJustified(3, u'0');
}
} // namespace

// Builds the lamp codes and the finished display lines. Field 1 is a run of six-character records:
// code, loop and point, two characters each. A given `text` function replaces textZafir as the
// source of event names.
EstatZafir decodeZafir(const QString& line, const std::function<QString(const QString&)>& text)
{
    const QStringList f = line.split(u'|');
    const QString estat = campBarra(f, 0);
    const QString events = campBarra(f, 1);
    EstatZafir r;
    for (int i = 0; i < 6; ++i)
        r.leds[i] = digit(estat, i);
    struct Def {
        Seccio s;
        const char* titol;
        const char* treu;
    };
    // Row order is the order on the display. The third member is the word to take out of each
    // event text because the heading already says it; null leaves the text whole.
    static const Def seccions[] = {
        {Seccio::Alarmes, Tx::mark("ALARMAS                                     TIPO:"), Tx::mark("Alarma")},
        {Seccio::Avaries, Tx::mark("AVERIAS                                      TIPO:"), Tx::mark("Avería")},
        {Seccio::Reles, Tx::mark("DISPARO                                      RELE:"), Tx::mark("Avería Relé")},
        {Seccio::Anulades, Tx::mark("ANULADA                                     TIPO:"), nullptr},
    };
    const QLocale locale;
    // The table texts are in the program's language, and so is the word taken out of them.
    const QString bucleText = Tx::tr(" Bucle  "), zonaText = Tx::tr(" Zona   ");
    const QString puntText = Tx::tr(" Punto "), iPuntText = Tx::tr("  Punto ");
    // The records are scanned again for each section, which groups the lines by section while
    // keeping the order of arrival inside each one. Numbering restarts at 1 with every section.
    for (const Def& d : seccions) {
        int n = 0;
        for (int i = 0; i < events.size(); i += 6) {
            const QString rec = events.mid(i, 6);
            const QString codi = rec.left(2);
            if (seccioZafir(codi) != d.s)
                continue;
            // Loop and point are hexadecimal in the record but decimal on the display: "A00A10" is
            // loop 10, point 16.
            const qint64 bucle = Hextoint(rec.mid(2, 2));
            const qint64 punt = Hextoint(rec.mid(4, 2));
            QString t = text ? text(codi) : textZafir(codi);
            // The heading waits for the first matching record, so a section without events prints
            // nothing. The blank line goes between sections and not above the first.
            if (n == 0) {
                if (!r.linies.isEmpty())
                    r.linies << QStringLiteral(" ");
                r.linies << Tx::tr(d.titol);
            }
            ++n;
            if (d.treu) {
                // A table text left in Spanish loses the Spanish word.
                t.remove(QString::fromUtf8(d.treu));
                // Removal is case-sensitive and must come before the upper-casing below, which
                // would hide the word. It leaves the neighbouring spaces: "Alarma sensor" ends up
                // as " SENSOR".
                t.remove(Tx::tr(d.treu));
            }
            t = locale.toUpper(t);
            const QString num = QString::number(n).rightJustified(2, u'0');
            // Code 13 concerns a zone, so its loop number is captioned as one: "130300" starts
            // with "01 Zona   003" in Spanish. Code 12 keeps the loop caption.
            const QString& bucle3 = d.s == Seccio::Anulades && codi == QLatin1String("13") ? zonaText : bucleText;
            QString l;
            // A loop above 20 counts as no position, and its point is dropped too; so "370000"
            // shows just the number and the text. Testing this first lets the branches below
            // assume a loop from 0 to 20 and, when the loop is 0, a point other than 0.
            if (bucle > 20 || (bucle == 0 && punt == 0))
                l = num + QString(49, u' ') + t;
            else if (punt == 0)
                l = num + bucle3 + pad3(bucle) + QString(28, u' ') + t;
            else if (bucle == 0)
                l = num + puntText + pad3(punt) + QString(28, u' ') + t;
            else
                l = num + bucle3 + pad3(bucle) + iPuntText + pad3(punt) + QString(7, u' ') + t;
            r.linies << l;
        }
    }
    return r;
}

namespace panels {
namespace {

using namespace colors;

// The CLVR / K-CONECTA front: title, nine captioned status lamps, twelve zones of three
// lamps, and the three order buttons.
class CofemView : public ReplicaView {
public:
    // Builds the whole front once. The object names given to the lamps are the link to
    // CofemPanel::Info_Central, which addresses them by the same strings, so a name must be
    // changed in both places.
    CofemView() : ReplicaView(QStringLiteral("PEstatCofem"))
    {
        resize(539, 300);
        posaColorFons(this, buttonShadow());
        // The view's own frame is the front's outline.
        setFrameShape(QFrame::Box);
        setLineWidth(2);
        nom_ = rotul(this, QString(), QRect(12, 8, 110, 18), 10, true, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("LCofemNom"));
        titol_ = rotul(this, QString(), QRect(130, 8, 300, 18), 9, true, Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("LCentralCofemNom"));
        static const char* const estat[9][2] = {
            {"SLAlarma", Tx::mark("ALARMA")}, {"SL220V", Tx::mark("Red")}, {"SLBateria", Tx::mark("Batería")},
            {"SLAvGen", Tx::mark("Avería general")}, {"SLAvAli", Tx::mark("Av. alimentación")},
            {"SLReSir", Tx::mark("Relé Sirena")}, {"SLReAva", Tx::mark("Relé Avería")},
            {"SLAvBat", Tx::mark("Avería batería")}, {nullptr, nullptr}};
        // Stops at eight because the ninth lamp, SLSilenSir, is created inside the siren button
        // further down. Lamps run four to a row: i = 5 lands in column 1, row 1, at x 142, y 56.
        for (int i = 0; i < 8; ++i) {
            const int x = 12 + (i % 4) * 130, y = 34 + (i / 4) * 22;
            led(this, QString::fromLatin1(estat[i][0]), QRect(x, y + 2, 14, 14));
            rotul(this, QString::fromUtf8(estat[i][1]), QRect(x + 18, y, 108, 18), 8);
        }
        // Zones: a caption row, then twelve numbered rows in two columns.
        for (int c = 0; c < 2; ++c) {
            // The second block starts 262 pixels to the right, the same step the zone rows use
            // below; change both together.
            const int x = 12 + c * 262;
            rotul(this, QString::fromUtf8(Tx::mark("ZONA")), QRect(x, 82, 34, 16), 7, true);
            rotul(this, QString::fromUtf8(Tx::mark("ALARMA")), QRect(x + 36, 82, 50, 16), 7, true, Qt::AlignCenter);
            rotul(this, QString::fromUtf8(Tx::mark("AVERIA")), QRect(x + 88, 82, 50, 16), 7, true, Qt::AlignCenter);
            rotul(this, QString::fromUtf8(Tx::mark("PRUEBA/ANULADO")), QRect(x + 140, 82, 104, 16), 7, true,
                  Qt::AlignCenter);
        }
        for (int z = 1; z <= 12; ++z) {
            // Six zones per column: zone 8 gives x 274 and y 122, the second row of the right
            // column.
            const int x = 12 + ((z - 1) / 6) * 262, y = 100 + ((z - 1) % 6) * 22;
            rotul(this, QString::number(z), QRect(x, y, 30, 18), 8, true, Qt::AlignCenter);
            // The offsets 54, 106 and 185 centre the 14-pixel lamps under their captions; the
            // first caption, for example, spans 36 to 86, with its middle at 61.
            led(this, QStringLiteral("SAL%1").arg(z), QRect(x + 54, y + 2, 14, 14));
            led(this, QStringLiteral("SAV%1").arg(z), QRect(x + 106, y + 2, 14, 14));
            led(this, QStringLiteral("STE%1").arg(z), QRect(x + 185, y + 2, 14, 14));
        }
        // Buttons.
        QLabel* reset =
            boto(this, QStringLiteral("BBCofemReset"), QString::fromUtf8(Tx::mark("Reset")), QRect(12, 240, 120, 40), 8);
        ordreEn(reset, QStringLiteral("SBRearmeClick"));
        QLabel* zum = boto(this, QStringLiteral("BBCofemSilenciarZumbador"),
                           QString::fromUtf8(Tx::mark("Silenciar zumbador")), QRect(144, 240, 150, 40), 8);
        ordreEn(zum, QStringLiteral("SBSilenciClick"));
        silen_ = boto(this, QStringLiteral("PCofemSilenciarSirenes"), QString(), QRect(306, 240, 200, 40), 8);
        silen_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        // Lamp and caption are children of the button, so these coordinates start at the button's
        // corner, and the lamp moves and hides with it.
        led(silen_, QStringLiteral("SLSilenSir"), QRect(8, 13, 14, 14));
        rotul(silen_, QString::fromUtf8(Tx::mark("Silenciar sirenas")), QRect(28, 4, 168, 32), 8, true);
        ordreEn(silen_, QStringLiteral("PCofemSilenciarSirenesClick"));
        // The title follows the model shown and the user's language.
        textDeFormulari(this, [this] {
            // Works from the stored central_, since no panel name is passed in. Until mostra has
            // set one it is empty, which selects the K-CONECTA names.
            const NomCofem n = nomCofem(central_);
            posaText(nom_, n.nom);
            posaText(titol_, Tx::of(n.titol));
        });
    }

    // Stores the name before use so that the text callback from the constructor can later rebuild
    // the same title in another language.
    void mostra(const QString& central)
    {
        central_ = central;
        const NomCofem n = nomCofem(central);
        nom_->setText(n.nom);
        titol_->setText(Tx::of(n.titol));
        silen_->show();
    }

    // The disconnected colour equals the one set in the constructor, so a new view looks
    // disconnected until a line arrives.
    void colorVista(bool connectat)
    {
        const QColor c = connectat ? skyBlue : buttonShadow();
        posaColorFons(this, c);
    }

    QLabel* nom_;
    QLabel* titol_;
    QLabel* silen_;
    QString central_;
};

// The Zafir front: six lamps, the event display, and its two buttons.
class ZafirView : public ReplicaView {
public:
    // Builds the Zafir front with a column of lamps beside the event display. As in CofemView, the
    // lamp names must match those used by the adapter's Info_Central.
    ZafirView() : ReplicaView(QStringLiteral("PEstatCofemZafir"))
    {
        resize(539, 300);
        posaColorFons(this, silver);
        rotul(this, QStringLiteral("COFEM ZAFIR"), QRect(12, 6, 200, 18), 10, true, Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("LZafirNom"))->setStyleSheet(QStringLiteral("color: white"));
        static const char* const lamps[6][2] = {
            {"SZafirLedAlarma", Tx::mark("ALARM")}, {"SZafirLed220", Tx::mark("Red")},
            {"SZafirLedBat", Tx::mark("Batería")}, {"SZafirLedAvGen", Tx::mark("Avería general")},
            {"SZafirLedAvAlim", Tx::mark("Av. alimentación")}, {"SZafirLedDispar", Tx::mark("Disparo")}};
        for (int i = 0; i < 6; ++i) {
            const int y = 30 + i * 24;
            led(this, QString::fromLatin1(lamps[i][0]), QRect(12, y + 2, 14, 14));
            rotul(this, QString::fromUtf8(lamps[i][1]), QRect(30, y, 104, 18), 8)
                ->setStyleSheet(QStringLiteral("color: white"));
        }
        pantalla_ = new QTextEdit(this);
        pantalla_->setObjectName(QStringLiteral("RECofemZafirPantalla"));
        pantalla_->setReadOnly(true);
        // decodeZafir separates its columns with runs of spaces, so lines must not wrap and the
        // font must have a fixed width.
        pantalla_->setLineWrapMode(QTextEdit::NoWrap);
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPointSize(7);
        pantalla_->setFont(mono);
        pantalla_->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(200,230,200); color: black; }"));
        pantalla_->setGeometry(140, 30, 390, 200);
        reset_ = boto(this, QStringLiteral("PCofemZafirReset"), QString(), QRect(140, 240, 180, 44), 8);
        led(reset_, QStringLiteral("SCofemZafirReset"), QRect(8, 14, 16, 16), LedShape::RoundRect);
        rotul(reset_, QString::fromUtf8(Tx::mark("RESET GENERAL")), QRect(30, 4, 146, 36), 8, true,
              Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Label193"));
        ordreEn(reset_, QStringLiteral("PResetClick"));
        // The lamp covers part of the button and carries an order of its own, apart from the
        // button's. It is fetched by name, so the led call above has to come first.
        ordreEn(ui<QWidget>(reset_, QStringLiteral("SCofemZafirReset")), QStringLiteral("SCofemZafirResetMouseDown"),
                true);
        silen_ = boto(this, QStringLiteral("PCofemZafirSilenciar"), QString(), QRect(330, 240, 200, 44), 8);
        led(silen_, QStringLiteral("SCofemZafirSilenciar"), QRect(8, 14, 16, 16), LedShape::RoundRect);
        rotul(silen_, QString::fromUtf8(Tx::mark("SILENCIAR SIRENAS")), QRect(30, 4, 130, 36), 8, true,
              Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Image18"));
        ordreEn(silen_, QStringLiteral("PSirenesClick"));
        ordreEn(ui<QWidget>(silen_, QStringLiteral("SCofemZafirSilenciar")),
                QStringLiteral("SCofemZafirSilenciarMouseDown"), true);
    }

    // Switches the front between black, used while connected, and silver. The button letters
    // change with the background so that they stay readable.
    void color(bool negre)
    {
        const QColor c = negre ? black : silver;
        // The casts give the list a single element type, since the view and its buttons are
        // different classes.
        for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(reset_), static_cast<QWidget*>(silen_)}) {
            posaColorFons(w, c);
            w->update();
        }
        posaColorLletra(reset_, negre ? white : black);
        posaColorLletra(silen_, negre ? white : black);
    }

    QTextEdit* pantalla_;
    QLabel* reset_;
    QLabel* silen_;
};

// Writes one lamp column for the twelve zones. Lamp names count from 1, so codes[0] with prefix
// "SAL" goes to "SAL1". A negative code leaves the lamp as it was, while 0 is written like any
// other code.
void posaTags(QWidget* view, const char* prefix, const std::array<int, 12>& codes)
{
    for (int z = 0; z < 12; ++z)
        if (codes[z] >= 0)
            aplicaLamp(view, {QString::fromLatin1(prefix) + QString::number(z + 1), codes[z], {}});
}

class CofemPanel : public PanelAdapter {
public:
    // Keeps a reference to the context, which must outlive the adapter. Without a window no view
    // is made, and the methods below then do no drawing.
    explicit CofemPanel(const PanelContext& pc) : ctx_(pc.ctx), painter_(pc.painter)
    {
        if (ctx_.window) {
            // The cast relies on substitueixVista handing back the view it was given.
            view_ = static_cast<CofemView*>(substitueixVista(ctx_.window, new CofemView));
            // A view left without a parent would have no owner and would open as a window of its
            // own if shown. It is therefore given to the main window, which deletes it, and kept
            // hidden.
            if (!view_->parentWidget()) {
                view_->setParent(ctx_.window);
                view_->hide();
            }
        }
    }
    // Whole-name comparison keeps the two adapters apart: "CofemZafir" does not match here
    // although it begins with "Cofem".
    bool handles(const QString& model) const override { return model == QLatin1String("Cofem"); }
    bool MostraPEstat(const QString& op, bool mostra) override
    {
        // False tells the caller that the operation belongs to another adapter; true means the
        // name was recognised, even when there is no view to update.
        if (op != QLatin1String("MostraPEstatCofem"))
            return false;
        MostraPEstatCofem(mostra);
        return true;
    }

    // The model name is taken from the shared state, so st.central must be up to date before this
    // runs.
    void MostraPEstatCofem(bool)
    {
        if (view_)
            view_->mostra(ctx_.st.central);
    }

    // Decodes a state line and applies it to the front: background first, then status lamps, zone
    // lamps and blinking.
    void Info_Central(const QString&, const QString& line) override
    {
        const EstatCofem e = decodeCofem(line);
        if (!view_)
            return;
        // Connected needs both conditions: the link state at 2 and the equipment not flagged as
        // disconnected. The Zafir adapter applies the same rule.
        view_->colorVista(ctx_.st.connex_korvel_Agui == 2 && !ctx_.st.equipdesconnectat);
        static const char* const estat[9] = {"SLAlarma", "SL220V", "SLBateria", "SLAvGen", "SLAvAli",
                                             "SLReSir", "SLReAva", "SLAvBat", "SLSilenSir"};
        // The names follow the index order of EstatCofem::estat. Entry 7, SLAvBat, is the one that
        // decodeCofem may force to 2.
        for (int i = 0; i < 9; ++i)
            aplicaLamp(view_, {QString::fromLatin1(estat[i]), e.estat[i], {}});
        posaTags(view_, "SAL", e.alarma);
        posaTags(view_, "SAV", e.avaria);
        posaTags(view_, "STE", e.prova);
        // The painter is asked for at the moment of use instead of being stored. Testing the
        // function first matters, because calling an empty std::function throws.
        reiniciaParpelleig(painter_ ? painter_() : nullptr, {e.reiniciZones, 0});
    }

private:
    Context& ctx_;
    std::function<LedPainter*()> painter_;
    // The view belongs to its Qt parent and may be destroyed before the adapter; QPointer then
    // turns null, which is what the checks on view_ detect.
    QPointer<CofemView> view_;
};

// Counterpart of CofemPanel for the Zafir front. It takes no painter, and remembers the last
// display text to avoid needless rewrites.
class CofemZafirPanel : public PanelAdapter {
public:
    explicit CofemZafirPanel(const PanelContext& pc) : ctx_(pc.ctx)
    {
        if (ctx_.window) {
            view_ = static_cast<ZafirView*>(substitueixVista(ctx_.window, new ZafirView));
            if (!view_->parentWidget()) {
                view_->setParent(ctx_.window);
                view_->hide();
            }
        }
    }
    bool handles(const QString& model) const override { return model == QLatin1String("CofemZafir"); }
    bool MostraPEstat(const QString& op, bool mostra) override
    {
        if (op != QLatin1String("MostraPEstatCofemZafir"))
            return false;
        MostraPEstatCofemZafir(mostra);
        return true;
    }

    // Refreshes only the colours; the lamps and the event list wait for the next state line.
    void MostraPEstatCofemZafir(bool)
    {
        if (view_)
            view_->color(!ctx_.st.equipdesconnectat && ctx_.st.connex_korvel_Agui == 2);
    }

    // Decodes the line with the built-in table texts, then updates colours, lamps and display in
    // that order.
    void Info_Central(const QString&, const QString& line) override
    {
        const EstatZafir e = decodeZafir(line);
        if (!view_)
            return;
        view_->color(!ctx_.st.equipdesconnectat && ctx_.st.connex_korvel_Agui == 2);
        static const char* const leds[6] = {"SZafirLedAlarma", "SZafirLed220", "SZafirLedBat",
                                            "SZafirLedAvGen", "SZafirLedAvAlim", "SZafirLedDispar"};
        // The lamp names follow the digit order of field 0, the order in which decodeZafir fills
        // leds.
        for (int i = 0; i < 6; ++i)
            aplicaLamp(view_, {QString::fromLatin1(leds[i]), e.leds[i], {}});
        // The display is rewritten whole; its relayout is costly, so only when it changes.
        const QString text = e.linies.join(u'\n');
        // The second test catches a display emptied or filled by other means while the remembered
        // text stayed the same. Texts arrive already translated, so a language change also shows
        // up as a difference on the next line.
        if (text != pantallaText_ || view_->pantalla_->document()->isEmpty() != text.isEmpty()) {
            view_->pantalla_->setPlainText(text);
            pantallaText_ = text;
        }
    }

private:
    Context& ctx_;
    QPointer<ZafirView> view_;
    QString pantallaText_;
};

using namespace leds;

LedRule rCofemEstat(int slot, int code) { return s12(code, slot == 0 ? red : slot <= 2 ? lime : orange); }
LedRule rRed12(int, int code) { return s12(code, red); }
LedRule rOrange12(int, int code) { return s12(code, orange); }
LedRule rZafir(int slot, int code) { return s12(code, slot == 0 ? red : slot == 1 ? lime : orange); }

// The CLVR / K-CONECTA lamps grey with their codes kept.
void resetCofem(const StatusReset& r)
{
    for (const char* n : {"PunterLedEstatCofem", "PunterLedAlarmaCofem", "PunterLedAvariaCofem", "PunterLedTestCofem"})
        r.colourTable(n, resetGrey);
}

void resetZafir(const StatusReset& r)
{
    r.resetTable("PunterLedEstatCofemZafir", grayText());
}

// The siren order's text by the siren lamp: not 0, they sound again.
QString textSirenes(QWidget* window)
{
    QWidget* lamp = ui(window, QStringLiteral("SLSilenSir"));
    const bool activar = lamp && lamp->property("Tag").toInt() != 0;
    return activar ? QString::fromUtf8(Tx::mark("Activar sirenas desde PC"))
                   : QString::fromUtf8(Tx::mark("Silenciar sirena desde PC"));
}

// A CLVR panel shows its own name on the status bar.
void marcaCofem(const QString& model, const QString& central, int, BrandText& b)
{
    if (model == QLatin1String("Cofem") && central.contains(QLatin1String("CLVR")))
        b.marca = QStringLiteral("CLVR");
}

QString liniaCofem(const SnapshotValue& v)
{
    return uneixValors(v, {"Cofem_centralStat", "Cofem_zonesStat"});
}

} // namespace

void registerCofemPanel(PanelRegistry& registry, const PanelContext& pc)
{
    registry.add(std::make_unique<CofemPanel>(pc));
    registry.add(std::make_unique<CofemZafirPanel>(pc));
    registry.addStatus({.leds = {{"PunterLedEstatCofem", rCofemEstat, offWhite},
                                 {"PunterLedAlarmaCofem", rRed12, offWhite},
                                 {"PunterLedAvariaCofem", rOrange12, offWhite},
                                 {"PunterLedTestCofem", rOrange12, offWhite}},
                        .reset = resetCofem,
                        .orders = {{"PCofemSilenciarSirenesClick", Ordre::Sirenes, OrdreArg::Cap, nullptr,
                                    Tx::mark("¿Está seguri que quiere silenciar/activar la sirena?"), nullptr,
                                    textSirenes}},
                        .snapshot = {{5, "Cofem", "MostraPEstatCofem", liniaCofem}},
                        .cloudNodes = {"Cofem"},
                        .brand = marcaCofem});
    registry.addStatus({.leds = {{"PunterLedEstatCofemZafir", rZafir, offGrayText}},
                        .reset = resetZafir,
                        .orders = {{"SCofemZafirResetMouseDown", Ordre::RearmeB},
                                   {"SCofemZafirSilenciarMouseDown", Ordre::Sirenes}},
                        .snapshot = {{12, "CofemZafir", "MostraPEstatCofemZafir", liniaCofem}}});
}

} // namespace panels
} // namespace korvel
