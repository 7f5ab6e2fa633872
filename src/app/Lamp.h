#pragma once
#include <QLabel>

namespace korvel {

// A link lamp of the status bar: lit or off.
class Lamp : public QLabel {
    Q_OBJECT
public:
    Lamp(const QString& name, const QColor& on, QWidget* parent);
    void setLit(bool lit);
    bool lit() const { return lit_; }
private:
    QColor on_;
    bool lit_ = false;
};

} // namespace korvel
