/*
 * Asks for a file name through a replaceable backend and completes the answer. triaFitxer() sends
 * the request to the installed backend, or to the Qt one when none is set, then adds a missing
 * extension to a name to be saved. An empty string means cancelled all the way through.
 */
#include "tables/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace korvel::tables {

namespace {
// Not owned: whoever installs a backend must keep it alive until another one or nullptr replaces
// it.
FileDlgBackend* g_backend = nullptr;
}

std::unique_ptr<QFileDialog> QtFileDlgBackend::crea(const FileDlgRequest& r, QWidget* parent)
{
    auto d = std::make_unique<QFileDialog>(parent, r.titol, QString(), r.filtre);
    d->setObjectName(!r.nom.isEmpty() ? r.nom
                     : r.desa         ? QStringLiteral("STFDLlistatZones")
                                      : QStringLiteral("OTFDLListaZones"));
    d->setDefaultSuffix(r.sufix.isEmpty() ? QStringLiteral("txt") : r.sufix);
    d->setAcceptMode(r.desa ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(r.desa ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The overwrite question is the program's own.
    d->setOption(QFileDialog::DontConfirmOverwrite, true);
    d->selectFile(QString());
    return d;
}

QString QtFileDlgBackend::show(const FileDlgRequest& r)
{
    const auto d = crea(r, QApplication::activeWindow());
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return {};
    return d->selectedFiles().constFirst();
}

QString RecordingFileDlg::show(const FileDlgRequest& r)
{
    shown.push_back(r);
    // Each answer serves one dialog, in queue order.
    if (answers.isEmpty())
        return {};
    return answers.takeFirst();
}

void setFileDlgBackend(FileDlgBackend* backend)
{
    g_backend = backend;
}

FileDlgBackend& fileDlgBackend()
{
    static QtFileDlgBackend qt;
    return g_backend ? *g_backend : qt;
}

QString triaFitxer(bool desa, const QString& titol, const QString& filtre)
{
    return triaFitxer(FileDlgRequest{desa, titol, filtre, {}, {}});
}

QString triaFitxer(const FileDlgRequest& r)
{
    QString f = fileDlgBackend().show(r);
    // Only a name without any suffix is completed: "zones" becomes "zones.txt", while "zones.v2"
    // already has the suffix "v2" and stays.
    if (!f.isEmpty() && r.desa && QFileInfo(f).suffix().isEmpty())
        f += u'.' + (r.sufix.isEmpty() ? QStringLiteral("txt") : r.sufix);
    return f;
}

} // namespace korvel::tables
