/*
 * Checks address edits when the user leaves them, filters typed characters, measures text and
 * offers a new version for download. The edits are served by event filters that belong to the edit
 * itself: one waits for the loss of focus and then calls a handler such as EditIPExit, the other
 * judges each key press before the edit sees it. The download dialog goes through a replaceable
 * function, and following its link closes the dialog and then ends the program.
 */
#include "core/ui/WidgetHelpers.h"
#include "core/MessageDlg.h"
#include "core/Tx.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace korvel {

static void avisInvalid(QLineEdit* edit, bool (*valid)(const QString&), const QString& msg)
{
    if (!edit)
        return;
    const QString text = edit->text();
    // A true result means accepted, whatever the validator's name suggests; an empty edit passes
    // unchecked, so the field may be left blank.
    if (text.isEmpty() || valid(text))
        return;
    ElMeuMessageDlg(kTitolAtencio, msg, DlgType::Warning, mbOk, {kAceptar});
    // Comes after the box, which would otherwise take the focus away again.
    edit->setFocus();
}

void EditIPExit(QLineEdit* edit)
{
    avisInvalid(edit, IPIncorrecta,
                QString::fromUtf8(Tx::mark("Esta dirección IP no es válida\rPor favor, entre una dirección correcta")));
}

void EEmailExit(QLineEdit* edit)
{
    avisInvalid(edit, EmailInCorrecte,
                QString::fromUtf8(Tx::mark("Esta dirección e-mail no es válida\rPor favor, entre una dirección correcta")));
}

// ---- edit filters

namespace {

// Child of its edit, so it is deleted with it. The handler is a plain function pointer and carries
// no state.
class ExitFilter : public QObject {
public:
    ExitFilter(QLineEdit* edit, void (*handler)(QLineEdit*)) : QObject(edit), handler_(handler) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window, which includes the opening of a message box, or opening
            // a popup menu does not count as leaving the edit.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                // After the focus change has finished: the handler may show a box.
                QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(watched);
                auto handler = handler_;
                // The zero timer runs the handler from the event loop. The edit may be deleted in
                // between: the filter as context cancels the call, and the QPointer guards the
                // pointer as well.
                QTimer::singleShot(0, this, [edit, handler] {
                    if (edit)
                        handler(edit);
                });
            }
        }
        return false;
    }

private:
    void (*handler_)(QLineEdit*);
};

class KeyFilterObject : public QObject {
public:
    KeyFilterObject(QLineEdit* edit, KeyFilter kind) : QObject(edit), kind_(kind) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Arrows give no text, and Backspace or Ctrl+C give a control character, so they pass;
        // just a single printable character is put to acceptsKey.
        if (text.size() != 1 || text[0].category() == QChar::Other_Control)
            return false;
        return !acceptsKey(kind_, text[0]);
    }

private:
    KeyFilter kind_;
};

} // namespace

void installExitHandler(QLineEdit* edit, void (*handler)(QLineEdit*))
{
    // Each call adds one more filter, so installing twice would run the handler twice per exit.
    if (edit && handler)
        edit->installEventFilter(new ExitFilter(edit, handler));
}

void installKeyFilter(QLineEdit* edit, KeyFilter kind)
{
    if (edit)
        edit->installEventFilter(new KeyFilterObject(edit, kind));
}

// ---- text width

int GetWidthText(const QString& text, const QFont& font)
{
    int dpi = 96;
    if (const QScreen* s = QGuiApplication::primaryScreen())
        dpi = qRound(s->logicalDotsPerInch());
    return QFontMetrics(font).horizontalAdvance(text) + dpiPad(dpi);
}

// ---- new-version dialog

HyperlinkDialog::HyperlinkDialog(const QString& titol, const QString& msg, const QString& downloadUrl,
                                 QWidget* parent)
    : QDialog(parent), url_(downloadUrl)
{
    setObjectName(QStringLiteral("HyperlinkDialog"));
    setWindowTitle(Tx::tr("Nueva actualización"));
    setWindowIcon(QApplication::windowIcon());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Icona"));
    QIcon appIcon = QApplication::windowIcon();
    if (appIcon.isNull())
        appIcon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    icon->setPixmap(appIcon.pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto* title = new QLabel(titol, this);
    title->setObjectName(QStringLiteral("Titol"));
    title->setTextFormat(Qt::PlainText);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.25);
    title->setFont(tf);

    // The pair goes first: the other order would turn one CR LF into two line breaks.
    auto* text = new QLabel(QString(msg).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n'),
                            this);
    text->setObjectName(QStringLiteral("Missatge"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);

    // Both arguments go in with one arg call, so a percent sequence inside the address, such as
    // %20, is not taken for a place marker. Escaping keeps quotes and ampersands from breaking the
    // tag.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(url_.toHtmlEscaped(), Tx::tr("Descargar ahora").toHtmlEscaped()), this);
    link->setObjectName(QStringLiteral("Enllac"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With true the label would open the address itself and not emit linkActivated, so the program
    // would not end.
    link->setOpenExternalLinks(false);
    connect(link, &QLabel::linkActivated, this, &HyperlinkDialog::TaskDialogHyperlinkClicked);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Tx::tr("Cerrar"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(text);
    texts->addWidget(link);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addLayout(texts, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(row);
    outer->addWidget(buttons);
}

void HyperlinkDialog::TaskDialogHyperlinkClicked()
{
    QDesktopServices::openUrl(QUrl(url_));
    accept();
    // End the program once control is back in an event loop.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

static void showHyperlinkDialog(const QString& titol, const QString& msg, const QString& url)
{
    HyperlinkDialog dlg(titol, msg, url, QApplication::activeWindow());
    dlg.exec();
}

// Held in a function so that it exists before its first use, whatever order statics are set up in.
// An empty function means the real dialog.
static HyperlinkDlgFn& hyperlinkFn()
{
    static HyperlinkDlgFn fn;
    return fn;
}

void setHyperlinkDlgFn(HyperlinkDlgFn fn)
{
    hyperlinkFn() = std::move(fn);
}

void ElMeuMessageDlgHyperlink(const QString& titol, const QString& msg, const QString& downloadUrl)
{
    // As the message boxes: marked texts are translated here.
    if (hyperlinkFn())
        hyperlinkFn()(Tx::of(titol), Tx::of(msg), downloadUrl);
    else
        showHyperlinkDialog(Tx::of(titol), Tx::of(msg), downloadUrl);
}

} // namespace korvel
