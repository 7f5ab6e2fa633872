#include "core/MessageDlg.h"
#include "core/Tx.h"
#include "core/Timing.h"
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace korvel {

static QtMessageDlgBackend g_qtBackend;
static MessageDlgBackend* g_backend = nullptr;

void setMessageDlgBackend(MessageDlgBackend* backend) { g_backend = backend; }
MessageDlgBackend& messageDlgBackend() { return g_backend ? *g_backend : g_qtBackend; }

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
                    r.buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);   // texts may come from servers: never markup
    // Custom captions go to the buttons in their order.
    const auto buttons = box.buttons();
    for (int i = 0; i < buttons.size() && i < r.captions.size(); ++i)
        buttons[i]->setText(r.captions[i]);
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

int RecordingMessageDlg::show(const DlgRequest& r)
{
    shown.push_back(r);
    if (answers.empty())
        return mrClose;
    const int a = answers.front();
    answers.erase(answers.begin());
    return a;
}

int RecordingMessageDlg::count(const QString& fragment) const
{
    int n = 0;
    for (const auto& r : shown)
        if (r.msg.contains(fragment) || r.titol.contains(fragment))
            ++n;
    return n;
}

namespace {
// A box's texts in the current language: marked texts are translated here, texts built
// by the caller come already translated (and find no entry).
DlgRequest traduida(const QString& titol, const QString& msg, DlgType type,
                    QMessageBox::StandardButtons buttons, const QStringList& captions, int temps)
{
    QStringList c;
    for (const QString& s : captions)
        c << Tx::of(s);
    return {Tx::of(titol), Tx::of(msg), type, buttons, c, temps};
}
} // namespace

int ElMeuMessageDlg(const QString& titol, const QString& msg, DlgType type,
                    QMessageBox::StandardButtons buttons, const QStringList& captions)
{
    return messageDlgBackend().show(traduida(titol, msg, type, buttons, captions, 0));
}

int ElMeuMessageDlgTemps(const QString& titol, const QString& msg, DlgType type,
                         QMessageBox::StandardButtons buttons, const QStringList& captions, int temps)
{
    return messageDlgBackend().show(traduida(titol, msg, type, buttons, captions, temps));
}

} // namespace korvel
