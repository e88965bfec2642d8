#include "comun/RegTool.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <map>

#include "comun/ControlErrores.h"
#include "platform/core/conv.h"
#include "platform/settings/settings.h"

namespace corv::RegTool {
namespace {

const QString kObjeto = QStringLiteral("RegTool");

// Stored values carry their type, as .reg files write them.
const QString kPrefijoTexto = QStringLiteral("sz:");
const QString kPrefijoNumero = QStringLiteral("dword:");

struct Clave {
    QString app;   // the root's store
    QString ruta;  // normalised path
};

// Open keys of this process.
std::map<HandleClave, Clave>& abiertas() {
    static std::map<HandleClave, Clave> m;
    return m;
}
HandleClave g_siguiente = 1;

QString appDeRaiz(qint32 raiz) {
    if (raiz == HKEY_CURRENT_USER) return QStringLiteral("HKCU");
    if (raiz == HKEY_LOCAL_MACHINE) return QStringLiteral("HKLM");
    return {};
}

// "SOFTWARE\\Tessalin\\X\\" and "software\\tessalin\\x" name the same key.
QString normalizarRuta(const QString& ruta) {
    return ruta.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\')).toCaseFolded();
}

QString nombreValor(const QString& nombre) {
    return nombre.isEmpty() ? QStringLiteral("@") : nombre.toCaseFolded();
}

// Keys that exist are recorded apart from the values, by path.
QString appClaves(const QString& app) { return app + QStringLiteral(" claves"); }
const QString kSeccionClaves = QStringLiteral("Claves");
QString marcaClave(const QString& ruta) { return QString(ruta).replace(QLatin1Char('\\'), QLatin1Char('|')); }

bool existeClave(const QString& app, const QString& ruta) {
    if (ruta.isEmpty()) return true;  // the root itself
    return settings::getValue(appClaves(app), kSeccionClaves, marcaClave(ruta)).isValid();
}

HandleClave abrir(qint32 raiz, const QString& ruta) {
    const QString app = appDeRaiz(raiz);
    if (app.isEmpty()) return kHandleInvalido;
    const QString r = normalizarRuta(ruta);
    if (!existeClave(app, r)) return kHandleInvalido;
    const HandleClave h = g_siguiente++;
    abiertas()[h] = Clave{app, r};
    return h;
}

const Clave* buscar(HandleClave h) {
    const auto it = abiertas().find(h);
    return it == abiertas().end() ? nullptr : &it->second;
}

// The section of a key's values: the root's store, then the path.
QString seccion(const Clave& c) { return c.ruta.isEmpty() ? QStringLiteral("@") : c.ruta; }

}  // namespace

bool IsValidKeyHandle(HandleClave h) { return h != kHandleInvalido; }

void CloseKeyHandle(HandleClave& h) {
    if (IsValidKeyHandle(h)) abiertas().erase(h);
    h = kHandleInvalido;
}

HandleClave OpenKeyForRead(qint32 raiz, const QString& ruta) {
    try {
        return abrir(raiz, ruta);
    } catch (...) {
        return kHandleInvalido;
    }
}

qint32 SetValueEx(HandleClave h, const QString& nombre, qint32 tipo, const QVariant& valor) {
    Procedimiento p(QStringLiteral("SetValueEx"), kObjeto);
    qint32 resultado = ERROR_INVALID_PARAMETER;
    p.paso = 1;
    p.ejecutar([&] {
        const Clave* c = buscar(h);
        QString guardado;
        if (tipo == REG_SZ) {
            guardado = kPrefijoTexto + conv::formatValue(valor, QString());
        } else if (tipo == REG_DWORD) {
            guardado = kPrefijoNumero + QString::number(conv::toInt(valor));
        } else {
            resultado = ERROR_INVALID_PARAMETER;  // nothing is written
            return;
        }
        if (!c) {
            resultado = ERROR_INVALID_HANDLE;
            return;
        }
        settings::saveText(c->app, seccion(*c), nombreValor(nombre), guardado);
        resultado = ERROR_SUCCESS;
    });
    return resultado;
}

qint32 QueryValueData(HandleClave h, const QString& nombre, QVariant& valor) {
    valor = QVariant();
    const Clave* c = buscar(h);
    if (!c) return ERROR_INVALID_HANDLE;
    const QVariant guardado = settings::getValue(c->app, seccion(*c), nombreValor(nombre));
    if (!guardado.isValid()) return ERROR_FILE_NOT_FOUND;
    const QString texto = guardado.toString();
    if (texto.startsWith(kPrefijoNumero)) {
        bool ok = false;
        const qint32 n = texto.mid(kPrefijoNumero.size()).toInt(&ok);
        if (!ok) return -1;
        valor = n;
        return ERROR_SUCCESS;
    }
    if (texto.startsWith(kPrefijoTexto)) {
        valor = texto.mid(kPrefijoTexto.size());
        return ERROR_SUCCESS;
    }
    return -1;  // not a type this program writes
}

QString QueryStringValue(HandleClave h, const QString& nombre) {
    try {
        QVariant v;
        if (QueryValueData(h, nombre, v) != ERROR_SUCCESS) return {};
        if (v.typeId() != QMetaType::QString) return {};
        QString s = v.toString();
        // The read goes through a 255-character buffer: a longer value does not fit.
        if (s.size() > 255) return {};
        // Drops the terminating zero when the value was stored with one.
        const int cero = s.indexOf(QChar(0));
        return cero >= 0 ? s.left(cero) : s;
    } catch (...) {
        return {};
    }
}

void SetKeyValue(qint32 raiz, const QString& ruta, const QString& nombre, const QVariant& valor,
                 qint32 tipo) {
    Procedimiento p(QStringLiteral("SetKeyValue"), kObjeto);
    HandleClave h = kHandleInvalido;
    p.paso = 1;
    if (!p.ejecutar([&] { h = abrir(raiz, ruta); })) return;
    p.paso = 2;
    // A key that could not be opened leaves the write without effect, as the system did.
    if (!p.ejecutar([&] { SetValueEx(h, nombre, tipo, valor); })) {
        CloseKeyHandle(h);
        return;
    }
    p.paso = 3;
    CloseKeyHandle(h);
}

QVariant QueryKeyValue(qint32 raiz, const QString& ruta, const QString& nombre) {
    Procedimiento p(QStringLiteral("QueryKeyValue"), kObjeto);
    HandleClave h = kHandleInvalido;
    QVariant valor;
    p.paso = 1;
    if (!p.ejecutar([&] { h = abrir(raiz, ruta); })) return {};
    p.paso = 2;
    p.ejecutar([&] {
        QueryValueData(h, nombre, valor);
        if (valor.typeId() == QMetaType::QString) {
            const QString s = valor.toString();
            const int cero = s.indexOf(QChar(0));
            if (cero >= 0) valor = s.left(cero);
        }
    });
    p.paso = 3;
    CloseKeyHandle(h);
    return valor;
}

void CreateNewKey(qint32 raiz, const QString& ruta) {
    Procedimiento p(QStringLiteral("CreateNewKey"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        const QString app = appDeRaiz(raiz);
        if (app.isEmpty()) return;  // an unknown root creates nothing
        const QStringList partes = normalizarRuta(ruta).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
        QString camino;
        for (const QString& parte : partes) {
            camino = camino.isEmpty() ? parte : camino + QLatin1Char('\\') + parte;
            if (!existeClave(app, camino)) settings::saveText(appClaves(app), kSeccionClaves, marcaClave(camino), QStringLiteral("1"));
        }
    });
}

QString ObtenerCarpetaEscritorio() {
    Procedimiento p(QStringLiteral("ObtenerCarpetaEscritorio"), kObjeto);
    QString carpeta;
    p.paso = 1;
    p.ejecutar([&] {
        carpeta = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        if (carpeta.isEmpty() || !QDir(carpeta).exists()) carpeta = QDir::homePath();
    });
    return carpeta;
}

}  // namespace corv::RegTool
