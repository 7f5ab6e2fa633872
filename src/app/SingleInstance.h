#pragma once
#include <QString>
#include "core/Tx.h"
#include <memory>

namespace korvel {

// Keeps one copy of the program running: a named mutex on Windows, elsewhere a lock file
// in the user's runtime (or temporary) folder. A crashed copy leaves a stale lock that
// the next start takes over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();
    bool first() const { return first_; }
private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    bool first_ = false;
};

inline const QString kNomMutex = QStringLiteral("Korvel Q7R2T CLOUD");
inline const QString kTextSegonaInstancia = QString::fromUtf8(Tx::mark(
    "Korvel Q7R2T CLOUD\r\n\r\nYa hay una versión de este programa ejecutándose \r\nmaximícelo desde la barra de tareas de Windows.\r\n\r\n"));

} // namespace korvel
