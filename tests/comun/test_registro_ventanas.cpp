// The window registry: one window per name, showing in front with the focus, child
// windows opened, maximised and closed in turn, the open-windows list, closing all, the
// release hook of a window that holds a device, and calls by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "comun/RegistroVentanas.h"
#include "comun/basDatos_ventanas.h"
#include "support/ventana_principal_prueba.h"

using namespace corv;

namespace {

// A form as the windows are: laid out by hand at its own size, with a first control.
class Ventana : public QWidget {
    Q_OBJECT
public:
    explicit Ventana(const QString& nombre, bool rehusa = false) : rehusa_(rehusa) {
        setObjectName(nombre);
        setWindowTitle(QStringLiteral("Título de ") + nombre);
        caja = new QLineEdit(this);
        caja->setGeometry(10, 10, 100, 20);
        resize(400, 300);
    }
    Q_INVOKABLE QList<qint32> Seleccion(QListWidget* lista, int desde) const {
        QList<qint32> r;
        for (int i = desde; lista && i < lista->count(); ++i) r << lista->item(i)->text().toInt();
        return r;
    }
    Q_INVOKABLE void Marcar(const QString& texto) { marca = texto; }

    QLineEdit* caja;
    QString marca;
    bool rehusa_;

protected:
    void closeEvent(QCloseEvent* e) override { rehusa_ ? e->ignore() : e->accept(); }
};

class RegistroVentanas : public ::testing::Test {
protected:
    void SetUp() override {
        ventanas::olvidarTodas();
        principal.ventana.show();
        QApplication::setActiveWindow(&principal.ventana);
    }
    void TearDown() override { ventanas::olvidarTodas(); }

    QMdiSubWindow* marco(QWidget* w) { return qobject_cast<QMdiSubWindow*>(ventana::exterior(w)); }
    QMdiSubWindow* activa() { return principal.mdi->activeSubWindow(); }
    int marcos() { return int(principal.mdi->subWindowList().size()); }

    test::VentanaPrincipalDePrueba principal;
};

TEST_F(RegistroVentanas, OneWindowPerNameOpenedInFrontFromItsFactory) {
    int hechas = 0;
    ventanas::registrar("frmUno", [&] {
        ++hechas;
        return new Ventana("frmUno");
    });
    EXPECT_TRUE(ventanas::registrada("frmUno"));
    EXPECT_FALSE(ventanas::registrada("frmOtro"));
    EXPECT_EQ(ventanas::abrir("frmOtro"), nullptr);
    EXPECT_EQ(ventanas::buscar("frmUno"), nullptr) << "registered is not loaded";

    QWidget* uno = ventanas::abrir("frmUno");
    ASSERT_NE(uno, nullptr);
    EXPECT_EQ(ventanas::abrir("frmUno"), uno);
    EXPECT_EQ(ventanas::obtener("frmUno"), uno);
    EXPECT_EQ(ventanas::buscar("frmUno"), uno);
    EXPECT_EQ(hechas, 1);
    EXPECT_EQ(marcos(), 1);
    EXPECT_EQ(activa(), marco(uno));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<Ventana*>(uno)->caja) << "the first control takes the focus";

    // An opener sets the window on its arguments.
    ventanas::registrarApertura("frmUno", [](const QVariantList& a) {
        if (auto* w = qobject_cast<Ventana*>(ventanas::abrir("frmUno"))) w->marca = a.value(0).toString();
    });
    EXPECT_TRUE(ventanas::abrirCon("frmUno", {"Lucero"}));
    EXPECT_EQ(static_cast<Ventana*>(uno)->marca, "Lucero");
    EXPECT_FALSE(ventanas::abrirCon("frmOtro", {}));

    EXPECT_TRUE(ventanas::cerrar("frmUno"));
    EXPECT_EQ(ventanas::buscar("frmUno"), nullptr);
    EXPECT_TRUE(ventanas::cerrar("frmUno")) << "nothing loaded: nothing refuses";
}

// Child windows opened, maximised and closed in turn, as the ribbon's commands do: each
// one shown comes to the front, a window shown twice keeps one frame, and no window is
// left as a bare title bar.
TEST_F(RegistroVentanas, ChildWindowsOpenedMaximisedAndClosedInTurn) {
    enum Accion { Mostrar, Maximizar, Normal, Cerrar };
    struct Paso {
        Accion accion;
        const char* ventana;
        const char* enFrente;  // the active child window afterwards ("" none)
        int marcos;
    };
    const Paso pasos[] = {
        {Mostrar, "frmPotreros", "frmPotreros", 1},
        {Maximizar, "frmPotreros", "frmPotreros", 1},
        {Mostrar, "frmEconomia", "frmEconomia", 2},   // over a maximised window
        {Mostrar, "frmEconomia", "frmEconomia", 2},   // again: the same frame
        {Mostrar, "frmDatos", "frmDatos", 3},
        {Maximizar, "frmDatos", "frmDatos", 3},       // maximised while another is
        {Mostrar, "frmPotreros", "frmPotreros", 3},   // back to the front
        {Mostrar, "frmEconomia", "frmEconomia", 3},
        {Cerrar, "frmEconomia", "", 2},
        {Normal, "frmDatos", "frmDatos", 2},
        {Mostrar, "frmPotreros", "frmPotreros", 2},
        {Cerrar, "frmDatos", "", 1},
        {Normal, "frmPotreros", "frmPotreros", 1},
    };
    QMap<QString, QPointer<Ventana>> abiertas;
    int n = 0;
    for (const Paso& p : pasos) {
        SCOPED_TRACE(testing::Message() << "step " << ++n << " " << p.ventana);
        const QString nombre = QString::fromLatin1(p.ventana);
        if (!abiertas.value(nombre)) abiertas[nombre] = new Ventana(nombre);
        Ventana* w = abiertas[nombre];
        switch (p.accion) {
        case Mostrar: ventanas::mostrar(w); break;
        case Maximizar: marco(w)->showMaximized(); break;
        case Normal: marco(w)->showNormal(); break;
        case Cerrar: ASSERT_TRUE(ventanas::cerrar(nombre)); break;
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(marcos(), p.marcos);
        if (*p.enFrente) {
            ASSERT_NE(activa(), nullptr);
            EXPECT_EQ(activa()->objectName(), p.enFrente);
            EXPECT_TRUE(activa()->isAncestorOf(QApplication::focusWidget()));
        }
        for (QMdiSubWindow* s : principal.mdi->subWindowList()) {
            EXPECT_FALSE(s->isMinimized()) << s->objectName().toStdString();
            if (!s->isMaximized()) {
                EXPECT_EQ(s->widget()->size(), QSize(400, 300)) << s->objectName().toStdString() << " keeps its own size";
            }
        }
    }
}

TEST_F(RegistroVentanas, TheOpenWindowsListAndClosingAllButSome) {
    auto* potreros = new Ventana("frmPotreros");
    auto* datos = new Ventana("frmDatos");
    auto* terca = new Ventana("frmTerca", true);
    auto* oculta = new Ventana("frmOculta");
    for (QWidget* w : {static_cast<QWidget*>(potreros), static_cast<QWidget*>(datos), static_cast<QWidget*>(terca),
                       static_cast<QWidget*>(oculta)})
        ventanas::mostrar(w);
    marco(oculta)->hide();
    principal.ventana.setWindowTitle("Finca - Corvalenta");

    QStringList lista;
    for (const ventanas::VentanaAbierta& v : ventanas::abiertas()) lista << v.nombre + "|" + v.titulo;
    EXPECT_EQ(lista, (QStringList{"frmPrincipal|Finca - Corvalenta", "frmPotreros|Título de frmPotreros",
                                  "frmDatos|Título de frmDatos", "frmTerca|Título de frmTerca"}));
    EXPECT_EQ(ventanas::abiertas().value(1).ventana, potreros);

    QPointer<QWidget> vigilada(datos);
    EXPECT_FALSE(ventanas::cerrarTodas({"frmPotreros"})) << "one refused";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(vigilada);
    lista.clear();
    for (const ventanas::VentanaAbierta& v : ventanas::abiertas()) lista << v.nombre;
    EXPECT_EQ(lista, (QStringList{"frmPrincipal", "frmPotreros", "frmTerca"}));
    terca->rehusa_ = false;
    EXPECT_TRUE(ventanas::cerrarTodas());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(marcos(), 0);
}

// A window that holds a serial port lets it go however it closes, and only when it does.
TEST_F(RegistroVentanas, TheDeviceIsReleasedWhenTheWindowCloses) {
    int liberado = 0;
    auto* lector = new Ventana("frmLector", true);
    ventanas::alCerrar(lector, [&] { ++liberado; });
    ventanas::mostrar(lector);
    EXPECT_FALSE(ventanas::cerrar("frmLector"));
    QApplication::processEvents();
    EXPECT_EQ(liberado, 0) << "a refused close keeps the port";

    lector->rehusa_ = false;
    EXPECT_TRUE(marco(lector)->close());  // the user's close box
    EXPECT_EQ(liberado, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(liberado, 1) << "released once";

    // Destroyed without a close (the program ending).
    {
        Ventana otro("frmLector");
        ventanas::alCerrar(&otro, [&] { ++liberado; });
    }
    EXPECT_EQ(liberado, 2);
}

TEST_F(RegistroVentanas, CallsByNameConvertTheArgumentsAndGiveTheResult) {
    Ventana w("frmUno");
    QListWidget lista;
    lista.addItems({"10", "20", "30"});
    QVariant r;
    ASSERT_TRUE(ventanas::invocar(&w, "Seleccion", {QVariant::fromValue(&lista), "1"}, &r));
    EXPECT_EQ(r.value<QList<qint32>>(), (QList<qint32>{20, 30}));
    EXPECT_TRUE(ventanas::invocar(&w, "Marcar", {QStringLiteral("x")}));
    EXPECT_EQ(w.marca, "x");
    EXPECT_FALSE(ventanas::invocar(&w, "Marcar", {}));           // wrong count
    EXPECT_FALSE(ventanas::invocar(&w, "NoExiste"));
    EXPECT_FALSE(ventanas::invocar(nullptr, "Marcar", {"x"}));
}

}  // namespace

#include "test_registro_ventanas.moc"
