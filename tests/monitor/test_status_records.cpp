// Record decoders of the status frame, as tables of cases.
#include "monitor/PanelAdapter.h"
#include "monitor/StatusParser.h"
#include <gtest/gtest.h>

using namespace korvel;

// A record is what stands between '#' marks inside the braces. Empty pieces vanish, so "{#}" gives
// no record, and the empty list of a frame without a brace looks the same to the caller.
TEST(StatusFrameRecords, SplitsAndCleansRecords)
{
    // The third frame holds a carriage return and a NUL, so its length is passed by hand: without
    // the 11, fromUtf8 would stop at the NUL. The "xx" before the brace is skipped and both
    // control characters are removed, which joins "2a" and "b" into "2ab".
    const struct { QString frame; QStringList recs; } cases[] = {
        {QStringLiteral("{#0a#1b}"), {QStringLiteral("0a"), QStringLiteral("1b")}},
        {QStringLiteral("{#0a##1b}\r"), {QStringLiteral("0a"), QStringLiteral("1b")}},
        {QString::fromUtf8("xx{#2a\r\0b#}", 11), {QStringLiteral("2ab")}},
        {QStringLiteral("{#0a"), {}},             // no closing brace: dropped whole
        {QStringLiteral("#0a}"), {}},             // no opening
        {QStringLiteral("{#}"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registresTrama(c.frame), c.recs) << c.frame.toStdString();
}

TEST(StatusFrameRecords, DateTime)
{
    // After the key '0' come two digits each for day, month, year, hour, minute and second, then a
    // separator and the offset: "0211224103059x+01" is cut into 21, 12, 24, 10, 30 and 59, and the
    // seconds are not displayed. Blanks around the offset are tolerated, and it falls back to 1,
    // not 0.
    const struct { QString rec; QString text; int zona; } cases[] = {
        {QStringLiteral("0211224103059x+01"), QStringLiteral("Fecha: 21/12/24     Hora: 10:30"), 1},
        {QStringLiteral("0010203040506x-05"), QStringLiteral("Fecha: 01/02/03     Hora: 04:05"), -5},
        {QStringLiteral("0010203040506x 3 "), QStringLiteral("Fecha: 01/02/03     Hora: 04:05"), 3},
        {QStringLiteral("0010203040506x+12"), QStringLiteral("Fecha: 01/02/03     Hora: 04:05"), 12},
        {QStringLiteral("0010203040506xabc"), QStringLiteral("Fecha: 01/02/03     Hora: 04:05"), 1},   // not a number
        {QStringLiteral("00102030405"), QStringLiteral("Fecha: 01/02/03     Hora: 04:05"), 1},       // no offset
        {QStringLiteral("0"), QStringLiteral("Fecha: //     Hora: :"), 1},                           // short record
    };
    for (const auto& c : cases) {
        // The result is not optional: even the bare key "0" decodes, so a caller gets no sign that
        // the record was short.
        const DataHora d = decodeDataHora(c.rec);
        EXPECT_EQ(d.text, c.text) << c.rec.toStdString();
        EXPECT_EQ(d.zonaHoraria, c.zona) << c.rec.toStdString();
    }
}

TEST(StatusFrameRecords, Identity)
{
    // Fields are cut at '|' and the fourth again at ':'. The pren flag tells whether imei is to
    // replace the known one: "KV1::x" and "KV1" both give an empty imei, the first with true and
    // the second with false, so testing imei alone would confuse them.
    const struct { QString rec; QString ident; QString imei; bool pren; QString central; QString ref; } cases[] = {
        {QStringLiteral("1Emp|Inst|Ref|KV123:356938035643809:x|BC600"), QStringLiteral("KV123"),
         QStringLiteral("356938035643809"), true, QStringLiteral("BC600"), QStringLiteral("Ref")},
        // IMEI without a third sub-field is taken too
        {QStringLiteral("1E|I|R|KV1:35693|Syncro"), QStringLiteral("KV1"), QStringLiteral("35693"), true,
         QStringLiteral("Syncro"), QStringLiteral("R")},
        // empty IMEI before a third sub-field empties it
        {QStringLiteral("1E|I|R|KV1::x|Syncro"), QStringLiteral("KV1"), QString(), true, QStringLiteral("Syncro"),
         QStringLiteral("R")},
        // no IMEI at all: the known one stays
        {QStringLiteral("1E|I|R|KV1|"), QStringLiteral("KV1"), QString(), false, QString(), QStringLiteral("R")},
        // empty identifier keeps the known one; missing fields read as empty
        {QStringLiteral("1E|I"), QString(), QString(), false, QString(), QString()},
    };
    for (const auto& c : cases) {
        const Identitat id = decodeIdentitat(c.rec);
        EXPECT_EQ(id.ident, c.ident) << c.rec.toStdString();
        EXPECT_EQ(id.imei, c.imei) << c.rec.toStdString();
        EXPECT_EQ(id.prenImei, c.pren) << c.rec.toStdString();
        EXPECT_EQ(id.central, c.central) << c.rec.toStdString();
        EXPECT_EQ(id.referencia, c.ref) << c.rec.toStdString();
    }
    const Identitat id = decodeIdentitat(QStringLiteral("1Emp|Inst|Ref|KV1|M"));
    EXPECT_EQ(id.empresa, QStringLiteral("Emp"));
    EXPECT_EQ(id.instalador, QStringLiteral("Inst"));
}

TEST(StatusFrameRecords, LiveStateFields)
{
    // After the key '2' the fields run entrades, sortides, estats, signal level with coordinates,
    // tamper, alim, Kbytes and minutes. The fourth splits at its first colon into 31 and
    // "41.38,2.17"; of "1234,5" just the part before the comma reaches the display line.
    const auto e = decodeEstatViu(QStringLiteral(
        "20101000000000011|01x|5631|31:41.38,2.17|1:80:BE:3C|0:C8:C8:96|1234,5|77"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->entrades, QStringLiteral("0101000000000011"));
    EXPECT_EQ(e->sortides, QStringLiteral("01x "));   // short field: blanks
    EXPECT_EQ(e->estats, QStringLiteral("5631"));
    EXPECT_EQ(e->cobertura, 96);                        // 31 * 100 / 32
    EXPECT_EQ(e->coordenades, QStringLiteral("41.38,2.17"));
    EXPECT_EQ(e->liniaCobertura, QStringLiteral("   Cobertura:   96 %       1234 Kbytes / 77 min"));
    EXPECT_EQ(e->tamper.estat, QStringLiteral("1"));
    // Levels are hexadecimal without a prefix. The alim group below is checked in decimal: "C8"
    // reads 12 * 16 + 8 = 200 and "96" reads 150.
    EXPECT_EQ(e->tamper.valor, 0x80);
    EXPECT_EQ(e->tamper.disp, 0xBE);
    EXPECT_EQ(e->tamper.rest, 0x3C);
    EXPECT_EQ(e->alim.estat, QStringLiteral("0"));
    EXPECT_EQ(e->alim.valor, 200);
    EXPECT_EQ(e->alim.disp, 200);
    EXPECT_EQ(e->alim.rest, 150);
    // Positions count from 0 in estats, here "5631". Position 7 lies past its end and gives -1,
    // which cannot be mistaken for a digit.
    EXPECT_EQ(e->digitEstat(0), 5);
    EXPECT_EQ(e->digitEstat(1), 6);
    EXPECT_EQ(e->digitEstat(7), -1);
}

TEST(StatusFrameRecords, LiveStateEdges)
{
    // A numeric signal level is what makes a record valid; the fields after it may be missing.
    // Level 32 stands for 100 %, so 99 is cut to 100. Multiplying 2147483647 by 100 would overflow
    // an int, so the limit has to act before that or the product needs a wider type. Without
    // traffic and minutes the display line ends after "% ".
    const struct { QString rec; bool ok; int cobertura; QString entrades; QString linia; } cases[] = {
        // inputs field of 10 characters: places 11 to 16 read blanks
        {QStringLiteral("20101010101|0000|5555|0:|0:0:0:0|0:0:0:0||"), true, 0, QStringLiteral("0101010101      "),
         QStringLiteral("   Cobertura:   0 % ")},
        {QStringLiteral("2|||32|||5,6,7|9"), true, 100, QString(16, u' '),
         QStringLiteral("   Cobertura:   100 %       5 Kbytes / 9 min")},
        // out-of-range levels are held to 0..100 %
        {QStringLiteral("2|||99999999"), true, 100, QString(16, u' '), QStringLiteral("   Cobertura:   100 % ")},
        {QStringLiteral("2|||2147483647"), true, 100, QString(16, u' '), QStringLiteral("   Cobertura:   100 % ")},
        {QStringLiteral("2|||-99999999"), true, 0, QString(16, u' '), QStringLiteral("   Cobertura:   0 % ")},
        {QStringLiteral("2|||99"), true, 100, QString(16, u' '), QStringLiteral("   Cobertura:   100 % ")},
        {QStringLiteral("2|||x1:coords"), false, 0, {}, {}},   // signal level not a number
        {QStringLiteral("2|||"), false, 0, {}, {}},            // no signal level
        {QStringLiteral("2"), false, 0, {}, {}},
    };
    for (const auto& c : cases) {
        const auto e = decodeEstatViu(c.rec);
        // ASSERT leaves the whole test function, so a mismatch cannot go on to read a value that
        // is not there.
        ASSERT_EQ(bool(e), c.ok) << c.rec.toStdString();
        if (!e)
            continue;
        EXPECT_EQ(e->cobertura, c.cobertura) << c.rec.toStdString();
        EXPECT_EQ(e->entrades, c.entrades) << c.rec.toStdString();
        EXPECT_EQ(e->liniaCobertura, c.linia) << c.rec.toStdString();
    }
    // Non-hexadecimal levels read as 0, missing sub-fields too.
    const auto e = decodeEstatViu(QStringLiteral("2|||3|1:zz:10|0:C8"));
    // In "1:zz:10" the bad level becomes 0 without shifting its neighbour, and 10 is read as
    // hexadecimal 16. Unlike the signal level, a bad level here does not refuse the record.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tamper.valor, 0);
    EXPECT_EQ(e->tamper.disp, 16);
    EXPECT_EQ(e->tamper.rest, 0);
    EXPECT_EQ(e->alim.valor, 200);
    EXPECT_EQ(e->alim.disp, 0);
}

TEST(StatusFrameRecords, InputAndOutputNames)
{
    // Input names are lenient: a short list is filled up with empty strings to 16, so the position
    // can serve as the input's index.
    const QStringList in = decodeNomsEntrades(QStringLiteral("3a|b|c"));
    ASSERT_EQ(in.size(), 16);
    EXPECT_EQ(in[0], QStringLiteral("a"));
    EXPECT_EQ(in[2], QStringLiteral("c"));
    EXPECT_EQ(in[15], QString());

    // Output names are strict: four fields, or five of which the first is dropped, so "4x|a|b|c|d"
    // gives a to d. Three or six fields give no list, which is not the same as a list of empty
    // names.
    const struct { QString rec; std::optional<QStringList> names; } cases[] = {
        {QStringLiteral("4a|b|c|d"), QStringList{"a", "b", "c", "d"}},
        {QStringLiteral("4x|a|b|c|d"), QStringList{"a", "b", "c", "d"}},
        {QStringLiteral("4a|b|c"), std::nullopt},
        {QStringLiteral("4a|b|c|d|e|f"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeNomsSortides(c.rec), c.names) << c.rec.toStdString();
}

TEST(StatusFrameRecords, Modem)
{
    // The record gives SIM, operator, model and version in that order, while the lines start with
    // model and version and end with the SIM. The IMEI is not in this record, so the caller passes
    // the one it knows.
    const QStringList l = decodeModem(QStringLiteral("5SIM1:Movistar:SIM800:1.2"), QStringLiteral("3569"));
    EXPECT_EQ(l, (QStringList{QString::fromUtf8("Módulo GSM:  "), QStringLiteral("   SIM800  ver.1.2"),
                              QStringLiteral("   Operadora: \tMovistar"), QStringLiteral("   Imei: \t3569"),
                              QStringLiteral("   SIM: \tSIM1")}));
    EXPECT_EQ(decodeModem(QStringLiteral("5S:O"), QString())[1], QStringLiteral("   "));
}

TEST(StatusFrameRecords, InfoClassesAndHiddenCodes)
{
    // The digit after the '8' picks the colour, with 8260 as an exception: it is red while 8262 of
    // the same class is black. Hiding depends on more than the class: 8210 is hidden and 8209 is
    // not, and for 8534 the message decides. An empty colour is a result of its own and must not
    // be turned into black.
    const struct { QString rec; QString msg; std::optional<QColor> color; bool amagat; } cases[] = {
        {QStringLiteral("8111:"), {}, QColor(0xFF, 0, 0), true},
        {QStringLiteral("8100:x"), {}, QColor(0xFF, 0, 0), false},
        {QStringLiteral("8210:1"), {}, QColor(0, 0, 0), true},
        {QStringLiteral("8209:"), {}, QColor(0, 0, 0), false},
        {QStringLiteral("8262:"), {}, QColor(0, 0, 0), false},
        {QStringLiteral("8260:"), {}, QColor(0xFF, 0, 0), false},
        {QStringLiteral("8301:"), {}, QColor(0, 0xFF, 0), false},
        {QStringLiteral("8414:"), {}, QColor(0, 0x80, 0), true},
        {QStringLiteral("8420:"), {}, QColor(0, 0x80, 0), false},
        {QStringLiteral("8510:"), {}, QColor(0, 0, 0xFF), true},
        {QStringLiteral("8534:"), QStringLiteral("MQTT conectado"), QColor(0, 0, 0xFF), true},
        {QStringLiteral("8534:"), QStringLiteral("conectado"), QColor(0, 0, 0xFF), false},
        {QStringLiteral("8611:3"), {}, QColor(0xFF, 0, 0xFF), false},
        {QStringLiteral("8822:"), {}, QColor(0xA6, 0xCA, 0xF0), true},
        {QStringLiteral("8801:"), {}, QColor(0xA6, 0xCA, 0xF0), false},
        {QStringLiteral("8001:"), {}, std::nullopt, false},   // class 0: previous colour
    };
    for (const auto& c : cases) {
        const auto inf = decodeInfo(c.rec);
        ASSERT_TRUE(inf) << c.rec.toStdString();
        const AspecteInfo a = aspecteInfo(*inf, c.msg);
        EXPECT_EQ(a.color, c.color) << c.rec.toStdString();
        EXPECT_EQ(a.amagat, c.amagat) << c.rec.toStdString();
    }
    // The colon is required, even with nothing after it: "8111:" in the table is accepted. The
    // split is made at the first colon, so "3:x" below stays whole.
    EXPECT_FALSE(decodeInfo(QStringLiteral("8111")));
    const auto i = decodeInfo(QStringLiteral("8611:3:x"));
    ASSERT_TRUE(i);
    EXPECT_EQ(i->codi, QStringLiteral("8611"));
    EXPECT_EQ(i->classe, u'6');
    EXPECT_EQ(i->us, u'1');
    EXPECT_EQ(i->arguments, QStringLiteral("3:x"));
}

TEST(StatusFrameRecords, DoorWordAndNumber)
{
    // The paraula column is an index in the order Obrint, Obert, Tancant, Tancat, Esperant, and
    // the search follows that order, not the position in the text: "Tancat2 Obrint3" gives Obrint
    // (0) with the digit behind it, 3. A missing digit or a 0 means door 1, and a blank before the
    // digit is accepted.
    const struct { QString frame; int porta; int paraula; } cases[] = {
        {QStringLiteral("{#Tancat3}"), 3, 3},
        {QStringLiteral("{#Obert}"), 1, 1},
        {QStringLiteral("{#Obrint 2}"), 2, 0},
        {QStringLiteral("{#Tancant0}"), 1, 2},
        {QStringLiteral("{#Esperant4}"), 4, 4},
        // the digit after the door word counts, not the date-time record's key
        {QStringLiteral("{#0211224103059x+01#Tancat3}"), 3, 3},
        {QStringLiteral("{#0211224103059x+01#Obert}"), 1, 1},
        // first word of the order wins
        {QStringLiteral("{#Tancat2 Obrint3}"), 3, 0},
    };
    for (const auto& c : cases) {
        const auto p = decodePorta(c.frame);
        ASSERT_TRUE(p) << c.frame.toStdString();
        EXPECT_EQ(p->porta, c.porta) << c.frame.toStdString();
        EXPECT_EQ(p->paraula, c.paraula) << c.frame.toStdString();
    }
    EXPECT_FALSE(decodePorta(QStringLiteral("{#Tancat7}")));   // 5 to 9: no door
    EXPECT_FALSE(decodePorta(QStringLiteral("{#0123}")));

    // For word 3 the image depends on the flag as well, so both values are tried.
    EXPECT_EQ(imatgePorta(3, true), 0);
    EXPECT_EQ(imatgePorta(3, false), 5);
    // Image numbers do not follow word numbers: 0 gives 3 and 2 gives 1, so one cannot stand in
    // for the other.
    const struct { int paraula; int img; const char* text; } t[] = {
        {0, 3, "Abriendo"}, {1, 2, "Abierto"}, {2, 1, "Cerrando"}, {4, 4, "Esperando ..."}};
    for (const auto& c : t) {
        EXPECT_EQ(imatgePorta(c.paraula, true), c.img);
        EXPECT_EQ(textPorta(c.paraula), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(textPorta(3), QStringLiteral("Cerrado"));
}

TEST(StatusFrameRecords, PanelRecordRouting)
{
    // The class outweighs the name: "Syncro" is AESA under A2 but Syncro under A7. When a name
    // holds two known parts, the order of the checks decides, and it differs by kind: "C-TecXFP
    // JadeBird" is Ctec under A and JadeBird under C. In class 4 a name other than BC600 falls
    // back to BC216, while in classes 6 and 7 an unmatched name gives an empty model.
    const struct { char kind; char classe; const char* central; const char* model; } cases[] = {
        {'A', '1', "", "Portes"},
        {'A', '2', "Syncro", "AESA"},
        {'A', '3', "", "AEC5"},
        {'A', '4', "BC600", "BC600"},
        {'A', '4', "Syncro", "BC216"},
        {'A', '5', "Cofem-A", "CofemZafir"},
        {'A', '5', "Cofem", "Cofem"},
        {'A', '6', "Urano", "Urano"},
        {'A', '6', "Komttech", "Komttech"},
        {'A', '6', "Supra", "Supra"},
        {'A', '6', "Detnov CCD-100", "DetnovCCD"},
        {'A', '6', "BC600", ""},
        {'A', '7', "Syncro", "Syncro"},
        {'A', '7', "AD300", "AD300"},
        {'A', '7', "ID3000", "ID3000"},
        {'A', '7', "AD600", "AD600"},
        {'A', '7', "MA-2000", "MA2000"},
        {'A', '7', "C-TecXFP", "Ctec"},
        {'A', '7', "JadeBird", "JadeBird"},
        {'A', '7', "C-TecXFP JadeBird", "Ctec"},
        {'A', '7', "BC600", ""},
        {'A', '8', "", "AvenarBosch"},
        {'A', '9', "BC600", ""},
        {'C', '4', "BC600", "BC600"},
        {'C', '4', "x", "BC216"},
        {'C', '7', "C-TecXFP JadeBird", "JadeBird"},
        {'C', '7', "C-TecXFP", "Ctec"},
        {'C', '7', "MA-2000", "MA2000"},
        {'C', '2', "Syncro", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modelPerRegistre(QChar(c.kind), QChar(c.classe), QString::fromLatin1(c.central)),
                  QString::fromLatin1(c.model))
            << c.kind << c.classe << " " << c.central;
}
