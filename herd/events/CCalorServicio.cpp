#include "herd/events/CCalorServicio.h"

#include <optional>

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "herd/events/CParto.h"
#include "herd/events/RegistroEvento.h"
#include "herd/health/CPalpacion.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kClase = QStringLiteral("CCalorServicio");

void cargarFila(CCalorServicio& s, const db::Row& f) {
    registro::cargar(f, "IDAnimal", s.IDAnimal);
    registro::cargar(f, "IDToro", s.IDToro);
    registro::cargar(f, "IDEmpleado", s.IDEmpleado);
    registro::cargarFecha(QStringLiteral("Fecha"), f, s.Fecha);
    registro::cargar(f, "Observaciones", s.Observaciones);
    registro::cargar(f, "EsServicio", s.EsServicio);
    registro::cargar(f, "IDMadreGenetica", s.IDMadreGenetica);
    registro::cargar(f, "EsTransferencia", s.EsTransferencia);
    registro::cargarFecha(QStringLiteral("Modificado"), f, s.Modificado);
    registro::cargarFecha(QStringLiteral("Creado"), f, s.Creado);
    registro::cargar(f, "GuidCalorServicio", s.GuidCalorServicio);
}

}  // namespace

CCalorServicio::CCalorServicio() = default;
CCalorServicio::~CCalorServicio() = default;

void CCalorServicio::Init(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    IDAnimal = idAnimal;
    std::optional<db::Row> f;
    if (!p.ejecutar([&] {
            f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM CaloresServicios WHERE IDAnimal = ? LIMIT 1"), {idAnimal});
        }))
        return;
    if (!f) return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    c.ejecutar([&] { cargarFila(*this, *f); });
}

QString CCalorServicio::ValidarDatos() {
    QString m;
    if (Fecha.trimmed().isEmpty()) {
        registro::agregar(m, QStringLiteral("Debe capturar la fecha del servicio."));
        return m;
    }
    if (!registro::dia(Fecha).isValid()) {
        registro::agregar(m, QStringLiteral("Fecha de servicio inválida."));
        return m;
    }
    Procedimiento p(QStringLiteral("ValidarDatos"), kClase);
    p.paso = 1;
    p.ejecutar([&] {
        const QVariant servicio = BaseFinca().scalar(
            QStringLiteral("SELECT EsServicio FROM CaloresServicios WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
            {IDAnimal, registro::diaDb(Fecha)});
        if (servicio.isValid() && conv::toNumber(servicio) != 0)
            registro::agregar(m, QStringLiteral("Ya existe un servicio registrado en esta fecha."));
    });
    return m;
}

QString CCalorServicio::ValidarServicio(bool /*bolOmitirRepetido*/) {
    Error.clear();
    transferencia_ = false;
    intervalo_ = 0;
    diasGestacion_ = 0;
    QString m = ValidarDatos();
    if (!m.isEmpty()) return m;

    Procedimiento p(QStringLiteral("ValidarServicio"), kClase);
    p.paso = 1;
    const QDate dia = registro::dia(Fecha);
    const bool ok = p.ejecutar([&] {
        db::Database& db = BaseFinca();
        // The calving, palpation and service found for this validation only.
        parto_ = std::make_unique<CParto>();
        parto_->BuscarUltimoParto(IDAnimal, dia);
        const QDate fechaParto = parto_->IDAnimal != 0 ? registro::dia(parto_->Fecha) : QDate();

        std::optional<db::Row> anterior;
        if (fechaParto.isValid())
            anterior = db.firstRow(QStringLiteral("SELECT Fecha, EsTransferencia FROM CaloresServicios WHERE IDAnimal = ? AND "
                                                  "IFNULL(EsServicio, 0) <> 0 AND date(Fecha) >= date(?) AND "
                                                  "date(Fecha) <= date(?) ORDER BY date(Fecha) DESC LIMIT 1"),
                                   {IDAnimal, registro::diaDb(fechaParto), registro::diaDb(dia)});
        else
            anterior = db.firstRow(QStringLiteral("SELECT Fecha, EsTransferencia FROM CaloresServicios WHERE IDAnimal = ? AND "
                                                  "IFNULL(EsServicio, 0) <> 0 AND date(Fecha) < date(?) "
                                                  "ORDER BY date(Fecha) DESC LIMIT 1"),
                                   {IDAnimal, registro::diaDb(dia)});
        const QDate fechaAnterior =
            anterior ? conv::dateFromDb(anterior->value(QStringLiteral("Fecha")), false) : QDate();

        palpacion_ = std::make_unique<CPalpacion>();
        if (fechaParto.isValid())
            palpacion_->BuscarPalpacionEntreFechas(IDAnimal, registro::texto(fechaParto), registro::texto(dia));
        else if (fechaAnterior.isValid() && fechaAnterior < dia)
            palpacion_->BuscarPalpacionEntreFechas(IDAnimal, registro::texto(fechaAnterior), registro::texto(dia));
        else
            palpacion_->ObtenerUltimaPalpacion(IDAnimal, registro::texto(dia));
        diasGestacion_ = palpacion_->IDAnimal != 0 ? qMax(0, palpacion_->DiasGestacion) : 0;

        CParametrosVarios parametros;
        const bool reabsorcionAutomatica = registro::activo(parametros.RegistrarReabsorcionAutomatico());
        const bool abortoAutomatico = registro::activo(parametros.RegistrarAbortoAutomatico());

        if (diasGestacion_ == 0) {
            if (fechaAnterior.isValid()) {
                transferencia_ = anterior->value(QStringLiteral("EsTransferencia")).isValid() &&
                                 conv::toNumber(anterior->value(QStringLiteral("EsTransferencia"))) != 0;
                intervalo_ = static_cast<qint16>(fechaAnterior.daysTo(dia));
            }
            if (intervalo_ >= 1 && intervalo_ <= 17)
                registro::agregar(m, QStringLiteral("Han trascurrido MENOS de 18 días desde el último servicio."));
            else if (intervalo_ >= 71 && intervalo_ <= 99 && !reabsorcionAutomatica)
                registro::agregar(m, QStringLiteral("Han trascurrido MAS de 70 días desde el último servicio. "
                                                    "Debería registrar una reabsorción embrionaria."));
        } else {
            const QDate desde = fechaAnterior.isValid()
                                    ? fechaAnterior
                                    : registro::dia(palpacion_->Fecha).addDays(-diasGestacion_);
            intervalo_ = static_cast<qint16>(desde.daysTo(dia));
            const QString dias = QString::number(intervalo_);
            if (intervalo_ < 150 && !reabsorcionAutomatica)
                registro::agregar(m, QStringLiteral("La vaca tiene ") + dias +
                                         QStringLiteral(" días de Preñada. Debería registar una reabsorción embrionaria."));
            else if (intervalo_ >= 150 && !abortoAutomatico)
                registro::agregar(m, QStringLiteral("La vaca tiene ") + dias +
                                         QStringLiteral(" días de Preñada. Es posible que haya abortado. Se recomienda al "
                                                        "usuario analizar el caso del animal y decidir si se registra o no "
                                                        "un aborto para este animal."));
        }
    });
    if (!ok) registro::agregar(m, QStringLiteral("Error validando servicio."));
    return m;
}

void CCalorServicio::ObtenerUltimoServicio(qint32 idAnimal, const QString& fecha) {
    const QDate dia = registro::dia(fecha);
    if (!dia.isValid()) return;
    CParto ultimo;
    ultimo.BuscarUltimoParto(idAnimal, dia);
    const QDate parto = ultimo.IDAnimal != 0 ? registro::dia(ultimo.Fecha) : QDate();
    Procedimiento p(QStringLiteral("ObtenerUltimoServicio"), kClase);
    p.paso = 1;
    std::optional<db::Row> f;
    if (!p.ejecutar([&] {
            f = BaseFinca().firstRow(
                QStringLiteral("SELECT * FROM CaloresServicios WHERE IDAnimal = ? AND IFNULL(EsServicio, 0) <> 0 AND "
                               "date(Fecha) < date(?) AND (? IS NULL OR date(Fecha) > date(?)) "
                               "ORDER BY date(Fecha) DESC LIMIT 1"),
                {idAnimal, registro::diaDb(dia), registro::diaDb(parto), registro::diaDb(parto)});
        }))
        return;
    if (!f) return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    c.ejecutar([&] { cargarFila(*this, *f); });
}

bool CCalorServicio::Guardar(bool bolOmitirRepetido) {
    Error = ValidarServicio(bolOmitirRepetido);
    if (!Error.isEmpty()) return false;
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QDate dia = registro::dia(Fecha);
    const QVariant diaDb = registro::diaDb(dia);
    bool resultado = true;
    std::optional<db::Transaction> t;
    const auto fallo = [&] {
        registro::agregar(Error, QStringLiteral("No se pudo guardar el servicio satisfactoriamente."));
        return false;
    };
    if (!p.ejecutar([&] { t.emplace(BaseFinca()); })) return fallo();
    if (!p.ejecutar([&] {
            db::Database& db = BaseFinca();
            if (db.scalar(QStringLiteral("SELECT 1 FROM CaloresServicios WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                          {IDAnimal, diaDb})
                    .isNull())
                db.exec(QStringLiteral("INSERT INTO CaloresServicios (IDAnimal, Fecha) VALUES (?, ?)"), {IDAnimal, diaDb});
            db.exec(QStringLiteral("UPDATE CaloresServicios SET IDToro = ?, IDEmpleado = ?, Observaciones = ?, "
                                   "EsServicio = ?, IDMadreGenetica = ?, EsTransferencia = ?, Modificado = now() "
                                   "WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                    {IDToro, IDEmpleado, Observaciones, EsServicio, IDMadreGenetica, EsTransferencia, IDAnimal, diaDb});
        }))
        return fallo();

    // What the service shows of the pregnancy before it, as the farm's switches ask.
    bool reabsorcionAutomatica = false;
    bool abortoAutomatico = false;
    if (!p.ejecutar([&] {
            CParametrosVarios parametros;
            reabsorcionAutomatica = registro::activo(parametros.RegistrarReabsorcionAutomatico());
            abortoAutomatico = registro::activo(parametros.RegistrarAbortoAutomatico());
        }))
        return fallo();
    const qint32 sumado = intervalo_ + diasGestacion_;
    if (intervalo_ >= 71 && intervalo_ <= 99 && reabsorcionAutomatica) {
        basDatos::CreaReabsorcionEmbrionaria(IDAnimal, dia);
        basDatos::EliminarTransferenciaEmbrion(IDAnimal, dia);
    }
    if (diasGestacion_ > 0 && sumado < 100 && reabsorcionAutomatica) basDatos::CreaReabsorcionEmbrionaria(IDAnimal, dia);
    if (diasGestacion_ > 0 && sumado > 100 && abortoAutomatico) {
        CPalpacion vacia;
        vacia.IDAnimal = IDAnimal;
        vacia.Fecha = registro::texto(dia);
        vacia.DiasGestacion = 0;
        vacia.EstimarPorPalpacion = false;
        vacia.setHallazgoUtero(QStringLiteral("Vacia"));
        if (!vacia.Guardar(false)) {
            registro::agregar(Error, QStringLiteral("No se pudo ingresar la palpación de aborto."));
            resultado = false;
        }
    }
    if (transferencia_) {
        basDatos::EliminarTransferenciaEmbrion(IDAnimal, dia);
        transferencia_ = false;
    }
    if (!p.ejecutar([&] { t->commit(); })) return fallo();
    return resultado;
}

}  // namespace corv
