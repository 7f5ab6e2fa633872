// C-Tec XFP panel: decoders, replica and adapter.
#include "monitor/panels/CtecPanel.h"
#include "monitor/panels/Panels.h"
#include "monitor/panels/SnapshotLines.h"
#include "monitor/LedPainter.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/ui/FormTexts.h"
#include "core/Timing.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/ReplicaKit.h"
#include "monitor/StatusParser.h"
#include "monitor/panels/GatedPanel.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/PanelEventList.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <memory>
#include <vector>

namespace korvel {

namespace {
// Copies the entries in order and leaves the places after the last one as empty strings, so a
// table may be declared longer than its list; cercaCtec passes over the empty ones. The list must
// not hold more than N entries, because i is not checked against N.
template <size_t N>
std::array<QString, N> omple(std::initializer_list<const char*> e)
{
    std::array<QString, N> r;
    size_t i = 0;
    for (const char* s : e)
        r[i++] = QString::fromLatin1(s);
    return r;
}
} // namespace

const std::array<QString, 41>& TaulaEventEquipCtecXFP()
{
    // The 32 entries fill the first places of the 41 and the last nine stay empty. The table is
    // built on the first call and lives until the program ends, so the returned reference stays
    // valid.
    static const auto t = omple<41>(
        {"001:Device Ok", "010:Device in Fault ", "011:Device Missing ", "020:Pre-Alarm ", "021:(No Longer Used) Fire ",
         "022:Test Alarm ", "023:1st Stage Alarm ", "030:Device disabled (isolated) ", "031:Device enabled ",
         "040:Zone disabled (isolated) ", "041:Zone enabled ", "042:Output Group disabled ", "043:Output Group enabled ",
         "044:Input Group disabled ", "045:Input Group enabled ", "050:Device Activated Fire Level 2 (Action = Fire) ",
         "051:Device Normalised Fire Level 2 ", "052:Device Activated Fire Level 1 (Action = Supervisory) ",
         "053:Device Normalised Fire Level 1 ", "054:Device Output Activated ", "064:DataLogging event ",
         "065:Optical Backgroung Level + Optical life remaining estimate ", "070:Device Output activated ",
         "071:Device Output de-activated ", "100:Panel Muted ", "101:Panel Silenced", "102:Panel Reset ",
         "112:Time & Date set ", "113:Device Pairing code received ", "200:Output Group Activated ",
         "201:Output Group DeActivated", "300:Panel Restarted"});
    return t;
}

const std::array<QString, 41>& TaulaAvariaEquipCtecXFP()
{
    // 38 entries for 41 places. The codes are neither padded nor in rising order (27 stands before
    // 11, 76 before 66), so a search has to walk the table and cannot halve it.
    static const auto t = omple<41>(
        {"2:Device Missing", "4:Device Type fault", "5:Address Conflict ", "6:Fault ", "26:O/C ", "27:S/C ",
         "11:Smoke Detector Contamination ", "30:Isolator Activated ", "31:Open Circuit on Sounder ",
         "32:Sounder Failed ", "33:Beacon Failed ", "34:Sounder & Beacon failed ", "35:Head Missing ",
         "36:Beam Signal Strength low ", "37:Battery fault ", "38:Detector failed", "40:Sensor failed ",
         "43:General Fault ", "44:Beam Signal too high ", "45:Contamination level reached ", "46:Zone O/C or S/C ",
         "49:PSU Fault ", "59:PSU Mains Failed ", "71:PSU Battery Critical ", "72:PSU Battery Low ",
         "73:PSU Battery OK ", "74:PSU Charger fault ", "76:Stand-By Battery resistance too high ",
         "66:Panel Sounder O/C ", "67:Panel Sounder S/C ", "96:Panel Sounder overload ",
         "80:Loop Configuration Changed ", "94:Aux24V Fuse Fault ", "106:Network Device Fault ",
         "138:Weekly test overdue ", "201:Event Log full ", "204:Data Checksum fault ", "205:Program Checksum fault"});
    return t;
}

const std::array<QString, 31>& TaulaTipusEquipCtecXFP()
{
    // 25 entries for 31 places. The codes are written with four digits but compared as numbers, so
    // "261" also finds "0261:Input Device".
    static const auto t = omple<31>(
        {"0257:System PSU", "0258:Panel Sounder", "0259:Panel Relay", "0260:USER LED", "0261:Input Device",
         "0262:Fault Buzzer", "0263:Fault Relay", "0264:Event Log", "0265:Panel Device", "0266:Zonal LED",
         "0267:Keyswitch", "0268:Panel Printer", "0269:Loop", "0270:Manual Silence", "0271:Manual Reset",
         "0272:Manual Mute", "0273:Manual ACK", "0274:Touch Panel", "0275:Radio pager", "0276:Event Timer",
         "0277:Down Timer", "0278:Monitored I/P", "0279:Network driver", "0280:FAT 3000", "0281:BMS I/F"});
    return t;
}

// Walks the table and takes the first match. Both codes are turned into numbers, so padding does
// not matter: "010" and "10" are both 10 and give "Device in Fault ", with the trailing blank of
// the table entry kept.
QString cercaCtec(const QString* begin, const QString* end, const QString& codi)
{
    bool ok = false;
    const int n = codi.trimmed().toInt(&ok);
    if (!ok)
        return {};
    for (const QString* e = begin; e != end; ++e) {
        // An empty filler place gives -1 here and an entry starting with ":" gives 0; neither has
        // a code to compare.
        const int c = e->indexOf(u':');
        if (c <= 0)
            continue;
        bool okE = false;
        // toInt gives 0 when it fails, so without okE an entry with no number before its colon
        // would answer to code 0. The comparison must stay on the left, because it is what sets
        // okE.
        if (e->left(c).toInt(&okE) == n && okE)
            return e->mid(c + 1);
    }
    return {};
}

namespace {
// Hands the whole array to cercaCtec with its own size, so the three tables can differ in length.
template <size_t N>
QString cerca(const std::array<QString, N>& t, const QString& codi)
{
    return cercaCtec(t.data(), t.data() + N, codi);
}
// Reads a status field; text that is not a number counts as 0, the same code as a lamp that is
// off.
int numero(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}
} // namespace

// Field 0 holds one digit per zone and fields 1 to 9 one status code each, so field i goes to
// estat[i - 1]. The line "102|1|0|2" gives zones {1, 0, 2} and starts estat with 1, 0, 2.
PlaCtec planCtec(const QString& line)
{
    const QStringList f = line.split(u'|');
    PlaCtec p;
    const QString z = campBarra(f, 0);
    // The position is the zone number less one, so a character that is not a digit is stored as 0
    // and not skipped; skipping it would shift the zones after it. Characters past the 32nd are
    // ignored, as the view has 32 zone LEDs.
    for (int i = 0; i < std::min<qsizetype>(z.size(), 32); ++i)
        p.zones.push_back(z[i].isDigit() ? z[i].digitValue() : 0);
    for (int i = 1; i <= 9; ++i)
        p.estat[i - 1] = numero(campBarra(f, i));
    return p;
}

// Reads each record at fixed columns (event code at 4 to 6, fault code at 8 to 10, zone at 21 to
// 23), then the texts in braces. `kind` only changes how the zone and device texts are laid out;
// the codes are looked up alike for each kind.
QStringList liniesCtec(const QString& kind, const QString& text)
{
    QStringList out;
    QString t = text;
    // Must come before the columns are cut: a quote left in a record would push the fields after
    // it to the right.
    t.remove(u'\'');
    const QString alarma = QLocale().toUpper(Tx::tr("Alarma"));
    const QString zonaText = Tx::tr("ZONA");
    for (const QString& rec : t.split(u'\r')) {
        if (rec.isEmpty())
            continue;
        // 24 is the end of the last fixed field, the zone (21 + 3). Lines already made from
        // earlier records are still returned.
        if (rec.size() < 24)
            return out;   // cannot be decoded: the list ends here, without its closing line
        QString evDesc, avDesc, zonaDesc, equipDesc, tipus;
        evDesc = cerca(TaulaEventEquipCtecXFP(), rec.mid(4, 3));
        avDesc = cerca(TaulaAvariaEquipCtecXFP(), rec.mid(8, 3));
        const QString zona = rec.mid(21, 3);
        const int brace = rec.indexOf(u'{');
        if (brace >= 0) {
            // Skips the brace and the ten characters after it, then leading blanks. If
            // "Hall&Sensor 3&0261}" is left, the parts are "Hall", "Sensor 3" and "0261", and the
            // last is shown as "Input Device".
            QString cos = rec.mid(brace + 11);
            while (cos.startsWith(u' '))
                cos.remove(0, 1);
            cos.remove(u'}');
            const QStringList parts = cos.split(u'&');
            // value() gives an empty string for a part that is not there, while parts[2] below
            // needs the size test first.
            zonaDesc = parts.value(0);
            equipDesc = parts.value(1);
            if (parts.size() > 2)
                tipus = cerca(TaulaTipusEquipCtecXFP(), parts[2]);
        }
        // In Spanish, zone 003 under "Fire" gives "ALARMA : ZONA 003" and a second line "Hall
        // Sensor 3"; another kind gives the single line "ZONA 003  Hall  Sensor 3". The zone keeps
        // its leading zeros because it is never turned into a number.
        if (kind == QLatin1String("Fire")) {
            out << alarma + QStringLiteral(" : ") + zonaText + u' ' + zona
                << zonaDesc + QStringLiteral("  ") + equipDesc;
        } else {
            out << zonaText + u' ' + zona + QStringLiteral("  ") + zonaDesc + QStringLiteral("  ") + equipDesc;
        }
        // The fault text hangs on the event text: when the event code is not in its table, this
        // line is left out even if the fault code was found.
        if (!evDesc.isEmpty())
            out << evDesc + QStringLiteral("     ") + avDesc;
        if (!tipus.isEmpty())
            out << tipus;
    }
    out << QStringLiteral(" ");
    return out;
}

namespace panels {
namespace {

using namespace colors;

// The left of a LED under `paraula` in the caption `l`; `siNo` when the caption lacks it.
int xSota(QLabel* l, const QString& paraula, int siNo)
{
    const int i = l->text().indexOf(paraula);
    // Measures the caption up to the word in the label's own font. With the label at x 50 and 100
    // pixels of text before the word, the LED goes to 154.
    return i < 0 ? siNo : l->x() + l->fontMetrics().horizontalAdvance(l->text().left(i)) + 4;
}

// The replica of the panel, built in code. Object names tie it to the rest: CtecPanel::Info lights
// the LEDs by the names given here, so a name changed here must be changed there too.
class CtecView : public ReplicaView {
public:
    CtecView() : ReplicaView(QStringLiteral("PEstatCtec"))
    {
        resize(539, 300);
        posaColorFons(this, QColor(70, 70, 70));
        QFrame* zs = panell(this, QStringLiteral("PCtecZones"), QRect(8, 6, 523, 104), ctecDark);
        for (int z = 1; z <= 32; ++z) {
            // Eight zones to a row, four rows: zone 10 has index 9, so column 1 and row 1, at x 69
            // and y 29.
            const int x = 4 + ((z - 1) % 8) * 65, y = 4 + ((z - 1) / 8) * 25;
            auto* p = new QFrame(zs);
            p->setObjectName(QStringLiteral("PCtecZ%1").arg(z));
            p->setGeometry(x, y, 60, 22);
            posaColorFons(p, QColor(90, 90, 90));
            rotul(p, QString::number(z), QRect(2, 2, 26, 18), 8, true, Qt::AlignRight | Qt::AlignVCenter)
                ->setStyleSheet(QStringLiteral("color: white"));
            led(p, QStringLiteral("SCtecZ%1").arg(z), QRect(36, 4, 14, 14))->setBrushColor(ctecDark);
        }
        QFrame* e = panell(this, QStringLiteral("PCtecEstat"), QRect(8, 130, 523, 64), ctecDark);
        LedShape* foc = led(e, QStringLiteral("SCtecFoc"), QRect(8, 10, 18, 18));
        foc->setBrushColor(ctecDark);
        rotul(e, QString::fromUtf8(Tx::mark("FUEGO")), QRect(2, 30, 40, 16), 7, true, Qt::AlignCenter)
            ->setStyleSheet(QStringLiteral("color: white"));
        // The status LED captions: two lines, each LED under a word of its line.
        static const char* const linia1 = Tx::mark("ALIMENTACIÓN      PRUEBA       ANULADO        EVACUACIÓN");
        static const char* const linia2 =
            Tx::mark("FALLO GENERAL     FALLO ALIM.                           ESTADO SIRENAS");
        QLabel* l1 = rotul(e, QString::fromUtf8(linia1), QRect(50, 2, 470, 14), 7, true);
        l1->setStyleSheet(QStringLiteral("color: white"));
        QLabel* l2 = rotul(e, QString::fromUtf8(linia2), QRect(50, 34, 470, 14), 7, true);
        l2->setStyleSheet(QStringLiteral("color: white"));
        struct Sota {
            bool segona;   // under the second line
            const char* paraula;
            const char* nom;
        };
        // Static, like the two lines above, so the language callback can use the table after the
        // constructor has returned. Each word must occur literally in its line, in each
        // translation as well, or its LED cannot be placed under it.
        static const Sota sota[] = {{false, Tx::mark("ALIMENTACIÓN"), "SCtecAlim"},
                                    {false, Tx::mark("PRUEBA"), "SCtecProva"},
                                    {false, Tx::mark("ANULADO"), "SCtecAnullat"},
                                    {false, Tx::mark("EVACUACIÓN"), "SCtecEvacuacio"},
                                    {true, Tx::mark("FALLO GENERAL"), "SCtecFalloGeneral"},
                                    {true, Tx::mark("FALLO ALIM."), "SCtecFalloAlim"},
                                    {true, Tx::mark("ESTADO SIRENAS"), "SCtecEstatSirenes"}};
        std::vector<LedShape*> leds;
        for (const Sota& s : sota) {
            QLabel* l = s.segona ? l2 : l1;
            leds.push_back(led(e, QString::fromLatin1(s.nom), QRect(xSota(l, QString::fromUtf8(s.paraula), 0),
                                                                    s.segona ? 50 : 17, 12, 12)));
            leds.back()->setBrushColor(ctecDark);
        }
        // In another language both lines change, and the LEDs follow their words.
        textDeFormulari(this, [l1, l2, leds] {
            l1->setText(Tx::tr(linia1));
            l2->setText(Tx::tr(linia2));
            // Runs after both setText calls because xSota measures the text the label holds now. A
            // word not found in the new line leaves its LED where it was.
            for (size_t i = 0; i < leds.size(); ++i) {
                QLabel* l = sota[i].segona ? l2 : l1;
                leds[i]->move(xSota(l, Tx::tr(sota[i].paraula), leds[i]->x()), leds[i]->y());
            }
        });
        // Never shown; it takes the eighth status code, so Info can run over the nine codes
        // without an exception.
        LedShape* inv = led(e, QStringLiteral("SCtecInvisible"), QRect(500, 50, 12, 12));
        inv->hide();
        memo_ = new QPlainTextEdit(this);
        memo_->setObjectName(QStringLiteral("MCtec"));
        memo_->setReadOnly(true);
        memo_->setGeometry(8, 198, 360, 96);
        QFrame* b = panell(this, QStringLiteral("PCtecBotons"), QRect(376, 198, 155, 96), ctecDark);
        ordreEn(b, QStringLiteral("SBSilenciClick"));
        const char* const botons[3][3] = {{"PCtecSilenBuz", Tx::mark("SILENCIAR ZUMBADOR"), "SBSilenciClick"},
                                          {"PCtecSilenSir", Tx::mark("SILENCIAR REACTIVAR"), "PSirenesClick"},
                                          {"PCtecReset", Tx::mark("RESET"), "PResetClick"}};
        for (int i = 0; i < 3; ++i) {
            QLabel* l = boto(b, QString::fromLatin1(botons[i][0]), QString::fromUtf8(botons[i][1]),
                             QRect(6, 4 + i * 31, 143, 28), 7);
            l->setProperty("korvelPanell", false);
            ordreEn(l, QString::fromLatin1(botons[i][2]));
        }
        offline_ = panell(this, QStringLiteral("PCtecOffline"), QRect(376, 110, 155, 18), grey);
        rotul(offline_, QString(), QRect(0, 0, 155, 18), 8, true, Qt::AlignCenter, QStringLiteral("LCtecOffline"))
            ->setStyleSheet(QStringLiteral("color: red"));
        offline_->hide();
    }

    QPlainTextEdit* memo_ = nullptr;
    QFrame* offline_ = nullptr;
};

// Connects the gate's calls to the view. Without a window view_ stays null, and QPointer also
// clears it when the view is destroyed, which is why the methods test it.
class CtecPanel : public GatedPanel {
public:
    explicit CtecPanel(const PanelContext& pc)
        : GatedPanel(QStringLiteral("AgafaEventsCtec")), ctx_(pc.ctx), llista_(pc)
    {
        if (!ctx_.window)
            return;
        view_ = static_cast<CtecView*>(substitueixVista(ctx_.window, new CtecView));
        if (!view_->parentWidget()) {
            view_->setParent(ctx_.window);
            view_->hide();
        }
    }

    bool handles(const QString& model) const override { return model == QLatin1String("Ctec"); }
    bool MostraPEstat(const QString& op, bool mostra) override
    {
        if (op != QLatin1String("MostraPEstatCtec"))
            return false;
        // The operation is this panel's, so it counts as handled even with no view to show.
        if (!view_)
            return true;
        for (QFrame* p : panellsFills(view_))
            p->setVisible(mostra);
        const bool off = fora(ctx_.st.equipdesconnectat, ctx_.st.connex_korvel_Agui);
        posaText(ui(view_, QStringLiteral("LCtecOffline")), off ? Tx::tr("SIN   CONEXION") : QString());
        // Placed after the loop over the panels so that the offline strip follows the connection
        // alone, whatever `mostra` says.
        view_->offline_->setVisible(off);
        return true;
    }

private:
    // The notice's own text is not used: the counts are read again and, if there are any, come
    // back through Info as a state line.
    void Event(const QString&) override { recompta(ctx_.st, llista_, QStringLiteral("C-TecXFP")); }
    // Already runs inside the gate, so it calls Agafa directly and not through AgafaEvents. It
    // empties the memo once and the four lists then add to it.
    void Info(const QString& line) override
    {
        if (!view_)
            return;
        view_->memo_->clear();
        ctx_.Escriure_REPortserie(QStringLiteral("Info_Central_Ctec --> : ") + line);
        const PlaCtec p = planCtec(line);
        for (size_t i = 0; i < p.zones.size(); ++i)
            aplicaLamp(view_, {QStringLiteral("SCtecZ%1").arg(i + 1), p.zones[i], {}});
        // In the order of the status fields of the line, not of the LEDs on the view; estat[i]
        // goes to the LED named at place i.
        static const char* const estat[9] = {"SCtecFoc", "SCtecEvacuacio", "SCtecAlim", "SCtecEstatSirenes",
                                             "SCtecFalloAlim", "SCtecFalloGeneral", "SCtecAnullat", "SCtecInvisible",
                                             "SCtecProva"};
        for (int i = 0; i < 9; ++i)
            aplicaLamp(view_, {QString::fromLatin1(estat[i]), p.estat[i], {}});
        delay(1000);
        if (llista_.senseCompte(view_->memo_))
            return;
        // The order here is the order in the memo, since Agafa appends and clears nothing.
        for (const char* k : {"Fire", "Fault", "Disablement", "Test"})
            Agafa(QString::fromLatin1(k));
    }
    void Agafa(const QString& kind) override
    {
        if (!view_)
            return;
        llista_.comenca();
        const QString text = llista_.llegeix(kNodeSyncro, kind);
        ctx_.Escriure_REPortserie(QStringLiteral("AgafaEventsCtec --> : ") + kind + QStringLiteral("  info= ") + text);
        for (const QString& l : liniesCtec(kind, text))
            view_->memo_->appendPlainText(l);
        // Appending leaves the view at the bottom; this brings it back to the first lines.
        view_->memo_->moveCursor(QTextCursor::Start);
        llista_.acaba();
    }

    Context& ctx_;
    PanelEventList llista_;
    QPointer<CtecView> view_;
};

} // namespace

namespace {

// Status LEDs: fire and evacuation red, mains lime, the others golden.
LedRule rEstat(int slot, int code)
{
    using namespace colors;
    return leds::s12(code, slot <= 2 ? red : slot == 3 ? lime : golden);
}
LedRule rZona(int, int code) { return leds::s12(code, colors::red); }
QColor offCtec() { return colors::ctecDark; }

void marcaCtec(const QString& model, const QString&, int connex, BrandText& b)
{
    // Other models leave `b` as it came.
    if (model == QLatin1String("Ctec"))
        b.buits = connex == 1 ? 10 : 9;
}

void resetCtec(const StatusReset& r)
{
    // Uses the same colour as offCtec and as the view's constructor, so a reset LED looks like one
    // that is off.
    r.resetTable("PunterLedEstatCtecXFP", colors::ctecDark);
    r.resetTable("PunterLedZonaCtecXFP", colors::ctecDark);
}

} // namespace

void registerCtecPanel(PanelRegistry& registry, const PanelContext& pc)
{
    // Adds the adapter for live data and then the status description. "MostraPEstatCtec" in the
    // snapshot must stay equal to the name that CtecPanel::MostraPEstat compares.
    registry.add(std::make_unique<CtecPanel>(pc));
    registry.addStatus({.leds = {{"PunterLedEstatCtecXFP", rEstat, offCtec},
                                 {"PunterLedZonaCtecXFP", rZona, offCtec}},
                        .reset = resetCtec,
                        .snapshot = {{18, "Ctec", "MostraPEstatCtec", liniaBuzzerAndNums}},
                        .brand = marcaCtec});
}

} // namespace panels
} // namespace korvel
