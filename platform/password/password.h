#pragma once
// Stored passwords: never in clear. A stored value carries its algorithm, iteration
// count, salt and hash ("pbkdf2-sha256$<iterations>$<salt b64>$<hash b64>"), so the
// count can grow later without breaking the values already stored.
//
// Farm files written before passwords were hashed hold them in clear; such a value is
// recognised (esHash false), checked once, and the caller replaces it by its hash.
#include <QString>

namespace corv::password {

inline constexpr int kIteraciones = 210000;

// A new stored form of the password, with a fresh random salt. An empty password gives
// an empty value (no password set).
QString hash(const QString& clave, int iteraciones = kIteraciones);

// True when the stored value is in the hashed form (any iteration count).
bool esHash(const QString& almacenado);

struct Verificacion {
    bool correcta = false;  // the password matches the stored value
    bool migrar = false;    // it matched a value still in clear: store hash(clave) instead
};

// Checks a typed password against a stored value in constant time. An empty stored value
// or an empty password never matches; a malformed hash never matches.
Verificacion verificar(const QString& clave, const QString& almacenado);

// Takes as long as verificar() against a stored hash made with kIteraciones, and matches
// nothing: a login whose user name is unknown answers no sooner than one with a wrong
// password, so the time does not tell which names exist.
void verificarSinUsuario(const QString& clave);

// Shorthand for verificar(...).correcta.
inline bool coincide(const QString& clave, const QString& almacenado) { return verificar(clave, almacenado).correcta; }

}  // namespace corv::password
