// libFuzzer program of one target (KORVEL_FUZZ_TARGET names it).
#include "fuzz/FuzzTargets.h"
#include <QApplication>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Set before the QApplication is built, because Qt picks its platform plugin there; offscreen
    // lets it start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    korvel::fuzz::prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const korvel::fuzz::EntryFn fn = [] {
        for (const auto& t : korvel::fuzz::targets())
            if (std::strcmp(t.name, KORVEL_FUZZ_TARGET) == 0)
                return t.fn;
        // A name that matches no target aborts on the first input, instead of fuzzing nothing.
        std::abort();
    }();
    fn(data, size);
    return 0;
}
