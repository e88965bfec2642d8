// The exit of animals: the exit record (validation, row, grazing close-out, animal row,
// weighing) and the exit dialog in its two modes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "herd/CSalidaAnimal.h"
#include "herd/frmSalida.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

QString hoy(int dias = 0) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }

// The answers the dialog sends through its Respuesta signal.
struct Respuestas {
    struct Una {
        long respuesta;
        bool resultado;
        QString mensaje;
    };
    explicit Respuestas(frmSalida* v) {
        QObject::connect(v, &frmSalida::Respuesta, v,
                         [this](long r, bool ok, const QString& m) { lista.push_back({r, ok, m}); });
    }
    std::vector<Una> lista;
};

// Motives 1 Venta, 2 Muerte, 3 Robo, 4 Transferencia, 5 Descarte; destinations 1 Feria,
// 2 Matadero; causes 1 Neumonía. Animals 10 Lola, 11 Mora, 12 Nube, present.
class SalidasTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        db().exec("DELETE FROM ListaMotivosSalida");  // the test's own rows, not the template's
        db().exec("INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES "
                  "(1, 'Venta'), (2, 'Muerte'), (3, 'Robo'), (4, 'Transferencia'), (5, 'Descarte')");
        db().exec("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (1, 'Feria'), (2, 'Matadero')");
        db().exec("DELETE FROM ListaDiagnosticos");  // the test's own rows, not the template's
        db().exec("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (1, 'Neumonía')");
        for (const auto& [id, nombre] : {std::pair{10, "Lola"}, {11, "Mora"}, {12, "Nube"}})
            db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (?, ?, ?)",
                      {id, QString::fromUtf8(nombre), true});
    }
    void TearDown() override {
        g_iRol = 0;
        g_dbFinca.reset();
    }
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
    void estancia(qint32 potrero, qint32 animal, const QString& entrada, const QString& salida = {}) {
        db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida, Modificado) "
                  "VALUES (?, ?, ?, ?, '2000-01-01 00:00:00')",
                  {potrero, animal, entrada, salida.isEmpty() ? QVariant() : QVariant(salida)});
    }
};

// ---- The exit record ---------------------------------------------------------------------

TEST_F(SalidasTest, ValidarReportaCadaFallaYAcumula) {
    struct Caso {
        const char* nombre;
        qint32 animal;
        QString fecha;
        double peso;
        qint32 motivo;
        bool valido;
        QString mensajes;
    };
    const QString crlf = QStringLiteral("\r\n");
    const std::vector<Caso> casos = {
        {"vacío", 0, {}, 0, 0, false,
         "Animal inválido." + crlf + "Fecha inválida." + crlf + "Motivo de salida inválido." + crlf},
        {"hoy y peso 2000", 10, hoy(), 2000, 1, true, {}},
        {"mañana", 10, hoy(1), 0, 1, false, "La fecha no puede ser superior a la fecha actual." + crlf},
        {"peso 2000.5", 10, hoy(), 2000.5, 1, false, "Peso inválido." + crlf},
        {"peso -1", 10, hoy(), -1, 1, false, "Peso inválido." + crlf},
        {"fecha que no es fecha", 10, "31/02/2024", 0, 1, false, "Fecha inválida." + crlf},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CSalidaAnimal s;
        s.IDAnimal = c.animal;
        s.Fecha = c.fecha;
        s.Peso = c.peso;
        s.IDMotivoSalida = c.motivo;
        EXPECT_EQ(s.Validar(), c.valido);
        EXPECT_EQ(s.Error(), c.mensajes);
        // A second run repeats the messages.
        s.Validar();
        EXPECT_EQ(s.Error(), c.mensajes + c.mensajes);
    }
}

TEST_F(SalidasTest, ValidarMuerteSoloPideCausaYActaBajoElRol17) {
    CSalidaAnimal s;
    s.IDAnimal = 10;
    s.Fecha = hoy();
    s.IDMotivoSalida = 2;
    EXPECT_TRUE(s.Validar());
    g_iRol = 17;
    EXPECT_FALSE(s.Validar());
    EXPECT_EQ(s.Error(), QStringLiteral("Debe seleccionar la causa de muerte del animal.\r\n"
                                        "Debe ingresar el acta de defunción del animal.\r\n"));
    CSalidaAnimal completa = s;
    completa.IDDiagnostico = 1;
    completa.ActaDefuncion = QStringLiteral("A-1");
    EXPECT_TRUE(CSalidaAnimal(completa).Validar());
    CSalidaAnimal venta;
    venta.IDAnimal = 10;
    venta.Fecha = hoy();
    venta.IDMotivoSalida = 1;
    EXPECT_TRUE(venta.Validar());
}

TEST_F(SalidasTest, MotivosPorNombre) {
    CSalidaAnimal s;
    s.setMotivoSalida(QStringLiteral("venta"));
    EXPECT_EQ(s.IDMotivoSalida, 1);
    EXPECT_EQ(s.MotivoSalida(), QStringLiteral("Venta"));
    s.setMotivoSalida(QStringLiteral("Regalo"));
    EXPECT_EQ(s.IDMotivoSalida, 0);
    EXPECT_EQ(s.BuscarMotivoSalida(QStringLiteral("ROBO")), 3);
    EXPECT_EQ(s.BuscarMotivoSalida(QStringLiteral("x' OR 1=1 --")), 0);
    EXPECT_EQ(s.ObtenerIdMotivoSalidaMuerte(), 2);
    db().exec("UPDATE ListaMotivosSalida SET NombreMotivo = 'muerta' WHERE IDMotivoSalida = 2");
    EXPECT_EQ(s.ObtenerIdMotivoSalidaMuerte(), 2);
    db().exec("DELETE FROM ListaMotivosSalida WHERE IDMotivoSalida = 2");
    EXPECT_EQ(s.ObtenerIdMotivoSalidaMuerte(), 0);
}

TEST_F(SalidasTest, GuardarDosVecesDejaUnaFilaConLosUltimosValores) {
    CSalidaAnimal s;
    s.IDAnimal = 10;
    s.Fecha = QStringLiteral("05/03/2024");
    s.IDMotivoSalida = 1;
    s.Factura = QStringLiteral("F'1");
    s.Valor = 1500.5;
    ASSERT_TRUE(s.Guardar());
    s.IDMotivoSalida = 3;
    s.Factura = QStringLiteral("F-2");
    db().exec("UPDATE SalidaAnimales SET Modificado = '2000-01-01 00:00:00'");
    ASSERT_TRUE(s.Guardar());
    ASSERT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 10"), 1);
    const auto fila = db().firstRow("SELECT * FROM SalidaAnimales WHERE IDAnimal = 10");
    EXPECT_EQ(fila->value("Fecha").toString(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(fila->value("IDMotivoSalida").toInt(), 3);
    EXPECT_EQ(fila->value("Factura").toString(), QStringLiteral("F-2"));
    EXPECT_DOUBLE_EQ(fila->value("Valor").toDouble(), 1500.5);
    EXPECT_NE(fila->value("Modificado").toString().left(4), QStringLiteral("2000"));
    EXPECT_FALSE(fila->value("GuidAnimalSalida").toString().isEmpty());

    CSalidaAnimal leida;
    leida.Init(10);
    EXPECT_EQ(leida.Fecha, QStringLiteral("05/03/2024"));
    EXPECT_EQ(leida.IDMotivoSalida, 3);
    EXPECT_GT(leida.IDSalidaAnimales, 0);
}

TEST_F(SalidasTest, InitSinFilaDeSalidaTomaLaDelAnimal) {
    db().exec("UPDATE Animales SET Fechadesalida = '2023-07-01', Motivosalida = 5 WHERE IDAnimal = 11");
    CSalidaAnimal s;
    s.Init(11);
    EXPECT_EQ(s.Fecha, QStringLiteral("01/07/2023"));
    EXPECT_EQ(s.IDMotivoSalida, 5);
    EXPECT_EQ(s.IDSalidaAnimales, 0);
    CSalidaAnimal sin;
    sin.Init(12);
    EXPECT_TRUE(sin.Fecha.isEmpty());
    EXPECT_EQ(sin.IDMotivoSalida, -1);
}

TEST_F(SalidasTest, GuardarSalidaPastoreoCierraLaEstanciaYMarcaElAnimal) {
    // Lola moved from paddock 1 to paddock 2 after the exit day: that stay goes (logged),
    // the one before is reopened and closed on the exit day.
    estancia(1, 10, "2024-01-01", "2024-03-10");
    estancia(2, 10, "2024-03-10");
    estancia(1, 11, "2024-01-01");  // another animal: untouched
    const QString guid = db().scalar("SELECT GuidPastoreo FROM Pastoreo WHERE IDPotrero = 2").toString();
    CSalidaAnimal s;
    s.IDAnimal = 10;
    s.Fecha = QStringLiteral("05/03/2024");
    s.IDMotivoSalida = 1;
    s.Destino = 2;
    s.Valor = 900;
    s.Peso = 450;
    ASSERT_TRUE(s.GuardarSalidaPastoreo());

    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 10"), 1);
    const auto estanciaLola = db().firstRow("SELECT * FROM Pastoreo WHERE IDAnimal = 10");
    EXPECT_EQ(estanciaLola->value("IDPotrero").toInt(), 1);
    EXPECT_EQ(estanciaLola->value("FechaSalida").toString(), QStringLiteral("2024-03-05"));
    EXPECT_NE(estanciaLola->value("Modificado").toString().left(4), QStringLiteral("2000"));
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE GuidRegistro = ?", {guid}), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 11 AND FechaSalida IS NULL"), 1);

    const auto animal = db().firstRow("SELECT * FROM Animales WHERE IDAnimal = 10");
    EXPECT_EQ(animal->value("Presente").toInt(), 0);
    EXPECT_EQ(animal->value("Fechadesalida").toString(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(animal->value("Motivosalida").toInt(), 1);
    EXPECT_DOUBLE_EQ(animal->value("ValorSalida").toDouble(), 900);
    EXPECT_EQ(animal->value("Destino").toInt(), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = 10 AND Fecha = '2024-03-05' AND Peso = 450"), 1);

    // Without weight no weighing is made.
    CSalidaAnimal sinPeso;
    sinPeso.IDAnimal = 11;
    sinPeso.Fecha = QStringLiteral("05/03/2024");
    sinPeso.IDMotivoSalida = 3;
    ASSERT_TRUE(sinPeso.GuardarSalidaPastoreo());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = 11"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 11 AND FechaSalida = '2024-03-05'"), 1);
}

// ---- The exit dialog ---------------------------------------------------------------------

class SalidaVentanaTest : public SalidasTest {
protected:
    void TearDown() override {
        delete v;
        SalidasTest::TearDown();
    }
    frmSalida* abrir(qint16 tipo, qint32 animal = 0, const QString& motivo = {}, const QString& fecha = {}) {
        v = new frmSalida;
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        v->iTipoSalida = tipo;
        if (animal > 0) {
            v->oSalida = std::make_unique<CSalidaAnimal>();
            v->oSalida->IDAnimal = animal;
            v->oSalida->Fecha = fecha;
            v->oSalida->setMotivoSalida(motivo);
        }
        v->Form_Load();
        return v;
    }
    void elegirMotivo(const QString& texto) {
        v->cboMotivoSalida->setCurrentIndex(v->cboMotivoSalida->findText(texto));
        v->cboMotivoSalida_Click();
    }
    QStringList motivos() const {
        QStringList l;
        for (int i = 0; i < v->cboMotivoSalida->count(); ++i) l << v->cboMotivoSalida->itemText(i);
        return l;
    }
    frmSalida* v = nullptr;
};

TEST_F(SalidaVentanaTest, VisibilidadSegunMotivoYModo) {
    abrir(0, 10, QStringLiteral("Venta"), QStringLiteral("01/03/2024"));
    EXPECT_EQ(v->txtNombreAnimal->text(), QStringLiteral("Lola"));
    EXPECT_EQ(v->dpFecha->date(), QDate(2024, 3, 1));
    EXPECT_EQ(v->cboMotivoSalida->currentText(), QStringLiteral("Venta"));
    // "Descarte" is not among the motives the dialog offers.
    EXPECT_EQ(motivos(), (QStringList{"Muerte", "Robo", "Transferencia", "Venta"}));

    struct Caso {
        const char* motivo;
        bool guia, destino, factura, peso, valor, causa, acta;
    };
    for (const Caso& c : {Caso{"Venta", 1, 1, 1, 1, 1, 0, 0}, Caso{"Muerte", 0, 0, 0, 0, 0, 1, 1},
                          Caso{"Robo", 0, 0, 0, 0, 0, 0, 0}, Caso{"Transferencia", 1, 1, 1, 1, 0, 0, 0}}) {
        SCOPED_TRACE(c.motivo);
        elegirMotivo(QString::fromUtf8(c.motivo));
        EXPECT_EQ(!v->txtGuiaMovilizacion->isHidden(), c.guia);
        EXPECT_EQ(!v->cboDestino->isHidden(), c.destino);
        EXPECT_EQ(!v->txtFactura->isHidden(), c.factura);
        EXPECT_EQ(!v->txtPeso->isHidden(), c.peso);
        EXPECT_EQ(!v->etiqueta(v->txtPeso)->isHidden(), c.peso);
        EXPECT_EQ(!v->txtValor->isHidden(), c.valor);
        EXPECT_EQ(!v->cboCausaMuerte->isHidden(), c.causa);
        EXPECT_EQ(!v->txtActaDefuncion->isHidden(), c.acta);
        EXPECT_FALSE(v->txtNombreAnimal->isHidden());
        EXPECT_FALSE(v->txtObservaciones->isHidden());
    }
    // Hidden inputs take no row: the buttons follow the last visible input.
    elegirMotivo(QStringLiteral("Robo"));
    // Name, motive and date take 360 twips each from 600, the observations 720.
    const double tpp = ventana::twipsPorPixelX(v);
    EXPECT_EQ(v->txtObservaciones->y(), qRound((600 + 3 * 360) / tpp));
    EXPECT_EQ(v->cmdAceptar->y(), qRound((600 + 3 * 360 + 720) / tpp));
}

TEST_F(SalidaVentanaTest, ModoVariosOcultaLoDeUnAnimalYNoOfreceMuerte) {
    abrir(1);
    EXPECT_EQ(motivos(), (QStringList{"Robo", "Transferencia", "Venta"}));
    elegirMotivo(QStringLiteral("Venta"));
    for (QWidget* w : {static_cast<QWidget*>(v->txtNombreAnimal), static_cast<QWidget*>(v->txtPeso),
                       static_cast<QWidget*>(v->txtValor), static_cast<QWidget*>(v->cboCausaMuerte),
                       static_cast<QWidget*>(v->txtActaDefuncion)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(v->cboDestino->isHidden());
    EXPECT_EQ(v->dpFecha->date(), QDate::currentDate());
}

TEST_F(SalidaVentanaTest, ValidarFormularioJuntaLosMensajes) {
    abrir(0, 0);
    v->dpFecha->setDate(QDate::currentDate().addDays(1));
    v->txtPeso->setText(QStringLiteral("cuatro"));
    v->txtValor->setText(QStringLiteral("1x"));
    EXPECT_FALSE(v->ValidarFormulario());
    EXPECT_EQ(v->Reporte(), QStringLiteral("Debe seleccionar un motivo de salida.\r\n"
                                           "La fecha no puede ser superior a la actual.\r\n"
                                           "No hay un animal seleccionado.\r\n"
                                           "El peso no es válido.\r\n"
                                           "El valor no es válido.\r\n"));
    // Nothing is saved and the dialog stays.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe seleccionar un motivo"));
    Respuestas respuesta(v);
    v->cmdAceptar_Click();
    EXPECT_TRUE(respuesta.lista.empty());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales"), 0);
}

TEST_F(SalidaVentanaTest, MuerteBajoElRol17PideCausaYActa) {
    g_iRol = 17;
    abrir(0, 10, QStringLiteral("Muerte"));
    EXPECT_FALSE(v->ValidarFormulario());
    EXPECT_EQ(v->Reporte(), QStringLiteral("Debe seleccionar la causa de muerte del animal.\r\n"
                                           "Debe ingresar el acta de defunción del animal.\r\n"));
    v->cboCausaMuerte->setCurrentIndex(0);
    v->txtActaDefuncion->setText(QStringLiteral("A-7"));
    EXPECT_TRUE(v->ValidarFormulario());
}

TEST_F(SalidaVentanaTest, UnAnimalGuardaSalidaValorYPesaje) {
    estancia(1, 10, "2024-01-01");
    abrir(0, 10, QStringLiteral("Venta"), QStringLiteral("01/03/2024"));
    v->cboDestino->setCurrentIndex(v->cboDestino->findText(QStringLiteral("Matadero")));
    v->txtPeso->setText(QStringLiteral("450.5"));
    v->txtValor->setText(QStringLiteral("1,200"));
    v->txtGuiaMovilizacion->setText(QStringLiteral("G-1"));
    v->txtObservaciones->setPlainText(QStringLiteral("sin novedad"));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Salida guardada satisfactoriamente para el animal Lola."));
    Respuestas respuesta(v);
    v->cmdAceptar_Click();
    ASSERT_EQ(respuesta.lista.size(), 1u);
    EXPECT_EQ(respuesta.lista.at(0).respuesta, 0);
    EXPECT_TRUE(respuesta.lista.at(0).resultado);

    const auto fila = db().firstRow("SELECT * FROM SalidaAnimales WHERE IDAnimal = 10");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value("Fecha").toString(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(fila->value("IDMotivoSalida").toInt(), 1);
    EXPECT_EQ(fila->value("Destino").toInt(), 2);
    EXPECT_EQ(fila->value("GuiaMovilizacion").toString(), QStringLiteral("G-1"));
    EXPECT_EQ(fila->value("Observaciones").toString(), QStringLiteral("sin novedad"));
    EXPECT_DOUBLE_EQ(fila->value("Peso").toDouble(), 450.5);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ValorSalida FROM Animales WHERE IDAnimal = 10").toDouble(), 1200);
    EXPECT_EQ(cuenta("SELECT Presente FROM Animales WHERE IDAnimal = 10"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = 10 AND Fecha = '2024-03-01' AND Peso = 450.5"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 10 AND FechaSalida = '2024-03-01'"), 1);
}

TEST_F(SalidaVentanaTest, VariosAnimalesLaMismaSalidaSinValorNiPesaje) {
    abrir(1);
    elegirMotivo(QStringLiteral("Transferencia"));
    v->dpFecha->setDate(QDate(2024, 4, 2));
    ASSERT_TRUE(v->ValidarFormulario());
    EXPECT_TRUE(v->RealizarSalidaMultiple({10, 12}));
    EXPECT_EQ(v->Reporte(), QStringLiteral("Salida guardada satisfactoriamente para el animal Lola.\r\n"
                                           "Salida guardada satisfactoriamente para el animal Nube.\r\n"));
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDMotivoSalida = 4 AND Fecha = '2024-04-02'"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Presente = 0"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDAnimal IN (10, 12) AND ValorSalida = 0"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes"), 0);

    // No animal selected: nothing saved, success.
    EXPECT_TRUE(v->RealizarSalidaMultiple(QList<qint32>{}));
    // An animal that is not in the farm fails, and so does the run when it is the last.
    EXPECT_FALSE(v->RealizarSalidaMultiple({11, 999}));
    EXPECT_TRUE(v->Reporte().endsWith(QStringLiteral("No hay un animal seleccionado.\r\n")));
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 999"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 11"), 1);
}

TEST_F(SalidaVentanaTest, UnModoDesconocidoNoGuardaYQuedaAbierto) {
    abrir(2, 10, QStringLiteral("Venta"));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK);
    Respuestas respuesta(v);
    v->cmdAceptar_Click();
    ASSERT_EQ(sp->prompts().size(), 1u);
    EXPECT_EQ(sp->prompts().at(0).flags, ui::vbCritical);
    ASSERT_EQ(respuesta.lista.size(), 1u);
    EXPECT_FALSE(respuesta.lista.at(0).resultado);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales"), 0);
}

TEST_F(SalidaVentanaTest, CancelarAvisaYCierra) {
    abrir(1);
    Respuestas respuesta(v);
    v->cmdCancelar_Click();
    ASSERT_EQ(respuesta.lista.size(), 1u);
    EXPECT_EQ(respuesta.lista.at(0).respuesta, 1);
    EXPECT_FALSE(respuesta.lista.at(0).resultado);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales"), 0);
}

}  // namespace
