#pragma once
// The settings cipher: how the local settings values are stored.
//
// Stored value = Base64 of: 4-byte little-endian byte count n, then the text's
// Windows-1252 bytes in 16-byte AES-256 ECB blocks (each block alone, the last one
// filled with zero bytes; no block when n is 0).
// Key: the passphrase repeated to 16 characters and cut there; the first 16 bytes of
// its UTF-16LE form, then 16 zero bytes; each group of four key bytes reversed before
// it reaches the standard AES key schedule.
#include <QByteArray>
#include <QString>
#include <optional>

namespace korvel {

// TextInicial padded with repetitions of CaractersOmplir at its end (final) or start
// until it has at least midatotal characters, then cut to midatotal (its first
// characters when padding at the end, its last ones otherwise). With nothing to pad
// with, the text is only cut.
QString OmplirText(const QString& TextInicial, const QString& CaractersOmplir, bool final, int midatotal);

// The 32 key bytes, in the order the standard AES-256 key schedule takes them.
QByteArray clauAes(const QString& Clau);

QString EncriptarCadenaAes(const QString& Str, const QString& Clau);
// Empty when Str cannot be decoded (bad Base64, short, count beyond the data).
QString DesencriptarCadenaAes(const QString& Str, const QString& Clau);
// The text of a stored value; nothing when it cannot be decoded or its bytes are not text
// (control characters other than line breaks, bytes Windows-1252 does not assign).
std::optional<QString> DesxifrarText(const QString& Str, const QString& Clau);

} // namespace korvel
