#pragma once
// The communicator's USB serial link: port list, sending, receiving and handing every
// assembled line to the reply dispatcher.
#include "core/Context.h"
#include "core/DeviceLink.h"
#include "core/LineAssembler.h"
#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <QStringList>

namespace korvel {

class ReplyDispatcher;

// The ports offered by the list: the system's, then those named in KORVEL_EXTRA_PORTS
// that exist (a device is listed only while it is plugged in).
QStringList llistaPorts();
// A cheap mark of the system's set of serial devices: it changes when a device comes or
// goes (the device folders' change times and the extra ports' presence).
QString marcaDispositius();

class SerialLink : public DeviceLink {
    Q_OBJECT
public:
    SerialLink(Context& ctx, ReplyDispatcher& dispatcher, QObject* parent = nullptr);

    // DeviceLink: a command goes out as "\r" + cmd + "\r"; raw bytes as one text.
    void sendCommand(const QString& cmd) override { escriu_port(u'\r' + cmd + u'\r'); }
    void sendRaw(const QByteArray& bytes) override { escriu_port(QString::fromLatin1(bytes)); }
    bool ready() const override { return ComPort.isOpen(); }

    // True when the frame was written to the port.
    bool escriu_port(const QString& str);
    void escriu_port_Buffer(const QByteArray& buffer);

    // Port list handlers; the list widget of the shell shows portsListed and reports the
    // user's choice with choosePort before calling them.
    void CCBPortChange();
    void CCBPortClick();
    void CCBPortDropDown();

    // Re-list the system's ports when the set of devices changed (always with `force`).
    // The chosen port stays chosen while its device is away.
    void relistPorts(bool force = false);
    // Select a port at start-up (the list is scanned here, the constructor lists none):
    // only a listed port can be chosen; returns the choice.
    QString selectPort(const QString& name);
    // The user chose a port in the list.
    void choosePort(const QString& name) { chosen_ = name; }
    // The chosen port's name (kept while its device is away).
    QString portText() const { return chosen_; }
    // The ports last listed, and the chosen one when it is among them.
    const QStringList& ports() const { return ports_; }
    QString shownPort() const { return ports_.contains(chosen_) ? chosen_ : QString(); }

    // Close (sending the frames-off command first when a communicator is identified),
    // open and clear buffers. `obrir` returns false with the error when it cannot open.
    void tancar();
    bool obrir(const QString& name, QSerialPort::SerialPortError* error = nullptr);
    void netejaBuffers();
    bool isOpen() const { return ComPort.isOpen(); }
    QString portName() const { return ComPort.portName(); }

    // Tests and the benchmark feed bytes as if they had arrived.
    void rebut(const QByteArray& bytes);


    QSerialPort ComPort;
    LineAssembler assembler;

signals:
    // The list to show and the entry shown (empty: none).
    void portsListed(const QStringList& ports, const QString& shown);
    // The chosen port changed: the local settings are to be saved.
    void guardarConfig();

private:
    void ComPortRxChar();
    void ComPortBeforeClose();
    bool escriuBytes(const QByteArray& bytes);
    void fallada();

    Context& ctx_;
    ReplyDispatcher& dispatcher_;
    QTimer recull_;             // fetches bytes while a consumer waits inside the port's signal
    QByteArray entrada_;        // bytes received and not yet assembled
    qsizetype llegits_ = 0;     // how many of them were
    QString chosen_;
    QStringList ports_;
    QString marca_;
};

} // namespace korvel
