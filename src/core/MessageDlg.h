#pragma once
// Message boxes with custom button captions, and their self-closing kin. Everything
// goes through one replaceable object so tests can observe and answer boxes.
#include "core/Tx.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace korvel {

enum class DlgType { Warning, Error, Information, Confirmation, Custom };

// The buttons of a box, with the values of Qt's standard buttons; a box answers with the
// button pressed.
enum DlgButton : int {
    mbOk = 0x00000400,
    mbYes = 0x00004000,
    mbNo = 0x00010000,
    mbClose = 0x00200000,
    mbCancel = 0x00400000,
};
using DlgButtons = int;   // DlgButton values or-ed together

// The buttons of a set in the order their custom captions name them: Yes, No, Ok, Cancel,
// Close (the first caption captions the first of these the box has, and so on).
std::vector<DlgButton> captionOrder(DlgButtons buttons);

// Result of a box closed without a button (by its timer or the window's close).
constexpr int mrClose = -1;

struct DlgRequest {
    QString titol;
    QString msg;
    DlgType type = DlgType::Information;
    DlgButtons buttons = mbOk;
    QStringList captions;
    int seconds = 0;     // 0: stays until answered
};

class MessageDlgBackend {
public:
    virtual ~MessageDlgBackend() = default;
    virtual int show(const DlgRequest& r) = 0;
};

// Tests: records every box and answers with a queued result (default: the box's close).
class RecordingMessageDlg : public MessageDlgBackend {
public:
    int show(const DlgRequest& r) override;
    std::vector<DlgRequest> shown;
    std::vector<int> answers;
    int count(const QString& fragment) const;
};

// The program's boxes (core/ui/QtMessageDlg.h installs the real ones at start). Without
// them a box is written on standard error and answered at once with mrClose.
void setDefaultMessageDlgBackend(MessageDlgBackend* backend);
void setMessageDlgBackend(MessageDlgBackend* backend);   // nullptr restores the program's boxes
MessageDlgBackend& messageDlgBackend();

int ElMeuMessageDlg(const QString& titol, const QString& msg, DlgType type,
                    DlgButtons buttons, const QStringList& captions);
int ElMeuMessageDlgTemps(const QString& titol, const QString& msg, DlgType type,
                         DlgButtons buttons, const QStringList& captions, int temps);

// The boxes translate their title, text and captions: these go in as they stand.
inline const QString kTitolAtencio = QString::fromUtf8(Tx::mark("¡ ATENCIÓN !"));
inline const QString kAceptar = QString::fromUtf8(Tx::mark("    Aceptar   "));
inline const QString kCerrar = QString::fromUtf8(Tx::mark("    Cerrar   "));

} // namespace korvel
