// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one serial line to the instrument, with the operations the rest of the
// program uses: choose port 1 or 2, open and close, send a command, count,
// discard and take the waiting characters.
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

namespace varnoket {

// Which device is port 1 and which is port 2.
struct PortMap {
    QString port1;
    QString port2;
    [[nodiscard]] static PortMap defaults();
    [[nodiscard]] QString device(int port) const { return port == 2 ? port2 : port1; }
};

class SerialLink : public QObject {
    Q_OBJECT
public:
    explicit SerialLink(PortMap map, QObject *parent = nullptr);

    void setCommPort(int port) { m_port = port; }
    [[nodiscard]] int commPort() const { return m_port; }
    [[nodiscard]] const PortMap &portMap() const { return m_map; }

    // Replies are a few characters; an instrument that streams without end
    // must not fill memory while nobody reads (before the calibrations, say).
    static constexpr qint64 ReadBufferSize = 1024;

    // Why the last open() failed.
    enum class OpenFailure { None, NoDevice, InUse, NoPermission, Other };

    // Opens the chosen port at 9600 baud, 8 data bits, no parity, 1 stop bit.
    // False when the device is absent, in use or refuses us; openFailure() says which.
    [[nodiscard]] bool open();
    [[nodiscard]] OpenFailure openFailure() const { return m_openFailure; }
    // What the operator can do about the last failed open(), in one sentence or two:
    // in the operator's language for a box, in English for what is recorded.
    enum class Language { Shown, English };
    [[nodiscard]] QString openFailureText(Language language = Language::Shown) const;
    void close();
    [[nodiscard]] bool isOpen() const { return m_serial.isOpen(); }

    void output(const QByteArray &command);
    [[nodiscard]] qint64 inBufferCount() const;
    void discardInput();
    // Takes every waiting character; a NUL comes as U+FFFD.
    [[nodiscard]] QString input();

signals:
    // New characters are waiting.
    void received();
    // The open device failed (a USB adapter pulled, say); the port is already closed.
    void lost(const QString &reason);

private:
    void onError(QSerialPort::SerialPortError error);

    PortMap m_map;
    int m_port = 1;
    QSerialPort m_serial;
    OpenFailure m_openFailure = OpenFailure::None;
    QString m_openError;
};

} // namespace varnoket
