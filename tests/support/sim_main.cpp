// korvel-sim: a simulated communicator with a Syncro panel on a pseudo-terminal, so the
// program can be tried without hardware. Prints the device path and runs until killed.
//   korvel-sim [--link PATH] [--paced]
//     --link PATH  also keep a symbolic link PATH pointing at the device
//     --paced      send at the pace of 115200 baud
#include "PtySimulator.h"
#include <QDateTime>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

using korvel::PtySimulator;
using korvel::SimDevice;

namespace {

void fillDevice(SimDevice& d)
{
    d.setModel("Syncro");
    const QMap<QString, QString> params {
        {"0102", "Instalaciones Demo"},
        {"0103", "Instalador 1"},
        {"0104", "Oficina central"},
        {"0105", "600000000"},
        {"0106", "1111"},
        {"0111", ""},
        {"0120", "1"},
        {"0200", "00:1E:C0:00:00:01"},
        {"0211", "1"},
        {"1500", "9600"},
        {"1590", "Syncro"},
        {"8501", "Movistar;movistar.es;MOVISTAR;MOVISTAR;"},
        {"8502", "Vodafone;airtelwap.es;wap@wap;wap125;"},
        {"3001", "20;4;0;Pasillo"},
        {"3002", "10;4;1;Puerta"},
        {"9500", "syncro.txt"},
        {"9601", "1:1;1;0;110;Alarma de fuego"},
        {"9602", "2:1;0;0;380;Avería"},
    };
    d.setParams(params);
    d.setFactoryParams({{"0106", "1111"}, {"0120", "1"}, {"1590", "Syncro"}});
    d.setRecord("0", SimDevice::dateTimeRecord(QDateTime::currentDateTime(), 1));
    d.setRecord("1", SimDevice::identityRecord("Instalaciones Demo", "Instalador 1",
                                               "Oficina central", d.identifier(),
                                               "356938035643809", "1", "Syncro"));
    d.setRecord("2", SimDevice::liveStateRecord({}));
    d.setRecord("3", "3Entrada 1|Entrada 2|Entrada 3|Entrada 4|Entrada 5|Entrada 6|Entrada 7|"
                     "Entrada 8|Entrada 9|Entrada 10|Entrada 11|Entrada 12|Entrada 13|"
                     "Entrada 14|Entrada 15|Entrada 16");
    d.setRecord("4", "4Salida 1|Salida 2|Salida 3|Salida 4");
    d.setRecord("5", "58934070000000000000:Movistar:BG96:R02A08");
    d.setRecord("A7", "A70" + QString("0|0|0|0|0|0|0|0|0|0"));
}

} // namespace

int main(int argc, char** argv)
{
    PtySimulator::Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--link") == 0 && i + 1 < argc) {
            options.linkPath = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--paced") == 0) {
            options.bytesPerSecond = 11520;
        } else {
            std::fprintf(stderr, "usage: %s [--link PATH] [--paced]\n", argv[0]);
            return 2;
        }
    }

    // Block the stop signals before the serving thread starts, so only sigtimedwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    PtySimulator sim(options);
    fillDevice(sim.device());
    if (!sim.start()) {
        std::fprintf(stderr, "korvel-sim: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    std::printf("%s\n", qPrintable(sim.devicePath()));
    std::fflush(stdout);

    // Keep the date-time record current until a stop signal comes.
    const timespec second {1, 0};
    for (;;) {
        const int sig = sigtimedwait(&stopSignals, nullptr, &second);
        if (sig > 0)
            break;
        sim.device().setRecord("0", SimDevice::dateTimeRecord(QDateTime::currentDateTime(), 1));
    }
    sim.stop();
    return 0;
}
