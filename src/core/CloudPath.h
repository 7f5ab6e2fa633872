#pragma once
// Database paths. One rule everywhere: every "." becomes "," (the database refuses dots in
// keys), every "\" becomes "/", then the text is split on "/".
// Pieces taken from user or device text (company, installer, identifier...) are checked
// before they are joined: an empty piece, or one holding "/", "\", "#", "$", "[", "]" or a
// control character, is refused, so outside text never addresses another node.
#include <QString>
#include <QStringList>

namespace korvel {

QStringList GetRTDBPath(const QString& path);

// Empty when the piece may be used as one path segment; else the reason.
QString segmentRefusal(const QString& piece);

// Joins fixed names and outside pieces with "/". Each entry of `outside` is checked; on a
// refusal returns false and sets error to the text shown to the user.
struct PathPiece {
    QString text;
    bool outside = false;
};
bool buildPath(std::initializer_list<PathPiece> pieces, QString& path, QString& error);

inline PathPiece fixed(const QString& s) { return {s, false}; }
inline PathPiece outside(const QString& s) { return {s, true}; }

} // namespace korvel
