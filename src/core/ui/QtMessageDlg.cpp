#include "core/ui/QtMessageDlg.h"
#include "core/Timing.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace korvel {

// show passes the button flags to Qt and returns Qt's result without any conversion, so the values
// have to agree.
static_assert(int(mbOk) == int(QMessageBox::Ok) && int(mbYes) == int(QMessageBox::Yes)
              && int(mbNo) == int(QMessageBox::No) && int(mbClose) == int(QMessageBox::Close)
              && int(mbCancel) == int(QMessageBox::Cancel));

static QMessageBox::Icon iconOf(DlgType t)
{
    switch (t) {
    case DlgType::Warning: return QMessageBox::Warning;
    case DlgType::Error: return QMessageBox::Critical;
    case DlgType::Information: return QMessageBox::Information;
    case DlgType::Confirmation: return QMessageBox::Question;
    case DlgType::Custom: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

int QtMessageDlgBackend::show(const DlgRequest& r)
{
    QMessageBox box(iconOf(r.type), r.titol, QString(r.msg).replace("\r\n", "\n").replace('\r', '\n'),
                    QMessageBox::StandardButtons(r.buttons), QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);   // texts may come from servers: never markup
    // Each caption goes to the button of its answer, whatever order the layout gives.
    const std::vector<DlgButton> answers = captionOrder(r.buttons);
    for (size_t i = 0; i < answers.size() && i < size_t(r.captions.size()); ++i)
        if (QAbstractButton* b = box.button(QMessageBox::StandardButton(answers[i])))
            b->setText(r.captions[qsizetype(i)]);
    QPointer<QMessageBox> guard(&box);
    bool closedByTimer = false;
    if (r.seconds > 0) {
        QTimer::singleShot(scaledMs(r.seconds * 1000), &box, [&] {
            if (guard) {
                closedByTimer = true;
                guard->done(mrClose);
            }
        });
    }
    const int res = box.exec();
    if (closedByTimer)
        return mrClose;
    if (QAbstractButton* b = box.clickedButton())
        return box.standardButton(b);
    return res;
}

void usaCaixesQt()
{
    // Static because its address is handed over and must stay valid after this function returns.
    static QtMessageDlgBackend backend;
    setDefaultMessageDlgBackend(&backend);
}

} // namespace korvel
