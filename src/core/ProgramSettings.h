#pragma once
// The program's own settings file, korvel.ini: service endpoints and credentials.
//
// Where: the file named by the environment variable KORVEL_CONFIG when it is set; else
// korvel.ini beside the executable when it exists; else korvel.ini in the user's config
// folder ($XDG_CONFIG_HOME, else ~/.config).
//
// Format: "Key=Value" lines at the top of the file or under [General] (other sections are
// ignored); lines starting with ";" or "#" are comments; a value may be put in double
// quotes. Keys:
//   SettingsPassphrase  16 letters/digits, key of the local settings values
//   InternetCheckUrl    address probed for internet availability
//   DownloadUrl         where a newer program version is downloaded
//   UpdateLinkKey       key of the firmware-update link (10 characters)
//   CloudProjectId, CloudApiKey, CloudDatabaseUrl, CloudAuthUrl, CloudTokenUrl
//   MqttHost, MqttPort (default 1883), MqttUser (default "korvel"), MqttPassword
//   UpdateServerHost, UpdateServerPort (default 5009)
//   MapKey              key of the map service ({key} of MapTileUrl)
//   MapTileUrl          map tile address with {z}, {x}, {y} and optionally {key}; empty: no tiles
// A key that is missing or empty reads as its default, or as empty text.
#include <QHash>
#include <QReadWriteLock>
#include <QString>

namespace korvel {

class ProgramSettings {
public:
    static ProgramSettings& instance();

    QString value(const QString& key) const;
    // Reads the file again (from the same path).
    void reload();
    // Uses this file from now on and reads it; an empty path looks the file up again.
    void setPath(const QString& path);
    QString path() const;

    // The file the lookup above finds (it may not exist).
    static QString findPath();

private:
    ProgramSettings();
    void load();

    mutable QReadWriteLock lock_;
    QString path_;
    QHash<QString, QString> values_;
};

} // namespace korvel
