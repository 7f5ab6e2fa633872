// The Avenar decoders and adapter: counts, list lines, clicks.
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "monitor/panels/AvenarPanel.h"
#include "monitor/panels/Panels.h"
#include "support/QStringPrint.h"
#include "support/ProbeLanguage.h"
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::panels;

// The two decoders are checked here without widgets: decodeAvenarEstat splits a state line at each
// '|', and formatAvenarLlista turns records ended by a carriage return into text lines.
TEST(AvenarDecode, CountsAndLists)
{
    // The first field is not a count: "0|1|2|0|3" gives 1, 2, 0 and 3. The text is kept beside the
    // number because "x" must still be shown as received while counting as 0. Missing fields give
    // an empty text and 0.
    struct Case {
        const char* line;
        std::array<const char*, 4> textos;
        std::array<int, 4> n;
    } cases[] = {
        {"0|1|2|0|3", {"1", "2", "0", "3"}, {1, 2, 0, 3}},
        {"0|x|2", {"x", "2", "", ""}, {0, 2, 0, 0}},
        {"", {"", "", "", ""}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const AvenarEstat e = decodeAvenarEstat(QString::fromLatin1(c.line));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(e.textos[size_t(i)], QString::fromLatin1(c.textos[size_t(i)])) << c.line;
            EXPECT_EQ(e.n[size_t(i)], c.n[size_t(i)]) << c.line;
        }
    }
    // After the first four characters come a four-digit and a two-digit hexadecimal number: 001A
    // and 0B print as 0026-11, 0100 and 03 as 0256-03. An empty line separates records, with none
    // after the last. A bad record such as "00zz" sets the error and ends the listing, but the
    // lines before it stay.
    struct LCase {
        const char* list;
        const char* caption;
        QStringList lines;
        bool vermell, error;
    } lcases[] = {
        {"0001001A0B: {'x':'y'}\r0001010003: {}\r", "Fuego",
         {"Fuego\tDirección lógica\t0026-11", "#001", "", "Fuego\tDirección lógica\t0256-03", "#002"}, true, false},
        {"0001001A0B: {}\r", "Fallo", {"Fallo\tDirección lógica\t0026-11", "#001"}, false, false},
        {"0001001A0B: {}\r00zz\r0001001A0B: {}\r", "Control", {"Control\tDirección lógica\t0026-11", "#001"}, true, true},
        {"", "Anulado", {}, false, false},
    };
    for (const LCase& c : lcases) {
        const AvenarLlista l = formatAvenarLlista(QString::fromUtf8(c.list), QString::fromLatin1(c.caption));
        EXPECT_EQ(l.linies, c.lines) << c.list;
        EXPECT_EQ(l.vermell, c.vermell) << c.list;
        EXPECT_EQ(!l.error.isEmpty(), c.error) << c.list;
    }
}

// In another language the list lines show the translated caption, and the fire and
// control lists stay red: the caption's source decides.
TEST(AvenarDecode, ListsInAnotherLanguage)
{
    // modul stays in scope for both calls below. In Upper mode a translated text comes back in
    // capitals after "EN:", so the address and the "#001" number, which are not translated, stand
    // out.
    test::ProbeLanguage modul(test::ProbeLanguage::Upper);
    const AvenarLlista l = formatAvenarLlista(QStringLiteral("0001001A0B: {}\r"), QStringLiteral("Fuego"));
    EXPECT_EQ(l.linies, (QStringList{QStringLiteral("EN:FUEGO\tEN:DIRECCIÓN LÓGICA\t0026-11"), QStringLiteral("#001")}));
    EXPECT_TRUE(l.vermell);
    EXPECT_FALSE(formatAvenarLlista(QStringLiteral("0001001A0B: {}\r"), QStringLiteral("Fallo")).vermell);
}

TEST(AvenarPanel, CountsColoursAndClicks)
{
    Context ctx;
    QWidget root;
    auto* f = new QFrame(&root);
    f->setObjectName(QStringLiteral("PEstatAvenarBosch"));
    ctx.window = &root;
    ctx.st.identConnectar = QStringLiteral("KV5");
    QStringList paths;
    PanelRegistry reg;
    // The reader passed here replaces the remote source: it notes each path and answers with the
    // same single record, so a test can tell which list was asked for and how often.
    registerPanels(reg, {ctx, {}, [&](const QString& p) {
                             paths << p;
                             return QStringLiteral("0001001A0B: {}\r");
                         }});
    PanelAdapter* a = reg.find(QStringLiteral("AvenarBosch"));
    ASSERT_TRUE(a);
    // The counts go in order to Foc, Fallo, Anullat and Control. Control gets "x", which counts as
    // 0, so its panel stays black although its label shows the "x".
    a->Info_Central(QStringLiteral("AvenarBosch"), QStringLiteral("0|2|0|1|x"));
    auto fons = [&](const char* n) { return root.findChild<QWidget*>(QString::fromLatin1(n))->palette().color(QPalette::Window); };
    EXPECT_EQ(fons("PAvenarBoschFoc"), QColor(255, 0, 0));
    EXPECT_EQ(fons("PAvenarBoschFallo"), QColor(0, 0, 0));
    EXPECT_EQ(fons("PAvenarBoschAnullat"), QColor(0xFD, 0xDE, 0x02));
    EXPECT_EQ(fons("PAvenarBoschControl"), QColor(0, 0, 0));
    EXPECT_EQ(root.findChild<QLabel*>(QStringLiteral("LNumAvenarBoschControl"))->text(), "x");
    // A count of "0" does nothing on a click.
    QTest::mouseClick(root.findChild<QWidget*>(QStringLiteral("LNumAvenarBoschFallo")), Qt::LeftButton);
    // Neither the state line nor the click on a zero count may read a list; reading starts with a
    // click on a count above 0.
    EXPECT_TRUE(paths.isEmpty());
    QTest::mouseClick(root.findChild<QWidget*>(QStringLiteral("PAvenarBoschFoc")), Qt::LeftButton);
    EXPECT_EQ(paths, QStringList{"Equipments/KV5/Bosch/Events/Fire"});
    auto* memo = root.findChild<QTextEdit*>(QStringLiteral("REAvenarBoschPantalla"));
    EXPECT_EQ(memo->toPlainText(), "Fuego\tDirección lógica\t0026-11\n#001");
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(255, 255, 255));
    // The number label reacts like the panel around it. The count here is 1, so the Disable list
    // is read.
    QTest::mouseClick(root.findChild<QWidget*>(QStringLiteral("LNumAvenarBoschAnul")), Qt::LeftButton);
    EXPECT_EQ(paths.last(), "Equipments/KV5/Bosch/Events/Disable");
    EXPECT_TRUE(reg.AgafaEvents(QStringLiteral("AgafaEventsAvenarBosch"), QStringLiteral("Fire"), QStringLiteral("Fuego")));
    // Two clicks and the direct AgafaEvents call make three reads.
    EXPECT_EQ(paths.size(), 3);
}
