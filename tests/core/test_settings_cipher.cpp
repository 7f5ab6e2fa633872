// Settings cipher: vectors computed independently with the openssl command line
// (aes-256-ecb -nopad) over the stored layout, so values written elsewhere stay readable.
#include <gtest/gtest.h>
#include <QStringList>
#include "core/Ansi.h"
#include "core/SettingsCipher.h"

using namespace korvel;

namespace {

const QString kPass = QStringLiteral("Prova1234abcdXYZ");   // throwaway test passphrase

// One stored value and its source. storedBytes is the size after Base64 decoding: a four-byte
// count plus whole cipher blocks of 16 bytes.
struct Vector {
    const char* name;
    QString text;
    QString pass;
    const char* stored;
    int storedBytes;
};

// The count is little-endian and gives the text length in code page bytes. Seventeen characters
// start with 11 00 00 00 and need two blocks, so 4 + 32 = 36 bytes; sixteen fit one block exactly,
// and 4 + 16 = 20. No extra padding block is added. "Programación" counts 12, one byte for the
// accented letter, where UTF-8 would give 13.
const Vector kVectors[] = {
    {"empty", QString(), kPass, "AAAAAA==", 4},
    {"sixteen", QStringLiteral("0123456789ABCDEF"), kPass, "EAAAAFEmDvhkfv5IsIY0xyIIF0I=", 20},
    {"seventeen", QStringLiteral("0123456789ABCDEFG"), kPass,
     "EQAAAFEmDvhkfv5IsIY0xyIIF0IIhXbs0q+HvKbNpTa2fXB+", 36},
    {"nonAscii", QStringLiteral("Programación"), kPass, "DAAAABePN9JyCAfLxvnoMj00qGY=", 20},
    {"euro", QStringLiteral("€ 5?"), kPass, "BAAAAIe/4qWj9wyn3aqnz6VdXuQ=", 20},
    {"shortPassphrase", QStringLiteral("COM3"), QStringLiteral("abc"), "BARLAAKyJHX8C7QV1TMoaEZsmFL=", 20},
};

// The same vectors serve both directions, so encryption and decryption are each checked against
// fixed values and not merely against each other.
class CipherVectors : public ::testing::TestWithParam<Vector> {};

} // namespace

TEST_P(CipherVectors, EncryptsToStoredValue)
{
    const Vector& v = GetParam();
    const QString stored = EncriptarCadenaAes(v.text, v.pass);
    EXPECT_EQ(stored, QString::fromLatin1(v.stored));
    // The decoded size is checked separately, which shows a wrong block count more plainly than
    // two differing Base64 strings.
    EXPECT_EQ(QByteArray::fromBase64(stored.toLatin1()).size(), v.storedBytes);
}

TEST_P(CipherVectors, DecryptsStoredValue)
{
    const Vector& v = GetParam();
    EXPECT_EQ(DesencriptarCadenaAes(QString::fromLatin1(v.stored), v.pass), v.text);
}

INSTANTIATE_TEST_SUITE_P(Openssl, CipherVectors, ::testing::ValuesIn(kVectors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsCipher, KeyDerivation)
{
    // First eight characters as UTF-16LE, sixteen zero bytes, every four bytes reversed.
    const QByteArray k1 = QByteArray::fromHex("007200500076006f0031006100330032") + QByteArray(16, '\0');
    // "abc" is repeated up to eight characters, "abcabcab". The first two, 61 00 62 00 in
    // UTF-16LE, become 00 62 00 61 once the group of four is reversed.
    const QByteArray k2 = QByteArray::fromHex("00620061006100630063006200620061") + QByteArray(16, '\0');
    EXPECT_EQ(clauAes(kPass), k1);
    EXPECT_EQ(clauAes(QStringLiteral("Prova123")), k1);               // only 8 characters count
    EXPECT_EQ(clauAes(QStringLiteral("Prova123-and-much-more")), k1);
    EXPECT_EQ(clauAes(QStringLiteral("abc")), k2);                    // "abcabcab..."
    EXPECT_EQ(clauAes(QString()), QByteArray(32, '\0'));
}

TEST(SettingsCipher, OmplirText)
{
    struct Case {
        QString text, fill;
        // True fills and cuts at the end, false does both at the front.
        bool final;
        int size;
        QString expected;
    };
    // Filling at the front works as if whole copies of the fill were put before the text and the
    // last size characters kept: "xyxyabc" cut to 6 gives "yxyabc". At the end the first size
    // characters are kept, so "abcxyxy" gives "abcxyx". A text that is too long is cut by the same
    // rule.
    const Case cases[] = {
        {"abc", "abc", true, 16, "abcabcabcabcabca"},
        {"abc", "xy", false, 6, "yxyabc"},
        {"abc", "xy", true, 6, "abcxyx"},
        {"abcdefgh", "x", true, 4, "abcd"},
        {"abcdefgh", "x", false, 4, "efgh"},
        {"abcd", "x", true, 4, "abcd"},
        {"", "0", false, 3, "000"},
        {"ab", "", true, 4, "ab"},        // nothing to pad with: no endless loop
        {"ab", "x", true, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OmplirText(c.text, c.fill, c.final, c.size), c.expected)
            << c.text.toStdString() << " / " << c.fill.toStdString() << " / " << c.size;
}

TEST(SettingsCipher, CharactersOutsideCodePageBecomeQuestionMarks)
{
    // The omega has no place in the code page and is stored as "?", so the result equals the
    // "euro" vector, whose text is "€ 5?".
    EXPECT_EQ(EncriptarCadenaAes(QStringLiteral("€ 5Ω"), kPass), QStringLiteral("BAAAAIe/4qWj9wyn3aqnz6VdXuQ="));
    // The euro sign has its own byte, 80. The emoji takes two UTF-16 units in a QString but must
    // give a single 3f, not two.
    EXPECT_EQ(toAnsi(QStringLiteral("Programación€Ω😀")), QByteArray::fromHex("50726f6772616d616369f36e803f3f"));
}

TEST(SettingsCipher, AnsiCoversEveryByte)
{
    // All 256 byte values have to survive the trip, including the five that Windows-1252 leaves
    // undefined; a lossy conversion would damage deciphered bytes.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromAnsi(all);
    EXPECT_EQ(text.size(), 256);
    // 80 and 9F tell Windows-1252 from Latin-1, which would map them to control characters; F3 is
    // the same in both.
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0xF3), QChar(0x00F3));
    EXPECT_EQ(toAnsi(text), all);
}

TEST(SettingsCipher, IgnoresCharactersOutsideAlphabet)
{
    const QString seventeen = QStringLiteral("0123456789ABCDEFG");
    // Line breaks, blanks and tabs are skipped wherever they fall. The last value carries "=="
    // although 36 bytes fill 48 characters exactly and need no padding.
    const QStringList stored = {
        "EQAAAFEm\r\nDvhkfv5IsIY0xyIIF0IIhX\nbs0q+HvKbNpTa2fXB+\r\n",
        " EQAAAFEmDvhkfv5IsIY0xyIIF0I IhXbs0q+HvKbNpTa2fXB+ ",
        "EQAAAFEmDvhkfv5I\tsIY0xyIIF0IIhXbs0q+HvKbNpTa2fXB+==",
    };
    for (const QString& s : stored)
        EXPECT_EQ(DesencriptarCadenaAes(s, kPass), seventeen) << s.toStdString();
    // Padding is optional.
    EXPECT_EQ(DesencriptarCadenaAes(QStringLiteral("EAAAAFEmDvhkfv5IsIY0xyIIF0I"), kPass),
              QStringLiteral("0123456789ABCDEF"));
    // Six characters still give the four count bytes, here zero, so the text is empty.
    EXPECT_EQ(DesencriptarCadenaAes(QStringLiteral("AAAAAA"), kPass), QString());
}

TEST(SettingsCipher, UndecodableValuesReadAsEmpty)
{
    // The count must be covered by the data that follows: 17 characters need 32 bytes, and one
    // block has only 16. An empty result does not tell a bad value from a stored empty text;
    // DesxifrarText makes that distinction.
    const char* cases[] = {
        "",                           // nothing
        "A",                          // one character over a multiple of four
        "EAAAAFEmDvhkfv5IsIY0xyIIF0IAA", // 4k+1 after cleaning
        "AAA=",                       // two bytes: no count
        "!!!!==",                     // nothing left after cleaning
        "ZAAAAA==",                   // count 100 with no data
        "EQAAAFEmDvhkfv5IsIY0xyIIF0I=", // count 17 over one block
        "/////w==",                   // count 0xFFFFFFFF
    };
    for (const char* c : cases)
        EXPECT_EQ(DesencriptarCadenaAes(QString::fromLatin1(c), kPass), QString()) << c;
}

TEST(SettingsCipher, ShortLastBlockCompletedWithZeros)
{
    // Count 4 followed by five raw bytes "ABCDE"; openssl deciphered "ABCDE" + 11 zeros.
    const QString text = DesencriptarCadenaAes(QStringLiteral("BAAAAEFCQ0RF"), kPass);
    // The count cuts the deciphered block to four bytes. They are compared as bytes because they
    // are not readable text.
    EXPECT_EQ(toAnsi(text), QByteArray::fromHex("1978f14b"));
}

TEST(SettingsCipher, WrongPassphraseDoesNotRevealText)
{
    const QString stored = EncriptarCadenaAes(QStringLiteral("secreto"), kPass);
    // The other passphrase has to differ within its first eight characters, the only ones that
    // enter the key. Only inequality is required, not an empty result.
    EXPECT_NE(DesencriptarCadenaAes(stored, QStringLiteral("OtraClave0000000")), QStringLiteral("secreto"));
}

TEST(SettingsCipher, RoundTrips)
{
    // The lengths sit around the block border: 15 and 16 take one block, 17 two and 33 three. A
    // length of 300 also needs the second byte of the count.
    const QString texts[] = {
        QString(), "a", "COM12", QString(15, 'x'), QString(16, 'y'), QString(17, 'z'), QString(33, 'w'),
        QStringLiteral("ñÑçÇàü€ ¿¡ «»"), QStringLiteral("usuario@example.com"),
        QStringLiteral("WQR - Software de programación Ver. 2.4.03.15"), QString(300, QChar(0xE9)),
    };
    const QString passes[] = {kPass, QStringLiteral("a"), QStringLiteral("ÀÉÎõü12345678901"), QString()};
    for (const QString& p : passes)
        for (const QString& t : texts) {
            const QString stored = EncriptarCadenaAes(t, p);
            // The longest text gives 308 bytes, or 412 Base64 characters, enough to show an
            // encoder that wraps its lines.
            EXPECT_FALSE(stored.contains(QLatin1Char('\n')));
            EXPECT_EQ(DesencriptarCadenaAes(stored, p), t) << t.toStdString() << " / " << p.toStdString();
        }
}

// Only values that decode to Windows-1252 text are texts; line breaks are text.
TEST(SettingsCipher, DecodedTextOrNothing)
{
    // The explicit length 3 keeps the zero byte, where a plain literal would end. Carriage return
    // and line feed pass, but tab, 7F and the five undefined codes do not.
    const struct { QByteArray plain; bool text; } cases[] = {
        {"COM3", true}, {"", true}, {"dos\r\nlineas", true}, {"\xf1\x80\xff", true},
        {QByteArray("a\0b", 3), false}, {"a\tb", false}, {"\x01", false}, {"a\x7f", false},
        {"\x81", false}, {"\x8d", false}, {"\x8f", false}, {"\x90", false}, {"\x9d", false},
    };
    for (const auto& c : cases) {
        // Confirms that the bytes survive the conversion, so a refusal below comes from
        // DesxifrarText and not from a changed input.
        ASSERT_EQ(toAnsi(fromAnsi(c.plain)), c.plain);
        const QString stored = EncriptarCadenaAes(fromAnsi(c.plain), kPass);
        const std::optional<QString> t = DesxifrarText(stored, kPass);
        EXPECT_EQ(t.has_value(), c.text) << c.plain.toHex().toStdString();
        if (t) {
            // When there is a text, both readers must agree on it.
            EXPECT_EQ(*t, DesencriptarCadenaAes(stored, kPass));
        }
    }
    // These hold no value at all, unlike the stored empty text above, which has one. "EAAAAA=="
    // announces 16 bytes and brings none.
    for (const char* bad : {"", "A", "AAA", "%%%", "EAAAAA=="})
        EXPECT_FALSE(DesxifrarText(QString::fromLatin1(bad), kPass).has_value()) << bad;
}
