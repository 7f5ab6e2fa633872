#include "core/LineAssembler.h"
#include "core/LogMask.h"

namespace korvel {

namespace {
bool senseInici(QStringView line)
{
    return line.size() >= 4 && line.startsWith(QLatin1String("+in")) && line[3].isDigit() && line[3].unicode() < 128;
}
} // namespace

QString textRebutPerLog(const QString& line)
{
    return senseInici(line) ? line.mid(3) : line;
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
        QStringView shown;
        QString junt;
        if (pos_ > 0 && BufferArribat.size() >= 3) {
            shown = BufferArribat;
            if (senseInici(shown))
                shown = shown.mid(3);
        } else if (BufferArribat.isEmpty()) {
            shown = raw_;
        } else {
            junt = raw_ + BufferArribat;
            shown = junt;
        }
        // A text like the last one logged without a mask (a repeated reply, a lone
        // carriage return) is logged with the same message.
        static const QString prefix = QStringLiteral("ComPortRx --> : ");
        if (!darrerSenseMascara_ || QStringView(darrerLog_).mid(prefix.size()) != shown) {
            const bool tota = shown.data() == BufferArribat.constData() && shown.size() == BufferArribat.size();
            const QString text = tota ? BufferArribat : shown.toString();
            const QString amagat = amagaSecrets(text);
            darrerSenseMascara_ = amagat.constData() == text.constData();
            darrerLog_ = prefix + amagat;
        }
        onLog(darrerLog_);
    }
    raw_.resize(0);   // keeps its capacity for the next stretch
    if (pos_ > 0) {
        const QString line(BufferArribat.constData(), BufferArribat.size());
        BufferArribat.resize(0);   // keeps its capacity for the next line
        pos_ = 0;
        if (onLine)
            onLine(line);
    }
}

} // namespace korvel
