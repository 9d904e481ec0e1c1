#include "seriallink.h"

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

bool SerialLink::open()
{
    if (m_serial.isOpen())
        return false; // already open counts as in use, as for any other program
    m_serial.setPortName(m_map.device(m_port));
    m_serial.setBaudRate(QSerialPort::Baud9600);
    m_serial.setDataBits(QSerialPort::Data8);
    m_serial.setParity(QSerialPort::NoParity);
    m_serial.setStopBits(QSerialPort::OneStop);
    m_serial.setFlowControl(QSerialPort::NoFlowControl);
    return m_serial.open(QIODevice::ReadWrite);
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
    return m_serial.isOpen() ? QString::fromLatin1(m_serial.readAll()) : QString();
}

void SerialLink::onError(QSerialPort::SerialPortError error)
{
    // Opening reports NoError, and setting DTR/RTS fails on some devices
    // (pseudo-terminals); neither is a fault of the line. A vanished device
    // reports ResourceError again and again until the port is closed.
    if (error != QSerialPort::ResourceError || !m_serial.isOpen())
        return;
    const QString reason = m_serial.errorString();
    m_serial.close();
    emit lost(reason);
}

} // namespace varnoket
