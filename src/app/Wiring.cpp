#include "app/Wiring.h"
#include "config/ConfigReader.h"
#include "core/Session.h"
#include "monitor/StatusParser.h"

namespace korvel {

void wireSession(Session& s, const Engines& e)
{
    if (ConfigReader* r = e.reader) {
        QObject::connect(&s, &Session::dumpLine, &s, [r](const QString& l) { r->Llegir_pantalla(l); });
        QObject::connect(&s, &Session::operatorsLine, &s, [r](const QString& l) { r->Llegir_LlistaOper(l); });
        // The factory restore ends with a full read.
        QObject::connect(&s, &Session::restored, &s, [&s] { s.call(s.hooks.BBLlegirClick); });
    }
    if (StatusParser* p = e.parser)
        QObject::connect(&s, &Session::statusFrame, &s, [p](const QString& f) { p->Llegir_In(f); });
}

} // namespace korvel
