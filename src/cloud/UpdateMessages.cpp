#include "cloud/UpdateMessages.h"
#include "cloud/Xxtea.h"
#include <QRegularExpression>

namespace korvel::upd {

QString versionQuery(const QString& filter, const QueryInfo& q)
{
    const QString t = QStringLiteral("zq+nver:#0") + filter + QStringLiteral("#1") + q.identifier +
                      QStringLiteral("#2") + q.firmware + QStringLiteral("#3") + q.hardware +
                      QStringLiteral("#7") + q.company + QStringLiteral("#8") + q.installer +
                      QStringLiteral("#9") + q.reference + QStringLiteral("#A") + q.user;
    return xxtea::withCrc(t);
}

QString startRequest(const QString& identifier, const QString& user, const QString& versioActu, int blockSize)
{
    return xxtea::withCrc(QStringLiteral("zq+act:") + identifier + u',' + user + u',' + versioActu + u',' +
                          QString::number(blockSize));
}

// The count is a level, not a total: Good puts it back to 3 and Missing drops it to 0 whatever it
// was, while Bad takes one off and may go below 0. Checking the same bad text twice therefore
// costs two.
int CrcCounter::check(const QString& text)
{
    switch (xxtea::checkCrc(text)) {
    case xxtea::CrcResult::Missing: IntCRC32 = 0; break;
    case xxtea::CrcResult::Good: IntCRC32 = 3; break;
    case xxtea::CrcResult::Bad: --IntCRC32; break;
    }
    return IntCRC32;
}

VersionList readVersionList(const QString& text, const QString& identifier, CrcCounter& crc)
{
    VersionList r;
    // kind still holds its default BadCrc here. After a reset one bad check already gives 2, so
    // only a good suffix passes.
    if (crc.check(text) != 3)
        return r;
    const QString tag = QStringLiteral("zq+nver ") + identifier + u'=';
    const int at = text.indexOf(tag);
    // An empty identifier would search for "zq+nver =" and could accept a reply that names no
    // communicator, so it is refused even when that tag is found.
    if (at < 0 || identifier.isEmpty()) {
        r.kind = VersionList::NotForThisDevice;
        return r;
    }
    const int from = at + tag.size();
    const int end = text.indexOf(QLatin1String("{=}"), from);
    r.text = text.mid(from, end < 0 ? -1 : end - from);
    // The bar is what marks a list, so a single version needs one too: "1.2,Base,50000|" is a
    // List, while the same text without the bar counts as ErrorText.
    r.kind = r.text.contains(u'|') ? VersionList::List : r.text.isEmpty() ? VersionList::Empty : VersionList::ErrorText;
    return r;
}

QList<VersionRow> versionRows(const QString& list)
{
    QStringList items = list.split(u'|');
    // An empty list splits into one empty item, which goes here as well, so it gives no rows. An
    // empty item in the middle stays and becomes a row of empty fields.
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    QList<VersionRow> rows;
    for (const QString& item : items) {
        const QStringList f = item.split(u',');
        // value() gives an empty string past the end, so an item with fewer than three fields
        // still makes a row.
        rows.append({f.value(0), f.value(1), f.value(2)});
    }
    return rows;
}

// Reads the text in pieces ended by "\r" and stops at the first valid line.
// "zq+act=1024,50000,1,2{=}" gives block size 1024 and image size 50000; the last two fields are
// only checked to be numbers.
StartReply readStartReply(const QString& text)
{
    StartReply r;
    // At most nine digits keep a field below the int limit, so toInt cannot overflow.
    static const QRegularExpression kWhole(QStringLiteral("^[0-9]{1,9}$"));
    int start = 0;
    while (start < text.size()) {
        int cr = text.indexOf(u'\r', start);
        const int lineEnd = cr < 0 ? int(text.size()) : cr;
        const QString line = text.mid(start, lineEnd - start);
        const int at = line.indexOf(QLatin1String("zq+act="));
        if (at >= 0) {
            r.found = true;
            QString after = line.mid(at + 7);
            if (const int c = after.indexOf(QLatin1String("{=}")); c >= 0)
                after.truncate(c);
            const QStringList f = after.split(u',');
            bool ok = f.size() == 4;
            for (const QString& x : f)
                ok = ok && kWhole.match(x).hasMatch();
            if (ok && f[0].toInt() > 0) {
                r.valid = true;
                const int brace = text.indexOf(QLatin1String("{=}"), start);
                // The device gets the line from its very beginning, not from the tag; without
                // "{=}" the rest of the whole text goes along.
                r.toDevice = text.mid(start, brace < 0 ? -1 : brace - start);
                r.blockSize = f[0].toInt();
                r.imageSize = f[1].toLongLong();
                r.sizeText = f[1];
                r.error.clear();
                return r;
            }
            // The first rejected line keeps its text as the error, until a later valid line clears
            // it.
            if (r.error.isEmpty())
                r.error = after;
        }
        if (cr < 0)
            break;
        start = cr + 1;
    }
    return r;
}

int totalBlocks(qint64 imageSize, int blockSize)
{
    // 50000 bytes in blocks of 1024 give 48 + 1 = 49. A block size of 0 or less gives 0 instead of
    // a division by zero.
    return blockSize > 0 ? int(imageSize / blockSize) + 1 : 0;
}

int blockNumber(const QString& text)
{
    const int u = text.indexOf(QLatin1String("+U"));
    const QString h = u >= 0 ? text.mid(u + 2, 3) : text.mid(2, 3);
    bool ok = false;
    const int n = h.toInt(&ok, 16);
    // A text cut short, such as "+U1", would still convert, so the length must be right too.
    // "+U01A" gives 26.
    return ok && h.size() == 3 ? n : -1;
}

DeviceLine classifyDeviceLine(const QString& text)
{
    const int u = text.indexOf(QLatin1String("+U"));
    if (u < 0)
        return DeviceLine::None;
    // The two complete end codes come before the general "+UFF" test, whose switch has no case for
    // F or E and would turn them into UnknownEnd.
    if (text.contains(QLatin1String("+UFFF")))
        return DeviceLine::Done;
    if (text.contains(QLatin1String("+UFFE")))
        return DeviceLine::DoneCrcFail;
    const int ff = text.indexOf(QLatin1String("+UFF"));
    if (ff < 0)
        return DeviceLine::BlockRequest;
    const QString c = text.mid(ff + 4, 1).toUpper();
    switch (c.isEmpty() ? u'\0' : c[0].unicode()) {
    case u'0': return DeviceLine::FrameTimeout;
    case u'1': return DeviceLine::FrameStart;
    case u'2': return DeviceLine::FrameEnd;
    case u'C': return DeviceLine::FrameCrc;
    default: return DeviceLine::UnknownEnd;
    }
}

QString frameErrorText(DeviceLine kind)
{
    switch (kind) {
    case DeviceLine::FrameTimeout: return Tx::tr("Error Time Out -> trama: ");
    case DeviceLine::FrameStart: return Tx::tr("Error en el inicio de la trama: ");
    case DeviceLine::FrameEnd: return Tx::tr("Error al final de la trama: ");
    case DeviceLine::FrameCrc: return Tx::tr("Error CRC de la trama: ");
    default: return {};
    }
}

QString failureCode(QAbstractSocket::SocketError error, const QString& qtText)
{
    struct Row { QAbstractSocket::SocketError e; const char* code; };
    static const Row table[] = {
        {QAbstractSocket::ConnectionRefusedError, "10061"},
        {QAbstractSocket::NetworkError, "10051"},
        {QAbstractSocket::SocketTimeoutError, "10060"},
    };
    for (const Row& r : table)
        if (r.e == error)
            return QString::fromLatin1(r.code);
    // Other errors pass on as Qt's own text, which is why the functions below search with
    // contains() and close with a general message.
    return qtText;
}

QString queryFailureText(const QString& code)
{
    if (code == kNotConfigured)
        return Tx::of(kNotConfigured);   // nothing was tried
    if (code.contains(QLatin1String("10060")) || code.contains(QLatin1String("10061")))
        return Tx::tr("No se ha encontrado ninguna actualización");
    if (code.contains(kConnectTimedOut))
        return Tx::tr("No se ha podido establecer la comunicación con el servidor\r\n");
    if (code.contains(QLatin1String("10051")))
        return Tx::tr("No hay conexión a internet");
    return Tx::tr("Error en la conexión TCP: \r\n") + Tx::of(code);
}

namespace {
// Shared by a refused connection in connectFailureText and a missing link in writeFailureText.
constexpr const char* kPuertoPC = Tx::mark(
    "No se ha podido establecer la comunicación con el servidor de actualizaciones\r\n"
    "Compruebe que el puerto del PC esté abierto para recibir datos");
}

QString connectFailureText(const QString& code)
{
    if (code == kNotConfigured)
        return Tx::of(kNotConfigured);
    if (code.contains(QLatin1String("10061")))
        return Tx::of(kPuertoPC);
    return Tx::tr("Error de conexión con el servidor de actualizaciones: ") + Tx::of(code);
}

QString writeFailureText(const QString& code)
{
    if (code == kNotConfigured)
        return Tx::of(kNotConfigured);
    if (code.contains(QLatin1String("10061")))
        return Tx::tr("Se ha perdido la comunicación con el servidor de Actualizaciones");
    if (code.contains(QLatin1String("10057")))
        return Tx::of(kPuertoPC);
    return Tx::tr("Error de conexión con el servidor de actualizaciones: \r\n") + Tx::of(code);
}

bool MessageAssembler::next(QByteArray* plain)
{
    const int n = int(buf_.size()) / 4 * 4;
    if (n < 8)
        return false;
    // Most reads hold exactly one message: try the whole first.
    if (n == buf_.size() && xxtea::decryptChecked(buf_, key_, plain)) {
        buf_.clear();
        return true;
    }
    // Grows the prefix by 4 bytes until one deciphers with a good check. With a 12-byte and a
    // 16-byte message in the buffer, the 28 bytes fail as a whole, 8 fails, 12 succeeds, and the
    // other 16 stay for the next call.
    for (int len = 8; len <= n; len += 4) {
        if (xxtea::decryptChecked(QByteArray::fromRawData(buf_.constData(), len), key_, plain)) {
            *plain = QByteArray(plain->constData(), plain->size());   // detach from buf_
            buf_.remove(0, len);
            return true;
        }
    }
    return false;
}

} // namespace korvel::upd
