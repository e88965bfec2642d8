// Control layout and state helpers.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_controles.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"
#include "support/ventana_principal_prueba.h"

using namespace corv;
using namespace corv::basFunciones;
using corv::test::ScopedPrompter;

namespace {

template <class T>
T* control(QWidget* padre, const char* nombre, std::optional<int> indice = std::nullopt) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromUtf8(nombre));
    if (indice) w->setProperty("Index", *indice);
    return w;
}

}  // namespace

TEST(Mosaico, TwoWindowsSideBySideOverTheMainWindow) {
    corv::test::VentanaPrincipalDePrueba principal;
    principal.ventana.show();
    ventana::setWidth(&principal.ventana, 10000);
    ventana::setHeight(&principal.ventana, 8000);
    auto* a = new QWidget;
    a->setObjectName("frmMapa");
    auto* b = new QWidget;
    b->setObjectName("frmPotreros");
    principal.hija(a);
    principal.hija(b)->showMaximized();
    ASSERT_EQ(ventana::WindowState(b), ventana::vbMaximized);

    fnMosaicoVentanas(a, b);
    for (QWidget* w : {a, b}) {
        EXPECT_EQ(ventana::WindowState(w), ventana::vbNormal);
        EXPECT_DOUBLE_EQ(ventana::Width(w), 4850);
        EXPECT_DOUBLE_EQ(ventana::Height(w), 5495);
        EXPECT_DOUBLE_EQ(ventana::Top(w), 0);
    }
    EXPECT_DOUBLE_EQ(ventana::Left(a), 0);
    EXPECT_DOUBLE_EQ(ventana::Left(b), 4850);
}

TEST(Colocacion, AnchorsAControlToTheInnerEdges) {
    QWidget ventanaPrueba;
    ventanaPrueba.setObjectName("frmPrueba");
    ventanaPrueba.resize(400, 200);  // 6000 x 3000 twips inside
    auto* txt = control<QLineEdit>(&ventanaPrueba, "txtA");
    auto* marco = control<QGroupBox>(&ventanaPrueba, "fraA");
    marco->setGeometry(0, 0, 100, 50);  // 1500 x 750, no inner area of its own

    struct Caso {
        qint32 top, left, abajo, derecha;
        QWidget* contenedor;
        double esperado[4];  // top, left, height, width after
    };
    const Caso casos[] = {
        {480, -1, 120, -1, nullptr, {480, 300, 2400, 900}},
        {-1, -1, 120, -1, nullptr, {2380, 300, 500, 900}},
        {-1, -1, -1, -1, nullptr, {150, 300, 500, 900}},
        {-1, 60, -1, 120, nullptr, {150, 60, 500, 5820}},
        {-1, -1, -1, 120, nullptr, {150, 4980, 500, 900}},
        {480, -1, 3000, -1, nullptr, {480, 300, 500, 900}},  // too small: the height stays
        {0, 0, 150, 150, marco, {0, 0, 600, 1350}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.top << "," << c.left << "," << c.abajo << "," << c.derecha);
        ventana::setTop(txt, 150);
        ventana::setLeft(txt, 300);
        ventana::setHeight(txt, 500);
        ventana::setWidth(txt, 900);
        fnRedimensionarControl(txt, c.top, c.left, c.abajo, c.derecha, c.contenedor);
        EXPECT_DOUBLE_EQ(ventana::Top(txt), c.esperado[0]);
        EXPECT_DOUBLE_EQ(ventana::Left(txt), c.esperado[1]);
        EXPECT_DOUBLE_EQ(ventana::Height(txt), c.esperado[2]);
        EXPECT_DOUBLE_EQ(ventana::Width(txt), c.esperado[3]);
    }
    EXPECT_EQ(ObtenerAltoInterior(&ventanaPrueba), 3000);
    EXPECT_EQ(ObtenerAnchoInterior(&ventanaPrueba), 6000);
    EXPECT_EQ(ObtenerAltoInterior(marco), 750);
    EXPECT_EQ(ObtenerAnchoInterior(marco), 1500);
}

namespace {

// A form with a frame that holds entry fields, a button, a nested frame and a picture
// box, a frame array, and an empty frame.
struct FormularioSecciones {
    FormularioSecciones() {
        f.setObjectName("frmEventos");
        fra = control<QGroupBox>(&f, "fraServicio");
        txt = control<QLineEdit>(fra, "txtToro");
        cbo = control<QComboBox>(fra, "cboTecnico");
        chk = control<QCheckBox>(fra, "chkActivar");
        cmd = control<QPushButton>(fra, "cmdBuscar");
        anidado = control<QGroupBox>(fra, "fraAnidado");
        txtAnidado = control<QTextEdit>(anidado, "txtNota");
        pic = control<QWidget>(fra, "picFoto");
        txtPic = control<QLineEdit>(pic, "txtEnFoto");
        arr1 = control<QGroupBox>(&f, "fraSeccion", 1);
        arr2 = control<QGroupBox>(&f, "fraSeccion", 2);
        txtArr1 = control<QLineEdit>(arr1, "txtDato", 1);
        cmdArr1 = control<QPushButton>(arr1, "cmdDato", 1);
        txtArr2 = control<QLineEdit>(arr2, "txtDato", 2);
        vacio = control<QGroupBox>(&f, "fraVacio");
    }
    QWidget f;
    QGroupBox *fra, *anidado, *arr1, *arr2, *vacio;
    QLineEdit *txt, *txtPic, *txtArr1, *txtArr2;
    QComboBox* cbo;
    QCheckBox* chk;
    QPushButton *cmd, *cmdArr1;
    QTextEdit* txtAnidado;
    QWidget* pic;
};

// The control's own Enabled, not the state it takes from a disabled container.
bool apagado(QWidget* w) { return w->testAttribute(Qt::WA_ForceDisabled); }

}  // namespace

TEST(EstadoControles, SwitchesAFramesControlsAndColoursThem) {
    FormularioSecciones s;
    InactivarControles(s.fra, false, false);
    for (QWidget* w : std::initializer_list<QWidget*>{s.fra, s.txt, s.cbo, s.chk, s.cmd, s.pic, s.txtAnidado})
        EXPECT_TRUE(apagado(w)) << w->objectName().toStdString();
    EXPECT_FALSE(apagado(s.txtPic));        // inside the picture box: left alone
    EXPECT_EQ(BackColor(s.txt), 0);         // no colour asked
    EXPECT_EQ(BackColor(s.txtAnidado), kColorFondoVentana);  // nested frames always coloured
    EXPECT_EQ(BackColor(s.txtPic), 0);

    InactivarControles(s.fra, true, true);
    for (QWidget* w : std::initializer_list<QWidget*>{s.fra, s.txt, s.cbo, s.chk, s.cmd, s.pic, s.txtAnidado})
        EXPECT_FALSE(apagado(w)) << w->objectName().toStdString();
    EXPECT_EQ(BackColor(s.txt), kColorFondoInfo);
    EXPECT_EQ(BackColor(s.cbo), kColorFondoInfo);
    EXPECT_EQ(BackColor(s.chk), kColorFondoInfo);
    EXPECT_EQ(BackColor(s.cmd), kColorCaraBoton);
    EXPECT_EQ(BackColor(s.pic), kColorCaraBoton);
    EXPECT_EQ(BackColor(s.txtAnidado), kColorFondoInfo);
    EXPECT_EQ(s.txt->palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));

    InactivarControles(s.fra, false, true);
    EXPECT_EQ(BackColor(s.txt), kColorFondoVentana);
    EXPECT_EQ(BackColor(s.cmd), kColorCaraBoton);

    // One member of a frame array: only its own controls.
    InactivarControles(s.arr1, false, true);
    EXPECT_TRUE(apagado(s.txtArr1));
    EXPECT_TRUE(apagado(s.arr1));
    EXPECT_FALSE(apagado(s.txtArr2));
    EXPECT_FALSE(apagado(s.arr2));
    EXPECT_EQ(BackColor(s.txtArr1), kColorFondoVentana);
    EXPECT_EQ(BackColor(s.cmdArr1), kColorFondoVentana);
    InactivarControles(s.arr1, true, true);
    EXPECT_EQ(BackColor(s.txtArr1), kColorFondoInfo);
    EXPECT_EQ(BackColor(s.cmdArr1), kColorFondoVentana);

    // A frame that holds nothing keeps its own state.
    InactivarControles(s.vacio, false, true);
    EXPECT_FALSE(apagado(s.vacio));
}

TEST(EstadoControles, HidesWithTheLabelAndShowsEverything) {
    QWidget f;
    f.setObjectName("frmSalida");
    auto* lbl = control<QLabel>(&f, "lblFecha");
    auto* txt = control<QLineEdit>(&f, "txtFecha");
    txt->setProperty("Tag", "lblFecha");
    auto* lbl2 = control<QLabel>(&f, "lblMotivo");
    auto* cbo = control<QComboBox>(&f, "cboMotivo");
    auto* txt3 = control<QLineEdit>(&f, "txtOtro");
    txt3->setProperty("Tag", "lblNoExiste");

    fnOcultarControlEtiqueta(txt);
    EXPECT_TRUE(txt->isHidden());
    EXPECT_TRUE(lbl->isHidden());
    fnOcultarControlEtiqueta(cbo);  // empty Tag
    EXPECT_TRUE(cbo->isHidden());
    EXPECT_FALSE(lbl2->isHidden());
    fnOcultarControlEtiqueta(txt3);  // a Tag that names nothing
    EXPECT_TRUE(txt3->isHidden());

    auto* pila = control<QStackedWidget>(&f, "stkPaginas");
    auto* p1 = control<QWidget>(pila, "picPagina1");
    auto* p2 = control<QWidget>(pila, "picPagina2");
    pila->addWidget(p1);
    pila->addWidget(p2);
    VisualizarControles(&f);
    for (QWidget* w : std::initializer_list<QWidget*>{lbl, txt, cbo, txt3, lbl2})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(p2->isHidden());  // the stack still shows one page
}

TEST(EstadoControles, FindsControlsByNameAndTabOrder) {
    FormularioSecciones s;
    EXPECT_EQ(ObtenerControlPorNombre(&s.f, "txtToro"), s.txt);
    EXPECT_EQ(ObtenerControlPorNombre(&s.f, "txtEnFoto"), s.txtPic);  // at any depth
    EXPECT_EQ(ObtenerControlPorNombre(&s.f, "TXTTORO"), nullptr);    // letter case counts
    EXPECT_EQ(ObtenerControlPorNombre(&s.f, "txtDato"), s.txtArr1);  // first member of the array
    EXPECT_EQ(ObtenerControlPorNombre(&s.f, ""), nullptr);
    EXPECT_EQ(ObtenerControlPorNombre(&s.f, "noExiste"), nullptr);

    QWidget f;
    f.setObjectName("frmTab");
    auto* a = control<QLineEdit>(&f, "txtA");
    auto* b = control<QLineEdit>(&f, "txtB");
    auto* c = control<QLineEdit>(&f, "txtC");
    auto* lbl = control<QLabel>(&f, "lblA");
    EXPECT_EQ(ObtenerControlPorTabIndex(&f, 0), a);
    EXPECT_EQ(ObtenerControlPorTabIndex(&f, 1), b);
    EXPECT_EQ(ObtenerControlPorTabIndex(&f, 2), c);
    EXPECT_EQ(ObtenerControlPorTabIndex(&f, 3), lbl);
    EXPECT_EQ(ObtenerControlPorTabIndex(&f, 4), nullptr);
    // A form may state the order itself.
    c->setProperty("TabIndex", 0);
    a->setProperty("TabIndex", 1);
    EXPECT_EQ(ObtenerControlPorTabIndex(&f, 0), c);
    EXPECT_EQ(ObtenerControlPorTabIndex(&f, 1), a);
}

TEST(EstadoControles, ChecksEveryItemOfAList) {
    QListWidget vacia;
    MarcarItemsListView(&vacia, true);
    EXPECT_EQ(vacia.count(), 0);

    QListWidget lista;
    for (const char* n : {"Ana", "Bella", "Cora"}) {
        auto* it = new QListWidgetItem(QString::fromUtf8(n), &lista);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    lista.item(1)->setCheckState(Qt::Checked);
    MarcarItemsListView(&lista, true);
    for (int i = 0; i < lista.count(); ++i) EXPECT_EQ(lista.item(i)->checkState(), Qt::Checked);
    MarcarItemsListView(&lista, false);
    for (int i = 0; i < lista.count(); ++i) EXPECT_EQ(lista.item(i)->checkState(), Qt::Unchecked);
}

TEST(EstadoControles, OpensTheComboAndSendsKeys) {
    QWidget f;
    f.setObjectName("frmTeclas");
    auto* cbo = control<QComboBox>(&f, "cboRaza");
    cbo->addItems({"Holstein", "Jersey"});
    auto* txt = control<QLineEdit>(&f, "txtTexto");
    txt->move(0, 40);
    f.show();
    DesplegarCombo(cbo);
    EXPECT_TRUE(cbo->view()->isVisible());
    cbo->hidePopup();

    EXPECT_THROW(EnviarTeclas("{NOEXISTE}", true), Error);
    EXPECT_THROW(EnviarTeclas("(ab", true), Error);

    f.activateWindow();
    txt->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != txt) GTEST_SKIP() << "no focus without a window system";
    EnviarTeclas("ab+c{LEFT}{BS}{END}{{}x{}}", true);
    EXPECT_EQ(txt->text(), "aC{x}");
    EnviarTeclas("^a{DEL}", true);
    EXPECT_EQ(txt->text(), "");
    EnviarTeclas("{x 3}", false);  // queued: handled once events run
    EXPECT_EQ(txt->text(), "");
    QApplication::processEvents();
    EXPECT_EQ(txt->text(), "xxx");
}

// ---- Records and look-ups -----------------------------------------------------------------

TEST(RecuentoRegistros, CountsAndGoesBackToTheFirst) {
    RecordsetDao vacio(std::vector<db::Row>{});
    EXPECT_EQ(ObtenerNumeroRegistros(vacio), 0);

    std::vector<db::Row> filas;
    auto nombres = std::make_shared<const QStringList>(QStringList{"n"});
    for (int i = 1; i <= 10; ++i) filas.emplace_back(nombres, QVector<QVariant>{i});
    RecordsetDao rs(filas);
    for (int i = 0; i < 4; ++i) rs.MoveNext();
    EXPECT_EQ(rs.value("n").toInt(), 5);
    EXPECT_EQ(ObtenerNumeroRegistros(rs), 10);
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    EXPECT_EQ(rs.value("n").toInt(), 1);

    RecordsetDao cerrado(filas);
    cerrado.Close();
    EXPECT_EQ(ObtenerNumeroRegistros(cerrado), 0);  // no longer valid: 0, no message
}

namespace {

class BusquedaCatalogo : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        db().exec("CREATE TABLE IF NOT EXISTS ListaHallazgos (IDHallazgo INTEGER, Descripcion VARCHAR(50))");
        db().exec("DELETE FROM ListaHallazgos");
        db().exec("INSERT INTO ListaHallazgos (IDHallazgo, Descripcion) VALUES (4, 'Cuerpo lúteo'), "
                  "(7, 'Quiste d''ovario'), (9, 'Quiste d''ovario'), (11, NULL), (12, 'x'' OR ''1''=''1')");
    }
    void TearDown() override { g_dbFinca.reset(); }
};

}  // namespace

TEST_F(BusquedaCatalogo, TranslatesBetweenTextAndId) {
    const struct {
        const char* texto;
        qint32 id;
    } casos[] = {
        {"Cuerpo lúteo", 4}, {"Quiste d'ovario", 7}, {"x' OR '1'='1", 12}, {"' OR ''='", 0}, {"Nada", 0}, {"", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(HallarValorPorTexto("ListaHallazgos", "IDHallazgo", "Descripcion", QString::fromUtf8(c.texto)), c.id)
            << c.texto;
    EXPECT_EQ(HallarValorPorId("ListaHallazgos", "IDHallazgo", "Descripcion", 7), "Quiste d'ovario");
    EXPECT_EQ(HallarValorPorId("ListaHallazgos", "IDHallazgo", "Descripcion", 99), QString());
    // A NULL text, a missing table: the caller's failures.
    EXPECT_THROW(HallarValorPorId("ListaHallazgos", "IDHallazgo", "Descripcion", 11), Error);
    EXPECT_THROW(HallarValorPorTexto("ListaNoExiste", "IDHallazgo", "Descripcion", "x"), Error);
}
