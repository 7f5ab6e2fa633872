#pragma once
// Windows-1252 ("ANSI") conversion, the code page of the settings values and device payloads.
#include <QByteArray>
#include <QString>

namespace korvel {

// Text to Windows-1252 bytes; a character the code page lacks becomes "?".
QByteArray toAnsi(const QString& text);
// Windows-1252 bytes to text; the five bytes the code page leaves undefined keep their own
// code (U+0081 and so on), as Windows does.
QString fromAnsi(const QByteArray& bytes);

} // namespace korvel
