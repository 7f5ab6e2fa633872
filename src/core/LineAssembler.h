#pragma once
// Assembles the bytes of the serial link into reply lines. A line starts at "+" or "{"
// and ends at a carriage return or "}"; characters outside lines are only logged.
#include <QString>
#include <functional>

namespace korvel {

class LineAssembler {
public:
    static constexpr int kMaxLine = 19999;

    std::function<void(const QString&)> onLog;       // monitor text, without the time stamp
    std::function<void(const QString&)> onLine;      // a complete line, end character included

    void feed(QChar c);
    void feed(const QString& text) { for (QChar c : text) feed(c); }
    void reset();

    int PosBufArribat() const { return pos_; }

private:
    QString BufferArribat;      // the open line
    QString raw_;               // every character since the last end of line
    int pos_ = 0;               // 0 idle, else position of the next character (from 1)
    bool dropping_ = false;     // the open line grew past the buffer: discard up to its end
    QString darrerLog_;                 // the last log message
    bool darrerSenseMascara_ = false;   // and it shows its text unmasked
};

// The monitor's text for a received line: "+in" and a digit lose their first three characters.
QString textRebutPerLog(const QString& line);

} // namespace korvel
