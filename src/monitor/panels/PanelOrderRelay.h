#pragma once
// The order controls of a panel replica: a click (or, for shapes, the press of any mouse
// button) on a control asks for its order handler by name. The window connects `ordre`
// to the handlers of the panel orders.
#include <QObject>
#include <QString>

class QWidget;

namespace korvel::panels {

class PanelOrderRelay : public QObject {
    Q_OBJECT
public:
    // A child of the view, named "Ordres" + the view's name.
    explicit PanelOrderRelay(QWidget* view);

    // `control` asks for `handler` on a click, or on a press when `press`.
    void connecta(QWidget* control, const QString& handler, bool press = false);
    // The handler a control asks for (empty when none).
    QString handler(const QWidget* control) const;

signals:
    void ordre(const QString& handler, QObject* sender);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace korvel::panels
