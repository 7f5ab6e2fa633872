#pragma once
// Info texts (resource DEFINFO: info code -> text name), the dictionary of named
// texts in the program's language and the help hints of the configuration controls.
#include "config/ParamModel.h"
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace korvel {

// One named text: its name and its Spanish base text (the translation source).
struct TextAnomenat {
    const char* nom;
    const char* text;
};
// The 196 named texts in their fixed order.
const QList<TextAnomenat>& textsAnomenats();

// NamedResources: text name -> text in the language active when it is asked for
// (translation context "NamedResources"). Names compare with letter case.
class NamedResources {
public:
    NamedResources();
    int count() const { return int(index_.size()); }
    bool contains(const QString& nom) const { return index_.contains(nom); }
    QStringList noms() const;
    // The text of entry Name in the current language; empty (and found false) for a
    // name without an entry.
    QString GetNamedResourceString(const QString& Name, bool* found = nullptr) const;

private:
    QHash<QString, const char*> index_;
};

// CreaTaulaResourceString: a new dictionary with every named text.
NamedResources CreaTaulaResourceString();

// The text of a named entry in the current language, from the program's dictionary
// (what the panel adapters call); empty for an unknown name.
QString GetNamedResourceString(const QString& Name);

// The (info code, text name) pairs of an info-text header, in header order: every
// line holding "#define infoTxt_"; the code is characters 3 to 6 of the text between
// its first two double quotes, the name the text between the second and third.
QList<QPair<QString, QString>> parseDefInfoNoms(const QString& text);

// Llista_DefInfo from an info-text header: (code, text of the name in the current
// language). A name without an entry gives an empty text and is listed in errors.
LlistaNomValor parseDefInfo(const QString& text, const NamedResources& textos,
                            QStringList* errors = nullptr);

// Llegir_DefInfo: CreaTaulaResourceString, then a new Llista_DefInfo from the
// resource DEFINFO. When the resource is missing the list is empty and ok is false.
LlistaNomValor Llegir_DefInfo(bool* ok = nullptr);

// ---- Help hints ------------------------------------------------------------------
// A control's help text (CR LF separated lines) lives in its property "Hint", in the
// current language; its tool tip shows the same text. The property "HintFitxer" keeps
// the same help text in Spanish, as the program's files (templates) write it.
QString Hint(const QObject* o);
QString HintFitxer(const QObject* o);   // "Hint" when the control has no file text
void setHint(QWidget* w, const QString& hint);   // the same text for both
void setHint(QWidget* w, const QString& hint, const QString& hintFitxer);

// How a help text ends.
enum class FinalHint {
    SenseNumero,   // nothing appended
    Numero,        // the control's parameter number ("Tag") in decimal
    PortaGraella   // "40" + hexadecimal of (number - 4000): the door block's first id
};

// The help text of a control given its base text and its parameter number.
QString textHint(const QString& base, FinalHint final, int numero);

// InicialitzaHint: sets the help hint of every control the program describes that
// exists under root (the port list, the configuration controls, the door controls,
// the top buttons, the telecontrol fields and the JadeBird replica buttons).
// Run after the binding: the hints end with the bound numbers.
void InicialitzaHint(QWidget* root);

// Names of the controls InicialitzaHint describes, in its order.
QStringList nomsAmbHint();

} // namespace korvel
