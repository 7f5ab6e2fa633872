#include "tables/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace korvel::tables {

namespace {
FileDlgBackend* g_backend = nullptr;
}

QString QtFileDlgBackend::show(const FileDlgRequest& r)
{
    QFileDialog d(QApplication::activeWindow(), r.titol, QString(), r.filtre);
    d.setObjectName(r.desa ? QStringLiteral("STFDLlistatZones") : QStringLiteral("OTFDLListaZones"));
    d.setDefaultSuffix(QStringLiteral("txt"));
    d.setAcceptMode(r.desa ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(r.desa ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The overwrite question is the program's own.
    d.setOption(QFileDialog::DontConfirmOverwrite, true);
    d.selectFile(QString());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

QString RecordingFileDlg::show(const FileDlgRequest& r)
{
    shown.push_back(r);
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
    QString f = fileDlgBackend().show({desa, titol, filtre});
    if (!f.isEmpty() && desa && QFileInfo(f).suffix().isEmpty())
        f += QStringLiteral(".txt");
    return f;
}

} // namespace korvel::tables
