// The full save of an animal: numbering, the row, its identification, the companion rows,
// the parents' registration numbers and the breed composition; with the comparison of the
// stored row and the update of the whole row.
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/CAnimal.h"
#include "herd/CAnimal_guardar_pasos.h"
#include "herd/CIdentificacion.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

#include <functional>
#include <utility>
#include <vector>

namespace corv {

using guardado::Grabacion;
using guardado::Paso;

namespace {

// Association profiles that change what the save compares or writes.
constexpr int kPerfilLimousin = 2;
constexpr int kPerfilBrangus = 3;
constexpr int kPerfilAngus = 4;

bool perfilConRegistro() { return g_iPerfilAsociacion >= 1 && g_iPerfilAsociacion <= 4; }

// -1 (not set) is written as 0.
QVariant oCero(qint32 v) { return v == -1 ? 0 : v; }

// ---- Kinds of comparison -----------------------------------------------------------------
// Each answers whether the stored value differs from the object's.

bool difiereTexto(const QVariant& guardado, const QString& propiedad) {
    return guardado::textoDe(guardado) != propiedad;
}

bool difiereFecha(const QVariant& guardado, const QDate& propiedad) {
    return guardado::isoDe(guardado) != conv::isoDate(propiedad);
}

bool difiereBandera(const QVariant& guardado, bool propiedad) {
    if (!guardado.isValid()) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
    return (conv::toNumber(guardado) != 0) != propiedad;
}

bool esNumero(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// A stored NULL never differs. A number against a text that is no number differs.
bool difiereValor(const QVariant& guardado, const QVariant& propiedad) {
    if (!guardado.isValid()) return false;
    if (propiedad.typeId() == QMetaType::QDate)
        return guardado::isoDe(guardado) != conv::isoDate(propiedad.toDate());
    if (esNumero(propiedad) || esNumero(guardado)) {
        const auto a = esNumero(guardado) ? std::optional<double>(conv::toNumber(guardado))
                                          : conv::parseNumber(guardado.toString());
        const auto b = esNumero(propiedad) ? std::optional<double>(conv::toNumber(propiedad))
                                           : conv::parseNumber(propiedad.toString());
        if (a && b) return *a != *b;
        return guardado::textoDe(guardado) != propiedad.toString();
    }
    return guardado.toString() != propiedad.toString();
}

// One comparison: the column read from the stored row and what it is held against.
struct Comparacion {
    const char* columna;
    std::function<bool(const QVariant&)> difiere;
};

Comparacion texto(const char* c, const QString& v) {
    return {c, [v](const QVariant& g) { return difiereTexto(g, v); }};
}
Comparacion fecha(const char* c, const QDate& v) {
    return {c, [v](const QVariant& g) { return difiereFecha(g, v); }};
}
Comparacion bandera(const char* c, bool v) {
    return {c, [v](const QVariant& g) { return difiereBandera(g, v); }};
}
Comparacion valor(const char* c, const QVariant& v) {
    return {c, [v](const QVariant& g) { return difiereValor(g, v); }};
}
// Compared only when the property is set.
Comparacion valorSiAsignado(const char* c, double v) {
    return {c, [v](const QVariant& g) { return v != -1 && difiereValor(g, v); }};
}

// Runs the comparisons in order; each difference sets the change flag. False: leave.
bool comparar(Grabacion& g, const std::vector<Comparacion>& lista) {
    for (const Comparacion& c : lista) {
        bool difiere = false;
        if (g.paso([&] { difiere = c.difiere(g.guardado(c.columna)); }) == Paso::Salir) return false;
        if (difiere) g.bCambio = true;
    }
    return true;
}

// Step 8: the comparisons, with the weaning, exit-date and exit-flag steps among them.
bool compararFila(Grabacion& g) {
    CAnimal& a = g.animal;
    if (!comparar(g, {texto("NumAsoc", a.NumeroRegistro()), texto("Criador", a.Criador()),
                      texto("TatuajeOreDer", a.TatuajeOD()), texto("TatuajeOreIzq", a.TatuajeOI()),
                      texto("NumeroSINIGA", a.NumeroSiniiga()), bandera("Cuernos", a.TieneCuernos()),
                      fecha("Nacimiento", a.FechaNacimiento()), fecha("FechaRegistro", a.FechaRegistro()),
                      fecha("FechaIngresoGranja", a.FechaIngresoGranja()),
                      fecha("IngresoSistema", a.FechaIngresoSistema())}))
        return false;

    g.proc.paso = 13;
    bool destete = false;
    if (g.paso([&] { destete = difiereFecha(g.guardado("FechaDestete"), a.FechaDestete()); }) == Paso::Salir)
        return false;
    if (destete) {
        g.bCambio = true;
        if (!guardado::pasoDestete(g)) return false;
    }

    g.proc.paso = 14;
    if (!comparar(g, {valor("Nombre", a.NombreAnimal()), valor("NombreAlterno", a.NombreAlternoAnimal())}))
        return false;

    if (g.fila) {
        bool salida = false;
        if (g.paso([&] { salida = difiereFecha(g.guardado("Fechadesalida"), a.FechaSalidaGranja()); }) == Paso::Salir)
            return false;
        if (salida) {
            g.bCambio = true;
            if (!guardado::pasoFechaSalida(g)) return false;
        }
    }

    g.proc.paso = 15;
    std::vector<Comparacion> segundo = {
        valor("Puntaje", a.Puntaje()),
        valorSiAsignado("IDPadre", a.IDPadre()),
        valorSiAsignado("IDMadre", a.IDMadre()),
        valorSiAsignado("IDTipoConcepcion", a.idTipoConcepcion()),
        valorSiAsignado("IDTipoServicio", a.idTipoServicio()),
        valorSiAsignado("IDTipoDestete", a.idTipoDestete()),
        valor("Tatuaje", a.Tatuaje()),
        valorSiAsignado("IDTipoLocalizacionFierro", a.idTipoLocalizacionFierro()),
        valorSiAsignado("IDTipoLocalizacionTatuaje", a.idTipoLocalizacionTatuaje()),
        valor("LocalizacionFierro", a.LocalizacionFierro()),
        valorSiAsignado("IDTipoCuerno", a.idTipoCuerno()),
        valorSiAsignado("IDTipoNariz", a.idTipoNariz()),
        valorSiAsignado("IDTipoColorLM", a.idTipoColorLM()),
        valorSiAsignado("IDTipoColorLM", a.idTipoColorAN()),
        valorSiAsignado("IDTipoColorBN", a.idTipoColorBN()),
        bandera("DespigmentacionHocico", a.DespigmentacionHocico()),
        bandera("DespigmentacionOjos", a.DespigmentacionOjos()),
        bandera("DespigmentacionEntrepierna", a.DespigmentacionEntrepierna()),
        bandera("DespigmentacionVientre", a.DespigmentacionVientre()),
    };
    if (g_iPerfilAsociacion == kPerfilAngus)
        segundo.push_back(bandera("RegistradoPorAsociacion", a.RegistradoPorAsociacion()));
    for (Comparacion c : {valorSiAsignado("IDTipoNacimiento", a.idTipoNacimiento()),
                          valorSiAsignado("IDTipoParto", a.IdTipoParto()),
                          valorSiAsignado("ValorIngreso", a.ValorIngreso()),
                          valorSiAsignado("ValorActual", a.ValorActual()),
                          valorSiAsignado("ValorSalida", a.ValorSalida()),
                          valorSiAsignado("idPosicionPrefijo", a.idPosicionPrefijo()),
                          valorSiAsignado("idPosConsLetra", a.IdPosConsLetra()),
                          valorSiAsignado("idPosIdentif", a.idPosicIdentif()),
                          valor("Comentarios", a.Comentarios()),
                          valor("FechaUltimaValorizacion", a.FechaUltimaValorizacion()),
                          valor("GuidAnimalOrigen", a.GuidAnimalOrigen())})
        segundo.push_back(std::move(c));
    if (!comparar(g, segundo)) return false;

    g.proc.paso = 16;
    return guardado::pasoBanderasSalida(g);
}

// Step 11: the whole row from the object. Columns whose condition fails keep their value.
void actualizarFila(CAnimal& a) {
    std::vector<std::pair<const char*, QVariant>> c;
    auto fecha = [](const QDate& d) { return conv::dateToDb(d); };
    c.emplace_back("Nombre", a.NombreAnimal());
    c.emplace_back("NumAsoc", a.NumeroRegistro());
    c.emplace_back("NombreAlterno", a.NombreAlternoAnimal());
    c.emplace_back("Sexo", a.Sexo());
    c.emplace_back("Cuernos", a.TieneCuernos());
    c.emplace_back("EsPajilla", a.EsPajilla());
    c.emplace_back("Nacimiento", fecha(a.FechaNacimiento()));
    c.emplace_back("IngresoSistema", fecha(a.FechaIngresoSistema()));
    c.emplace_back("FechaRegistro", fecha(a.FechaRegistro()));
    if (a.FechaDestete().isValid()) c.emplace_back("FechaDestete", fecha(a.FechaDestete()));
    c.emplace_back("Color", a.Color());
    c.emplace_back("Criador", a.Criador());
    c.emplace_back("TatuajeOreDer", a.TatuajeOD());
    c.emplace_back("TatuajeOreIzq", a.TatuajeOI());
    c.emplace_back("NumeroSINIGA", a.NumeroSiniiga());
    if (a.IDPadre() != -1) c.emplace_back("IDPadre", a.IDPadre());
    c.emplace_back("NumAsocPadre", a.NumeroAsociacionPadre());
    if (a.IDMadre() != -1) c.emplace_back("IDMadre", a.IDMadre());
    c.emplace_back("NumAsocMadre", a.NumeroAsociacionMadre());
    // A score that is no number keeps the stored one rather than failing the whole row.
    if (a.Puntaje().trimmed().isEmpty())
        c.emplace_back("Puntaje", 0);
    else if (const auto n = conv::parseNumber(a.Puntaje()))
        c.emplace_back("Puntaje", *n);
    c.emplace_back("Rep", a.EsReproductor());
    c.emplace_back("TransferenciaEmbrion", a.EsEmbrion());
    if (a.EsEmbrion()) {
        c.emplace_back("MadreReceptora", oCero(a.IdMadreReceptora()));
        c.emplace_back("EdadEmbrion", conv::parseNumber(a.EdadEmbrion()).value_or(0));
    } else {
        c.emplace_back("MadreReceptora", 0);
        c.emplace_back("EdadEmbrion", 0);
    }
    c.emplace_back("FechaIngresoGranja", fecha(a.FechaIngresoGranja()));
    c.emplace_back("Motivodeingreso", oCero(a.idMotivoIngreso()));
    if (a.FechaSalidaGranja().isValid()) c.emplace_back("Fechadesalida", fecha(a.FechaSalidaGranja()));
    if (a.IDMotivoSalida() != -1) c.emplace_back("Motivosalida", a.IDMotivoSalida());
    if (a.ValorIngreso() != -1) c.emplace_back("ValorIngreso", a.ValorIngreso());
    if (a.ValorActual() != -1) c.emplace_back("ValorActual", a.ValorActual());
    if (a.ValorSalida() != -1) c.emplace_back("ValorSalida", a.ValorSalida());
    if (a.EsCastrado()) c.emplace_back("FechaCastracion", fecha(a.FechaCastrado()));
    c.emplace_back("idTipoConcepcion", oCero(a.idTipoConcepcion()));
    c.emplace_back("IDTipoServicio", oCero(a.idTipoServicio()));
    c.emplace_back("Familia", a.Familia());
    c.emplace_back("Comentarios", a.Comentarios());
    c.emplace_back("NumeroMicrochip", a.Microchip());
    c.emplace_back("Tatuaje", a.Tatuaje());
    c.emplace_back("IDTipoLocalizacionTatuaje", oCero(a.idTipoLocalizacionTatuaje()));
    c.emplace_back("IDTipoLocalizacionFierro", oCero(a.idTipoLocalizacionFierro()));
    c.emplace_back("LocalizacionFierro", a.LocalizacionFierro());
    c.emplace_back("IDTipoCuerno", oCero(a.idTipoCuerno()));
    c.emplace_back("IDTipoNariz", oCero(a.idTipoNariz()));
    if (g_iPerfilAsociacion == kPerfilLimousin)
        c.emplace_back("IDTipoColorLM", oCero(a.idTipoColorLM()));
    else if (g_iPerfilAsociacion == kPerfilBrangus)
        c.emplace_back("IDTipoColorBN", oCero(a.idTipoColorBN()));
    else
        c.emplace_back("IDTipoColorLM", oCero(a.idTipoColorAN()));
    c.emplace_back("DespigmentacionHocico", a.DespigmentacionHocico());
    c.emplace_back("DespigmentacionOjos", a.DespigmentacionOjos());
    c.emplace_back("DespigmentacionEntrepierna", a.DespigmentacionEntrepierna());
    c.emplace_back("DespigmentacionVientre", a.DespigmentacionVientre());
    if (g_iPerfilAsociacion == kPerfilAngus) c.emplace_back("RegistradoPorAsociacion", a.RegistradoPorAsociacion());
    c.emplace_back("IDTipoNacimiento", oCero(a.idTipoNacimiento()));
    c.emplace_back("IDTipoParto", oCero(a.IdTipoParto()));
    c.emplace_back("GuidAnimalOrigen", a.GuidAnimalOrigen());
    c.emplace_back("FechaUltimaValorizacion", fecha(a.FechaUltimaValorizacion()));

    // Column names are the fixed ones above; every value is bound.
    QString sql = QStringLiteral("UPDATE Animales SET ");
    db::Params valores;
    for (const auto& [columna, v] : c) {
        sql += QString::fromLatin1(columna) + QStringLiteral(" = ?, ");
        valores.add(v);
    }
    sql += QStringLiteral("Modificado = now() WHERE IDAnimal = ?");
    valores.add(a.IDAnimal());
    a.base().exec(sql, valores);
}

// Step 14: a parent's registration number, when the association does not keep it and the
// child brings a different, non-empty one.
void grabarRegistroProgenitor(CAnimal& a, qint32 idProgenitor, const QString& numero) {
    if (numero.trimmed().isEmpty()) return;
    a.base().exec(QStringLiteral("UPDATE Animales SET NumAsoc = ?, Modificado = now() "
                                 "WHERE IDAnimal = ? AND RegistradoPorAsociacion = 0 "
                                 "AND (NumAsoc IS NULL OR NumAsoc <> ? COLLATE BINARY)"),
                  {numero, idProgenitor, numero});
}

}  // namespace

bool CAnimal::GrabarAnimal() {
    Grabacion g(*this);
    g.proc.paso = 7;
    m_FechaSalidaTemp = QDate();

    // The save writes as one unit of work; what ran before a failure is kept all the same.
    std::optional<db::Transaction> unidad;
    if (g.paso([&] { unidad.emplace(base()); }) != Paso::Hecho) return false;

    [&] {
        // Numbering.
        if (m_IDAnimal == -1) {
            m_IDAnimal = perfilConRegistro() ? BuscarConsecutivoAnimalAsociacion() : BuscarConsecutivoAnimal();
            // A fresh object matched to a stored animal takes that animal's values for
            // everything its caller left unset, so that the save does not wipe them.
            if (m_IDAnimal > 0 && !m_EsNuevoAnimal && !CompletarConFilaGuardada()) {
                g.resultado = false;
                return;
            }
        }
        if (m_IDAnimal <= 0) {
            // No row is ever numbered 0.
            g.resultado = false;
            if (m_NombreAnimal.trimmed().isEmpty())
                ui::msgBox(QStringLiteral("El animal no tiene nombre: escríbalo antes de grabar."), ui::vbExclamation);
            return;
        }

        // New row.
        g.proc.paso = 8;
        if (m_EsNuevoAnimal) {
            const db::Params cuatro{m_NombreAnimal, m_Presente, conv::dateToDb(m_FechaNacimiento), m_idMotivoIngreso,
                                    m_IDAnimal};
            if (g.paso([&] {
                    base().exec(QStringLiteral("INSERT INTO Animales (Nombre, Presente, Nacimiento, Motivodeingreso, "
                                               "IDAnimal) VALUES (?, ?, ?, ?, ?)"),
                                cuatro);
                }) == Paso::Salir)
                return;
            if (g.paso([&] {
                    base().exec(QStringLiteral("UPDATE Animales SET Nombre = ?, Presente = ?, Nacimiento = ?, "
                                               "Motivodeingreso = ? WHERE IDAnimal = ?"),
                                cuatro);
                }) == Paso::Salir)
                return;
        }

        // Read-back.
        g.proc.paso = 9;
        if (g.paso([&] {
                g.fila = base().firstRow(
                    QStringLiteral("SELECT a.*, "
                                   "(SELECT i.Orejera FROM Identificacion i WHERE i.IDAnimal = a.IDAnimal) AS NombreFamiliar, "
                                   "(SELECT i.CertificadoADN FROM Identificacion i WHERE i.IDAnimal = a.IDAnimal) "
                                   "AS IdentCertificadoADN, "
                                   "(SELECT i.IdentificacionNacional FROM Identificacion i WHERE i.IDAnimal = a.IDAnimal) "
                                   "AS NumeroSiniigaIdentificacion "
                                   "FROM Animales a WHERE a.IDAnimal = ?"),
                    {m_IDAnimal});
                if (g.fila) m_FechaSalidaTemp = conv::dateFromDb(g.fila->value(QStringLiteral("Fechadesalida")));
            }) == Paso::Salir)
            return;

        if (g.fila || m_EsNuevoAnimal) {
            g.proc.paso = 10;
            if (!guardado::pasoEntrada(g)) return;
            g.proc.paso = 11;
            if (!guardado::pasoMotivoSalida(g)) return;
            if (m_IDMotivoSalida == 0) m_FechaSalidaGranja = QDate();
            g.proc.paso = 12;
            if (!compararFila(g)) return;
        }

        // Identification, in the object's own farm file.
        g.proc.paso = 17;
        CIdentificacion ident(base_);
        const qint32 id = m_IDAnimal;
        if (g.paso([&] { ident.GrabarNombrePorId(id, m_NombreAnimal); }) == Paso::Salir) return;
        bool difiere = false;
        Paso r = g.paso([&] { difiere = guardado::textoDe(g.guardado("Familia")) != m_Familia; });
        if (r == Paso::Salir) return;
        if (r == Paso::Hecho && difiere && g.paso([&] { GrabarFamilia(); }) == Paso::Salir) return;
        r = g.paso([&] { difiere = guardado::textoDe(g.guardado("NombreFamiliar")) != m_NombreFamiliar; });
        if (r == Paso::Salir) return;
        if (r == Paso::Hecho) {
            if (!difiere && m_NombreFamiliar.isEmpty()) {
                setNombreFamiliar(m_NombreAnimal);
                difiere = true;
            }
            if (difiere && g.paso([&] { GrabarIdentificacion(); }) == Paso::Salir) return;
        }
        r = g.paso([&] { difiere = guardado::textoDe(g.guardado("IdentCertificadoADN")) != m_CertificadoADN; });
        if (r == Paso::Salir) return;
        if (r == Paso::Hecho && difiere &&
            g.paso([&] { ident.GrabarCertificadoADNPorId(id, m_CertificadoADN); }) == Paso::Salir)
            return;
        r = g.paso([&] { difiere = guardado::textoDe(g.guardado("NumeroSiniigaIdentificacion")) != m_NumeroSiniiga; });
        if (r == Paso::Salir) return;
        if (r == Paso::Hecho && difiere &&
            g.paso([&] { ident.GrabarSiniigaPorId(id, m_NumeroSiniiga); }) == Paso::Salir)
            return;
        g.fila.reset();

        // The whole row.
        g.proc.paso = 18;
        if (g.paso([&] { actualizarFila(*this); }) == Paso::Salir) return;

        // First grazing stay.
        g.proc.paso = 19;
        if (!m_EsPajilla) cargarLocalizacion();

        g.proc.paso = 20;
        if (!guardado::pasoPartoInicial(g)) return;

        // Parents' registration numbers.
        g.proc.paso = 21;
        if (m_IDPadre != -1 && m_IDPadre != 0 &&
            g.paso([&] { grabarRegistroProgenitor(*this, m_IDPadre, m_NumeroAsociacionPadre); }) == Paso::Salir)
            return;
        if (m_IDMadre != -1 && m_IDMadre != 0 &&
            g.paso([&] { grabarRegistroProgenitor(*this, m_IDMadre, m_NumeroAsociacionMadre); }) == Paso::Salir)
            return;

        // Breed composition: the one this object prepares, or one left pending for an animal
        // that had no number yet; never one prepared for another animal.
        g.proc.paso = 22;
        GenerarRaza();
        RazaPendiente& pendiente = g_estadoAnimal.razaPendiente;
        if (!pendiente.vacia() && (pendiente.idAnimal == -1 || pendiente.idAnimal == m_IDAnimal)) {
            const Paso pr = g.paso([&] { GrabarRazaPendiente(base(), pendiente, m_IDAnimal); });
            if (pr == Paso::Salir) return;
            pendiente.vaciar();
        }

        m_bGrabado = true;
        g.proc.paso = 23;
        if (!guardado::pasoSalidaFinal(g)) return;
        m_bGrabado = false;
    }();

    g.proc.paso = 24;
    if (g.paso([&] { unidad->commit(); }) != Paso::Hecho) g.resultado = false;
    return g.resultado;
}

}  // namespace corv
