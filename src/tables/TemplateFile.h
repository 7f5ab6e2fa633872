#pragma once
// The template file (.pla) as pure functions: its lines built from the programming
// screen (bound controls, grids and shadow arrays), and the lookup of its lines by key.
//
// A line is "key=value {description}". Keys are the control's Tag in decimal, or one
// per table row: decimal (Tag + row - 1), "96" + two hex digits, or "40" + the hex
// digits of a door row. Row fields are joined by ";".
#include "config/ConfigData.h"
#include "config/GridTables.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class QWidget;

namespace korvel {
struct Punters;
}

namespace korvel::tables {

inline const QString kPlantillaCompleta = QStringLiteral("PLANTILLA COMPLETA");
inline const QString kPlantillaParcial = QStringLiteral("PLANTILLA PARCIAL");
inline constexpr int kTagCentral = 1590;

enum class ClauPlantilla { Decimal, Hexa, Porta };
// When a loaded table gets the table-replaced colour.
enum class ColorPlantilla { Cap, Completa, Trobada, Sempre };

struct TaulaPlantilla {
    GridId id;
    const char* pestanya;       // tab sheet it belongs to; nullptr: always shown
    ClauPlantilla clau;
    int modDe, modFins;         // the cells that make a row modified
    // Value tokens in field order: "cN" cell N, "sN" shadow entry of check column N;
    // a final ";" ends every field with ";".
    const char* valor;
    const char* buida;          // value of an empty row (skipped); nullptr: none
    bool sencer = false;        // one field: the whole value (not split)
    bool nomesAmbNom = false;   // operators: only rows with a name
    ColorPlantilla color = ColorPlantilla::Cap;
    bool reinicia = false;      // the loader resets the table first (complete template)

    // Column of field i (0-based) and whether it is a check column (shadow token).
    struct Camp {
        int col;
        bool check;
    };
    QVector<Camp> camps() const;
    bool acabaAmbSeparador() const;
};

// Every table in the file's order.
const QVector<TaulaPlantilla>& taulesPlantilla();
const TaulaPlantilla* taulaPlantilla(GridId id);

// Key of data row `row` (from 1) of a table whose Tag is `tag`.
QString clauFila(const TaulaPlantilla& t, int tag, int row);

// Edits left out of a template while their tab sheet is not the shown one.
const QHash<QString, QString>& editsDePestanya();   // edit name -> tab sheet

// ---- Writing ----------------------------------------------------------------------------
struct ResultatPlantilla {
    QStringList linies;
    QString error;      // empty when every line could be built
};

// The lines of a template of the screen under root. `pestanya`: the panel tab sheet the
// template holds (the door or fire-panel tab of the communicator's model); the other
// panel tabs' tables and edits are left out. Reads only.
ResultatPlantilla construeixPlantilla(QWidget* root, const Punters& p, const ConfigData& d, bool parcial,
                                      const QString& pestanya);

// ---- Reading ----------------------------------------------------------------------------
// Lines of a template file, looked up by key.
class LlistaPlantilla {
public:
    explicit LlistaPlantilla(QStringList linies);

    struct Valor {
        QString valor;      // the usable value
        bool ambDescripcio; // the line has " {"
    };
    // The first line with this key (letter case ignored) and a value; nullopt otherwise.
    std::optional<Valor> busca(const QString& clau) const;
    std::optional<Valor> busca(int clau) const { return busca(QString::number(clau)); }

    bool completa() const;
    // The panel model: key 1590's value up to its first "{", trimmed; empty when none.
    QString model() const;
    const QStringList& linies() const { return linies_; }

private:
    QStringList linies_;
    QHash<QString, int> index_;   // upper-case key -> first line with a value
};

// Fields of a row value (split at ";").
QStringList campsFila(const QString& valor, int minim);

} // namespace korvel::tables
