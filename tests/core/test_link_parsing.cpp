#include <gtest/gtest.h>
#include "core/LinkSupervisor.h"

using namespace korvel;

struct VersioCase {
    QString line, prefix;
    QStringList fields;
};
class VersionFields : public ::testing::TestWithParam<VersioCase> {};
TEST_P(VersionFields, Split) { EXPECT_EQ(campsVersio(GetParam().line, GetParam().prefix), GetParam().fields); }
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionFields,
    ::testing::Values(
        VersioCase{"+ver:Korvel_v8.7.1,KRV1,Syncro\r", "+ver:", {"Korvel_v8.7.1", "KRV1", "Syncro"}},
        VersioCase{"+ver: Korvel_v8.7 , <KRV1> , <BC600>\r", "+ver:", {"Korvel_v8.7", "KRV1", "BC600"}},
        VersioCase{"xx+ver:a,b\r", "+ver:", {"a", "b"}},
        VersioCase{"+ver:a,b,c,d\r", "+ver:", {"a", "b", "c", "d"}},
        VersioCase{"+vEr:fw,id,hw,1101\r", "+vEr:", {"fw", "id", "hw", "1101"}},
        VersioCase{"+vEr:fw,id,hw,0000\r", "+vEr:", {"fw", "id", "hw", "0000"}},
        VersioCase{"+vEr:fw,id,hw,<0110>\r", "+vEr:", {"fw", "id", "hw", "0110"}},
        VersioCase{"+vEr:fw,id,hw,11\r", "+vEr:", {"fw", "id", "hw", "11"}},
        VersioCase{"+vEr:fw,id,hw\r", "+vEr:", {"fw", "id", "hw"}}));

struct VistaCase {
    QString central, view, op;
};
class PanelViews : public ::testing::TestWithParam<VistaCase> {};
TEST_P(PanelViews, FirstMatchingRowWins)
{
    const VistaCentral v = vistaPerCentral(GetParam().central);
    EXPECT_EQ(v.view, GetParam().view) << GetParam().central.toStdString();
    EXPECT_EQ(v.operation, GetParam().op) << GetParam().central.toStdString();
}
INSTANTIATE_TEST_SUITE_P(
    Order, PanelViews,
    ::testing::Values(
        VistaCase{"Aguilera AE/SA", "PEstatAgui", "ConnexioAGE44"}, VistaCase{"AGE44", "PEstatAgui", "ConnexioAGE44"},
        VistaCase{"AE/C5", "PEstatAgui2", "ConnexioAGE44"}, VistaCase{"BC600", "PEstatBC600", "MostraPEstatBC600"},
        VistaCase{"BC216", "PEstatBC216", "MostraPEstatBC216"},
        VistaCase{"Puertas", "PEstatPortes", "MostraPEstatPortes"},
        VistaCase{"Cofem", "PEstatCofem", "MostraPEstatCofem"},
        VistaCase{"Detnov", "PEstatDetnov", ""}, VistaCase{"Urano", "PEstatUrano", "MostraPEstatUrano"},
        VistaCase{"Syncro", "PEstatSyncro", "MostraPEstatSyncro"},
        VistaCase{"Bosch", "PEstatAvenarBosch", "MostraPEstatAvenarBosch"},
        VistaCase{"AD300", "PEstatAD300", "MostraPEstatAD300"}, VistaCase{"Supra", "PEstatSupra", "MostraPEstatSupra"},
        VistaCase{"Cofem-A", "PEstatCofemZafir", "MostraPEstatCofemZafir"},
        VistaCase{"Komttech", "PEstatKomttech", "MostraPEstatKomttech"},
        VistaCase{"ID3000", "PEstatID3000", "MostraPEstatID3000"},
        VistaCase{"CCD-100", "PEstatDetnovCCD", "MostraPEstatDetnovCCD"},
        VistaCase{"Detnov CCD-100", "PEstatDetnov", ""},
        VistaCase{"AD600", "PEstatAD600", "MostraPEstatAD600"}, VistaCase{"MA-2000", "PEstatMA2000", "MostraMA2000"},
        VistaCase{"JadeBird", "PEstatJadeBird", "MostraPEstatJadeBird"},
        VistaCase{"C-TecXFP", "PEstatCtec", "MostraPEstatCtec"}, VistaCase{"Notifier", "", ""}));
