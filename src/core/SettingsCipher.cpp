/*
 * Turns settings text into its stored form and back under a passphrase. Storing converts the text
 * to Windows-1252, puts its length in front, enciphers the zero-filled blocks and encodes all of
 * it in Base64; reading reverses these steps in one shared decoder. The two public readers differ
 * in how they report failure: one gives an empty string, the other gives no value and also refuses
 * bytes that are not text. Both directions must derive the key through clauAes, or stored values
 * no longer open.
 */
#include "core/SettingsCipher.h"
#include "core/Ansi.h"

#include <openssl/evp.h>
#include <memory>

namespace korvel {

namespace {

constexpr int kBlock = 16;

// Every 16-byte block enciphered or deciphered alone; data is a multiple of 16 bytes.
bool aesEcb(const QByteArray& key, const QByteArray& data, bool encrypt, QByteArray& out)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx)
        return false;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        return false;
    // With OpenSSL's own padding on, enciphering would add a block to full data, and deciphering
    // would reject a last block filled with zeros.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    out.resize(data.size() + kBlock);
    int len = 0, fin = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char*>(data.constData()),
                         int(data.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + len, &fin) != 1)
        return false;
    out.resize(len + fin);
    return out.size() == data.size();
}

void padToBlock(QByteArray& b)
{
    // 20 bytes leave a rest of 4, so 12 zeros are added to make 32. Full blocks and empty data
    // stay as they are.
    if (const auto rest = b.size() % kBlock)
        b.append(kBlock - rest, '\0');
}

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
        || c == '/';
}

} // namespace

QString OmplirText(const QString& TextInicial, const QString& CaractersOmplir, bool final, int midatotal)
{
    if (midatotal <= 0)
        return QString();
    QString t = TextInicial;
    if (!CaractersOmplir.isEmpty()) {
        while (t.size() < midatotal)
            t = final ? t + CaractersOmplir : CaractersOmplir + t;
    }
    // Whole repetitions can overshoot: "abc" filled with "xy" to 6 grows to "abcxyxy" and is cut
    // to "abcxyx"; filled at the start it becomes "yxyabc".
    return final ? t.left(midatotal) : t.right(midatotal);
}

QByteArray clauAes(const QString& Clau)
{
    // Eight UTF-16 units of two bytes fill key bytes 0 to 15: "abc" is repeated and cut to
    // "abcabcab".
    const QString p = OmplirText(Clau, Clau, true, 16).left(8);
    QByteArray key(32, '\0');
    for (int i = 0; i < p.size(); ++i) {
        const char16_t u = p.at(i).unicode();
        key[2 * i] = char(u & 0xFF);
        key[2 * i + 1] = char(u >> 8);
    }
    for (int w = 0; w < 32; w += 4) {
        // Bytes 0 1 2 3 become 3 2 1 0: a key starting with "ab" goes from 61 00 62 00 to 00 62 00
        // 61.
        std::swap(key[w], key[w + 3]);
        std::swap(key[w + 1], key[w + 2]);
    }
    return key;
}

QString EncriptarCadenaAes(const QString& Str, const QString& Clau)
{
    QByteArray plain = toAnsi(Str);
    // Counted before the zero fill, so that reading can cut the fill off again. A count of 300 is
    // written as 2C 01 00 00.
    const quint32 n = quint32(plain.size());
    QByteArray out;
    out.append(char(n & 0xFF)).append(char(n >> 8 & 0xFF)).append(char(n >> 16 & 0xFF)).append(char(n >> 24));
    if (n > 0) {
        padToBlock(plain);
        QByteArray cipher;
        if (!aesEcb(clauAes(Clau), plain, true, cipher))
            return QString();
        out.append(cipher);
    }
    return QString::fromLatin1(out.toBase64());
}

namespace {

// The deciphered bytes of a stored value; false when it cannot be decoded.
bool desxifra(const QString& Str, const QString& Clau, QByteArray& plain)
{
    QByteArray clean;
    clean.reserve(Str.size());
    for (QChar c : Str) {
        // Other characters, "=" and line breaks included, are skipped. The test below 128 comes
        // before the narrowing, which would turn U+0141 into "A".
        if (c.unicode() < 128 && isBase64Char(char(c.unicode())))
            clean.append(char(c.unicode()));
    }
    // Four characters carry three bytes; a single one left over has only 6 bits and cannot form a
    // byte.
    if (clean.size() % 4 == 1)
        return false;
    const QByteArray bytes = QByteArray::fromBase64(clean);
    if (bytes.size() < 4)
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const quint32 n = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    plain.clear();
    if (n == 0)
        return true;
    QByteArray data = bytes.mid(4);
    padToBlock(data);
    // The count comes from the stored value, so it is checked against the data before truncate
    // relies on it.
    if (n > quint32(data.size()))
        return false;
    if (!aesEcb(clauAes(Clau), data, false, plain))
        return false;
    plain.truncate(qsizetype(n));
    return true;
}

// Text in Windows-1252: no control characters but line breaks, no unassigned bytes.
bool esText(const QByteArray& bytes)
{
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\r' && c != '\n') || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F
            || c == 0x90 || c == 0x9D)
            return false;
    }
    return true;
}

} // namespace

QString DesencriptarCadenaAes(const QString& Str, const QString& Clau)
{
    QByteArray plain;
    if (!desxifra(Str, Clau, plain))
        return QString();
    return fromAnsi(plain);
}

std::optional<QString> DesxifrarText(const QString& Str, const QString& Clau)
{
    QByteArray plain;
    // A stored empty text passes both tests and gives an empty string, distinct from the missing
    // value of a failure.
    if (!desxifra(Str, Clau, plain) || !esText(plain))
        return std::nullopt;
    return fromAnsi(plain);
}

} // namespace korvel
