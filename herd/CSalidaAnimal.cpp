#include "herd/CSalidaAnimal.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_controles.h"
#include "comun/basFunciones_registros.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "herd/CPastoreo.h"
#include "herd/events/CPesaje.h"
#include "herd/events/RegistroEvento.h"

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

QString textoFechaHora(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    return v.toString();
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
            if (f.has(QStringLiteral("Modificado"))) Modificado = textoFechaHora(f.value(QStringLiteral("Modificado")));
            if (f.has(QStringLiteral("Creado"))) Creado = textoFechaHora(f.value(QStringLiteral("Creado")));
            leerTexto(f, "GuidAnimalSalida", GuidAnimalSalida);
        });
        return;
    }
    p.paso = 3;
    p.ejecutar([&] {
        const auto animal = BaseFinca().firstRow(
            QStringLiteral("SELECT IDAnimal, Fechadesalida, Motivosalida FROM Animales WHERE IDAnimal = ?"),
            {idAnimal});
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

void CSalidaAnimal::setMotivoSalida(const QString& texto) {
    IDMotivoSalida = basFunciones::HallarValorPorTexto("ListaMotivosSalida", "IDMotivoSalida", "NombreMotivo", texto);
}

void CSalidaAnimal::setDiagnostico(const QString& texto) {
    IDDiagnostico = basFunciones::HallarValorPorTexto("ListaDiagnosticos", "IDDiagnostico", "Descripcion", texto);
}

void CSalidaAnimal::setDestinoDescripcion(const QString& texto) {
    Destino = basFunciones::HallarValorPorTexto("ListaDestino", "IDDestino", "Descripcion", texto);
}

QDate CSalidaAnimal::fechaSalida() const {
    const auto f = Fecha.trimmed().isEmpty() ? std::nullopt : conv::parseDate(Fecha.trimmed());
    return f ? *f : QDate();
}

qint32 CSalidaAnimal::ObtenerIdMotivoSalidaMuerte() {
    qint32 id = 0;
    Procedimiento p(QStringLiteral("ObtenerIdMotivoSalidaMuerte"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(
            QStringLiteral("SELECT IDMotivoSalida FROM ListaMotivosSalida "
                           "WHERE ucase(NombreMotivo) IN ('MUERTE', 'MUERTO', 'MUERTA') ORDER BY IDMotivoSalida LIMIT 1"));
        id = static_cast<qint32>(v.toLongLong());
    });
    return id;
}

qint32 CSalidaAnimal::BuscarMotivoSalida(const QString& nombreMotivo) {
    qint32 id = 0;
    Procedimiento p(QStringLiteral("BuscarMotivoSalida"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        id = static_cast<qint32>(BaseFinca()
                                     .scalar(QStringLiteral("SELECT IDMotivoSalida FROM ListaMotivosSalida "
                                                            "WHERE NombreMotivo = ? COLLATE NOCASE_ES "
                                                            "ORDER BY IDMotivoSalida LIMIT 1"),
                                             {nombreMotivo})
                                     .toLongLong());
    });
    return id;
}

bool CSalidaAnimal::Validar() {
    bool valido = true;
    Procedimiento p(QStringLiteral("Validar"), kObjeto);
    p.paso = 1;
    const auto falla = [&](const QString& mensaje) {
        m_error += mensaje + QStringLiteral("\r\n");
        valido = false;
    };
    if (!p.ejecutar([&] {
            if (IDAnimal <= 0) falla(QStringLiteral("Animal inválido."));
            const QDate dia = fechaSalida();
            if (!dia.isValid())
                falla(QStringLiteral("Fecha inválida."));
            else if (dia > QDate::currentDate())
                falla(QStringLiteral("La fecha no puede ser superior a la fecha actual."));
            if (Peso < 0 || Peso > 2000) falla(QStringLiteral("Peso inválido."));
            if (IDMotivoSalida <= 0) falla(QStringLiteral("Motivo de salida inválido."));
        }))
        return valido;
    if (valido) valido = ValidarAsociacion();
    return valido;
}

bool CSalidaAnimal::ValidarAsociacion() {
    // The research corporation's role has its own checks.
    if (g_iRol == 17) return ValidarAsociacionCampolira();
    return true;
}

bool CSalidaAnimal::ValidarAsociacionCampolira() {
    if (IDMotivoSalida != 2) return true;
    bool valido = true;
    if (IDDiagnostico == 0) {
        m_error += QStringLiteral("Debe seleccionar la causa de muerte del animal.\r\n");
        valido = false;
    }
    if (ActaDefuncion.isEmpty()) {
        m_error += QStringLiteral("Debe ingresar el acta de defunción del animal.\r\n");
        valido = false;
    }
    return valido;
}

bool CSalidaAnimal::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kObjeto);
    p.paso = 1;
    const QVariant dia = conv::dateToDb(fechaSalida());
    bool existe = false;
    if (!p.ejecutar([&] {
            existe = BaseFinca()
                         .firstRow(QStringLiteral("SELECT IDSalidaAnimales FROM SalidaAnimales WHERE IDAnimal = ?"),
                                   {IDAnimal})
                         .has_value();
        }))
        return false;
    if (!existe &&
        !p.ejecutar([&] {
            BaseFinca().exec(
                QStringLiteral("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDTransaccion) VALUES (?, ?, ?)"),
                {IDAnimal, dia, IDTransaccion});
        }))
        return false;
    return p.ejecutar([&] {
        BaseFinca().exec(
            QStringLiteral("UPDATE SalidaAnimales SET Modificado = now(), Fecha = ?, IDMotivoSalida = ?, "
                           "IDDiagnostico = ?, IDTransaccion = ?, Destino = ?, GuiaMovilizacion = ?, Factura = ?, "
                           "ActaDefuncion = ?, Observaciones = ?, Peso = ?, Valor = ? WHERE IDAnimal = ?"),
            {dia, IDMotivoSalida, IDDiagnostico, IDTransaccion, Destino, GuiaMovilizacion, Factura, ActaDefuncion,
             Observaciones, Peso, Valor, IDAnimal});
    });
}

bool CSalidaAnimal::GrabarPesaje(qint32 idAnimal, const QDate& fecha, double peso) {
    CPesaje pesaje;
    pesaje.IDAnimal = idAnimal;
    pesaje.Fecha = registro::texto(fecha);
    pesaje.Peso = peso;
    return pesaje.Guardar();
}

bool CSalidaAnimal::GuardarSalidaPastoreo() {
    Procedimiento p(QStringLiteral("GuardarSalidaPastoreo"), kObjeto);
    p.paso = 1;
    const QVariant dia = conv::dateToDb(fechaSalida());
    std::optional<db::Transaction> t;
    if (!p.ejecutar([&] { t.emplace(BaseFinca()); })) return false;

    // Each step reports its own failure; one that leaves undoes the whole exit.
    if (!Guardar()) return false;
    CPastoreo pastoreo;
    // No stay may begin on or after the exit day; each deleted stay is logged for the web copy.
    if (!pastoreo.EliminarPastoreosPosterioresA(IDAnimal, Fecha)) return false;
    pastoreo.RevivirPastoreo(IDAnimal);
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ?, Modificado = now() "
                                            "WHERE IDAnimal = ? AND FechaSalida IS NULL"),
                             {dia, IDAnimal});
        }))
        return false;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE Animales SET Fechadesalida = ?, ValorSalida = ?, Destino = ?, "
                                            "Motivosalida = ?, Presente = ?, Modificado = now() WHERE IDAnimal = ?"),
                             {dia, Valor, Destino, IDMotivoSalida, false, IDAnimal});
        }))
        return false;
    if (Peso > 0 && !GrabarPesaje(IDAnimal, fechaSalida(), Peso)) return false;
    return p.ejecutar([&] { t->commit(); });
}

}  // namespace corv
