#pragma once
// Small operations shared across the program: hexadecimal parsing, time zones, the
// address validators, the key filters' rule, the resolution pad and the internet check.
// The controls' side of them is in core/ui/WidgetHelpers.h.
#include <QChar>
#include <QDateTime>
#include <QString>
#include <functional>

class QObject;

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

// Key filters of the numeric, hexadecimal and telephone edits.
enum class KeyFilter { Numero, Hexa, Telefon };
bool acceptsKey(KeyFilter kind, QChar key);
// Pad for a resolution in dpi: 96 -> 10, 120 -> 20, 144 -> 30, 168 -> 40, else 0.
int dpiPad(int dpi);

// True when url answers over HTTP (any status) within timeoutMs; empty url = false.
bool ConnexioInternet(const QString& url, int timeoutMs = 5000);
// The same check without waiting: `done` gets the answer later, on `context`'s thread
// (never when `context` is gone first).
void ConnexioInternetAsync(const QString& url, QObject* context, std::function<void(bool)> done,
                           int timeoutMs = 5000);

} // namespace korvel
