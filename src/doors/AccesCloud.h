#pragma once
// Node reads and writes of the door and access lists, as JSON, through the program's
// signed-in cloud client. Paths are built from fixed names and outside pieces (checked by
// the path rule); a refused piece makes no request.
#include "core/CloudPath.h"
#include "cloud/Json.h"
#include <QString>

namespace korvel {

struct Context;
class CloudRecords;

namespace acces {

// Path from pieces; empty when a piece is refused.
QString cami(std::initializer_list<PathPiece> pieces);

// Reads the node (null when missing) through the window's reader. False on a failure:
// st.ErrorFirebase is set (and the title says "sin internet" when the read was made).
bool llegeix(Context& ctx, CloudRecords& rec, const QString& path, JValue& out);
// Patch and delete; false with the failure text in error.
bool modifica(CloudRecords& rec, const QString& path, const JValue& object, QString& error);
bool esborra(CloudRecords& rec, const QString& path, QString& error);

// Text of a scalar node with double quotes removed ("" for null or a container).
QString textNode(const JValue& v);

} // namespace acces
} // namespace korvel
