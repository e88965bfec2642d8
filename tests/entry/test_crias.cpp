// The calf record a birth row creates: its sire from the gestation window, an embryo
// transfer's parents, its service type, its birth place, its history rows and its breed.
#include "entry/basCrias.h"
#include "entry/ficha_soporte.h"

using namespace corv;

namespace {

const QString kSinRaza = QStringLiteral("No se puede definir la raza de la cría");
const QString kPregunta = QStringLiteral("La fecha del parto se aleja más de 15 días de lo esperado");

class CriasTest : public corv::test::FichaTest {
protected:
    void SetUp() override {
        FichaTest::SetUp();
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', '283')");
        animal(1000, "Madre", true, QDate(2015, 3, 1));
        animal(2000, "Toro", false, QDate(2014, 5, 1));
        animal(2001, "Pajilla", false, QDate(2010, 5, 1));
        animal(2002, "Vendido", false, QDate(2010, 5, 1));
        db().exec("UPDATE Animales SET EsPajilla = -1, Presente = 0 WHERE IDAnimal = 2001");
        db().exec("UPDATE Animales SET Presente = 0 WHERE IDAnimal = 2002");
        db().exec("UPDATE Animales SET NumAsoc = 'T-1' WHERE IDAnimal = 2000");
        raza(1000, 2);
        raza(2000, 3);
    }
    void servicio(const QDate& fecha, qint32 toro = 2000) {
        db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro) VALUES (1000, ?, -1, ?)",
                  {iso(fecha), toro});
    }
    crias::Cria cria(const QString& nombre, qint16 sexo = -1) {
        crias::Cria c;
        c.nombre = nombre;
        c.sexo = sexo;
        c.nacimiento = nacimiento;
        c.madre = 1000;
        c.tipoParto = 1;
        return c;
    }
    const QDate nacimiento = QDate(2024, 6, 1);
};

// The service window: G + 15 days before the birth is the earliest taken without a question,
// G + 16 asks, 560 days or more is none, G - 15 or less is never a candidate.
TEST_F(CriasTest, TheSireIsTheBullOfTheServiceInTheGestationWindow) {
    struct Caso {
        const char* que;
        int diasAntes;
        int respuesta;  // 0: no question
        qint32 padre;
    };
    const Caso casos[] = {
        {"G + 15", 283 + 15, 0, 2000},
        {"G + 16, accepted", 283 + 16, ui::vbYes, 2000},
        {"G + 16, refused", 283 + 16, ui::vbNo, -1},
        {"560 days", 560, 0, -1},
        {"G - 15 is too late to be the service", 283 - 15, 0, -1},
        {"G - 14 is still a candidate", 283 - 14, 0, 2000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        db().exec("DELETE FROM CaloresServicios");
        servicio(nacimiento.addDays(-c.diasAntes));
        if (c.respuesta) prompter->expectMsgBox(c.respuesta, kPregunta);
        EXPECT_EQ(crias::BuscarPadre(db(), 1000, nacimiento), c.padre);
    }
}

TEST_F(CriasTest, TheServiceTypeFollowsTheSire) {
    EXPECT_EQ(crias::TipoServicioDePadre(db(), 2000), 1);
    EXPECT_EQ(crias::TipoServicioDePadre(db(), 2001), 2);
    EXPECT_EQ(crias::TipoServicioDePadre(db(), 2002), 4);
    EXPECT_EQ(crias::TipoServicioDePadre(db(), 9999), 4);
}

// A calf of an ordinary birth: dam, sire found, its rows, its breed and its birth place.
TEST_F(CriasTest, ACalfIsRecordedWithItsParentsRowsAndBreed) {
    db().exec("DELETE FROM Paises");
    db().exec("DELETE FROM Departamentos");
    db().exec("DELETE FROM Municipios");
    db().exec("INSERT INTO Paises (IDPais, Codigo, Nombre) VALUES (4, 'CO', 'Colombia')");
    db().exec("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (5, 'ANTIOQUIA', 4)");
    db().exec("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (5, 6, 'RIONEGRO')");
    db().exec("DELETE FROM DatosFinca WHERE Control IN ('cboPais', 'cboDepto', 'cboMpio', 'txtNomProp0')");
    db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES ('cboPais', 'Colombia (CO)'), ('cboDepto', 'ANTIOQUIA'), "
              "('cboMpio', 'RIONEGRO'), ('txtNomProp0', 'Doña Rosa')");
    db().exec("UPDATE Animales SET Familia = 'F-9', NumAsoc = 'M-1' WHERE IDAnimal = 1000");
    servicio(nacimiento.addDays(-283));
    const qint32 id = crias::CrearFichaAnimal(db(), cria("Ternera"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ? AND Nombre = 'Ternera' AND IDMadre = 1000 "
                     "AND NumAsocMadre = 'M-1' AND Familia = 'F-9' AND IDPadre = 2000 AND NumAsocPadre = 'T-1' "
                     "AND IDTipoServicio = 1 AND IDTipoParto = 1 AND Criador = 'Doña Rosa' AND IDPaisNacimiento = 4 "
                     "AND IDDepartamentoNacimiento = 5 AND IDMunicipioNacimiento = 6",
                     {id}),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {id}), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Pastoreo WHERE IDAnimal = ? AND IDPotrero = 1 AND FechaEntrada = '2024-06-01'",
                     {id}),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = ? AND Origen = 'Nacimiento'", {id}), 1);
    EXPECT_EQ(valor("SELECT Orejera FROM Identificacion WHERE IDAnimal = ?", {id}).toString(), "Ternera");
    EXPECT_EQ(g_sRazaAnimal, "50% Holstein 50% Jersey ");

    // A male calf without a service: no sire, type 4, no calving row, and the breed message.
    prompter->expectMsgBox(ui::vbOK, kSinRaza);
    db().exec("DELETE FROM CaloresServicios");
    const qint32 macho = crias::CrearFichaAnimal(db(), cria("Ternero", 0));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ? AND IDPadre IS NULL AND IDTipoServicio = 4", {macho}),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ?", {macho}), 0);
}

// A bull number that names no animal gives no sire.
TEST_F(CriasTest, ABullWithoutRowIsNoSire) {
    servicio(nacimiento.addDays(-283), 9999);
    prompter->expectMsgBox(ui::vbOK, kSinRaza);
    const qint32 id = crias::CrearFichaAnimal(db(), cria("Huerfana"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ? AND IDPadre IS NULL AND IDTipoServicio = 4", {id}), 1);
}

// Twins of an embryo transfer both take the genetic parents; the transfer goes after the last.
TEST_F(CriasTest, TwinsOfATransferTakeItsParents) {
    animal(3000, "Donante", true, QDate(2012, 1, 1));
    raza(3000, 5);
    db().exec("INSERT INTO TransferenciaEmbriones (IDAnimal, Fecha, IDPadre, IDMadreGenetica, EdadEmbrion) VALUES "
              "(1000, '2023-08-20', 2000, 3000, 7)");
    servicio(nacimiento.addDays(-283), 2001);  // a service of the recipient plays no part
    crias::Cria primera = cria("Gemela A");
    primera.ultima = false;
    const qint32 a = crias::CrearFichaAnimal(db(), primera);
    const qint32 b = crias::CrearFichaAnimal(db(), cria("Gemelo B", 0));
    for (qint32 id : {a, b}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ? AND TransferenciaEmbrion = -1 "
                         "AND MadreReceptora = 1000 AND IDMadre = 3000 AND IDPadre = 2000 AND EdadEmbrion = 7 "
                         "AND IDTipoServicio = 3 AND NumAsocMadre IS NULL",
                         {id}),
                  1);
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM TransferenciaEmbriones"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'TransferenciaEmbriones'"), 1);
    EXPECT_EQ(g_sRazaAnimal, "50% Jersey 50% Gyr ");
}

}  // namespace
