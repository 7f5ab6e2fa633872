/*
 * Plays the device end of a line protocol in memory. receive() gathers bytes into lines and passes
 * them through handleLine to handleZq, which reads or changes the store and appends answers to
 * out_ until takeOutput collects them. While an update is active the same bytes go to updateByte
 * instead, which takes turns with requestBlock. Status frames come from advanceTo, from pushes and
 * from the "INf" command. One mutex guards the state: public methods take it, the helpers they
 * call under it must not, and notify runs only after it is released.
 */
#include "SimDevice.h"
#include <algorithm>

namespace korvel {

namespace {
// Input lines longer than this are dropped (the program never sends one).
constexpr int kMaxLine = 65536;

bool isHexDigit(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
} // namespace

SimDevice::SimDevice() = default;

// ---------------------------------------------------------------- identity

#define KORVEL_SIM_SETTER(name, member)                                                    \
    void SimDevice::name(const QString& s)                                                 \
    {                                                                                      \
        std::lock_guard<std::mutex> g(mu_);                                                \
        member = s;                                                                        \
    }
KORVEL_SIM_SETTER(setFirmware, firmware_)
KORVEL_SIM_SETTER(setIdentifier, identifier_)
KORVEL_SIM_SETTER(setHardware, hardware_)
KORVEL_SIM_SETTER(setParts, parts_)
KORVEL_SIM_SETTER(setModel, model_)
#undef KORVEL_SIM_SETTER

QString SimDevice::firmware() const { std::lock_guard<std::mutex> g(mu_); return firmware_; }
QString SimDevice::identifier() const { std::lock_guard<std::mutex> g(mu_); return identifier_; }
QString SimDevice::hardware() const { std::lock_guard<std::mutex> g(mu_); return hardware_; }
QString SimDevice::parts() const { std::lock_guard<std::mutex> g(mu_); return parts_; }
QString SimDevice::model() const { std::lock_guard<std::mutex> g(mu_); return model_; }

// ---------------------------------------------------------------- store

void SimDevice::setParam(const QString& id, const QString& value)
{
    std::lock_guard<std::mutex> g(mu_);
    // Keys are folded to upper case on every way into the store. matches() relies on this, as it
    // folds the pattern but not the id.
    store_[id.toUpper()] = value;
}

void SimDevice::setParams(const QMap<QString, QString>& values)
{
    std::lock_guard<std::mutex> g(mu_);
    for (auto it = values.begin(); it != values.end(); ++it)
        store_[it.key().toUpper()] = it.value();
}

QString SimDevice::param(const QString& id) const
{
    std::lock_guard<std::mutex> g(mu_);
    // A missing id gives a null string; use hasParam to tell it from an id stored with an empty
    // value.
    return store_.value(id.toUpper());
}

bool SimDevice::hasParam(const QString& id) const
{
    std::lock_guard<std::mutex> g(mu_);
    return store_.contains(id.toUpper());
}

void SimDevice::removeParam(const QString& id)
{
    std::lock_guard<std::mutex> g(mu_);
    store_.remove(id.toUpper());
}

void SimDevice::clearParams()
{
    std::lock_guard<std::mutex> g(mu_);
    store_.clear();
}

QMap<QString, QString> SimDevice::params() const
{
    std::lock_guard<std::mutex> g(mu_);
    return store_;
}

void SimDevice::setFactoryParams(const QMap<QString, QString>& values)
{
    std::lock_guard<std::mutex> g(mu_);
    // Replaces the earlier factory set as a whole. The live store changes only when a "Xxxx="
    // command copies this map over it.
    factory_.clear();
    for (auto it = values.begin(); it != values.end(); ++it)
        factory_[it.key().toUpper()] = it.value();
}

// ---------------------------------------------------------------- knobs

void SimDevice::setEraseUnanswered(bool on)
{
    std::lock_guard<std::mutex> g(mu_);
    eraseUnanswered_ = on;
}

void SimDevice::setSilent(bool on)
{
    {
        // The inner scope releases the mutex before notify(), which locks it again; std::mutex is
        // not recursive, so calling notify() inside would deadlock.
        std::lock_guard<std::mutex> g(mu_);
        silent_ = on;
    }
    notify();
}

bool SimDevice::isSilent() const { std::lock_guard<std::mutex> g(mu_); return silent_; }

void SimDevice::setRefusal(const QString& id, const QString& reply)
{
    std::lock_guard<std::mutex> g(mu_);
    if (reply.isEmpty())
        refusals_.remove(id.toUpper());
    else
        refusals_[id.toUpper()] = reply;
}

void SimDevice::setDropEcho(const QString& id, bool on)
{
    std::lock_guard<std::mutex> g(mu_);
    if (on)
        dropEcho_.insert(id.toUpper());
    else
        dropEcho_.erase(id.toUpper());
}

void SimDevice::setEchoOverride(const QString& id, const QString& value)
{
    std::lock_guard<std::mutex> g(mu_);
    // Null and empty differ here: an empty but non-null value is kept and makes the echo "+ID:"
    // with nothing after the colon.
    if (value.isNull())
        echoOverride_.remove(id.toUpper());
    else
        echoOverride_[id.toUpper()] = value;
}

void SimDevice::setDumpCutAfter(int n)
{
    std::lock_guard<std::mutex> lock(mu_);
    dumpCut_ = n;
}

void SimDevice::setLoseLinkAfterWrites(int n)
{
    std::lock_guard<std::mutex> g(mu_);
    loseAfter_ = n;
    // The limit counts from this call, so earlier writes don't use it up. writeCount() restarts
    // from 0 as well.
    writes_ = 0;
}

void SimDevice::setLockCode(const QString& code)
{
    std::lock_guard<std::mutex> g(mu_);
    lockCode_ = code;
}

void SimDevice::setLocked(bool on)
{
    std::lock_guard<std::mutex> g(mu_);
    locked_ = on;
}

bool SimDevice::isLocked() const { std::lock_guard<std::mutex> g(mu_); return locked_; }

// ---------------------------------------------------------------- frames

void SimDevice::setFrameInterval(int ms)
{
    {
        std::lock_guard<std::mutex> g(mu_);
        // A negative period becomes 0, which stops the periodic frames but leaves framesOn_ as it
        // was.
        frameInterval_ = ms < 0 ? 0 : ms;
        // The new period counts from the last time the device was told.
        nextFrame_ = (framesOn_ && frameInterval_ > 0) ? lastNow_ + frameInterval_ : -1;
    }
    notify();
}

int SimDevice::frameInterval() const { std::lock_guard<std::mutex> g(mu_); return frameInterval_; }
bool SimDevice::framesOn() const { std::lock_guard<std::mutex> g(mu_); return framesOn_; }

void SimDevice::setFramesOn(bool on, qint64 nowMs)
{
    {
        std::lock_guard<std::mutex> g(mu_);
        // A negative time keeps the last known one, so the next frame is planned from there:
        // lastNow_ 5000 and a period of 2000 give 7000.
        if (nowMs >= 0)
            lastNow_ = nowMs;
        framesOn_ = on;
        nextFrame_ = (on && frameInterval_ > 0) ? lastNow_ + frameInterval_ : -1;
    }
    notify();
}

// The list is searched in order, so new text for a known slot keeps its place in the frame. A slot
// that was removed and set again goes to the end.
void SimDevice::setRecord(const QString& slot, const QString& text)
{
    std::lock_guard<std::mutex> g(mu_);
    for (auto it = records_.begin(); it != records_.end(); ++it) {
        if (it->first == slot) {
            if (text.isEmpty())
                records_.erase(it);
            else
                it->second = text;
            // Leaving at once is required after erase(), which invalidates the loop's iterator.
            return;
        }
    }
    if (!text.isEmpty())
        records_.emplace_back(slot, text);
}

QString SimDevice::record(const QString& slot) const
{
    std::lock_guard<std::mutex> g(mu_);
    for (const auto& r : records_)
        if (r.first == slot)
            return r.second;
    return QString();
}

void SimDevice::clearRecords()
{
    std::lock_guard<std::mutex> g(mu_);
    // Queued one-shot records are dropped too, not just the persistent ones.
    records_.clear();
    oneShot_.clear();
}

void SimDevice::queueRecord(const QString& text)
{
    std::lock_guard<std::mutex> g(mu_);
    oneShot_ << text;
}

void SimDevice::pushFrame()
{
    {
        std::lock_guard<std::mutex> g(mu_);
        // frameRecords() empties the one-shot queue, so it is called only when the frame can go
        // out; while silent the queue is kept for later.
        if (!silent_)
            emitFrame(frameRecords());
    }
    notify();
}

void SimDevice::pushFrame(const QStringList& records)
{
    {
        // The one-shot queue is not touched here and still goes into the next regular frame.
        std::lock_guard<std::mutex> g(mu_);
        if (!silent_)
            emitFrame(records);
    }
    notify();
}

void SimDevice::pushRaw(const QByteArray& bytes)
{
    {
        std::lock_guard<std::mutex> g(mu_);
        if (!silent_)
            out_ += bytes;
    }
    notify();
}

QString SimDevice::dateTimeRecord(const QDateTime& t, int tzOffsetHours)
{
    // The sign is chosen apart and the digits come from the absolute value, so -3 gives "-03". 5
    // March 2024 at 07:08:09 with offset 1 gives "0050324070809 +01".
    const QString offset = (tzOffsetHours < 0 ? "-" : "+")
        + QString::number(std::abs(tzOffsetHours)).rightJustified(2, '0');
    return "0" + t.toString("ddMMyyHHmmss") + " " + offset;
}

QString SimDevice::identityRecord(const QString& company, const QString& installer,
                                  const QString& reference, const QString& identifier,
                                  const QString& imei, const QString& third,
                                  const QString& model)
{
    // Nothing is escaped: a "|" or ":" inside an argument would shift the fields after it.
    return "1" + company + "|" + installer + "|" + reference + "|" + identifier + ":" + imei
        + ":" + third + "|" + model;
}

QString SimDevice::liveStateRecord(const LiveState& s)
{
    // The outputs start at index 18 only if inputs has exactly 16 characters (1 + 16 + 1).
    // handleLine writes output masks at that fixed place.
    return "2" + s.inputs + "|" + s.outputs + "|" + s.states + "|" + QString::number(s.signal)
        + ":" + s.coordinates + "|" + s.tamper + "|" + s.power + "|" + s.data + "|"
        + s.minutes;
}

QString SimDevice::doorRecord(int door, const QString& word)
{
    return "P" + word + QString::number(door);
}

// Reading is also consuming: the one-shot records are cleared, so the caller has to send the
// result or they are lost.
QStringList SimDevice::frameRecords()
{
    QStringList r;
    for (const auto& rec : records_)
        r << rec.second;
    r += oneShot_;
    oneShot_.clear();
    return r;
}

void SimDevice::emitFrame(const QStringList& records)
{
    // With no records this still sends "{#}".
    emitText("{#" + records.join('#') + "}");
}

// ---------------------------------------------------------------- I/O

void SimDevice::requestBlock()
{
    // Reached after the last block, or at once for an image of size 0. The update counts as done
    // even when the end line is empty, and the image stays readable until the next start.
    if (upd_.next >= upd_.count) {
        upd_.active = false;
        if (!upd_.end.isEmpty())
            emitText(upd_.end + "\r");
        ++upd_.done;
        framesOn_ = false;   // restarts
        nextFrame_ = -1;
        line_.clear();
        return;
    }
    // The block number is sent as three upper-case hexadecimal digits, so block 10 is asked for as
    // "+U00A".
    emitText(QStringLiteral("+U%1\r").arg(upd_.next, 3, 16, QLatin1Char('0')).toUpper());
}

void SimDevice::updateByte(char c)
{
    // Only the start of a block is searched for its "+". Once buf holds it, every byte counts as
    // data, carriage returns included.
    if (upd_.buf.isEmpty() && c != '+')
        return;   // line ends between blocks
    upd_.buf += c;
    // The last block may be short. With 1000 bytes in blocks of 256, block 3 has 1000 - 768 = 232
    // bytes left, so len is 232.
    const qint64 left = upd_.size - qint64(upd_.next) * upd_.blockSize;
    const int len = int(std::min<qint64>(upd_.blockSize, left));
    // The 5 extra bytes are the "+U" and three digits in front of the data.
    if (upd_.buf.size() < 5 + len)
        return;
    const QByteArray head = QStringLiteral("+U%1").arg(upd_.next, 3, 16, QLatin1Char('0')).toUpper().toLatin1();
    // A block with another number ends the update; the bytes that follow are read as command lines
    // again.
    if (!upd_.buf.startsWith(head)) {
        upd_.active = false;
        emitText("+UFFC\r");
        return;
    }
    upd_.image += upd_.buf.mid(5);
    upd_.buf.clear();
    ++upd_.next;
    ++upd_.blocks;
    // Tested after the block is stored and before the next request, so that request is never sent.
    // A limit of 0 acts like 1, since blocks is already 1 at the first test.
    if (upd_.silentAfter >= 0 && upd_.blocks >= upd_.silentAfter) {
        upd_.active = false;
        silent_ = true;
        return;
    }
    // The block has already been taken, so the error line is only an extra answer: the next
    // request, or the end line, follows it.
    if (upd_.frameErrorOnce && upd_.blocks == 1) {
        upd_.frameErrorOnce = false;
        emitText("+UFF1\r");
    }
    requestBlock();
}

void SimDevice::setUpdateEnd(const QString& line) { std::lock_guard<std::mutex> g(mu_); upd_.end = line; }
void SimDevice::setUpdateFrameErrorOnce(bool on) { std::lock_guard<std::mutex> g(mu_); upd_.frameErrorOnce = on; }
void SimDevice::setUpdateSilentAfterBlocks(int n) { std::lock_guard<std::mutex> g(mu_); upd_.silentAfter = n; }
bool SimDevice::updating() const { std::lock_guard<std::mutex> g(mu_); return upd_.active; }
QByteArray SimDevice::updateImage() const { std::lock_guard<std::mutex> g(mu_); return upd_.image; }
int SimDevice::updateBlocks() const { std::lock_guard<std::mutex> g(mu_); return upd_.blocks; }
int SimDevice::updatesDone() const { std::lock_guard<std::mutex> g(mu_); return upd_.done; }
QString SimDevice::updateStartLine() const { std::lock_guard<std::mutex> g(mu_); return upd_.startLine; }

void SimDevice::emitText(const QString& s)
{
    // Silence is applied here too, so a helper that keeps running after silent_ is set adds
    // nothing to the output.
    if (!silent_)
        out_ += s.toLatin1();
}

void SimDevice::receive(const QByteArray& bytes, qint64 nowMs)
{
    {
        std::lock_guard<std::mutex> g(mu_);
        lastNow_ = nowMs;
        // The mode is tested for each byte because an "act=" line can start an update in the
        // middle of the buffer; the rest of the bytes then belong to its blocks. A line without
        // its carriage return waits in line_ for the next call.
        for (char c : bytes) {
            if (upd_.active) {
                updateByte(c);
            } else if (c == '\r') {
                if (!line_.isEmpty()) {
                    const QString line = QString::fromLatin1(line_);
                    line_.clear();
                    handleLine(line, nowMs);
                }
            } else if (c != '\n') {
                // Keeps line_ bounded: a full one is emptied before the byte is added.
                if (line_.size() >= kMaxLine)
                    line_.clear();
                line_ += c;
            }
        }
    }
    notify();
}

void SimDevice::advanceTo(qint64 nowMs)
{
    bool any = false;
    {
        std::lock_guard<std::mutex> g(mu_);
        lastNow_ = nowMs;
        // At most one frame is sent per call. With nextFrame_ and the period both 2000, a call at
        // 2500 plans 4000, while a call at 9000 finds 4000 already past and plans 11000.
        if (framesOn_ && frameInterval_ > 0 && nextFrame_ >= 0 && nowMs >= nextFrame_) {
            if (!silent_)
                emitFrame(frameRecords());
            nextFrame_ += frameInterval_;
            if (nextFrame_ <= nowMs)  // far behind: no burst of frames, keep the period
                nextFrame_ = nowMs + frameInterval_;
            // Set even when silence held the frame back, because the due time moved and a waiting
            // thread needs the new one.
            any = true;
        }
    }
    if (any)
        notify();
}

qint64 SimDevice::nextDueMs() const
{
    std::lock_guard<std::mutex> g(mu_);
    return (framesOn_ && frameInterval_ > 0) ? nextFrame_ : -1;
}

QByteArray SimDevice::takeOutput()
{
    std::lock_guard<std::mutex> g(mu_);
    QByteArray o;
    // The swap empties out_ in the same step, so no byte is handed out twice.
    o.swap(out_);
    return o;
}

QByteArray SimDevice::exchange(const QByteArray& bytes, qint64 nowMs)
{
    // Each call takes the lock on its own, so output that another thread adds in between is
    // returned as well.
    receive(bytes, nowMs);
    return takeOutput();
}

void SimDevice::resetSession()
{
    {
        std::lock_guard<std::mutex> g(mu_);
        line_.clear();
        // Output not yet collected is lost with the old session. The one-shot records stay queued.
        out_.clear();
        framesOn_ = false;
        nextFrame_ = -1;
        // Without this the first commands of the new session would be taken as update data.
        upd_.active = false;
        upd_.buf.clear();
    }
    notify();
}

void SimDevice::setNotifier(std::function<void()> fn)
{
    std::lock_guard<std::mutex> g(mu_);
    notifier_ = std::move(fn);
}

void SimDevice::notify()
{
    // The callback is copied under the lock and run outside it, so it may call back into the
    // device. A thread may still run the old copy just after setNotifier has replaced it.
    std::function<void()> fn;
    {
        std::lock_guard<std::mutex> g(mu_);
        fn = notifier_;
    }
    if (fn)
        fn();
}

// ---------------------------------------------------------------- command log

QStringList SimDevice::commands() const { std::lock_guard<std::mutex> g(mu_); return log_; }

void SimDevice::clearCommands()
{
    std::lock_guard<std::mutex> g(mu_);
    // Only the text log is emptied; the write counter keeps its value.
    log_.clear();
}

int SimDevice::commandCount(const QString& line) const
{
    std::lock_guard<std::mutex> g(mu_);
    return int(log_.count(line));
}

bool SimDevice::received(const QString& line) const { return commandCount(line) > 0; }

int SimDevice::writeCount() const { std::lock_guard<std::mutex> g(mu_); return writes_; }

// ---------------------------------------------------------------- protocol

bool SimDevice::isId(const QString& key)
{
    if (key.size() != 4)
        return false;
    for (QChar c : key)
        if (!isHexDigit(c))
            return false;
    return true;
}

// Four characters, hexadecimal digits or "x", at least one "x" ("Xxxx" is the dump).
bool SimDevice::isPattern(const QString& key)
{
    if (key.size() != 4 || !key.contains('x'))
        return false;
    // A capital "X" is neither a wildcard nor a digit, so "Xxxx" fails here and is left to the
    // dump and restore commands, while "xxxx" is a pattern that fits every stored id.
    for (QChar c : key)
        if (c != 'x' && !isHexDigit(c))
            return false;
    return true;
}

bool SimDevice::matches(const QString& pattern, const QString& id)
{
    if (pattern.size() != id.size())
        return false;
    // The pattern's digits are folded to upper case, so "3a0x" fits the id "3A01".
    for (int i = 0; i < pattern.size(); ++i)
        if (pattern[i] != 'x' && pattern[i].toUpper() != id[i])
            return false;
    return true;
}

void SimDevice::handleLine(const QString& line, qint64 nowMs)
{
    // Logged before the silence test, so tests can see commands that got no answer.
    log_ << line;
    if (silent_)
        return;  // an unreachable device neither answers nor acts
    // Output masks ("zq+sor=..1." on the serial link, "{#S..1.}" on the status topic):
    // each character that is not "." sets that output in the live-state record.
    QString mask;
    if (line.startsWith("zq+sor="))
        mask = line.mid(7);
    else if (line.startsWith("{#S") && line.endsWith('}'))
        mask = line.mid(3, line.size() - 4);
    // A mask of any other length is ignored. This runs before the lock test in handleZq, so the
    // programming lock doesn't hold back outputs.
    if (mask.size() == 4) {
        for (auto& r : records_) {
            // 22 is the shortest text that holds all four outputs: 1 + 16 + 1 + 4. The mask "..1."
            // changes index 20 alone.
            if (r.first != "2" || r.second.size() < 22)
                continue;
            for (int i = 0; i < 4; ++i)
                if (mask[i] != '.')
                    r.second[18 + i] = mask[i];   // "2" + 16 inputs + "|" then the outputs
        }
    }
    if (line.startsWith("zq+"))
        handleZq(line.mid(3), nowMs);
    // "mv=" lines go to the GSM module and anything else is not for us: no answer.
}

void SimDevice::handleZq(const QString& body, qint64 nowMs)
{
    if (body.startsWith("act=")) {
        const QStringList f = body.mid(4).split(',');
        // A positive block size is needed because the block count below divides by it; otherwise
        // the command is ignored.
        if (f.size() >= 2 && f[0].toInt() > 0) {
            upd_.active = true;
            upd_.blockSize = f[0].toInt();
            upd_.size = f[1].toLongLong();
            // Rounds up so that a partial last block counts: 1000 bytes in blocks of 256 give 1255
            // / 256 = 4.
            upd_.count = int((upd_.size + upd_.blockSize - 1) / upd_.blockSize);
            upd_.next = 0;
            upd_.blocks = 0;
            upd_.buf.clear();
            upd_.image.clear();
            // receive() has cut off the carriage return, so it is put back here.
            upd_.startLine = "zq+" + body + "\r";
            framesOn_ = false;
            nextFrame_ = -1;
            requestBlock();
        }
        return;
    }
    // Never protected.
    if (body == "ver") {
        emitText("+ver:" + firmware_ + "," + identifier_ + "," + model_ + "\r");
        return;
    }
    if (body == "vEr") {
        emitText("+vEr:" + firmware_ + "," + identifier_ + "," + hardware_ + "," + parts_ + "\r");
        return;
    }
    if (body == "INf") {
        framesOn_ = true;
        nextFrame_ = frameInterval_ > 0 ? nowMs + frameInterval_ : -1;
        // Only the reply depends on the lock; the frame below is sent either way.
        if (!locked_)
            emitText("+Inf:Enabled\r");
        emitFrame(frameRecords());
        return;
    }
    if (body == "inf") {
        framesOn_ = false;
        nextFrame_ = -1;
        emitText("+inf:Disabled\r");
        return;
    }
    if (body.startsWith("cdp=")) {
        const QString code = body.mid(4);
        // Locking needs a code to unlock with, so with an empty code "*" leaves the device
        // unlocked.
        if (code == "*")
            locked_ = !lockCode_.isEmpty();
        else if (!lockCode_.isEmpty() && code == lockCode_)
            locked_ = false;
        return;
    }

    // Split at the first "=", so a value may itself contain that sign.
    const int eq = body.indexOf('=');
    const QString key = eq < 0 ? body : body.left(eq);
    const bool known = body == "Inf" || key == "Xxxx" || isId(key) || isPattern(key);
    if (!known)
        return;  // orders, resets and the like: recorded only

    // Comes after the commands that must work while locked and before anything that touches the
    // store. The key is echoed with its letters as received.
    if (locked_) {
        emitText("+" + key + ":Protect\r");
        return;
    }

    if (body == "Inf") {
        emitText("+Inf:Ok\r");
        return;
    }

    if (eq < 0) {
        // Reads.
        if (key == "Xxxx") {
            int n = 0;
            for (auto it = store_.begin(); it != store_.end(); ++it, ++n) {
                // Tested before each line, so exactly dumpCut_ lines go out, and 0 sends none.
                if (dumpCut_ >= 0 && n >= dumpCut_)
                    return;  // cut off: no more lines, no end line
                emitText("+" + it.key() + ":" + it.value() + "\r");
            }
            // Covers a store with exactly dumpCut_ ids, where the loop ends by itself: 3 ids with
            // a cut at 3 still get no end line. A smaller store is dumped in full, end line
            // included.
            if (dumpCut_ >= 0 && n >= dumpCut_)
                return;
            emitText("+Xxxx:Ok\r");
        } else if (isPattern(key)) {
            for (auto it = store_.begin(); it != store_.end(); ++it)
                if (matches(key, it.key()))
                    emitText("+" + it.key() + ":" + it.value() + "\r");
            // The end line is sent even when no id matched, so an empty table can be told from no
            // answer.
            emitText("+" + key + ":Ok\r");
        } else {
            const QString id = key.toUpper();
            emitText("+" + id + ":" + store_.value(id) + "\r");
        }
        return;
    }

    const QString value = body.mid(eq + 1);
    if (key == "Xxxx") {
        store_ = factory_;
        emitText("+xxxx:Initialized\r");
        return;
    }
    if (isPattern(key)) {
        if (eraseUnanswered_)
            return;
        // erase() returns the next entry, so the iterator advances in only one of the two
        // branches; stepping again would skip an id.
        for (auto it = store_.begin(); it != store_.end();) {
            if (matches(key, it.key()))
                it = store_.erase(it);
            else
                ++it;
        }
        emitText("+" + key + ":Erased\r");
        return;
    }

    // A parameter write.
    const QString id = key.toUpper();
    // Counted before the tests below, so with a limit of 2 the third write makes it 3, turns the
    // device silent and is not stored.
    ++writes_;
    if (loseAfter_ >= 0 && writes_ > loseAfter_) {
        silent_ = true;
        return;
    }
    // Tested before the store is changed, so the old value survives a refused write.
    if (refusals_.contains(id)) {
        emitText("+" + id + ":" + refusals_.value(id) + "\r");
        return;
    }
    // Stored before the echo knobs are looked at: they alter only what the program hears, and a
    // later read shows the written value.
    store_[id] = value;
    if (dropEcho_.count(id))
        return;
    emitText("+" + id + ":" + echoOverride_.value(id, value) + "\r");
}

} // namespace korvel
