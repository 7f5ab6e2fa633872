// Pages "Config. hard" (PConfig) and "Config. soft" (PConfigSoft).
#include "config/pages/Pages.h"
#include "core/ui/WidgetHelpers.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace korvel::pages {

namespace {

// The position in this array becomes the item index in CBHora. The entries run in whole hours
// without gaps, so index = offset + 10: UTC-10 is 0, UTC+00 is 10, UTC+01 is 11 and UTC+13 is 23.
// Inserting or reordering an entry would shift the meaning of the indexes after it. Keep the texts
// in plain ASCII, because they are loaded with fromLatin1.
const char* const kZonesHoraries[] = {
    "(UTC-10:00) Hawaii",
    "(UTC-09:00) Alaska",
    "(UTC-08:00) Pacific Time (US and Canada)",
    "(UTC-07:00) Chihuahua, La Paz, Mazatlan,  Arizona, Mountain Time (US and Canada)",
    "(UTC-06:00) Central America, Central Time (US and Canada), Guadalajara, Mexico City, Monterey",
    "(UTC-05:00) Bogota, Lima, Quito, Indiana (East), Eastern Time (US and Canada)",
    "(UTC-04:00) Atlantic Time (Canada), Asuncion, Georgetown, La Paz, Manaus, San Juan, Santiago",
    "(UTC-03:00) Brasilia, Greenland, Buenos Aires, Montevideo",
    "(UTC-02:00) South Georgia, South Sandwich Islands",
    "(UTC-01:00) Cape Verde, Azores",
    "(UTC+00:00) Dublin, Edinburgh, Lisboa, London, Reykjavik, Casablanca",
    "(UTC+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Belgrade, Budapest, West Central Africa",
    "(UTC+02:00) Athens, Bucharest, Istanbul, Helsinki, Kiev, Tallinn, Vilnius, Cairo, Pretoria, Jerusalem",
    "(UTC+03:00) Baghdad, Minsk, Kuwait, Riyadh, Nairobi",
    "(UTC+04:00) Moscow, St. Petersburg, Volgograd, Tbilisi, Yerevan, Abu Dhabi",
    "(UTC+05:00) Tashkent, Islamabad, Karachi",
    "(UTC+06:00) Astana, Dhaka, Yekaterinburg",
    "(UTC+07:00) Bangkok, Hanoi, Jakarta, Novosibirsk",
    "(UTC+08:00) Ulaanbaatar, Beijing, Hong Kong, Perth, Kuala Lumpur, Singapore, Taipei",
    "(UTC+09:00) Irkutsk, Seoul, Osaka, Sapporo, Tokyo",
    "(UTC+10:00) Hobart, Yakutsk, Brisbane Guam, Port Moresby, Canberra, Melbourne, Sydney",
    "(UTC+11:00) Vladivostok, Solomon Islands, New Caledonia",
    "(UTC+12:00) Fiji, Marshall Island, Magadan, Auckland, Wellington",
    "(UTC+13:00) Nuku alofa, Samoa",
};

// A labelled edit: the label at x, the edit at xe.
QLineEdit* campEtiquetat(QWidget* p, const char* nom, const QString& text, int x, int xe, int y, int w)
{
    // The label fills the space up to 4 pixels before the edit: x 10 and xe 170 give it 156. Keep
    // xe more than 4 above x, since a width of 0 or less makes etiqueta fit the text instead and
    // run under the edit.
    etiqueta(p, text, x, y + 2, xe - x - 4);
    return edit(p, nom, xe, y, w);
}

} // namespace

void construeixConfig(QWidget* p)
{
    // The bound controls in the order the page read asks for them.
    const int xa = 10, xea = 170, xb = 410, xeb = 520;
    campEtiquetat(p, "EProgEmpresa", Tx::mark("Empresa:"), xa, xea, 10, 220);
    campEtiquetat(p, "EProgInstal", Tx::mark("Instalador:"), xa, xea, 38, 220);
    campEtiquetat(p, "EProgRef", Tx::mark("Referencia:"), xa, xea, 66, 220);
    casella(p, "CBConfigADSLDHCP", Tx::mark("DHCP"), xb, 10, 100);
    campEtiquetat(p, "EPinSIM", Tx::mark("PIN SIM:"), xa, xea, 94, 80);
    auto* ip = campEtiquetat(p, "EConfigADSLIP", Tx::mark("Dirección IP:"), xb, xeb, 38, 140);
    auto* gw = campEtiquetat(p, "EConfigADSLGateway", Tx::mark("Puerta de enlace:"), xb, xeb, 66, 140);
    auto* mask = campEtiquetat(p, "EConfigADSLSubMask", Tx::mark("Máscara:"), xb, xeb, 94, 140);
    auto* dns = campEtiquetat(p, "EConfigADSLDNS", Tx::mark("DNS primario:"), xb, xeb, 122, 140);
    auto* dns2 = campEtiquetat(p, "EConfigADSLDNS2", Tx::mark("DNS secundario:"), xb, xeb, 150, 140);
    for (QLineEdit* e : {ip, gw, mask, dns, dns2})
        installExitHandler(e, &EditIPExit);
    campEtiquetat(p, "EProgTel", Tx::mark("Teléfono SIM:"), xa, xea, 122, 140);

    etiqueta(p, Tx::mark("Partes activas:"), xa, 152, xea - xa - 4);
    auto* parts = new QListWidget(p);
    parts->setObjectName(QStringLiteral("CLBPartsActives"));
    parts->setGeometry(xea, 150, 236, 26);
    parts->setFlow(QListView::LeftToRight);
    parts->setUniformItemSizes(true);
    parts->setGridSize(QSize(58, 20));
    parts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parts->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const char* item : {"GPRS", "ADSL", "COM", Tx::mark("E/S")}) {
        auto* it = new QListWidgetItem(QString::fromUtf8(item), parts);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        it->setSizeHint(QSize(58, 20));
    }

    etiqueta(p, QStringLiteral("COM"), xa, 186, xea - xa - 4, 18, "LCentral");
    auto* central = edit(p, "ECentral", xea, 184, 220);
    central->setReadOnly(true);
    central->setEnabled(false);
    campEtiquetat(p, "EProgPassword", Tx::mark("Contraseña SMS:"), xa, xea, 212, 140);
    etiqueta(p, QStringLiteral("MAC:"), xb, 186, xeb - xb - 4, 18, "LMac");
    auto* mac = edit(p, "EMAC", xeb, 184, 140);
    mac->setReadOnly(true);
    mac->setEnabled(false);

    etiqueta(p, Tx::mark("FRANJA HORARIA"), xa, 242, xea - xa - 4, 18, "Label142");
    auto* hora = new QComboBox(p);
    hora->setObjectName(QStringLiteral("CBHora"));
    hora->setGeometry(xea, 240, 490, 22);
    for (const char* z : kZonesHoraries)
        hora->addItem(QString::fromLatin1(z));
    hora->setCurrentIndex(-1);
    campEtiquetat(p, "ECodiProg", Tx::mark("Código de programación:"), xa, xea, 268, 140);

    // Unbound port fields, kept hidden.
    edit(p, "EBaudsCom", xb, 268, 80)->hide();
    edit(p, "ETempsCom", xb + 90, 268, 80)->hide();

    etiqueta(p, Tx::mark("Operadoras GPRS"), xa, 300, 200);
    graella(p, "SGOperadores", xa, 318, 490, 190);
    boto(p, "BBImportarOperadores", Tx::mark("Importar"), 510, 318);
    boto(p, "BBExportarOperadores", Tx::mark("Exportar"), 510, 350);
    boto(p, "BBEsborraOperadores", Tx::mark("Borrar"), 510, 382);
}

void construeixConfigSoft(QWidget* p)
{
    etiqueta(p, Tx::mark("Teléfonos SMS"), 10, 6, 150);
    etiqueta(p, Tx::mark("E-mails"), 180, 6, 220);
    etiqueta(p, Tx::mark("Usuarios App"), 420, 6, 150);
    const char* const sms[] = {"ETelSMS1", "ETelSMS2", "ETelSMS3", "ETelSMS4"};
    const char* const mails[] = {"EEmail1", "EEmail2", "EEmail3", "EEmail4"};
    const char* const apps[] = {"EApp1", "EApp2", "EApp3", "EApp4"};
    // Row i lies at y = 24 + 28 * i, that is 24, 52, 80 and 108. Three separate loops create the
    // fields column by column, so Tab goes down the phones, then the mails, then the app users.
    // Phones are filtered by a key handler, mails are handled on exit, and app users have no
    // handler.
    for (int i = 0; i < 4; ++i)
        TelefonKeyPress(edit(p, sms[i], 10, 24 + 28 * i, 160));
    for (int i = 0; i < 4; ++i)
        installExitHandler(edit(p, mails[i], 180, 24 + 28 * i, 230), &EEmailExit);
    for (int i = 0; i < 4; ++i)
        edit(p, apps[i], 420, 24 + 28 * i, 160);

    etiqueta(p, Tx::mark("Servidor de correo"), 10, 142, 200);
    // The spelling varies between EEMail and EEmail in these names, and between Cra and CRA
    // further down. Object name lookups are case-sensitive, so evening them out here would break
    // any search for the present names.
    campEtiquetat(p, "EEMailSMTP", Tx::mark("Servidor SMTP:"), 10, 110, 162, 200);
    NumeroKeyPress(campEtiquetat(p, "EEmailPort", Tx::mark("Puerto:"), 330, 420, 162, 60));
    campEtiquetat(p, "EEMailUser", Tx::mark("Usuario:"), 10, 110, 190, 200);
    auto* pass = campEtiquetat(p, "EEMailPassword", Tx::mark("Contraseña:"), 330, 420, 190, 140);
    pass->setEchoMode(QLineEdit::Password);
    boto(p, "BBPassword", QStringLiteral("*"), 564, 190, 26, 22);
    campEtiquetat(p, "EEMailEnviarA", Tx::mark("Remitente:"), 10, 110, 218, 200);
    campEtiquetat(p, "EEmailSubject", Tx::mark("Asunto:"), 330, 420, 218, 200);

    etiqueta(p, Tx::mark("Transmisión por IP"), 10, 246, 200);
    etiqueta(p, Tx::mark("Dirección IP"), 110, 284, 140);
    etiqueta(p, Tx::mark("Puerto"), 260, 284, 60);
    etiqueta(p, Tx::mark("Dirección IP"), 430, 284, 140);
    etiqueta(p, Tx::mark("Puerto"), 580, 284, 60);
    etiqueta(p, Tx::mark("Principal"), 110, 266, 300);
    etiqueta(p, Tx::mark("Secundaria"), 430, 266, 300);
    etiqueta(p, Tx::mark("CRA 1"), 10, 304, 90);
    etiqueta(p, Tx::mark("CRA 2"), 10, 332, 90);
    // In the two digits of these names the first is the receiver and the second the route, 1 for
    // the main address and 2 for the secondary. EIPCra12 is thus CRA 1, secondary (x 430, y 302),
    // and EIPCra21 is CRA 2, main (x 110, y 330). The port and subscriber edits follow the same
    // scheme.
    edit(p, "EIPCra11", 110, 302, 140);
    NumeroKeyPress(edit(p, "EPortCRA11", 260, 302, 60));
    edit(p, "EIPCra12", 430, 302, 140);
    NumeroKeyPress(edit(p, "EPortCRA12", 580, 302, 60));
    edit(p, "EIPCra21", 110, 330, 140);
    NumeroKeyPress(edit(p, "EPortCRA21", 260, 330, 60));
    edit(p, "EIPCra22", 430, 330, 140);
    NumeroKeyPress(edit(p, "EPortCRA22", 580, 330, 60));
    etiqueta(p, Tx::mark("Abonado"), 330, 284, 80);
    etiqueta(p, Tx::mark("Abonado"), 650, 284, 80);
    // Created after all the addresses and ports, so Tab reaches the four subscriber edits last
    // although they stand beside their ports.
    HexaKeyPress(edit(p, "EAbonatCra11", 330, 302, 80));
    HexaKeyPress(edit(p, "EAbonatCra12", 650, 302, 80));
    HexaKeyPress(edit(p, "EAbonatCra21", 330, 330, 80));
    HexaKeyPress(edit(p, "EAbonatCra22", 650, 330, 80));
    NumeroKeyPress(campEtiquetat(p, "EPollingCRA1", Tx::mark("Polling (min):"), 10, 110, 362, 60));

    etiqueta(p, Tx::mark("Código Contact ID a la App"), 200, 364, 180);
    graella(p, "SGCra", 390, 358, 42, 42);   // frame, header and one row
    // Shares the parent of SGCra, so that a cell position in the grid can be turned into a combo
    // position with the grid's own offset.
    comboCella(p, "CBSGCra", itemsCanal());
    casella(p, "CBHexaCra", Tx::mark("Códigos en hexadecimal"), 450, 362, 200);
}

} // namespace korvel::pages
