#pragma once
// The monitor window: a time-stamped log of the program's traffic, with a hexadecimal
// line per entry on demand, a pause, and raw commands to the communicator.
#include <QColor>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWidget>
#include <atomic>
#include <deque>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextCursor;

namespace korvel {

struct Context;

// The monitor log keeps the last lines only.
inline constexpr int kLiniesLog = 5000;

struct LiniaLog {
    QString text;
    QColor color;
    bool operator==(const LiniaLog&) const = default;
};

// stamp + " " + the message up to the colon of its first ": ", then " XX" for every
// character after that ": " (from the second character when there is none).
QString liniaHexa(const QString& msg, const QString& stamp);

// Colour of a log line by its text: blue "APayload", green "AGE44", otherwise black.
QColor colorLinia(const QString& line);

// The log lines of a message: zero characters become code 1, the text is cut at every
// CR or LF (empty stretches dropped), a remainder without a break is added followed by
// three blanks unless it is a single character.
QList<LiniaLog> liniesLog(const QString& msg, const QString& stamp);
// How many lines liniesLog gives for the message.
int nombreLiniesLog(QStringView msg);

class TFInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFInfo(Context& ctx, QWidget* parent = nullptr);

    // Appends a message to the log; safe from any thread (other threads' messages are
    // handed to the window's thread in the order of the calls). Stamped at the call;
    // while the window is hidden its lines are laid out only when it is shown.
    void Escriure_REPortserie(const QString& str);

    bool pausat() const;
    // A two-state button is on (its red font shows it).
    bool actiu(const QPushButton* b) const;
    void FormActivate();

    QPlainTextEdit* REPortserie;
    QLineEdit* EEnviarModul;
    QPushButton* BEnviarModul;
    QLineEdit* EEnviarKorvel;
    QPushButton* BEnviarKorvel;
    QPushButton* BInfo;
    QPushButton* BGsm;
    QPushButton* BUart;
    QPushButton* BTest;
    QPushButton* BEsborrarREportSerie;
    QPushButton* BPararREportSerie;
    QCheckBox* CBHexa;

public slots:
    void BEsborrarREportSerieClick();
    void BPararREportSerieClick();
    void BEnviarModulClick();
    void BEnviarKorvelClick();
    void BInfoClick();
    void BGsmClick();
    void BUartClick();
    void BTestClick();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // A message handed over to the window's thread, with the instant of its call.
    struct Pendent {
        QString msg;
        qint64 instant = 0;
    };
    // A message kept while hidden, and whether its hex line follows it.
    struct Guardat {
        QString msg;
        qint64 instant = 0;
        int linies = 0;   // the log lines it gives, its hex line and blank included
        bool hexa = false;
    };
    void buida();
    void afegeix(const QString& msg, qint64 instant);
    // The lines of one message as the log shows them.
    QList<LiniaLog> liniesDe(const QString& msg, qint64 instant, bool hexa) const;
    void insereix(const QList<LiniaLog>& linies);
    void afegeixLinia(QTextCursor& c, const QString& text, const QColor& color);
    // While hidden, messages wait in a ring of the lines the log keeps; shown, they fill it.
    void guarda(const QString& msg, qint64 instant, bool hexa);
    void mostraGuardats();
    bool serie() const;
    // Two-state buttons: flips the state, returns whether it was on before.
    bool commuta(QPushButton* b);
    void posaActiu(QPushButton* b, bool on);

    Context& ctx_;
    QMutex mutex_;
    std::deque<Pendent> pendents_;
    std::atomic<int> nPendents_{0};
    std::deque<Guardat> guardats_;
    int liniesGuardades_ = 0;            // lines of guardats_, less those dropped
    int saltades_ = 0;                   // lines of the oldest message already dropped
    QString darrerGuardat_;              // the last message kept, and its lines
    int liniesDarrer_ = 0;
    QSet<const QPushButton*> actius_;   // the two-state buttons that are on
    bool pausat_ = false;
};

// Font colour state of the monitor's buttons.
bool fontVermella(const QWidget* w);
void posaColorFont(QWidget* w, const QColor& c);

} // namespace korvel
