#pragma once
// The controls' side of the shared operations: the address edits' exit handlers, the key
// filters on edits, text width and the new-version dialog.
#include "core/Helpers.h"
#include <QDialog>
#include <QFont>
#include <functional>

class QLineEdit;

namespace korvel {

// Exit handlers: a non-empty text that fails its validator gets a warning box and the
// focus goes back to the edit.
void EditIPExit(QLineEdit* edit);
void EEmailExit(QLineEdit* edit);

// Runs handler(edit) whenever the edit loses the focus to another control of the
// program (not when the window itself is deactivated).
void installExitHandler(QLineEdit* edit, void (*handler)(QLineEdit*));

// Installs the filter on the edit: rejected characters never reach it. Navigation
// and shortcut keys (keys without printable text) pass.
void installKeyFilter(QLineEdit* edit, KeyFilter kind);
inline void NumeroKeyPress(QLineEdit* edit) { installKeyFilter(edit, KeyFilter::Numero); }
inline void HexaKeyPress(QLineEdit* edit) { installKeyFilter(edit, KeyFilter::Hexa); }
inline void TelefonKeyPress(QLineEdit* edit) { installKeyFilter(edit, KeyFilter::Telefon); }

// Pixel width of text in font plus the pad of the screen resolution.
int GetWidthText(const QString& text, const QFont& font);

// New-version dialog: caption "Nueva actualización", title, message and a
// "Descargar ahora" link that opens downloadUrl and ends the program.
void ElMeuMessageDlgHyperlink(const QString& titol, const QString& msg, const QString& downloadUrl);

// The function that shows it; tests replace it (nullptr restores the real dialog).
using HyperlinkDlgFn = std::function<void(const QString& titol, const QString& msg, const QString& url)>;
void setHyperlinkDlgFn(HyperlinkDlgFn fn);

class HyperlinkDialog : public QDialog {
    Q_OBJECT
public:
    HyperlinkDialog(const QString& titol, const QString& msg, const QString& downloadUrl,
                    QWidget* parent = nullptr);
    QString url() const { return url_; }
public slots:
    // The link: open the download page and end the program.
    void TaskDialogHyperlinkClicked();
private:
    QString url_;
};

} // namespace korvel
