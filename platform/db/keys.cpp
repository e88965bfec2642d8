// The installation's raw key. The password is stretched once (PBKDF2) and forgotten;
// every open then hands SQLCipher the 32 raw bytes, which skips its own slow KDF.
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <mutex>

#include "platform/db/database.h"
#include "platform/db/keys_p.h"
#include "platform/settings/settings.h"

namespace corv::db::keys {
namespace {

constexpr char kSalt[] = "Corvalenta.fin";
constexpr int kIterations = 100000;

std::mutex g_mutex;
std::array<unsigned char, 32> g_key{};
bool g_hasKey = false;
QString g_deferred;  // a password waiting to be stretched on first use

}  // namespace

void setInstallationPassword(const QString& password) {
    QByteArray pw = password.toUtf8();
    std::array<unsigned char, 32> key{};
    const int ok = PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()),
                                     reinterpret_cast<const unsigned char*>(kSalt), int(sizeof kSalt - 1),
                                     kIterations, EVP_sha256(), int(key.size()), key.data());
    OPENSSL_cleanse(pw.data(), size_t(pw.size()));
    if (ok != 1) {
        OPENSSL_cleanse(key.data(), key.size());
        throw Error(nerr::ProviderFailure, QStringLiteral("No se pudo preparar la clave de la base de datos."));
    }
    std::lock_guard lock(g_mutex);
    g_key = key;
    g_hasKey = true;
    g_deferred.fill(QChar(0));
    g_deferred.clear();
    OPENSSL_cleanse(key.data(), key.size());
}

void setInstallationPasswordDeferred(const QString& password) {
    std::lock_guard lock(g_mutex);
    g_deferred = password;
}

bool hasInstallationKey() {
    std::lock_guard lock(g_mutex);
    return g_hasKey;
}

QByteArray rawKeyLiteral() {
    if (!hasInstallationKey()) {
        QString pendiente;
        {
            std::lock_guard lock(g_mutex);
            pendiente = g_deferred;
        }
        setInstallationPassword(pendiente.isEmpty() ? settings::databasePassword() : pendiente);
        pendiente.fill(QChar(0));
    }
    std::lock_guard lock(g_mutex);
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray out(2 + 64 + 1, Qt::Uninitialized);
    char* p = out.data();
    *p++ = 'x';
    *p++ = '\'';
    for (unsigned char b : g_key) {
        *p++ = kHex[b >> 4];
        *p++ = kHex[b & 15];
    }
    *p = '\'';
    return out;
}

void clear() {
    std::lock_guard lock(g_mutex);
    OPENSSL_cleanse(g_key.data(), g_key.size());
    g_hasKey = false;
    g_deferred.fill(QChar(0));
    g_deferred.clear();
}

ScopedKey::ScopedKey() : bytes(rawKeyLiteral()) {}

void wipe(QByteArray& secret) {
    if (!secret.isEmpty()) OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    secret.clear();
}

}  // namespace corv::db::keys
