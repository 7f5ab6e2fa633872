#pragma once
// Simulated Korvel communicator: the device side of the configuration and status protocol,
// with no I/O of its own. Bytes from the program go in through receive(); everything the
// device says comes out of takeOutput(). Time is passed in by the caller (milliseconds on
// any monotonic clock), so tests drive it without waiting.
//
// Wire behaviour (commands are framed by carriage returns; line feeds are ignored; empty
// lines are skipped; text is ISO-8859-1, one byte per character):
//   zq+ver          -> "+ver:" firmware "," identifier "," model CR
//   zq+vEr          -> "+vEr:" firmware "," identifier "," hardware "," parts CR
//   zq+Inf          -> "+Inf:Ok" CR                       (status poll)
//   zq+INf          -> "+Inf:Enabled" CR, status frames on (one at once, then periodic)
//   zq+inf          -> "+inf:Disabled" CR, status frames off
//   zq+cdp=CODE     -> no answer; the configured code unlocks, "*" locks again
//   zq+Xxxx         -> "+ID:value" CR for every stored id (ascending), then "+Xxxx:Ok" CR
//   zq+Xxxx=0       -> store replaced by the factory values, then "+xxxx:Initialized" CR
//   zq+85xx, 3xxx.. -> table read: stored ids matching the pattern ("x" = any character),
//                      then "+" pattern ":Ok" CR
//   zq+ID           -> single read "+ID:value" CR (an id not stored reads as empty)
//   zq+ID=value     -> stored and echoed "+ID:value" CR (see the write knobs below)
//   zq+96xx=0, ...  -> table erase: every stored id matching the pattern is removed,
//                      then "+96xx:Erased" CR
//   zq+act=B,S,x,y  -> firmware update of S bytes in B-byte blocks: the device asks for
//                      each block in turn ("+U" and 3 hexadecimal digits, CR), takes it as
//                      "+U" + the same digits + its bytes (raw, by count, carriage returns
//                      included), and after the last one says the end line (default
//                      "+UFFF") CR and restarts (frames off). Status frames stop meanwhile.
//   zq+sor=MASK, {#SMASK} -> recorded, no answer; each character of the 4-character
//                   mask that is not "." becomes that output of the live-state record "2"
//   mv=..., other zq+ commands, anything else -> recorded, no answer.
// While locked, reads, dumps, table reads, writes, erases, the factory restore and the
// status poll answer "+" what-was-asked ":Protect" CR and change nothing. Version
// requests, frames on/off and the unlock command are never protected, but frames on sends
// its "+Inf:" reply only when unlocked (a right code followed by "zq+INf" is answered
// "+Inf:Enabled", which is how the program learns the lock is off). An unlock line sent
// without its own carriage return ("\rzq+cdp=1234") is ended by the carriage return that
// begins the next command.
//
// Status frame: "{#" record "#" record ... "}" with no carriage return after it. It is
// built from the persistent records (setRecord, kept in the order first set) followed by
// the one-shot records queued since the last frame (queueRecord: event log entries, panel
// events, alerts, traces).
//
// Every public member is thread-safe: a PtySimulator thread serves the device while the
// test thread sets knobs and reads the command log.
#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace korvel {

class SimDevice {
public:
    SimDevice();

    // --- identity (defaults: "Korvel_v8.7.12", "KRV0000001", "HW3.1", "1111", "Syncro")
    void setFirmware(const QString& s);
    void setIdentifier(const QString& s);
    void setHardware(const QString& s);
    void setParts(const QString& s);  // 4 characters: GPRS, Ethernet, panel port, I/O
    void setModel(const QString& s);  // panel model text of the "+ver:" reply
    QString firmware() const;
    QString identifier() const;
    QString hardware() const;
    QString parts() const;
    QString model() const;

    // --- parameter store: id (4 characters, upper case) -> value. Table rows are stored
    // under their row key like any other parameter.
    void setParam(const QString& id, const QString& value);
    void setParams(const QMap<QString, QString>& values);  // adds or replaces
    QString param(const QString& id) const;
    bool hasParam(const QString& id) const;
    void removeParam(const QString& id);
    void clearParams();
    QMap<QString, QString> params() const;
    // Values the factory restore puts in place of the whole store (default: empty).
    void setFactoryParams(const QMap<QString, QString>& values);

    // --- knobs
    // Answer nothing and act on nothing (no replies, no frames, no store changes), like a
    // device out of reach; commands are still recorded.
    void setSilent(bool on);
    bool isSilent() const;
    // Refuse writes of one id: the echo carries `reply` ("errprg" or "NO_PAR") in place of
    // the value and nothing is stored. An empty reply lifts the refusal.
    void setRefusal(const QString& id, const QString& reply);
    // Leave table erases ("zq+96xx=0" and the like) unanswered and the store as it is.
    void setEraseUnanswered(bool on);
    // Store writes of one id but send no echo.
    void setDropEcho(const QString& id, bool on);
    // Store writes of one id but echo `value` instead of what was written (a null QString
    // lifts it).
    void setEchoOverride(const QString& id, const QString& value);
    // Answer the first n parameter writes, then go silent (setSilent(true)) from write n+1
    // on, that write included. -1 (the default) turns this off. n = 0 loses the link on the
    // first write.
    void setLoseLinkAfterWrites(int n);
    // Stop every full dump ("zq+Xxxx") after its first n lines: no further lines and no
    // end line; the device keeps answering other commands. -1 (the default) turns it off.
    void setDumpCutAfter(int n);
    // Programming lock. With an empty code (default) "zq+cdp=*" does not lock.
    void setLockCode(const QString& code);
    void setLocked(bool on);
    bool isLocked() const;

    // --- firmware update
    // End line after the last block ("+UFFF", "+UFFE", "+UFF7"...); empty: says nothing.
    void setUpdateEnd(const QString& line);
    // Says "+UFF1" once after the first block (then goes on).
    void setUpdateFrameErrorOnce(bool on);
    // Goes silent (setSilent(true)) after n blocks; -1 (default) off.
    void setUpdateSilentAfterBlocks(int n);
    bool updating() const;
    QByteArray updateImage() const;   // the image bytes of the last (or running) update
    int updateBlocks() const;         // blocks taken in the last update
    int updatesDone() const;          // updates ended by their end line
    QString updateStartLine() const;  // the start line as received, CR included

    // --- status frames
    // Period of the status frames while they are on; 0 sends none but those pushed.
    // Default 2000 ms. This is the device's own clock: the program's time scale does not
    // apply to it.
    void setFrameInterval(int ms);
    int frameInterval() const;
    bool framesOn() const;
    // nowMs -1: the last time the device was given (receive, advanceTo).
    void setFramesOn(bool on, qint64 nowMs = -1);
    // Persistent record sent in every frame, by slot ("0", "1", "2", "A7", ...); `text`
    // is the whole record, key included. An empty text removes the slot.
    void setRecord(const QString& slot, const QString& text);
    QString record(const QString& slot) const;
    void clearRecords();
    // One-shot record for the next frame only ("8111:args", "C7...", "Dtext", "dtext").
    void queueRecord(const QString& text);
    // Send a frame now (also while frames are off; not while silent). Without records the
    // regular frame is sent (and the one-shot records are used up); with records a frame
    // of just these records is sent.
    void pushFrame();
    void pushFrame(const QStringList& records);
    // Send raw bytes now (not while silent).
    void pushRaw(const QByteArray& bytes);

    // Record builders.
    // "0" date-time: day, month, 2-digit year, hours, minutes, seconds, a blank, offset.
    static QString dateTimeRecord(const QDateTime& t, int tzOffsetHours);
    // "1" identity: company|installer|reference|identifier:imei:third|model.
    static QString identityRecord(const QString& company, const QString& installer,
                                  const QString& reference, const QString& identifier,
                                  const QString& imei, const QString& third,
                                  const QString& model);
    struct LiveState {
        QString inputs = "0000000000000000";  // 16 state characters
        QString outputs = "0000";             // 4 state characters
        QString states = "6631";              // GPRS, Ethernet, panel link, I/O digits
        int signal = 24;                      // 0..32
        QString coordinates = "41.3874,2.1686";
        QString tamper = "0:40:C8:32";        // state:value:trigger:rest (hex levels)
        QString power = "0:D0:60:A0";
        QString data = "1250";                // consumption, ","-separated items
        QString minutes = "35";
    };
    // "2" live state from its eight bar fields.
    static QString liveStateRecord(const LiveState& s);
    // Door state: a record "P" + word + door number ("Obrint", "Obert", "Tancant", "Tancat",
    // "Esperant"). The program takes the door from the first digit of the whole frame, so
    // send it in a frame of its own: pushFrame({doorRecord(3, "Tancat")}).
    static QString doorRecord(int door, const QString& word);

    // --- I/O
    // Bytes from the program; answers go to the output.
    void receive(const QByteArray& bytes, qint64 nowMs = 0);
    // Time passes: the periodic frames due by nowMs go to the output.
    void advanceTo(qint64 nowMs);
    // When the next periodic frame is due, or -1 when none is scheduled.
    qint64 nextDueMs() const;
    // Everything the device has said since the last call.
    QByteArray takeOutput();
    // receive() then takeOutput().
    QByteArray exchange(const QByteArray& bytes, qint64 nowMs = 0);
    // A new link session (replug): the partial input line is dropped and frames are off.
    // The store, identity, knobs and lock stay.
    void resetSession();
    // Called (outside the device's lock) whenever output or timing changed, so a serving
    // thread can wake up.
    void setNotifier(std::function<void()> fn);

    // --- command log: every non-empty line received, as received.
    QStringList commands() const;
    void clearCommands();
    int commandCount(const QString& line) const;  // exact matches
    bool received(const QString& line) const;     // commandCount(line) > 0
    int writeCount() const;  // parameter writes seen (refused and lost ones included)

private:
    void handleLine(const QString& line, qint64 nowMs);  // lock held
    void handleZq(const QString& body, qint64 nowMs);    // lock held
    void updateByte(char c);                             // lock held
    void requestBlock();                                 // lock held
    void emitText(const QString& s);                     // lock held
    void emitFrame(const QStringList& records);          // lock held
    QStringList frameRecords();                          // lock held
    static bool isId(const QString& key);
    static bool isPattern(const QString& key);
    static bool matches(const QString& pattern, const QString& id);
    void notify();

    mutable std::mutex mu_;
    QString firmware_ = "Korvel_v8.7.12";
    QString identifier_ = "KRV0000001";
    QString hardware_ = "HW3.1";
    QString parts_ = "1111";
    QString model_ = "Syncro";
    QMap<QString, QString> store_;
    QMap<QString, QString> factory_;
    bool silent_ = false;
    bool eraseUnanswered_ = false;
    QMap<QString, QString> refusals_;
    std::set<QString> dropEcho_;
    QMap<QString, QString> echoOverride_;
    int loseAfter_ = -1;
    int dumpCut_ = -1;
    int writes_ = 0;
    QString lockCode_;
    bool locked_ = false;
    int frameInterval_ = 2000;
    bool framesOn_ = false;
    qint64 nextFrame_ = -1;
    qint64 lastNow_ = 0;
    std::vector<std::pair<QString, QString>> records_;
    QStringList oneShot_;
    QByteArray line_;
    QByteArray out_;
    QStringList log_;
    std::function<void()> notifier_;
    struct Update {
        bool active = false;
        int blockSize = 0;
        qint64 size = 0;
        int next = 0;        // block expected
        int count = 0;       // blocks in the image
        QByteArray buf;
        QByteArray image;
        int blocks = 0;
        int done = 0;
        QString end = "+UFFF";
        bool frameErrorOnce = false;
        int silentAfter = -1;
        QString startLine;
    } upd_;
};

} // namespace korvel
