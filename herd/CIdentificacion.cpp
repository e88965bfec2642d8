#include "herd/CIdentificacion.h"

#include <optional>

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CIdentificacion");

QString texto(const db::Row& fila, const char* columna) {
    const QString c = QString::fromLatin1(columna);
    if (!fila.has(c)) return {};
    const QVariant& v = fila.value(c);
    return v.isValid() ? v.toString() : QString();
}

}  // namespace

CIdentificacion::CIdentificacion() : base_(g_dbFinca) {}

CIdentificacion::CIdentificacion(std::shared_ptr<db::Database> base) : base_(std::move(base)) {}

db::Database& CIdentificacion::base() const {
    if (!base_) throw objetoNoEstablecido();
    if (!base_->isOpen()) throw corv::Error(nerr::ObjectInvalid, QStringLiteral("Objeto no válido o ya no establecido."));
    return *base_;
}

template <class F>
void CIdentificacion::conReconexion(F&& f) {
    try {
        f();
    } catch (const corv::Error& e) {
        if (e.numero() != nerr::ObjectInvalid && e.numero() != nerr::ObjectNotSet) throw;
        if (!fincaAbierta() || base_ == g_dbFinca) throw;
        base_ = g_dbFinca;
        f();
    }
}

void CIdentificacion::limpiar() {
    IDIdentificacion = 0;
    Nombre.clear();
    Orejera.clear();
    IdentificacionNacional.clear();
    IdentificacionSanitaria.clear();
    CertificadoADN.clear();
    Transponder.clear();
    Otra.clear();
    Modificado.clear();
    Creado.clear();
    GuidIdentificacion.clear();
}

void CIdentificacion::tomarAnimal(qint32 idAnimal) {
    if (idAnimal != IDAnimal) limpiar();
    IDAnimal = idAnimal;
}

void CIdentificacion::CargarPropiedades(const db::Row& f) {
    registro::cargar(f, "IDIdentificacion", IDIdentificacion);
    registro::cargar(f, "IDAnimal", IDAnimal);
    Nombre = texto(f, "Nombre");
    Orejera = texto(f, "Orejera");
    IdentificacionNacional = texto(f, "IdentificacionNacional");
    IdentificacionSanitaria = texto(f, "IdentificacionSanitaria");
    CertificadoADN = texto(f, "CertificadoADN");
    Transponder = texto(f, "Transponder");
    Otra = texto(f, "Otra");
    registro::cargarFecha(QStringLiteral("Modificado"), f, Modificado);
    registro::cargarFecha(QStringLiteral("Creado"), f, Creado);
    GuidIdentificacion = texto(f, "GuidIdentificacion");
}

bool CIdentificacion::Init(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Init"), kObjeto);
    tomarAnimal(idAnimal);
    p.paso = 1;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            conReconexion([&] {
                fila = base().firstRow(QStringLiteral("SELECT * FROM Identificacion WHERE IDAnimal = ?"), {idAnimal});
            });
        }))
        return false;
    if (!fila) return true;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kObjeto);
    c.paso = 1;
    return c.ejecutar([&] { CargarPropiedades(*fila); });
}

QString CIdentificacion::NormalizarTransponder(const QString& t) {
    const QString limpio = t.trimmed();
    if (!conv::isNumeric(limpio)) return t;
    return conv::format(conv::toDouble(limpio), QStringLiteral("000000000000000"));
}

qint32 CIdentificacion::ObtenerIDAnimalPorTransponder(const QString& transponder) {
    Procedimiento p(QStringLiteral("ObtenerIDAnimalPorTransponder"), kObjeto);
    p.paso = 1;
    qint32 id = 0;
    const QString buscado = NormalizarTransponder(transponder);
    // Only candidates come from the database (the text as given, its padded form, or the
    // same digits without leading zeros); the padding itself is decided here.
    QString sinCeros = buscado;
    while (sinCeros.startsWith(QLatin1Char('0'))) sinCeros.remove(0, 1);
    p.ejecutar([&] {
        conReconexion([&] {
            auto q = base().query(QStringLiteral("SELECT IDAnimal, Transponder FROM Identificacion WHERE "
                                                 "Transponder = ? OR Transponder = ? OR ltrim(Transponder, '0') = ? "
                                                 "ORDER BY IDIdentificacion"),
                                  {transponder, buscado, sinCeros});
            while (q.next()) {
                const QString guardado = NormalizarTransponder(q.value(QStringLiteral("Transponder")).toString());
                if (db::compareSinCaso(guardado, buscado) != 0) continue;
                id = conv::toInt(q.value(QStringLiteral("IDAnimal")));
                return;
            }
        });
    });
    return id;
}

QString CIdentificacion::ObtenerOrejeraPorIdAnimal(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("ObtenerOrejeraPorIdAnimal"), kObjeto);
    p.paso = 1;
    QString r;
    p.ejecutar([&] {
        const QVariant v = base().scalar(QStringLiteral("SELECT Orejera FROM Identificacion WHERE IDAnimal = ?"), {idAnimal});
        r = v.isValid() ? v.toString() : QString();
    });
    return r;
}

QString CIdentificacion::ObtenerNombrePorIdAnimal(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("ObtenerNombrePorIdAnimal"), kObjeto);
    p.paso = 1;
    QString r;
    p.ejecutar([&] {
        const QVariant v = base().scalar(QStringLiteral("SELECT Nombre FROM Identificacion WHERE IDAnimal = ?"), {idAnimal});
        r = v.isValid() ? v.toString() : QString();
    });
    return r;
}

qint32 CIdentificacion::idPorTexto(const char* procedimiento, const char* columna, const QString& valor) {
    Procedimiento p(QString::fromLatin1(procedimiento), kObjeto);
    p.paso = 1;
    qint32 id = 0;
    const QString sql = QStringLiteral("SELECT IDAnimal FROM Identificacion WHERE %1 = ? COLLATE NOCASE_ES "
                                       "ORDER BY IDIdentificacion LIMIT 1")
                            .arg(QString::fromLatin1(columna));
    p.ejecutar([&] {
        conReconexion([&] {
            const QVariant v = base().scalar(sql, {valor});
            id = v.isValid() ? conv::toInt(v) : 0;
        });
    });
    return id;
}

qint32 CIdentificacion::ObtenerIDAnimalPorNombre(const QString& nombre) {
    return idPorTexto("ObtenerIDAnimalPorNombre", "Nombre", nombre);
}

qint32 CIdentificacion::ObtenerIDAnimalPorOrejera(const QString& orejera) {
    return idPorTexto("ObtenerIDAnimalPorOrejera", "Orejera", orejera);
}

qint32 CIdentificacion::ObtenerIDAnimalPorConfiguracionDelaval(const QString& codigo) {
    Procedimiento p(QStringLiteral("ObtenerIDAnimalPorConfiguracionDelaval"), kObjeto);
    p.paso = 1;
    qint32 tipo = 0;
    p.ejecutar([&] {
        const auto n = conv::parseNumber(CParametrosVarios().TipoIdentificacionDelaval().trimmed());
        tipo = n ? static_cast<qint32>(*n) : 0;
    });
    if (tipo != 0) return ObtenerIDAnimalPorNombre(codigo);
    const auto n = conv::parseNumber(codigo.trimmed());
    if (!n || *n < -2147483648.0 || *n > 2147483647.0) return 0;
    return conv::toInt(QVariant(*n));
}

QString CIdentificacion::ValidarDatos() const {
    QString m;
    if (IDAnimal == 0) registro::agregar(m, QStringLiteral("El animal no existe."));
    return m;
}

bool CIdentificacion::Guardar() {
    Error = ValidarDatos();
    if (!Error.isEmpty()) return false;
    Procedimiento p(QStringLiteral("Guardar"), kObjeto);
    p.paso = 1;
    bool escrito = false;
    const bool ok = p.ejecutar([&] {
        conReconexion([&] {
            db::Database& db = base();
            // The row and its values go together: a half-written identification is never left.
            db::Transaction t(db);
            if (db.scalar(QStringLiteral("SELECT 1 FROM Identificacion WHERE IDAnimal = ?"), {IDAnimal}).isNull())
                db.exec(QStringLiteral("INSERT INTO Identificacion (IDAnimal) VALUES (?)"), {IDAnimal});
            db.exec(QStringLiteral("UPDATE Identificacion SET Nombre = ?, Orejera = ?, IdentificacionNacional = ?, "
                                   "IdentificacionSanitaria = ?, CertificadoADN = ?, Transponder = ?, Otra = ?, "
                                   "Modificado = now() WHERE IDAnimal = ?"),
                    {Nombre, Orejera, IdentificacionNacional, IdentificacionSanitaria, CertificadoADN, Transponder,
                     Otra, IDAnimal});
            t.commit();
            escrito = true;
        });
    });
    if (!escrito) Error = QStringLiteral("Error guardando identificación\r\n");
    return ok && escrito;
}

QString CIdentificacion::grabar(const char* procedimiento, QString CIdentificacion::*campo, const QString& valor) {
    Procedimiento p(QString::fromLatin1(procedimiento), kObjeto);
    p.paso = 1;
    QString resultado;
    p.ejecutar([&] {
        if (!Init(IDAnimal)) {
            resultado = QStringLiteral("Error guardando identificación\r\n");
            return;
        }
        this->*campo = valor;
        resultado = Guardar() ? QString() : Error;
    });
    return resultado;
}

QString CIdentificacion::GrabarCertificadoADN(const QString& v) {
    return grabar("GrabarCertificadoADN", &CIdentificacion::CertificadoADN, v);
}
QString CIdentificacion::GrabarCertificadoADNPorId(qint32 id, const QString& v) {
    tomarAnimal(id);
    return GrabarCertificadoADN(v);
}
QString CIdentificacion::GrabarCertificadoADNSP() { return GrabarCertificadoADN(CertificadoADN); }

QString CIdentificacion::GrabarSiniiga(const QString& v) {
    return grabar("GrabarSiniiga", &CIdentificacion::IdentificacionNacional, v);
}
QString CIdentificacion::GrabarSiniigaPorId(qint32 id, const QString& v) {
    tomarAnimal(id);
    return GrabarSiniiga(v);
}
QString CIdentificacion::GrabarSiniigaSP() { return GrabarSiniiga(IdentificacionNacional); }

QString CIdentificacion::GrabarNombre(const QString& v) { return grabar("GrabarNombre", &CIdentificacion::Nombre, v); }
QString CIdentificacion::GrabarNombrePorId(qint32 id, const QString& v) {
    tomarAnimal(id);
    return GrabarNombre(v);
}
QString CIdentificacion::GrabarNombreSP() { return GrabarNombre(Nombre); }

QString CIdentificacion::GrabarTransponder(const QString& v) {
    return grabar("GrabarTransponder", &CIdentificacion::Transponder, v);
}
QString CIdentificacion::GrabarTransponderSP() { return GrabarTransponder(Transponder); }

}  // namespace corv
