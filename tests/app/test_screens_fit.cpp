// The main screens with representative data (a long identifier, firmware and reference,
// close thresholds, a full read): every text fits its widget, measured with the font that
// paints it, and no two labels cover each other.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/Pantalles.h"
#include "app/MainWindow.h"
#include "core/ui/Info.h"
#include "core/Translator.h"
#include "core/Tx.h"
#include "monitor/StatusPage.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using namespace korvel;

namespace {

// Text is measured with the fonts of the real widgets and compared with the room they have, in
// four languages. For each language the suite connects and reads one simulated installation, and
// its tests share that window to save time. So a test starts from whatever screen the one before
// it left in front, and the test that resets the screens comes last. The loops that search for
// widgets also count what they measured, because a search that finds nothing would otherwise pass.
QString nom(const QWidget* w)
{
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Every line of a rich edit within its viewport, and the values after the tabs lined up.
void comprovaCaixa(QTextEdit* e, const QStringList& esperat)
{
    // A fatal assertion leaves only this helper; the calling test goes on to its next box.
    ASSERT_NE(e, nullptr);
    const QString text = e->toPlainText();
    for (const QString& t : esperat)
        EXPECT_TRUE(text.contains(t)) << nom(e).toStdString() << " lacks " << t.toStdString();
    QTextDocument* doc = e->document();
    const int amplada = e->viewport()->width();
    const int alcada = e->viewport()->height();
    // Stays negative until the first line with a tab sets the column that later lines must match.
    int xValor = -1;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextLayout* l = b.layout();
        // Guards lineAt(0) below, which needs a block that has been laid out.
        ASSERT_GT(l->lineCount(), 0);
        const QRectF r = doc->documentLayout()->blockBoundingRect(b);
        const QTextLine line = l->lineAt(0);
        // The natural width is what the text needs, whatever the width of the box: starting at 4
        // and needing 150, it must find a viewport of at least 154.
        EXPECT_LE(r.left() + line.naturalTextWidth(), amplada)
            << nom(e).toStdString() << ": \"" << b.text().toStdString() << "\" is cut";
        EXPECT_LE(r.top() + line.height(), alcada) << nom(e).toStdString() << ": line " << b.blockNumber() << " below the box";
        if (const int tab = b.text().indexOf(u'\t'); tab >= 0) {
            // The position just after the tab is where the value starts. Lines without a tab, such
            // as a heading, take no part in the alignment check.
            const int x = int(line.cursorToX(tab + 1));
            if (xValor < 0)
                xValor = x;
            EXPECT_EQ(x, xValor) << nom(e).toStdString() << ": \"" << b.text().toStdString() << "\" out of line";
        }
    }
}

} // namespace

// The suite runs once per language: English and French texts are often longer.
struct Castella { static constexpr const char* idioma = "SPANISH"; };
struct Angles { static constexpr const char* idioma = "ENGLISH"; };
struct Frances { static constexpr const char* idioma = "FRANCAIS"; };
struct Portugues { static constexpr const char* idioma = "PORTUGUES"; };

// Static members of a template exist once per language, so each language has its own window,
// result and error text, built once and shared by its tests.
template <class Idioma>
class PantallesSenceres : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        p = new PantallesDeMostra(QString::fromLatin1(Idioma::idioma));
        QString error;
        // The read is tried after a successful connection, and the first failure leaves its reason
        // in error.
        ok = p->connecta(&error) && p->llegeixTot(&error);
        err = error.toStdString();
        if (ok)
            p->pantalles().front().mostra();   // the status screen in front
    }
    static void TearDownTestSuite()
    {
        delete p;
        p = nullptr;
        // The chosen language outlives the window, so it is put back for the suites that run
        // afterwards in the same process.
        carregaModulIdioma(3082);
    }
    // A failed connection or read stops each test before its body, with the stored reason, instead
    // of letting it use a window without data.
    void SetUp() override { ASSERT_TRUE(ok) << err; }
    // Finds a widget by name in the shared window and gives null if the name or the type does not
    // match, so callers check the result where a widget may be absent.
    template <class T = QWidget>
    static T* c(const char* n) { return p->finestra().findChild<T*>(QString::fromLatin1(n)); }

    static inline PantallesDeMostra* p = nullptr;
    static inline bool ok = false;
    static inline std::string err;
};

// Puts the language in the test names, so a failure reads ENGLISH and not the index 1.
class NomIdioma {
public:
    template <class T>
    static std::string GetName(int) { return T::idioma; }
};
using Idiomes = ::testing::Types<Castella, Angles, Frances, Portugues>;
TYPED_TEST_SUITE(PantallesSenceres, Idiomes, NomIdioma);

TYPED_TEST(PantallesSenceres, StatusBarPanelsShowTheirTextAndPictureWhole)
{
    QStatusBar* sb = TestFixture::p->finestra().statusBar();
    // Panel 2 holds the brand text of a connected panel link.
    EXPECT_EQ(panellEstat(TestFixture::p->finestra(), 2), QStringLiteral("  Korvel            BC600"));
    // Text and picture are painted at fixed offsets inside the panel, so offset plus size has to
    // stay within its height and, for the text, its width.
    for (int i = 0; i < 3; ++i) {
        auto* panel = TestFixture::template c<QLabel>(QStringLiteral("SBEstatPanel%1").arg(i).toLatin1().constData());
        ASSERT_NE(panel, nullptr);
        // Uses the font the bar paints with, which need not be the one the label reports.
        const QFontMetrics fm(lletraBarra(panel));
        // The bounding rectangle ignores a hole left by a lamp lying over the middle of the panel,
        // but shrinks when an edge is clipped.
        const QRect visible = panel->visibleRegion().boundingRect();
        EXPECT_EQ(visible, panel->rect()) << i << ": part of the panel is hidden";
        EXPECT_LE(kBarraTextY + fm.height(), panel->height()) << i;
        EXPECT_LE(kBarraImatgeY + kBarraImatgeMida, panel->height()) << i;
        EXPECT_LE(kBarraTextX + fm.horizontalAdvance(panel->text()), panel->width()) << i;
        EXPECT_LE(panel->geometry().bottom(), sb->rect().bottom()) << i;
    }

    // The lamps: each inside the bar, the link lamps after panel 0's text, the panel-link
    // lamps between " Korvel" and the model in panel 2; none on another.
    auto* p0 = TestFixture::template c<QLabel>("SBEstatPanel0");
    auto* p2 = TestFixture::template c<QLabel>("SBEstatPanel2");
    const QFontMetrics fm(lletraBarra(p0));
    // The limits are worked out from text widths. The link lamps must start after the translated
    // offline text, even though the panel now shows another one. For panel 2 the right limit is
    // the width of the name with its trailing spaces, which is exactly where the model begins, so
    // the lamps have to fit in the gap.
    const struct { const char* lamp; int after; int before; } lamps[] = {
        {"ComLedRX", p0->x() + kBarraTextX + fm.horizontalAdvance(Tx::of(QStringLiteral("SIN   CONEXION"))), p0->geometry().right()},
        {"ComLedTX", p0->x() + kBarraTextX + fm.horizontalAdvance(Tx::of(QStringLiteral("SIN   CONEXION"))), p0->geometry().right()},
        {"ComLedRXAgui", p2->x() + kBarraTextX + fm.horizontalAdvance(QStringLiteral("  Korvel")),
         p2->x() + kBarraTextX + fm.horizontalAdvance(QStringLiteral("  Korvel            "))},
        {"ComLedTXAgui", p2->x() + kBarraTextX + fm.horizontalAdvance(QStringLiteral("  Korvel")),
         p2->x() + kBarraTextX + fm.horizontalAdvance(QStringLiteral("  Korvel            "))},
    };
    QList<QRect> rects;
    for (const auto& l : lamps) {
        QWidget* lamp = TestFixture::c(l.lamp);
        ASSERT_NE(lamp, nullptr) << l.lamp;
        EXPECT_TRUE(lamp->isVisible()) << l.lamp;
        const QRect g = lamp->geometry();
        EXPECT_TRUE(sb->rect().contains(g)) << l.lamp;
        EXPECT_GE(g.left(), l.after) << l.lamp << " covers the text before it";
        EXPECT_LE(g.right(), l.before) << l.lamp << " covers the text after it";
        // Compared with the lamps already passed and added afterwards, so a lamp is never compared
        // with itself.
        for (const QRect& o : rects)
            EXPECT_FALSE(g.intersects(o)) << l.lamp << " covers another lamp";
        rects << g;
    }
}

TYPED_TEST(PantallesSenceres, IdentityAndModemBoxesShowEveryLabelAndValue)
{
    using D = DadesDeMostra;
    comprovaCaixa(TestFixture::template c<QTextEdit>("REEmpresa"), {D::empresa, D::instalador, D::referencia});
    comprovaCaixa(TestFixture::template c<QTextEdit>("REEmpresa2"), {D::identificador, D::firmware, D::hardware});
    comprovaCaixa(TestFixture::template c<QTextEdit>("REGSM"), {D::imei, QStringLiteral("Movistar"), QStringLiteral("8934070000000000000")});
    // With an empty list no particular text is demanded, and the fit and alignment checks still
    // run. These boxes depend on the link in use.
    for (const char* n : {"REGPRS", "READSL", "RECOM"})
        comprovaCaixa(TestFixture::template c<QTextEdit>(n), {});
}

TYPED_TEST(PantallesSenceres, GaugeLabelsFitAndNeverCoverEachOther)
{
    // One table: each label and the text the close thresholds give it.
    // Each label, its marked text (shown in the language of the suite) and its value.
    const struct { const char* label; const char* text; const char* value; } taula[] = {
        {"LTamper", " TAMPER : ", ""}, {"LTamperRest", "", "28%"}, {"LTamperDisp", "", "31%"},
        {"LAlim", " ALIMENTACIÓN : ", ""}, {"LRestBat", "I: ", "19,4V"}, {"LFunBat", "B: ", "18,7V"}, {"LVAlim", "", "25,1 V"},
    };
    QList<QLabel*> labels;
    QWidget* page = TestFixture::c("PEstatES");
    for (const auto& t : taula) {
        auto* l = TestFixture::template c<QLabel>(t.label);
        ASSERT_NE(l, nullptr) << t.label;
        // The caption is translated and the value is added as it stands: "I: " with "19,4V" must
        // read "I: 19,4V" where the language leaves the caption alone.
        EXPECT_EQ(l->text(), Tx::of(QString::fromUtf8(t.text)) + QString::fromUtf8(t.value)) << t.label;
        const QFontMetrics fm(l->font());
        // The room inside the frame and margins, which is less than the label's full width if it
        // has them.
        const QRect r = l->contentsRect();
        EXPECT_LE(fm.horizontalAdvance(l->text()), r.width()) << t.label;
        EXPECT_LE(fm.height(), r.height()) << t.label;
        EXPECT_TRUE(page->rect().contains(l->geometry())) << t.label;
        EXPECT_FALSE(l->font().bold()) << t.label;
        labels << l;
    }
    // Starting j after i takes each pair once: 21 pairs for the seven labels.
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i]->geometry().intersects(labels[j]->geometry()))
                << nom(labels[i]).toStdString() << " covers " << nom(labels[j]).toStdString();
    // Nor do they lie under the command buttons.
    for (QLabel* l : labels)
        EXPECT_FALSE(l->geometry().intersects(TestFixture::c("PBotonsEstat")->geometry())) << nom(l).toStdString();
}

TYPED_TEST(PantallesSenceres, GridHeadersShowWhole)
{
    int vistos = 0;
    for (QTableWidget* g : TestFixture::p->finestra().template findChildren<QTableWidget*>()) {
        QHeaderView* h = g->horizontalHeader();
        if (h->isHidden())
            continue;
        // The header style keeps this margin on both sides of the caption, so a margin of 4 asks
        // for 8 more pixels than the text.
        const int marge = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int col = 0; col < g->columnCount(); ++col) {
            const QTableWidgetItem* it = g->horizontalHeaderItem(col);
            // Columns that show no caption are left out, and so not counted either.
            if (!it || g->isColumnHidden(col) || it->text().isEmpty())
                continue;
            ++vistos;
            // A header item can have a font of its own, so the width is taken with that one and
            // not with the table's.
            const QFontMetrics fm(it->font());
            EXPECT_LE(fm.horizontalAdvance(it->text()) + marge, g->columnWidth(col))
                << nom(g).toStdString() << " column " << col << ": \"" << it->text().toStdString() << "\"";
            EXPECT_LE(fm.height(), h->height()) << nom(g).toStdString() << " column " << col;
        }
    }
    // Requires more than a hundred measured captions, so tables that were not built or have lost
    // their headers cannot pass unnoticed.
    EXPECT_GT(vistos, 100);
}

TYPED_TEST(PantallesSenceres, OnlyTheBoxesTheRulesMakeBoldAreBold)
{
    // Link boxes are bold only on silver; the page's controls do not take the caption's font.
    for (const char* n : {"REEmpresa", "REEmpresa2", "REGPRS", "READSL", "RECOM", "REGSM", "LTamper", "LAlim",
                          "LEntrades", "LSortides", "LEstatKorvel", "REKorvel", "MDataHora", "PEntradesNoDisp",
                          "PSortidesNoDisp", "ES1", "EE1"})
        if (QWidget* w = TestFixture::c(n)) {
            EXPECT_FALSE(w->font().bold()) << n;
        }
    // The page itself is bold. Qt passes a parent's font on to its children, so the checks above
    // hold only while those controls have a weight of their own.
    EXPECT_TRUE(TestFixture::c("PEstat")->font().bold());
    EXPECT_EQ(TestFixture::c("REKorvel")->palette().color(QPalette::Base), QColor(204, 227, 255));
}

TYPED_TEST(PantallesSenceres, MonitorWindowButtonsKeepAMarginAroundTheirCaptions)
{
    // A separate window over the shared context, destroyed at the end of this test.
    TFInfo info(TestFixture::p->finestra().ctx());
    info.show();
    PantallesDeMostra::reposa(50);
    QList<QWidget*> vistos;
    for (QPushButton* b : info.findChildren<QPushButton*>()) {
        // Measured after the window is shown and has settled, when the style and the layout have
        // given the buttons their final font and size.
        const QFontMetrics fm(b->font());
        const int marge = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        EXPECT_LE(fm.horizontalAdvance(b->text()) + 2 * marge, b->width()) << nom(b).toStdString();
        for (QWidget* o : vistos)
            EXPECT_FALSE(b->geometry().intersects(o->geometry())) << nom(b).toStdString() << " " << nom(o).toStdString();
        vistos << b;
    }
    // The exact number makes a button that disappears, or a new one, show up here.
    EXPECT_EQ(vistos.size(), 8);
}

TYPED_TEST(PantallesSenceres, ProgrammingPagesFitWithoutScrollBarsAndHideTheScreenBelow)
{
    int pagines = 0;
    for (const PantallesDeMostra::Pantalla& s : TestFixture::p->pantalles()) {
        // Other screens have no programming sheet and are passed over.
        if (!s.nom.startsWith(QLatin1String("prog-")))
            continue;
        s.mostra();
        auto* tabs = TestFixture::template c<QTabWidget>("PCProgramacio");
        // The scroll area is looked for in the sheet in front, as hidden sheets may have their own
        // and would give the wrong one.
        QWidget* sheet = tabs->currentWidget();
        auto* area = sheet->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr) << s.nom.toStdString();
        ++pagines;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << s.nom.toStdString();
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << s.nom.toStdString();
        // The area's content lies inside the viewport, so its geometry is already in the
        // viewport's coordinates. Hidden scroll bars alone would not prove the fit, since they can
        // be switched off.
        EXPECT_TRUE(area->viewport()->rect().contains(area->widget()->geometry())) << s.nom.toStdString();
        // Beside the last tab the view's own background, not the status screen below it.
        QTabBar* bar = tabs->tabBar();
        // A point 20 pixels to the right of the tabs at half their height, converted to window
        // coordinates because the picture is of the whole window.
        const QPoint beside = bar->mapTo(&TestFixture::p->finestra(), QPoint(bar->width() + 20, bar->height() / 2));
        const QImage im = TestFixture::p->finestra().grab().toImage();
        EXPECT_EQ(QColor(im.pixel(beside)), TestFixture::c("PProgramacio")->palette().color(QPalette::Window)) << s.nom.toStdString();
    }
    EXPECT_GE(pagines, 5);
}

// Every caption of a label, button and check box on every main screen shows whole.
TYPED_TEST(PantallesSenceres, EveryCaptionShowsWhole)
{
    int vistos = 0;
    // Cut captions are collected and reported together, so one run lists them for all the screens
    // instead of stopping at the first.
    QStringList tallats;
    for (const PantallesDeMostra::Pantalla& s : TestFixture::p->pantalles()) {
        s.mostra();
        PantallesDeMostra::reposa(50);
        for (QWidget* w : TestFixture::p->finestra().template findChildren<QWidget*>()) {
            // Hidden widgets are skipped: their layout may never have run, and their size then
            // means nothing.
            if (!w->isVisible() || w->width() <= 0)
                continue;
            QString text;
            int espai = 0;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // Wrapped text, rich text and pictures do not fit the one measure used here, the
                // width of plain lines.
                if (l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()) || !l->pixmap().isNull())
                    continue;
                text = l->text();
                // The product with (indent > 0) drops Qt's default indent of -1, which would
                // otherwise add 2 pixels of room. An indent of 3 takes away 6, on the cautious
                // side.
                espai = l->contentsRect().width() - 2 * l->margin() - 2 * l->indent() * (l->indent() > 0);
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                text = b->text();
                const int marge = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
                // An icon takes its own width and 4 pixels of spacing from the caption.
                espai = b->width() - 2 * marge - (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
                text = c->text();
                // The tick box and the gap after it come off the width before the caption is
                // measured.
                espai = c->width() - c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c)
                        - c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
            } else {
                continue;
            }
            // An ampersand marks the shortcut letter and is not drawn, so it must not add to the
            // width.
            text.remove(u'&');
            if (text.trimmed().isEmpty())
                continue;
            ++vistos;
            const QFontMetrics fm(w->font());
            int ample = 0;
            // In a caption of several lines the widest one decides. Blanks at the ends are
            // trimmed, as losing them cuts nothing visible.
            for (const QString& linia : text.split(u'\n'))
                ample = std::max(ample, fm.horizontalAdvance(linia.trimmed()));
            if (ample > espai)
                tallats << s.nom + u' ' + nom(w) + QStringLiteral(": \"") + text + QStringLiteral("\" ") +
                               QString::number(ample) + u'>' + QString::number(espai);
        }
    }
    // Entries start with the screen's name, so a widget cut on two screens is still listed for
    // both; what falls away is a repeat within one screen.
    tallats.removeDuplicates();
    EXPECT_TRUE(tallats.isEmpty()) << tallats.size() << " cut:\n" << tallats.join(u'\n').toStdString();
    EXPECT_GT(vistos, 200);
}

// No text on any main screen, nor any grid header, is set below 7 points to make it fit.
TYPED_TEST(PantallesSenceres, NoTextIsSetBelowSevenPoints)
{
    QStringList petits;
    auto mira = [&](const QString& pantalla, const QString& on, const QFont& f, const QString& text) {
        if (!text.trimmed().isEmpty() && f.pointSizeF() > 0 && f.pointSizeF() < 7)
            petits << pantalla + u' ' + on + QStringLiteral(": \"") + text + QStringLiteral("\" ") + QString::number(f.pointSizeF());
    };
    for (const PantallesDeMostra::Pantalla& s : TestFixture::p->pantalles()) {
        s.mostra();
        PantallesDeMostra::reposa(50);
        for (QWidget* w : TestFixture::p->finestra().template findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            if (auto* l = qobject_cast<QLabel*>(w))
                mira(s.nom, nom(w), l->font(), l->text());
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                mira(s.nom, nom(w), b->font(), b->text());
            else if (auto* e = qobject_cast<QTextEdit*>(w))
                mira(s.nom, nom(w), e->font(), e->toPlainText());
            else if (auto* g = qobject_cast<QTableWidget*>(w))
                for (int col = 0; col < g->columnCount(); ++col)
                    if (const QTableWidgetItem* it = g->horizontalHeaderItem(col); it && !g->isColumnHidden(col))
                        mira(s.nom, nom(g) + QStringLiteral(" column ") + QString::number(col), it->font(), it->text());
        }
    }
    petits.removeDuplicates();
    EXPECT_TRUE(petits.isEmpty()) << petits.size() << " below 7 pt:\n" << petits.join(u'\n').toStdString();
}

namespace {
// Pixels of `r` in `im` that are not `c`.
int altres(const QImage& im, const QRect& r, const QColor& c)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(im.pixel(x, y)) != c;
    return n;
}
} // namespace

// An unticked box is empty, enabled or disabled, whatever background the edit marks gave
// the box or its list; a ticked one is not.
TYPED_TEST(PantallesSenceres, UntickedCheckBoxesLookEmpty)
{
    const QColor blau(0x7D, 0xB8, 0xFF);
    int vistes = 0;
    for (const PantallesDeMostra::Pantalla& s : TestFixture::p->pantalles()) {
        s.mostra();
        PantallesDeMostra::reposa(50);
        for (QCheckBox* c : TestFixture::p->finestra().template findChildren<QCheckBox*>()) {
            if (!c->isVisible())
                continue;
            const QPalette abans = c->palette();
            const bool activa = c->isEnabled();
            QPalette p = abans;
            p.setColor(QPalette::Base, blau);
            p.setColor(QPalette::Window, blau);
            c->setPalette(p);
            QStyleOptionButton opt;
            opt.initFrom(c);
            const QRect ind = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, c).adjusted(3, 3, -3, -3);
            for (const bool ticked : {false, true})
                for (const bool enabled : {true, false}) {
                    const QSignalBlocker b(c);
                    c->setChecked(ticked);
                    c->setEnabled(enabled);
                    const QColor buit = QApplication::palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Base);
                    const int n = altres(c->grab().toImage(), ind, buit);
                    if (ticked)
                        EXPECT_GT(n, 0) << s.nom.toStdString() << ' ' << nom(c).toStdString() << " ticked looks empty";
                    else
                        EXPECT_EQ(n, 0) << s.nom.toStdString() << ' ' << nom(c).toStdString() << (enabled ? "" : " disabled")
                                        << " unticked is not empty";
                }
            {
                const QSignalBlocker b(c);
                c->setEnabled(activa);
                c->setPalette(abans);
            }
            ++vistes;
        }
    }
    EXPECT_GE(vistes, 2);
    // The active parts of the configuration page: the unticked item's box keeps the empty colour.
    auto* parts = TestFixture::template c<QListWidget>("CLBPartsActives");
    ASSERT_NE(parts, nullptr);
    TestFixture::p->pantalles()[1].mostra();
    const QPalette abans = parts->palette();
    QPalette p = abans;
    p.setColor(QPalette::Base, blau);
    parts->setPalette(p);
    for (int i = 0; i < parts->count(); ++i) {
        QListWidgetItem* it = parts->item(i);
        const Qt::CheckState era = it->checkState();
        it->setCheckState(Qt::Unchecked);
        const QImage im = parts->viewport()->grab().toImage();
        const QRect r = parts->visualItemRect(it);
        const int mida = parts->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, parts) - 6;
        EXPECT_GE(r.width() * r.height() - altres(im, r, QApplication::palette().color(QPalette::Active, QPalette::Base)),
                  mida * mida)
            << it->text().toStdString();
        it->setCheckState(era);
    }
    parts->setPalette(abans);
}

// Last: the reset changes the screens for the tests after it.
TYPED_TEST(PantallesSenceres, CommandButtonsKeepTheirPicturesThroughAReset)
{
    // The pictures must be there before the reset, so that a failure after it can be blamed on the
    // reset.
    for (const char* n : {"BBReset", "BBCRA"})
        EXPECT_FALSE(TestFixture::template c<QAbstractButton>(n)->icon().isNull()) << n;
    TestFixture::p->finestra().ctx().resetScreens();
    for (const char* n : {"BBReset", "BBCRA"})
        EXPECT_FALSE(TestFixture::template c<QAbstractButton>(n)->icon().isNull()) << n;
}
