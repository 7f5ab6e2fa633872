// Help hints of the configuration controls: base texts (marked for the language
// modules) and InicialitzaHint.
#include "core/NameIndex.h"
#include "config/Binding.h"
#include "config/InfoTexts.h"
#include "core/Tx.h"
#include <QWidget>

namespace korvel {

namespace {

// One control's hint before its number is added. The text is stored as a bare pointer to the
// marked Spanish source, so an entry holds nothing in a given language and can be kept for the
// whole run. A null text sends textBase to look the control up by its name instead.
struct EntradaHint {
    QString nom;
    const char* text;   // translation source; empty for texts built in code
    // Has to match how the text ends: the Numero texts finish with "Parámetro : " or "a partir de
    // " and a trailing blank, so that the number can follow directly, while the SenseNumero texts
    // have no such line.
    FinalHint final;
};

// Short names that keep the table below to one line per control.
constexpr FinalHint S = FinalHint::SenseNumero;
constexpr FinalHint N = FinalHint::Numero;

// Texts shared by the fire-panel tabs (the first line, the area, is added in code).
const char* const kBauds = Tx::mark("Velocidad de comunicación con el puerto serie de la Central\r\nParámetro : ");
// Ends in "a partir de " because a grid covers a run of parameters and the number given is only
// the first of them. The area line in front is missing here, so this text is never used without
// textBase.
const char* const kGraella = Tx::mark("Parámetro, código Contact ID y mensaje a enviar según el fallo producido en la "
                               "Central y teléfonos y e-mails donde enviarlo\r\nParámetro : a partir de ");
const char* const kFitxer = Tx::mark("Nombre del fichero con el listado de eventos de la Central\r\nParámetro : ");
const char* const kAdreca = Tx::mark("Dirección de la Central, dos dígitos hexadecimales\r\nParámetro : ");

// Builds the part of the list that does not depend on the fire-panel table. The order of the calls
// is the order in which the hints are set and in which nomsAmbHint lists them. Each literal is
// wrapped in Tx::mark where it stands; a text put together at run time could not be marked this
// way.
QList<EntradaHint> construeix()
{
    QList<EntradaHint> t;
    // Keeps the text pointer without copying the characters, so only string literals or other
    // storage that lives as long as the program may be passed: entrades holds the result in a
    // static list.
    auto a = [&](const char* nom, const char* text, FinalHint f) { t.append({QString::fromLatin1(nom), text, f}); };

    // The texts use CR LF between lines, with the area of the screen on the first line, what the
    // control holds next and, for numbered controls, the parameter line last.
    a("CCBPort", Tx::mark("Puerto USB\r\nPuerto de comunicación de este programa con el circuito Korvel"), S);

    a("EProgEmpresa", Tx::mark("Identificación\r\nNombre de la empresa instaladora\r\nParámetro : "), N);
    a("EProgInstal", Tx::mark("Identificación\r\nNombre del instalador\r\nParámetro : "), N);
    a("EProgRef", Tx::mark("Identificación\r\nReferencia de la instalación\r\nParámetro : "), N);
    a("EProgPassword", Tx::mark("Identificación\r\nContraseña para acceder al circuito por SMS\r\nParámetro : "), N);
    a("CLBPartsActives", Tx::mark("Identificación\r\nPartes activas del circuito: GPRS, ADSL, COM y E/S\r\nParámetro : "), N);

    a("ECentral", Tx::mark("Configuración\r\nModelo de Central conectada al puerto serie"), S);
    a("EMAC", Tx::mark("Configuración\r\nDirección MAC del circuito"), S);
    a("BBImportarOperadores", Tx::mark("Configuración\r\nImportar el listado de operadoras desde un fichero"), S);
    a("BBExportarOperadores", Tx::mark("Configuración\r\nExportar el listado de operadoras a un fichero"), S);
    a("BBGravarPag", Tx::mark("Configuración\r\nGrabar en el circuito los campos modificados"), S);
    a("ECodiProg", Tx::mark("Configuración\r\nCódigo de acceso a la programación. Mínimo 6 caracteres  \r\nParámetro : "), N);
    a("CBHora", Tx::mark("Configuración\r\nUTC, zona horaria de referencia \r\nParámetro : "), N);
    a("EBaudsCom", Tx::mark("Configuración\r\nVelocidad del puerto de comunicación\r\nParámetro : "), N);
    a("ETempsCom", Tx::mark("Configuración\r\nTiempo de espera del puerto de comunicación\r\nParámetro : "), N);
    a("EPinSIM", Tx::mark("Configuración\r\nPIN de la tarjeta SIM\r\nParámetro : "), N);
    a("EProgTel", Tx::mark("Configuración\r\nNúmero de teléfono de la tarjeta SIM\r\nParámetro : "), N);
    // A grid with several parameters says "a partir de", as the number that follows is where its
    // run begins. A new grid of that kind should end the same way, with the trailing blank kept.
    a("SGOperadores", Tx::mark("Configuración\r\nOperadoras GPRS: nombre, APN, usuario y contraseña\r\nParámetro : a partir de "), N);
    a("SGCra", Tx::mark("Configuración\r\nEnviar a la App el código Contact ID que se envía a la CRA\r\nParámetro : "), N);

    a("CBConfigADSLDHCP", Tx::mark("Configuración DHCP\r\nDirección IP asignada por el servidor DHCP\r\nParámetro : "), N);
    a("EConfigADSLIP", Tx::mark("Configuración DHCP\r\nDirección IP fija del circuito\r\nParámetro : "), N);
    a("EConfigADSLGateway", Tx::mark("Configuración DHCP\r\nPuerta de enlace\r\nParámetro : "), N);
    a("EConfigADSLSubMask", Tx::mark("Configuración DHCP\r\nMáscara de subred\r\nParámetro : "), N);
    a("EConfigADSLDNS", Tx::mark("Configuración DHCP\r\nServidor DNS primario\r\nParámetro : "), N);
    a("EConfigADSLDNS2", Tx::mark("Configuración DHCP\r\nServidor DNS secundario\r\nParámetro : "), N);

    a("ETelSMS1", Tx::mark("Configuración del software\r\nTeléfono 1 al que se envían los SMS\r\nParámetro : "), N);
    a("ETelSMS2", Tx::mark("Configuración del software\r\nTeléfono 2 al que se envían los SMS\r\nParámetro : "), N);
    a("ETelSMS3", Tx::mark("Configuración del software\r\nTeléfono 3 al que se envían los SMS\r\nParámetro : "), N);
    a("ETelSMS4", Tx::mark("Configuración del software\r\nTeléfono 4 al que se envían los SMS\r\nParámetro : "), N);
    a("EEmail1", Tx::mark("Configuración del software\r\nDirección 1 a la que se envían los e-mails\r\nParámetro : "), N);
    a("EEmail2", Tx::mark("Configuración del software\r\nDirección 2 a la que se envían los e-mails\r\nParámetro : "), N);
    a("EEmail3", Tx::mark("Configuración del software\r\nDirección 3 a la que se envían los e-mails\r\nParámetro : "), N);
    a("EEmail4", Tx::mark("Configuración del software\r\nDirección 4 a la que se envían los e-mails\r\nParámetro : "), N);
    a("EEMailSMTP", Tx::mark("Configuración del software\r\nServidor SMTP de correo saliente\r\nParámetro : "), N);
    a("EEMailUser", Tx::mark("Configuración del software\r\nUsuario del servidor de correo\r\nParámetro : "), N);
    a("EEMailPassword", Tx::mark("Configuración del software\r\nContraseña del servidor de correo\r\nParámetro : "), N);
    a("EEMailEnviarA", Tx::mark("Configuración del software\r\nRemitente de los e-mails\r\nParámetro : "), N);
    a("EEmailSubject", Tx::mark("Configuración del software\r\nAsunto de los e-mails\r\nParámetro : "), N);
    a("EEmailPort", Tx::mark("Configuración del software\r\nPuerto del servidor de correo\r\nParámetro : "), N);
    a("EApp1", Tx::mark("Configuración del software\r\nUsuario 1 de la App\r\nParámetro : "), N);
    a("EApp2", Tx::mark("Configuración del software\r\nUsuario 2 de la App\r\nParámetro : "), N);
    a("EApp3", Tx::mark("Configuración del software\r\nUsuario 3 de la App\r\nParámetro : "), N);
    a("EApp4", Tx::mark("Configuración del software\r\nUsuario 4 de la App\r\nParámetro : "), N);

    a("EIPCra11", Tx::mark("Configuración del software. Transmisión por IP\r\nDirección IP principal de la CRA 1\r\nParámetro : "), N);
    a("EIPCra12", Tx::mark("Configuración del software. Transmisión por IP\r\nDirección IP secundaria de la CRA 1\r\nParámetro : "), N);
    a("EPortCRA11", Tx::mark("Configuración del software. Transmisión por IP\r\nPuerto principal de la CRA 1\r\nParámetro : "), N);
    a("EPortCRA12", Tx::mark("Configuración del software. Transmisión por IP\r\nPuerto secundario de la CRA 1\r\nParámetro : "), N);
    a("EIPCra21", Tx::mark("Configuración del software. Transmisión por IP\r\nDirección IP principal de la CRA 2\r\nParámetro : "), N);
    a("EIPCra22", Tx::mark("Configuración del software. Transmisión por IP\r\nDirección IP secundaria de la CRA 2\r\nParámetro : "), N);
    a("EPortCRA21", Tx::mark("Configuración del software. Transmisión por IP\r\nPuerto principal de la CRA 2\r\nParámetro : "), N);
    a("EPortCRA22", Tx::mark("Configuración del software. Transmisión por IP\r\nPuerto secundario de la CRA 2\r\nParámetro : "), N);
    a("EAbonatCra11", Tx::mark("Configuración del software. Transmisión por IP\r\nAbonado principal en la CRA 1\r\nParámetro : "), N);
    a("EAbonatCra12", Tx::mark("Configuración del software. Transmisión por IP\r\nAbonado secundario en la CRA 1\r\nParámetro : "), N);
    a("EAbonatCra21", Tx::mark("Configuración del software. Transmisión por IP\r\nAbonado principal en la CRA 2\r\nParámetro : "), N);
    a("EAbonatCra22", Tx::mark("Configuración del software. Transmisión por IP\r\nAbonado secundario en la CRA 2\r\nParámetro : "), N);
    a("EPollingCRA1", Tx::mark("Configuración del software. Transmisión por IP\r\nTiempo de polling con la CRA, en minutos\r\nParámetro : "), N);
    a("CBHexaCra", Tx::mark("Configuración del software. Transmisión por IP\r\nCódigos enviados a la CRA en hexadecimal\r\nParámetro : "), N);

    a("SGEntrades", Tx::mark("Usuario\r\nAlias, tiempos de disparo y restauración y tipo de contacto de las entradas\r\nParámetro : a partir de "), N);
    a("SGEntradesOpc", Tx::mark("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensajes de las entradas\r\nParámetro : a partir de "), N);
    a("SGSortidesTemps", Tx::mark("Usuario\r\nAlias y tiempos de las salidas\r\nParámetro : a partir de "), N);
    a("SGSortidesOpc", Tx::mark("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensajes de las salidas\r\nParámetro : a partir de "), N);
    a("SGSortides", Tx::mark("Usuario\r\nCausas que activan cada salida\r\nParámetro : a partir de "), N);
    a("SGSortidesEnt", Tx::mark("Usuario\r\nEntradas que activan cada salida\r\nParámetro : a partir de "), N);
    a("SGTest", Tx::mark("Usuario\r\nAlias, periodo y hora del test\r\nParámetro : "), N);
    a("SGTestOpc", Tx::mark("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensaje del test\r\nParámetro : "), N);
    a("SGTamper", Tx::mark("Usuario\r\nAlias, niveles y tiempos del tamper\r\nParámetro : "), N);
    a("SGTamperOpc", Tx::mark("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensajes del tamper\r\nParámetro : "), N);
    a("SGAlim", Tx::mark("Usuario\r\nAlias, niveles y tiempos de la alimentación\r\nParámetro : "), N);
    a("SGAlimOpc", Tx::mark("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensajes de la alimentación\r\nParámetro : "), N);
    a("SGPerduaCOM", Tx::mark("Usuario\r\nAvisos de pérdida y recuperación de las comunicaciones\r\nParámetro : a partir de "), N);
    a("SGInici", Tx::mark("Usuario\r\nAvisos de App, SMS y e-mail, código Contact ID y mensaje de inicio del circuito\r\nParámetro : "), N);

    a("SGCentralAgui", Tx::mark("Central Aguilera\r\nCódigo Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo\r\nParámetro : a partir de "), N);
    a("EImportarFitxer", Tx::mark("Central Aguilera\r\nNombre del fichero con el listado de zonas\r\nParámetro : "), N);
    a("EBaudsAgui", Tx::mark("Central Aguilera\r\nVelocidad de comunicación con el puerto serie de la Central\r\nParámetro : "), N);
    a("SGLlistatZonesAgui", Tx::mark("Central Aguilera\r\nCódigo Contact ID y nombre de cada zona\r\nParámetro : a partir de "), N);
    a("BBImportarFitxer", Tx::mark("Central Aguilera\r\nImportar el listado de zonas desde un fichero"), S);
    a("BBExportarFitxer", Tx::mark("Central Aguilera\r\nExportar el listado de zonas a un fichero"), S);

    a("SGCentralBC600", Tx::mark("Central BC600\r\nParámetro, código Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo\r\nParámetro : a partir de "), N);
    a("EImportarFitxerBC600", Tx::mark("Central BC600\r\nNombre del fichero con el listado de eventos de la Central\r\nParámetro : "), N);
    a("EBaudsBC600", Tx::mark("Central BC600\r\nVelocidad de comunicación con el puerto serie de la Central\r\nParámetro : "), N);
    a("SGBCApp", Tx::mark("Central BC600\r\nEnviar a la App el código Contact ID del listado de eventos\r\nParámetro : "), N);

    // Door buttons: their texts are put together in code.
    for (int k = 1; k <= 4; ++k) {
        // One digit only: textPorta reads the button back from the last character of the name, so
        // a button 10 would be described as button 0.
        const QString n = QString::number(k);
        // The door grid ends with a block id and not with its plain number. By the rule of
        // PortaGraella, number 4016 gives 4016 - 4000 = 16, hexadecimal 10, and so "4010". The
        // four edits of the same button end with their decimal number.
        t.append({QStringLiteral("SGBoto") + n, nullptr, FinalHint::PortaGraella});
        t.append({QStringLiteral("EAliesB") + n, nullptr, N});
        t.append({QStringLiteral("ETActivantB") + n, nullptr, N});
        t.append({QStringLiteral("ETActivatB") + n, nullptr, N});
        t.append({QStringLiteral("ETDesactivantB") + n, nullptr, N});
    }

    // Back to complete texts without a number: top buttons and telecontrol fields, which come
    // after the door controls in the order of the hints.
    a("BBLlistatBusca", Tx::mark("Botón de busqueda\r\nBuscar los circuitos de la cuenta según empresa, instalador y referencia"), S);
    a("BBProg", Tx::mark("Botón Prog\r\nMostrar y leer la programación del circuito"), S);
    a("BBLlegirEstat", Tx::mark("Botón ESTADO\r\nMostrar el estado del circuito"), S);
    a("EBidiIP", Tx::mark("Configuración bidireccional\r\nDirección IP del programa de la Central"), S);
    a("EBidiPort", Tx::mark("Configuración bidireccional\r\nPuerto del programa de la Central"), S);
    return t;
}

// Fire-panel tabs: (area, baud edit, event grid, file edit, address edit); empty
// names are left out. Texts end with the number.
struct HintCentral {
    // The only translated field of a row; textBase puts it on the first line of the hint. Rows may
    // share the same area, since a row is found by its control names and never by this text.
    const char* area;
    // This and the next three fields are control names, used both to list the controls and to find
    // the row again. A control that the tab does not have is written as "" and not as a null
    // pointer, because entrades reads the first character to test it.
    const char* bauds;
    const char* graella;
    const char* fitxer;
    const char* adreca;
};

// Each non-empty name gives one hint: a row with four names gives four, the row with only a baud
// edit gives one. A name must appear once in the whole table, as textBase stops at the first row
// that matches. Adding a tab takes just a new row here.
const HintCentral kCentrals[] = {
    {Tx::mark("Central"), "EBaudsCofem", "SGCentralCofem", "EImportarFitxerCofem", "EAdrecaCofem"},
    {Tx::mark("Central"), "EBaudsUrano", "SGCentralUrano", "", ""},
    {Tx::mark("Central Avenar Bosch"), "EBaudsAvenarBosch", "SGCentralAvenarBosch", "EImportarFitxerAvenarBosch", ""},
    {Tx::mark("Central Syncro"), "EBaudsSyncro", "SGCentralSyncro", "EImportarFitxerSyncro", ""},
    {Tx::mark("Central"), "EBaudsSupra", "SGCentralSupra", "EImportarFitxerSupra", ""},
    {Tx::mark("Central Cofem-A"), "EBaudsZafir", "SGCentralZafir", "EImportarFitxerZafir", "EAdrecaZafir"},
    {Tx::mark("Central AD300"), "EBaudsAD300", "SGCentralAD300", "EImportarFitxerAD300", "EAdrAD300"},
    {Tx::mark("Central"), "EBaudsID3000", "SGCentralID3000", "EImportarFitxerID3000", "EAdrID3000"},
    {Tx::mark("Central"), "EBaudsDetnovCCD", "SGCentralDetnovCCD", "EImportarFitxerDetnovCCD", ""},
    {Tx::mark("Central"), "EBaudsDetnov", "", "", ""},
    {Tx::mark("Central AD600"), "EBaudsAD600", "SGCentralAD600", "EImportarFitxerAD600", "EAdrAD600"},
    {Tx::mark("Central C-TEC XFP"), "EBaudsCtec", "SGCentralCtec", "EImportarFitxerCtec", "EAdrCtec"},
    {Tx::mark("Central MA2000"), "EBaudsMA2000", "SGCentralMA2000", "EImportarFitxerMA2000", "EAdrMA2000"},
    {Tx::mark("Central JadeBird"), "EBaudsJadeBird", "SGCentralJadeBird", "EImportarFitxerJadeBird", "EAdrJadeBird"},
};

// Pairs of control name and complete text. These buttons have neither area line nor number, so
// entrades passes the text on as it is, with SenseNumero.
const char* const kJadeBird[][2] = {
    {"IJadeBirdReset", Tx::mark("Reset a la Central desde PC")},
    {"IJadeBirdSilenBuz", Tx::mark("Silenciar zumbador desde PC")},
    {"IJadeBirdSilenSir", Tx::mark("Silenciar sirena desde PC")},
};

// A base text in the current language, or as the program's files hold it (Spanish).
QString texte(const char* s, bool traduit)
{
    // Takes the marked source in both cases. The Spanish side goes through fromUtf8 because the
    // literals hold accented letters, which a Latin-1 conversion would break.
    return traduit ? Tx::of(s) : QString::fromUtf8(s);
}

// Puts together the hint of a door control from its name. For "EAliesB2" the result is "Accesos",
// CR LF, "Nombre descriptivo del botón 2 ", CR LF, "Parámetro : ", and textHint then adds the
// number. The pieces are translated apart so that the digit can stand between them and one
// translation serves the four buttons.
QString textPorta(const QString& nom, bool traduit)
{
    // The button digit, 1 to 4, taken from the end of the name.
    const QString k = nom.right(1);
    const auto t = [traduit](const char* s) { return texte(s, traduit); };
    if (nom.startsWith(QLatin1String("SGBoto")))
        return t(Tx::mark("Accesos\r\nFuncionamiento del botón ")) + k + QLatin1Char(' ')
               + t(Tx::mark("Salida que se activa, condición de entrada, tiempo de la entrada y tiempo de desactivación de la salida\r\nParámetro : a partir de "));
    // The first matching prefix decides, and whatever is left counts as the closing-time edit. A
    // new kind of door control therefore needs its own test here, or it would get that text. The
    // blank before "Accesos" in three of the sources is part of the text to translate.
    const char* linia = nom.startsWith(QLatin1String("EAliesB"))       ? Tx::mark("Accesos\r\nNombre descriptivo del botón ")
                        : nom.startsWith(QLatin1String("ETActivantB")) ? Tx::mark(" Accesos\r\nTiempo que está abriéndose, botón ")
                        : nom.startsWith(QLatin1String("ETActivatB"))  ? Tx::mark(" Accesos\r\nTiempo que está abierto, botón ")
                                                                       : Tx::mark(" Accesos\r\nTiempo que está cerrándose, botón ");
    return t(linia) + k + QStringLiteral(" \r\n") + t(Tx::mark("Parámetro : "));
}

// Every (control, base text, ending) in the order the hints are set.
QList<EntradaHint> entrades()
{
    // Built at the first call and then reused. A change of language does not make it stale, since
    // it holds source texts and no translations.
    static const QList<EntradaHint> fixes = construeix();
    // Works on a copy, so the panel and button entries added below do not pile up in the static
    // list from one call to the next.
    QList<EntradaHint> r = fixes;
    for (const HintCentral& c : kCentrals) {
        // Fixes the order inside a tab: baud edit, event grid, file edit, address edit. Only the
        // name goes into the entry; the text stays null and textBase finds it later, because it
        // needs the area of the row in front.
        for (const auto& [nom, peca] : {std::pair{c.bauds, kBauds}, std::pair{c.graella, kGraella},
                                         std::pair{c.fitxer, kFitxer}, std::pair{c.adreca, kAdreca}})
            if (*nom)
                r.append({QString::fromLatin1(nom), nullptr, N});
    }
    for (const auto& j : kJadeBird)
        r.append({QString::fromLatin1(j[0]), j[1], S});
    return r;
}

// Gives the hint without its number, in the current language or in Spanish. It tries the entry's
// own text, then the panel table, then the door names, so a name found in neither table is taken
// for a door control. An entry with a null text must therefore belong to one of these two groups.
QString textBase(const EntradaHint& e, bool traduit)
{
    if (e.text)
        return texte(e.text, traduit);
    for (const HintCentral& c : kCentrals) {
        // The area and the shared text are translated separately and joined here, so the same four
        // shared texts serve every tab. An event grid whose row has the area "Central" gets
        // "Central", CR LF and then the text of kGraella.
        const QString area = texte(c.area, traduit) + QStringLiteral("\r\n");
        if (e.nom == QLatin1String(c.bauds))
            return area + texte(kBauds, traduit);
        if (e.nom == QLatin1String(c.graella))
            return area + texte(kGraella, traduit);
        if (e.nom == QLatin1String(c.fitxer))
            return area + texte(kFitxer, traduit);
        if (e.nom == QLatin1String(c.adreca) && *c.adreca)
            return area + texte(kAdreca, traduit);
    }
    return textPorta(e.nom, traduit);
}

} // namespace

// Lists the names from the same source as InicialitzaHint, whether or not the controls exist on a
// screen.
QStringList nomsAmbHint()
{
    QStringList l;
    for (const EntradaHint& e : entrades())
        l << e.nom;
    return l;
}

// Walks the whole list and sets the hint of each control found. The texts are built anew at each
// call, so running it again after a change of language brings the hints into the new one.
void InicialitzaHint(QWidget* root)
{
    const NameIndex::SenseConstruir senseConstruir;
    if (!root)
        return;
    for (const EntradaHint& e : entrades()) {
        // A control that is not under this root is passed over, so the function also works on a
        // screen that has only some of them.
        QWidget* w = troba<QWidget>(root, e.nom);
        if (!w)
            continue;
        // Read now and written into the text: a number that changes later does not reach the hint
        // until this runs again.
        const int n = Tag(w);
        // Both texts get the same ending and number and differ only in language. The Spanish one
        // must not come from the translated one, since the files keep it whatever language the
        // program shows.
        setHint(w, textHint(textBase(e, true), e.final, n), textHint(textBase(e, false), e.final, n));
    }
}

} // namespace korvel
