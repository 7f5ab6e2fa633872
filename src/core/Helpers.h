#pragma once
// Small operations shared across the program: hexadecimal parsing, time
// zones, input validators with their exit handlers, key filters, text width, the
// internet check and the new-version dialog.
#include <QChar>
#include <QDateTime>
#include <QDialog>
#include <QFont>
#include <QString>
#include <functional>

class QLineEdit;

namespace korvel {

// Hexadecimal text to integer (32-bit signed accumulator, widened). Any character
// that is not a hexadecimal digit makes the whole result 0.
qint64 Hextoint(const QString& str);

// Drops leading "0" characters but always keeps the last character.
QString TrimLeadingZeros(const QString& s);

// Zone name of a device offset in whole hours; unknown offsets give "Europe/Paris".
QString TexteZonaHoraria(int zonaHoraria);

// The date and time fields of utc, read as UTC, in the given zone (daylight saving
// included). An unknown zone returns the input unchanged.
QDateTime ConvertirHoraLocal(const QDateTime& utc, const QString& zone);

// The date and time fields of utc, read as UTC, in the PC's zone. An invalid input is
// returned unchanged.
QDateTime LocalDateTimeFromUTCDateTime(const QDateTime& utc);

// True when the text holds a dotted IPv4 address somewhere in it.
bool IPIncorrecta(const QString& cadena);
// True when the text is a valid address list (";" or "," separated).
bool EmailInCorrecte(const QString& cadena);

// Exit handlers: a non-empty text that fails its validator gets a warning box and the
// focus goes back to the edit.
void EditIPExit(QLineEdit* edit);
void EEmailExit(QLineEdit* edit);

// Runs handler(edit) whenever the edit loses the focus to another control of the
// program (not when the window itself is deactivated).
void installExitHandler(QLineEdit* edit, void (*handler)(QLineEdit*));

// Key filters of the numeric, hexadecimal and telephone edits.
enum class KeyFilter { Numero, Hexa, Telefon };
bool acceptsKey(KeyFilter kind, QChar key);
// Installs the filter on the edit: rejected characters never reach it. Navigation
// and shortcut keys (keys without printable text) pass.
void installKeyFilter(QLineEdit* edit, KeyFilter kind);
inline void NumeroKeyPress(QLineEdit* edit) { installKeyFilter(edit, KeyFilter::Numero); }
inline void HexaKeyPress(QLineEdit* edit) { installKeyFilter(edit, KeyFilter::Hexa); }
inline void TelefonKeyPress(QLineEdit* edit) { installKeyFilter(edit, KeyFilter::Telefon); }

// Pixel width of text in font plus the pad of the screen resolution.
int GetWidthText(const QString& text, const QFont& font);
// Pad for a resolution in dpi: 96 -> 10, 120 -> 20, 144 -> 30, 168 -> 40, else 0.
int dpiPad(int dpi);

// True when url answers over HTTP (any status) within timeoutMs; empty url = false.
bool ConnexioInternet(const QString& url, int timeoutMs = 5000);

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
