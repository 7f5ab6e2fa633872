/*
 * Sends message boxes to whichever backend is installed. The two entry points translate the title,
 * text and captions, pack them into one request and return the backend's answer unchanged. The
 * backend is picked anew for each box: the override first, then the default, then the standard
 * error printer. Backends are held as plain pointers, so whoever installs one must keep it alive
 * until it is replaced.
 */
#include "core/MessageDlg.h"
#include "core/Tx.h"
#include <cstdio>

namespace korvel {

namespace {
// No window to show a box in: the box goes to standard error, closed at once.
class StderrMessageDlg : public MessageDlgBackend {
public:
    int show(const DlgRequest& r) override
    {
        std::fprintf(stderr, "BOX [%s] %s\n", r.titol.toUtf8().constData(), r.msg.toUtf8().constData());
        std::fflush(stderr);
        return mrClose;
    }
};
StderrMessageDlg g_stderrBackend;
MessageDlgBackend* g_default = nullptr;
MessageDlgBackend* g_backend = nullptr;
} // namespace

void setDefaultMessageDlgBackend(MessageDlgBackend* backend) { g_default = backend; }
void setMessageDlgBackend(MessageDlgBackend* backend) { g_backend = backend; }
MessageDlgBackend& messageDlgBackend()
{
    if (g_backend)
        return *g_backend;
    return g_default ? *g_default : g_stderrBackend;
}

std::vector<DlgButton> captionOrder(DlgButtons buttons)
{
    std::vector<DlgButton> out;
    // This list sets the order, not the numeric values: mbOk | mbYes gives Yes, then Ok, although
    // mbOk is the lower bit.
    for (DlgButton b : {mbYes, mbNo, mbOk, mbCancel, mbClose})
        if (buttons & b)
            out.push_back(b);
    return out;
}

int RecordingMessageDlg::show(const DlgRequest& r)
{
    shown.push_back(r);
    if (answers.empty())
        return mrClose;
    // Answers are used up in the order they were queued, one a box; once they run out, boxes count
    // as closed without a button.
    const int a = answers.front();
    answers.erase(answers.begin());
    return a;
}

int RecordingMessageDlg::count(const QString& fragment) const
{
    int n = 0;
    // A box with the fragment in both title and text counts once. The texts compared are the
    // translated ones.
    for (const auto& r : shown)
        if (r.msg.contains(fragment) || r.titol.contains(fragment))
            ++n;
    return n;
}

namespace {
// A box's texts in the current language: marked texts are translated here, texts built
// by the caller come already translated (and find no entry).
DlgRequest traduida(const QString& titol, const QString& msg, DlgType type,
                    DlgButtons buttons, const QStringList& captions, int temps)
{
    QStringList c;
    for (const QString& s : captions)
        c << Tx::of(s);
    return {Tx::of(titol), Tx::of(msg), type, buttons, c, temps};
}
} // namespace

int ElMeuMessageDlg(const QString& titol, const QString& msg, DlgType type,
                    DlgButtons buttons, const QStringList& captions)
{
    return messageDlgBackend().show(traduida(titol, msg, type, buttons, captions, 0));
}

int ElMeuMessageDlgTemps(const QString& titol, const QString& msg, DlgType type,
                         DlgButtons buttons, const QStringList& captions, int temps)
{
    return messageDlgBackend().show(traduida(titol, msg, type, buttons, captions, temps));
}

} // namespace korvel
