// The reproduction and production commands open a grid that records, not only shows: a
// palpation, a calving with its calf, an abortion through its dialog and a drying off typed
// into the window the ribbon or the animal card opened are written with what they make.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "comun/basDatos_catalogos.h"
#include "entry/GlobalesDatos.h"
#include "entry/frmDatos_columnas.h"
#include "herd/health/frmDatosAborto.h"
#include "platform/core/conv.h"
#include "test_lanzadores_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace col = corv::columnas;

namespace {

const QDate kDia(2024, 6, 1);

class LanzadoresDatosEscrituraTest : public test::LanzadoresTest {
protected:
    void SetUp() override {
        LanzadoresTest::SetUp();
        g_bCancelarGrilla = false;
        g_bComboSeleccionado = false;
        g_iNumeroParto = 0;
        vaca(1205, "Lola");
        vaca(1206, "Mora");
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, Rep) "
                  "VALUES (2, 'Toro', 0, '2015-01-01', -1, -1)");
    }
    void vaca(int id, const char* nombre) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente) VALUES (?, ?, -1, '2018-01-01', -1)",
                  {id, QString::fromUtf8(nombre)});
        db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES (?, '2018-01-01', 1)", {id});
    }

    // The grid the ribbon's command opened, on its kind.
    grid::DataGrid& abrirCon(int comando, const char* clave) {
        EXPECT_TRUE(cinta->execute(comando)) << comando;
        return abierta(clave);
    }
    // The grid the launcher opened when the animal card called it by name, just after an
    // exit was recorded there.
    grid::DataGrid& desdeLaFicha(const char* lanzador, const char* clave) {
        g_estadoAnimal.bSalidaGrabada = true;
        EXPECT_TRUE(ventanas::invocar(principal.get(), lanzador)) << lanzador;
        EXPECT_FALSE(g_estadoAnimal.bSalidaGrabada);
        return abierta(clave);
    }
    grid::DataGrid& abierta(const char* clave) {
        d = frmDatos::Cargado();
        EXPECT_NE(d, nullptr);
        EXPECT_EQ(d->ClaveActual(), QString::fromUtf8(clave));
        return d->grdDatos;
    }
    grid::DataGrid& g() { return d->grdDatos; }
    // A new row at the grid's foot with its date and animal.
    bool nueva(const QDate& fecha, int animal) {
        if (!g().setCurrentCell(g().displayRowCount() - 1, 0)) return false;
        if (!g().editCell(0, fecha.toString("dd/MM/yyyy"))) return false;
        return elegir(1, animal);
    }
    bool elegir(int columna, const QVariant& valor) {
        g().setCol(columna);
        const int i = g().column(columna).valueList().find(valor);
        EXPECT_GE(i, 0) << "no item " << valor.toString().toStdString() << " in column " << columna;
        return i >= 0 && g().pickItem(i) && g().commitEdit();
    }
    bool escribir(int columna, const QString& texto) { return g().editCell(columna, texto); }
    bool guardar() {
        try {
            g().commitRow();
            return true;
        } catch (const corv::Error&) {
            return false;
        }
    }
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }

    frmDatos* d = nullptr;
};

TEST_F(LanzadoresDatosEscrituraTest, APalpationACalvingAnAbortionAndADryingOffAreWrittenFromTheirCommands) {
    ScopedPrompter sp;
    db().exec("UPDATE ParametrosVarios SET Valor = '283' WHERE Nombre = 'DiasGestacion'");

    // "Palpaciones": the gestation found gives the expected calving.
    {
        namespace c = col::Palpaciones;
        abrirCon(903, "Palpaciones");
        ASSERT_TRUE(nueva(QDate(2024, 3, 1), 1205));
        ASSERT_TRUE(elegir(c::EstimarPorPalpacion, -1));
        ASSERT_TRUE(escribir(c::DiasGestacion, "45"));
        ASSERT_TRUE(guardar());
        auto f = db().firstRow("SELECT DiasGestacion, FechaPartoEsperado FROM Palpaciones WHERE IDAnimal = 1205");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->value("DiasGestacion").toInt(), 45);
        EXPECT_EQ(conv::dateFromDb(f->value("FechaPartoEsperado"), false), QDate(2024, 10, 25));
    }

    // "Partos": a normal calving of Lola makes her calf and its weighing.
    {
        namespace c = col::Partos;
        abrirCon(904, "Partos");
        ASSERT_TRUE(nueva(QDate(2024, 10, 20), 1205));
        ASSERT_TRUE(elegir(c::IDObservacion, 1));
        ASSERT_TRUE(elegir(c::Sexo, -1));
        ASSERT_TRUE(escribir(c::Peso, "32"));
        // Without a service there is no sire, and so no breed: the one message of the way.
        sp->expectMsgBox(ui::vbOK, "No se puede definir la raza de la cría");
        ASSERT_TRUE(guardar());
        auto p = db().firstRow("SELECT IDParto, IDCria FROM Partos WHERE IDAnimal = 1205 AND IDParto > 0");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->value("IDParto").toInt(), 1);
        const qint32 cria = p->value("IDCria").toInt();
        EXPECT_GT(cria, 0);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDAnimal = ? AND IDMadre = 1205", {cria}), 1);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = ? AND Peso = 32", {cria}), 1);
    }

    // "Partos" with the abortion observation: Mora's foetal age comes from the dialog.
    {
        namespace c = col::Partos;
        ASSERT_TRUE(nueva(QDate(2024, 7, 1), 1206));
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<frmDatosAborto*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->txtEdadAborto->setText(QStringLiteral("150"));
            dlg->cmdAceptar_Click();
        });
        ASSERT_TRUE(elegir(c::IDObservacion, 4));
        ASSERT_TRUE(elegir(c::Sexo, -1));
        ASSERT_TRUE(guardar());
        auto a = db().firstRow("SELECT Aborto, EdadFeto FROM Abortos WHERE IDAnimal = 1206");
        ASSERT_TRUE(a);
        EXPECT_EQ(a->value("Aborto").toInt(), 1);
        EXPECT_EQ(a->value("EdadFeto").toInt(), 150);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = 1206"), 0);
    }

    // "Secado", from the card's button: Lola, milked since her calving, is dried off with the
    // day's recording.
    {
        namespace c = col::Secado;
        db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (1205, '2024-10-25', 20, -1)");
        desdeLaFicha("mnuDaProdSec_Click", "Secado");
        const QDate secado(2025, 6, 1);
        ASSERT_TRUE(nueva(secado, 1205));
        ASSERT_TRUE(escribir(c::UltimaProduccion, "6.5"));
        ASSERT_TRUE(guardar());
        EXPECT_EQ(cuenta("SELECT count(*) FROM Secado WHERE IDAnimal = 1205 AND date(Fecha) = ?", {conv::isoDate(secado)}),
                  1);
        EXPECT_DOUBLE_EQ(db().scalar("SELECT Litros FROM ControlLechero WHERE IDAnimal = 1205 AND date(Fecha) = ?",
                                     {conv::isoDate(secado)})
                             .toDouble(),
                         6.5);
    }
    // Nothing else was asked on the way.
    QStringList preguntas;
    for (const auto& pr : sp->prompts()) preguntas << pr.text;
    ASSERT_EQ(preguntas.size(), 1);
    EXPECT_TRUE(preguntas[0].startsWith("No se puede definir la raza de la cría"));
}

}  // namespace
