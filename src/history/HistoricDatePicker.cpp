#include "history/HistoricDatePicker.h"
#include "core/Tx.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace korvel {

HistoricDatePicker::HistoricDatePicker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CPEvents"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    camp_ = new QLineEdit(this);
    camp_->setObjectName(QStringLiteral("CPEventsText"));
    camp_->setReadOnly(true);
    camp_->setPlaceholderText(QString::fromUtf8(Tx::mark("Selecciona")));
    camp_->installEventFilter(this);
    boto_ = new QToolButton(this);
    boto_->setObjectName(QStringLiteral("CPEventsBoto"));
    boto_->setArrowType(Qt::DownArrow);
    boto_->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(camp_, 1);
    lay->addWidget(boto_);
    connect(boto_, &QToolButton::clicked, this, &HistoricDatePicker::obreCalendari);

    calendari_ = new QCalendarWidget(this);
    calendari_->setObjectName(QStringLiteral("CPEventsCalendari"));
    calendari_->setWindowFlags(Qt::Popup);
    calendari_->setFirstDayOfWeek(Qt::Monday);
    calendari_->setGridVisible(true);
    calendari_->installEventFilter(this);
    connect(calendari_, &QCalendarWidget::clicked, this, &HistoricDatePicker::tria);
    connect(calendari_, &QCalendarWidget::activated, this, &HistoricDatePicker::tria);
}

void HistoricDatePicker::setDate(const QDate& d)
{
    if (!d.isValid()) {
        clear();
        return;
    }
    date_ = d;
    camp_->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
}

void HistoricDatePicker::clear()
{
    date_.reset();
    camp_->clear();
}

void HistoricDatePicker::obreCalendari()
{
    calendari_->setSelectedDate(date_.value_or(QDate::currentDate()));
    calendari_->adjustSize();
    calendari_->move(mapToGlobal(QPoint(width() - calendari_->width(), height())));   // right-aligned under the field
    calendari_->show();
    calendari_->setFocus();
}

void HistoricDatePicker::tria(const QDate& d)
{
    setDate(d);
    if (calendari_->isVisible())
        calendari_->hide();   // emits closeUp
    else
        emit closeUp();
}

bool HistoricDatePicker::eventFilter(QObject* o, QEvent* e)
{
    if (o == calendari_ && e->type() == QEvent::Hide)
        emit closeUp();
    else if (o == camp_ && e->type() == QEvent::MouseButtonPress && isEnabled())
        obreCalendari();
    return QWidget::eventFilter(o, e);
}

} // namespace korvel
