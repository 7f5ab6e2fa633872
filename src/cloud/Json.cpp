/*
 * Turns JSON bytes into a JValue tree and back into compact text. Reading is recursive descent
 * over one shared cursor: value looks at the next byte and hands over to object, array, string,
 * number or a literal, and containers call value again for their children. Every step reports
 * failure by returning false, which ends the whole parse. Writing walks the same tree, copying
 * number and boolean text as stored and passing strings and member names through jsonQuote, so a
 * parsed number such as 1.50 comes back out as 1.50.
 */
#include "cloud/Json.h"

#include <cctype>

namespace korvel {

namespace {

// Holds the input by reference, so the byte array must outlive the parser. The cursor i_ only
// moves forward, and a failed call may leave its output half filled; JValue::parse discards that.
class Parser {
public:
    explicit Parser(const QByteArray& t) : s_(t) {}
    bool parseAll(JValue& out)
    {
        skipWs();
        if (!value(out, 0))
            return false;
        skipWs();
        // Anything but blanks after the first value makes the text invalid, so "1 2" fails
        // although "1" was read.
        return i_ == s_.size();
    }

private:
    void skipWs()
    {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }
    bool lit(const char* w)
    {
        const qsizetype n = qstrlen(w);
        // The cursor moves only on a full match. mid gives a shorter piece near the end of the
        // input, which then simply compares unequal.
        if (s_.mid(i_, n) != QByteArray(w))
            return false;
        i_ += n;
        return true;
    }
    bool value(JValue& v, int depth)
    {
        // The limit bounds the recursion, so deeply nested input fails instead of exhausting the
        // stack. The outermost value has depth 0: one at depth 200 is still read, one at 201 is
        // refused.
        if (depth > 200 || i_ >= s_.size())
            return false;
        const char c = s_[i_];
        if (c == '{')
            return object(v, depth);
        if (c == '[')
            return array(v, depth);
        if (c == '"') {
            v.kind = JValue::String;
            return string(v.text);
        }
        if (c == 't' && lit("true")) { v.kind = JValue::Bool; v.text = QStringLiteral("true"); return true; }
        if (c == 'f' && lit("false")) { v.kind = JValue::Bool; v.text = QStringLiteral("false"); return true; }
        if (c == 'n' && lit("null")) { v.kind = JValue::Null; return true; }
        // Whatever is left must be a number. Stray characters, such as the closing bracket after a
        // trailing comma, end up here and are refused because they do not start with a digit.
        return number(v);
    }
    bool number(JValue& v)
    {
        const qsizetype start = i_;
        if (i_ < s_.size() && s_[i_] == '-')
            ++i_;
        const qsizetype digits = i_;
        // isdigit needs a non-negative argument, hence the cast for bytes above 127.
        while (i_ < s_.size() && (std::isdigit(uchar(s_[i_])) || s_[i_] == '.' || s_[i_] == 'e'
                                  || s_[i_] == 'E' || s_[i_] == '+' || s_[i_] == '-'))
            ++i_;
        // A digit must follow the optional minus sign, so a lone "-" or ".5" fails. For "-12",
        // start is at the sign and digits at the 1, and the stored text includes both.
        if (i_ == digits || !std::isdigit(uchar(s_[digits])))
            return false;
        v.kind = JValue::Number;
        v.text = QString::fromLatin1(s_.mid(start, i_ - start));
        return true;
    }
    bool hex4(uint& out)
    {
        if (i_ + 4 > s_.size())
            return false;
        bool ok = false;
        out = QByteArray(s_.mid(i_, 4)).toUInt(&ok, 16);
        i_ += 4;
        return ok;
    }
    // Plain bytes and simple escapes gather in raw, decoded text in decoded. Bytes are converted
    // in whole runs because a UTF-8 character can span several bytes and would be broken if
    // decoded one at a time. Running out of input before the closing quote is a failure.
    bool string(QString& out)
    {
        ++i_;   // opening quote
        QByteArray raw;
        QString decoded;
        auto flush = [&] { decoded += QString::fromUtf8(raw); raw.clear(); };
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"') {
                flush();
                out = decoded;
                return true;
            }
            // JSON does not allow raw control characters inside a string; they must be escaped.
            if (uchar(c) < 0x20)
                return false;
            if (c != '\\') {
                raw += c;
                continue;
            }
            if (i_ >= s_.size())
                return false;
            const char e = s_[i_++];
            switch (e) {
            case '"': raw += '"'; break;
            case '\\': raw += '\\'; break;
            case '/': raw += '/'; break;
            case 'b': raw += '\b'; break;
            case 'f': raw += '\f'; break;
            case 'n': raw += '\n'; break;
            case 'r': raw += '\r'; break;
            case 't': raw += '\t'; break;
            case 'u': {
                uint cp = 0;
                if (!hex4(cp))
                    return false;
                // Empties the bytes read so far into decoded first, otherwise the escaped
                // character would land ahead of them.
                flush();
                if (cp >= 0xD800 && cp < 0xDC00 && i_ + 6 <= s_.size() && s_[i_] == '\\' && s_[i_ + 1] == 'u') {
                    i_ += 2;
                    uint lo = 0;
                    if (!hex4(lo))
                        return false;
                    // Joins a surrogate pair into one code point: D83D and DE00 give 0x10000 +
                    // 0xF400 + 0x200 = 0x1F600.
                    const char32_t full = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    decoded += QString::fromUcs4(&full, 1);
                } else {
                    decoded += QChar(char16_t(cp));
                }
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }
    bool object(JValue& v, int depth)
    {
        v.kind = JValue::Object;
        ++i_;
        skipWs();
        if (i_ < s_.size() && s_[i_] == '}') { ++i_; return true; }
        for (;;) {
            skipWs();
            // This check also runs after a comma, so a trailing comma before the closing brace is
            // refused.
            if (i_ >= s_.size() || s_[i_] != '"')
                return false;
            QString name;
            if (!string(name))
                return false;
            skipWs();
            if (i_ >= s_.size() || s_[i_] != ':')
                return false;
            ++i_;
            skipWs();
            JValue child;
            if (!value(child, depth + 1))
                return false;
            // Repeated names are not merged: each is kept in order and written out again, while
            // JValue::member finds the first.
            v.members.emplace_back(name, std::move(child));
            skipWs();
            if (i_ < s_.size() && s_[i_] == ',') { ++i_; continue; }
            if (i_ < s_.size() && s_[i_] == '}') { ++i_; return true; }
            return false;
        }
    }
    bool array(JValue& v, int depth)
    {
        v.kind = JValue::Array;
        ++i_;
        skipWs();
        if (i_ < s_.size() && s_[i_] == ']') { ++i_; return true; }
        for (;;) {
            skipWs();
            JValue child;
            if (!value(child, depth + 1))
                return false;
            v.items.push_back(std::move(child));
            skipWs();
            if (i_ < s_.size() && s_[i_] == ',') { ++i_; continue; }
            if (i_ < s_.size() && s_[i_] == ']') { ++i_; return true; }
            return false;
        }
    }

    const QByteArray& s_;
    qsizetype i_ = 0;
};

// Number and Bool text goes out unquoted and unchecked, so whoever builds such a value must supply
// valid JSON text.
void write(const JValue& v, QString& out)
{
    switch (v.kind) {
    case JValue::Null: out += QLatin1String("null"); break;
    case JValue::Bool:
    case JValue::Number: out += v.text; break;
    case JValue::String: out += jsonQuote(v.text); break;
    case JValue::Array: {
        out += u'[';
        bool first = true;
        for (const JValue& i : v.items) {
            if (!first)
                out += u',';
            first = false;
            write(i, out);
        }
        out += u']';
        break;
    }
    case JValue::Object: {
        out += u'{';
        bool first = true;
        for (const auto& [n, m] : v.members) {
            if (!first)
                out += u',';
            first = false;
            out += jsonQuote(n);
            out += u':';
            write(m, out);
        }
        out += u'}';
        break;
    }
    }
}

} // namespace

const JValue* JValue::member(const QString& name) const
{
    if (kind != Object)
        return nullptr;
    for (const auto& [n, v] : members)
        if (n == name)
            return &v;
    return nullptr;
}

// Replacing keeps the member's position; a new name goes last. A value of another kind becomes an
// object. The returned reference points into the vector, so adding a further member can invalidate
// it.
JValue& JValue::set(const QString& name, const JValue& v)
{
    kind = Object;
    for (auto& [n, m] : members)
        if (n == name) {
            m = v;
            return m;
        }
    members.emplace_back(name, v);
    return members.back().second;
}

QString jsonQuote(const QString& s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += u'"';
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '/': out += QLatin1String("\\/"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("\\U"), QLatin1String("\\u"));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QByteArray JValue::toJson() const
{
    QString out;
    write(*this, out);
    return out.toUtf8();
}

JValue JValue::parse(const QByteArray& text, bool* ok)
{
    JValue v;
    Parser p(text);
    const bool good = p.parseAll(v);
    if (ok)
        *ok = good;
    // A failure yields a null value, which valid "null" text also gives; only ok tells them apart.
    return good ? v : JValue();
}

// Names are written bare but values as JSON, so strings keep their quotes and escapes:
// {"a":"x","b":1} gives a: "x", CR, b: 1, CR. An empty object gives empty text, as null does.
QString memberText(const JValue& v)
{
    if (v.kind == JValue::Null)
        return QString();
    if (v.kind != JValue::Object)
        return QString::fromUtf8(v.toJson());
    QString out;
    for (const auto& [n, m] : v.members) {
        out += n;
        out += QLatin1String(": ");
        out += QString::fromUtf8(m.toJson());
        out += u'\r';
    }
    return out;
}

} // namespace korvel
