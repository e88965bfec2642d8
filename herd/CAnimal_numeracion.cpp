// Numbering of animals: the number an animal is saved under, and the next free number.
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/CAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");

// The highest number plus 1000, or 1 in a farm file without animals.
qint32 siguienteNumero(db::Database& db) {
    const QVariant maximo = db.scalar(QStringLiteral("SELECT MAX(IDAnimal) FROM Animales"));
    return maximo.isValid() ? conv::toInt(maximo) + 1000 : 1;
}

}  // namespace

namespace {
// Both numberings; `registro` takes part only when it is not blank.
qint32 consecutivo(CAnimal& a, const QString& procedimiento, bool conRegistro) {
    Procedimiento p(procedimiento, kObjeto);
    qint32 resultado = 0;
    QVariant encontrado;
    p.paso = 1;
    if (!p.ejecutar([&] {
            const bool porRegistro = conRegistro && !a.NumeroRegistro().trimmed().isEmpty();
            encontrado = porRegistro
                             ? a.base().scalar(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ? OR NumAsoc = ?"),
                                               {a.NombreAnimal(), a.NumeroRegistro()})
                             : a.base().scalar(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ?"),
                                               {a.NombreAnimal()});
        }))
        return resultado;
    if (encontrado.isValid()) {
        p.paso = 2;
        p.ejecutar([&] { resultado = conv::toInt(encontrado); });
        a.setEsNuevoAnimal(false);
        g_estadoAnimal.bNuevoAnimal = false;
        return resultado;
    }
    if (a.NombreAnimal().isEmpty()) return 0;
    p.paso = 3;
    if (!p.ejecutar([&] { resultado = siguienteNumero(a.base()); })) return resultado;
    a.setEsNuevoAnimal(true);
    g_estadoAnimal.bNuevoAnimal = true;
    return resultado;
}
}  // namespace

qint32 CAnimal::BuscarConsecutivoAnimal() {
    return consecutivo(*this, QStringLiteral("BuscarConsecutivoAnimal"), false);
}

qint32 CAnimal::BuscarConsecutivoAnimalAsociacion() {
    return consecutivo(*this, QStringLiteral("BuscarConsecutivoAnimalAsociacion"), true);
}

qint32 CAnimal::ObternerSiguienteIdAnimal() {
    Procedimiento p(QStringLiteral("ObternerSiguienteIdAnimal"), kObjeto);
    p.paso = 1;
    qint32 resultado = 0;
    p.ejecutar([&] { resultado = siguienteNumero(BaseFinca()); });
    return resultado;
}

qint32 CAnimal::ObternerSiguienteIdAnimalDBFinca(std::shared_ptr<db::Database>& base) {
    Procedimiento p(QStringLiteral("ObternerSiguienteIdAnimalDBFinca"), kObjeto);
    p.paso = 1;
    if (!base) base = base_;
    qint32 resultado = 0;
    p.paso = 2;
    p.ejecutar([&] {
        if (!base || !base->isOpen()) throw objetoNoEstablecido();
        resultado = siguienteNumero(*base);
    });
    return resultado;
}

bool CAnimal::CompletarConFilaGuardada() {
    Procedimiento p(QStringLiteral("CompletarConFilaGuardada"), kObjeto);
    p.paso = 1;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = base().firstRow(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {m_IDAnimal});
        }))
        return false;
    if (!fila) return false;

    // Creating the stored copy must not touch the program-wide flag.
    const bool nuevo = g_estadoAnimal.bNuevoAnimal;
    CAnimal g;
    g_estadoAnimal.bNuevoAnimal = nuevo;
    g.base_ = base_;
    CargarPropiedades(*fila, g, false, true);
    g_estadoAnimal.bNuevoAnimal = nuevo;

    auto tomar = [&](Campo c, auto& mio, const auto& guardado) {
        if (!asignado(c)) mio = guardado;
    };
    tomar(Campo::Madre, m_Madre, g.m_Madre);
    tomar(Campo::Familia, m_Familia, g.m_Familia);
    tomar(Campo::Padre, m_Padre, g.m_Padre);
    tomar(Campo::NombreAnimal, m_NombreAnimal, g.m_NombreAnimal);
    tomar(Campo::NombreAlternoAnimal, m_NombreAlternoAnimal, g.m_NombreAlternoAnimal);
    tomar(Campo::Sexo, m_Sexo, g.m_Sexo);
    tomar(Campo::EsPajilla, m_EsPajilla, g.m_EsPajilla);
    tomar(Campo::FechaNacimiento, m_FechaNacimiento, g.m_FechaNacimiento);
    tomar(Campo::FechaRegistro, m_FechaRegistro, g.m_FechaRegistro);
    tomar(Campo::ValorIngreso, m_ValorIngreso, g.m_ValorIngreso);
    tomar(Campo::ValorActual, m_ValorActual, g.m_ValorActual);
    tomar(Campo::ValorSalida, m_ValorSalida, g.m_ValorSalida);
    tomar(Campo::idMotivoIngreso, m_idMotivoIngreso, g.m_idMotivoIngreso);
    tomar(Campo::Presente, m_Presente, g.m_Presente);
    tomar(Campo::FechaIngresoGranja, m_FechaIngresoGranja, g.m_FechaIngresoGranja);
    tomar(Campo::IDMotivoSalida, m_IDMotivoSalida, g.m_IDMotivoSalida);
    tomar(Campo::FechaSalidaGranja, m_FechaSalidaGranja, g.m_FechaSalidaGranja);
    tomar(Campo::NumeroRegistro, m_NumeroRegistro, g.m_NumeroRegistro);
    tomar(Campo::NumeroSiniiga, m_NumeroSiniiga, g.m_NumeroSiniiga);
    tomar(Campo::FechaIngresoSistema, m_FechaIngresoSistema, g.m_FechaIngresoSistema);
    tomar(Campo::Puntaje, m_Puntaje, g.m_Puntaje);
    tomar(Campo::IDPadre, m_IDPadre, g.m_IDPadre);
    tomar(Campo::IDMadre, m_IDMadre, g.m_IDMadre);
    tomar(Campo::idTipoConcepcion, m_idTipoConcepcion, g.m_idTipoConcepcion);
    tomar(Campo::idTipoServicio, m_idTipoServicio, g.m_idTipoServicio);
    tomar(Campo::RegistradoPorAsociacion, m_RegistradoPorAsociacion, g.m_RegistradoPorAsociacion);
    tomar(Campo::idTipoDestete, m_idTipoDestete, g.m_idTipoDestete);
    tomar(Campo::Tatuaje, m_Tatuaje, g.m_Tatuaje);
    tomar(Campo::NombreFamiliar, m_NombreFamiliar, g.m_NombreFamiliar);
    tomar(Campo::CertificadoADN, m_CertificadoADN, g.m_CertificadoADN);
    tomar(Campo::idTipoLocalizacionTatuaje, m_idTipoLocalizacionTatuaje, g.m_idTipoLocalizacionTatuaje);
    tomar(Campo::LocalizacionFierro, m_LocalizacionFierro, g.m_LocalizacionFierro);
    tomar(Campo::idTipoCuerno, m_idTipoCuerno, g.m_idTipoCuerno);
    tomar(Campo::idTipoLocalizacionFierro, m_idTipoLocalizacionFierro, g.m_idTipoLocalizacionFierro);
    tomar(Campo::idTipoNariz, m_idTipoNariz, g.m_idTipoNariz);
    tomar(Campo::idTipoColorLM, m_idTipoColorLM, g.m_idTipoColorLM);
    tomar(Campo::idTipoColorAN, m_idTipoColorAN, g.m_idTipoColorAN);
    tomar(Campo::idTipoColorBN, m_idTipoColorBN, g.m_idTipoColorBN);
    tomar(Campo::idTipoNacimiento, m_idTipoNacimiento, g.m_idTipoNacimiento);
    tomar(Campo::DespigmentacionHocico, m_DespigmentacionHocico, g.m_DespigmentacionHocico);
    tomar(Campo::DespigmentacionOjos, m_DespigmentacionOjos, g.m_DespigmentacionOjos);
    tomar(Campo::DespigmentacionEntrepierna, m_DespigmentacionEntrepierna, g.m_DespigmentacionEntrepierna);
    tomar(Campo::DespigmentacionVientre, m_DespigmentacionVientre, g.m_DespigmentacionVientre);
    tomar(Campo::idPosicionPrefijo, m_idPosicionPrefijo, g.m_idPosicionPrefijo);
    tomar(Campo::IdPosConsLetra, m_IdPosConsLetra, g.m_IdPosConsLetra);
    tomar(Campo::idPosicIdentif, m_idPosicIdentif, g.m_idPosicIdentif);
    tomar(Campo::Comentarios, m_Comentarios, g.m_Comentarios);
    tomar(Campo::Criador, m_Criador, g.m_Criador);
    tomar(Campo::TatuajeOD, m_TatuajeOD, g.m_TatuajeOD);
    tomar(Campo::TatuajeOI, m_TatuajeOI, g.m_TatuajeOI);
    tomar(Campo::TieneCuernos, m_TieneCuernos, g.m_TieneCuernos);
    tomar(Campo::Color, m_Color, g.m_Color);
    tomar(Campo::NumeroAsociacionPadre, m_NumeroAsociacionPadre, g.m_NumeroAsociacionPadre);
    tomar(Campo::NumeroAsociacionMadre, m_NumeroAsociacionMadre, g.m_NumeroAsociacionMadre);
    tomar(Campo::EsReproductor, m_EsReproductor, g.m_EsReproductor);
    tomar(Campo::EsEmbrion, m_EsEmbrion, g.m_EsEmbrion);
    tomar(Campo::IdMadreReceptora, m_IdMadreReceptora, g.m_IdMadreReceptora);
    tomar(Campo::EdadEmbrion, m_EdadEmbrion, g.m_EdadEmbrion);
    tomar(Campo::EsCastrado, m_EsCastrado, g.m_EsCastrado);
    tomar(Campo::IdTipoParto, m_IdTipoParto, g.m_IdTipoParto);
    tomar(Campo::Microchip, m_Microchip, g.m_Microchip);
    tomar(Campo::NumeroParto, m_NumeroParto, g.m_NumeroParto);
    tomar(Campo::FechaParto, m_FechaParto, g.m_FechaParto);
    tomar(Campo::FechaCastrado, m_FechaCastrado, g.m_FechaCastrado);
    tomar(Campo::FechaDestete, m_FechaDestete, g.m_FechaDestete);
    tomar(Campo::FechaEntrada, m_FechaEntrada, g.m_FechaEntrada);
    tomar(Campo::FechaUltimaValorizacion, m_FechaUltimaValorizacion, g.m_FechaUltimaValorizacion);
    tomar(Campo::GuidAnimalOrigen, m_GuidAnimalOrigen, g.m_GuidAnimalOrigen);
    if (!asignado(Campo::Raza)) {
        m_IDRaza = g.m_IDRaza;
        m_Num = g.m_Num;
        m_Den = g.m_Den;
        m_PorcentajeRaza = g.m_PorcentajeRaza;
    }
    m_EsNuevoAnimal = false;
    return true;
}

}  // namespace corv
