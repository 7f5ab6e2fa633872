#pragma once
// How the readers that go back to the cloud again and again (the replicas' panel event
// lists, the door states) report a failed read: the "ERROR" box with the cloud error, a
// carriage return and "Compruebe la conexión a internet" (8 s) is shown once per outage,
// after the reader has returned, so no decode waits on it. Further failures show none
// until a read has succeeded again.
#include <QString>

namespace korvel {

struct State;

void lecturaNuvolCorrecta(State& st);
// `errorFirebase` is the cloud error of the failed read.
void lecturaNuvolFallada(State& st, const QString& errorFirebase);

} // namespace korvel
