#include "history/HistoricExport.h"
#include "core/Tx.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <xlsxwriter.h>

namespace korvel {

bool ExcelInstallat()
{
#ifdef Q_OS_WIN
    const QSettings ext(QStringLiteral("HKEY_CLASSES_ROOT\\.xlsx"), QSettings::NativeFormat);
    const QString progId = ext.value(QStringLiteral("Default")).toString();
    if (progId.isEmpty())
        return false;
    const QSettings cmd(QStringLiteral("HKEY_CLASSES_ROOT\\") + progId + QStringLiteral("\\shell\\open\\command"),
                        QSettings::NativeFormat);
    return !cmd.value(QStringLiteral("Default")).toString().isEmpty();
#else
    QProcess p;
    p.setProgram(QStringLiteral("xdg-mime"));
    p.setArguments({QStringLiteral("query"), QStringLiteral("default"), kTipusXlsx});
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
           && !QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().isEmpty();
#endif
}

QString nomFitxerHistoric(const QString& identificador, const QDateTime& ara)
{
    QString id = identificador;
    for (QChar& c : id)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_'))
            c = u'_';
    return QStringLiteral("Registro ") + id + u' ' + ara.toString(QStringLiteral("yyyyMMdd-hhmmss"))
           + QStringLiteral(".xlsx");
}

bool escriuLlibreHistoric(const QString& path, const QVector<QStringList>& files, QString* error)
{
    const QByteArray nom = QFile::encodeName(QDir::toNativeSeparators(path));
    lxw_workbook* wb = workbook_new(nom.constData());
    if (!wb) {
        if (error)
            *error = Tx::tr("no se puede crear ") + path;
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* text = workbook_add_format(wb);
    format_set_num_format(text, "@");
    lxw_error err = LXW_NO_ERROR;
    for (int r = 0; r < files.size() && err == LXW_NO_ERROR; ++r) {
        const QStringList& fila = files[r];
        for (int c = 0; c < fila.size() && err == LXW_NO_ERROR; ++c) {
            if (fila[c].isEmpty()) {
                err = worksheet_write_blank(ws, lxw_row_t(r), lxw_col_t(c), text);
            } else {
                const QByteArray utf8 = fila[c].toUtf8();
                err = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), utf8.constData(), text);
            }
        }
    }
    const lxw_error tancat = workbook_close(wb);   // frees the workbook in any case
    if (err == LXW_NO_ERROR)
        err = tancat;
    if (err != LXW_NO_ERROR) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(err));
        QFile::remove(path);
        return false;
    }
    return true;
}

bool obreAmbAplicacio(const QString& path)
{
    const QString absolut = QFileInfo(path).absoluteFilePath();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(absolut)))
        return true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Platforms without desktop services (offscreen, minimal): the desktop's opener itself.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {absolut});
#else
    return false;
#endif
}

} // namespace korvel
