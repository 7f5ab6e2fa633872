#pragma once
// The two text-file dialogs of the table files, OTFDLListaZones (open) and
// STFDLlistatZones (save), through one replaceable object so tests answer them without
// a modal dialog, as they answer message boxes.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QFileDialog;
class QWidget;

namespace korvel::tables {

struct FileDlgRequest {
    bool desa = false;      // STFDLlistatZones; else OTFDLListaZones
    QString titol;
    QString filtre;         // Qt form: "Listado de eventos (*.txt)"
    QString nom;            // objectName; empty: the table files' dialogs
    QString sufix;          // default extension without the dot; empty: "txt"
};

class FileDlgBackend {
public:
    virtual ~FileDlgBackend() = default;
    // The chosen file with its folder; empty when cancelled.
    virtual QString show(const FileDlgRequest& r) = 0;
};

// Real dialogs: QFileDialog objects with those names, default extension ".txt", opened
// with an empty file name; the open dialog wants an existing file.
class QtFileDlgBackend : public FileDlgBackend {
public:
    QString show(const FileDlgRequest& r) override;
    // The dialog show() runs, not yet shown.
    static std::unique_ptr<QFileDialog> crea(const FileDlgRequest& r, QWidget* parent = nullptr);
};

// Tests: records every dialog and answers with a queued path (default: cancel).
class RecordingFileDlg : public FileDlgBackend {
public:
    QString show(const FileDlgRequest& r) override;
    std::vector<FileDlgRequest> shown;
    QStringList answers;
};

void setFileDlgBackend(FileDlgBackend* backend);   // nullptr restores the Qt backend
FileDlgBackend& fileDlgBackend();

// Shows the dialog and gives the chosen file (".txt" added to a saved name without an
// extension); empty when cancelled.
QString triaFitxer(bool desa, const QString& titol, const QString& filtre);
// The same for another dialog: its objectName and default extension (without the dot).
QString triaFitxer(const FileDlgRequest& r);

} // namespace korvel::tables
