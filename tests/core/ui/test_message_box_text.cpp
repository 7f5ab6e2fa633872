// Real message boxes show their text as plain text (texts may come from servers).
#include <gtest/gtest.h>
#include "core/ui/QtMessageDlg.h"
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace korvel;

TEST(MessageBoxText, ShownAsPlainText)
{
    QtMessageDlgBackend real;
    setMessageDlgBackend(&real);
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
    poll.start(10);
    ElMeuMessageDlg("ERROR", "<b>Servidor</b>", DlgType::Error, mbOk, {kCerrar});
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text, "<b>Servidor</b>");
    setMessageDlgBackend(nullptr);
}

// The real boxes become the program's boxes; a box then shows until answered.
TEST(MessageBoxText, RealBoxesAreTheProgramsOnceInstalled)
{
    usaCaixesQt();
    bool shown = false;
    QTimer::singleShot(10, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = true;
            box->done(mbYes);
        }
    });
    EXPECT_EQ(ElMeuMessageDlg("?", "¿Seguro?", DlgType::Confirmation, mbYes | mbNo, {}), mbYes);
    EXPECT_TRUE(shown);
    setDefaultMessageDlgBackend(nullptr);
}
