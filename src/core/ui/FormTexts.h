#pragma once
// Design-time texts of windows, as a form loaded from a language module has them.
//
// A window builds its controls with their Spanish texts (marked with Tx::mark) and calls
// carregaFormulari(this) at the end of its constructor. The loader keeps the Spanish
// source of every marked text it finds under the window (labels, buttons, check boxes,
// group boxes, menus and actions, tool tips, window titles, tab captions, combo-box items,
// list items and grid headers) and shows it in the current language. After a language
// switch, recarregaFormularis() shows those texts again in the new language, as a reloaded
// form would: a design-time text changed by the program since goes back to its design
// value. Texts that are not marked (device data, names, numbers) are never touched.
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace korvel {

// Loads the controls under `root` not loaded yet.
void carregaFormulari(QWidget* root);
// Every window of the application.
void recarregaFormularis();

// A design-time text built in code (joined from parts, numbered, a list of items...):
// `apply` sets it now and again after every language switch, while `owner` lives.
void textDeFormulari(QObject* owner, std::function<void()> apply);

// True when `source` is a text of the language modules.
bool esTextMarcat(const QString& source);

} // namespace korvel
