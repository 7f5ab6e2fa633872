#include "update/Xxtea.h"
#include <zlib.h>
#include <vector>

namespace korvel::xxtea {

namespace {
constexpr uint32_t kDelta = 0x9E3779B9u;

inline uint32_t mx(uint32_t sum, uint32_t y, uint32_t z, int p, uint32_t e, const uint32_t k[4])
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

std::vector<uint32_t> words(const QByteArray& b, int n)
{
    std::vector<uint32_t> v(n, 0);
    for (int i = 0; i < b.size(); ++i)
        v[i >> 2] |= uint32_t(uint8_t(b[i])) << ((i & 3) * 8);
    return v;
}

QByteArray bytes(const std::vector<uint32_t>& v, int count)
{
    QByteArray out(count, '\0');
    for (int i = 0; i < count; ++i)
        out[i] = char((v[i >> 2] >> ((i & 3) * 8)) & 0xFF);
    return out;
}
} // namespace

void encipherWords(uint32_t* v, int n, const uint32_t k[4])
{
    if (n < 2)
        return;
    uint32_t z = v[n - 1], y, sum = 0;
    for (int rounds = 6 + 52 / n; rounds > 0; --rounds) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        int p;
        for (p = 0; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += mx(sum, y, z, p, e, k);
        }
        y = v[0];
        z = v[n - 1] += mx(sum, y, z, p, e, k);
    }
}

void decipherWords(uint32_t* v, int n, const uint32_t k[4])
{
    if (n < 2)
        return;
    const int rounds = 6 + 52 / n;
    uint32_t sum = uint32_t(rounds) * kDelta, y = v[0], z;
    for (int r = rounds; r > 0; --r) {
        const uint32_t e = (sum >> 2) & 3;
        int p;
        for (p = n - 1; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mx(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= mx(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

void keyWords(const QByteArray& key, uint32_t out[4])
{
    const std::vector<uint32_t> v = words(key.left(16), 4);
    for (int i = 0; i < 4; ++i)
        out[i] = v[i];
}

QByteArray encrypt(const QByteArray& data, const QByteArray& key)
{
    const int n = (data.size() + 3) / 4 + 1;
    std::vector<uint32_t> v = words(data, n);
    v[n - 1] = uint32_t(data.size());
    uint32_t k[4];
    keyWords(key, k);
    encipherWords(v.data(), n, k);
    return bytes(v, n * 4);
}

bool decryptChecked(const QByteArray& data, const QByteArray& key, QByteArray* out)
{
    if (data.size() < 8 || data.size() % 4 != 0)
        return false;
    const int n = data.size() / 4;
    std::vector<uint32_t> v = words(data, n);
    uint32_t k[4];
    keyWords(key, k);
    decipherWords(v.data(), n, k);
    const uint32_t m = v[n - 1];
    if (m + 7 < uint32_t(4 * n) || m > uint32_t(4 * n - 4))
        return false;
    if (out)
        *out = bytes(v, int(m));
    return true;
}

QByteArray decrypt(const QByteArray& data, const QByteArray& key)
{
    QByteArray out;
    return decryptChecked(data, key, &out) ? out : QByteArray();
}

QByteArray toLink(const QString& text)
{
    QByteArray out(text.size(), '\0');
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        out[i] = c > 0xFF ? '?' : char(c);
    }
    return out;
}

QString fromLink(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

uint32_t crc32(const QByteArray& bytes)
{
    return uint32_t(::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()),
                            uInt(bytes.size())));
}

QString crcSuffix(const QString& text)
{
    return QStringLiteral("{=}") + QStringLiteral("%1").arg(crc32(toLink(text)), 8, 16, QLatin1Char('0')).toUpper();
}

CrcResult checkCrc(const QString& text, QString* body)
{
    const int at = text.indexOf(QLatin1String("{=}"));
    if (at < 0) {
        if (body)
            *body = text;
        return CrcResult::Missing;
    }
    const QString before = text.left(at);
    if (body)
        *body = before;
    const QString hex = QStringLiteral("%1").arg(crc32(toLink(before)), 8, 16, QLatin1Char('0')).toUpper();
    return text.mid(at + 3) == hex ? CrcResult::Good : CrcResult::Bad;
}

} // namespace korvel::xxtea
