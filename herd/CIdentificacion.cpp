#include "herd/CIdentificacion.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"

namespace corv {

namespace {
const QString kObjeto = QStringLiteral("CIdentificacion");

QString texto(const db::Row& fila, const char* columna) {
    const QVariant& v = fila.value(QString::fromLatin1(columna));
    return v.isValid() ? v.toString() : QString();
}
}  // namespace

CIdentificacion::CIdentificacion() : base_(g_dbFinca) {}

CIdentificacion::CIdentificacion(std::shared_ptr<db::Database> base) : base_(std::move(base)) {}

db::Database& CIdentificacion::base() const {
    if (!base_ || !base_->isOpen()) throw objetoNoEstablecido();
    return *base_;
}

void CIdentificacion::limpiar() {
    Nombre.clear();
    Orejera.clear();
    IdentificacionNacional.clear();
    IdentificacionSanitaria.clear();
    CertificadoADN.clear();
    Transponder.clear();
    Otra.clear();
}

bool CIdentificacion::Init(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Init"), kObjeto);
    IDAnimal = idAnimal;
    limpiar();
    p.paso = 1;
    return p.ejecutar([&] {
        const auto fila = base().firstRow(QStringLiteral("SELECT * FROM Identificacion WHERE IDAnimal = ?"),
                                          {idAnimal});
        if (!fila) return;
        Nombre = texto(*fila, "Nombre");
        Orejera = texto(*fila, "Orejera");
        IdentificacionNacional = texto(*fila, "IdentificacionNacional");
        IdentificacionSanitaria = texto(*fila, "IdentificacionSanitaria");
        CertificadoADN = texto(*fila, "CertificadoADN");
        Transponder = texto(*fila, "Transponder");
        Otra = texto(*fila, "Otra");
    });
}

bool CIdentificacion::Guardar() {
    if (IDAnimal == 0) {
        Error += QStringLiteral("\r\nEl animal no existe.");
        return false;
    }
    Procedimiento p(QStringLiteral("Guardar"), kObjeto);
    p.paso = 1;
    bool escrito = false;
    const bool ok = p.ejecutar([&] {
        db::Database& db = base();
        // The row and its values go together: a half-written identification is never left.
        db::Transaction t(db);
        const QVariant existe =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM Identificacion WHERE IDAnimal = ?"), {IDAnimal});
        if (existe.toLongLong() == 0)
            db.exec(QStringLiteral("INSERT INTO Identificacion (IDAnimal) VALUES (?)"), {IDAnimal});
        db.exec(QStringLiteral("UPDATE Identificacion SET Nombre = ?, Orejera = ?, IdentificacionNacional = ?, "
                               "IdentificacionSanitaria = ?, CertificadoADN = ?, Transponder = ?, Otra = ?, "
                               "Modificado = now() WHERE IDAnimal = ?"),
                {Nombre, Orejera, IdentificacionNacional, IdentificacionSanitaria, CertificadoADN, Transponder,
                 Otra, IDAnimal});
        t.commit();
        escrito = true;
    });
    if (!escrito) Error += QStringLiteral("\r\nError guardando identificación");
    return ok && escrito;
}

QString CIdentificacion::grabarValorPorId(const char* procedimiento, qint32 idAnimal,
                                          QString CIdentificacion::*campo, const QString& valor) {
    Procedimiento p(QString::fromLatin1(procedimiento), kObjeto);
    p.paso = 1;
    QString resultado;
    p.ejecutar([&] {
        Error.clear();
        if (!Init(idAnimal)) {
            resultado = QStringLiteral("\r\nError guardando identificación");
            return;
        }
        this->*campo = valor;
        resultado = Guardar() ? QString() : Error;
    });
    return resultado;
}

QString CIdentificacion::GrabarNombrePorId(qint32 idAnimal, const QString& nombre) {
    return grabarValorPorId("GrabarIdentificacion", idAnimal, &CIdentificacion::Nombre, nombre);
}

QString CIdentificacion::GrabarCertificadoADNPorId(qint32 idAnimal, const QString& certificado) {
    return grabarValorPorId("GrabarIdentificacion", idAnimal, &CIdentificacion::CertificadoADN, certificado);
}

QString CIdentificacion::GrabarSiniigaPorId(qint32 idAnimal, const QString& identificacionNacional) {
    return grabarValorPorId("GrabarIdentificacion", idAnimal, &CIdentificacion::IdentificacionNacional,
                            identificacionNacional);
}

qint32 CIdentificacion::ObtenerIDAnimalPorNombre(const QString& nombre) {
    Procedimiento p(QStringLiteral("Init"), kObjeto);
    p.paso = 1;
    qint32 id = 0;
    p.ejecutar([&] {
        const QVariant v =
            base().scalar(QStringLiteral("SELECT IDAnimal FROM Identificacion WHERE Nombre = ?"), {nombre});
        id = v.isValid() ? v.toInt() : 0;
    });
    return id;
}

}  // namespace corv
