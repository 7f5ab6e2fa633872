#include "core/CloudPath.h"
#include "core/Tx.h"

namespace korvel {

QStringList GetRTDBPath(const QString& path)
{
    QString p = path;
    p.replace(u'.', u',');
    p.replace(u'\\', u'/');
    return p.split(u'/');
}

QString segmentRefusal(const QString& piece)
{
    if (piece.isEmpty())
        return Tx::tr("está vacío");
    for (const QChar c : piece) {
        if (c == u'/' || c == u'\\' || c == u'#' || c == u'$' || c == u'[' || c == u']')
            return Tx::tr("no puede contener el carácter \"%1\"").arg(c);
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return Tx::tr("no puede contener caracteres de control");
    }
    return QString();
}

bool buildPath(std::initializer_list<PathPiece> pieces, QString& path, QString& error)
{
    QStringList parts;
    for (const PathPiece& p : pieces) {
        if (p.outside) {
            const QString why = segmentRefusal(p.text);
            if (!why.isEmpty()) {
                error = Tx::tr("El nombre \"%1\" %2").arg(p.text, why);
                return false;
            }
        }
        parts << p.text;
    }
    path = parts.join(u'/');
    return true;
}

} // namespace korvel
