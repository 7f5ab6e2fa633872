/*
 * Assembles a programming view with its model and template commands, so templates can be built
 * from the screen and applied to it without a main window. The constructor binds the view to the
 * parameter list, clears it and then installs recorders for boxes and file dialogs. The helpers go
 * both ways: linies turns the screen into template lines, aplica feeds lines back, and the static
 * ones pick lines or keys out of the result.
 */
#pragma once
// The programming view bound as the window binds it (parameter numbers, hints, grid
// layouts), with the template commands on it and every box and file dialog recorded.
#include "config/Binding.h"
#include "config/ConfigModel.h"
#include "config/InfoTexts.h"
#include "config/PageResets.h"
#include "config/ProgramacioView.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "tables/FileDialogs.h"
#include "tables/TemplateLoader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <memory>

namespace korvel::test {

// The recorders are installed process-wide, so keep one rig alive at a time: destroying either of
// two would remove the other's recorders.
struct TemplateRig {
    Context ctx;
    ConfigModel model;
    std::unique_ptr<ProgramacioView> view;
    std::unique_ptr<tables::Plantilles> plantilles;
    RecordingMessageDlg boxes;
    tables::RecordingFileDlg dialogs;
    int recomptes = 0;

    TemplateRig()
    {
        view = std::make_unique<ProgramacioView>();
        view->resize(921, 600);
        // The list must be filled before InicialitzaPunters, which receives it to fill
        // model.punters.
        model.Llista_Param = Llegir_parametres();
        InicialitzaPunters(view.get(), model.Llista_Param, model.punters);
        InicialitzaHint(view.get());
        Esborra_param(view.get(), model.data, QString());
        plantilles = std::make_unique<tables::Plantilles>(ctx, view.get(), model, [this] { ++recomptes; });
        // Installed last, so a box or file dialog raised during the setup above would not be
        // recorded.
        setMessageDlgBackend(&boxes);
        tables::setFileDlgBackend(&dialogs);
    }
    ~TemplateRig()
    {
        // The recorders are members, so the global pointers are reset before they are destroyed.
        setMessageDlgBackend(nullptr);
        tables::setFileDlgBackend(nullptr);
    }
    QWidget* w() const { return view.get(); }
    template <class T = QWidget>
    T* find(const char* n) const { return view->findChild<T*>(QLatin1String(n)); }
    QLineEdit* edit(const char* n) const { return find<QLineEdit>(n); }
    QTableWidget* grid(GridId id) const { return findGrid(view.get(), id); }
    // The template of the screen, as lines (panel tab from the model text `central`).
    QStringList linies(bool parcial, const QString& central = QString()) const
    {
        // Built afresh from the view and model on each call, so lines taken before and after an
        // edit can be compared.
        return tables::construeixPlantilla(view.get(), model.punters, model.data, parcial,
                                           tables::pestanyaDeCentral(central)).linies;
    }
    // Lines whose key starts with the prefix.
    static QStringList amb(const QStringList& l, const QString& prefix)
    {
        QStringList out;
        for (const QString& x : l)
            if (x.startsWith(prefix))
                out << x;
        return out;
    }
    // The key ends at the first equals sign: "0102=a=b" gives "0102". Lines without one are
    // dropped; order and duplicates are kept.
    static QStringList claus(const QStringList& l)
    {
        QStringList out;
        for (const QString& x : l)
            if (x.contains(u'='))
                out << x.section(u'=', 0, 0);
        return out;
    }
    // Applies lines as a template.
    bool aplica(const QStringList& linies, QStringList* omesos = nullptr)
    {
        // The lines take the same path as a template file's contents; omesos is handed on as it
        // is, null by default.
        return plantilles->Carrega_dades_fitxer(tables::LlistaPlantilla(linies), omesos);
    }
};

// An unreadable file and an empty one both give an empty array.
inline QByteArray llegeixBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly empties an existing file first, so no old bytes remain after shorter
// content.
inline void escriuBytes(const QString& path, const QByteArray& b)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(b);
}

} // namespace korvel::test
