/*
 * Builds an id-to-value map that can fill a simulated device's store. clauFila turns a block start
 * and a row number into a hexadecimal key, bloc walks the rows of a block with it, and
 * configuracioCompleta calls bloc for the shared tables and then for the tables of the first panel
 * branch that the model text matches. Nothing is kept between calls, so the same model gives the
 * same map.
 */
#include "SimConfig.h"

namespace korvel {

// Rows count from 1, so row 1 is `first` itself: 0x9601 with r = 74 gives 0x964A, written "964A".
// The upper case matters because the map is keyed by text and "964a" would be a separate entry.
QString clauFila(int first, int r)
{
    return QStringLiteral("%1").arg(first + r - 1, 4, 16, QLatin1Char('0')).toUpper();
}

namespace {

// valor gets the row number, not the key, and a key already in the map is overwritten.
void bloc(QMap<QString, QString>& m, int first, int rows, const std::function<QString(int)>& valor)
{
    for (int r = 1; r <= rows; ++r)
        m[clauFila(first, r)] = valor(r);
}

// arg() fills every %1 in one call, so row 3 gives "3:1;0;1;E3;Evento 3".
QString esdeveniment(int r)
{
    return QStringLiteral("%1:1;0;1;E%1;Evento %1").arg(r);
}

QString etiquetat(int r)
{
    return QStringLiteral("1;0;1;E%1;Texto %1").arg(r);
}

} // namespace

QMap<QString, QString> configuracioCompleta(const QString& model)
{
    QMap<QString, QString> m;
    auto v = [&m](const char* id) { m[QLatin1String(id)] = QStringLiteral("v") + QLatin1String(id); };
    for (const char* id : {"0101", "0102", "0103", "0104", "0110", "0111", "6600", "0105", "0108", "0200", "0201",
                           "0212", "0213", "0214", "0215", "0216", "1001", "1101", "1102", "1103", "1104", "1111",
                           "1112", "1113", "1114", "1121", "1122", "1123", "1124", "1010", "0301", "0302", "0303",
                           "0304", "0305", "0306", "2001", "2002", "2003", "2004", "2101", "2102", "3101", "3102",
                           "3103", "3104", "3111", "3112", "3113", "3114", "6855", "6856", "6857", "1500", "4001",
                           "4002", "4003", "4004"})
        v(id);
    m["0106"] = "1011";
    m["0120"] = "1";
    m["0211"] = "1";
    m["1131"] = "1";
    m["1132"] = "0";
    m["1590"] = model;
    for (const char* id : {"4040", "4041", "4042", "4043"})
        m[QLatin1String(id)] = "5;10;15";

    bloc(m, 0x8501, 16, [](int r) { return QStringLiteral("Oper%1;apn%1;user%1;pass%1;").arg(r); });
    bloc(m, 0x3001, 16, [](int r) { return QStringLiteral("%1;2;1;Entrada %1").arg(r); });
    bloc(m, 0x3201, 16, [](int r) { return QStringLiteral("1;0;1;0;Texto %1").arg(r); });
    bloc(m, 0x3301, 4, [](int) { return QStringLiteral("1010101010"); });
    bloc(m, 0x3311, 4, [](int) { return QStringLiteral("1;1010101010101010"); });
    bloc(m, 0x3321, 4, [](int r) { return QStringLiteral("1;2;3;1;Salida %1").arg(r); });
    bloc(m, 0x3401, 4, [](int r) { return QStringLiteral("1;0;1;0;Salida %1").arg(r); });
    m["3502"] = "60;12:00;Test";
    m["3503"] = "40;C8;5;5;1;Tamper";
    m["3504"] = "40;C8;5;5;0;Alimentacion";
    bloc(m, 0x3601, 9, [](int r) { return QStringLiteral("1;0;1;0;Sistema %1").arg(r); });
    // The last row wraps to 0: key 4010 holds "1;1;5;5" and key 401F, row 16, holds "1;0;5;5".
    bloc(m, 0x4010, 16, [](int r) { return QStringLiteral("1;%1;5;5").arg(r % 16); });

    // Matches part of the model text, case included, so the order of the branches decides when
    // several names fit.
    auto te = [&model](const char* s) { return model.contains(QLatin1String(s)); };
    if (te("BC600") || te("BC216")) {
        m["9500"] = "eventos.bc6";
        m["1141"] = "2";
        bloc(m, 0x9601, 255, esdeveniment);
    } else if (te("AE/SA") || te("AGE") || te("AE/C5")) {
        m["9000"] = "zonas.agu";
        bloc(m, 0x9001, 9, etiquetat);
        // 1023 rows end at 0x9101 + 0x3FE = 0x94FF, right below the 9500 key that other branches
        // use.
        bloc(m, 0x9101, 1023, [](int r) { return QStringLiteral("110;Zona %1").arg(r); });
    } else if (te("Puertas")) {
    } else if (te("Cofem") && !te("Cofem-A")) {
        // "Cofem-A" also contains "Cofem", so the condition has to exclude it or its own branch
        // would never be reached.
        m["9500"] = "cofem.txt";
        m["9750"] = "07";
        bloc(m, 0x9701, 29, etiquetat);
    } else if (te("Cofem-A")) {
        m["9500"] = "zafir.txt";
        m["9750"] = "1F";
        bloc(m, 0x9701, 50, esdeveniment);
    } else if (te("AD300")) {
        m["9500"] = "ad300.txt";
        m["9750"] = "02";
        bloc(m, 0x9701, 49, esdeveniment);
    } else if (te("Urano") || te("Komttech")) {
        bloc(m, 0x9761, 10, etiquetat);
    } else if (te("Supra") || te("CCD-100") || te("JadeBird")) {
        m["9500"] = "supra.txt";
        if (te("JadeBird"))
            m["9750"] = "03";
        bloc(m, 0x9761, 50, esdeveniment);
    } else if (te("AD600") || te("C-TecXFP")) {
        m["9500"] = "ad600.txt";
        m["9750"] = "04";
        bloc(m, 0x9601, 74, esdeveniment);
    } else if (te("Syncro") || te("Bosch") || te("ID3000") || te("MA-2000")) {
        m["9500"] = "eventos.txt";
        if (te("ID3000") || te("MA-2000"))
            m["9750"] = "05";
        bloc(m, 0x9601, 255, esdeveniment);
    }
    return m;
}

} // namespace korvel
