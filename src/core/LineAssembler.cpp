/*
 * Cuts a stream of single characters into lines and hands each to onLine, terminator included. A
 * line starts at "+" or "{" and ends at a carriage return or "}", whichever comes first. Text
 * outside a line is kept only for the log.
 */
#include "core/LineAssembler.h"
#include "core/LogMask.h"

namespace korvel {

QString textRebutPerLog(const QString& line)
{
    // Only an ASCII digit counts, since isDigit accepts those of other scripts: "+in5" is logged
    // as "5".
    if (line.size() >= 4 && line.startsWith(QLatin1String("+in")) && line[3].isDigit()
        && line[3].unicode() < 128)
        return line.mid(3);
    return line;
}

void LineAssembler::reset()
{
    BufferArribat.clear();
    raw_.clear();
    pos_ = 0;
    dropping_ = false;
}

void LineAssembler::feed(QChar c)
{
    // Outside a line the raw text grows here; inside it, the line itself holds the rest.
    if (pos_ == 0 || dropping_)
        raw_.append(c);
    if ((c == u'+' || c == u'{') && pos_ == 0 && !dropping_) {
        pos_ = 1;
        raw_.chop(1);   // the line holds its first character
    }
    if (pos_ > 0) {
        // An overlong line is dropped whole, and what follows is skipped up to and including the
        // next terminator.
        if (BufferArribat.size() >= kMaxLine) {
            if (onLog)
                onLog(QStringLiteral("ComPortRx --> : línia massa llarga descartada (%1 caràcters)")
                          .arg(BufferArribat.size()));
            BufferArribat.clear();
            pos_ = 0;
            dropping_ = true;
        } else {
            BufferArribat.append(c);
            ++pos_;
        }
    }
    const bool fi = (c == u'\r' || c == u'}');
    if (!fi)
        return;
    if (dropping_) {
        dropping_ = false;
        raw_.clear();
        return;
    }
    if (onLog) {
        const QString shown = (pos_ > 0 && BufferArribat.size() >= 3) ? textRebutPerLog(BufferArribat)
                                                                     : raw_ + BufferArribat;
        onLog(QStringLiteral("ComPortRx --> : ") + amagaSecrets(shown));
    }
    raw_.clear();
    if (pos_ > 0) {
        // The line is copied and the state cleared before onLine runs, so the handler can call
        // feed or reset.
        const QString line(BufferArribat.constData(), BufferArribat.size());
        BufferArribat.resize(0);   // keeps its capacity for the next line
        pos_ = 0;
        if (onLine)
            onLine(line);
    }
}

} // namespace korvel
