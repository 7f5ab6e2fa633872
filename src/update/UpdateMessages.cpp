#include "update/UpdateMessages.h"
#include "update/Xxtea.h"
#include <QRegularExpression>
#include <algorithm>
#include <utility>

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
    if (crc.check(text) != 3)
        return r;
    const QString tag = QStringLiteral("zq+nver ") + identifier + u'=';
    const int at = text.indexOf(tag);
    if (at < 0 || identifier.isEmpty()) {
        r.kind = VersionList::NotForThisDevice;
        return r;
    }
    const int from = at + tag.size();
    const int end = text.indexOf(QLatin1String("{=}"), from);
    r.text = text.mid(from, end < 0 ? -1 : end - from);
    r.kind = r.text.contains(u'|') ? VersionList::List : r.text.isEmpty() ? VersionList::Empty : VersionList::ErrorText;
    return r;
}

QList<VersionRow> versionRows(const QString& list)
{
    QStringList items = list.split(u'|');
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    QList<VersionRow> rows;
    for (const QString& item : items) {
        const QStringList f = item.split(u',');
        rows.append({f.value(0), f.value(1), f.value(2)});
    }
    return rows;
}

StartReply readStartReply(const QString& text)
{
    StartReply r;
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
                r.toDevice = text.mid(start, brace < 0 ? -1 : brace - start);
                r.blockSize = f[0].toInt();
                r.imageSize = f[1].toLongLong();
                r.sizeText = f[1];
                r.error.clear();
                return r;
            }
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
    return blockSize > 0 ? int(imageSize / blockSize) + 1 : 0;
}

int blockNumber(const QString& text)
{
    const int u = text.indexOf(QLatin1String("+U"));
    const QString h = u >= 0 ? text.mid(u + 2, 3) : text.mid(2, 3);
    bool ok = false;
    const int n = h.toInt(&ok, 16);
    return ok && h.size() == 3 ? n : -1;
}

DeviceLine classifyDeviceLine(const QString& text)
{
    const int u = text.indexOf(QLatin1String("+U"));
    if (u < 0)
        return DeviceLine::None;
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

namespace {
// Lengths tried from every start and back from every read end: the control messages
// (start reply, version list, notices) are this short.
constexpr int kShort = 128;
// Read starts kept as possible message starts besides the message boundary.
constexpr int kReadStarts = 2;
} // namespace

void MessageAssembler::setKey(const QByteArray& key)
{
    xxtea::keyWords(key, k_);
}

bool MessageAssembler::tryAt(qint64 pos, int len, QByteArray* plain)
{
    const qint64 off = pos - base_;
    if (len < 8 || len % 4 != 0 || off < 0 || off + len > buf_.size())
        return false;
    const int n = len / 4;
    words_.resize(size_t(n));
    const auto* b = reinterpret_cast<const uchar*>(buf_.constData() + off);
    for (int i = 0; i < n; ++i)
        words_[size_t(i)] = uint32_t(b[4 * i]) | uint32_t(b[4 * i + 1]) << 8 | uint32_t(b[4 * i + 2]) << 16
                            | uint32_t(b[4 * i + 3]) << 24;
    xxtea::decipherWords(words_.data(), n, k_);
    const uint32_t m = words_[size_t(n - 1)];
    if (m + 7 < uint32_t(len) || m > uint32_t(len - 4))
        return false;
    plain->resize(int(m));
    for (uint32_t i = 0; i < m; ++i)
        (*plain)[int(i)] = char((words_[i >> 2] >> ((i & 3) * 8)) & 0xFF);
    return true;
}

void MessageAssembler::dropTo(qint64 pos)
{
    if (pos <= base_)
        return;
    const qint64 n = std::min<qint64>(pos - base_, buf_.size());
    buf_.remove(0, n);
    base_ = pos;
}

void MessageAssembler::take(qint64 pos, int len, QByteArray plain)
{
    discarded_ += pos - base_;
    ready_.append({std::move(plain), discarded_});
    discarded_ = 0;
    lastLen_ = len;
    const qint64 end = pos + len;
    dropTo(end);
    QList<Start> later;
    later.append({end, 0, -1, true});
    for (const Start& s : std::as_const(starts_))
        if (s.pos > end)
            later.append(s);
    starts_ = later;
}

// One pass over the candidates not tried yet; true when a message was taken.
bool MessageAssembler::search(bool readEnd)
{
    const qint64 end = base_ + buf_.size();
    QByteArray plain;
    for (Start& s : starts_) {
        const qint64 avail = end - s.pos;
        const int upTo = int(std::min<qint64>(avail, kLongest));
        // Short and repeated lengths, shortest first, then the read's end.
        for (int len = std::max(8, (s.tried + 4) / 4 * 4); len <= std::min(upTo, kShort); len += 4)
            if (tryAt(s.pos, len, &plain)) {
                take(s.pos, len, plain);
                return true;
            }
        if (lastLen_ > kShort && lastLen_ > s.tried && lastLen_ <= upTo && tryAt(s.pos, lastLen_, &plain)) {
            take(s.pos, lastLen_, plain);
            return true;
        }
        s.tried = std::max(s.tried, upTo);
        if (readEnd && s.endTried < end && avail <= kLongest) {
            s.endTried = end;
            if (avail > kShort && avail != lastLen_ && tryAt(s.pos, int(avail), &plain)) {
                take(s.pos, int(avail), plain);
                return true;
            }
        }
    }
    if (readEnd) {
        // A message that follows other bytes in the same read ends with it.
        auto back = [&](int len) {
            const qint64 pos = end - len;
            if (pos < base_ || std::any_of(starts_.cbegin(), starts_.cend(), [&](const Start& s) { return s.pos == pos; }))
                return false;
            if (!tryAt(pos, len, &plain))
                return false;
            take(pos, len, plain);
            return true;
        };
        for (int len = 8; len <= kShort; len += 4)
            if (back(len))
                return true;
        if (lastLen_ > kShort && back(lastLen_))
            return true;
    }
    return false;
}

// Starts that have seen kLongest bytes without a message begin none; the bytes before
// the first start left go, except the tail a message ending at a later read may need.
void MessageAssembler::trim()
{
    const qint64 end = base_ + buf_.size();
    QList<Start> kept;
    int reads = 0;
    for (auto it = starts_.crbegin(); it != starts_.crend(); ++it) {
        if (end - it->pos >= kLongest)
            continue;
        if (!it->boundary && ++reads > kReadStarts)
            continue;
        kept.prepend(*it);
    }
    starts_ = kept;
    const int tail = std::max(kShort, lastLen_);
    qint64 keep = std::max(base_, end - tail);
    if (!starts_.isEmpty())
        keep = std::min(keep, starts_.front().pos);
    if (keep > base_) {
        discarded_ += keep - base_;
        dropTo(keep);
    }
}

void MessageAssembler::feed(const char* data, int size, bool readEnd)
{
    buf_.append(data, size);
    while (search(readEnd)) {
    }
    trim();
}

void MessageAssembler::add(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    const qint64 at = base_ + buf_.size();
    if (starts_.isEmpty() || starts_.last().pos != at)
        starts_.append({at, 0, -1, false});
    // In pieces of kLongest: a start that passes kLongest is dropped before more arrives.
    const int total = int(bytes.size());
    for (int off = 0; off < total;) {
        const int piece = std::min(kLongest, total - off);
        const bool last = off + piece == total;
        if (starts_.isEmpty() && !last) {
            // Nothing here can begin a message: skip to the tail the read's end may need.
            const int skip = std::max(0, total - off - std::max(kShort, lastLen_));
            if (skip > 0) {
                discarded_ += qint64(buf_.size()) + skip;
                base_ += qint64(buf_.size()) + skip;
                buf_.clear();
                off += skip;
                continue;
            }
        }
        feed(bytes.constData() + off, piece, last);
        off += piece;
    }
}

bool MessageAssembler::next(QByteArray* plain, qint64* discardedBefore)
{
    if (ready_.isEmpty())
        return false;
    Ready r = ready_.takeFirst();
    *plain = std::move(r.plain);
    if (discardedBefore)
        *discardedBefore = r.discardedBefore;
    return true;
}

qint64 MessageAssembler::abandon()
{
    const qint64 n = discarded_ + buf_.size();
    base_ += buf_.size();
    buf_.clear();
    starts_.clear();
    discarded_ = 0;
    return n;
}

} // namespace korvel::upd
