/*
 * Gives the status views one set of named colours. The fixed ones are constants, shared by the
 * source files that include them; the system ones are functions that read the application palette
 * at each call, so they need a running QApplication and follow a change of theme.
 */
#pragma once
// Colours of the status views.
#include <QApplication>
#include <QColor>
#include <QPalette>

namespace korvel::colors {

inline const QColor black(0x00, 0x00, 0x00);
inline const QColor white(0xFF, 0xFF, 0xFF);
inline const QColor red(0xFF, 0x00, 0x00);
// lime is full green, the value Qt::green has; green below is the darker Qt::darkGreen.
inline const QColor lime(0x00, 0xFF, 0x00);
inline const QColor green(0x00, 0x80, 0x00);
inline const QColor blue(0x00, 0x00, 0xFF);
inline const QColor yellow(0xFF, 0xFF, 0x00);
inline const QColor fuchsia(0xFF, 0x00, 0xFF);
inline const QColor aqua(0x00, 0xFF, 0xFF);
inline const QColor silver(0xC0, 0xC0, 0xC0);
inline const QColor grey(0x80, 0x80, 0x80);
inline const QColor skyBlue(0xA6, 0xCA, 0xF0);
// The value of Qt::gray; grey above equals Qt::darkGray.
inline const QColor mediumGrey(0xA0, 0xA0, 0xA4);
inline const QColor orange(0xFF, 0x80, 0x00);
inline const QColor amber(0xFF, 0xBF, 0x00);
inline const QColor golden(0xFE, 0xD8, 0x01);
// Darker than the usual web olive, 808000.
inline const QColor olive(0x4F, 0x4F, 0x00);
inline const QColor oliveBar(149, 149, 0);
inline const QColor lightBlue(125, 184, 255);     // #7DB8FF
inline const QColor paleBlue(204, 227, 255);
inline const QColor paleRed(255, 176, 176);
inline const QColor paleGreen(170, 255, 170);
inline const QColor bc600Connected(0xC4, 0xE6, 0xF4);
inline const QColor resetGrey(0xDB, 0xDB, 0xDB);
inline const QColor ctecDark(0x32, 0x32, 0x32);
inline const QColor inactiveCaption(0xBF, 0xCD, 0xDB);

// System colours.
inline QColor window() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
inline QColor windowText() { return QApplication::palette().color(QPalette::Active, QPalette::WindowText); }
// Text of the Disabled group, so it matches what greyed-out controls show.
inline QColor grayText() { return QApplication::palette().color(QPalette::Disabled, QPalette::Text); }
inline QColor hotLight() { return QApplication::palette().color(QPalette::Active, QPalette::Link); }
inline QColor buttonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }
inline QColor buttonShadow() { return QApplication::palette().color(QPalette::Active, QPalette::Mid); }

} // namespace korvel::colors
