#include "fuzz/FuzzTargets.h"
#include "config/ConfigReader.h"
#include "config/ParamModel.h"
#include "core/Context.h"
#include "core/LineAssembler.h"
#include "core/LogMask.h"
#include "core/ReplyDispatcher.h"
#include "core/SettingsCipher.h"
#include "core/Timing.h"
#include "monitor/StatusParser.h"
#include <QString>

namespace korvel::fuzz {

namespace {

// One byte per character, as the serial link reads them.
QString text(const uint8_t* data, size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace

void prepara()
{
    setTimeScale(0.0001);   // the dispatcher's fixed waits must not dominate a run
}

void lineAssembler(const uint8_t* data, size_t size)
{
    LineAssembler a;
    qsizetype chars = 0;
    a.onLine = [&](const QString& l) { chars += l.size(); };
    a.onLog = [&](const QString& l) { chars += l.size(); };
    // Split into two bursts at the first byte's value, as the port may deliver them.
    const QString t = text(data, size);
    const qsizetype cut = t.isEmpty() ? 0 : t[0].unicode() % (t.size() + 1);
    a.feed(t.left(cut));
    a.feed(t.mid(cut));
    (void)textRebutPerLog(t);
    (void)amagaSecrets(t);
}

// Written against today's dispatcher: a serial line and the same bytes as a remote message.
void dispatcher(const uint8_t* data, size_t size)
{
    Context ctx;
    ReplyDispatcher d(ctx);
    const QString t = text(data, size);
    d.dispatch(t);
    d.dispatchRemoteMessage(t);
}

void settingsDecode(const uint8_t* data, size_t size)
{
    // First 16 bytes: the passphrase; the rest: the stored value.
    const size_t n = size < 16 ? size : 16;
    const QString clau = text(data, n);
    const QString valor = text(data + n, size - n);
    (void)DesencriptarCadenaAes(valor, clau);
    (void)DesxifrarText(valor, clau);
    (void)OmplirText(valor, clau, size % 2 == 0, int(size % 64));
}

void statusFrames(const uint8_t* data, size_t size)
{
    const QString t = text(data, size);
    for (const QString& rec : registresTrama(t)) {
        (void)decodeDataHora(rec);
        (void)decodeIdentitat(rec);
        (void)decodeEstatViu(rec);
        (void)decodeNomsEntrades(rec);
        (void)decodeNomsSortides(rec);
        (void)decodeModem(rec, QStringLiteral("123456789012345"));
        if (const auto info = decodeInfo(rec))
            (void)aspecteInfo(*info, rec);
    }
    (void)decodeEstatViu(t);
    if (const auto p = decodePorta(t)) {
        (void)imatgePorta(p->paraula, true);
        (void)textPorta(p->paraula);
    }
}

void dumpRouting(const uint8_t* data, size_t size)
{
    const QString t = text(data, size);
    const QString clau = t.left(4);
    const QString central = t.mid(4, 8);
    const bool visible = size % 2 == 0;
    (void)rutaClau(clau, central, [&](GridId) { return visible; }, size % 3 == 0);
    (void)progresLectura(clau, central);
    (void)indexCBHora(t);
    (void)valorEnter(t);
    (void)liniesText(t);
}

void paramParse(const uint8_t* data, size_t size)
{
    (void)parseParam(text(data, size));
}

const std::vector<Target>& targets()
{
    static const std::vector<Target> t = {
        {"line_assembler", lineAssembler}, {"dispatcher", dispatcher},     {"settings_decode", settingsDecode},
        {"status_frames", statusFrames},   {"dump_routing", dumpRouting}, {"param_parse", paramParse},
    };
    return t;
}

} // namespace korvel::fuzz
