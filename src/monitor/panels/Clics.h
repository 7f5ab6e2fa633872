#pragma once
// Clicks on a view's labels and buttons, by number.
#include <QObject>
#include <functional>

class QWidget;

namespace korvel::panels {

// A release on a followed control calls back with the number it was followed with (and
// goes no further).
class Clics : public QObject {
public:
    Clics(QObject* parent, std::function<void(int)> f) : QObject(parent), f_(std::move(f)) {}
    void segueix(QWidget* w, int i);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<void(int)> f_;
};

} // namespace korvel::panels
