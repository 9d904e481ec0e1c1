// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/seriallink.h"

#include "common/textformat.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace varnoket {

PortMap PortMap::defaults()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("COM1"), QStringLiteral("COM2")};
#else
    return {QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1")};
#endif
}

SerialLink::SerialLink(PortMap map, QObject *parent) : QObject(parent), m_map(std::move(map)), m_serial(this)
{
    connect(&m_serial, &QSerialPort::readyRead, this, &SerialLink::received);
    connect(&m_serial, &QSerialPort::errorOccurred, this, &SerialLink::onError);
}

namespace {

// The port reports a device held by another program (its lock file, or the
// kernel's exclusive mode) and a device we may not open alike; the file's
// modes tell them apart.
bool mayNotOpen([[maybe_unused]] const QString &device)
{
#ifdef Q_OS_UNIX
    return ::faccessat(AT_FDCWD, device.toLocal8Bit().constData(), R_OK | W_OK, AT_EACCESS) != 0 &&
           errno == EACCES;
#else
    return false;
#endif
}

} // namespace

bool SerialLink::open()
{
    m_openError.clear();
    if (m_serial.isOpen()) {
        m_openFailure = OpenFailure::InUse; // already open counts as in use, as for any other program
        return false;
    }
    const QString device = m_map.device(m_port);
    m_serial.setPortName(device);
    m_serial.setBaudRate(QSerialPort::Baud9600);
    m_serial.setDataBits(QSerialPort::Data8);
    m_serial.setParity(QSerialPort::NoParity);
    m_serial.setStopBits(QSerialPort::OneStop);
    m_serial.setFlowControl(QSerialPort::NoFlowControl);
    m_serial.setReadBufferSize(ReadBufferSize);
    if (m_serial.open(QIODevice::ReadWrite)) {
        m_openFailure = OpenFailure::None;
        return true;
    }
    switch (m_serial.error()) {
    case QSerialPort::DeviceNotFoundError: m_openFailure = OpenFailure::NoDevice; break;
    case QSerialPort::PermissionError:
        m_openFailure = mayNotOpen(device) ? OpenFailure::NoPermission : OpenFailure::InUse;
        break;
    default:
        m_openFailure = OpenFailure::Other;
        m_openError = m_serial.errorString();
        break;
    }
    return false;
}

QString SerialLink::openFailureText(Language language) const
{
    const char *text = nullptr;
    switch (m_openFailure) {
    case OpenFailure::None: return {};
    case OpenFailure::NoDevice:
        //: %1 is the port, as in: Port 1 (/dev/ttyS0)
        text = QT_TR_NOOP("%1 does not exist. Check the cable and the USB adapter, then try again.");
        break;
    case OpenFailure::InUse:
        //: %1 is the port, as in: Port 1 (/dev/ttyS0)
        text = QT_TR_NOOP("%1 is in use by another program. Close that program, then try again.");
        break;
    case OpenFailure::NoPermission:
        //: %1 is the port, as in: Port 1 (/dev/ttyS0)
        text = QT_TR_NOOP("%1 may not be used by your user. Add your user to the dialout group "
                          "(sudo usermod -aG dialout $USER), then log in again.");
        break;
    case OpenFailure::Other:
        //: %1 is the port, as in: Port 1 (/dev/ttyS0); %2 the system's reason
        text = QT_TR_NOOP("%1 cannot be opened: %2.");
        break;
    }
    const bool english = language == Language::English;
    const char *port = QT_TR_NOOP("Port %1 (%2)");
    const QString where =
        (english ? QString::fromUtf8(port) : tr(port)).arg(QString::number(m_port), m_map.device(m_port));
    const QString pattern = english ? QString::fromUtf8(text) : tr(text);
    return m_openFailure == OpenFailure::Other ? pattern.arg(where, m_openError) : pattern.arg(where);
}

void SerialLink::close()
{
    if (m_serial.isOpen())
        m_serial.close();
}

void SerialLink::output(const QByteArray &command)
{
    if (m_serial.isOpen())
        m_serial.write(command);
}

qint64 SerialLink::inBufferCount() const
{
    return m_serial.isOpen() ? m_serial.bytesAvailable() : 0;
}

void SerialLink::discardInput()
{
    if (!m_serial.isOpen())
        return;
    m_serial.readAll();
    m_serial.clear(QSerialPort::Input);
}

QString SerialLink::input()
{
    return m_serial.isOpen() ? withoutNul(QString::fromLatin1(m_serial.readAll())) : QString();
}

void SerialLink::onError(QSerialPort::SerialPortError error)
{
    // Opening reports NoError, and setting DTR/RTS fails on some devices
    // (pseudo-terminals); neither is a fault of the line. A vanished device
    // reports ResourceError or, when its hang-up reads as end of file,
    // ReadError (the port picks by a stale errno), again and again until the
    // port is closed.
    if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || !m_serial.isOpen())
        return;
    const QString reason = m_serial.errorString();
    m_serial.close();
    emit lost(reason);
}

} // namespace varnoket
