#pragma once
// What the screens show of the link with the communicator: the identification lines and
// absent parts of the status screen, the panel's status view, the link panels and the
// lamps of a live link. It draws what the link supervisor and the remote link tell.
#include "core/LinkSupervisor.h"
#include <QObject>
#include <QStringList>

class QWidget;

namespace korvel {

class LinkScreens : public QObject {
    Q_OBJECT
public:
    // `views`: every panel status view, in the order they are hidden.
    LinkScreens(Context& ctx, QWidget* window, QStringList views, QObject* parent = nullptr);

    void versionReply();
    void extendedVersionReply();
    void panelViewChosen(const VistaCentral& vista);
    void connectionOpening();
    void connectionShown(bool remote);
    void remoteConnecting();
    void remoteLost();
    void panelToFront(const QString& name);

private:
    void amagaVistes();

    Context& ctx_;
    QWidget* window_;
    QStringList views_;
};

} // namespace korvel
