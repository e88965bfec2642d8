#include "herd/CSalidaAnimal.h"

#include "app/comun/ControlErrores.h"
#include "app/comun/Globales.h"
#include "app/comun/basFunciones_controles.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CSalidaAnimal");

// A stored date as "dd/mm/yyyy"; "" for NULL or a text that is no date.
QString textoFecha(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return conv::formatDate(v.toDate(), QStringLiteral("dd/mm/yyyy"));
    const auto f = conv::parseDate(v.toString().left(10));
    return f ? conv::formatDate(*f, QStringLiteral("dd/mm/yyyy")) : QString();
}

// The columns a farm file may lack keep the field's value (older files carry fewer).
void leerTexto(const db::Row& fila, const char* columna, QString& destino) {
    const QString c = QString::fromLatin1(columna);
    if (fila.has(c)) destino = fila.isNull(c) ? QString() : fila.value(c).toString();
}
void leerEntero(const db::Row& fila, const char* columna, qint32& destino) {
    const QString c = QString::fromLatin1(columna);
    if (fila.has(c)) destino = fila.isNull(c) ? -1 : static_cast<qint32>(fila.value(c).toLongLong());
}
void leerReal(const db::Row& fila, const char* columna, double& destino) {
    const QString c = QString::fromLatin1(columna);
    if (fila.has(c)) destino = fila.isNull(c) ? -1 : fila.value(c).toDouble();
}

QString nombre(SqlFijo tabla, SqlFijo campoId, SqlFijo campoTexto, qint32 id) {
    QString texto;
    Procedimiento p(QStringLiteral("HallarValorPorId"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { texto = basFunciones::HallarValorPorId(tabla, campoId, campoTexto, id); },
               {nerr::InvalidUseOfNull});
    return texto;
}

}  // namespace

void CSalidaAnimal::Init(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Init"), kObjeto);
    p.paso = 1;
    IDAnimal = idAnimal;
    std::optional<db::Row> salida;
    if (!p.ejecutar([&] {
            salida = BaseFinca().firstRow(
                QStringLiteral("SELECT * FROM SalidaAnimales WHERE IDAnimal = ? ORDER BY IDSalidaAnimales LIMIT 1"),
                {idAnimal});
        }))
        return;
    if (salida) {
        p.paso = 2;
        p.ejecutar([&] {
            const db::Row& f = *salida;
            leerEntero(f, "IDSalidaAnimales", IDSalidaAnimales);
            Fecha = textoFecha(f.value(QStringLiteral("Fecha")));
            leerTexto(f, "Factura", Factura);
            leerEntero(f, "IDAnimal", IDAnimal);
            leerEntero(f, "IDMotivoSalida", IDMotivoSalida);
            leerEntero(f, "IDDiagnostico", IDDiagnostico);
            leerEntero(f, "IDTransaccion", IDTransaccion);
            leerEntero(f, "Destino", Destino);
            leerTexto(f, "GuiaMovilizacion", GuiaMovilizacion);
            leerTexto(f, "ActaDefuncion", ActaDefuncion);
            leerTexto(f, "Observaciones", Observaciones);
            leerReal(f, "Peso", Peso);
            leerReal(f, "Valor", Valor);
        });
        return;
    }
    p.paso = 3;
    p.ejecutar([&] {
        const auto animal = BaseFinca().firstRow(
            QStringLiteral("SELECT IDAnimal, Fechadesalida, Motivosalida FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        if (!animal) return;
        Fecha = textoFecha(animal->value(QStringLiteral("Fechadesalida")));
        IDAnimal = static_cast<qint32>(animal->value(QStringLiteral("IDAnimal")).toLongLong());
        leerEntero(*animal, "Motivosalida", IDMotivoSalida);
    });
}

QString CSalidaAnimal::MotivoSalida() const {
    return nombre("ListaMotivosSalida", "IDMotivoSalida", "NombreMotivo", IDMotivoSalida);
}

QString CSalidaAnimal::Diagnostico() const {
    return nombre("ListaDiagnosticos", "IDDiagnostico", "Descripcion", IDDiagnostico);
}

QString CSalidaAnimal::DestinoDescripcion() const {
    return nombre("ListaDestino", "IDDestino", "Descripcion", Destino);
}

}  // namespace corv
