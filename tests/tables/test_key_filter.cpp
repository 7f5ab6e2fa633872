// The grids' key filters and cell drawing as pure decisions, as tables of cases.
#include <gtest/gtest.h>
#include "config/ConfigData.h"
#include "tables/CellDraw.h"
#include "tables/EditorSpecs.h"
#include "tables/KeyFilter.h"

using namespace korvel;
using namespace korvel::tables;

namespace {

// Checks two pure decisions without any window: filtraTecla, which says what a key does in a cell,
// and decideixCella, which says how a cell is drawn. Both are run over tables of cases, and the
// case name is printed on failure. The short constants stand for the five key actions so that a
// case fits on one line. The cella helper builds the drawing input, with defaults for a plain text
// cell while a communicator answers and nothing is busy.
constexpr Tecla::Accio R = Tecla::Refusa, P = Tecla::Passa, C = Tecla::Copia, V = Tecla::Enganxa, E = Tecla::Esc;

// The clipboard text comes last and has a default because it matters just for kCtrlV; the other
// cases leave it out.
struct CasTecla {
    const char* cas;
    GridId id;
    int col;
    QString cella;
    char16_t tecla;
    Tecla::Accio accio;
    QString clip = QString();
};

TEST(KeyFilter, Cases)
{
    using G = GridId;
    // Typing is judged against what the cell holds, pasting against the clipboard alone, because a
    // paste replaces the cell. So a ninth digit typed after "12345678" is refused, while pasting
    // "1" over that same full cell is accepted and pasting nine digits is not. The same rule lets
    // "99:99" be pasted into the hour, where the key filter would refuse a 3 as first digit.
    // Backspace passes in a full cell, or the user could not shorten it.
    const CasTecla casos[] = {
        // Contact ID columns: hexadecimal digits, at most 8.
        {"cid digit", G::SGEntradesOpc, 3, "", u'7', P},
        {"cid hex letter", G::SGEntradesOpc, 3, "", u'f', P},
        {"cid letter beyond F", G::SGEntradesOpc, 3, "", u'g', R},
        {"cid ninth digit", G::SGEntradesOpc, 3, "12345678", u'1', R},
        {"cid backspace when full", G::SGEntradesOpc, 3, "12345678", kBackspace, P},
        {"cid copy", G::SGEntradesOpc, 3, "1234", kCtrlC, C},
        {"cid paste eight digits", G::SGEntradesOpc, 3, "1", kCtrlV, V, "ABCDEF12"},
        {"cid paste nine", G::SGEntradesOpc, 3, "1", kCtrlV, R, "ABCDEF123"},
        {"cid paste letter beyond F", G::SGEntradesOpc, 3, "1", kCtrlV, R, "ABCG"},
        {"cid paste when full", G::SGEntradesOpc, 3, "12345678", kCtrlV, V, "1"},
        // Event type: 3 characters, 4 in the five long-code tables.
        {"type at 3", G::SGCentralBC600, 1, "011", u'1', R},
        {"type at 2", G::SGCentralBC600, 1, "01", u'1', P},
        {"type backspace at 3", G::SGCentralBC600, 1, "011", kBackspace, P},
        {"type AD300 at 3", G::SGCentralAD300, 1, "011", u'4', P},
        {"type AD300 at 4", G::SGCentralAD300, 1, "0334", u'4', R},
        {"type MA2000 at 3", G::SGCentralMA2000, 1, "011", u'4', P},
        {"type no copy", G::SGCentralBC600, 1, "01", kCtrlC, R},
        {"type colon", G::SGCentralBC600, 1, "01", u':', R},
        {"type letter", G::SGCentralBC600, 1, "", u'x', R},
        // Names: 32 characters.
        {"name full", G::SGLlistatZonesAgui, 2, QString(32, u'a'), u'b', R},
        {"name full backspace", G::SGLlistatZonesAgui, 2, QString(32, u'a'), kBackspace, P},
        {"name 31", G::SGLlistatZonesAgui, 2, QString(31, u'a'), u'b', P},
        // Channel columns: every key is Esc; "Email" does not match.
        {"App column", G::SGEntradesOpc, 0, "", u'1', E},
        {"EMail column", G::SGCentralBC600, 4, "", u'x', E},
        {"Email column edits", G::SGSortidesOpc, 2, "", u'x', P},
        {"Esc in a message column", G::SGEntradesOpc, 4, "", kEsc, E},
        {"message any key", G::SGEntradesOpc, 4, QString(80, u'a'), u'z', P},
        // Separators, everywhere.
        {"semicolon in a message", G::SGEntradesOpc, 4, "", u';', R},
        {"semicolon in a name", G::SGLlistatZonesAgui, 2, "", u';', R},
        {"line break", G::SGOperadores, 0, "", u'\n', R},
        {"semicolon free grid", G::SGOperadores, 1, "", u';', R},
        {"colon in a text", G::SGCentralBC600, 6, "", u':', P},
        {"paste with a semicolon", G::SGEntradesOpc, 4, "", kCtrlV, R, "a;b"},
        {"paste with a line break", G::SGEntrades, 1, "", kCtrlV, R, "a\r\nb"},
        {"paste colon into event type", G::SGEntrades, 1, "", kCtrlV, V, "a:b"},
        // Inputs.
        {"inputs digit column", G::SGEntrades, 2, "", u'a', R},
        {"inputs digit column digit", G::SGEntrades, 2, "", u'5', P},
        {"inputs digits refuse paste", G::SGEntrades, 3, "", kCtrlV, R, "5"},
        {"inputs alias 12", G::SGEntrades, 1, QString(12, u'a'), u'b', R},
        {"inputs alias paste", G::SGEntrades, 1, "", kCtrlV, V, "Pasillo"},
        // Output times.
        {"times column 0", G::SGSortidesTemps, 0, "", u'1', R},
        {"times paste column 0", G::SGSortidesTemps, 0, "", kCtrlV, R, "1"},
        {"times paste column 1", G::SGSortidesTemps, 1, "", kCtrlV, V, "x"},
        {"times digits", G::SGSortidesTemps, 3, "", u'x', R},
        // Tamper and power.
        {"tamper levels", G::SGTamper, 2, "", u'x', R},
        {"tamper alias", G::SGTamper, 0, QString(12, u'a'), u'x', R},
        // Door buttons.
        {"door time plus", G::SGBoto1, 3, "", u'+', P},
        {"door time letter", G::SGBoto2, 4, "", u'a', R},
        {"door any key column 0", G::SGBoto3, 0, "", u'a', P},
        // Periodic test "hh:mm".
        {"hour first 2", G::SGTest, 2, "", u'2', P},
        {"hour first 3", G::SGTest, 2, "", u'3', R},
        {"hour 23", G::SGTest, 2, "2", u'3', P},
        {"hour 24", G::SGTest, 2, "2", u'4', R},
        {"colon after one digit", G::SGTest, 2, "2", u':', R},
        {"colon third", G::SGTest, 2, "23", u':', P},
        {"digit third", G::SGTest, 2, "23", u'5', R},
        {"minute 5", G::SGTest, 2, "23:", u'5', P},
        {"minute 6", G::SGTest, 2, "23:", u'6', R},
        {"minute 59", G::SGTest, 2, "23:5", u'9', P},
        {"sixth character", G::SGTest, 2, "23:59", u'0', R},
        {"backspace when full", G::SGTest, 2, "23:59", kBackspace, P},
        {"letter", G::SGTest, 2, "", u'a', R},
        {"paste without test", G::SGTest, 2, "", kCtrlV, V, "99:99"},
        {"test alias 12", G::SGTest, 0, QString(12, u'a'), u'a', R},
        {"test minutes any key", G::SGTest, 1, QString(20, u'1'), u'a', P},
    };
    for (const auto& c : casos) {
        const Tecla t = filtraTecla(c.id, c.col, c.cella, c.tecla, c.clip);
        EXPECT_EQ(t.accio, c.accio) << c.cas;
        if (c.accio == V) {
            // An accepted paste hands back the clipboard text whole; text that is too long is
            // refused, not cut.
            EXPECT_EQ(t.text, c.clip) << c.cas;
        }
    }
}

TEST(KeyFilter, TwentyThreeFiftyNineKeyByKey)
{
    // The cell grows as it would in the editor, so each key is judged against the keys before it:
    // "", "2", "23", "23:" and "23:5". The fourth key, 5, passes as the tens of the minutes, where
    // a 6 would not.
    QString cella;
    for (QChar k : QString("23:59")) {
        // ASSERT stops at the first refused key, since the keys after it would be judged against a
        // cell the user could not have typed.
        ASSERT_EQ(filtraTecla(GridId::SGTest, 2, cella, k.unicode()).accio, P) << cella.toStdString();
        cella += k;
    }
    // The hour is complete at five characters, so even a valid digit is refused.
    EXPECT_EQ(filtraTecla(GridId::SGTest, 2, cella, u'1').accio, R);
}

// The red decision and the background are separate fields because a background can be red without
// the cell being modified. The check fields default to false, so only check columns spell them
// out.
struct CasDibuix {
    const char* cas;
    EntradaCella e;
    bool vermell;
    QColor fons;
    bool casella = false, marcada = false;
};

// A flag of -1 goes with cells that have no tick flag; check columns pass theirs. The code is
// needed by the AD300 cases, which take their colour from it.
EntradaCella cella(GridId id, int col, int row, QString text, QString ombra, int flag = -1, bool circuit = true,
                   bool ocupat = false, QString codi = QString())
{
    EntradaCella e;
    e.id = id;
    e.col = col;
    e.row = row;
    e.text = text;
    e.ombra = ombra;
    e.flag = flag;
    e.circuit = circuit;
    e.ocupat = ocupat;
    e.codi = codi;
    return e;
}

TEST(CellDraw, Decisions)
{
    using G = GridId;
    // A default QColor is invalid and differs from any real colour, so cases with none prove that
    // no background is set at all, not even white.
    const QColor red(255, 0, 0), green(0, 0x80, 0), yellow(255, 255, 0), grey(0x80, 0x80, 0x80), none;
    // The check cases make text and flags disagree on purpose: text "1" with the changed bit alone
    // is drawn clear, and text "0" with both bits is drawn ticked. In these tables the flags
    // decide, where the access lists go by the text. For AD300 the event code picks the background
    // in columns 1 and 6, while column 2 with code "36" stays plain. Code "10" has no colour of
    // its own, so its red comes from the changed text. An unmodified operators cell gets the
    // window colour, but none while busy.
    const CasDibuix casos[] = {
        {"differs", cella(G::SGEntradesOpc, 4, 1, "a", "b"), true, red},
        {"same", cella(G::SGEntradesOpc, 4, 1, "a", "a"), false, none},
        {"no communicator", cella(G::SGEntradesOpc, 4, 1, "a", "b", -1, false), false, none},
        {"busy", cella(G::SGEntradesOpc, 4, 1, "a", "b", -1, true, true), false, none},
        {"header never red", cella(G::SGEntradesOpc, 4, 0, "a", "b"), false, none},
        {"uncompared column", cella(G::SGSortidesTemps, 0, 1, "a", "b"), false, none},
        {"label column", cella(G::SGCentralBC600, 0, 1, "1", ""), false, none},
        {"check changed", cella(G::SGSortides, 3, 1, "1", "0", kFlagChanged), true, red, true, false},
        {"check ticked and changed", cella(G::SGSortides, 3, 1, "0", "1", kFlagChanged | kFlagTicked), true, red, true, true},
        {"check ticked", cella(G::SGSortides, 3, 1, "1", "1", kFlagTicked), false, none, true, true},
        {"inputs check clear", cella(G::SGEntrades, 4, 1, "1", "1", kFlagTicked), false, colorFinestra(), true, true},
        {"row group", cella(G::SGCentralAgui, 0, 5, "", ""), false, QColor(0x80, 0xFF, 0x80)},
        {"row group cofem", cella(G::SGCentralCofem, 0, 20, "", ""), false, QColor(0xFF, 0xA2, 0x75)},
        {"row group zafir to the end", cella(G::SGCentralZafir, 0, 50, "", ""), false, QColor(0xC0, 0xDC, 0xC0)},
        {"AD300 0334", cella(G::SGCentralAD300, 1, 1, "0334", "0334", -1, true, false, "0334"), false, green},
        {"AD300 33", cella(G::SGCentralAD300, 6, 1, "t", "t", -1, true, false, "33"), false, yellow},
        {"AD300 1134", cella(G::SGCentralAD300, 1, 1, "1134", "1134", -1, true, false, "1134"), false, grey},
        {"AD300 36", cella(G::SGCentralAD300, 1, 1, "36", "36", -1, true, false, "36"), false, red},
        {"AD300 10 modified", cella(G::SGCentralAD300, 1, 1, "10", "11", -1, true, false, "10"), true, red},
        {"AD300 10", cella(G::SGCentralAD300, 1, 1, "10", "10", -1, true, false, "10"), false, none},
        {"AD300 other column", cella(G::SGCentralAD300, 2, 1, "1", "1", -1, true, false, "36"), false, none},
        {"operators differ", cella(G::SGOperadores, 1, 1, "apn", "x"), true, red},
        {"operators same", cella(G::SGOperadores, 1, 1, "apn", "apn"), false, colorFinestra()},
        {"operators busy", cella(G::SGOperadores, 1, 1, "apn", "x", -1, true, true), false, none},
    };
    for (const auto& c : casos) {
        const DibuixCella d = decideixCella(c.e);
        // Code "36" is why this is checked apart from the colour: its background is red although
        // the cell equals its shadow.
        EXPECT_EQ(d.vermell, c.vermell) << c.cas;
        // Comparing the colour also covers the row groups, where the row number alone picks it:
        // the cells are blank and equal to their shadows.
        EXPECT_EQ(d.fons, c.fons) << c.cas;
        EXPECT_EQ(d.casella, c.casella) << c.cas;
        EXPECT_EQ(d.marcada, c.marcada) << c.cas;
    }
}

TEST(CellDraw, Alignments)
{
    // Only the horizontal part is compared, so a change of vertical alignment does not fail here.
    EXPECT_EQ(decideixCella(cella(GridId::SGEntradesOpc, 4, 1, "", "")).alineacio & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(decideixCella(cella(GridId::SGEntradesOpc, 2, 1, "", "")).alineacio & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The same tamper column is left-aligned in its header and centred in its rows, so the row
    // number takes part in the decision.
    EXPECT_EQ(decideixCella(cella(GridId::SGTamper, 3, 0, "", "")).alineacio & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(decideixCella(cella(GridId::SGTamper, 3, 1, "", "")).alineacio & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(decideixCella(cella(GridId::SGCentralZafir, 6, 1, "", "")).alineacio & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

} // namespace
