#pragma once
// "Guardar plantilla" and "Importar datos de plantilla": the programming screen saved
// as a template file, and a template applied to the screen as if the installer had
// typed it (modified marks, check-column flags, table-replaced colours), for the next
// write to send. Neither sends anything.
#include "core/Tx.h"
#include "tables/TemplateFile.h"
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace korvel {
struct Context;
struct ConfigModel;
}

namespace korvel::tables {

// The panel tab sheet (door or fire-panel tab) of a panel model text; empty for none.
QString pestanyaDeCentral(const QString& central);

class Plantilles {
public:
    // recompta: ncampsModificats from the write engine's count of the marks.
    Plantilles(Context& ctx, QWidget* root, ConfigModel& model, std::function<void()> recompta);

    void MIICrearplantillaClick();
    void MIIImportarPlantillaClick();

    // Checks and applies a template; false when refused (the box has been shown, and
    // nothing changed). `omesos` gets the keys of the lines that could not be applied.
    bool Carrega_dades_fitxer(const LlistaPlantilla& l, QStringList* omesos = nullptr);

    // The panel tab a template of this screen holds: the one of its model line.
    QString pestanyaPlantilla() const;

private:
    void carregaControls(const LlistaPlantilla& l, QStringList& omesos);
    void carregaTaula(const TaulaPlantilla& t, const LlistaPlantilla& l, bool completa, QStringList& omesos);
    QString pestanyaDeCarrega(const QString& model) const;
    QWidget* titol();

    Context& ctx_;
    QWidget* root_;
    ConfigModel& model_;
    std::function<void()> recompta_;
};

// Texts of the boxes.
inline const QString kPlantillaCreada = QString::fromUtf8(Tx::mark("    Plantilla creada correctamente    "));
inline const QString kPlantillaCargada = QString::fromUtf8(Tx::mark("    Plantilla cargada    "));
inline const QString kPlantillaIncorrecta = QString::fromUtf8(Tx::mark("Esta plantilla no es correcta"));
inline const QString kCentralNoCoincideix = QString::fromUtf8(Tx::mark("El tipo de central de la plantilla y del equipo no coinciden"));

} // namespace korvel::tables
