/*
 * Converts text to and from single-byte Windows-1252 with one table that serves both directions.
 * The first call of either function builds the table through iconv, and later calls only look
 * characters up in it.
 */
#include "core/Ansi.h"

#include <QHash>
#include <array>
#include <iconv.h>

namespace korvel {

namespace {

// One table built once from the system's iconv: byte -> code point, and back.
struct Cp1252Table {
    std::array<char32_t, 256> toUnicode{};
    QHash<char32_t, char> fromUnicode;

    Cp1252Table()
    {
        for (int b = 0; b < 256; ++b)
            toUnicode[b] = char32_t(b);   // identity where iconv gives nothing
        iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1252");
        if (cd != iconv_t(-1)) {
            for (int b = 0; b < 256; ++b) {
                char in = char(b);
                unsigned char out[4] = {};
                char* pin = &in;
                char* pout = reinterpret_cast<char*>(out);
                size_t inLeft = 1, outLeft = sizeof out;
                // Resets the conversion state, so a byte that failed cannot affect the next one.
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                // Accepted only when all four output bytes were written, which is one UTF-32 unit,
                // low byte first: 0x80 gives AC 20 00 00, that is U+20AC.
                if (iconv(cd, &pin, &inLeft, &pout, &outLeft) != size_t(-1) && outLeft == 0)
                    toUnicode[b] = char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16
                        | char32_t(out[3]) << 24;
            }
            iconv_close(cd);
        }
        // Runs downwards so that, if two bytes shared a code point, the later insert would leave
        // the lower byte in place.
        for (int b = 255; b >= 0; --b)
            fromUnicode.insert(toUnicode[b], char(b));
    }
};

const Cp1252Table& table()
{
    static const Cp1252Table t;
    return t;
}

} // namespace

QByteArray toAnsi(const QString& text)
{
    const Cp1252Table& t = table();
    QByteArray out;
    out.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character outside the 16-bit range becomes one "?" and
    // not two.
    for (char32_t cp : text.toUcs4()) {
        auto it = t.fromUnicode.constFind(cp);
        out.append(it == t.fromUnicode.constEnd() ? '?' : *it);
    }
    return out;
}

QString fromAnsi(const QByteArray& bytes)
{
    const Cp1252Table& t = table();
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.append(QChar(char16_t(t.toUnicode[static_cast<unsigned char>(c)])));
    return out;
}

} // namespace korvel
