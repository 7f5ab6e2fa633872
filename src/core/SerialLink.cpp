#include "core/SerialLink.h"
#include "core/LogMask.h"
#include "core/MessageDlg.h"
#include "core/ReplyDispatcher.h"
#include "core/Tx.h"
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSignalBlocker>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvel {

// One byte per UTF-16 unit, so the length is kept: U+00E9 becomes byte E9, while U+20AC does not
// fit and becomes "?".
QByteArray bytesPerPort(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(c.unicode() > 0xFF ? '?' : char(c.unicode()));
    return out;
}

QStringList llistaPorts()
{
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports << info.portName();
    const QString extra = qEnvironmentVariable("KORVEL_EXTRA_PORTS");
    for (const QString& p : extra.split(u':', Qt::SkipEmptyParts))
        if (!ports.contains(p) && QFileInfo::exists(p))
            ports << p;
    return ports;
}

QString marcaDispositius()
{
    QString m;
#ifdef Q_OS_UNIX
    for (const char* dir : {"/dev", "/dev/serial/by-id", "/sys/class/tty"}) {
        struct stat s {};
        // Nanoseconds are included so that two changes within one second still give different
        // marks. A folder that is absent adds "-;", so its later appearance changes the mark too.
        if (::stat(dir, &s) == 0)
            m += QString::number(qint64(s.st_mtim.tv_sec)) + u'.' + QString::number(qint64(s.st_mtim.tv_nsec)) + u';';
        else
            m += u"-;";
    }
#endif
    const QString extra = qEnvironmentVariable("KORVEL_EXTRA_PORTS");
    for (const QString& p : extra.split(u':', Qt::SkipEmptyParts))
        m += p + (QFileInfo::exists(p) ? u'+' : u'-');
    return m;
}

SerialLink::SerialLink(Context& ctx, ReplyDispatcher& dispatcher, QObject* parent)
    : DeviceLink(parent), ctx_(ctx), dispatcher_(dispatcher)
{
    ComPort.setObjectName(QStringLiteral("ComPort"));
    assembler.onLog = [this](const QString& s) { ctx_.Escriure_REPortserie(s); };
    assembler.onLine = [this](const QString& line) {
        emit lineReceived(line);
        dispatcher_.dispatch(line);
    };
    connect(&ComPort, &QSerialPort::readyRead, this, &SerialLink::ComPortRxChar);
    // The port announces no new bytes while its signal runs: when a consumer of a reply
    // waits in a loop of its own (a cloud read, a box), the bytes are fetched meanwhile.
    connect(&recull_, &QTimer::timeout, this, [this] {
        if (const QByteArray bytes = ComPort.isOpen() ? ComPort.readAll() : QByteArray(); !bytes.isEmpty())
            rebut(bytes);
    });
    connect(&ComPort, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // A vanished device would flood the event loop: close on the first read error.
        if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError) {
            ctx_.Escriure_REPortserie(QStringLiteral("ComPort error: ") + ComPort.errorString());
            if (ComPort.isOpen())
                ComPort.close();
        }
    });
    // The ports are listed by selectPort or relistPorts, not here: a scan costs.
}

void SerialLink::relistPorts(bool force)
{
    const QString marca = marcaDispositius();
    if (!force && marca == marca_)
        return;
    marca_ = marca;
    ports_ = llistaPorts();
    emit portsListed(ports_, shownPort());
}

QString SerialLink::selectPort(const QString& name)
{
    // Listing first makes the test below use current devices. portsListed goes out twice, first
    // with the old choice and then with the new one; a name not listed clears the choice.
    relistPorts(true);
    chosen_ = ports_.contains(name) ? name : QString();
    emit portsListed(ports_, shownPort());
    return chosen_;
}

void SerialLink::ComPortBeforeClose()
{
    if (ctx_.st.circuittrobat) {
        const QByteArray b = bytesPerPort(QStringLiteral("\rzq+inf\r"));
        ctx_.Escriure_REPortserie(QStringLiteral(" escriu_port \rzq+inf\r"));
        escriuBytes(b);
    }
}

void SerialLink::tancar()
{
    if (!ComPort.isOpen())
        return;
    // The farewell command needs an open port, so it goes before the close. Its result is not
    // looked at: closing goes on either way.
    ComPortBeforeClose();
    ComPort.close();
}

bool SerialLink::obrir(const QString& name, QSerialPort::SerialPortError* error)
{
    tancar();
    ComPort.setPortName(name);
    // Recorded before the open is tried, so a failed open still keeps the name. An empty name
    // leaves the earlier choice alone and is reported as device not found.
    if (!name.isEmpty())
        chosen_ = name;
    if (name.isEmpty()) {
        if (error)
            *error = QSerialPort::DeviceNotFoundError;
        return false;
    }
    if (!ComPort.open(QIODevice::ReadWrite)) {
        if (error)
            *error = ComPort.error();
        return false;
    }
    ComPort.setBaudRate(115200);
    ComPort.setDataBits(QSerialPort::Data8);
    ComPort.setParity(QSerialPort::NoParity);
    ComPort.setStopBits(QSerialPort::OneStop);
    ComPort.setFlowControl(QSerialPort::NoFlowControl);
    // Pseudo-terminals refuse the modem lines: that is not an error.
    ComPort.setDataTerminalReady(false);
    ComPort.setRequestToSend(false);
    ComPort.clearError();
    // Drops old input and any half-assembled line, so the first reply is not joined to leftovers.
    netejaBuffers();
    return true;
}

void SerialLink::netejaBuffers()
{
    if (ComPort.isOpen()) {
        ComPort.clear(QSerialPort::AllDirections);
        ComPort.readAll();
    }
    entrada_.clear();
    llegits_ = 0;
    assembler.reset();
}

// Writes synchronously, as the link expects: nothing else runs until the bytes are out.
bool SerialLink::escriuBytes(const QByteArray& bytes)
{
    if (!ComPort.isOpen())
        return false;
#ifdef Q_OS_UNIX
    // Writes straight to the descriptor, past the port object's own buffer. If 4 of 10 bytes are
    // taken, the next write starts at offset 4 with 6 left. A full buffer or an interrupted call
    // leads to a wait, and the 1000 ms limit covers the whole frame, not each attempt. On false,
    // part of the frame may already be out.
    const int fd = int(ComPort.handle());
    qint64 done = 0;
    QElapsedTimer t;
    t.start();
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        const qint64 left = 1000 - t.elapsed();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, int(left));
    }
    return true;
#else
    if (ComPort.write(bytes) != bytes.size())
        return false;
    return ComPort.waitForBytesWritten(1000);
#endif
}

void SerialLink::fallada()
{
    // Not forced, so the list is rebuilt only when the device mark changed; the chosen name stays
    // either way.
    relistPorts();
    ctx_.st.circuit = false;
    emit failed(QStringLiteral("send"));
    ctx_.resetScreens();
}

bool SerialLink::escriu_port(const QString& str)
{
    ctx_.Escriure_REPortserie(QStringLiteral(" escriu_port ") + amagaSecrets(str));
    // The lamp further down is lit only after a full write; on failure fallada has already run
    // when the caller gets false.
    if (portText().isEmpty() || !escriuBytes(bytesPerPort(str))) {
        fallada();
        return false;
    }
    ctx_.st.tempsTX = 2;
    ctx_.status.setLamp(QStringLiteral("ComLedTX"), true);
    return true;
}

void SerialLink::escriu_port_Buffer(const QByteArray& buffer)
{
    ctx_.st.tempsTX = 2;
    ctx_.status.setLamp(QStringLiteral("ComLedTX"), true);
    if (portText().isEmpty())
        return;
    // Each byte is a write of its own with its own time limit, and the first failure drops the
    // rest of the buffer.
    for (char b : buffer) {
        if (!escriuBytes(QByteArray(1, b))) {
            // Clearing the port's buffers needs it open, so this precedes the close. Closing
            // directly instead of through tancar avoids sending the farewell command to a port
            // that just failed.
            netejaBuffers();
            if (ComPort.isOpen())
                ComPort.close();
            fallada();
            return;
        }
    }
}

void SerialLink::CCBPortChange()
{
    // Goes to the port still open, even if the choice has already moved to another one, so it must
    // precede tancar.
    escriu_port(QStringLiteral("\rzq+cdp=*\r"));
    const QString text = portText();
    tancar();
    ComPort.setPortName(text);
    if (!text.isEmpty())
        obrir(text);
    ctx_.st.ComUSB = text;
    emit guardarConfig();
    ctx_.st.protegit = false;
    ctx_.resetScreens();
    ctx_.st.espero = QStringLiteral("+ver");
    // With no port chosen this send fails into fallada, and the circuit timer below is not
    // started.
    escriu_port(QStringLiteral("\rzq+ver\r"));
    if (!text.isEmpty()) {
        ctx_.st.vegades_espero = 6;
        ctx_.st.StrCom.clear();
        ctx_.TimerCircuit.setInterval(500);
        ctx_.TimerCircuit.setEnabled(true);
    }
}

void SerialLink::CCBPortClick()
{
    const QString text = portText();
    tancar();
    ComPort.setPortName(text);
    if (!text.isEmpty()) {
        QSerialPort::SerialPortError err = QSerialPort::NoError;
        // Only a device that is not found brings up the dialog; the name is saved below whatever
        // the outcome.
        if (!obrir(text, &err) && err == QSerialPort::DeviceNotFoundError) {
            ElMeuMessageDlg(kTitolAtencio,
                            QString::fromUtf8(Tx::mark("No se puede abrir este puerto\r\nDesconecte el cable y vuelva a conectarlo")),
                            DlgType::Warning, mbOk, {kAceptar});
        }
    }
    ctx_.st.ComUSB = text;
    emit guardarConfig();
}

void SerialLink::CCBPortDropDown()
{
    relistPorts(true);
}

void SerialLink::rebut(const QByteArray& bytes)
{
    ctx_.st.tempsRX = 2;
    ctx_.status.setLamp(QStringLiteral("ComLedRX"), true);
    // Bytes that arrive while a consumer waits are handled inside that wait, in order,
    // going on from where the waiting call stopped; the waiting call then finds none left.
    entrada_.append(bytes);
    while (llegits_ < entrada_.size())
        assembler.feed(QChar(uchar(entrada_.at(llegits_++))));
    entrada_.clear();
    llegits_ = 0;
}

void SerialLink::ComPortRxChar()
{
    const QByteArray bytes = ComPort.readAll();
    if (bytes.isEmpty())
        return;
    const bool primer = !recull_.isActive();
    if (primer)
        recull_.start(scaledMs(10));
    rebut(bytes);
    if (primer)
        recull_.stop();
}

} // namespace korvel
