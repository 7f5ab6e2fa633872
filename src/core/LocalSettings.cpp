/*
 * Moves the user's enciphered settings between a QSettings store and State. Two tables pair the
 * stored names with State members, so reading and writing are plain loops. st.configInicial
 * connects them: LLegirConfigInicial notes there what the store held, and GuardarConfigInicial
 * writes only what differs from it or is absent. Reading must therefore come before saving, and
 * st.dadesPC must be filled before reading, as its address serves as a default. Without a usable
 * passphrase no stored value is read or written.
 */
#include "core/LocalSettings.h"
#include "core/ProgramSettings.h"
#include "core/SettingsCipher.h"

#include <QDir>
#include <QFile>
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
    // 50 characters and a terminator fill the 51; a longer name gives an empty string, not a
    // shortened one.
    return s.size() <= 50 ? s : QString();
}

QString userName()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    // The effective user id decides; USER is asked only when that id has no named entry.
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
    // fitxerPrivat creates the file through QFile, which makes no directories, so the path must
    // exist by then.
    QDir().mkpath(config);
    return std::make_unique<QSettings>(QDir(config).filePath(kLocalSettingsKey + QStringLiteral(".conf")),
                                       QSettings::IniFormat);
#endif
}

QString settingsPassphrase()
{
    return ProgramSettings::instance().value(QStringLiteral("SettingsPassphrase"));
}

bool passphraseUsable()
{
    const QString p = settingsPassphrase();
    if (p.size() != 16)
        return false;
    // The limit of 128 is needed because isLetterOrNumber also accepts accented and non-Latin
    // letters; 16 ASCII characters are exactly 16 bytes in UTF-8.
    for (QChar c : p)
        if (c.unicode() >= 128 || !c.isLetterOrNumber())
            return false;
    return true;
}

namespace {

// Pairs a stored name with a pointer to a State member, used as st.*camp. The order of kValors
// must match the array of defaults in LLegirConfigInicial, which is walked in step with it.
struct Valor {
    const char* nom;
    QString State::*camp;
};
// Reading order; REG1 (the title) is read apart.
const Valor kValors[] = {
    {"REG3", &State::EmpresaEmail}, {"REG4", &State::EmpresaPassword}, {"REG5", &State::CodiReg},
    {"REG2", &State::ComUSB},       {"REG6", &State::BidiIP},          {"REG7", &State::BidiPort},
    {"REG8", &State::Idioma},
};
const Valor kEscriptura[] = {
    {"REG1", &State::Titol},    {"REG2", &State::ComUSB},   {"REG3", &State::EmpresaEmail},
    {"REG4", &State::EmpresaPassword}, {"REG5", &State::CodiReg}, {"REG6", &State::BidiIP},
    {"REG7", &State::BidiPort}, {"REG8", &State::Idioma},
};

// The store's file is readable by its owner only: it holds the account's password.
void fitxerPrivat(const QSettings& s)
{
    // The registry form has no file whose permissions could be set.
    if (s.format() != QSettings::IniFormat)
        return;
    const QString path = s.fileName();
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.exists()) {
        // created empty, owner-only, before the store writes it (a rewrite keeps the mode)
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            f.close();
        return;
    }
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

bool LLegirConfigInicial(State& st, QSettings& s)
{
    const QString clau = settingsPassphrase();
    const bool usable = passphraseUsable();
    const QString titol = titolPrograma();

    st.encrip = true;
    st.configInicial.clear();
    // A value of another type, or none, reads as its default; a value that does not decode
    // to text reads as empty. Either way it stays as stored until the program changes it.
    auto llegeix = [&](const QString& nom, const QString& defecte) {
        // Returns without a note in configInicial, as for a missing value, so the name counts as
        // not stored.
        if (!usable)
            return defecte;
        const QVariant v = s.value(nom);
        if (!v.isValid())
            return defecte;
        QString valor;
        if (v.typeId() != QMetaType::QString)
            valor = defecte;
        else
            valor = DesxifrarText(v.toString(), clau).value_or(QString());
        // Noting the substitute keeps it equal to the member, so saving alone does not overwrite
        // an entry that could not be read.
        st.configInicial.insert(nom, valor);
        return valor;
    };
    llegeix(QStringLiteral("REG1"), titol);
    st.Titol = titol;   // the stored title never outlives a version change
    // Otherwise a title stored by another version would count as a change at the next save. An
    // absent REG1 stays absent and is written then.
    if (st.configInicial.contains(QStringLiteral("REG1")))
        st.configInicial.insert(QStringLiteral("REG1"), titol);

    // In the order of kValors: REG3, REG4, REG5 and REG2 are empty, then come REG6, REG7 and REG8.
    // The empty default for REG2 is what reveals a missing port below.
    const QString defectes[] = {QString(), QString(), QString(), QString(), st.dadesPC.IP, kDefaultBidiPort,
                                kDefaultIdioma};
    int i = 0;
    for (const Valor& v : kValors)
        st.*v.camp = llegeix(QString::fromLatin1(v.nom), defectes[i++]);

    st.EmpresaNom.clear();
    st.EmpresaInstal.clear();
    st.EmpresaRef.clear();
    st.EmpresaClau.clear();
    st.EmpresaNickname.clear();

    if (st.ComUSB.isEmpty()) {
        st.ComUSB = kDefaultPort;
        // An entry that is present but reads as empty is noted as "COM1", so the save leaves it
        // alone and a second reading returns false again.
        if (st.configInicial.contains(QStringLiteral("REG2")))
            st.configInicial.insert(QStringLiteral("REG2"), kDefaultPort);
        return false;
    }
    return true;
}

void recordaConfigInicial(State& st)
{
    // Names the store did not hold stay absent, so GuardarConfigInicial still writes them.
    for (const Valor& v : kEscriptura) {
        const QString nom = QString::fromLatin1(v.nom);
        if (st.configInicial.contains(nom))
            st.configInicial.insert(nom, st.*v.camp);
    }
}

bool GuardarConfigInicial(State& st, QSettings& s)
{
    if (!passphraseUsable() || !s.isWritable())
        return false;
    const QString clau = settingsPassphrase();
    // With REG2 changed and REG8 absent from the store, for example, just these two are written.
    // An empty list returns true without touching the store.
    QList<const Valor*> canviats;
    for (const Valor& v : kEscriptura) {
        const auto it = st.configInicial.constFind(QString::fromLatin1(v.nom));
        if (it == st.configInicial.constEnd() || *it != st.*v.camp)
            canviats.append(&v);
    }
    if (canviats.isEmpty())
        return true;
    fitxerPrivat(s);
    for (const Valor* v : canviats)
        s.setValue(QString::fromLatin1(v->nom), EncriptarCadenaAes(st.*v->camp, clau));
    s.sync();
    // configInicial is not updated on this path, so the next call tries the same values again.
    if (s.status() == QSettings::AccessError)
        return false;
    for (const Valor* v : canviats)
        st.configInicial.insert(QString::fromLatin1(v->nom), st.*v->camp);
    return true;
}

// On a first start the save writes REG2 as "COM1", so the second reading finds a port and returns
// true.
bool carregarConfigInicial(State& st, QSettings& s)
{
    if (LLegirConfigInicial(st, s))
        return true;
    if (!GuardarConfigInicial(st, s))
        return false;
    return LLegirConfigInicial(st, s);
}

// Leaves State and configInicial alone, so a later GuardarConfigInicial still compares with what
// was noted before.
bool GuardarValorXifrat(QSettings& s, const QString& nom, const QString& valor)
{
    if (!passphraseUsable() || !s.isWritable())
        return false;
    fitxerPrivat(s);
    s.setValue(nom, EncriptarCadenaAes(valor, settingsPassphrase()));
    s.sync();
    return s.status() != QSettings::AccessError;
}

TDadesPC ObtenirDadesPC()
{
    TDadesPC d;
    d.nom = fitsBuffer(QSysInfo::machineHostName());
    d.usuari = fitsBuffer(userName());
    // This lookup blocks until it is answered; a failed one yields no addresses and leaves IP
    // empty.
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
