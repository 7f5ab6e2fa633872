// The BC600 and BC216 makes: six category buttons with their counts, a header naming the
// selected category, the category's events read from the cloud, three order buttons and,
// on the BC216, the access level.
#include "monitor/panels/BC600Panel.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/panels/CategoryCounts.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/PanelEventList.h"
#include "monitor/panels/PanelOrderRelay.h"
#include "monitor/panels/PanelWidgets.h"
#include "monitor/panels/Panels.h"
#include "monitor/StatusPage.h"
#include "monitor/PanelOrders.h"
#include "monitor/LedPainter.h"

#include <QDateTime>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <memory>

namespace korvel::panels {

using namespace colors;

// Shows six category counts and the events of the selected one for two panel models, with one
// class driven by a table of widget names and a flag for the differences. A state line is decoded,
// painted by Info_Central_BC and followed by categoria(), which refreshes the header and its list.
// The selected category lives in the header's "Tag" property: categoria() writes it, and
// AgafaEventsBC() reads it to choose the cloud list. lit_ records which parts hold an alert
// colour, so that MostraPEstatBC does not paint over them. Categories are numbered 1..6 in the
// functions and 0..5 in the arrays.
int BCEstat::compte(int category) const
{
    return comptador(comptes, category - 1);
}

// Field 0 is ignored, field 1 holds the flags, fields 2 to 7 the six counts and field 8 the access
// level. A flags value of 3 means buzzer and sirens together; 2 means sirens alone.
BCEstat decodeBCEstat(const QString& line)
{
    QStringList f = line.split(u'|');
    // Padding to nine fields lets a short line be indexed up to f[8] and guarantees six count
    // texts, empty where nothing was received.
    while (f.size() < 9)
        f.append(QString());
    BCEstat e;
    e.flags = int(Hextoint(f[1]));
    e.zumbador = e.flags & 0x01;
    e.sirenes = e.flags & 0x02;
    e.comptes = f.mid(2, 6);
    e.nivell = int(Hextoint(f[8]));
    return e;
}

QString textNivellBC216(int nivell)
{
    switch (nivell) {
    case 1: return Tx::tr("Nivel usuario");
    case 2: return Tx::tr("Nivel instalador");
    default: return QStringLiteral("---");
    }
}

// Gives the cloud's list name for a category. The order must agree with kCaptions and with the
// widget names in BCNoms. The empty result for a number outside 1..6 is what makes AgafaEventsBC
// stop.
QString llistaBC(int category)
{
    static const char* const noms[] = {"Alarm", "Output", "Message", "Fault", "Disable", "Test"};
    return category >= 1 && category <= 6 ? QString::fromLatin1(noms[category - 1]) : QString();
}

// The category is the three characters after the first one, so a notice starting "x004" gives 4.
// Anything else, a notice that is too short included, gives 0, which matches no category.
int categoriaAvisBC(const QString& notice)
{
    const QString codi = notice.mid(1, 3);
    for (int c = 1; c <= 6; ++c)
        if (codi == QStringLiteral("00%1").arg(c))
            return c;
    return 0;
}

// Reads one event: a positional header up to '{', then members separated by commas. The first four
// characters are dropped, and the header layout depends on the model. Without an opening brace or
// a readable time there is no event; the other members may be missing and leave their texts empty.
std::optional<BCEvent> decodeBCEvent(const QString& line, bool bc216)
{
    const QString t = line.mid(4);
    const int obre = t.indexOf(u'{');
    if (obre < 0)
        return std::nullopt;
    BCEvent e;
    if (bc216) {
        const int dosPunts = t.indexOf(u':');
        // A colon at position 4 or later keeps the length of the element below from going
        // negative.
        if (t.size() < 4 || dosPunts < 4)
            return std::nullopt;
        // With the header "xx0512:" the zone is "05", padded to "0005", and the element runs up to
        // the colon, "12", padded to "012".
        e.zona = t.mid(2, 2).rightJustified(4, u'0');
        e.element = t.mid(4, dosPunts - 4).rightJustified(3, u'0');
    } else {
        // Twelve characters are needed for the element at positions 9 to 11 to be complete.
        if (t.size() < 12)
            return std::nullopt;
        e.zona = TrimLeadingZeros(t.mid(4, 4));
        e.element = t.mid(9, 3);
    }
    QString cos = t.mid(obre + 1);
    cos.remove(u'}');
    // With colons turned into equals signs, the loop has to look for a single separator between
    // name and value.
    cos.replace(u':', u'=');
    if (bc216)
        cos.remove(u'\\');
    bool teHora = false;
    for (const QString& membre : cos.split(u',')) {
        const int igual = membre.indexOf(u'=');
        // Without an equals sign the index is -1 and left() returns the whole member, which
        // becomes a name with an empty value. Only the first sign splits, so later ones stay in
        // the value.
        const QString nom = membre.left(igual).trimmed();
        const QString valor = igual < 0 ? QString() : membre.mid(igual + 1);
        if (nom == QLatin1String("time")) {
            bool ok = false;
            // The time is a hexadecimal number of seconds since the Unix epoch, shown in UTC:
            // "E10" is 3600 and gives "01:00".
            const qint64 s = valor.trimmed().toLongLong(&ok, 16);
            if (!ok)
                return std::nullopt;
            e.hora = QDateTime::fromSecsSinceEpoch(s, Qt::UTC).toString(QStringLiteral("hh:mm"));
            teHora = true;
        } else if (nom == QLatin1String("eventText")) {
            e.eventText = valor;
        } else if (nom == QLatin1String("zoneText")) {
            e.zoneText = valor;
        } else if (nom == QLatin1String("elementText")) {
            e.elementText = valor;
        }
    }
    if (!teHora)
        return std::nullopt;
    return e;
}

// Builds the whole list text for either model. A bad event ends the listing, but the lines already
// made are returned with the error, so the caller can show them.
BCLlista formatBCLlista(const QString& memberText, bool bc216)
{
    BCLlista r;
    QString text = memberText;
    text.remove(u'"');
    if (text.isEmpty())
        return r;
    text.remove(u'\'');
    // Events are separated by carriage returns, and blank pieces between them are skipped.
    const QStringList linies = text.split(u'\r');
    const QString separador(bc216 ? 70 : 75, u'-');
    for (int i = 0; i < linies.size(); ++i) {
        if (linies[i].isEmpty())
            continue;
        const std::optional<BCEvent> e = decodeBCEvent(linies[i], bc216);
        if (!e) {
            r.error = QStringLiteral("esdeveniment no vàlid: ") + linies[i];
            return r;
        }
        // The element "FFF" stands for an event without an element, and then the zone is shown
        // alone.
        const bool senseElement = e->element == QLatin1String("FFF");
        if (bc216) {
            // The form without an element has one tab more before the time, to make up for the
            // missing "/element" text.
            r.linies << (senseElement ? QStringLiteral("  ") + e->zona + QStringLiteral("\t\t\t\t") + e->hora
                                      : QStringLiteral("  ") + e->zona + u'/' + e->element + QStringLiteral("\t\t\t") + e->hora);
            // The BC216 gives the event text a line of its own, while the BC600 keeps it on the
            // first line between zone and time.
            r.linies << u'\t' + e->eventText << u'\t' + e->zoneText << u'\t' + e->elementText;
        } else {
            r.linies << (senseElement ? QStringLiteral("  ") + e->zona + QStringLiteral("      ") + e->eventText
                                            + QStringLiteral("   ") + e->hora
                                      : QStringLiteral("  ") + e->zona + u'/' + e->element + u' ' + e->eventText
                                            + QStringLiteral("   ") + e->hora);
            r.linies << QStringLiteral("  \t") + e->zoneText << QStringLiteral("  \t") + e->elementText;
        }
        // The comparison uses the raw pieces, blank ones included, so an event followed only by a
        // blank piece still gets its separator.
        if (i < linies.size() - 1)
            r.linies << separador;
    }
    return r;
}

namespace {

const QColor kAmber(254, 172, 1);

// The names of one of the two views.
struct BCNoms {
    // Also the tail of the operation names: the class appends it to "MostraPEstat" and
    // "AgafaEvents" to recognise its own calls.
    const char* model;
    const char* vista;
    // Both arrays are indexed by category minus one, in the order of kCaptions.
    std::array<const char*, 6> panells, comptes;
    const char* capcalera;
    const char* memo;
    const char* rearme;
    const char* iRearme;
    const char* zumbador;
    const char* iZumbador;
    const char* sirenes;
    const char* iSirenes;
    const char* hSirenes;   // the sirens order handler
};

// Initialised by position, so the values must follow the member order of BCNoms. The panel keeps a
// reference to the table, which therefore has to live as long as the program.
const BCNoms kBC600{"BC600", "PEstatBC600",
                    {"PBC600Alarmes", "PBC600Sortides", "PBC600Tecnics", "PBC600Fallos", "PBC600Disable", "PBC600Proves"},
                    {"LBC600NumAlarmes", "LBC600NumSortides", "LBC600NumTecnics", "LBC600NumFallos", "LBC600NumDisable",
                     "LBC600NumProves"},
                    "LNumBC600", "REBC600", "PBC600Rearme", "IBC600Rearme", "PBC600ResetZumb", "IBC600ResetZum",
                    "PBC600Equips", "IBC600Equips", "IBC600EquipsClick"};
const BCNoms kBC216{"BC216", "PEstatBC216",
                    {"PBC216Alarmes", "PBC216Sortides", "PBC216Missatges", "PBC216Fallos", "PBC216Deshabilitacions",
                     "PBC216Proves"},
                    {"LBC216NumAlarmes", "LBC216NumSortides", "LBC216NumMissatges", "LBC216NumFallos", "LBC216NumDisable",
                     "LBC216NumProves"},
                    "LNumBC216", "REBC216", "PBC216Rearme", "IBC216Rearme", "PBC216ResetZumb", "IBC216ResetZumb",
                    "PBC216Reset", "IBC216Reset", "IBC216ResetClick"};

const char* const kCaptions[6] = {Tx::mark("Alarmas"), Tx::mark("Salidas activadas"), Tx::mark("Mensajes técnicos"),
                                  Tx::mark("Fallos"),  Tx::mark("Deshabilitaciones"), Tx::mark("Modo pruebas")};

// Our own pictures of the three orders.
enum class Dibuix { Rearme, Zumbador, Sirenes };
// Draws on a transparent pixmap, so the button's colour shows behind the white lines. The drawing
// area is inset by 4 pixels, which at size 24 leaves a 16 by 16 square and room for the thickness
// of the pen.
QPixmap dibuix(Dibuix d, int mida)
{
    QPixmap px(mida, mida);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.5));
    const QRectF r(4, 4, mida - 8, mida - 8);
    switch (d) {
    case Dibuix::Rearme: {
        // Angles are in sixteenths of a degree: the arc starts at 60 degrees and sweeps 300,
        // leaving a gap at the upper right.
        p.drawArc(r, 60 * 16, 300 * 16);
        // This point lies practically at the start of the arc: at size 24 it is 4 right of the
        // centre and 1 below the top. The two short lines from it form the arrowhead.
        const QPointF a(r.center().x() + r.width() / 4, r.top() + 1);
        p.drawLine(a, a + QPointF(-6, -3));
        p.drawLine(a, a + QPointF(-3, 6));
        break;
    }
    case Dibuix::Zumbador: {
        // A bell outline: a flat base, one curve up to the top centre and its mirror image back
        // down, then a diagonal that strikes it through.
        QPainterPath b;
        b.moveTo(r.left() + r.width() * 0.2, r.bottom() - r.height() * 0.2);
        b.lineTo(r.right() - r.width() * 0.2, r.bottom() - r.height() * 0.2);
        b.cubicTo(r.right() - r.width() * 0.3, r.center().y(), r.right() - r.width() * 0.2, r.top(), r.center().x(), r.top());
        b.cubicTo(r.left() + r.width() * 0.2, r.top(), r.left() + r.width() * 0.3, r.center().y(), r.left() + r.width() * 0.2,
                  r.bottom() - r.height() * 0.2);
        p.drawPath(b);
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
    }
    case Dibuix::Sirenes: {
        QPolygonF h;
        // A horn whose narrow end is on the left, with a vertical bar in front of its mouth.
        h << QPointF(r.left(), r.center().y() - 4) << QPointF(r.left() + 8, r.center().y() - 4)
          << QPointF(r.right() - 6, r.top()) << QPointF(r.right() - 6, r.bottom())
          << QPointF(r.left() + 8, r.center().y() + 4) << QPointF(r.left(), r.center().y() + 4);
        p.drawPolygon(h);
        p.drawLine(QPointF(r.right(), r.top() + 4), QPointF(r.right(), r.bottom() - 4));
        break;
    }
    }
    return px;
}

// One instance serves one model; registerBC600Panel creates two that differ only in the name table
// and in what bc216_ switches.
class BC600Panel : public PanelAdapter, public QObject {
public:
    // The model is recognised by the address of the table, so a copy of kBC216 would be treated as
    // a BC600. The view is built in the body, once the members it depends on are set.
    BC600Panel(const PanelContext& pc, const BCNoms& n)
        : ctx_(pc.ctx), llista_(pc), n_(n), bc216_(&n == &kBC216)
    {
        vista();
    }

    bool handles(const QString& model) const override { return model == QLatin1String(n_.model); }

    void Info_Central(const QString&, const QString& line) override
    {
        gate_.run([this, line] { Info_Central_BC(line); });
    }
    void Event_Central(const QString&, const QString& notice) override
    {
        gate_.run([this, notice] { Event_Central_BC(notice); });
    }
    bool MostraPEstat(const QString& op, bool mostra) override
    {
        if (op != QStringLiteral("MostraPEstat") + QLatin1String(n_.model))
            return false;
        gate_.run([this, mostra] { MostraPEstatBC(mostra); });
        return true;
    }
    bool AgafaEvents(const QString& op, const QString&, const QString&) override
    {
        if (op != QStringLiteral("AgafaEvents") + QLatin1String(n_.model))
            return false;
        gate_.run([this] { AgafaEventsBC(); });
        return true;
    }
    // Forgets the alert colours, so the next show operation paints these parts in their base
    // colour.
    void Inicialitza() override { lit_.fill(false); }

    // A click on a category button, its count or its caption.
    void categoriaClick(int category) { gate_.run([this, category] { categoria(category); }); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // A widget without the property gives 0, which is why the stored categories start at
            // 1.
            const int c = o->property("categoriaBC").toInt();
            if (c >= 1 && c <= 6) {
                categoriaClick(c);
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* vista();
    // The value 2 is the one avisBC600 stores when the link comes up.
    bool connectat() const { return ctx_.st.connex_korvel_Agui == 2; }
    QColor base() const { return bc216_ ? black : blue; }
    QColor baseMemo() const { return bc216_ ? olive : window(); }
    void MostraPEstatBC(bool mostra);
    void Info_Central_BC(const QString& line);
    void Event_Central_BC(const QString& notice);
    void categoria(int category);
    void AgafaEventsBC();
    // Gives 0 while there is no header, and 0 selects no list.
    int tag() const { return capcalera_ ? capcalera_->property("Tag").toInt() : 0; }

    Context& ctx_;
    PanelEventList llista_;
    const BCNoms& n_;
    bool bc216_;
    DecodeGate gate_;
    QPointer<QWidget> vista_;
    std::array<QPointer<QFrame>, 6> panells_;
    std::array<QPointer<QLabel>, 6> comptes_, captions_;
    QPointer<QLabel> capcalera_, nivell_;
    QPointer<QTextEdit> memo_;
    QPointer<QFrame> rearme_, zumbador_, sirenes_;
    // Buttons the line lit (red or amber), which the show operation keeps; 0..5 the
    // categories, 6 the header, 7 the buzzer button, 8 the sirens button.
    std::array<bool, 9> lit_{};
};

// Finds the view in the window and fills it once; later calls return it at once. It gives null
// while the window has no such widget, so callers must test the result before they use the child
// pointers.
QWidget* BC600Panel::vista()
{
    if (vista_)
        return vista_;
    QWidget* v = ui(ctx_.window, QString::fromLatin1(n_.vista));
    if (!v)
        return nullptr;
    vista_ = v;
    v->resize(539, 270);
    v->setAutoFillBackground(true);
    pinta(v, silver);

    QFont gran = v->font();
    gran.setPointSize(gran.pointSize() + 6);
    gran.setBold(true);
    for (int i = 0; i < 6; ++i) {
        // A grid of three columns and two rows: index 4 falls in column 1, row 1, at x 138 and y
        // 50.
        const QRect g(4 + (i % 3) * 134, 4 + (i / 3) * 46, 130, 42);
        QFrame* p = panell(v, v, QString::fromLatin1(n_.panells[size_t(i)]), g);
        QLabel* num = control<QLabel>(v, p, QString::fromLatin1(n_.comptes[size_t(i)]), {2, 2, 28, 38});
        num->setTextFormat(Qt::PlainText);
        num->setAlignment(Qt::AlignCenter);
        num->setFont(gran);
        // A count already present in the label is kept; only an empty one starts at "0".
        if (num->text().isEmpty())
            num->setText(QStringLiteral("0"));
        QLabel* cap = etiqueta(p, QString::fromUtf8(kCaptions[i]), {30, 2, 98, 38});
        cap->setWordWrap(true);
        QFont petita = cap->font();
        // A font sized in pixels reports a point size of -1, and setPointSize() needs a positive
        // value; the floor of 6 covers that case too.
        petita.setPointSize(std::max(6, petita.pointSize() - 1));
        cap->setFont(petita);
        for (QWidget* w : {static_cast<QWidget*>(p), static_cast<QWidget*>(num), static_cast<QWidget*>(cap)}) {
            w->setProperty("categoriaBC", i + 1);
            w->installEventFilter(this);
            w->setCursor(Qt::PointingHandCursor);
        }
        panells_[size_t(i)] = p;
        comptes_[size_t(i)] = num;
        captions_[size_t(i)] = cap;
    }
    capcalera_ = control<QLabel>(v, v, QString::fromLatin1(n_.capcalera), {4, 98, 396, 24});
    capcalera_->setTextFormat(Qt::PlainText);
    capcalera_->setAutoFillBackground(true);
    capcalera_->setIndent(6);
    // Category 1 is the default selection, while a valid one already stored in the header is left
    // alone.
    if (!capcalera_->property("Tag").isValid() || capcalera_->property("Tag").toInt() < 1)
        capcalera_->setProperty("Tag", 1);
    memo_ = control<QTextEdit>(v, v, QString::fromLatin1(n_.memo), {4, 126, 531, 140});
    memo_->setReadOnly(true);
    memo_->setAcceptRichText(false);
    // Each event line has to stay on one row for its tabs and the dashed separators to line up.
    memo_->setLineWrapMode(QTextEdit::NoWrap);
    memo_->setTabStopDistance(40);

    auto* ordres = new PanelOrderRelay(v);
    // Builds one order button. The picture is always connected to the handler, the frame around it
    // only when panellTambe is set.
    auto boto = [&](const char* panell, const char* imatge, Dibuix d, const QString& handler, bool panellTambe, int y) {
        // The qualified name is needed because the parameter panell hides the function of the same
        // name.
        QFrame* p = ::korvel::panels::panell(v, v, QString::fromLatin1(panell), {406, y, 129, 28});
        auto* img = control<QLabel>(v, p, QString::fromLatin1(imatge), {2, 2, 125, 24});
        img->setAlignment(Qt::AlignCenter);
        img->setPixmap(dibuix(d, 24));
        ordres->connecta(img, handler);
        if (panellTambe)
            ordres->connecta(p, handler);
        return p;
    };
    rearme_ = boto(n_.rearme, n_.iRearme, Dibuix::Rearme, QStringLiteral("SBRearmeClick"), true, 4);
    zumbador_ = boto(n_.zumbador, n_.iZumbador, Dibuix::Zumbador, QStringLiteral("SBSilenciClick"), true, 36);
    // On the BC600 only the sirens picture reacts to a click; on the BC216 its frame does as well.
    sirenes_ = boto(n_.sirenes, n_.iSirenes, Dibuix::Sirenes, QString::fromLatin1(n_.hSirenes), bc216_, 68);
    if (bc216_) {
        nivell_ = control<QLabel>(v, v, QStringLiteral("REBC216Autoritzacio"), {406, 98, 129, 24});
        nivell_->setTextFormat(Qt::PlainText);
        nivell_->setAlignment(Qt::AlignCenter);
        nivell_->setAutoFillBackground(true);
        nivell_->setText(QStringLiteral("---"));
        pinta(nivell_, grey, white);
    }
    // Labels inside a frame start without a background of their own, so the frame's colour shows
    // through; the header and the level label, direct children of the view, keep theirs.
    for (QWidget* w : v->findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) && w->parentWidget() != v)
            w->setAutoFillBackground(false);
    return v;
}

// Shows or hides the controls and repaints them for the state of the link. Alert colours set by
// the last state line survive while the link is up; without it everything painted here goes grey
// or silver.
void BC600Panel::MostraPEstatBC(bool mostra)
{
    QWidget* v = vista();
    if (!v)
        return;
    const bool gris = ctx_.st.equipdesconnectat || !connectat();
    const QList<QFrame*> fills = v->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
    for (QFrame* p : fills) {
        // QLabel and QTextEdit derive from QFrame, so the search also returns them. The memo and
        // the header are handled after the loop.
        if (p == memo_ || qobject_cast<QLabel*>(p))
            continue;
        p->setVisible(mostra);
        if (mostra) {
            const bool ordre = p == rearme_ || p == zumbador_ || p == sirenes_;
            const int e = bc216_ ? (ordre ? 80 : 30) : 1;
            arrodoneix(p, e, e);
        }
        // For a frame that is not a category the search ends at index 6, and the i < 6 test below
        // keeps that from being read as the header's entry in lit_.
        const int i = int(std::find(panells_.begin(), panells_.end(), p) - panells_.begin());
        const bool encesa = (i < 6 && lit_[size_t(i)]) || (p == zumbador_ && lit_[7]) || (p == sirenes_ && lit_[8]);
        if (gris)
            pinta(p, grey, white);
        else if (!encesa)
            pinta(p, base(), white);
    }
    memo_->setVisible(mostra);
    capcalera_->setVisible(mostra);
    if (gris) {
        pinta(capcalera_, grey, white);
        pinta(memo_, silver, black);
    } else {
        if (!lit_[6])
            pinta(capcalera_, base(), white);
        pinta(memo_, baseMemo(), bc216_ ? white : black);
        pinta(rearme_, base(), white);
    }
    // While circuittrobat is false, showing the view returns to category 1, which also reads its
    // list when the count is above 0.
    if (!ctx_.st.circuittrobat) {
        capcalera_->setProperty("Tag", 1);
        categoria(1);
    }
}

// Applies one state line: order buttons first, then the counts, then the category colours and last
// the selected category. Without the link the counts are still updated, but nothing is marked as
// lit.
void BC600Panel::Info_Central_BC(const QString& line)
{
    if (!vista())
        return;
    const BCEstat e = decodeBCEstat(line);
    const bool con = connectat();
    // Tied to the link as well as to the flag, so a button painted grey is not remembered as lit.
    lit_[7] = con && e.zumbador;
    lit_[8] = con && e.sirenes;
    if (con) {
        pinta(zumbador_, e.zumbador ? kAmber : base(), e.zumbador ? black : white);
        pinta(sirenes_, e.sirenes ? red : base(), white);
        pinta(rearme_, base(), white);
        if (nivell_) {
            nivell_->setText(textNivellBC216(e.nivell));
            pinta(nivell_, e.nivell == 1 || e.nivell == 2 ? olive : grey, white);
        }
    } else {
        for (QWidget* b : {static_cast<QWidget*>(zumbador_), static_cast<QWidget*>(sirenes_), static_cast<QWidget*>(rearme_)})
            pinta(b, grey, white);
        if (nivell_)
            pinta(nivell_, grey, white);
    }
    // The labels must be filled before categoria() runs at the end, because it takes the count
    // from the label's text.
    for (int i = 0; i < 6; ++i)
        comptes_[size_t(i)]->setText(e.comptes.value(i));
    // Alarms red and faults amber while their count is above 0.
    for (int i : {0, 3}) {
        const bool actiu = e.compte(i + 1) != 0;
        lit_[size_t(i)] = actiu && con;
        if (actiu && con) {
            pinta(panells_[size_t(i)], i == 0 ? red : kAmber, white);
            pinta(comptes_[size_t(i)], base(), base());
            pinta(captions_[size_t(i)], base(), base());
        } else if (actiu) {
            pinta(panells_[size_t(i)], grey, white);
            pinta(comptes_[size_t(i)], grey, white);
            pinta(captions_[size_t(i)], grey, white);
            pinta(capcalera_, grey, white);
        } else {
            pinta(panells_[size_t(i)], con ? base() : grey, white);
            pinta(comptes_[size_t(i)], con ? base() : grey, white);
            pinta(captions_[size_t(i)], con ? base() : grey, white);
        }
    }
    for (int i : {1, 2, 4, 5}) {
        // These four categories have no alert colour, whatever their count.
        lit_[size_t(i)] = false;
        pinta(panells_[size_t(i)], con ? base() : grey, white);
    }
    // Selecting the current category again brings its header up to date and, with a count above 0,
    // reads its events again on each state line.
    const int t = tag();
    if (t >= 1 && t <= 6)
        categoria(t);
}

// Makes a category the selected one: header text, list and colours. With a count of 3 in the first
// category the header reads "3", five blanks and the translated caption.
void BC600Panel::categoria(int c)
{
    if (!vista() || c < 1 || c > 6)
        return;
    const QString compte = comptes_[size_t(c - 1)]->text();
    capcalera_->setText(compte + QStringLiteral("     ") + Tx::of(kCaptions[c - 1]));
    // This has to come before AgafaEventsBC(), which takes the category to read from the tag and
    // would otherwise fetch the previous list.
    capcalera_->setProperty("Tag", c);
    const bool con = connectat();
    const bool llista = comptador(compte) > 0;
    if (llista)
        AgafaEventsBC();
    // Only alarms and faults with a count above 0 and the link up get an alert colour; otherwise
    // the header has the base colour, or grey without the link.
    QColor color = con ? base() : grey;
    if (llista && con && c == 1)
        color = red;
    else if (llista && con && c == 4)
        color = kAmber;
    pinta(capcalera_, color, color == kAmber ? black : white);
    // Remembered so that the show operation leaves a red or amber header as it is.
    lit_[6] = color == red || color == kAmber;
    pinta(memo_, con ? baseMemo() : silver, con && bc216_ ? white : black);
    // With a count of 0 nothing is read, so the events of the category selected before have to be
    // removed here.
    if (!llista)
        memo_->clear();
}

// A notice only refreshes the list on display. One for another category changes nothing here, and
// the counts themselves wait for the next state line.
void BC600Panel::Event_Central_BC(const QString& notice)
{
    if (!avisPermes(ctx_.st, QLatin1String(n_.model)))
        return;
    const int c = categoriaAvisBC(notice);
    if (c != 0 && c == tag())
        AgafaEventsBC();
}

// Reads and shows the list of the category in the header's tag. The old text is cleared before
// anything else, so it is gone even when the method stops at the next test.
void BC600Panel::AgafaEventsBC()
{
    const QString nom = llistaBC(tag());
    if (nom.isEmpty() || !vista())
        return;
    memo_->clear();
    if (llista_.senseCompte(memo_))
        return;
    // Paired with acaba() at the end; there is no return between the two.
    llista_.comenca();
    const BCLlista l = formatBCLlista(llista_.llegeix(kNodeBC600, nom), bc216_);
    // The events read before a bad one are shown, and the error goes to the log under the name of
    // the operation.
    memo_->setPlainText(l.linies.join(u'\n'));
    if (!l.error.isEmpty())
        ctx_.Escriure_REPortserie(QStringLiteral("AgafaEvents") + QLatin1String(n_.model) + QStringLiteral(" : ") + l.error);
    llista_.acaba();
}

// The six counters "0", the category panels grey, the header and the list empty.
void resetBC(const StatusReset& r)
{
    // The panel names are split on single blanks, so the blank that ends the first half of the
    // BC216 string is what keeps PBC216Reset and PBC216ResetZumb apart.
    const struct { const char* counters; const char* panels; const char* label; const char* display; } bc[] = {
        {"PunterNumBC600",
         "PBC600Alarmes PBC600Sortides PBC600Tecnics PBC600Fallos PBC600Disable PBC600Proves PBC600Equips PBC600ResetZumb",
         "LNumBC600", "REBC600"},
        {"PunterNumBC216",
         "PBC216Alarmes PBC216Sortides PBC216Missatges PBC216Fallos PBC216Deshabilitacions PBC216Proves PBC216Reset "
         "PBC216ResetZumb",
         "LNumBC216", "REBC216"}};
    // Works on the widgets by name, without the panel objects: the header's tag and lit_ are not
    // changed here, and Inicialitza() is what clears lit_.
    for (const auto& v : bc) {
        r.forTable(v.counters, [](QWidget* x) { posaText(x, QStringLiteral("0")); });
        // A name that finds no widget is passed over, so a window with only one of the views can
        // be reset too.
        for (const QString& n : QString::fromLatin1(v.panels).split(u' '))
            if (QWidget* p = r.w(n.toLatin1().constData()))
                posaColorFons(p, colors::grey);
        if (QWidget* l = r.w(v.label)) {
            posaText(l, QString());
            StatusReset::posaGris(l);
        }
        if (QWidget* d = r.w(v.display))
            posaText(d, QString());
    }
}

} // namespace

namespace {

// Property of the BC600 view: its link was announced ("8700") and is not up yet (shown in
// the button face).
const char* const kConnectant = "connectantBC600";
// Mark of the log line announcing the link, which grows by a dot at each repeat.
constexpr int kMarcaConnectant = 1;

// Follows the link through two codes: "8700" marks the view as connecting, and "8711" completes
// it. The mark is kept as a property of the view, so the second code counts only after the first;
// on its own it leaves the notice untreated for this function.
void avisBC600(Context& ctx, StatusPage& page, AvisEnllac& a)
{
    QWidget* bc600 = ui(ctx.window, QStringLiteral("PEstatBC600"));
    if (a.codi == QLatin1String("8700")) {
        if (bc600) {
            posaColorFons(bc600, colors::buttonFace());   // shows the panel link being set up
            bc600->setProperty(kConnectant, true);
        }
        // If the last log line is still our announcement, a repeat adds a dot to it and empties
        // the message instead of setting a second text. After any line without the mark, the
        // announcement is made anew.
        if (page.marcaDarreraLinia() == kMarcaConnectant) {
            page.afegeixADarreraLinia(QStringLiteral("."));
            a.msg.clear();
        } else {
            a.msg = Tx::tr("Conectando con BC600 ");
            a.marca = kMarcaConnectant;
        }
        a.tractat = true;
    } else if (a.codi == QLatin1String("8711") && bc600 && bc600->property(kConnectant).toBool()) {
        // Clearing the mark makes the connection a single event: another "8711" is ignored here
        // until a new "8700" arrives.
        bc600->setProperty(kConnectant, false);
        posaColorFons(bc600, colors::bc600Connected);
        a.msg = Tx::tr("Conectado a la Central BC600");
        // Set before the bar is refreshed, and it is the value connectat() tests, so later
        // repaints use the connected colours.
        ctx.st.connex_korvel_Agui = 2;
        page.refrescaBarra();
        a.tractat = true;
    }
}

} // namespace

// Registers one panel for each model and the data they share. The handler names repeat hSirenes of
// the two tables, and the snapshot operations repeat the names the class builds from the model, so
// a rename must be made in both places. One cloud node is enough because both models read their
// lists from kNodeBC600.
void registerBC600Panel(PanelRegistry& registry, const PanelContext& pc)
{
    registry.add(std::make_unique<BC600Panel>(pc, kBC600));
    registry.add(std::make_unique<BC600Panel>(pc, kBC216));
    registry.addStatus({.reset = resetBC,
                        .orders = {{"IBC600EquipsClick", Ordre::Sirenes}, {"IBC216ResetClick", Ordre::Sirenes}},
                        .snapshot = {{1, "BC600", "MostraPEstatBC600", nullptr, true, "AgafaEventsBC600"},
                                     {2, "BC216", "MostraPEstatBC216", nullptr, true, "AgafaEventsBC216"}},
                        .cloudNodes = {"BC600"},
                        .avisEnllac = avisBC600});
}

} // namespace korvel::panels
