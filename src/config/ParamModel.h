#pragma once
// Parameter model: the firmware's parameter header (resource PARAM) parsed into the
// ordered mnemonic -> id list Llista_Param.
#include <QList>
#include <QString>

namespace korvel {

struct ParellNomValor {
    QString nom;
    QString valor;
};

// Ordered list of name/value texts, duplicates kept. Lookup by name ignores letter
// case and returns the value of the first matching pair, or an empty text.
class LlistaNomValor {
public:
    void append(const QString& nom, const QString& valor) { parells_.append({nom, valor}); }
    void clear() { parells_.clear(); }
    int count() const { return int(parells_.size()); }
    bool isEmpty() const { return parells_.isEmpty(); }
    const ParellNomValor& at(int i) const { return parells_.at(i); }
    const QList<ParellNomValor>& parells() const { return parells_; }

    QString value(const QString& nom) const;
    // Index of the first pair named nom (letter case ignored), or -1.
    int indexOf(const QString& nom) const;
    bool contains(const QString& nom) const { return indexOf(nom) >= 0; }

private:
    QList<ParellNomValor> parells_;
};

// Text lines of a header: CR LF, LF or CR each end a line.
QStringList liniesText(const QString& text);

// Parses a parameter header text. Every line holding a blank followed by "_" gives
// one pair: the name is the text between its first and second "_" (trimmed); the
// value is the text after the second "_" from its fourth character up to the first
// TAB (trimmed), empty when that text has no TAB.
LlistaNomValor parseParam(const QString& text);

// Loads an embedded text resource (ISO-8859-1) by name, letter case ignored
// ("Param" finds ":/PARAM"). False when there is no such resource.
bool carregaRecursText(const QString& nom, QString& text);

// Llegir_parametres: a new Llista_Param from the resource PARAM. When the resource is
// missing the list is empty and ok (if given) is false.
LlistaNomValor Llegir_parametres(bool* ok = nullptr);

} // namespace korvel
