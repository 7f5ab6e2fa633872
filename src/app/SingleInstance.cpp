/*
 * Claims the given name for as long as the object lives and notes in first_, once at construction,
 * whether this process got it.
 */
#include "app/SingleInstance.h"
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace korvel {

struct SingleInstance::Impl {
#ifdef Q_OS_WIN
    HANDLE MiMutex = nullptr;
#else
    std::unique_ptr<QLockFile> lock;
#endif
};

SingleInstance::SingleInstance(const QString& name) : d_(std::make_unique<Impl>())
{
#ifdef Q_OS_WIN
    d_->MiMutex = CreateMutexW(nullptr, TRUE, reinterpret_cast<LPCWSTR>(name.utf16()));
    // A mutex made by another copy still gives a valid handle, so only the last error, read before
    // any other call, tells the two cases apart.
    first_ = d_->MiMutex && GetLastError() != ERROR_ALREADY_EXISTS;
#else
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    d_->lock = std::make_unique<QLockFile>(QDir(dir).filePath(name + QStringLiteral(".lock")));
    d_->lock->setStaleLockTime(0);   // only a live process holds it
    // A zero timeout gives false at once when another copy holds the lock.
    first_ = d_->lock->tryLock(0);
#endif
}

SingleInstance::~SingleInstance()
{
#ifdef Q_OS_WIN
    if (d_->MiMutex)
        CloseHandle(d_->MiMutex);
#endif
}

} // namespace korvel
