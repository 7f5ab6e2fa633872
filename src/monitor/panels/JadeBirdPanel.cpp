// JadeBird panel: decoders, replica and adapter.
#include "monitor/panels/JadeBirdPanel.h"
#include "monitor/panels/Panels.h"
#include "monitor/panels/SnapshotLines.h"
#include "monitor/LedPainter.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Timing.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/ReplicaKit.h"
#include "monitor/StatusParser.h"
#include "monitor/panels/GatedPanel.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/Clics.h"
#include "monitor/panels/PanelEventList.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStringDecoder>
#include <QTextEdit>
#include <memory>

namespace korvel {

namespace {
// Blanks around the number are accepted. Empty, non-numeric or out-of-range text gives 0, so a bad
// field reads the same as an inactive one.
int numero(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}
} // namespace

// Turns one status line into lamp values and the list to open, without touching any widget. Field
// 0 holds one character per zone and fields 1 to 9 are counts. For example "010|2|0|..." gives
// zones {0, 1, 0}, estat[0] = 2 and the list "Fire".
PlaJadeBird planJadeBird(const QString& line)
{
    const QStringList f = line.split(u'|');
    PlaJadeBird p;
    const QString zones = campBarra(f, 0);
    // Caps the result at 30, the number of zone lamps the view creates. A shorter field gives a
    // shorter vector, and a character that is not a digit counts as 0 so that later zones keep
    // their positions.
    for (int i = 0; i < std::min<qsizetype>(zones.size(), 30); ++i)
        p.zones.push_back(zones[i].isDigit() ? zones[i].digitValue() : 0);
    // Field i lands in estat[i - 1] because field 0 holds the zones.
    for (int i = 1; i <= 9; ++i)
        p.estat[i - 1] = numero(campBarra(f, i));
    // The tenth lamp has no field in the line; it is set to 1 whatever the counts say.
    p.estat[9] = 1;
    // Order is priority: the first positive count picks the list, so a line with several active
    // categories opens one list. With none positive the choice falls back to "Fire", so llista is
    // never empty.
    if (numero(campBarra(f, 1)) > 0)
        p.llista = QStringLiteral("Fire");
    else if (numero(campBarra(f, 3)) > 0)
        p.llista = QStringLiteral("Fault");
    else if (numero(campBarra(f, 7)) > 0)
        p.llista = QStringLiteral("Disable");
    else if (numero(campBarra(f, 8)) > 0)
        p.llista = QStringLiteral("Test");
    else
        p.llista = QStringLiteral("Fire");
    return p;
}

// Prepares a list text for display: repairs its encoding, replaces an empty text by a notice for
// the kind, and strips apostrophes. The notice is returned as its Spanish source, so the caller
// has to translate it.
QString textLlistaJadeBird(const QString& kind, const QString& text)
{
    QString t = text;
    bool latin = true;
    // A character above 0xFF cannot stand for a single byte, so such a text is already decoded and
    // is left alone.
    for (QChar c : t)
        if (c.unicode() > 0xFF) {
            latin = false;
            break;
        }
    if (latin) {
        // Each character is taken back to the byte it came from and the bytes are read as UTF-8.
        // The pair U+00C3 U+00B3 becomes "ó", while a correct "ó" followed by "n" is invalid UTF-8
        // and keeps the text as it was.
        const QByteArray bytes = t.toLatin1();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder does its work when the result is converted to QString. Storing it as auto
        // would postpone that, and hasError() below would be asked too early.
        const QString r = utf8.decode(bytes);
        if (!utf8.hasError())
            t = r;
    }
    if (t.isEmpty()) {
        if (kind == QLatin1String("Fire"))
            return QString::fromUtf8(Tx::mark("Sin alarmas"));
        if (kind == QLatin1String("Fault"))
            return QString::fromUtf8(Tx::mark("Sin averias"));
        return QString::fromUtf8(Tx::mark("Sin eventos"));
    }
    // Done after the empty test, so a text made of apostrophes alone comes back empty instead of
    // as a notice.
    t.remove(u'\'');
    return t;
}

// Cuts a record into display lines. For example X: {[eventText:A][B\nC]}, with a literal backslash
// and n, gives "A", "B" and "C". Text without the separator comes back whole as a single line.
QStringList liniesJadeBird(const QString& text)
{
    const QString sep = QStringLiteral(": {");
    const int a = text.indexOf(sep);
    if (a < 0)
        return {text};
    const int b = text.indexOf(sep, a + sep.size());
    // The body runs from the first separator to the second, or to the end if there is none. With
    // separators at 1 and 10, mid(4, 6) takes characters 4 to 9.
    QString cos = b < 0 ? text.mid(a + sep.size()) : text.mid(a + sep.size(), b - a - sep.size());
    cos.remove(u'}');
    QStringList out;
    // The split on "][" must come before the single brackets are removed below, since they mark
    // where one piece ends and the next begins.
    for (const QString& peca : cos.split(QLatin1String("][")))
        for (QString l : peca.split(QLatin1String("\\n"))) {
            l.replace(QLatin1String("\\/"), QLatin1String("/"));
            l.remove(QLatin1String("eventText:"));
            l.remove(u'[');
            l.remove(u']');
            l.remove(QLatin1String("#$D"));
            out << l;
        }
    return out;
}

namespace panels {
namespace {

using namespace colors;

// The replica's widgets, laid out at fixed positions. JadeBirdPanel finds the lamps by object name
// and reaches the labels, display and offline box through the members, so renaming a lamp here
// means changing the name it is looked up by too.
class JadeBirdView : public ReplicaView {
public:
    JadeBirdView() : ReplicaView(QStringLiteral("PEstatJadeBird"))
    {
        resize(539, 300);
        posaColorFons(this, QColor(225, 225, 225));
        QFrame* z = panell(this, QStringLiteral("PJadeBirdZones"), QRect(8, 6, 250, 118), white);
        z->setFrameShape(QFrame::Box);
        // Three columns of ten zones, each in two columns of five.
        for (int i = 1; i <= 30; ++i) {
            // Zone 17 gives col 1 and fila 6, hence x = 6 + 82 + 40 = 128 and y = 2 + 22 = 24:
            // second group, right-hand five, second row.
            const int col = (i - 1) / 10, fila = (i - 1) % 10;
            const int x = 6 + col * 82 + (fila / 5) * 40, y = 2 + (fila % 5) * 22;
            // Zone 17's object name is spelled differently from the rest. The names are kept in
            // zones_ so that lookups use the stored name instead of building it again.
            zones_.push_back(i == 17 ? QStringLiteral("SJAdeBirdZ17") : QStringLiteral("SJadeBirdZ%1").arg(i));
            rotul(z, QString::number(i), QRect(x, y, 18, 18), 7, true, Qt::AlignRight | Qt::AlignVCenter);
            led(z, zones_.back(), QRect(x + 20, y + 3, 12, 12))->hide();
        }
        QFrame* e = panell(this, QStringLiteral("PJadeBirdEstat"), QRect(266, 6, 265, 118), white);
        e->setFrameShape(QFrame::Box);
        // These object names are repeated in JadeBirdPanel::Info, in the order of
        // PlaJadeBird::estat; the two tables must stay in step.
        const char* const estat[10][2] = {{"SJadeBirdFoc", Tx::mark("Fuego")},
                                          {"SJadeBirdSirenesON", Tx::mark("Sirenas activadas")},
                                          {"SJadeBirdBombers", Tx::mark("Bomberos")},
                                          {"SJadeBirdAvariaProc", Tx::mark("Avería procesador")},
                                          {"SJadeBirdAnullats", Tx::mark("Anulados")},
                                          {"SJadeBirdAvaria", Tx::mark("Avería")},
                                          {"SJadeBirdAvariaSir", Tx::mark("Avería sirenas")},
                                          {"SJadeBirdSndAvaria", Tx::mark("Avería zumbador")},
                                          {"SJadeBirdTest", Tx::mark("Prueba")},
                                          {"SJadeBirdStandBy", Tx::mark("Reposo")}};
        for (int i = 0; i < 10; ++i) {
            const int x = 6 + (i / 5) * 130, y = 4 + (i % 5) * 22;
            led(e, QString::fromLatin1(estat[i][0]), QRect(x, y + 3, 12, 12));
            rotul(e, QString::fromUtf8(estat[i][1]), QRect(x + 16, y, 110, 18), 7);
        }
        const char* const cats[4][2] = {{"LJadeBirdAlarma", Tx::mark("ALARMA")}, {"LJadeBirdAvaria", Tx::mark("AVERIA")},
                                        {"LJadeBirdAnullat", Tx::mark("ANULADO")}, {"LjadeBirdTest", Tx::mark("PRUEBA")}};
        // The position of a label is the index passed to obre, so this order must match
        // kLlistesJadeBird.
        for (int i = 0; i < 4; ++i) {
            QLabel* l = rotul(this, QString::fromUtf8(cats[i][1]), QRect(8 + i * 72, 130, 68, 20), 8, false,
                              Qt::AlignCenter, QString::fromLatin1(cats[i][0]));
            l->setAutoFillBackground(true);
            posaColorFons(l, silver);
            l->setCursor(Qt::PointingHandCursor);
            etiquetes_[i] = l;
        }
        pantalla_ = new QTextEdit(this);
        pantalla_->setObjectName(QStringLiteral("REJadeBird"));
        pantalla_->setReadOnly(true);
        pantalla_->setGeometry(8, 154, 400, 140);
        // Each row gives the object name, the caption and the order name handed to ordreEn. The
        // third button differs from the others in its green colour and in the last argument of
        // ordreEn.
        const char* const botons[3][3] = {{"IJadeBirdSilenSir", Tx::mark("SILENCIAR SIRENAS"), "PSirenesClick"},
                                          {"IJadeBirdSilenBuz", Tx::mark("SILENCIAR ZUMBADOR"), "SBSilenciClick"},
                                          {"IJadeBirdReset", Tx::mark("REARME"), "SRearmeID3000MouseDown"}};
        for (int i = 0; i < 3; ++i) {
            auto* img = new QLabel(this);
            img->setObjectName(QString::fromLatin1(botons[i][0]));
            QPixmap px(28, 28);
            // A new pixmap has undefined contents, and the circle leaves the corners unpainted.
            px.fill(Qt::transparent);
            {
                // The inner block ends the painter before the pixmap is handed to the label.
                QPainter p(&px);
                p.setRenderHint(QPainter::Antialiasing);
                p.setBrush(i == 2 ? QColor(0, 160, 0) : amber);
                p.drawEllipse(2, 2, 24, 24);
            }
            img->setPixmap(px);
            img->setGeometry(416, 154 + i * 46, 28, 28);
            rotul(this, QString::fromUtf8(botons[i][1]), QRect(448, 154 + i * 46, 84, 28), 7, true)->setWordWrap(true);
            ordreEn(img, QString::fromLatin1(botons[i][2]), i == 2);
        }
        // Starts hidden and without text; MostraPEstat supplies both text and visibility.
        offline_ = panell(this, QStringLiteral("PJadeBirdOffline"), QRect(304, 130, 104, 20), grey);
        rotul(offline_, QString(), QRect(0, 0, 104, 20), 8, true, Qt::AlignCenter, QStringLiteral("LJadeBirdOffline"))
            ->setStyleSheet(QStringLiteral("color: red"));
        offline_->hide();
    }

    // Lamp object names by zone, zone 1 at index 0.
    std::vector<QString> zones_;
    QLabel* etiquetes_[4] = {};
    QTextEdit* pantalla_ = nullptr;
    QFrame* offline_ = nullptr;
};

class JadeBirdPanel : public GatedPanel {
public:
    explicit JadeBirdPanel(const PanelContext& pc)
        : GatedPanel(QStringLiteral("AgafaEventsJadeBird")), ctx_(pc.ctx), llista_(pc)
    {
        if (!ctx_.window)
            return;
        view_ = static_cast<JadeBirdView*>(substitueixVista(ctx_.window, new JadeBirdView));
        if (!view_->parentWidget()) {
            view_->setParent(ctx_.window);
            view_->hide();
        }
        auto* clics = new Clics(view_, [this](int i) { gate_.run([this, i] { obre(i); }); });
        for (int i = 0; i < 4; ++i)
            clics->segueix(view_->etiquetes_[i], i);
    }

    bool handles(const QString& model) const override { return model == QLatin1String("JadeBird"); }
    bool MostraPEstat(const QString& op, bool mostra) override
    {
        if (op != QLatin1String("MostraPEstatJadeBird"))
            return false;
        // The operation belongs to this panel even when there is no view, so it is still reported
        // as handled.
        if (!view_)
            return true;
        for (QFrame* p : panellsFills(view_))
            p->setVisible(mostra);
        for (const QString& z : view_->zones_)
            if (QWidget* l = ui(view_, z))
                l->setVisible(mostra);
        // Set last because the offline box depends on the connection state, not on mostra, and the
        // loop over the frames may have changed it.
        const bool off = fora(ctx_.st.equipdesconnectat, ctx_.st.connex_korvel_Agui);
        posaText(ui(view_, QStringLiteral("LJadeBirdOffline")), off ? Tx::tr("SIN   CONEXION") : QString());
        view_->offline_->setVisible(off);
        return true;
    }

private:
    void Info(const QString& line) override
    {
        if (!view_)
            return;
        ctx_.Escriure_REPortserie(QStringLiteral("Info_Central_JadeBird --> : ") + line);
        const PlaJadeBird p = planJadeBird(line);
        for (size_t i = 0; i < p.zones.size(); ++i)
            aplicaLamp(view_, {view_->zones_[i], p.zones[i], {}});
        static const char* const estat[10] = {"SJadeBirdFoc", "SJadeBirdSirenesON", "SJadeBirdBombers",
                                              "SJadeBirdAvariaProc", "SJadeBirdAnullats", "SJadeBirdAvaria",
                                              "SJadeBirdAvariaSir", "SJadeBirdSndAvaria", "SJadeBirdTest",
                                              "SJadeBirdStandBy"};
        for (int i = 0; i < 10; ++i)
            aplicaLamp(view_, {QString::fromLatin1(estat[i]), p.estat[i], {}});
        delay(1000);
        for (int i = 0; i < 4; ++i)
            if (p.llista == QLatin1String(kLlistesJadeBird[i]))
                obre(i);
    }
    void obre(int i)
    {
        if (!view_)
            return;
        for (int k = 0; k < 4; ++k) {
            QFont f = view_->etiquetes_[k]->font();
            f.setBold(k == i);
            view_->etiquetes_[k]->setFont(f);
        }
        Agafa(QString::fromLatin1(kLlistesJadeBird[i]));
    }
    void Agafa(const QString& kind) override
    {
        if (!view_)
            return;
        llista_.comenca();
        posaColorFons(view_->pantalla_, aqua);
        if (!llista_.disponible()) {
            view_->pantalla_->clear();
            llista_.senseCompte(view_->pantalla_);
            return;
        }
        const QString text = llista_.llegeix(kNodeSyncro, kind);
        const QString t = textLlistaJadeBird(kind, text);
        // An empty list shows the program's "nothing" text in the current language.
        mostra(t, text.isEmpty() ? Tx::of(t) : t);
        llista_.acaba();
    }
    void Event(const QString& text) override { mostra(text, text); }
    // The log keeps `text` as it is; the display shows `shown`.
    void mostra(const QString& text, const QString& shown)
    {
        if (!view_ || !avisPermes(ctx_.st, QStringLiteral("JadeBird")))
            return;
        ctx_.Escriure_REPortserie(QStringLiteral("Event_Central_JadeBird : ") + text);
        view_->pantalla_->setPlainText(liniesJadeBird(shown).join(u'\n'));
    }

    // Held by reference, so the context must outlive the panel.
    Context& ctx_;
    PanelEventList llista_;
    // Becomes null by itself if the window destroys the view, which is what the checks in the
    // methods rely on.
    QPointer<JadeBirdView> view_;
};

} // namespace

namespace {

LedRule rZona(int, int code) { return leds::s12(code, colors::red); }
LedRule rEstat(int slot, int code)
{
    using namespace colors;
    if (code == 0) return leds::off();
    if (code == 1) return leds::steady(slot <= 2 ? red : slot == 10 ? lime : golden);
    if (code == 2) return leds::slow(slot <= 1 ? red : slot == 3 ? lime : golden);
    return leds::keep();
}

void marcaJadeBird(const QString& model, const QString&, int, BrandText& b)
{
    if (model == QLatin1String("JadeBird"))
        b.buits = 10;
}

void resetJadeBird(const StatusReset& r)
{
    r.resetTable("PunterLedEstatJadeBird", colors::white);
    r.resetTable("PunterLedZonaJadeBird", colors::white);
}

} // namespace

void registerJadeBirdPanel(PanelRegistry& registry, const PanelContext& pc)
{
    registry.add(std::make_unique<JadeBirdPanel>(pc));
    registry.addStatus({.leds = {{"PunterLedZonaJadeBird", rZona, leds::offWhite},
                                 {"PunterLedEstatJadeBird", rEstat, leds::offWhite}},
                        .reset = resetJadeBird,
                        .snapshot = {{19, "JadeBird", "MostraPEstatJadeBird", liniaPassword}},
                        .brand = marcaJadeBird});
}

} // namespace panels
} // namespace korvel
