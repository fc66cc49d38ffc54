/*
 * Opens the settings engine's shared library when it is first needed, hands it a JSON request with
 * a machine index, and turns its C results into Qt strings. A call goes through run, which fetches
 * the function pointers from library, picks the settings or the artwork function and passes the
 * outcome to takeResult. The opened library is the shared state, kept behind a mutex. The machine
 * index and the word translations need no library, and generatorType has its own fallback.
 */
#include "common/print-generation/settingsengine.h"

#include "common/print-generation/enginekeymappings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstdint>
#include <map>
#include <mutex>

namespace SettingsEngine {

namespace {

// Crosses the C boundary by value, so the order and widths of the fields must match the struct the
// library was built with.
struct CResult
{
    std::uint8_t *data;
    std::uint64_t len;
    char *error;
};

using GenerateFn = CResult(const char *, std::uint32_t);
using FreeFn = bool(CResult);
using GeneratorTypeFn = std::uint32_t(std::uint32_t);

// The library's functions, looked up on its own handle; null members when
// the library could not be opened.
struct Library
{
    GenerateFn *generate = nullptr;
    GenerateFn *artwork = nullptr;
    FreeFn *release = nullptr;
    GeneratorTypeFn *generatorType = nullptr;
    QString loadError;
    bool opened = false;
};

// Tries the program's own directory first, then the build path if one was compiled in, and last
// the bare name, which dlopen looks up along the system's search path.
Library load()
{
    Library l;
    const char *name = "libtalvex_settings_engine.so";
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + "/" + name;
#ifdef TALVEX_SETTINGS_ENGINE_BUILD_PATH
    candidates << QStringLiteral(TALVEX_SETTINGS_ENGINE_BUILD_PATH);
#endif
    candidates << name;
    void *handle = nullptr;
    for (const QString &path : candidates) {
        // Absent files are passed over without touching loadError. The bare name has no slash, so
        // it is not tested here and reaches dlopen.
        if (path.contains('/') && !QFileInfo::exists(path))
            continue;
        handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle)
            break;
        // Each failed dlopen overwrites the text, so the last failure is reported. The text can
        // remain after a later candidate opens, which is why success is read from opened and not
        // from an empty loadError.
        l.loadError = QString::fromLocal8Bit(dlerror());
    }
    if (!handle) {
        if (l.loadError.isEmpty())
            l.loadError = QStringLiteral("The settings engine library was not found.");
        return l;
    }
    l.generate = reinterpret_cast<GenerateFn *>(dlsym(handle, "settings_generator_alloc_and_generate_c"));
    l.artwork = reinterpret_cast<GenerateFn *>(dlsym(handle, "settings_generator_alloc_and_generate_artwork_c"));
    l.release = reinterpret_cast<FreeFn *>(dlsym(handle, "free_c_api_result"));
    l.generatorType = reinterpret_cast<GeneratorTypeFn *>(dlsym(handle, "generator_type_from_machine_c"));
    // All or nothing: one missing function clears the others too, so a caller that finds one
    // pointer set can rely on all four.
    if (!l.generate || !l.artwork || !l.release || !l.generatorType) {
        l = Library{};
        l.loadError = QStringLiteral("The settings engine library lacks its functions.");
    }
    l.opened = true;
    return l; // the handle stays open for the life of the process
}

// The library once it was opened; a load that failed (no file descriptor
// left to open it with, say) is tried again at the next use instead of
// leaving the program without its engine until it ends.
Library library()
{
    static std::mutex lock;
    static Library lib;
    // Held during the load as well, so threads arriving together wait for one attempt. The caller
    // gets a copy and uses the pointers after the lock is released.
    std::lock_guard<std::mutex> guard(lock);
    if (!lib.opened)
        lib = load();
    return lib;
}

// Both texts are copied before release, because the pointers belong to the library and must not be
// read afterwards. Success means that the error is null or empty; the data plays no part in it.
Result takeResult(CResult r, FreeFn *release)
{
    Result out;
    out.data = r.data ? QString::fromUtf8(reinterpret_cast<const char *>(r.data)) : QString();
    out.error = r.error ? QString::fromUtf8(r.error) : QString();
    out.success = out.error.isEmpty();
    release(r);
    return out;
}

Result run(bool artwork, const QString &request, Machine::MachineType machineType)
{
    const Library lib = library();
    // Testing generate alone is enough, since load sets either all the functions or none. The
    // returned result keeps success false.
    if (!lib.generate) {
        Result r;
        r.error = lib.loadError;
        return r;
    }
    // Kept in a local because constData points into it and must stay valid throughout the call.
    const QByteArray text = request.toUtf8();
    const auto index = static_cast<std::uint32_t>(machineIndex(machineType));
    return takeResult((artwork ? lib.artwork : lib.generate)(text.constData(), index), lib.release);
}

QString word(const std::map<int, QString> &words, int value) { return valueOr(words, value, QString()); }

} // namespace

Result generate(const QString &request, Machine::MachineType machineType) { return run(false, request, machineType); }

Result generateArtwork(const QString &request, Machine::MachineType machineType) { return run(true, request, machineType); }

int machineIndex(Machine::MachineType machineType)
{
    using M = Machine;
    static const std::map<int, int> indices = {
        {M::SORVEK_32, 18},          {M::SORVEK_32_QUORVI, 19},   {M::SORVEK_40, 20},          {M::TIKO_18, 26},
        {M::TIKO_24, 27},            {M::QUORVI_24, 21},          {M::NAXIL_24, 25},           {M::PAZU_16, 23},
        {M::PAZU_24, 24},            {M::BRIX_36, 28},            {M::SORVEK_32_R7, 16},       {M::SORVEK_40_R7, 17},
        {M::GALVO_24, 15},           {M::SORVEK_VANTA_48, 3},     {M::SORVEK_VANTA_32, 1},     {M::QUORVI_V3_24, 22},
        {M::SORVEK_KELTO_24_12, 7},  {M::SORVEK_KELTO_24_24, 8},  {M::SORVEK_VANTA_24, 0},     {M::SORVEK_VANTA_36, 2},
        {M::SORVEK_KELTO_36_24, 9},  {M::SORVEK_DUMO_24_12, 10},  {M::SORVEK_DUMO_24_24, 11},  {M::SORVEK_DUMO_36_24, 12},
        {M::SORVEK_GALVO_K700, 14},  {M::SORVEK_TARVO_12, 4},     {M::SORVEK_TARVO_24, 5},     {M::SORVEK_TARVO_36, 6},
    };
    // An unlisted machine gets 7, the index SORVEK_KELTO_24_12 also has, so generatorType's own
    // ranges put it in family 0.
    return valueOr(indices, static_cast<int>(machineType), 7);
}

int generatorType(Machine::MachineType machineType)
{
    const Library lib = library();
    const int index = machineIndex(machineType);
    // The library's answer wins when it is loaded. Otherwise the ranges below decide: index 14
    // gives 0, 15 gives 1, 16 to 20 give 2, and 21 upwards gives 3.
    if (lib.generatorType)
        return static_cast<int>(lib.generatorType(static_cast<std::uint32_t>(index)));
    // The same families as the engine's own table.
    return index <= 14 ? 0 : index == 15 ? 1 : index <= 20 ? 2 : 3;
}

QString engraveDirectionName(quint8 direction) { return word(EngineWords::engraveDirections(), direction); }
QString hatchPatternName(int hatchType) { return word(EngineWords::hatchPatterns(), hatchType); }
QString laserTypeName(int laserType) { return word(EngineWords::laserTypes(), laserType); }
QString vectorSortingName(int sortType) { return word(EngineWords::vectorSorting(), sortType); }

// A type other than 0 or 1 reads as "off" even when autofocus is on.
QString autofocusName(bool on, int autofocusType)
{
    if (!on)
        return QStringLiteral("off");
    if (autofocusType == 0)
        return QStringLiteral("thickness");
    if (autofocusType == 1)
        return QStringLiteral("plunger");
    return QStringLiteral("off");
}

// Reverses autofocusName except for the type of a disabled autofocus: (false, 1) becomes "off" and
// comes back as (false, 0). Unknown words also read as off.
std::pair<bool, int> autofocusFromName(const QString &word)
{
    if (word == QLatin1String("thickness"))
        return {true, 0};
    if (word == QLatin1String("plunger"))
        return {true, 1};
    return {false, 0};
}

} // namespace SettingsEngine
