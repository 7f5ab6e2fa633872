#pragma once
// Start-up cloud steps: the version gate, then (when it left no cloud error) the sign-in.
// Owns the program's cloud client and the main window's cloud operations.
#include "cloud/CloudClient.h"
#include "cloud/CloudRecords.h"
#include <QObject>

class QWidget;

namespace korvel {

struct Context;

class CloudGate : public QObject {
    Q_OBJECT
public:
    CloudGate(Context& ctx, QWidget* window);
    // False: the program must end.
    bool run();

    CloudClient& client() { return client_; }
    CloudRecords& records() { return records_; }

private:
    Context& ctx_;
    QWidget* window_;
    CloudClient client_;
    CloudRecords records_;
};

} // namespace korvel
