#include "doors/AccesCloud.h"
#include "cloud/CloudRecords.h"
#include "core/AvisLectura.h"
#include "core/Context.h"
#include "core/Tx.h"

namespace korvel::acces {

QString cami(std::initializer_list<PathPiece> pieces)
{
    QString path, error;
    return buildPath(pieces, path, error) ? path : QString();
}

bool llegeix(Context& ctx, CloudRecords& rec, const QString& path, JValue& out)
{
    out = JValue();
    if (path.isEmpty()) {   // a refused piece: no request
        ctx.st.ErrorFirebase = Tx::tr("Error de conexión con el servidor\r");
        return false;
    }
    if (!rec.llegeixNode(path, {}, out))
        return false;
    lecturaNuvolCorrecta(ctx.st);
    return true;
}

namespace {

// Whether a write may go out: a path, and the database open.
bool preparaEscriptura(CloudRecords& rec, const QString& path, QString& error)
{
    if (path.isEmpty()) {
        error = QStringLiteral("Invalid path");
        return false;
    }
    if (!rec.CheckAndCreateRealTimeDBClass()) {
        error = Tx::tr("Error de acceso a RealTime DataBase");
        return false;
    }
    return true;
}

} // namespace

bool modifica(CloudRecords& rec, const QString& path, const JValue& object, QString& error)
{
    if (!preparaEscriptura(rec, path, error))
        return false;
    return rec.client().patch(GetRTDBPath(path), object, error);
}

bool esborra(CloudRecords& rec, const QString& path, QString& error)
{
    if (!preparaEscriptura(rec, path, error))
        return false;
    return rec.client().remove(GetRTDBPath(path), error);
}

QString textNode(const JValue& v)
{
    if (v.kind == JValue::Null || v.kind == JValue::Object || v.kind == JValue::Array)
        return QString();
    return QString(v.text).remove(u'"');
}

} // namespace korvel::acces
