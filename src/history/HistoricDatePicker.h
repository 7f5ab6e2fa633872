#pragma once
// The history's date picker CPEvents: a date or nothing (hint "Selecciona"), picked in a
// calendar whose weeks start on Monday. closeUp is emitted whenever the calendar closes,
// with or without a new date.
#include <QDate>
#include <QWidget>
#include <optional>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace korvel {

class HistoricDatePicker : public QWidget {
    Q_OBJECT
public:
    explicit HistoricDatePicker(QWidget* parent = nullptr);

    std::optional<QDate> date() const { return date_; }
    bool isEmpty() const { return !date_; }
    void setDate(const QDate& d);
    void clear();

    // Opens the calendar below the field.
    void obreCalendari();
    // A day clicked in the open calendar: the date is taken and the calendar closes.
    void tria(const QDate& d);
    QCalendarWidget* calendari() const { return calendari_; }
    QLineEdit* camp() const { return camp_; }

signals:
    void closeUp();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* camp_;
    QToolButton* boto_;
    QCalendarWidget* calendari_;
    std::optional<QDate> date_;
};

} // namespace korvel
