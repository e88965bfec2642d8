#include "reports/engine/basInformes_listas.h"

#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "platform/core/conv.h"

namespace corv::basInformes {
namespace {

QStringList columna(const QString& sql, const db::Params& valores = {}) {
    QStringList r;
    auto q = BaseFinca().query(sql, valores);
    while (q.next()) r << q.value(0).toString();
    return r;
}

}  // namespace

SqlFijo ObtenerConsultaFamilia() {
    return "SELECT distinct Familia as Descripcion FROM Animales where Familia is not null and Familia <> '' ";
}

SqlFijo ObtenerConsultaColor() {
    switch (g_iPerfilAsociacion) {
    case 2: return "SELECT Descripcion FROM TipoColorLM ";
    case 3: return "SELECT Descripcion FROM TipoColorBN ";
    case 4: return "SELECT Descripcion FROM TipoColorAN ";
    default: return "SELECT distinct Color as Descripcion FROM Animales where color is not null and color <> '' ";
    }
}

ListaCriterio ValoresCriterio(const QString& item) {
    ListaCriterio l;
    if (item == QLatin1String("Grupo")) {
        l.valores = columna(QStringLiteral("SELECT Descripcion FROM ListaGrupo WHERE Descripcion IS NOT NULL ORDER BY rowid"));
    } else if (item == QStringLiteral("Identificación")) {
        const auto& par = g_parametrosInforme;
        const QDate inicio =
            informe::moverFecha(par.g_dFechaFinalInforme, par.g_sIntervaloInforme,
                                -(qint32(par.g_iPeriodicidadInforme) * qint32(par.g_iNumeroColumnasInforme)));
        l.valores = columna(QStringLiteral("SELECT coalesce(a.Nombre, '') FROM (SELECT DISTINCT IDAnimal FROM "
                                           "vw_InformePorTiempo WHERE FechaEntrada <= ? AND "
                                           "(FechaSalida IS NULL OR FechaSalida > ?)) v "
                                           "LEFT JOIN Animales a ON a.IDAnimal = v.IDAnimal"),
                            {conv::isoDate(par.g_dFechaFinalInforme), conv::isoDate(inicio)});
    } else if (item == QLatin1String("Sexo")) {
        l.todos = QStringLiteral("(Ambos)");
        l.valores = {QStringLiteral("Machos"), QStringLiteral("Hembras")};
    } else if (item == QLatin1String("Toro Padre")) {
        l.valores = columna(QStringLiteral("SELECT Nombre FROM Animales WHERE Sexo = 0 AND Nombre IS NOT NULL"));
    } else if (item == QLatin1String("Vaca Madre")) {
        l.todos = QStringLiteral("(Todas)");
        l.valores = columna(QStringLiteral("SELECT Nombre FROM Animales WHERE Sexo <> 0 AND Nombre IS NOT NULL"));
    } else if (item == QLatin1String("Familia")) {
        l.valores = columna(ObtenerConsultaFamilia().texto());
    } else if (item == QLatin1String("Pradera")) {
        l.valores = columna(QStringLiteral("SELECT Nombre FROM Potreros WHERE Nombre IS NOT NULL ORDER BY rowid"));
    }
    return l;
}

}  // namespace corv::basInformes
