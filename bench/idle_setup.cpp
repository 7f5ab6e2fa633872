// Stores the local settings of $XDG_CONFIG_HOME naming the given port (for bench scripts).
#include "support/AppHarness.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PORT\n", argv[0]);
        return 2;
    }
    korvel::escriuPortAlsAjustos(QString::fromLocal8Bit(argv[1]));
    return 0;
}
