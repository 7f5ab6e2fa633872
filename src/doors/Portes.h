#pragma once
// The door panel PEstatPortes: one picture button per door the signed-in user may use,
// laid out from the cloud rights, and the open/close order of a click on the link in use.
// The right to operate is read once per layout and held: the status frame parser asks it
// at every "Tancat" frame, which must not wait on the cloud.
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <functional>

class QLabel;

namespace korvel {

struct Context;
class CloudRecords;

// The 120 x 120 picture of a door state (index 0..5).
QPixmap imatgePorta(int index);

// A door picture button; its picture follows the "ImageIndex" property.
class DoorButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)
public:
    DoorButton(int porta, QWidget* parent);
    int imageIndex() const { return index_; }
    void setImageIndex(int i);
private:
    int index_ = 0;
};

class Portes : public QObject {
    Q_OBJECT
public:
    Portes(Context& ctx, CloudRecords& records, QWidget* panel);

    // Creates the controls of the door panel (hidden), once.
    static void creaControls(QWidget* panel);

    void MostraPEstatPortes();
    void IPBotoClick(int porta);
    bool AgafaPotObrirPortes() const { return potObrir_; }
    int AgafaNumBotons();
    QString AgafaBotonsMarcats();
    QString AgafaEstatPortes(const QString& porta);
    // Hides the twelve door controls: states "Cerrado", names empty (the next door view
    // lays them out again).
    void reinicia();

    // The internet check before an action record (tests replace it).
    std::function<bool()> internet;

private:
    bool llest() const;   // an identifier and a signed-in user
    QWidget* w(const QString& name) const;
    void boxLectura();

    Context& ctx_;
    CloudRecords& rec_;
    QPointer<QWidget> panel_;
    bool potObrir_ = false;
    bool maquetant_ = false;
    bool clicant_ = false;
};

} // namespace korvel
