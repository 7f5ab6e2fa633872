// The table file formats both ways, as tables of cases.
#include <gtest/gtest.h>
#include "tables/TableFormats.h"

#include <QStringList>

using namespace korvel::tables;

namespace {

// Checks the text formats of the table files: event lines, zone lines, comma lists and the raw
// bytes of a file. Several tests run a table of cases through one function and name the failing
// case in the message. The event and zone writers fill empty values with zeros, and the readers
// turn those zeros back into empty cells unless the format keeps them. A reader answers refused
// input with an empty optional, which is distinct from an empty list.
const FormatEvents kBrand{5, false, true};
// Differs from kBrand in the second field alone; with it set, the reader leaves 0 and 000 in the
// cells.
const FormatEvents kSupra{5, true, true};
// Four values before the text instead of five, so four blanks are enough here and too few for
// kBrand.
const FormatEvents kCofem{4, false, false};

struct LiniaEvents {
    const char* cas;
    FormatEvents f;
    QStringList valors;
    QString text;
    QString linia;
};

TEST(EventFile, LinesWritten)
{
    // An empty last value becomes 000, the other empty ones 0. The blank before the text is
    // written even when the text is empty: without it a kBrand line would have four blanks and the
    // reader would refuse it.
    const LiniaEvents casos[] = {
        {"full row", kBrand, {"0110", "1", "2", "3", "E110"}, "Alarma zona", "0110 1 2 3 E110 Alarma zona"},
        {"empty values", kBrand, {"0110", "", "", "", ""}, "", "0110 0 0 0 000 "},
        {"empty row", kBrand, {"", "", "", "", ""}, "", "0 0 0 0 000 "},
        {"text with blanks", kBrand, {"12", "1", "1", "1", "1"}, "  a  b ", "12 1 1 1 1   a  b "},
        {"cofem", kCofem, {"1", "", "2", ""}, "Pulsador", "1 0 2 000 Pulsador"},
        {"cofem empty", kCofem, {"", "", "", ""}, "", "0 0 0 000 "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(liniaEvents(c.f, c.valors, c.text), c.linia) << c.cas;
}

TEST(EventFile, LinesRead)
{
    struct Cas {
        const char* cas;
        FormatEvents f;
        QString linia;
        std::optional<QStringList> cells;
    };
    // The first five blanks, or four for kCofem, end the values, and the rest is the text with its
    // own blanks intact. Of the three blanks before the x in the third case, one is the separator
    // and two belong to the text.
    const Cas casos[] = {
        {"full row", kBrand, "0110 1 2 3 E110 Alarma zona", QStringList{"0110", "1", "2", "3", "E110", "Alarma zona"}},
        {"empty text", kBrand, "0110 1 2 3 E110 ", QStringList{"0110", "1", "2", "3", "E110", ""}},
        {"extra blanks kept in the text", kBrand, "1 1 1 1 1   x  ", QStringList{"1", "1", "1", "1", "1", "  x  "}},
        {"zeros emptied", kBrand, "0 0 0 0 000 ", QStringList{"", "", "", "", "", ""}},
        {"zeros kept (Supra)", kSupra, "0 0 0 0 000 ", QStringList{"0", "0", "0", "0", "000", ""}},
        {"double blank is an empty token", kBrand, "1  1 1 1 t x", QStringList{"1", "", "1", "1", "1", "t x"}},
        {"four blanks", kBrand, "1 1 1 1 1", std::nullopt},
        {"cofem four blanks", kCofem, "1 1 1 000 Texto", QStringList{"1", "1", "1", "", "Texto"}},
        {"cofem three blanks", kCofem, "1 1 1 000", std::nullopt},
        {"tab is no blank", kBrand, "1\t1\t1\t1\t1\tt", std::nullopt},
        {"semicolon in the text", kBrand, "1 1 1 1 1 a;b", std::nullopt},
        {"semicolon in a value", kBrand, "1 1; 1 1 1 a", std::nullopt},
        {"colon in the event type", kBrand, "1:2 1 1 1 1 a", std::nullopt},
        {"colon in the text is fine", kBrand, "1 1 1 1 1 a:b", QStringList{"1", "1", "1", "1", "1", "a:b"}},
        {"colon in a cofem value is fine", kCofem, "1: 1 1 1 a", QStringList{"1:", "1", "1", "1", "a"}},
        {"empty line", kBrand, "", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(llegeixLiniaEvents(c.f, c.linia), c.cells) << c.cas;
}

TEST(EventFile, SupraExportReadByBC600AndSupra)
{
    // The line is "110 0 0 0 000 "; one format reads the zeros back as cells, the other empties
    // them.
    const QString l = liniaEvents(kSupra, {"110", "", "", "", ""}, "");
    EXPECT_EQ(llegeixLiniaEvents(kSupra, l), (QStringList{"110", "0", "0", "0", "000", ""}));
    EXPECT_EQ(llegeixLiniaEvents(kBrand, l), (QStringList{"110", "", "", "", "", ""}));
}

TEST(EventFile, WholeFileSkipsTheHeaderAndRefusesOnAnyBadLine)
{
    // The first line is dropped whatever it holds, so a lone header or no lines at all give an
    // empty result and not a refusal.
    EXPECT_EQ(llegeixEvents(kBrand, {"N. Tipo", "1 1 1 1 1 a"})->size(), 1);
    EXPECT_EQ(llegeixEvents(kBrand, {"only the header"})->size(), 0);
    EXPECT_EQ(llegeixEvents(kBrand, {})->size(), 0);
    // One bad line refuses the whole file, even after a good one, so no partial table comes back.
    EXPECT_FALSE(llegeixEvents(kBrand, {"h", "1 1 1 1 1 a", "1,1,1,1,1,a"}));
}

TEST(ZoneFile, Lines)
{
    EXPECT_EQ(liniaZona("1", "110", "Planta baja"), "1 110 Planta baja");
    EXPECT_EQ(liniaZona("7", "", ""), "7 000 ");
    struct Cas {
        const char* cas;
        QString linia;
        int numero;
        bool ok;
        QString codi, nom;
    };
    // The word after the zone number is a code only if it is a number; otherwise it already
    // belongs to the name. The zone number must match the expected one in plain digits, so +3 is
    // refused for zone 3.
    const Cas casos[] = {
        {"code and name", "3 111 Sala de maquinas", 3, true, "111", "Sala de maquinas"},
        {"zero code", "3 0 Sala", 3, true, "", "Sala"},
        {"000 code", "3 000 Sala", 3, true, "", "Sala"},
        {"no number: whole rest is the name", "3 Sala 2", 3, true, "", "Sala 2"},
        {"tabs are blanks", "3\t112\tSala", 3, true, "112", "Sala"},
        {"empty name", "3 000 ", 3, true, "", ""},
        {"only the zone", "3 ", 3, true, "", ""},
        {"other zone number", "4 110 Sala", 3, false, "", ""},
        {"no blank after the number", "3", 3, false, "", ""},
        {"not a number", "x 110 Sala", 3, false, "", ""},
        {"signed number", "+3 110 Sala", 3, false, "", ""},
        {"semicolon in the name", "3 110 a;b", 3, false, "", ""},
    };
    for (const auto& c : casos) {
        const auto z = llegeixLiniaZona(c.linia, c.numero);
        // A mismatch here ends the whole test, not just this case. Refused cases have no codi or
        // nom to compare.
        ASSERT_EQ(z.has_value(), c.ok) << c.cas;
        if (z) {
            EXPECT_EQ(z->codi, c.codi) << c.cas;
            EXPECT_EQ(z->nom, c.nom) << c.cas;
        }
    }
}

TEST(CommaList, Lines)
{
    EXPECT_EQ(liniaComes({"Movi", "apn", "u", "p"}), QString("Movi,apn,u,p"));
    EXPECT_EQ(liniaComes({"", "", "", ""}), QString(",,,"));
    // Written out, this comma would make five fields of four, so the writer refuses the row.
    EXPECT_FALSE(liniaComes({"a,b", "", "", ""}));
    EXPECT_EQ(llegeixLiniaComes(",,,", 4), (QStringList{"", "", "", ""}));
    EXPECT_EQ(llegeixLiniaComes("a,b,c,d", 4), (QStringList{"a", "b", "c", "d"}));
    EXPECT_FALSE(llegeixLiniaComes("a,b,c,d,e", 4));
    EXPECT_FALSE(llegeixLiniaComes("a,b,c", 4));
    EXPECT_FALSE(llegeixLiniaComes("a;x,b,c,d", 4));
    EXPECT_FALSE(llegeixComes({"h", "a,b,c,d", "a,b,c,d,e"}, 4));
}

TEST(FileText, WrittenInAnsiWithCrLfAndNoMark)
{
    // The literal is split after \xF3 because the d that follows is a hex digit and would join the
    // escape.
    EXPECT_EQ(escriuText({"Código", "ñ"}), QByteArray("C\xF3" "digo\r\n\xF1\r\n"));
    EXPECT_EQ(escriuText({}), QByteArray());
    EXPECT_EQ(escriuText({""}), QByteArray("\r\n"));
}

TEST(FileText, ReadWithMarksAndLineEnds)
{
    struct Cas {
        const char* cas;
        QByteArray bytes;
        std::optional<QStringList> linies;
    };
    // The lengths are explicit because the data holds zero bytes, where a plain conversion would
    // stop: a 2-byte mark and four 2-byte characters make 10.
    const QByteArray u16le("\xFF\xFE" "a\0\r\0\n\0\xF1\0", 10);
    const QByteArray u16be("\xFE\xFF\0a\0\n\0b", 8);
    // A line end closes a line without opening another, so "a\nb\n" has two lines. In the last
    // case \xC3 needs a continuation byte and the bracket is none.
    const Cas casos[] = {
        {"ansi crlf", "C\xF3" "d\r\nx\r\n", QStringList{"Cód", "x"}},
        {"lf", "a\nb\n", QStringList{"a", "b"}},
        {"cr", "a\rb\r", QStringList{"a", "b"}},
        {"mixed, last without end", "a\r\nb\nc\rd", QStringList{"a", "b", "c", "d"}},
        {"empty lines kept", "a\r\n\r\nb\r\n", QStringList{"a", "", "b"}},
        {"utf-8 mark", "\xEF\xBB\xBF" "C\xC3\xB3" "d\r\n", QStringList{"Cód"}},
        {"utf-16le mark", u16le, QStringList{"a", "ñ"}},
        {"utf-16be mark", u16be, QStringList{"a", "b"}},
        {"empty file", "", QStringList{}},
        {"bad utf-8 after its mark", "\xEF\xBB\xBF" "a\xC3(\r\n", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(llegeixText(c.bytes), c.linies) << c.cas;
}

TEST(FileText, HugeFileReadsEveryLine)
{
    QByteArray b;
    for (int i = 0; i < 100000; ++i)
        b += "1 1 1 1 1 texto\r\n";
    const auto l = llegeixText(b);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->size(), 100000);
}

} // namespace
