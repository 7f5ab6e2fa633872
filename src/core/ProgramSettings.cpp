/*
 * Parses a small key=value file into a hash and answers lookups from it under a read-write lock.
 * The path is looked up at construction and again when setPath gets an empty one. Reloading swaps
 * the whole table under the write lock, so a reader sees either the old set or the new one.
 */
#include "core/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvel {

namespace {

const QString kFileName = QStringLiteral("korvel.ini");

QString defaultOf(const QString& key)
{
    if (key == QLatin1String("MqttPort"))
        return QStringLiteral("1883");
    if (key == QLatin1String("MqttUser"))
        return QStringLiteral("korvel");
    if (key == QLatin1String("UpdateServerPort"))
        return QStringLiteral("5009");
    return QString();
}

QHash<QString, QString> parseIni(const QByteArray& data)
{
    QHash<QString, QString> out;
    bool inGeneral = true;
    for (const QString& raw : QString::fromUtf8(data).split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        if (line.startsWith(QChar(0xFEFF)))
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inGeneral = line.mid(1, line.size() - 2).trimmed().compare(QLatin1String("General"),
                                                                        Qt::CaseInsensitive) == 0;
            continue;
        }
        // The split is at the first "=", so "A=b=c" gives key "A" and value "b=c". A line without
        // "=" or with nothing before it is skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inGeneral || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // The size test keeps a lone quote, which both starts and ends the text, from being cut.
        // Trimming came earlier, so blanks inside the quotes survive.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        out.insert(key, value);
    }
    return out;
}

} // namespace

ProgramSettings& ProgramSettings::instance()
{
    static ProgramSettings s;
    return s;
}

ProgramSettings::ProgramSettings()
    : path_(findPath())
{
    load();
}

QString ProgramSettings::findPath()
{
    const QString env = qEnvironmentVariable("KORVEL_CONFIG");
    if (!env.isEmpty())
        return env;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(kFileName);
        if (QFileInfo::exists(beside))
            return beside;
    }
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(config).filePath(kFileName);
}

// Takes no lock itself: reload and setPath already hold the write lock when they call it. A file
// that cannot be opened leaves an empty table, so every key reads as its default.
void ProgramSettings::load()
{
    QHash<QString, QString> values;
    QFile f(path_);
    if (f.open(QIODevice::ReadOnly))
        values = parseIni(f.readAll());
    values_ = std::move(values);
}

QString ProgramSettings::value(const QString& key) const
{
    QReadLocker l(&lock_);
    const QString v = values_.value(key);
    // An empty value counts as missing: "MqttPort=" still reads as 1883.
    return v.isEmpty() ? defaultOf(key) : v;
}

void ProgramSettings::reload()
{
    QWriteLocker l(&lock_);
    load();
}

void ProgramSettings::setPath(const QString& path)
{
    QWriteLocker l(&lock_);
    path_ = path.isEmpty() ? findPath() : path;
    load();
}

QString ProgramSettings::path() const
{
    QReadLocker l(&lock_);
    return path_;
}

} // namespace korvel
