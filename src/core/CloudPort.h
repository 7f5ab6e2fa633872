#pragma once
// What the status monitor asks of the cloud database: the member text at a path (the
// panels' event lists) and a communicator's action record (the orders sent). The cloud
// records implement it; the app's wiring hands it to the monitor.
#include <QString>

namespace korvel {

class CloudPort {
public:
    virtual ~CloudPort() = default;
    // The member text at a database path; failures in st.ErrorFirebase.
    virtual QString GetSynchRTDB(const QString& path) = 0;
    // Appends a record to the communicator's action list.
    virtual void ActualitzaEventsRTDB(const QString& identificador, const QString& msg, const QString& eventId) = 0;
};

} // namespace korvel
