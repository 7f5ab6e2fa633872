// The update link's texts: requests, replies, device lines, failures, message assembly.
#include <gtest/gtest.h>
#include "update/UpdateMessages.h"
#include "update/Xxtea.h"

using namespace korvel;
using namespace korvel::upd;

namespace {
QString crc(const QString& t) { return xxtea::withCrc(t); }
}

TEST(UpdateMessages, Requests)
{
    QueryInfo q{"KRV0000001", "Korvel_v8.7.12", "HW3.1", "Empresa", "Instal", "Ref1", ""};
    EXPECT_EQ(versionQuery("Tots", q),
              crc("zq+nver:#0Tots#1KRV0000001#2Korvel_v8.7.12#3HW3.1#7Empresa#8Instal#9Ref1#A"));
    EXPECT_EQ(startRequest("KRV0000001", "", "v9.1.0(Nueva)", 1024), crc("zq+act:KRV0000001,,v9.1.0(Nueva),1024"));
    EXPECT_TRUE(startRequest("X", "u", "v", 1024).endsWith(xxtea::crcSuffix("zq+act:X,u,v,1024")));
}

TEST(UpdateMessages, VersionListOutcomes)
{
    struct Case { const char* what; QString text; VersionList::Kind kind; QString out; int rows; } cases[] = {
        {"one item with bar", crc("zq+nver KRV1=v9,Nueva,65536|"), VersionList::List, "v9,Nueva,65536|", 1},
        {"two items", crc("zq+nver KRV1=v9,A,10|v8,B,20|"), VersionList::List, "v9,A,10|v8,B,20|", 2},
        {"two items, no trailing bar", crc("zq+nver KRV1=v9,A,10|v8,B,20"), VersionList::List, "v9,A,10|v8,B,20", 2},
        {"text before the tag", crc("hello zq+nver KRV1=v9,A,10|"), VersionList::List, "v9,A,10|", 1},
        {"one item without bar", crc("zq+nver KRV1=v9,Nueva,65536"), VersionList::ErrorText, "v9,Nueva,65536", 0},
        {"server error text", crc("zq+nver KRV1=Equipo no registrado"), VersionList::ErrorText, "Equipo no registrado", 0},
        {"empty list", crc("zq+nver KRV1="), VersionList::Empty, "", 0},
        {"wrong identifier", crc("zq+nver KRV2=v9,A,10|"), VersionList::NotForThisDevice, "", 0},
        {"bad CRC", "zq+nver KRV1=v9,A,10|{=}00000000", VersionList::BadCrc, "", 0},
        {"no suffix", "zq+nver KRV1=v9,A,10|", VersionList::BadCrc, "", 0},
    };
    for (const auto& c : cases) {
        CrcCounter counter;
        const VersionList r = readVersionList(c.text, "KRV1", counter);
        EXPECT_EQ(r.kind, c.kind) << c.what;
        EXPECT_EQ(r.text, c.out) << c.what;
        EXPECT_EQ(int(versionRows(r.kind == VersionList::List ? r.text : QString()).size()), c.rows) << c.what;
    }
    const auto rows = versionRows("v9,Nueva|v8||v7,B,30,extra|");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].version, "v9");
    EXPECT_EQ(rows[0].description, "Nueva");
    EXPECT_EQ(rows[0].bytes, "");
    EXPECT_EQ(rows[2].version, "");
    EXPECT_EQ(rows[3].bytes, "30");
}

TEST(UpdateMessages, StartReplyCases)
{
    struct Case { const char* what; QString text; bool valid; QString toDevice; int block; qint64 size; QString error; } cases[] = {
        {"four fields", crc("zq+act=1024,65536,0,0\r"), true, "zq+act=1024,65536,0,0\r", 1024, 65536, ""},
        {"line after another", crc("hello\rzq+act=512,1000,3,4\r"), true, "zq+act=512,1000,3,4\r", 512, 1000, ""},
        {"three fields", crc("zq+act=1024,65536,0\r"), false, "", 0, 0, "1024,65536,0"},
        {"five fields", crc("zq+act=1024,65536,0,0,9\r"), false, "", 0, 0, "1024,65536,0,0,9"},
        {"server refusal", crc("zq+act=Version no disponible\r"), false, "", 0, 0, "Version no disponible"},
        {"block size 0", crc("zq+act=0,65536,0,0\r"), false, "", 0, 0, "0,65536,0,0"},
        {"not a number", crc("zq+act=1024,6x536,0,0\r"), false, "", 0, 0, "1024,6x536,0,0"},
        {"negative", crc("zq+act=1024,-5,0,0\r"), false, "", 0, 0, "1024,-5,0,0"},
        {"empty field", crc("zq+act=1024,,0,0\r"), false, "", 0, 0, "1024,,0,0"},
    };
    for (const auto& c : cases) {
        const StartReply r = readStartReply(c.text);
        EXPECT_TRUE(r.found) << c.what;
        EXPECT_EQ(r.valid, c.valid) << c.what;
        EXPECT_EQ(r.toDevice, c.toDevice) << c.what;
        EXPECT_EQ(r.blockSize, c.block) << c.what;
        EXPECT_EQ(r.imageSize, c.size) << c.what;
        EXPECT_EQ(r.error, c.error) << c.what;
    }
    EXPECT_FALSE(readStartReply(crc("zq+info=ok")).found);
}

TEST(UpdateMessages, BlockNumbersAndTotals)
{
    struct Case { QString text; int n; } cases[] = {
        {"+U000", 0}, {"+U01A", 27 - 1}, {"+U01a", 26}, {"+U040\r", 64}, {"+UFFF", 0xFFF}, {"+U0G1", -1}, {"+U0", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blockNumber(c.text), c.n) << c.text.toStdString();
    // Shown as block n + 1: "+U01A" is block 27.
    EXPECT_EQ(blockNumber("+U01A") + 1, 27);
    EXPECT_EQ(totalBlocks(65536, 1024), 65);
    EXPECT_EQ(totalBlocks(1000, 1024), 1);
    EXPECT_EQ(totalBlocks(2048, 1024), 3);
    EXPECT_EQ(totalBlocks(10, 0), 0);
}

TEST(UpdateMessages, DeviceLines)
{
    struct Case { QString line; DeviceLine kind; QString text; } cases[] = {
        {"+U000", DeviceLine::BlockRequest, ""},
        {"+U03F\r", DeviceLine::BlockRequest, ""},
        {"+UFFF", DeviceLine::Done, ""},
        {"+UFFE\r", DeviceLine::DoneCrcFail, ""},
        {"+UFF0", DeviceLine::FrameTimeout, "Error Time Out -> trama: "},
        {"+UFF1", DeviceLine::FrameStart, "Error en el inicio de la trama: "},
        {"+UFF2", DeviceLine::FrameEnd, "Error al final de la trama: "},
        {"+UFFC", DeviceLine::FrameCrc, "Error CRC de la trama: "},
        {"+UFF7", DeviceLine::UnknownEnd, ""},
        {"+UFF", DeviceLine::UnknownEnd, ""},
        {"+ver:x", DeviceLine::None, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classifyDeviceLine(c.line), c.kind) << c.line.toStdString();
        EXPECT_EQ(frameErrorText(c.kind), c.text) << c.line.toStdString();
    }
}

TEST(UpdateMessages, FailureTexts)
{
    struct Case { QAbstractSocket::SocketError e; const char* qt; QString code; QString query; QString open; } cases[] = {
        {QAbstractSocket::ConnectionRefusedError, "Connection refused", "10061",
         "No se ha encontrado ninguna actualización",
         "No se ha podido establecer la comunicación con el servidor de actualizaciones\r\nCompruebe que el puerto del PC esté abierto para recibir datos"},
        {QAbstractSocket::NetworkError, "Network unreachable", "10051", "No hay conexión a internet",
         "Error de conexión con el servidor de actualizaciones: 10051"},
        {QAbstractSocket::SocketTimeoutError, "Timed out", "10060", "No se ha encontrado ninguna actualización",
         "Error de conexión con el servidor de actualizaciones: 10060"},
        {QAbstractSocket::HostNotFoundError, "Host not found", "Host not found",
         "Error en la conexión TCP: \r\nHost not found", "Error de conexión con el servidor de actualizaciones: Host not found"},
    };
    for (const auto& c : cases) {
        const QString code = failureCode(c.e, c.qt);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(queryFailureText(code), c.query);
        EXPECT_EQ(connectFailureText(code), c.open);
    }
    EXPECT_EQ(queryFailureText(kConnectTimedOut), "No se ha podido establecer la comunicación con el servidor\r\n");
    // A server that is not configured was never tried: the texts say what to set.
    for (const auto& texte : {queryFailureText, connectFailureText, writeFailureText}) {
        EXPECT_EQ(texte(kNotConfigured), kNotConfigured);
        EXPECT_TRUE(kNotConfigured.contains("UpdateServerHost")) << kNotConfigured.toStdString();
        EXPECT_FALSE(texte(kNotConfigured).contains("Error")) << texte(kNotConfigured).toStdString();
    }
    EXPECT_EQ(writeFailureText("10057"),
              "No se ha podido establecer la comunicación con el servidor de actualizaciones\r\nCompruebe que el puerto del PC esté abierto para recibir datos");
    EXPECT_EQ(writeFailureText("10061"), "Se ha perdido la comunicación con el servidor de Actualizaciones");
    EXPECT_EQ(writeFailureText("x"), "Error de conexión con el servidor de actualizaciones: \r\nx");
}

TEST(UpdateMessages, CrcTolerance)
{
    const QString good = crc("zq+act=1024,65536,0,0\r");
    const QString bad = "zq+act=1024,65536,0,0\r{=}00000000";
    const QString none = "zq+act=1024,65536,0,0\r";
    struct Case { const char* what; std::vector<QString> seq; std::vector<int> results; } cases[] = {
        {"one bad is tolerated", {bad}, {2}},
        {"a second bad ends", {bad, bad}, {2, 1}},
        {"a good one between restores", {bad, good, bad}, {2, 3, 2}},
        {"no suffix ends at once", {none}, {0}},
        {"good", {good}, {3}},
    };
    for (const auto& c : cases) {
        CrcCounter k;
        for (size_t i = 0; i < c.seq.size(); ++i)
            EXPECT_EQ(k.check(c.seq[i]), c.results[i]) << c.what << " #" << i;
    }
}

TEST(UpdateMessages, Assembly)
{
    const QByteArray key = "abcde12345";
    const QByteArray a = xxtea::encrypt("zq+act=1024,65536,0,0\r{=}D43ABE35", key);
    QByteArray blk("+U000");
    for (int i = 0; i < 1024; ++i)
        blk += char(i & 0xFF);
    const QByteArray b = xxtea::encrypt(blk, key);
    struct Case { const char* what; std::vector<QByteArray> reads; std::vector<QByteArray> out; int rest; } cases[] = {
        {"one read", {a}, {"zq+act=1024,65536,0,0\r{=}D43ABE35"}, 0},
        {"two reads", {b.left(100), b.mid(100)}, {blk}, 0},
        {"three reads", {b.left(7), b.mid(7, 500), b.mid(507)}, {blk}, 0},
        {"two messages in one read", {a + b}, {"zq+act=1024,65536,0,0\r{=}D43ABE35", blk}, 0},
        {"a message and a half", {a + b.left(40), b.mid(40)}, {"zq+act=1024,65536,0,0\r{=}D43ABE35", blk}, 0},
        {"garbage", {QByteArray(64, 'x')}, {}, 64},
        {"wrong key", {xxtea::encrypt("hello", "zzzzz99999")}, {}, 12},
    };
    for (const auto& c : cases) {
        MessageAssembler m(key);
        std::vector<QByteArray> got;
        for (const QByteArray& r : c.reads) {
            m.add(r);
            QByteArray p;
            while (m.next(&p))
                got.push_back(p);
        }
        EXPECT_EQ(got, c.out) << c.what;
        EXPECT_EQ(m.pending(), c.rest) << c.what;
    }
}

// Bytes from the server that begin no message: dropped and counted, the buffer within
// one message, and the messages around them still found wherever a read lets them begin
// or end.
TEST(UpdateMessages, AssemblyAroundGarbage)
{
    const QByteArray key = "abcde12345";
    QByteArray blk("+U001");
    for (int i = 0; i < 1024; ++i)
        blk += char(i & 0xFF);
    const QByteArray b = xxtea::encrypt(blk, key);
    const QByteArray list = "zq+nver KRV1=v9.1.0,Nueva version,65536|{=}0123ABCD";
    const QByteArray l = xxtea::encrypt(list, key);
    auto junk = [](int n) {
        QByteArray j(n, '\0');
        uint32_t x = uint32_t(n);
        for (char& c : j) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        return j;
    };
    auto pieces = [](const QByteArray& bytes, int size) {
        std::vector<QByteArray> v;
        for (int off = 0; off < bytes.size(); off += size)
            v.push_back(bytes.mid(off, size));
        return v;
    };
    auto join = [](std::vector<QByteArray> a, const std::vector<QByteArray>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const QByteArray g16 = junk(16 * 1024), g1m = junk(1024 * 1024), g100 = junk(100);
    struct Case {
        const char* what;
        std::vector<QByteArray> reads;
        std::vector<QByteArray> out;
        std::vector<qint64> before;   // discarded before each message
        qint64 after;                 // discarded or pending after the last one
    } cases[] = {
        {"16 kB in one read", {g16}, {}, {}, g16.size()},
        {"1 MB in one read", {g1m}, {}, {}, g1m.size()},
        {"1 MB in 1 kB reads", pieces(g1m, 1024), {}, {}, g1m.size()},
        {"a message in its own read after 16 kB", {g16, l}, {list}, {g16.size()}, 0},
        {"a message after 1 MB in 1 kB reads", join(pieces(g1m, 1024), {l}), {list}, {g1m.size()}, 0},
        {"a message split over two reads after garbage", {g16, b.left(600), b.mid(600)}, {blk}, {g16.size()}, 0},
        {"a control message at the end of a garbage read", {g16 + l}, {list}, {g16.size()}, 0},
        {"a block at the end of a garbage read, after a block", {b, g100 + b}, {blk, blk}, {0, g100.size()}, 0},
        {"garbage after a message", {l + g16}, {list}, {0}, g16.size()},
        {"a short stray read between messages", {l, g100, l}, {list, list}, {0, g100.size()}, 0},
    };
    for (const auto& c : cases) {
        MessageAssembler m(key);
        std::vector<QByteArray> got;
        std::vector<qint64> before;
        int most = 0;
        for (const QByteArray& r : c.reads) {
            m.add(r);
            most = std::max(most, m.pending());
            QByteArray p;
            qint64 n = 0;
            while (m.next(&p, &n)) {
                got.push_back(p);
                before.push_back(n);
            }
        }
        EXPECT_EQ(got, c.out) << c.what;
        EXPECT_EQ(before, c.before) << c.what;
        EXPECT_LE(most, MessageAssembler::kLongest) << c.what;
        EXPECT_EQ(m.abandon(), c.after) << c.what;
        EXPECT_EQ(m.pending(), 0) << c.what;
    }
}
