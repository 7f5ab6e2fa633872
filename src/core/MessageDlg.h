#pragma once
// Message boxes with custom button captions, and their self-closing kin. Everything
// goes through one replaceable object so tests can observe and answer boxes.
#include "core/Tx.h"
#include <QString>
#include <QStringList>
#include <QMessageBox>
#include <memory>
#include <vector>

namespace korvel {

enum class DlgType { Warning, Error, Information, Confirmation, Custom };

// Result of a box closed without a button (by its timer or the window's close).
constexpr int mrClose = -1;

struct DlgRequest {
    QString titol;
    QString msg;
    DlgType type = DlgType::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QStringList captions;
    int seconds = 0;     // 0: stays until answered
};

class MessageDlgBackend {
public:
    virtual ~MessageDlgBackend() = default;
    virtual int show(const DlgRequest& r) = 0;
};

// Shows real modal boxes (custom captions, self-closing ones close after their time).
class QtMessageDlgBackend : public MessageDlgBackend {
public:
    int show(const DlgRequest& r) override;
};

// Tests: records every box and answers with a queued result (default: the box's close).
class RecordingMessageDlg : public MessageDlgBackend {
public:
    int show(const DlgRequest& r) override;
    std::vector<DlgRequest> shown;
    std::vector<int> answers;
    int count(const QString& fragment) const;
};

void setMessageDlgBackend(MessageDlgBackend* backend);   // nullptr restores the Qt backend
MessageDlgBackend& messageDlgBackend();

int ElMeuMessageDlg(const QString& titol, const QString& msg, DlgType type,
                    QMessageBox::StandardButtons buttons, const QStringList& captions);
int ElMeuMessageDlgTemps(const QString& titol, const QString& msg, DlgType type,
                         QMessageBox::StandardButtons buttons, const QStringList& captions, int temps);

// The boxes translate their title, text and captions: these go in as they stand.
inline const QString kTitolAtencio = QString::fromUtf8(Tx::mark("¡ ATENCIÓN !"));
inline const QString kAceptar = QString::fromUtf8(Tx::mark("    Aceptar   "));
inline const QString kCerrar = QString::fromUtf8(Tx::mark("    Cerrar   "));

} // namespace korvel
