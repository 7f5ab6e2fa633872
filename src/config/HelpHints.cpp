// Help hints of the configuration controls: base texts (translation context
// "Hints") and InicialitzaHint.
#include "core/NameIndex.h"
#include "config/Binding.h"
#include "config/InfoTexts.h"
#include <QCoreApplication>
#include <QWidget>

namespace korvel {

namespace {

struct EntradaHint {
    QString nom;
    const char* text;   // translation source; empty for texts built in code
    FinalHint final;
};

constexpr FinalHint S = FinalHint::SenseNumero;
constexpr FinalHint N = FinalHint::Numero;

#define H(text) QT_TRANSLATE_NOOP("Hints", text)

// Texts shared by the fire-panel tabs (the first line, the area, is added in code).
const char* const kBauds = H("Velocidad de comunicación con el puerto serie de la Central\r\nParámetro : ");
const char* const kGraella = H("Parámetro, código Contact ID y mensaje a enviar según el fallo producido en la "
                               "Central y teléfonos y e-mails donde enviarlo\r\nParámetro : a partir de ");
const char* const kFitxer = H("Nombre del fichero con el listado de eventos de la Central\r\nParámetro : ");
const char* const kAdreca = H("Dirección de la Central, dos dígitos hexadecimales\r\nParámetro : ");

QList<EntradaHint> construeix()
{
    QList<EntradaHint> t;
    auto a = [&](const char* nom, const char* text, FinalHint f) { t.append({QString::fromLatin1(nom), text, f}); };

    a("CCBPort", H("Puerto USB\r\nPuerto de comunicación de este programa con el circuito Korvel"), S);

    a("EProgEmpresa", H("Identificación\r\nNombre de la empresa instaladora\r\nParámetro : "), N);
    a("EProgInstal", H("Identificación\r\nNombre del instalador\r\nParámetro : "), N);
    a("EProgRef", H("Identificación\r\nReferencia de la instalación\r\nParámetro : "), N);
    a("EProgPassword", H("Identificación\r\nContraseña para acceder al circuito por SMS\r\nParámetro : "), N);
    a("CLBPartsActives", H("Identificación\r\nPartes activas del circuito: GPRS, ADSL, COM y E/S\r\nParámetro : "), N);

    a("ECentral", H("Configuración\r\nModelo de Central conectada al puerto serie"), S);
    a("EMAC", H("Configuración\r\nDirección MAC del circuito"), S);
    a("BBImportarOperadores", H("Configuración\r\nImportar el listado de operadoras desde un fichero"), S);
    a("BBExportarOperadores", H("Configuración\r\nExportar el listado de operadoras a un fichero"), S);
    a("BBGravarPag", H("Configuración\r\nGrabar en el circuito los campos modificados"), S);
    a("ECodiProg", H("Configuración\r\nCódigo de acceso a la programación. Mínimo 6 caracteres  \r\nParámetro : "), N);
    a("CBHora", H("Configuración\r\nUTC, zona horaria de referencia \r\nParámetro : "), N);
    a("EBaudsCom", H("Configuración\r\nVelocidad del puerto de comunicación\r\nParámetro : "), N);
    a("ETempsCom", H("Configuración\r\nTiempo de espera del puerto de comunicación\r\nParámetro : "), N);
    a("EPinSIM", H("Configuración\r\nPIN de la tarjeta SIM\r\nParámetro : "), N);
    a("EProgTel", H("Configuración\r\nNúmero de teléfono de la tarjeta SIM\r\nParámetro : "), N);
    a("SGOperadores", H("Configuración\r\nOperadoras GPRS: nombre, APN, usuario y contraseña\r\nParámetro : a partir de "), N);
    a("SGCra", H("Configuración\r\nEnviar a la App el código Contact ID que se envía a la CRA\r\nParámetro : "), N);

    a("CBConfigADSLDHCP", H("Configuración DHCP\r\nDirección IP asignada por el servidor DHCP\r\nParámetro : "), N);
    a("EConfigADSLIP", H("Configuración DHCP\r\nDirección IP fija del circuito\r\nParámetro : "), N);
    a("EConfigADSLGateway", H("Configuración DHCP\r\nPuerta de enlace\r\nParámetro : "), N);
    a("EConfigADSLSubMask", H("Configuración DHCP\r\nMáscara de subred\r\nParámetro : "), N);
    a("EConfigADSLDNS", H("Configuración DHCP\r\nServidor DNS primario\r\nParámetro : "), N);
    a("EConfigADSLDNS2", H("Configuración DHCP\r\nServidor DNS secundario\r\nParámetro : "), N);

    a("ETelSMS1", H("Configuración del software\r\nTeléfono 1 al que se envían los SMS\r\nParámetro : "), N);
    a("ETelSMS2", H("Configuración del software\r\nTeléfono 2 al que se envían los SMS\r\nParámetro : "), N);
    a("ETelSMS3", H("Configuración del software\r\nTeléfono 3 al que se envían los SMS\r\nParámetro : "), N);
    a("ETelSMS4", H("Configuración del software\r\nTeléfono 4 al que se envían los SMS\r\nParámetro : "), N);
    a("EEmail1", H("Configuración del software\r\nDirección 1 a la que se envían los e-mails\r\nParámetro : "), N);
    a("EEmail2", H("Configuración del software\r\nDirección 2 a la que se envían los e-mails\r\nParámetro : "), N);
    a("EEmail3", H("Configuración del software\r\nDirección 3 a la que se envían los e-mails\r\nParámetro : "), N);
    a("EEmail4", H("Configuración del software\r\nDirección 4 a la que se envían los e-mails\r\nParámetro : "), N);
    a("EEMailSMTP", H("Configuración del software\r\nServidor SMTP de correo saliente\r\nParámetro : "), N);
    a("EEMailUser", H("Configuración del software\r\nUsuario del servidor de correo\r\nParámetro : "), N);
    a("EEMailPassword", H("Configuración del software\r\nContraseña del servidor de correo\r\nParámetro : "), N);
    a("EEMailEnviarA", H("Configuración del software\r\nRemitente de los e-mails\r\nParámetro : "), N);
    a("EEmailSubject", H("Configuración del software\r\nAsunto de los e-mails\r\nParámetro : "), N);
    a("EEmailPort", H("Configuración del software\r\nPuerto del servidor de correo\r\nParámetro : "), N);
    a("EApp1", H("Configuración del software\r\nUsuario 1 de la App\r\nParámetro : "), N);
    a("EApp2", H("Configuración del software\r\nUsuario 2 de la App\r\nParámetro : "), N);
    a("EApp3", H("Configuración del software\r\nUsuario 3 de la App\r\nParámetro : "), N);
    a("EApp4", H("Configuración del software\r\nUsuario 4 de la App\r\nParámetro : "), N);

    a("EIPCra11", H("Configuración del software. Transmisión por IP\r\nDirección IP principal de la CRA 1\r\nParámetro : "), N);
    a("EIPCra12", H("Configuración del software. Transmisión por IP\r\nDirección IP secundaria de la CRA 1\r\nParámetro : "), N);
    a("EPortCRA11", H("Configuración del software. Transmisión por IP\r\nPuerto principal de la CRA 1\r\nParámetro : "), N);
    a("EPortCRA12", H("Configuración del software. Transmisión por IP\r\nPuerto secundario de la CRA 1\r\nParámetro : "), N);
    a("EIPCra21", H("Configuración del software. Transmisión por IP\r\nDirección IP principal de la CRA 2\r\nParámetro : "), N);
    a("EIPCra22", H("Configuración del software. Transmisión por IP\r\nDirección IP secundaria de la CRA 2\r\nParámetro : "), N);
    a("EPortCRA21", H("Configuración del software. Transmisión por IP\r\nPuerto principal de la CRA 2\r\nParámetro : "), N);
    a("EPortCRA22", H("Configuración del software. Transmisión por IP\r\nPuerto secundario de la CRA 2\r\nParámetro : "), N);
    a("EAbonatCra11", H("Configuración del software. Transmisión por IP\r\nAbonado principal en la CRA 1\r\nParámetro : "), N);
    a("EAbonatCra12", H("Configuración del software. Transmisión por IP\r\nAbonado secundario en la CRA 1\r\nParámetro : "), N);
    a("EAbonatCra21", H("Configuración del software. Transmisión por IP\r\nAbonado principal en la CRA 2\r\nParámetro : "), N);
    a("EAbonatCra22", H("Configuración del software. Transmisión por IP\r\nAbonado secundario en la CRA 2\r\nParámetro : "), N);
    a("EPollingCRA1", H("Configuración del software. Transmisión por IP\r\nTiempo de polling con la CRA, en minutos\r\nParámetro : "), N);
    a("CBHexaCra", H("Configuración del software. Transmisión por IP\r\nCódigos enviados a la CRA en hexadecimal\r\nParámetro : "), N);

    a("SGEntrades", H("Usuario\r\nAlias, tiempos de disparo y restauración y tipo de contacto de las entradas\r\nParámetro : a partir de "), N);
    a("SGEntradesOpc", H("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensajes de las entradas\r\nParámetro : a partir de "), N);
    a("SGSortidesTemps", H("Usuario\r\nAlias y tiempos de las salidas\r\nParámetro : a partir de "), N);
    a("SGSortidesOpc", H("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensajes de las salidas\r\nParámetro : a partir de "), N);
    a("SGSortides", H("Usuario\r\nCausas que activan cada salida\r\nParámetro : a partir de "), N);
    a("SGSortidesEnt", H("Usuario\r\nEntradas que activan cada salida\r\nParámetro : a partir de "), N);
    a("SGTest", H("Usuario\r\nAlias, periodo y hora del test\r\nParámetro : "), N);
    a("SGTestOpc", H("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensaje del test\r\nParámetro : "), N);
    a("SGTamper", H("Usuario\r\nAlias, niveles y tiempos del tamper\r\nParámetro : "), N);
    a("SGTamperOpc", H("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensajes del tamper\r\nParámetro : "), N);
    a("SGAlim", H("Usuario\r\nAlias, niveles y tiempos de la alimentación\r\nParámetro : "), N);
    a("SGAlimOpc", H("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensajes de la alimentación\r\nParámetro : "), N);
    a("SGPerduaCOM", H("Usuario\r\nAvisos de pérdida y recuperación de las comunicaciones\r\nParámetro : a partir de "), N);
    a("SGInici", H("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensaje de inicio del circuito\r\nParámetro : "), N);

    a("SGCentralAgui", H("Central Aguilera\r\nCódigo Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo\r\nParámetro : a partir de "), N);
    a("EImportarFitxer", H("Central Aguilera\r\nNombre del fichero con el listado de zonas\r\nParámetro : "), N);
    a("EBaudsAgui", H("Central Aguilera\r\nVelocidad de comunicación con el puerto serie de la Central\r\nParámetro : "), N);
    a("SGLlistatZonesAgui", H("Central Aguilera\r\nCódigo Contact ID y nombre de cada zona\r\nParámetro : a partir de "), N);
    a("BBImportarFitxer", H("Central Aguilera\r\nImportar el listado de zonas desde un fichero"), S);
    a("BBExportarFitxer", H("Central Aguilera\r\nExportar el listado de zonas a un fichero"), S);

    a("SGCentralBC600", H("Central BC600\r\nParámetro, código Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo\r\nParámetro : a partir de "), N);
    a("EImportarFitxerBC600", H("Central BC600\r\nNombre del fichero con el listado de eventos de la Central\r\nParámetro : "), N);
    a("EBaudsBC600", H("Central BC600\r\nVelocidad de comunicación con el puerto serie de la Central\r\nParámetro : "), N);
    a("SGBCApp", H("Central BC600\r\nEnviar a la App el código Contact ID del listado de eventos\r\nParámetro : "), N);

    // Door buttons: their texts are put together in code.
    for (int k = 1; k <= 4; ++k) {
        const QString n = QString::number(k);
        t.append({QStringLiteral("SGBoto") + n, nullptr, FinalHint::PortaGraella});
        t.append({QStringLiteral("EAliesB") + n, nullptr, N});
        t.append({QStringLiteral("ETActivantB") + n, nullptr, N});
        t.append({QStringLiteral("ETActivatB") + n, nullptr, N});
        t.append({QStringLiteral("ETDesactivantB") + n, nullptr, N});
    }

    a("BBLlistatBusca", H("Botón de busqueda\r\nBuscar los circuitos de la cuenta según empresa, instalador y referencia"), S);
    a("BBProg", H("Botón Prog\r\nMostrar y leer la programación del circuito"), S);
    a("BBLlegirEstat", H("Botón ESTADO\r\nMostrar el estado del circuito"), S);
    a("EBidiIP", H("Configuración bidireccional\r\nDirección IP del programa de la Central"), S);
    a("EBidiPort", H("Configuración bidireccional\r\nPuerto del programa de la Central"), S);
    return t;
}

// Fire-panel tabs: (area, baud edit, event grid, file edit, address edit); empty
// names are left out. Texts end with the number.
struct HintCentral {
    const char* area;
    const char* bauds;
    const char* graella;
    const char* fitxer;
    const char* adreca;
};

const HintCentral kCentrals[] = {
    {H("Central"), "EBaudsCofem", "SGCentralCofem", "EImportarFitxerCofem", "EAdrecaCofem"},
    {H("Central"), "EBaudsUrano", "SGCentralUrano", "", ""},
    {H("Central Avenar Bosch"), "EBaudsAvenarBosch", "SGCentralAvenarBosch", "EImportarFitxerAvenarBosch", ""},
    {H("Central Syncro"), "EBaudsSyncro", "SGCentralSyncro", "EImportarFitxerSyncro", ""},
    {H("Central"), "EBaudsSupra", "SGCentralSupra", "EImportarFitxerSupra", ""},
    {H("Central Cofem-A"), "EBaudsZafir", "SGCentralZafir", "EImportarFitxerZafir", "EAdrecaZafir"},
    {H("Central AD300"), "EBaudsAD300", "SGCentralAD300", "EImportarFitxerAD300", "EAdrAD300"},
    {H("Central"), "EBaudsID3000", "SGCentralID3000", "EImportarFitxerID3000", "EAdrID3000"},
    {H("Central"), "EBaudsDetnovCCD", "SGCentralDetnovCCD", "EImportarFitxerDetnovCCD", ""},
    {H("Central"), "EBaudsDetnov", "", "", ""},
    {H("Central AD600"), "EBaudsAD600", "SGCentralAD600", "EImportarFitxerAD600", "EAdrAD600"},
    {H("Central C-TEC XFP"), "EBaudsCtec", "SGCentralCtec", "EImportarFitxerCtec", "EAdrCtec"},
    {H("Central MA2000"), "EBaudsMA2000", "SGCentralMA2000", "EImportarFitxerMA2000", "EAdrMA2000"},
    {H("Central JadeBird"), "EBaudsJadeBird", "SGCentralJadeBird", "EImportarFitxerJadeBird", "EAdrJadeBird"},
};

const char* const kJadeBird[][2] = {
    {"IJadeBirdReset", H("Reset a la Central desde PC")},
    {"IJadeBirdSilenBuz", H("Silenciar zumbador desde PC")},
    {"IJadeBirdSilenSir", H("Silenciar sirena desde PC")},
};

#undef H

QString tr(const char* s)
{
    return QCoreApplication::translate("Hints", s);
}

QString textPorta(const QString& nom)
{
    const QString k = nom.right(1);
    if (nom.startsWith(QLatin1String("SGBoto")))
        return tr("Accesos\r\nFuncionamiento del botón ") + k + QLatin1Char(' ')
               + tr("Salida que se activa, condición de entrada, tiempo de la entrada y tiempo de desactivación de la salida\r\nParámetro : a partir de ");
    if (nom.startsWith(QLatin1String("EAliesB")))
        return tr("Accesos\r\nNombre descriptivo del botón ") + k + QStringLiteral(" \r\n") + tr("Parámetro : ");
    if (nom.startsWith(QLatin1String("ETActivantB")))
        return tr(" Accesos\r\nTiempo que está abriéndose, botón ") + k + QStringLiteral(" \r\n") + tr("Parámetro : ");
    if (nom.startsWith(QLatin1String("ETActivatB")))
        return tr(" Accesos\r\nTiempo que está abierto, botón ") + k + QStringLiteral(" \r\n") + tr("Parámetro : ");
    return tr(" Accesos\r\nTiempo que está cerrándose, botón ") + k + QStringLiteral(" \r\n") + tr("Parámetro : ");
}

// Every (control, base text, ending) in the order the hints are set.
QList<EntradaHint> entrades()
{
    static const QList<EntradaHint> fixes = construeix();
    QList<EntradaHint> r = fixes;
    for (const HintCentral& c : kCentrals) {
        for (const auto& [nom, peca] : {std::pair{c.bauds, kBauds}, std::pair{c.graella, kGraella},
                                         std::pair{c.fitxer, kFitxer}, std::pair{c.adreca, kAdreca}})
            if (*nom)
                r.append({QString::fromLatin1(nom), nullptr, N});
    }
    for (const auto& j : kJadeBird)
        r.append({QString::fromLatin1(j[0]), j[1], S});
    return r;
}

QString textBase(const EntradaHint& e)
{
    if (e.text)
        return tr(e.text);
    for (const HintCentral& c : kCentrals) {
        const QString area = tr(c.area) + QStringLiteral("\r\n");
        if (e.nom == QLatin1String(c.bauds))
            return area + tr(kBauds);
        if (e.nom == QLatin1String(c.graella))
            return area + tr(kGraella);
        if (e.nom == QLatin1String(c.fitxer))
            return area + tr(kFitxer);
        if (e.nom == QLatin1String(c.adreca) && *c.adreca)
            return area + tr(kAdreca);
    }
    return textPorta(e.nom);
}

} // namespace

QStringList nomsAmbHint()
{
    QStringList l;
    for (const EntradaHint& e : entrades())
        l << e.nom;
    return l;
}

void InicialitzaHint(QWidget* root)
{
    if (!root)
        return;
    for (const EntradaHint& e : entrades()) {
        QWidget* w = troba<QWidget>(root, e.nom);
        if (!w)
            continue;
        setHint(w, textHint(textBase(e), e.final, Tag(w)));
    }
}

} // namespace korvel
