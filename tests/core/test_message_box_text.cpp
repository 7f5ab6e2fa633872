// Real message boxes show their text as plain text (texts may come from servers).
#include <gtest/gtest.h>
#include "core/MessageDlg.h"
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace korvel;

TEST(MessageBoxText, ShownAsPlainText)
{
    setMessageDlgBackend(nullptr);
    // Starts as the wrong value, so the test fails if the timer never finds a box.
    Qt::TextFormat format = Qt::RichText;
    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            format = box->textFormat();
            text = box->text();
            box->done(0);
        }
    });
    // Has to run before the call below, which returns only once its box closes: the timer fires
    // meanwhile, copies the text and ends the box.
    poll.start(10);
    ElMeuMessageDlg("ERROR", "<b>Servidor</b>", DlgType::Error, QMessageBox::Ok, {kCerrar});
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text, "<b>Servidor</b>");
}
