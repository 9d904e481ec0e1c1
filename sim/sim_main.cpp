// SPDX-License-Identifier: GPL-3.0-or-later
/*
varnoket-sim [--noise N]

Puts the instrument on a pseudo-terminal and prints its device path (e.g.
/dev/pts/7) as the first line of standard output; give that path to Varnoket
as the serial port. Then reads one command per line from standard input and
answers each with one line: "ok" or "error: ...". End of input ends the
program. At the start the reference is in the cell holder.

  occluder                  the occluder is in: dark count, "T" calibrates
  reference                 the reference is in: reference count
  sample A                  a sample of absorbance A
  kinetic A0 RATE_PER_MIN   absorbance A0 + RATE_PER_MIN * minutes from now
  noise N                   +/- N counts of uniform noise on every count
  delay MS                  MS milliseconds before each reply starts (default 5)
  pause MS                  MS milliseconds between the "G"/"T" letter and
                            the count (default 300)
  paced on|off              replies one character at a time at 9600 baud
  split MS                  replies one character every MS milliseconds (0: off)
  silent on|off             no reply to anything
  garbage on|off            "P" answers five non-digit characters
  noack on|off              "G"/"T" answer the count without the letter first
  light on|off              "T" reports light even with the occluder in
  flood on|off              junk streamed without end, as fast as the line takes it
  vanish                    the device disappears, like a pulled USB adapter
  help                      list the commands
  quit                      end the program
*/
#include "simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <unistd.h>

using varnoket::sim::InstrumentSimulator;

namespace {

void printLine(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout); // a script reading through a pipe waits for each answer
}

class Console {
public:
    explicit Console(InstrumentSimulator &sim) : m_sim(sim) {}

    QString execute(const QString &line)
    {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString cmd = words.value(0).toLower();
        const QStringList args = words.mid(1);

        if (cmd == QLatin1String("help"))
            return QStringLiteral(
                "commands: occluder, reference, sample A, kinetic A0 RATE_PER_MIN, noise N, "
                "delay MS, pause MS, split MS, paced|silent|garbage|noack|light|flood on|off, vanish, help, "
                "quit");
        if (cmd == QLatin1String("quit")) {
            m_quit = true;
            QCoreApplication::quit();
            return QStringLiteral("ok");
        }
        if (!knows(cmd))
            return QStringLiteral("error: unknown command \"%1\" (try help)").arg(cmd);
        if (m_vanished)
            return QStringLiteral("error: the device has vanished");

        if (cmd == QLatin1String("occluder") || cmd == QLatin1String("reference") ||
            cmd == QLatin1String("vanish")) {
            if (!args.isEmpty())
                return QStringLiteral("error: %1 takes no argument").arg(cmd);
            if (cmd == QLatin1String("occluder"))
                m_sim.setOccluder();
            else if (cmd == QLatin1String("reference"))
                m_sim.setReference();
            else {
                m_sim.vanish();
                m_vanished = true;
            }
            return QStringLiteral("ok");
        }
        if (cmd == QLatin1String("sample") || cmd == QLatin1String("kinetic")) {
            const int wanted = cmd == QLatin1String("sample") ? 1 : 2;
            double v[2] = {0.0, 0.0};
            bool good = args.size() == wanted;
            for (int i = 0; good && i < wanted; ++i)
                v[i] = args[i].toDouble(&good);
            if (!good)
                return wanted == 1 ? QStringLiteral("error: usage: sample A")
                                   : QStringLiteral("error: usage: kinetic A0 RATE_PER_MIN");
            if (wanted == 1)
                m_sim.setSample(v[0]);
            else
                m_sim.setKinetic(v[0], v[1]);
            return QStringLiteral("ok");
        }
        if (cmd == QLatin1String("noise") || cmd == QLatin1String("delay") || cmd == QLatin1String("pause") ||
            cmd == QLatin1String("split")) {
            bool good = args.size() == 1;
            const int n = good ? args[0].toInt(&good) : 0;
            if (!good || n < 0)
                return QStringLiteral("error: usage: %1 %2")
                    .arg(cmd, QLatin1String(cmd == QLatin1String("noise") ? "N" : "MS"));
            if (cmd == QLatin1String("noise"))
                m_sim.setNoise(n);
            else if (cmd == QLatin1String("delay"))
                m_sim.setReplyDelay(n);
            else if (cmd == QLatin1String("split"))
                m_sim.setSplitPause(n);
            else
                m_sim.setAckPause(n);
            return QStringLiteral("ok");
        }
        // The remaining commands are switches.
        const QString arg = args.size() == 1 ? args[0].toLower() : QString();
        if (arg != QLatin1String("on") && arg != QLatin1String("off"))
            return QStringLiteral("error: usage: %1 on|off").arg(cmd);
        const bool on = arg == QLatin1String("on");
        if (cmd == QLatin1String("paced"))
            m_sim.setPaced(on);
        else if (cmd == QLatin1String("silent"))
            m_sim.setSilent(on);
        else if (cmd == QLatin1String("garbage"))
            m_sim.setGarbage(on);
        else if (cmd == QLatin1String("noack"))
            m_sim.setMissingAck(on);
        else if (cmd == QLatin1String("flood"))
            m_sim.setFlood(on);
        else
            m_sim.setLightLeak(on);
        return QStringLiteral("ok");
    }

    // Called when standard input is readable; whole lines are executed.
    void onReadable(QSocketNotifier &notifier)
    {
        char buf[4096];
        ssize_t n;
        do
            n = ::read(STDIN_FILENO, buf, sizeof buf);
        while (n < 0 && errno == EINTR);
        if (n > 0)
            m_buffer.append(buf, n);
        int end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            handle(line);
        }
        if (n <= 0) { // end of input (or a dead stdin): finish the last line, then stop
            notifier.setEnabled(false);
            if (!m_buffer.isEmpty())
                handle(std::exchange(m_buffer, {}));
            QCoreApplication::quit();
        }
    }

private:
    static bool knows(const QString &cmd)
    {
        static const QStringList all = {"occluder", "reference", "sample", "kinetic", "noise",
                                        "delay",    "pause",     "paced",  "silent",  "garbage",
                                        "noack",    "light",     "vanish", "split",   "flood"};
        return all.contains(cmd);
    }

    void handle(const QByteArray &raw)
    {
        const QString line = QString::fromLocal8Bit(raw).trimmed(); // also drops a CR from CRLF input
        if (!line.isEmpty() && !m_quit)                             // nothing after "quit"
            printLine(execute(line));
    }

    InstrumentSimulator &m_sim;
    QByteArray m_buffer;
    bool m_vanished = false;
    bool m_quit = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnoket-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulates the spectrophotometer on a pseudo-terminal "
                                                    "for Varnoket; commands come on standard input."));
    parser.addHelpOption();
    const QCommandLineOption noiseOption(QStringLiteral("noise"),
                                         QStringLiteral("Start with +/- <N> counts of uniform noise."),
                                         QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(noiseOption);
    parser.process(app);

    bool good = false;
    const int noise = parser.value(noiseOption).toInt(&good);
    if (!good || noise < 0) {
        std::fprintf(stderr, "varnoket-sim: --noise needs a whole number of counts, 0 or more\n");
        return 2;
    }

    InstrumentSimulator sim;
    sim.setNoise(noise);
    if (!sim.start()) {
        std::fprintf(stderr, "varnoket-sim: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    printLine(sim.devicePath());

    Console console(sim);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &input, [&] { console.onReadable(input); });
    return app.exec();
}
