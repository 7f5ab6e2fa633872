#include "core/LocalSettings.h"
#include "core/ProgramSettings.h"
#include "core/SettingsCipher.h"

#include <QDir>
#include <QHostAddress>
#include <QHostInfo>
#include <QSysInfo>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace korvel {

namespace {

const QString kDefaultPort = QStringLiteral("COM1");
const QString kDefaultBidiPort = QStringLiteral("2021");
const QString kDefaultIdioma = QStringLiteral("SPANISH");

// The platform's calls take a buffer of 51 characters and fail on a longer name.
QString fitsBuffer(const QString& s)
{
    return s.size() <= 50 ? s : QString();
}

QString userName()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
#endif
}

} // namespace

std::unique_ptr<QSettings> openLocalSettings()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + kLocalSettingsKey,
                                       QSettings::NativeFormat);
#else
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::home().filePath(QStringLiteral(".config"));
    QDir().mkpath(config);
    return std::make_unique<QSettings>(QDir(config).filePath(kLocalSettingsKey + QStringLiteral(".conf")),
                                       QSettings::IniFormat);
#endif
}

QString settingsPassphrase()
{
    return ProgramSettings::instance().value(QStringLiteral("SettingsPassphrase"));
}

bool LLegirConfigInicial(State& st, QSettings& s)
{
    const QString clau = settingsPassphrase();
    const QString titol = titolPrograma();

    st.encrip = true;
    const QVariant reg1 = s.value(QStringLiteral("REG1"), EncriptarCadenaAes(titol, clau));
    if (reg1.typeId() == QMetaType::QString)
        st.Titol = DesencriptarCadenaAes(reg1.toString(), clau);
    else
        st.encrip = false;
    if (st.Titol != titol)
        st.Titol = titol;

    struct Item {
        const char* nom;
        QString* valor;
        QString defecte;
    };
    const Item items[] = {
        {"REG3", &st.EmpresaEmail, QString()},
        {"REG4", &st.EmpresaPassword, QString()},
        {"REG5", &st.CodiReg, QString()},
        {"REG2", &st.ComUSB, QString()},
        {"REG6", &st.BidiIP, st.dadesPC.IP},
        {"REG7", &st.BidiPort, kDefaultBidiPort},
        {"REG8", &st.Idioma, kDefaultIdioma},
    };
    for (const Item& it : items) {
        const QString nom = QString::fromLatin1(it.nom);
        if (st.encrip)
            *it.valor = DesencriptarCadenaAes(s.value(nom, EncriptarCadenaAes(it.defecte, clau)).toString(), clau);
        else
            *it.valor = s.value(nom, it.defecte).toString();
    }

    st.EmpresaNom.clear();
    st.EmpresaInstal.clear();
    st.EmpresaRef.clear();
    st.EmpresaClau.clear();
    st.EmpresaNickname.clear();

    if (st.ComUSB.isEmpty()) {
        st.ComUSB = kDefaultPort;
        return false;
    }
    return true;
}

bool GuardarConfigInicial(const State& st, QSettings& s)
{
    if (!s.isWritable())
        return false;
    const QString clau = settingsPassphrase();
    const std::pair<const char*, const QString*> values[] = {
        {"REG1", &st.Titol},        {"REG2", &st.ComUSB},          {"REG3", &st.EmpresaEmail},
        {"REG4", &st.EmpresaPassword}, {"REG5", &st.CodiReg},      {"REG6", &st.BidiIP},
        {"REG7", &st.BidiPort},     {"REG8", &st.Idioma},
    };
    for (const auto& [nom, valor] : values)
        s.setValue(QString::fromLatin1(nom), EncriptarCadenaAes(*valor, clau));
    s.sync();
    return s.status() != QSettings::AccessError;
}

bool carregarConfigInicial(State& st, QSettings& s)
{
    if (LLegirConfigInicial(st, s))
        return true;
    if (!GuardarConfigInicial(st, s))
        return false;
    return LLegirConfigInicial(st, s);
}

bool GuardarValorXifrat(QSettings& s, const QString& nom, const QString& valor)
{
    if (!s.isWritable())
        return false;
    s.setValue(nom, EncriptarCadenaAes(valor, settingsPassphrase()));
    s.sync();
    return s.status() != QSettings::AccessError;
}

TDadesPC ObtenirDadesPC()
{
    TDadesPC d;
    d.nom = fitsBuffer(QSysInfo::machineHostName());
    d.usuari = fitsBuffer(userName());
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            d.IP = a.toString();
            break;
        }
    }
    return d;
}

} // namespace korvel
