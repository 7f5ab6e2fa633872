#pragma once
// The unlock panel PBloqueig: shown instead of a protected operation while the
// communicator reports its programming locked. The code typed there goes to the
// communicator, which checks it; nothing of it is kept here.
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace korvel {

struct Context;

// The error text of a programming code shorter than 4 characters.
extern const QString kCodiProgramacioCurt;

class UnlockPanel {
public:
    UnlockPanel(Context& ctx, QWidget* root);
    UnlockPanel(const UnlockPanel&) = delete;
    UnlockPanel& operator=(const UnlockPanel&) = delete;

    // Creates PBloqueig (hidden) in the screen area PPantalles, once.
    void crea();

    // The refusal while the programming lock is on: the status screen in front, the
    // progress off, PBloqueig shown with an empty, focused code field.
    void MostraDesbloqueig();
    void BBDesbloqueigAcceptarClick();
    void BBDesbloqueigCancellarClick();

private:
    Context& ctx_;
    QWidget* root_;
    QObject connexions_;   // receiver of the panel's own connections
    QPointer<QWidget> PBloqueig_;
};

} // namespace korvel
