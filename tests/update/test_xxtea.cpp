// The update link's packing: cipher core, word packing, CRC suffix, text bytes.
#include <gtest/gtest.h>
#include "update/Xxtea.h"

using namespace korvel;
using namespace korvel::xxtea;

namespace {
QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }
const QByteArray kKey("abcde12345");
}

TEST(XxteaCore, PublishedVectors)
{
    const uint32_t zero[4] = {0, 0, 0, 0};
    std::vector<uint32_t> v = {0, 0};
    encipherWords(v.data(), 2, zero);
    EXPECT_EQ(v, (std::vector<uint32_t>{0x053704AB, 0x575D8C80}));
    decipherWords(v.data(), 2, zero);
    EXPECT_EQ(v, (std::vector<uint32_t>{0, 0}));
}

TEST(XxteaPacking, IndependentVectors)
{
    // Worked out with a separate implementation of the same packing.
    struct Case { QByteArray text; const char* bytes; } cases[] = {
        {"A", "19 25 3A 52 11 B6 5B 73"},
        {"zq+nver:#0Tots", "1D C0 F5 C3 19 68 E7 B4 50 11 30 58 1C C7 F3 F2 BF BF 7B A4"},
        {QByteArray("+U000") + QByteArray("\x00\x01\x02\x03\x04\x05\x06", 7),
         "54 75 B1 E0 6D D7 D3 5C F8 F4 7C F4 74 FB 91 3C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encrypt(c.text, kKey).toHex(' ').toUpper(), QByteArray(c.bytes)) << c.text.constData();
        EXPECT_EQ(decrypt(hex(c.bytes), kKey), c.text);
    }
}

TEST(XxteaPacking, RoundTripsOfManyLengths)
{
    for (int len = 1; len < 1100; len += (len < 40 ? 1 : 37)) {
        QByteArray data(len, '\0');
        for (int i = 0; i < len; ++i)
            data[i] = char((i * 7 + len) & 0xFF);
        const QByteArray c = encrypt(data, kKey);
        EXPECT_EQ(c.size(), ((len + 3) / 4 + 1) * 4);
        EXPECT_EQ(decrypt(c, kKey), data) << len;
        EXPECT_NE(decrypt(c, "otherkey00"), data) << len;
    }
}

TEST(XxteaPacking, BadDataGivesEmpty)
{
    const QByteArray c = encrypt("hello world", kKey);
    struct Case { const char* what; QByteArray data; } cases[] = {
        {"too short", c.left(4)},
        {"not whole words", c.left(c.size() - 1)},
        {"a word cut off", c.left(c.size() - 4)},
        {"a word too many", c + QByteArray(4, 'x')},
        {"wrong key", encrypt("hello world", "zzzzz99999")},
        {"empty", QByteArray()},
    };
    for (const auto& x : cases) {
        QByteArray out;
        EXPECT_FALSE(decryptChecked(x.data, kKey, &out)) << x.what;
        EXPECT_TRUE(decrypt(x.data, kKey).isEmpty()) << x.what;
    }
}

TEST(UpdateCrc, SuffixAndCheck)
{
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crcSuffix("zq+act=1024,65536,0,0\r"), "{=}D43ABE35");
    EXPECT_EQ(crcSuffix(""), "{=}00000000");
    struct Case { QString text; CrcResult r; QString body; } cases[] = {
        {"zq+act=1024,65536,0,0\r{=}D43ABE35", CrcResult::Good, "zq+act=1024,65536,0,0\r"},
        {"zq+act=1024,65536,0,0\r{=}d43abe35", CrcResult::Bad, "zq+act=1024,65536,0,0\r"},
        {"zq+act=1024,65536,0,1\r{=}D43ABE35", CrcResult::Bad, "zq+act=1024,65536,0,1\r"},
        {"zq+act=1024,65536,0,0\r", CrcResult::Missing, "zq+act=1024,65536,0,0\r"},
    };
    for (const auto& c : cases) {
        QString body;
        EXPECT_EQ(checkCrc(c.text, &body), c.r) << c.text.toStdString();
        EXPECT_EQ(body, c.body);
    }
}

TEST(UpdateText, OneBytePerCharacter)
{
    EXPECT_EQ(toLink(QString::fromUtf8("añ€\r")), QByteArray("a\xF1?\r"));
    EXPECT_EQ(fromLink(QByteArray("a\xF1\r")), QString::fromUtf8("añ\r"));
    // The CRC is taken over the bytes sent.
    EXPECT_EQ(crcSuffix(QString::fromUtf8("ñ")), crcSuffix(QString::fromLatin1("\xF1")));
    EXPECT_EQ(crcSuffix(QString::fromUtf8("€")), crcSuffix("?"));
}
