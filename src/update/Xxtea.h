#pragma once
// The update link's message packing: XXTEA (corrected Block TEA) over little-endian words
// with the byte count as a last word, the CRC-32 suffix of control messages, and the
// one-byte-per-character text form.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace korvel::xxtea {

// The raw cipher over n >= 2 words in place (n < 2 leaves them unchanged).
void encipherWords(uint32_t* v, int n, const uint32_t key[4]);
void decipherWords(uint32_t* v, int n, const uint32_t key[4]);

// The key's bytes as four little-endian words, zero-padded (bytes beyond 16 are ignored).
void keyWords(const QByteArray& key, uint32_t out[4]);

// Packs the bytes into words, appends the byte count and enciphers.
QByteArray encrypt(const QByteArray& data, const QByteArray& key);
// Deciphers and cuts at the byte count of the last word; a length that is not a whole
// number of words (at least two) or a count outside the last data word gives empty data.
QByteArray decrypt(const QByteArray& data, const QByteArray& key);
// As decrypt, telling a valid empty message from a failure.
bool decryptChecked(const QByteArray& data, const QByteArray& key, QByteArray* out);

// Text as it goes on the link: one byte per character, above U+00FF as "?".
QByteArray toLink(const QString& text);
QString fromLink(const QByteArray& bytes);

// Standard CRC-32 (IEEE 802.3) of the bytes.
uint32_t crc32(const QByteArray& bytes);
// "{=}" and the CRC of the text's link bytes as 8 upper-case hexadecimal digits.
QString crcSuffix(const QString& text);
inline QString withCrc(const QString& text) { return text + crcSuffix(text); }

enum class CrcResult { Missing, Good, Bad };
// Checks the suffix of a received text; *body gets the text before "{=}".
CrcResult checkCrc(const QString& text, QString* body = nullptr);

} // namespace korvel::xxtea
