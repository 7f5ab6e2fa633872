#pragma once
// The communicator's USB serial link: port list, sending, receiving and handing every
// assembled line to the reply dispatcher.
#include "core/Context.h"
#include "core/LineAssembler.h"
#include <QObject>
#include <QSerialPort>
#include <QStringList>

class QComboBox;

namespace korvel {

class ReplyDispatcher;

// One byte per character; a character above U+00FF goes out as "?".
QByteArray bytesPerPort(const QString& text);
// The ports offered by the list: the system's, then those named in KORVEL_EXTRA_PORTS.
QStringList llistaPorts();

class SerialLink : public QObject {
    Q_OBJECT
public:
    SerialLink(Context& ctx, ReplyDispatcher& dispatcher, QComboBox* CCBPort, QObject* parent = nullptr);

    // True when the frame was written to the port.
    bool escriu_port(const QString& str);
    void escriu_port_Buffer(const QByteArray& buffer);

    // Port list handlers.
    void CCBPortChange();
    void CCBPortClick();
    void CCBPortDropDown();

    // Re-list the system's ports, keeping the text when the port is still listed.
    void relistPorts();
    // Select a port in the list: only a listed port can be shown; returns the list's text.
    QString selectPort(const QString& name);
    QString portText() const;

    // Close (sending the frames-off command first when a communicator is identified),
    // open and clear buffers. `obrir` returns false with the error when it cannot open.
    void tancar();
    bool obrir(const QString& name, QSerialPort::SerialPortError* error = nullptr);
    void netejaBuffers();
    bool isOpen() const { return ComPort.isOpen(); }
    QString portName() const { return ComPort.portName(); }

    // Tests and the benchmark feed bytes as if they had arrived.
    void rebut(const QByteArray& bytes);

    std::function<void()> guardarConfig;     // saves the local settings

    QSerialPort ComPort;
    LineAssembler assembler;

private:
    void ComPortRxChar();
    void ComPortBeforeClose();
    bool escriuBytes(const QByteArray& bytes);
    void fallada();

    Context& ctx_;
    ReplyDispatcher& dispatcher_;
    QComboBox* CCBPort_;
};

} // namespace korvel
