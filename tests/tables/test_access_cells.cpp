// The cell rule of the access lists: check columns from the text, red against the shadow
// whatever the link and the cursor; text cells red only while a communicator answers and
// no hourglass shows.
#include "tables/CellDraw.h"
#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::tables;

// Hands decideixCella a row of cases from the two access lists and compares the check, the tick,
// the red and the alignment it decides. Nothing is drawn: the link and the hourglass are plain
// fields of the input, so a case can combine them freely.
TEST(AccessCells, ChecksFromTextAndTheHourglassRule)
{
    const struct {
        GridId id;
        int col;
        const char* text;
        const char* ombra;
        bool circuit, ocupat;
        bool casella, marcada, vermell;
        Qt::Alignment h;
    } cases[] = {
        {GridId::SGTelefons, 0, "1", "", false, true, true, true, true, Qt::AlignHCenter},
        {GridId::SGTelefons, 3, "0", "0", true, false, true, false, false, Qt::AlignHCenter},
        {GridId::SGTelefons, 3, "1", "0", false, false, true, true, true, Qt::AlignHCenter},
        {GridId::SGTelefons, 2, "Ana", "Eva", true, false, false, false, true, Qt::AlignLeft},
        {GridId::SGTelefons, 2, "Ana", "Eva", true, true, false, false, false, Qt::AlignLeft},
        {GridId::SGTelefons, 1, "600", "601", false, false, false, false, false, Qt::AlignHCenter},
        {GridId::SGUsuaris, 4, "1,3", "1", true, false, false, false, true, Qt::AlignHCenter},
        {GridId::SGUsuaris, 1, "a@x", "a@x", true, false, false, false, false, Qt::AlignLeft},
        {GridId::SGUsuaris, 3, "1", "1", true, true, true, true, false, Qt::AlignHCenter},
    };
    for (const auto& c : cases) {
        EntradaCella e;
        e.id = c.id;
        e.col = c.col;
        // Row 0 would be the header, which does not turn red, so the cases need a data row.
        e.row = 1;
        e.text = QString::fromLatin1(c.text);
        e.ombra = QString::fromLatin1(c.ombra);
        // No flag is filled in, so the tick has to come from the text: "1" is ticked, "0" is
        // clear.
        e.circuit = c.circuit;
        e.ocupat = c.ocupat;
        const DibuixCella d = decideixCella(e);
        const auto name = std::to_string(int(c.id)) + ":" + std::to_string(c.col) + ":" + c.text;
        EXPECT_EQ(d.casella, c.casella) << name;
        EXPECT_EQ(d.marcada, c.marcada) << name;
        EXPECT_EQ(d.vermell, c.vermell) << name;
        // Check cells are not compared on alignment; their AlignHCenter in the table is filler.
        // The mask drops the vertical bits.
        if (!c.casella) {
            EXPECT_EQ(d.alineacio & Qt::AlignHorizontal_Mask, c.h) << name;
        }
    }
}
