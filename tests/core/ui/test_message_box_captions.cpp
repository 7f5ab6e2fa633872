// Real message boxes with custom captions: the button that shows a caption answers that
// caption's answer, whatever order the platform's button layout puts the buttons in.
#include <gtest/gtest.h>
#include "core/ui/QtMessageDlg.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace korvel;

namespace {

// A style whose dialogs lay their buttons out as one platform does.
class Disposicio : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style made here, so nothing deletes it by hand.
    // The layout is kept as an int because styleHint answers with an int.
    explicit Disposicio(int layout) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), layout_(layout) {}
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        // Only the button layout is answered here; the other hints go to Fusion, so the boxes
        // differ between runs in nothing but button order.
        if (h == SH_DialogButtonLayout)
            return layout_;
        return QProxyStyle::styleHint(h, o, w, r);
    }

private:
    int layout_;
};

// captions and respostes run in parallel: the caption at index i must be answered with
// respostes[i]. A row with fewer answers than captions would be read past its end by the caption
// test.
struct Caixa {
    const char* nom;
    DlgButtons botons;
    // Padding spaces are part of the caption, since clica compares the whole text: " No " and "
    // No    " are different captions.
    QStringList captions;
    std::vector<int> respostes;   // the answer of each caption
};

// Every box of the program with custom captions.
const std::vector<Caixa>& caixes()
{
    // Built on the first call and kept, so references to its rows stay valid. The delete box must
    // stay first: TheLayoutsDiffer takes front() and expects its two captions.
    static const std::vector<Caixa> c = {
        {"eliminar el equipo (lista de instalaciones)", mbYes | mbCancel, {"Borrar", " Cancelar "}, {mbYes, mbCancel}},
        {"alta en la nube", mbYes | mbNo, {" Sí ", " No "}, {mbYes, mbNo}},
        {"restaurar valores de fábrica", mbYes | mbNo, {" Sí ", " No "}, {mbYes, mbNo}},
        {"borrar eventos o zonas", mbYes | mbNo, {"     Sí    ", "    No    "}, {mbYes, mbNo}},
        {"borrar operadoras", mbYes | mbNo, {"     Sí    ", "    No    "}, {mbYes, mbNo}},
        {"sobreescribir operadoras", mbYes | mbNo, {"     Sí    ", "    No    "}, {mbYes, mbNo}},
        {"sobreescribir teléfonos", mbYes | mbNo, {"     Sí    ", "    No    "}, {mbYes, mbNo}},
        {"sobreescribir plantilla", mbYes | mbNo, {"     Sí    ", "    No    "}, {mbYes, mbNo}},
        {"plantilla parcial o completa", mbYes | mbNo, {"Rojo", "Todo"}, {mbYes, mbNo}},
        {"orden a la central", mbOk | mbCancel, {"     Sí    ", " Cancelar "}, {mbOk, mbCancel}},
        {"cambiar salida", mbOk | mbCancel, {" Cambiar ", " Cancelar "}, {mbOk, mbCancel}},
        {"aviso con Aceptar", mbOk, {"    Aceptar   "}, {mbOk}},
        {"aviso con Cerrar", mbOk, {"    Cerrar   "}, {mbOk}},
    };
    return c;
}

class MessageBoxCaptions : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The name is kept, not the pointer, because setStyle takes over the new style and deletes
        // the one it replaces.
        estil_ = QApplication::style()->name();
        QApplication::setStyle(new Disposicio(GetParam()));
        setMessageDlgBackend(&real_);
    }
    void TearDown() override
    {
        // The backend is unset here because real_ dies with the fixture, and a later box must not
        // reach it.
        setMessageDlgBackend(nullptr);
        QApplication::setStyle(estil_);
    }
    // Shows the box and clicks the button that reads `caption`; the box's answer.
    int clica(const Caixa& c, const QString& caption)
    {
        // Stays -1 if no box was ever seen, becomes 0 if no button reads the caption, and
        // otherwise counts the matches. The check after the call accepts only 1.
        int trobats = -1;
        // ElMeuMessageDlg returns only once the box is answered, so the click has to come from a
        // timer that fires inside the box's own event loop.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A tick may come before the box is on screen; it then leaves the timer running and
            // the next tick looks again.
            if (!box || !box->isVisible())
                return;
            // Stopped before the click so that no further tick handles a box that is already being
            // answered.
            poll.stop();
            QAbstractButton* diana = nullptr;
            trobats = 0;
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == caption) {
                    diana = b;
                    ++trobats;
                }
            }
            // With no matching button the box is closed all the same, or the modal loop would
            // never end and the test would hang instead of failing.
            if (diana)
                QTest::mouseClick(diana, Qt::LeftButton);
            else
                box->done(mrClose);
        });
        poll.start(5);
        const int r = ElMeuMessageDlg(QStringLiteral("¡ ATENCIÓN !"), QString::fromUtf8(c.nom), DlgType::Confirmation,
                                      c.botons, c.captions);
        EXPECT_EQ(trobats, 1) << c.nom << " / " << caption.toStdString();
        return r;
    }

    QString estil_;
    QtMessageDlgBackend real_;
};

} // namespace

TEST_P(MessageBoxCaptions, EachCaptionAnswersItsOwnButton)
{
    for (const Caixa& c : caixes())
        for (qsizetype i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ(clica(c, c.captions[i]), c.respostes[size_t(i)])
                << c.nom << " / " << c.captions[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layouts, MessageBoxCaptions,
                         ::testing::Values(int(QDialogButtonBox::WinLayout), int(QDialogButtonBox::GnomeLayout)),
                         [](const ::testing::TestParamInfo<int>& i) {
                             // The returned word ends the test's name, and GoogleTest accepts only
                             // letters, digits and underscores there.
                             return i.param == int(QDialogButtonBox::WinLayout) ? "Windows" : "Gnome";
                         });

// The two layouts really place the delete box's buttons in opposite orders.
TEST(MessageBoxCaptionLayouts, TheLayoutsDiffer)
{
    QtMessageDlgBackend real;
    setMessageDlgBackend(&real);
    const QString estil = QApplication::style()->name();
    const Caixa& c = caixes().front();
    QStringList ordres[2];
    const int layouts[2] = {int(QDialogButtonBox::WinLayout), int(QDialogButtonBox::GnomeLayout)};
    for (int k = 0; k < 2; ++k) {
        // Set before the box is created, so that its buttons are laid out by this style from the
        // start.
        QApplication::setStyle(new Disposicio(layouts[k]));
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            QList<QAbstractButton*> botons = box->buttons();
            // The order of buttons() need not be the order on screen, so the buttons are sorted by
            // x to be read from left to right.
            std::sort(botons.begin(), botons.end(),
                      [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
            for (QAbstractButton* b : botons)
                ordres[k] << b->text();
            // The answer does not matter here; the box is closed so that the loop can go on to the
            // next layout.
            box->done(mrClose);
        });
        poll.start(5);
        ElMeuMessageDlg(QStringLiteral("¡ ATENCIÓN !"), QString::fromUtf8(c.nom), DlgType::Warning, c.botons, c.captions);
    }
    QApplication::setStyle(estil);
    setMessageDlgBackend(nullptr);
    EXPECT_EQ(ordres[0], (QStringList{"Borrar", " Cancelar "}));
    EXPECT_EQ(ordres[1], (QStringList{" Cancelar ", "Borrar"}));
}
