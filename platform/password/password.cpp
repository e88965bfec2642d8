#include "platform/password/password.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/error.h"

namespace corv::password {
namespace {

const QString kAlgoritmo = QStringLiteral("pbkdf2-sha256");
constexpr int kLargoSal = 16;
constexpr int kLargoHash = 32;
// Bounds on a stored count: below it is not ours, above it would stall the program.
constexpr int kMinIteraciones = 1000;
constexpr int kMaxIteraciones = 10000000;

QByteArray derivar(const QByteArray& clave, const QByteArray& sal, int iteraciones, int largo) {
    QByteArray salida(largo, '\0');
    if (PKCS5_PBKDF2_HMAC(clave.constData(), clave.size(), reinterpret_cast<const unsigned char*>(sal.constData()),
                          sal.size(), iteraciones, EVP_sha256(), largo,
                          reinterpret_cast<unsigned char*>(salida.data())) != 1)
        throw Error(nerr::InvalidCall, QStringLiteral("No se pudo calcular la huella de la contraseña."));
    return salida;
}

bool igualesTiempoConstante(const QByteArray& a, const QByteArray& b) {
    // Compare digests of equal length so the time does not tell the length either.
    const QByteArray da = QCryptographicHash::hash(a, QCryptographicHash::Sha256);
    const QByteArray db = QCryptographicHash::hash(b, QCryptographicHash::Sha256);
    return CRYPTO_memcmp(da.constData(), db.constData(), static_cast<size_t>(da.size())) == 0;
}

struct Partes {
    int iteraciones = 0;
    QByteArray sal;
    QByteArray huella;
};

bool separar(const QString& almacenado, Partes& p) {
    const QStringList trozos = almacenado.split(QLatin1Char('$'));
    if (trozos.size() != 4 || trozos.at(0) != kAlgoritmo) return false;
    bool ok = false;
    p.iteraciones = trozos.at(1).toInt(&ok);
    if (!ok || p.iteraciones < kMinIteraciones || p.iteraciones > kMaxIteraciones) return false;
    const auto opciones = QByteArray::AbortOnBase64DecodingErrors;
    auto sal = QByteArray::fromBase64Encoding(trozos.at(2).toLatin1(), opciones);
    auto huella = QByteArray::fromBase64Encoding(trozos.at(3).toLatin1(), opciones);
    if (!sal || !huella || sal.decoded.size() < 8 || huella.decoded.size() != kLargoHash) return false;
    p.sal = *sal;
    p.huella = *huella;
    return true;
}

}  // namespace

QString hash(const QString& clave, int iteraciones) {
    if (clave.isEmpty()) return {};
    if (iteraciones < kMinIteraciones || iteraciones > kMaxIteraciones)
        throw Error(nerr::InvalidCall, QStringLiteral("Número de iteraciones no válido."));
    QByteArray sal(kLargoSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), kLargoSal) != 1)
        throw Error(nerr::InvalidCall, QStringLiteral("No se pudo generar la sal de la contraseña."));
    const QByteArray huella = derivar(clave.toUtf8(), sal, iteraciones, kLargoHash);
    return kAlgoritmo + QLatin1Char('$') + QString::number(iteraciones) + QLatin1Char('$') +
           QString::fromLatin1(sal.toBase64()) + QLatin1Char('$') + QString::fromLatin1(huella.toBase64());
}

bool esHash(const QString& almacenado) {
    Partes p;
    return separar(almacenado, p);
}

Verificacion verificar(const QString& clave, const QString& almacenado) {
    Verificacion v;
    if (clave.isEmpty() || almacenado.isEmpty()) return v;
    Partes p;
    if (separar(almacenado, p)) {
        v.correcta = igualesTiempoConstante(derivar(clave.toUtf8(), p.sal, p.iteraciones, kLargoHash), p.huella);
        return v;
    }
    // Something that merely looks like our form but is damaged is not taken as clear text.
    if (almacenado.startsWith(kAlgoritmo + QLatin1Char('$'))) return v;
    v.correcta = igualesTiempoConstante(clave.toUtf8(), almacenado.toUtf8());
    v.migrar = v.correcta;
    return v;
}

void verificarSinUsuario(const QString& clave) {
    // verificar() returns at once for an empty password: so does this.
    if (clave.isEmpty()) return;
    static const QByteArray sal(kLargoSal, '\x5a');
    static const QByteArray nada(kLargoHash, '\0');
    const bool igual = igualesTiempoConstante(derivar(clave.toUtf8(), sal, kIteraciones, kLargoHash), nada);
    (void)igual;
}

}  // namespace corv::password
