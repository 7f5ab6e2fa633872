#pragma once
// Turns SIGTERM and SIGINT into a Qt signal on the main thread, so a stopped program
// closes as when its window is closed. The handlers only write a byte to a pipe.
#include <QObject>

class QSocketNotifier;

namespace korvel {

class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;
    bool actiu() const { return notifier_ != nullptr; }

signals:
    void stopRequested(int signum);

private:
    void llegeix();
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace korvel
