// Received traffic through the program's link entry points against the wire rate
// (115200 baud, 10 bits a byte): serial bytes through line assembly and dispatch, remote
// messages through the MQTT link's receive event and dispatch. Each runs with the
// program's monitor window in the path (hidden, as at start, already full) and, beside
// it, without a monitor. x_wire_rate is how many times faster than the wire; ns_per_byte
// shows whether the cost stays linear from 1 kB to 100 kB.
//
// dump/...: a full configuration dump of every parameter and table row, on the serial link.
// serial/<shape>/<size>/..., remote/<shape>/<size>/...: 1 kB, 10 kB and 100 kB of
//   short_lines   dump rows "+0101:a" during a full read,
//   one_line      one line as long as the traffic, up to the longest a link takes,
//   status_polls  status poll replies "+Inf:Enabled",
//   cr_only       nothing but carriage returns.
// Remote traffic comes as messages of at most the longest a link takes, cut after a
// carriage return.
// remote/oversized/...: one message longer than a link takes, dropped at once.
#include <benchmark/benchmark.h>
#include "monitor_in_path.h"
#include "core/Context.h"
#include "core/MqttLink.h"
#include "core/ReplyDispatcher.h"
#include "core/SerialLink.h"
#include <QApplication>

using namespace korvel;

namespace {

constexpr double kWireBytesPerSecond = 11520.0;

QString dumpComplet()
{
    QString d;
    // Plain parameters, then table rows of every family, then the read's end line.
    for (int id = 0x100; id < 0x700; ++id)
        d += QStringLiteral("+%1:valor_%2\r").arg(id, 4, 16, QChar(u'0')).arg(id);
    for (int fam : {0x40, 0x80, 0x85, 0x91, 0x92, 0x93, 0x94, 0x96, 0x97})
        for (int row = 0; row < 255; ++row)
            d += QStringLiteral("+%1%2:1,0,1,Zona %3,0\r").arg(fam, 2, 16, QChar(u'0')).arg(row, 2, 16, QChar(u'0')).arg(row);
    d += QStringLiteral("+Xxxx:Ok\r");
    return d;
}

enum Shape { ShortLines, OneLine, StatusPolls, CrOnly };
const char* const kShapeNames[] = {"short_lines", "one_line", "status_polls", "cr_only"};

QString traffic(Shape shape, int bytes)
{
    QString t;
    t.reserve(bytes + 64);
    switch (shape) {
    case ShortLines:
        while (t.size() < bytes)
            t += QStringLiteral("+0101:a\r");
        break;
    case OneLine:
        while (t.size() < bytes) {
            const int n = std::min<int>(bytes - int(t.size()), kMaxLinia);
            t += QStringLiteral("+0100:") + QString(std::max(0, n - 7), u'a') + u'\r';
        }
        break;
    case StatusPolls:
        while (t.size() < bytes)
            t += QStringLiteral("+Inf:Enabled\r");
        break;
    case CrOnly:
        t = QString(bytes, u'\r');
        break;
    }
    return t;
}

// Messages of at most the longest a link takes, each ending after a carriage return.
QList<QByteArray> messages(const QString& t)
{
    QList<QByteArray> out;
    for (qsizetype from = 0; from < t.size();) {
        qsizetype to = std::min<qsizetype>(from + kMaxLinia, t.size());
        if (to < t.size()) {
            const qsizetype cr = t.lastIndexOf(u'\r', to - 1);
            if (cr >= from)
                to = cr + 1;
        }
        out << t.mid(from, to - from).toLatin1();
        from = to;
    }
    return out;
}

struct Rig {
    Context ctx;
    ReplyDispatcher disp{ctx};
    MonitorInPath monitor;
    SerialLink serial{ctx, disp};
    MqttLink mqtt{ctx, disp};
    explicit Rig(bool withMonitor) : monitor(ctx, withMonitor)
    {
        // A session reading a communicator: the link timer runs, a full read is on.
        ctx.TimerCircuit.setEnabled(true);
        ctx.st.puntercamp = QStringLiteral("xxx");
    }
};

void rates(benchmark::State& state, qint64 bytes)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["x_wire_rate"] = benchmark::Counter(double(bytes) / kWireBytesPerSecond * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["ns_per_byte"] = benchmark::Counter(double(bytes) * double(state.iterations()) * 1e-9,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void serialBytes(benchmark::State& state, const QByteArray& bytes, bool withMonitor)
{
    Rig r(withMonitor);
    for (auto _ : state) {
        r.serial.rebut(bytes);
        benchmark::DoNotOptimize(r.ctx.st.tempsllegir);
    }
    rates(state, bytes.size());
}

void remoteMessages(benchmark::State& state, const QList<QByteArray>& msgs, bool withMonitor)
{
    Rig r(withMonitor);
    const QString topic = QStringLiteral("gcfg/KV1/x");
    qint64 bytes = 0;
    for (const QByteArray& m : msgs)
        bytes += m.size();
    for (auto _ : state) {
        for (const QByteArray& m : msgs)
            r.mqtt.TMSMQTTClientPublishReceived(1, topic, m);
        benchmark::DoNotOptimize(r.ctx.st.tempsllegir);
    }
    rates(state, bytes);
}

void registra()
{
    for (bool mon : {true, false}) {
        benchmark::RegisterBenchmark((std::string("dump/") + monitorName(mon)).c_str(),
                                     [mon](benchmark::State& s) { serialBytes(s, dumpComplet().toLatin1(), mon); })
            ->Unit(benchmark::kMillisecond);
    }
    for (Shape shape : {ShortLines, OneLine, StatusPolls, CrOnly})
        for (int kb : {1, 10, 100})
            for (bool mon : {true, false}) {
                const std::string tail = std::string(kShapeNames[shape]) + '/' + std::to_string(kb) + "kB/" + monitorName(mon);
                const QString t = traffic(shape, kb * 1000);
                benchmark::RegisterBenchmark(("serial/" + tail).c_str(),
                                             [t, mon](benchmark::State& s) { serialBytes(s, t.toLatin1(), mon); })
                    ->Unit(benchmark::kMicrosecond);
                benchmark::RegisterBenchmark(("remote/" + tail).c_str(),
                                             [t, mon](benchmark::State& s) { remoteMessages(s, messages(t), mon); })
                    ->Unit(benchmark::kMicrosecond);
            }
    for (bool mon : {true, false}) {
        const QByteArray huge = QStringLiteral("\r\r\r+xxxx:Initialized").repeated(5000).toLatin1();
        benchmark::RegisterBenchmark((std::string("remote/oversized/") + monitorName(mon)).c_str(),
                                     [huge, mon](benchmark::State& s) { remoteMessages(s, {huge}, mon); })
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registra();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
