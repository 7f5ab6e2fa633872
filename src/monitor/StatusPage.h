#pragma once
// The communicator's status screen ("Estado"): identity, link states, modem, tamper and
// power gauges, inputs and outputs, the device event log with its toolbar, the status
// bar's owner draw and the "Estado", reset and receiving-centre test commands.
#include "core/Context.h"
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QToolButton>
#include <functional>

class QFrame;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QProgressBar;
class QTextEdit;

namespace korvel {

class PanelRegistry;

// A button whose picture is the image of its "ImageIndex" (the index is its state).
class BotoImatge : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)
public:
    BotoImatge(const QString& name, int image, QWidget* parent);
    int imageIndex() const { return image_; }
    void setImageIndex(int index);
private:
    int image_ = -1;
};

// A label that reports clicks.
class EtiquetaClicable : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// Property of an output box: its name as the device (or the program, in Spanish) gave it,
// whatever language the box shows it in. The output toggle's record carries it.
constexpr const char* kNomSortida = "nomSortida";
// Property of an output box: the output is activated (its last frame said "1"; shown red).
constexpr const char* kSortidaActivada = "sortidaActivada";

// Supply voltage of a raw level: x * 0.1186 + 0.4.
double voltsAlimentacio(int raw);
// Three significant digits with the decimal comma ("24,1").
QString textVolts(double v);
// One decimal with the decimal comma ("18,2").
QString textVolts1(double v);

// Font size of the status bar's text at a screen density.
int midaLletraBarra(int dpi);
// The font the status bar's owner draw paints a panel's text with (bold, sized by density).
QFont lletraBarra(const QWidget* panel);
// Where the owner draw puts a panel's picture and text, from the panel's left and top.
constexpr int kBarraImatgeX = 3, kBarraImatgeY = 5, kBarraImatgeMida = 16;
constexpr int kBarraTextX = kBarraImatgeMida + 8, kBarraTextY = 2;
// The space a text keeps from the right end of its panel (as from its picture).
constexpr int kBarraMargeDret = kBarraTextX - kBarraImatgeMida;
// The panel height that shows the owner-drawn text and picture whole.
int alcadaPanellBarra(const QWidget* panel);

// The look of one status bar panel as the owner draw paints it.
struct AspectePanell {
    QColor brush;
    int image = -1;          // -1: no picture
    bool canviaText = false; // the draw sets the panel's text to `text`
    QString text;
    int lamps = -1;          // panel-link lamps: -1 untouched, 0 hidden, 1 shown
    bool aguiAlarma = false; // reselect the alarm list of the AE/SA view
};
// `connectat`: the shell holds an identified communicator (panel 0).
// `makes`: the registered makes, which may change the brand text (may be null).
AspectePanell aspectePanell(int panel, bool connectat, int connex_korvel_Agui, const QString& central,
                            const PanelRegistry* makes = nullptr);

class StatusPage : public QLabel {   // "PEstat"; its text is the page caption
    Q_OBJECT
public:
    explicit StatusPage(Context& ctx, QWidget* parent = nullptr);

    // The registered makes: their brand texts on the status bar (may stay null).
    const PanelRegistry* makes = nullptr;

    // Painters of the live-state fields.
    void PintaREEstatGPRS(const QString& estat);
    void PintaREEstatADSL(const QString& estat);
    void PintaREEstatCOM(const QString& estat);
    void PintaREEstatES(const QString& estat);
    static void Estat_Entrades(QLineEdit* E, const QString& s);
    static void Estat_Sortides(QLineEdit* EE, const QString& s);
    void Tamper(const QString& estat, int tam, int nivelldisp, int nivellrest);
    void Alimentacio(const QString& estat, int alim, int nivelldisp, int nivellrest);

    // Commands and toolbar.
    void BBLlegirEstatClick();
    void BBResetClick();
    void BBCRAClick();
    void BParaClick();
    void BTotClick();
    void BEsborraClick();
    void LEstatKorvelClick();
    void REKorvelChange();

    // Status bar: owner draw of the panels "SBEstatPanel0" to "SBEstatPanel2" under the
    // main window (installed by the constructor when they exist, or later by this call).
    void connectaBarraEstat();
    void SBEstatDrawPanel(QWidget* panel, int index, QPainter& p, const QRect& r);
    QString ajustaMarca(QString text, QWidget* panelWidget, const QRect& r) const;
    void refrescaBarra();   // repaints the status bar panels

    // Device event log.
    // A line can carry a mark (kept with it, whatever language it shows in).
    enum MarcaLog { kSenseMarca = -1 };   // the makes mark their own lines from 1 on
    void afegeixLog(const QString& line, const QColor& color, int marca = kSenseMarca);
    QString darreraLiniaLog() const;
    int marcaDarreraLinia() const;
    void afegeixADarreraLinia(const QString& text);
    bool logSegueix() const;   // BPara shows 13
    bool logTot() const;       // BTot shows 9

    QLineEdit* entrada(int n) const;   // EE1..EE16
    QLineEdit* sortida(int n) const;   // ES1..ES4
    QTextEdit* REKorvel() const { return REKorvel_; }
    QWidget* PEstatES() const { return PEstatES_; }
    // The right half: brand views made its children are laid out at its top, above the
    // device event log, while shown.
    QWidget* PEstatES2() const { return PEstatES2_; }
    QWidget* control(const QString& name) const;

    int picarinfo = 0;

signals:
    // Output box click (output toggle), with the box's number 1..4.
    void sortidaClicada(int numero);
    // Alarm list of the AE/SA view, reselected by the status bar draw.
    void BBAguiAlarmaClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void build();
    void layoutES2();
    void enviaOrdre(const QString& cmd);
    QString panel(int i) const;
    void setPanel(int i, const QString& text);
    QWidget* w(const QString& name) const;   // under the main window
    bool esLocalMarcat() const;

    Context& ctx_;
    QFrame* PEstatES_ = nullptr;
    QFrame* PEstatES2_ = nullptr;
    QFrame* PEstatKorvel_ = nullptr;
    QTextEdit* REKorvel_ = nullptr;
    QPlainTextEdit* MDataHora_ = nullptr;
    QProgressBar* GTamper_ = nullptr;
    QProgressBar* GAlimentacio_ = nullptr;
    BotoImatge* BPara_ = nullptr;
    BotoImatge* BTot_ = nullptr;
    QLineEdit* EE_[16] = {};
    QLineEdit* ES_[4] = {};
    QList<QWidget*> barPanels_;
    bool layingOut_ = false;
};

} // namespace korvel
