// AD600 panel: decoders, replica and adapter.
#include "monitor/panels/AD600Panel.h"
#include "monitor/panels/Panels.h"
#include "monitor/PanelOrders.h"
#include "monitor/panels/SnapshotLines.h"
#include "monitor/LedPainter.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/ReplicaKit.h"
#include "monitor/panels/CategoryCounts.h"
#include "monitor/panels/GatedPanel.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/Clics.h"
#include "monitor/panels/PanelEventList.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

namespace korvel {

namespace {
// Turns the AD600's category count line and its cloud list records into lamps, coloured count
// panels and a text display. planAD600() reduces the line to counts, lamp states, colours and the
// lists to read; decodeRegistreAD600() and formatAD600() turn one record into display lines
// without touching a widget. AD600View builds the controls, and AD600Panel joins the two sides:
// Info() stores the plan in pla_, paints it, then calls Agafa() for each list. Clicks reuse the
// stored plan, so the totals they show are those of the last line received.
const QColor kAmbre(0xFF, 0xC9, 0x0E);
const QColor kFosc(0x37, 0x37, 0x37);
const QColor kVermell(0xFF, 0x28, 0x28);
const QColor kAmbreText(0xE2, 0xBC, 0x25);

// A marked text in the current language, upper-cased as the panel shows it.
QString majTx(const char* s)
{
    return QLocale().toUpper(Tx::of(s));
}
// Shifts only the ASCII letters a to z, so an accented letter keeps its case: "Avería" becomes
// "AVERíA". majTx() goes through the locale instead and raises accented letters too.
QString majuscules(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}
// Pads with zeros on the left up to `n` digits and does not cut longer numbers: 7 in three digits
// gives "007", 1234 stays "1234".
QString xifres(int v, int n)
{
    return QString::number(v).rightJustified(n, u'0');
}
} // namespace

// The list order fixed here is the display order: Fault, TechAlarm, Fire. With 2 fires, no fault
// and 1 technical alarm, llistes is TechAlarm, Fire, the fault panel turns amber because it also
// stands for technical alarms, and leds[1] is 1.
PlaAD600 planAD600(const QString& line)
{
    using C = panels::CategoryCounts;
    const C c = panels::decodeCategoryCounts(line);
    PlaAD600 p;
    p.ialarma = c[C::Fire];
    p.iavaria = c[C::Fault];
    p.idesconnexio = c[C::Disablement];
    p.ievent = c[C::TechAlarm];
    p.leds[0] = 1;
    // Lamps 1 to 5 take the category value of the same index. The fire branch below then replaces
    // leds[1] with a plain 1 or 0, so it has to run after this loop.
    for (int i = 1; i <= 5; ++i)
        p.leds[i] = c[i];
    if (p.iavaria > 0)
        p.llistes << QStringLiteral("Fault");
    p.desconnexions = p.idesconnexio > 0 ? kAmbre : kFosc;
    if (p.ievent > 0)
        p.llistes << QStringLiteral("TechAlarm");
    p.avaries = p.iavaria > 0 || p.ievent > 0 ? kAmbre : kFosc;
    if (p.ialarma > 0) {
        p.leds[1] = 1;
        p.alarmesFoc = colors::red;
        p.llistes << QStringLiteral("Fire");
    } else {
        p.leds[1] = 0;
        p.alarmesFoc = kFosc;
    }
    return p;
}

// The first four characters are skipped; then come a four-character code and four two-digit
// hexadecimal numbers. "000065000C010203" gives code 6500, ad 12, lp 1, ce 2, zn 3. The
// descriptions and the date-time are optional and stay empty when the braces are absent or hold
// another layout.
std::optional<RegistreAD600> decodeRegistreAD600(const QString& record)
{
    if (record.size() < 16)
        return std::nullopt;
    RegistreAD600 r;
    r.codi = record.mid(4, 4);
    r.ad = int(Hextoint(record.mid(8, 2)));
    r.lp = int(Hextoint(record.mid(10, 2)));
    r.ce = int(Hextoint(record.mid(12, 2)));
    r.zn = int(Hextoint(record.mid(14, 2)));
    const int obre = record.indexOf(u'{');
    if (obre >= 0) {
        QString cos = record.mid(obre + 1);
        cos.remove(u'}');
        // Turning ':' into '=' lets one split cut both the key from its value and the time into
        // its parts. The body k=E&Z&X&03\/05 10:20:30 splits into k, E&Z&X&03\/05 10, 20 and 30.
        cos.replace(u':', u'=');
        const QStringList parts = cos.split(u'=');
        // Exactly three '&' are needed to fill the four text fields; with any other number the
        // record is still returned, with its code and numbers only.
        if (parts.size() >= 2 && parts[1].count(u'&') == 3) {
            const QStringList d = parts[1].split(u'&');
            r.e = d[0];
            r.z = d[1];
            r.x = d[2];
            QString data = d[3];
            data.replace(QLatin1String("\\/"), QLatin1String("-"));
            // Puts back the colons that the split consumed, so the sample above ends as "03-05
            // 10:20:30". Missing minutes or seconds leave their colon with nothing after it.
            r.dt = data + u':' + (parts.size() > 2 ? parts[2] : QString()) + u':' + (parts.size() > 3 ? parts[3] : QString());
        }
    }
    return r;
}

// Each record opens with an empty line and closes with a rule; the lines between depend on the
// kind and, for fires and faults, on the code. Nothing is drawn here: the colour and the
// evacuation flag are returned for Agafa() to apply.
LiniesAD600 formatAD600(const QString& kind, const RegistreAD600& r, int n, int total)
{
    LiniesAD600 o;
    const QString tab2 = QStringLiteral("\t\t");
    const QString AD = xifres(r.ad, 3), LP = xifres(r.lp, 2), CE = xifres(r.ce, 2), ZN = xifres(r.zn, 3);
    const QString E = majuscules(r.e), Z = majuscules(r.z), X = majuscules(r.x);
    const QString compte = QString::number(n) + u'/' + QString::number(total);
    const QString CENTRAL = majTx(Tx::mark("Central: ")), LAZO = majTx(Tx::mark("Lazo: ")), DIR = majTx(Tx::mark("Dir: "));
    const QString LA = majTx(Tx::mark("Lazo: ")).left(2), ZO = majTx(Tx::mark("ZONA")).left(2);
    // Position line of a fault; numbers that are zero are left out. In Spanish, lp 1, ad 12 and zn
    // 3 give the date-time, two tabs and "LA: 01  DIR: 012  ZO: 003".
    QString posicio = r.dt + tab2;
    if (r.lp > 0)
        posicio += LA + QStringLiteral(": ") + LP;
    if (r.ad > 0)
        posicio += QStringLiteral("  ") + DIR + AD;
    if (r.zn > 0)
        posicio += QStringLiteral("  ") + ZO + QStringLiteral(": ") + ZN;
    QStringList& l = o.linies;
    l << QString();
    // A fire code outside the four tested below adds no text, so that record shows just the empty
    // line and the rule.
    if (kind == QLatin1String("Fire")) {
        o.color = kVermell;
        if (r.codi == QLatin1String("6500") || r.codi == QLatin1String("7100")) {
            const QString titol = r.codi == QLatin1String("6500") ? majTx(Tx::mark("Alarma")) : majTx(Tx::mark(" Alarma pulsador"));
            l << r.dt + tab2 + LAZO + LP + QStringLiteral("   ") + DIR + AD << titol + QStringLiteral("  ") + compte + tab2 + Z
              << CENTRAL + CE + tab2 + X;
        } else if (r.codi == QLatin1String("0600") || r.codi == QLatin1String("0602")) {
            o.evacuacio = true;
            l << r.dt << majTx(Tx::mark("Alarma")) + QStringLiteral("  ") + compte + tab2 + majTx(Tx::mark("Alarma sistema"))
              << CENTRAL + CE + tab2 + majTx(Tx::mark("Evacuación manual"));
        }
    } else if (kind == QLatin1String("Fault")) {
        o.color = kAmbreText;
        const QString averia = majTx(Tx::mark("Avería")) + QStringLiteral("  ") + compte + tab2;
        l << posicio;
        // The exact codes 062A, 0628 and 0629 must be tested before the "06" prefix below, which
        // would otherwise catch them. 062A is also the one fault whose description is upper-cased
        // through the locale, accents included.
        if (r.codi == QLatin1String("062A")) {
            l << averia + QLocale().toUpper(r.e) << CENTRAL + CE;
        } else if (r.codi == QLatin1String("0628") || r.codi == QLatin1String("0629")) {
            l << averia + E << CENTRAL + CE + tab2 + LAZO + LP;
        } else if (r.codi.startsWith(QLatin1String("06")) || r.codi.startsWith(QLatin1String("04"))
                   || r.codi == QLatin1String("4368")) {
            l << averia + E << CENTRAL + CE;
        } else if (r.codi == QLatin1String("4300")) {
            l << averia + E << CENTRAL + CE + tab2 + Z << QStringLiteral("\t\t\t") + X;
        } else if (r.lp != 0) {
            l << averia + E;
            if (!Z.isEmpty())
                l << CENTRAL + CE + tab2 + majTx(Tx::mark("ZONA")) + QStringLiteral(": ") + Z;
            else if (!X.isEmpty())
                l << CENTRAL + CE + tab2 + X;
            else
                l << CENTRAL + CE;
        } else {
            l << averia + E << CENTRAL + CE;
        }
    } else {
        // Kinds other than Fire and Fault land here; Agafa() is called with TechAlarm for them.
        o.color = kVermell;
        l << r.dt + tab2 + LAZO + LP + QStringLiteral("  ") + DIR + AD << majTx(Tx::mark("EVENTO")) + QStringLiteral("  ") + compte + tab2 + E
          << (X.isEmpty() ? CENTRAL + CE : CENTRAL + CE + tab2 + X);
    }
    l << QString(55, u'_');
    return o;
}

namespace panels {
namespace {

using namespace colors;

// Holds the controls but no panel state. The lamp names given to led() are the ones Info() and
// Agafa() later address, so a name changed here has to change there too. The order of botons_ and
// categories_ matters as well, since the click wiring and Info() use fixed indices.
class AD600View : public ReplicaView {
public:
    AD600View() : ReplicaView(QStringLiteral("PEstatAD600"))
    {
        resize(539, 300);
        posaColorFons(this, QColor(40, 40, 40));
        struct B {
            const char* panell;
            const char* led;
            const char* imatge;
            const char* text;
        };
        const B botons[] = {{"PAD600Foc", "SAD600Foc", "IAD600Foc", Tx::mark("FUEGO")},
                            {"PAD600Evacuacio", "SAD600Evacuacio", "Image31", Tx::mark("EVACUACIÓN")},
                            {"PAD600DisparSirenes", "SAD600DisparSirenes", "Image33", Tx::mark("DISPARO SIRENAS")},
                            {"PAD600SilenciarSirenes", "SAD600SilenciarSirenes", "Image34", Tx::mark("SILENCIAR SIRENAS")},
                            {"PAD600Ok", "SAD600Ok", "Image35", "OK"}};
        // The buttons start at x = 8, 96, 184, 272 and 360 and are 84 wide, so the last one ends
        // at 444, just before the reset button at 452.
        for (int i = 0; i < 5; ++i) {
            QLabel* b = boto(this, QString::fromLatin1(botons[i].panell), QString(), QRect(8 + i * 88, 6, 84, 58), 7);
            led(b, QString::fromLatin1(botons[i].led), QRect(6, 6, 12, 12));
            auto* img = new QLabel(b);
            img->setObjectName(QString::fromLatin1(botons[i].imatge));
            QPixmap px(22, 22);
            px.fill(Qt::transparent);
            {
                // The painter has a block of its own so that it has finished with the pixmap
                // before the label receives it.
                QPainter p(&px);
                p.setRenderHint(QPainter::Antialiasing);
                p.setBrush(i == 0 ? red : i == 4 ? QColor(0, 160, 0) : amber);
                p.drawRoundedRect(1, 1, 20, 20, 5, 5);
            }
            img->setPixmap(px);
            img->setGeometry(31, 4, 22, 22);
            rotul(b, QString::fromUtf8(botons[i].text), QRect(2, 28, 80, 28), 7, true, Qt::AlignCenter)->setWordWrap(true);
            botons_[i] = b;
        }
        reset_ = boto(this, QStringLiteral("PAD600Reset"), QString(), QRect(452, 6, 80, 58), 8);
        led(reset_, QStringLiteral("SAD600Reset"), QRect(6, 6, 12, 12));
        rotul(reset_, QString::fromUtf8(Tx::mark("RESET")), QRect(2, 28, 76, 20), 8, true, Qt::AlignCenter);
        // Button 0, the fire button, gets no order here: AD600Panel connects it to the fire
        // listing instead.
        ordreEn(reset_, QStringLiteral("SBRearmeClick"));
        ordreEn(botons_[1], QStringLiteral("PAD600EvacuacioClick"));
        ordreEn(botons_[2], QStringLiteral("PDisparSirenesClick"));
        ordreEn(botons_[3], QStringLiteral("PSirenesClick"));
        ordreEn(botons_[4], QStringLiteral("SBSilenciClick"));
        const char* const cats[3][3] = {{"PAD600AlarmesFoc", "IAD600AlarmesFoc", Tx::mark("ALARMAS DE FUEGO")},
                                        {"PAD600Avaries", "IAD600Avaries", Tx::mark("AVERÍAS")},
                                        {"PAD600Desconnexions", "IAD600Desconnexions", Tx::mark("DESCONEXIONES")}};
        // Index 0 is fires, 1 faults, 2 disablements. The panels start at y = 72, 124 and 176 and
        // the last ends at 224, above the offline box at 232.
        for (int i = 0; i < 3; ++i) {
            QFrame* p = panell(this, QString::fromLatin1(cats[i][0]), QRect(8, 72 + i * 52, 130, 48), kFosc);
            QLabel* l = rotul(p, QString::fromUtf8(cats[i][2]), QRect(4, 4, 122, 40), 8, true, Qt::AlignCenter);
            l->setStyleSheet(QStringLiteral("color: white"));
            l->setWordWrap(true);
            categories_[i] = p;
            p->setCursor(Qt::PointingHandCursor);
        }
        pantalla_ = new QTextEdit(this);
        pantalla_->setObjectName(QStringLiteral("READ600"));
        pantalla_->setReadOnly(true);
        pantalla_->setGeometry(146, 72, 386, 200);
        pantalla_->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(20,20,20); }"));
        offline_ = panell(this, QStringLiteral("PAD600Offline"), QRect(8, 232, 130, 40), silver);
        rotul(offline_, QString::fromUtf8(Tx::mark("OFFLINE")), QRect(0, 0, 130, 40), 11, true, Qt::AlignCenter)
            ->setStyleSheet(QStringLiteral("color: red"));
        offline_->hide();
    }

    QLabel* botons_[5] = {};
    QLabel* reset_ = nullptr;
    QFrame* categories_[3] = {};
    QTextEdit* pantalla_ = nullptr;
    QFrame* offline_ = nullptr;
};

class AD600Panel : public GatedPanel {
public:
    explicit AD600Panel(const PanelContext& pc)
        : GatedPanel(QStringLiteral("AgafaEventsAD600")), ctx_(pc.ctx), llista_(pc)
    {
        if (!ctx_.window)
            return;
        view_ = static_cast<AD600View*>(substitueixVista(ctx_.window, new AD600View));
        if (!view_->parentWidget()) {
            view_->setParent(ctx_.window);
            view_->hide();
        }
        // The fire button and the fire count show the fires; the other two counts the faults.
        auto* clics = new Clics(view_, [this](int i) {
            if (i == 0)
                gate_.run([this] { clicFoc(); });
            else
                gate_.run([this] { clicAvaries(); });
        });
        clics->segueix(view_->botons_[0], 0);
        for (int i = 0; i < 3; ++i)
            clics->segueix(view_->categories_[i], i);
    }

    bool handles(const QString& model) const override { return model == QLatin1String("AD600"); }
    bool MostraPEstat(const QString& op, bool) override
    {
        if (op != QLatin1String("MostraPEstatAD600"))
            return false;
        if (view_)
            view_->offline_->setVisible(ctx_.st.equipdesconnectat);
        // True means the operation belongs to this panel, even when there is no view to update.
        return true;
    }

    int numAD600Events = 0, nAD600Events = 1;

private:
    void Event(const QString&) override { recompta(ctx_.st, llista_, QStringLiteral("AD600")); }
    void Info(const QString& line) override
    {
        if (!view_)
            return;
        numAD600Events = 0;
        nAD600Events = 1;
        pla_ = planAD600(line);
        view_->pantalla_->clear();
        static const char* const leds[6] = {"SAD600Reset", "SAD600Foc", "SAD600Evacuacio", "SAD600DisparSirenes",
                                            "SAD600SilenciarSirenes", "SAD600Ok"};
        for (int i = 0; i < 6; ++i)
            aplicaLamp(view_, {QString::fromLatin1(leds[i]), pla_.leds[i], {}});
        posaColorFons(view_->categories_[1], pla_.avaries);
        posaColorFons(view_->categories_[2], pla_.desconnexions);
        posaColorFons(view_->categories_[0], pla_.alarmesFoc);
        if (!pla_.llistes.isEmpty() && llista_.senseCompte(view_->pantalla_))
            return;
        for (const QString& k : pla_.llistes)
            Agafa(k);
    }
    void clicFoc()
    {
        view_->pantalla_->clear();
        if (pla_.ialarma > 0 && !llista_.senseCompte(view_->pantalla_))
            Agafa(QStringLiteral("Fire"));
    }
    void clicAvaries()
    {
        view_->pantalla_->clear();
        if ((pla_.iavaria > 0 || pla_.ievent > 0) && llista_.senseCompte(view_->pantalla_))
            return;
        if (pla_.iavaria > 0)
            Agafa(QStringLiteral("Fault"));
        if (pla_.ievent > 0)
            Agafa(QStringLiteral("TechAlarm"));
    }
    void Agafa(const QString& kind) override
    {
        if (!view_)
            return;
        llista_.comenca();
        const QString text = senseCometes(llista_.llegeix(kNodeSyncro, kind), true);
        const int total = kind == QLatin1String("Fire") ? pla_.ialarma
                          : kind == QLatin1String("Fault") ? pla_.iavaria : pla_.ievent;
        const QStringList recs = registresLlista(text);
        QTextCursor c(view_->pantalla_->document());
        // A cleared display holds one empty block: the first line written goes into it.
        bool primera = view_->pantalla_->document()->isEmpty();
        for (int i = 0; i < recs.size(); ++i) {
            if (recs[i].isEmpty())
                continue;
            const std::optional<RegistreAD600> r = decodeRegistreAD600(recs[i]);
            if (!r)
                break;
            const LiniesAD600 l = formatAD600(kind, *r, i + 1, total);
            if (l.evacuacio)
                aplicaLamp(view_, {QStringLiteral("SAD600Evacuacio"), 1, {}});
            QTextCharFormat f;
            f.setForeground(l.color);
            for (const QString& s : l.linies) {
                c.movePosition(QTextCursor::End);
                if (!primera)
                    c.insertBlock();
                primera = false;
                c.insertText(s, f);
            }
        }
        QTextCursor inici(view_->pantalla_->document());
        view_->pantalla_->setTextCursor(inici);
        llista_.acaba();
    }

    Context& ctx_;
    PanelEventList llista_;
    QPointer<AD600View> view_;
    PlaAD600 pla_;
};

} // namespace

namespace {

LedRule rAD600(int slot, int code)
{
    using namespace colors;
    return leds::s12(code, slot == 0 ? lime : slot == 1 ? red : orange);
}

void resetAD600(const StatusReset& r)
{
    r.resetTable("PunterLedAD600", colors::grayText());
}

} // namespace

void registerAD600Panel(PanelRegistry& registry, const PanelContext& pc)
{
    registry.add(std::make_unique<AD600Panel>(pc));
    registry.addStatus({.leds = {{"PunterLedAD600", rAD600, leds::offGrayText}}, .reset = resetAD600,
                        .orders = {{"PAD600EvacuacioClick", Ordre::Evacuacio}},
                        .snapshot = {{16, "AD600", "MostraPEstatAD600", liniaBuzzerAndNums}},
                        .cloudNodes = {"AD600"}});
}

} // namespace panels
} // namespace korvel
