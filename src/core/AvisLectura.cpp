#include "core/AvisLectura.h"

#include "core/MessageDlg.h"
#include "core/State.h"
#include "core/Tx.h"
#include <QCoreApplication>
#include <QTimer>

namespace korvel {

void lecturaNuvolCorrecta(State& st)
{
    st.lecturaNuvolFallida = false;
}

void lecturaNuvolFallada(State& st, const QString& errorFirebase)
{
    if (st.lecturaNuvolFallida)
        return;
    st.lecturaNuvolFallida = true;
    const QString text = errorFirebase + QLatin1Char('\r') + Tx::tr("Compruebe la conexión a internet");
    auto mostra = [text] {
        ElMeuMessageDlgTemps(QString::fromUtf8(Tx::mark("ERROR")), text, DlgType::Error, mbOk, {kAceptar}, 8);
    };
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), mostra);
    else
        mostra();
}

} // namespace korvel
