/*
 * Runs the start-up steps in order: a refused version ends the program, a recorded cloud error
 * skips the sign-in, otherwise TFRegistre::Execute decides the result.
 */
#include "cloud/CloudGate.h"

#include "cloud/TFRegistre.h"
#include "core/Context.h"

namespace korvel {

CloudGate::CloudGate(Context& ctx, QWidget* window)
    : QObject(window), ctx_(ctx), window_(window), client_(CloudConfig::fromSettings()), records_(ctx, client_)
{
}

bool CloudGate::run()
{
    if (!records_.ComprovaVersioRTDB())
        return false;
    if (!ctx_.st.ErrorFirebase.isEmpty())
        return true;
    return TFRegistre::Execute(ctx_, client_, window_);
}

} // namespace korvel
