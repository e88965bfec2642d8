#include "listings/basListados_columnas.h"

#include <QHash>
#include <utility>
#include <vector>

namespace corv::basListados {

namespace {

struct Familia {
    FamiliaColumna familia;
    std::vector<const char*> nombres;
};

const std::vector<Familia>& familias() {
    static const std::vector<Familia> f = {
        {FamiliaColumna::Leche,
         {"Lactancia Promedio Acumulado", "Promedio Acumulado Leche", "Lactancia Prom Acumulado", "PromAcum",
          "LitrosUltimoCl", "DuracionOrdeno", "CantidadComida", "Lactancia Total Lts", "Leche en 305 Días",
          "DiasLactancia", "Lactancia Días", "FechaSecado", "AcumuladoLecheT", "PromAcumT", "Acumulado305T",
          "Leche Ult Prod Posparto", "AcumuladoLeche", "Acumulado305", "Leche Lactancia"}},
        {FamiliaColumna::Productividad,
         {"ValorRelativo", "PartoVacaAño", "PromedioLactancia", "MargenLeche", "MargenCarne", "MargenVaca",
          "ValorRelativoVaca"}},
        {FamiliaColumna::Alimentacion, {"KgAlimento", "Alimento", "KgSal", "GrSal"}},
        {FamiliaColumna::Servicios,
         {"Numumero de Servicios", "VSP", "NumServ", "PartoEsperadoServicios", "FechaSecar", "Fecha", "RazaToro",
          "ToroUltServicio", "Servicio Posparto Toro", "Días gestación", "DiasGestacion", "DíasGestación",
          "Días Gestación", "EmpleadoServicio", "Parto esperado Fecha", "Parto actual Id toro padre",
          "Servicio toro raza"}},
        {FamiliaColumna::DiasAbiertos,
         {"DiasAbiertos", "Días Abiertos", "DiasAbiertosServicio", "PartoEsperadoPalpacion", "PartoEsperado"}},
        {FamiliaColumna::Interparto, {"Interparto promedio", "PromInterp", "CriaParto"}},
        {FamiliaColumna::Localizacion,
         {"Localizacion potrero", "Localización potrero", "Columna_para_anotaciones", "Categoria", "Categoría", "Raza",
          "Grupos fechas", "Grupos nombres"}},
        {FamiliaColumna::Ganancia,
         {"CondicionCorporal", "Ganancia Diaria Peso", "GDP", "GanPesoAcum", "GPA", "Ganacia acumulada", "Valor"}},
        {FamiliaColumna::Identificacion, {"Nombre", "Certificado ADN", "Otra identificación", "Siniiga", "Transponder"}},
    };
    return f;
}

// The grandparents and great-grandparents: the column's base name and the path of P (sire)
// and M (dam) read from right to left.
const std::vector<std::pair<const char*, const char*>>& ancestros() {
    static const std::vector<std::pair<const char*, const char*>> a = {
        {"AbueloPaterno", "PP"},
        {"AbuelaPaterna", "MP"},
        {"AbueloMaterno", "PM"},
        {"AbuelaMaterna", "MM"},
        {"BisabueloPaternoPaterno", "PPP"},
        {"BisabuelaPaternaPaterna", "MPP"},
        {"BisabueloMaternoPaterno", "PMP"},
        {"BisabuelaMaternaPaterna", "MMP"},
        {"BisabueloPaternoMaterno", "PPM"},
        {"BisabuelaPaternaMaterna", "MPM"},
        {"BisabueloMaternoMaterno", "PMM"},
        {"BisabuelaMaternaMaterna", "MMM"},
    };
    return a;
}

const QHash<QString, QString>& antepasados() {
    static const QHash<QString, QString> h = [] {
        QHash<QString, QString> m;
        for (const auto& [base, ruta] : ancestros()) {
            const QString b = QString::fromUtf8(base), r = QString::fromUtf8(ruta);
            m.insert(b, QStringLiteral("Nombre") + r);
            m.insert(b + QStringLiteral("NombreFamiliar"), QStringLiteral("NombreFamiliar") + r);
            m.insert(b + QStringLiteral("Registro"), QStringLiteral("NumAsoc") + r);
        }
        return m;
    }();
    return h;
}

const QHash<QString, FamiliaColumna>& porNombre() {
    static const QHash<QString, FamiliaColumna> h = [] {
        QHash<QString, FamiliaColumna> m;
        for (const auto& f : familias())
            for (const char* n : f.nombres) m.insert(QString::fromUtf8(n), f.familia);
        for (auto it = antepasados().cbegin(); it != antepasados().cend(); ++it) m.insert(it.key(), FamiliaColumna::Pedigri);
        return m;
    }();
    return h;
}

}  // namespace

FamiliaColumna FamiliaDeColumna(const QString& nombre) { return porNombre().value(nombre, FamiliaColumna::Ninguna); }

const QStringList& ColumnasCalculadas() {
    static const QStringList l = [] {
        QStringList r;
        for (const auto& f : familias()) {
            if (f.familia == FamiliaColumna::Identificacion)
                for (const auto& [base, ruta] : ancestros()) {
                    const QString b = QString::fromUtf8(base);
                    r << b << b + QStringLiteral("NombreFamiliar") << b + QStringLiteral("Registro");
                }
            for (const char* n : f.nombres) r << QString::fromUtf8(n);
        }
        return r;
    }();
    return l;
}

QString ColumnaAntepasado(const QString& nombre) { return antepasados().value(nombre); }

QString ColumnaIdentificacion(const QString& nombre) {
    static const QHash<QString, QString> h = {
        {QStringLiteral("Nombre"), QStringLiteral("Orejera")},
        {QStringLiteral("Certificado ADN"), QStringLiteral("CertificadoADN")},
        {QString::fromUtf8("Otra identificación"), QStringLiteral("Otra")},
        {QStringLiteral("Siniiga"), QStringLiteral("IdentificacionNacional")},
        {QStringLiteral("Transponder"), QStringLiteral("Transponder")},
    };
    return h.value(nombre);
}

}  // namespace corv::basListados
