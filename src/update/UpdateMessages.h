#pragma once
// The update link's texts, pure: building the requests, reading the server's replies and
// the communicator's update lines, naming socket failures, and cutting the byte stream
// into whole messages.
#include "core/Tx.h"
#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace korvel::upd {

// What the version query tells the server about the communicator.
struct QueryInfo {
    QString identifier, firmware, hardware, company, installer, reference, user;
};

// "zq+nver:#0" filter "#1" identifier ... "#A" user, with its CRC suffix.
QString versionQuery(const QString& filter, const QueryInfo& q);
// "zq+act:" identifier "," user "," version "," block size, with its CRC suffix.
QString startRequest(const QString& identifier, const QString& user, const QString& versioActu, int blockSize);

// The CRC counter shared by the version query and the update's control messages: 3 after
// a good suffix, 0 without one, one less after each bad one.
class CrcCounter {
public:
    int check(const QString& text);
    int value() const { return IntCRC32; }
    void reset() { IntCRC32 = 3; }
private:
    int IntCRC32 = 3;
};

struct VersionList {
    enum Kind { List, NotForThisDevice, ErrorText, Empty, BadCrc } kind = BadCrc;
    QString text;   // the list, or the server's error text
};
// Reads the version list reply (deciphered text) for this identifier.
VersionList readVersionList(const QString& text, const QString& identifier, CrcCounter& crc);

struct VersionRow {
    QString version, description, bytes;
};
// The list's items ("|"-separated, a trailing "|" adds no row), fields split on ",".
QList<VersionRow> versionRows(const QString& list);

struct StartReply {
    bool found = false;       // a line holding "zq+act=" was there
    bool valid = false;       // four decimal fields, block size above 0
    QString toDevice;         // the text from that line up to "{=}"
    int blockSize = 0;
    qint64 imageSize = 0;
    QString sizeText;         // the image size as received
    QString error;            // the text after "zq+act=" when not valid
};
StartReply readStartReply(const QString& text);

// Blocks the image of `imageSize` bytes takes in `blockSize`-byte blocks, as counted on
// the screen: image size div block size + 1.
int totalBlocks(qint64 imageSize, int blockSize);
// The hexadecimal number in characters 3 to 5 of a "+U" text; -1 when not hexadecimal.
int blockNumber(const QString& text);

enum class DeviceLine { None, BlockRequest, Done, DoneCrcFail, FrameTimeout, FrameStart, FrameEnd, FrameCrc, UnknownEnd };
DeviceLine classifyDeviceLine(const QString& text);
// "Error Time Out -> trama: " and kin for the frame errors; empty otherwise.
QString frameErrorText(DeviceLine kind);

// Socket failures under the names the messages are chosen by.
QString failureCode(QAbstractSocket::SocketError error, const QString& qtText);
inline const QString kConnectTimedOut = QStringLiteral("Connect timed out");
inline const QString kReadTimedOut = QStringLiteral("Read timed out");
inline const QString kNotConfigured = QString::fromUtf8(Tx::mark(
    "El servidor de actualizaciones no está configurado:\r\nindique UpdateServerHost, UpdateServerPort y UpdateLinkKey en korvel.ini"));
// Box text of a failed version query.
QString queryFailureText(const QString& code);
// Box text of a failed update link opening.
QString connectFailureText(const QString& code);
// Box text of a failed write during an update.
QString writeFailureText(const QString& code);

// Gathers received bytes and hands out whole deciphered messages: a message split over
// reads is joined, several in one read are taken apart. The link has no framing: a
// message begins where the stream, a read or the previous message begins, or ends where a
// read ends, and is at most kLongest bytes. Bytes that cannot begin a message within
// kLongest are discarded; the work is linear in the bytes received and the buffer never
// holds more than kLongest bytes between two reads.
class MessageAssembler {
public:
    // An image block of 1024 bytes is 1036 bytes on the link; a version list of a
    // hundred versions stays well below this.
    static constexpr int kLongest = 8192;

    explicit MessageAssembler(QByteArray key = {}) { setKey(key); }
    void setKey(const QByteArray& key);
    // One read of the link.
    void add(const QByteArray& bytes);
    // The next whole message (deciphered bytes), or false while none is complete;
    // *discardedBefore gets the bytes dropped since the message before it.
    bool next(QByteArray* plain, qint64* discardedBefore = nullptr);
    int pending() const { return int(buf_.size()); }
    // Bytes dropped since the last message handed out, with those still pending, which
    // are dropped too: the count to tell when the link ends.
    qint64 abandon();
    void clear() { abandon(); ready_.clear(); }

private:
    struct Start {
        qint64 pos;            // absolute position in the stream
        int tried = 0;         // short and repeated lengths up to this one were tried
        qint64 endTried = -1;  // the read end last tried from here
        bool boundary = false; // where the stream or a message begins (never dropped for newer reads)
    };
    struct Ready {
        QByteArray plain;
        qint64 discardedBefore;
    };
    void feed(const char* data, int size, bool readEnd);
    bool search(bool readEnd);
    bool tryAt(qint64 pos, int len, QByteArray* plain);
    void take(qint64 pos, int len, QByteArray plain);
    void trim();
    void dropTo(qint64 pos);

    uint32_t k_[4] = {};
    QByteArray buf_;             // the stream from base_ on
    qint64 base_ = 0;
    QList<Start> starts_;        // ascending positions
    QList<Ready> ready_;
    int lastLen_ = 0;            // length of the last message found
    qint64 discarded_ = 0;       // dropped since the last message found
    std::vector<uint32_t> words_;
};

} // namespace korvel::upd
