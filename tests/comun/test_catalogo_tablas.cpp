#include <gtest/gtest.h>

#include <QSet>
#include <limits>

#include "comun/basSincronizador_tablas.h"

using namespace corv::basSincronizador;

namespace {

// Restores the base URL that a test changes.
struct URLBaseGuardada {
    QString antes = URLBase();
    ~URLBaseGuardada() { EstablecerURLBase(antes); }
};

}  // namespace

TEST(CatalogoTablas, NamesResourcesAndLocalTablesOfKnownCodes) {
    struct Caso {
        qint32 codigo;
        const char* nombre;
        const char* recurso;
        const char* tablaLocal;
    };
    const Caso casos[] = {
        {0, "Abortos", "aborto", "Abortos"},
        {5, "Animales", "animal", "Animales"},
        {8, "EntradaAnimales", "animalentrada", "EntradaAnimales"},
        {13, "SalidaAnimales", "animalsalida", "SalidaAnimales"},
        {37, "DatosFinca", "fincadatobasico", "DatosFinca"},
        {41, "ParametrosVarios", "fincaparametro", "ParametrosVarios"},
        {49, "Grupos", "grupoanimal", "Grupos"},
        {89, "ListaPotrero", "listapotrero", "Potreros"},
        {103, "Partos", "parto", "Partos"},
        {124, "TecnicoReporteLm", "tecnicoreportelm", "TecnicoReporteLM"},
        {125, "TecnicoInspeccionLM", "tecnicoinspeccionlm", "TecnicoInspeccionLM"},
        {126, "TecnicoReporteLm", "tecnicoreportean", "TecnicoReporteLM"},
        {127, "TecnicoInspeccionLM", "tecnicoinspeccionan", "TecnicoInspeccionLM"},
        {128, "TecnicoInspeccionCL", "tecnicoinspeccioncl", "TecnicoInspeccionCL"},
        {146, "TransferenciaEmbriones", "transferenciaembrion", "TransferenciaEmbriones"},
        {148, "Usuario", "usuario", "Usuario"},
        {150, "TipoIdentificacionAprobada", "tipoidentificacionaprobadalm", "TipoIdentificacionAprobadaLM"},
        {151, "TipoSexoAprobado", "tiposexoaprobadolm", "TipoSexoAprobadoLM"},
    };
    URLBaseGuardada guardada;
    EstablecerURLBase(QStringLiteral("http://servidor:8080/com.corvalenta.version2017.onlineapp/rest/"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(ObtenerNombreTabla(c.codigo), QString::fromLatin1(c.nombre));
        EXPECT_EQ(ObtenerTablaLocal(c.codigo), QString::fromLatin1(c.tablaLocal));
        EXPECT_EQ(ObtenerRecursoTabla(c.codigo),
                  QStringLiteral("http://servidor:8080/com.corvalenta.version2017.onlineapp/rest/") + QLatin1String(c.recurso));
    }
}

TEST(CatalogoTablas, NumbersOutsideTheCatalogueGiveNothing) {
    URLBaseGuardada guardada;
    EstablecerURLBase(QStringLiteral("http://h/rest/"));
    for (qint32 codigo : {-1, 152, 1000, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()}) {
        SCOPED_TRACE(codigo);
        EXPECT_TRUE(ObtenerNombreTabla(codigo).isEmpty());
        EXPECT_FALSE(ObtenerNombreTabla(codigo).isNull());  // the empty text, not a missing one
        EXPECT_TRUE(ObtenerTablaLocal(codigo).isEmpty());
        EXPECT_EQ(BuscarTabla(codigo), nullptr);
        EXPECT_EQ(ObtenerRecursoTabla(codigo), QStringLiteral("http://h/rest/"));
    }
    // A value that is no whole code matches no entry either.
    EXPECT_EQ(ObtenerRecursoTabla(QVariant(5.5)), QStringLiteral("http://h/rest/"));
    EXPECT_EQ(ObtenerRecursoTabla(QVariant()), QStringLiteral("http://h/rest/"));
    EXPECT_EQ(ObtenerRecursoTabla(QVariant(QStringLiteral("cinco"))), QStringLiteral("http://h/rest/"));
    EXPECT_EQ(ObtenerRecursoTabla(QVariant(5.0)), QStringLiteral("http://h/rest/animal"));
}

TEST(CatalogoTablas, BeforeAnyAuthenticationAResourceIsItsBareName) {
    URLBaseGuardada guardada;
    EstablecerURLBase(QString());
    EXPECT_EQ(ObtenerRecursoTabla(0), QStringLiteral("aborto"));
    EXPECT_EQ(ObtenerRecursoTabla(151), QStringLiteral("tiposexoaprobadolm"));
}

TEST(CatalogoTablas, EveryCodeHasANameAndItsOwnLowerCaseResource) {
    QSet<QString> recursos;
    int sinSalvador = 0;
    const QSet<int> esperadosSinSalvador = {63, 66, 69, 80, 84, 85, 87, 88, 98, 113, 114, 129, 130, 131, 132, 142};
    for (qint32 codigo = 0; codigo < kNumeroTablas; ++codigo) {
        SCOPED_TRACE(codigo);
        const TablaSincronizada* t = BuscarTabla(codigo);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->codigo, codigo);
        EXPECT_FALSE(ObtenerNombreTabla(codigo).isEmpty());
        const QString recurso = QString::fromLatin1(t->recurso);
        EXPECT_FALSE(recurso.isEmpty());
        EXPECT_EQ(recurso, recurso.toLower());
        EXPECT_FALSE(recursos.contains(recurso)) << "repeated resource " << t->recurso;
        recursos.insert(recurso);
        // The rows live in the table of the same name but for three codes (and the letter
        // case of the two technician-report codes).
        if (codigo != 89 && codigo != 150 && codigo != 151) {
            EXPECT_EQ(QString::fromLatin1(t->tablaLocal).compare(QString::fromLatin1(t->nombre), Qt::CaseInsensitive), 0);
        }
        if (!t->salvador) {
            ++sinSalvador;
            EXPECT_TRUE(esperadosSinSalvador.contains(codigo));
        }
        EXPECT_EQ(t->salvarDosVeces, codigo == 5);
    }
    EXPECT_EQ(sinSalvador, 16);
    EXPECT_EQ(recursos.size(), kNumeroTablas);
}
