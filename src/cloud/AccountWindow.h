#pragma once
// "Acerca de" (TFAjuda): the signed-in account with the privacy notice. A signed-in
// installer may change alias, company, installer and reference after giving the
// membership key of the record named. One instance for the whole run, modeless.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QTextEdit;
class QFrame;

namespace korvel {

struct Context;
class CloudRecords;
class TFRegistre;

// The data-protection notice of the window (rich text, in the current language).
QString avisProteccioDades();

class TFAjuda : public QDialog {
    Q_OBJECT
public:
    TFAjuda(Context& ctx, CloudRecords& records, QWidget* mainWindow);
    ~TFAjuda() override;

    void FormActivate();
    void BBGuardarCanvisClick();
    void BBAcceptarClick();
    void BBRegistreClick();
    void BBMostraClauMouseDown();
    void BBMostraClauMouseUp();
    QString BuscaClauRTDB();

    // Full height, recorded at the main window's first activation.
    int mida_pantalla = 0;
signals:
    // Shows the main window's status page after a saved change.
    void mostraEstat();
    // Runs the sign-in window (its result is ignored).
    void registre();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void build();
    void errorBox(const QString& text);

    Context& ctx_;
    CloudRecords& rec_;
    QWidget* main_;
    // Writes the user record, never shown; kept apart from this window's controls (its
    // own have the same names).
    std::unique_ptr<TFRegistre> registreRTDB_;
    QLineEdit *EEMail_, *EAlies_, *EEmpresa_, *EInstal_, *ERef_, *EPassword_;
    QPushButton *BBGuardarCanvis_, *BBAcceptar_, *BBMostraClau_, *BBRegistre_;
    QFrame* PMesdades_;
    QTextEdit* RELOPD_;
    QPushButton* BBTancar_ = nullptr;
};

} // namespace korvel
