#pragma once
#include <QByteArray>

namespace corv::db::keys {
// Overwrites a buffer that held key material, then empties it.
void wipe(QByteArray& secret);

// Holds the key literal for one use and wipes it on scope exit.
struct ScopedKey {
    QByteArray bytes;
    ScopedKey();
    ~ScopedKey() { wipe(bytes); }
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;
};
}  // namespace corv::db::keys
