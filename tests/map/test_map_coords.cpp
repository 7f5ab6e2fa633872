// Reading the communicator's coordinates text, and the marker's title and information HTML.
#include <gtest/gtest.h>
#include "map/MapCoords.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

using namespace korvel;

namespace {
// Changes the default locale of the whole process, so the destructor puts back the C locale even
// when an ASSERT leaves the test early. It does not remember an earlier locale.
struct LocaleSpanish {
    LocaleSpanish() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~LocaleSpanish() { QLocale::setDefault(QLocale::c()); }
};
} // namespace

TEST(MapCoords, ReadingTable)
{
    LocaleSpanish es;   // decimal comma: must not change how the point is read
    // The comma only separates the parts, so "41,2" is the point 41, 2. The limits themselves are
    // valid: latitude 90 and longitude -180 pass, while 91 and 180.5 are refused.
    const struct { const char* text; bool ok; double lat, lon; } cases[] = {
        {"41.3851,2.1734", true, 41.3851, 2.1734},
        {"  41.3851 ,  2.1734  ", true, 41.3851, 2.1734},
        {"41.3851,2.1734,120", true, 41.3851, 2.1734},              // a third part is ignored
        {"-33.8688,151.2093", true, -33.8688, 151.2093},
        {"41.38512345678,2.17340000001", true, 41.38512345678, 2.17340000001},   // full precision
        {"90,-180", true, 90.0, -180.0},
        {"41,2", true, 41.0, 2.0},
        {"abc", false, 0, 0},
        {"abc,2.1", false, 0, 0},
        {"41.3851", false, 0, 0},
        {"41.3851,", false, 0, 0},
        {",2.1734", false, 0, 0},
        {"91,0", false, 0, 0},
        {"0,180.5", false, 0, 0},
        {"41,3851;2,1734", false, 0, 0},
        {"nan,2", false, 0, 0},
        {"inf,2", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto p = llegeixCoordenadesMapa(QString::fromUtf8(c.text));
        // Must stop the test on a mismatch, because p is dereferenced below and may hold no value.
        ASSERT_EQ(p.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(p->lat, c.lat) << c.text;
            EXPECT_DOUBLE_EQ(p->lon, c.lon) << c.text;
        }
    }
}

TEST(MapCoords, TitleAndInformationHtml)
{
    EXPECT_EQ(titolMarcadorMapa("REF-7", "41.3851,2.1734"), "REF-7");
    // An empty reference falls back to the coordinates text, so the marker still has a title.
    EXPECT_EQ(titolMarcadorMapa("", "41.3851,2.1734"), "41.3851,2.1734");
    EXPECT_EQ(htmlInfoMapa("41.3851,2.1734"), "<h2>Coordenadas del equipo</h2> 41.3851,2.1734");
    // The information shows the whole text, including the third part that the reader ignores, so
    // its markup has to be escaped.
    EXPECT_EQ(htmlInfoMapa("41.3,2.1,<img src=x onerror=alert(1)>"),
              "<h2>Coordenadas del equipo</h2> 41.3,2.1,&lt;img src=x onerror=alert(1)&gt;");
    EXPECT_EQ(htmlInfoMapa("1,2&\"3\""), "<h2>Coordenadas del equipo</h2> 1,2&amp;&quot;3&quot;");
}

TEST(MapCoords, OneJsonObjectForThePage)
{
    LocaleSpanish es;
    const auto p = llegeixCoordenadesMapa("41.3851,2.1734");
    ASSERT_TRUE(p);
    // The title holds a quote, a bracket and a semicolon to test the JSON quoting. The tile
    // address has blanks around it, which must be trimmed, while its placeholders, {key} included,
    // stay unfilled.
    const MapVista v = vistaMapa(*p, "R\"');x", "41.3851,2.1734", " http://t/{z}/{x}/{y}.png?k={key} ", "K");
    // The text is parsed back, so the checks do not depend on member order or on how characters
    // are escaped.
    const QJsonObject o = QJsonDocument::fromJson(jsonVistaMapa(v)).object();
    EXPECT_DOUBLE_EQ(o["lat"].toDouble(), 41.3851);
    EXPECT_DOUBLE_EQ(o["lon"].toDouble(), 2.1734);
    EXPECT_EQ(o["zoom"].toInt(), 15);
    EXPECT_DOUBLE_EQ(o["markerLat"].toDouble(), 41.3851);
    EXPECT_DOUBLE_EQ(o["markerLon"].toDouble(), 2.1734);
    EXPECT_EQ(o["title"].toString(), "R\"');x");
    EXPECT_EQ(o["info"].toString(), "<h2>Coordenadas del equipo</h2> 41.3851,2.1734");
    EXPECT_EQ(o["tileUrl"].toString(), "http://t/{z}/{x}/{y}.png?k={key}");
    EXPECT_EQ(o["key"].toString(), "K");
    EXPECT_FALSE(jsonVistaMapa(v).contains("41,3851"));   // no locale in the numbers
}
