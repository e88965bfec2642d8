// The animal card: its controls, its life cycle, the microchip and the event buttons.
#include "entry/frmAnimal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/Graficos.h"
#include "comun/RegistroVentanas.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal_p.h"
#include "entry/frmMicrochipCaptura.h"
#include "herd/CAnimal.h"
#include "platform/chart/chartview.h"
#include "platform/core/conv.h"
#include "platform/grid/gridview.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;

namespace {

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromUtf8(nombre));
    return t;
}
QComboBox* lista(QWidget* padre, const char* nombre, bool editable = false) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setEditable(editable);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}
QCheckBox* marca(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QString::fromUtf8(nombre));
    return c;
}
QLabel* etiqueta(QWidget* padre, const QString& texto, const char* nombre = nullptr) {
    auto* l = new QLabel(texto, padre);
    if (nombre) l->setObjectName(QString::fromUtf8(nombre));
    return l;
}
ui::CajaFecha* fecha(QWidget* padre, const char* nombre) {
    auto* f = new ui::CajaFecha(QDate::currentDate(), padre);
    f->setObjectName(QString::fromUtf8(nombre));
    return f;
}
grid::GridView* vista(grid::DataGrid& g, QWidget* padre, const char* nombre) {
    g.setObjectName(QString::fromUtf8(nombre));
    auto* v = new grid::GridView(&g, padre);
    v->setObjectName(QString::fromUtf8(nombre));
    return v;
}
chart::ChartView* grafico(QWidget* padre, const char* nombre) {
    auto* c = new chart::ChartView(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setMinimumHeight(150);
    return c;
}

}  // namespace

// Each grid's events reach the card's handlers named for the grid.
struct frmAnimal::Eventos {
    struct Datos : grid::GridEvents {
        frmAnimal* f;
        void BeforeColUpdate(int col, const QVariant& old, bool& cancel) override {
            f->grdDatos_BeforeColUpdate(col, old, cancel);
        }
        void BeforeUpdate(bool& cancel) override { f->grdDatos_BeforeUpdate(cancel); }
        void BeforeDelete(bool& cancel) override { f->grdDatos_BeforeDelete(cancel); }
        void AfterColEdit(int col) override { f->grdDatos_AfterColEdit(col); }
        void ComboSelect(int col) override { f->grdDatos_ComboSelect(col); }
    } datos;
    struct Localiza : grid::GridEvents {
        frmAnimal* f;
        void OnAddNew() override { f->grdLocaliza_OnAddNew(); }
        void AfterColEdit(int col) override { f->grdLocaliza_AfterColEdit(col); }
        void BeforeDelete(bool& cancel) override { f->grdLocaliza_BeforeDelete(cancel); }
        void Error(int e, int& r) override { f->grdLocaliza_Error(e, r); }
        void RowColChange(grid::Bookmark, int) override { f->grdLocaliza_RowColChange(); }
    } localiza;
    struct Medidas : grid::GridEvents {
        frmAnimal* f;
        void BeforeColEdit(int col, int, bool& cancel) override { f->grdAlturaSacro_BeforeColEdit(col, cancel); }
        void BeforeColUpdate(int col, const QVariant&, bool& cancel) override {
            f->grdAlturaSacro_BeforeColUpdate(col, cancel);
        }
        void AfterColEdit(int col) override { f->grdAlturaSacro_AfterColEdit(col); }
        void BeforeUpdate(bool& cancel) override { f->grdAlturaSacro_BeforeUpdate(cancel); }
        void AfterUpdate() override { f->grdAlturaSacro_AfterUpdate(); }
        void BeforeDelete(bool& cancel) override { f->grdAlturaSacro_BeforeDelete(cancel); }
        void Error(int e, int& r) override { f->grdAlturaSacro_Error(e, r); }
        void UnboundColumnFetch(grid::Bookmark b, int col, QVariant& v) override {
            f->grdAlturaSacro_UnboundColumnFetch(b, col, v);
        }
    } medidas;
    struct Cojeras : grid::GridEvents {
        frmAnimal* f;
        void BeforeColEdit(int col, int, bool& cancel) override { f->grdCojeras_BeforeColEdit(col, cancel); }
        void BeforeColUpdate(int col, const QVariant&, bool& cancel) override {
            f->grdCojeras_BeforeColUpdate(col, cancel);
        }
        // The technicians that only look at the card write nothing here.
        void BeforeUpdate(bool& cancel) override { cancel = ficha::RolTecnicoLMBN(g_iRol); }
        void BeforeDelete(bool& cancel) override { cancel = ficha::RolTecnicoLMBN(g_iRol); }
    } cojeras;
    struct Mastitis : grid::GridEvents {
        frmAnimal* f;
        void BeforeColUpdate(int col, const QVariant&, bool& cancel) override {
            f->grdMastitis_BeforeColUpdate(col, cancel);
        }
        void AfterColEdit(int col) override { f->grdMastitis_AfterColEdit(col); }
        void Error(int e, int& r) override { f->grdMastitis_Error(e, r); }
        void BeforeUpdate(bool& cancel) override { cancel = ficha::RolTecnicoLMBN(g_iRol); }
        void BeforeDelete(bool& cancel) override { cancel = ficha::RolTecnicoLMBN(g_iRol); }
    } mastitis;
};

frmAnimal::frmAnimal(QWidget* parent) : QWidget(parent), eventos_(std::make_unique<Eventos>()) {
    setObjectName(QStringLiteral("frmAnimal"));
    setWindowTitle(QStringLiteral("Ficha del animal"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
    conectar();
    Form_Load();
}

frmAnimal::~frmAnimal() {
    // The views go before the grids they show, which are members destroyed first.
    for (grid::GridView* v : {vwDatos, vwLocaliza, vwAlturaSacro, vwCojeras, vwMastitis, vwEditar}) delete v;
}

void frmAnimal::construir() {
    auto* capa = new QVBoxLayout(this);

    // ---- Top: selector, category, age, buttons.
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(etiqueta(this, QStringLiteral("Identificación"), "lblIdentifica"));
    cboIdentifica_ = lista(this, "cboIdentifica");
    cboIdentifica_->setMinimumWidth(220);
    arriba->addWidget(cboIdentifica_);
    arriba->addWidget(etiqueta(this, QStringLiteral("Categoría")));
    txtCategoria = caja(this, "txtCategoria");
    txtCategoria->setReadOnly(true);
    arriba->addWidget(txtCategoria);
    frmEdad = new QGroupBox(QStringLiteral("Edad"), this);
    frmEdad->setObjectName(QStringLiteral("frmEdad"));
    auto* edad = new QHBoxLayout(frmEdad);
    txtEdadAnnos = caja(frmEdad, "txtEdadAños");
    txtEdadMeses = caja(frmEdad, "txtEdadMeses");
    for (QLineEdit* t : {txtEdadAnnos, txtEdadMeses}) {
        t->setReadOnly(true);
        t->setMaximumWidth(50);
    }
    edad->addWidget(txtEdadAnnos);
    edad->addWidget(etiqueta(frmEdad, QStringLiteral("años")));
    edad->addWidget(txtEdadMeses);
    edad->addWidget(etiqueta(frmEdad, QStringLiteral("meses")));
    arriba->addWidget(frmEdad);
    arriba->addStretch();
    capa->addLayout(arriba);

    tabHistoria = new QTabBar(this);
    tabHistoria->setObjectName(QStringLiteral("tabHistoria"));
    tabHistoria->setExpanding(false);
    capa->addWidget(tabHistoria);
    pilaHistoria = new QStackedWidget(this);
    pilaHistoria->setObjectName(QStringLiteral("pilaHistoria"));
    for (int i = 1; i <= 7; ++i) {
        picHistoria[i] = new QWidget(pilaHistoria);
        picHistoria[i]->setObjectName(QStringLiteral("picHistoria(%1)").arg(i));
        pilaHistoria->addWidget(picHistoria[i]);
    }
    capa->addWidget(pilaHistoria, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    cmdAceptar = boton(this, "cmdAceptar", QStringLiteral("Aceptar"));
    cmdCancelar = boton(this, "cmdCancelar", QStringLiteral("Cancelar"));
    cmdApply = boton(this, "cmdApply", QStringLiteral("Grabar"));
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdApply);
    capa->addLayout(botones);

    // ---- Record tab.
    QWidget* r = picHistoria[1];
    auto* g = new QGridLayout(r);
    int fila = 0;
    const auto par = [&](int col, const QString& texto, QWidget* w, QWidget* extra = nullptr,
                         QLabel** rotulo = nullptr) {
        QLabel* l = etiqueta(r, texto);
        if (rotulo) *rotulo = l;
        g->addWidget(l, fila, col);
        if (extra) {
            auto* h = new QHBoxLayout;
            h->addWidget(w, 1);
            h->addWidget(extra);
            g->addLayout(h, fila, col + 1);
        } else {
            g->addWidget(w, fila, col + 1);
        }
    };
    txtNombre = caja(r, "txtNombre");
    cmdAsignarIdentificacion = boton(r, "cmdAsignarIdentificacion", QStringLiteral("..."));
    txtNumero = caja(r, "txtNumero");
    par(0, QStringLiteral("Nombre"), txtNombre, cmdAsignarIdentificacion);
    par(2, QStringLiteral("Número"), txtNumero);
    ++fila;
    txtMicrochip = caja(r, "txtMicrochip");
    cmdCapturarMicrochip = boton(r, "cmdCapturarMicrochip", QStringLiteral("..."));
    txtAsociacion = caja(r, "txtAsociacion");
    par(0, QStringLiteral("Microchip"), txtMicrochip, cmdCapturarMicrochip);
    par(2, QStringLiteral("No. Registro"), txtAsociacion);
    ++fila;
    lblNombreLimousin = etiqueta(r, QStringLiteral("Nombre Limousin"), "lblNombreLimousin");
    txtNombreLimousin = caja(r, "txtNombreLimousin");
    g->addWidget(lblNombreLimousin, fila, 0);
    g->addWidget(txtNombreLimousin, fila, 1);
    // The association name is the Limousin layout's.
    lblNombreLimousin->setVisible(g_iPerfilAsociacion == kPerfilLimousin);
    txtNombreLimousin->setVisible(g_iPerfilAsociacion == kPerfilLimousin);
    txtFechaRegistro = caja(r, "txtFechaRegistro");
    txtFechaRegistro->setReadOnly(true);
    par(2, QStringLiteral("Fecha registro"), txtFechaRegistro);
    ++fila;
    txtNombreFamiliar = caja(r, "txtNombreFamiliar");
    txtSiniiga = caja(r, "txtSiniiga");
    par(0, QStringLiteral("Orejera"), txtNombreFamiliar);
    par(2, QStringLiteral("SINIIGA"), txtSiniiga);
    ++fila;
    txtPosicionTatuaje = caja(r, "txtPosicionTatuaje");
    txtFamilia = caja(r, "txtFamilia");
    par(0, QStringLiteral("Tatuaje"), txtPosicionTatuaje);
    par(2, QStringLiteral("Familia"), txtFamilia);
    ++fila;
    txtOrejaDerecha = caja(r, "txtOrejaDerecha");
    txtOrejaIzquierda = caja(r, "txtOrejaIzquierda");
    par(0, QStringLiteral("Oreja derecha"), txtOrejaDerecha);
    par(2, QStringLiteral("Oreja izquierda"), txtOrejaIzquierda);
    ++fila;
    lblFechaNacimiento = etiqueta(r, QStringLiteral("Nacimiento"), "lblFechaNacimiento");
    dtpNacimiento = fecha(r, "dtpNacimiento");
    g->addWidget(lblFechaNacimiento, fila, 0);
    g->addWidget(dtpNacimiento, fila, 1);
    dtpIngresoSistema = fecha(r, "dtpIngresoSistema");
    par(2, QStringLiteral("Ingreso sistema"), dtpIngresoSistema);
    ++fila;
    cboMotivoIngreso = lista(r, "cboMotivoIngreso");
    dtpIngresoGranja = fecha(r, "dtpIngresoGranja");
    par(0, QStringLiteral("Motivo ingreso"), cboMotivoIngreso);
    par(2, QStringLiteral("Ingreso finca"), dtpIngresoGranja);
    ++fila;
    cboMotivoSalida = lista(r, "cboMotivoSalida");
    txtFechaSalida = caja(r, "txtFechaSalida");
    par(0, QStringLiteral("Motivo salida"), cboMotivoSalida);
    par(2, QStringLiteral("Fecha salida"), txtFechaSalida);
    ++fila;
    txtFechaDestete = caja(r, "txtFechaDestete");
    txtPesoDestete = caja(r, "txtPesoDestete");
    cmdDesteteCrear = boton(r, "cmdDesteteCrear", QStringLiteral("..."));
    par(0, QStringLiteral("Fecha destete"), txtFechaDestete, cmdDesteteCrear);
    par(2, QStringLiteral("Peso destete"), txtPesoDestete);
    ++fila;
    cboTipoDestete = lista(r, "cboTipoDestete");
    cboTipoServicio = lista(r, "cboTipoServicio");
    par(0, QStringLiteral("Tipo destete"), cboTipoDestete);
    par(2, QStringLiteral("Tipo concepción"), cboTipoServicio);
    ++fila;
    cboPadre = lista(r, "cboPadre");
    cmdPadre = boton(r, "cmdPadre", QStringLiteral("..."));
    cboMadre = lista(r, "cboMadre");
    cmdMadre = boton(r, "cmdMadre", QStringLiteral("..."));
    par(0, QStringLiteral("Padre"), cboPadre, cmdPadre, &lblPadre);
    par(2, QStringLiteral("Madre"), cboMadre, cmdMadre, &lblMadre);
    lblPadre->setObjectName(QStringLiteral("lblPadre"));
    lblMadre->setObjectName(QStringLiteral("lblMadre"));
    lblPadre->installEventFilter(this);
    lblMadre->installEventFilter(this);
    ++fila;
    txtRazaPadre = caja(r, "txtRazaPadre");
    txtRazaMadre = caja(r, "txtRazaMadre");
    par(0, QStringLiteral("Raza padre"), txtRazaPadre);
    par(2, QStringLiteral("Raza madre"), txtRazaMadre);
    ++fila;
    txtAsociacionPadre = caja(r, "txtAsociacionPadre");
    txtAsociacionMadre = caja(r, "txtAsociacionMadre");
    par(0, QStringLiteral("No. Registro"), txtAsociacionPadre);
    par(2, QStringLiteral("No. Registro"), txtAsociacionMadre);
    ++fila;
    lblGradoPadre = etiqueta(r, QString(), "lblGradoPadre");
    txtGradoPadre = caja(r, "txtGradoPadre");
    lblGradoMadre = etiqueta(r, QString(), "lblGradoMadre");
    txtGradoMadre = caja(r, "txtGradoMadre");
    g->addWidget(lblGradoPadre, fila, 0);
    g->addWidget(txtGradoPadre, fila, 1);
    g->addWidget(lblGradoMadre, fila, 2);
    g->addWidget(txtGradoMadre, fila, 3);
    ++fila;
    txtRaza = caja(r, "txtRaza");
    txtRaza->setReadOnly(true);
    cmdRaza = boton(r, "cmdRaza", QStringLiteral("..."));
    par(0, QStringLiteral("Raza"), txtRaza, cmdRaza);
    lblRazaGrado = etiqueta(r, QString(), "lblRazaGrado");
    txtGrado = caja(r, "txtGrado");
    g->addWidget(lblRazaGrado, fila, 2);
    g->addWidget(txtGrado, fila, 3);
    for (QLineEdit* t : {txtGrado, txtGradoPadre, txtGradoMadre}) {
        t->setReadOnly(true);
        t->hide();
    }
    ++fila;

    fraSexo = new QGroupBox(QStringLiteral("Sexo"), r);
    fraSexo->setObjectName(QStringLiteral("fraSexo"));
    auto* sx = new QGridLayout(fraSexo);
    optSex[1] = new QRadioButton(QStringLiteral("Macho"), fraSexo);
    optSex[2] = new QRadioButton(QStringLiteral("Hembra"), fraSexo);
    optSex[1]->setObjectName(QStringLiteral("optSex(1)"));
    optSex[2]->setObjectName(QStringLiteral("optSex(2)"));
    chkReprod = marca(fraSexo, "chkReprod", QStringLiteral("Reprod."));
    chkPajilla = marca(fraSexo, "chkPajilla", QStringLiteral("Semen"));
    chkCastrado = marca(fraSexo, "chkCastrado", QStringLiteral("Castrado"));
    dtFechaCastrado = fecha(fraSexo, "dtFechaCastrado");
    lblParto = etiqueta(fraSexo, QStringLiteral("Número Parto"), "lblParto");
    txtNumeroParto = caja(fraSexo, "txtNumeroParto");
    txtNumeroParto->setMaximumWidth(50);
    dtFechaParto = fecha(fraSexo, "dtFechaParto");
    sx->addWidget(optSex[1], 0, 0);
    sx->addWidget(optSex[2], 0, 1);
    sx->addWidget(chkReprod, 0, 2);
    sx->addWidget(chkPajilla, 0, 3);
    sx->addWidget(chkCastrado, 1, 0);
    sx->addWidget(dtFechaCastrado, 1, 1);
    sx->addWidget(lblParto, 1, 2);
    sx->addWidget(txtNumeroParto, 1, 3);
    sx->addWidget(dtFechaParto, 1, 4);
    g->addWidget(fraSexo, fila, 0, 1, 4);
    ++fila;

    chkCuernos = marca(r, "chkCuernos", QStringLiteral("Cuernos"));
    chkPresente = marca(r, "chkPresente", QStringLiteral("Presente"));
    chkEmbrion = marca(r, "chkEmbrion", QStringLiteral("Transf. embriones"));
    g->addWidget(chkCuernos, fila, 0);
    g->addWidget(chkPresente, fila, 1);
    g->addWidget(chkEmbrion, fila, 2);
    ++fila;
    fraTransferencia = new QGroupBox(r);
    fraTransferencia->setObjectName(QStringLiteral("fraTransferencia"));
    auto* tr = new QHBoxLayout(fraTransferencia);
    cboMadreReceptora = lista(fraTransferencia, "cboMadreReceptora", true);
    txtEdadEmbrion = caja(fraTransferencia, "txtEdadEmbrion");
    tr->addWidget(etiqueta(fraTransferencia, QStringLiteral("Madre receptora")));
    tr->addWidget(cboMadreReceptora, 1);
    tr->addWidget(etiqueta(fraTransferencia, QStringLiteral("Edad embrión")));
    tr->addWidget(txtEdadEmbrion);
    g->addWidget(fraTransferencia, fila, 0, 1, 4);
    fraTransferencia->hide();
    ++fila;
    txtPuntaje = caja(r, "txtPuntaje");
    txtColor = caja(r, "txtColor");
    par(0, QStringLiteral("Puntaje"), txtPuntaje);
    par(2, QStringLiteral("Color"), txtColor);
    ++fila;
    txtComentarios = caja(r, "txtComentarios");
    par(0, QStringLiteral("Comentarios"), txtComentarios);
    ++fila;
    auto* bts = new QHBoxLayout;
    cmdGrupos = boton(r, "cmdGrupos", QStringLiteral("Grupos"));
    cmdTrazabilidad = boton(r, "cmdTrazabilidad", QStringLiteral("Trazabilidad"));
    cmdGenealogia = boton(r, "cmdGenealogia", QStringLiteral("Genealogía"));
    cmdValor = boton(r, "cmdValor", QStringLiteral("Valor"));
    cmdEliminar = boton(r, "cmdEliminar", QStringLiteral("Borrar"));
    cmdEpdAcc = boton(r, "cmdEpdAcc", QStringLiteral("Fenotipo"));
    cmdDeps = boton(r, "cmdDeps", QStringLiteral("DEP's"));
    cmdHijos = boton(r, "cmdHijos", QStringLiteral("Hijos"));
    cmdIdentifica = boton(r, "cmdIdentifica", QStringLiteral("Foto"));
    ComdHistoria = boton(r, "ComdHistoria", QStringLiteral("Historia"));
    cmdImpMicro = boton(r, "cmdImpMicro", QStringLiteral("Cod. Barras"));
    for (QPushButton* b : {cmdGrupos, cmdTrazabilidad, cmdHijos, cmdIdentifica, ComdHistoria, cmdImpMicro, cmdGenealogia,
                           cmdValor, cmdEliminar, cmdEpdAcc, cmdDeps})
        bts->addWidget(b);
    bts->addStretch();
    g->addLayout(bts, fila, 0, 1, 4);
    g->setRowStretch(fila + 1, 1);

    // ---- Measurement panel.
    QWidget* m = picHistoria[2];
    auto* mc = new QHBoxLayout(m);
    vwAlturaSacro = vista(grdAlturaSacro, m, "grdAlturaSacro");
    ChartPerimetro = grafico(m, "ChartPerimetro");
    LabelNoGraf = etiqueta(m, QStringLiteral("No hay datos para generar el gráfico"), "LabelNoGraf");
    mc->addWidget(vwAlturaSacro, 1);
    auto* mcd = new QVBoxLayout;
    mcd->addWidget(ChartPerimetro, 1);
    mcd->addWidget(LabelNoGraf);
    mc->addLayout(mcd, 1);

    // ---- Grid panel.
    QWidget* d = picHistoria[3];
    auto* dc = new QGridLayout(d);
    vwDatos = vista(grdDatos, d, "grdDatos");
    vwLocaliza = vista(grdLocaliza, d, "grdLocaliza");
    lblCojeras = etiqueta(d, QStringLiteral("Cojeras"), "lblCojeras");
    vwCojeras = vista(grdCojeras, d, "grdCojeras");
    lblMastitis = etiqueta(d, QStringLiteral("Control Mastitis"), "lblMastitis");
    vwMastitis = vista(grdMastitis, d, "grdMastitis");
    cmdDatosPreventiva = boton(d, "cmdDatosPreventiva", QStringLiteral("..."));
    cmdDatosCurativa = boton(d, "cmdDatosCurativa", QStringLiteral("..."));
    cmdDatosMastitis = boton(d, "cmdDatosMastitis", QStringLiteral("..."));
    cmdDatosCojeras = boton(d, "cmdDatosCojeras", QStringLiteral("..."));
    cmdGrafSalud = boton(d, "cmdGrafSalud", QStringLiteral("Gráfico Salud"));
    lblAvisoPreventivaCurativa = etiqueta(
        d,
        QStringLiteral("Los datos de preventiva no son editables, por alterar el kardex. Solo se pueden borrar desde esta "
                       "ventana."),
        "lblAvisoPreventivaCurativa");
    ChartArea = grafico(d, "ChartArea");
    ChartCobertura = grafico(d, "ChartCobertura");
    ChartMarmoleo = grafico(d, "ChartMarmoleo");
    dc->addWidget(vwDatos, 0, 0);
    dc->addWidget(vwLocaliza, 0, 0);
    auto* salud = new QVBoxLayout;
    for (QPushButton* b : {cmdDatosPreventiva, cmdDatosCurativa, cmdGrafSalud}) salud->addWidget(b);
    salud->addStretch();
    dc->addLayout(salud, 0, 1);
    dc->addWidget(lblAvisoPreventivaCurativa, 1, 0, 1, 2);
    dc->addWidget(lblCojeras, 2, 0);
    dc->addWidget(vwCojeras, 3, 0);
    dc->addWidget(cmdDatosCojeras, 3, 1);
    dc->addWidget(lblMastitis, 4, 0);
    dc->addWidget(vwMastitis, 5, 0);
    dc->addWidget(cmdDatosMastitis, 5, 1);
    auto* graficos = new QHBoxLayout;
    for (chart::ChartView* c : {ChartCobertura, ChartMarmoleo, ChartArea}) graficos->addWidget(c);
    dc->addLayout(graficos, 6, 0, 1, 2);

    // ---- Calving panel.
    construirPanelParto();

    // ---- Editing grid.
    auto* ec = new QVBoxLayout(picHistoria[6]);
    vwEditar = vista(grdEditar, picHistoria[6], "grdEditar");
    ec->addWidget(vwEditar);

    // ---- Breeder tab.
    QWidget* c = picHistoria[7];
    auto* cc = new QGridLayout(c);
    txtCriador = caja(c, "txtCriador");
    txtFincaCriador = caja(c, "txtFincaCriador");
    cboPaisNacimiento = lista(c, "cboPaisNacimiento", true);
    cboDeptoNacimiento = lista(c, "cboDeptoNacimiento", true);
    cboCiudadNacimiento = lista(c, "cboCiudadNacimiento", true);
    txtNumeroSINIGA = caja(c, "txtNumeroSINIGA");
    txtCertificadoADN = caja(c, "txtCertificadoADN");
    txtTecnicoRegistrador = caja(c, "txtTecnicoRegistrador");
    int fc = 0;
    for (auto [texto, w] : std::initializer_list<std::pair<QString, QWidget*>>{
             {QStringLiteral("Criador"), txtCriador},
             {QStringLiteral("Finca "), txtFincaCriador},
             {QStringLiteral("País"), cboPaisNacimiento},
             {QStringLiteral("Estado (Depto)"), cboDeptoNacimiento},
             {QStringLiteral("Localidad (Mpio)"), cboCiudadNacimiento},
             {QStringLiteral("Número SINIIGA Animal"), txtNumeroSINIGA},
             {QStringLiteral("Certificado ADN Animal"), txtCertificadoADN},
             {QStringLiteral("Técnico Registrador"), txtTecnicoRegistrador}}) {
        cc->addWidget(etiqueta(c, texto), fc, 0);
        cc->addWidget(w, fc++, 1);
    }
    auto* nota = etiqueta(c, QStringLiteral("Los datos propios del criador son informativos y se muestran solo los que "
                                            "vienen de la información del socio."));
    nota->setWordWrap(true);
    cc->addWidget(nota, fc, 0, 1, 2);
    cc->setRowStretch(fc + 1, 1);

    // The tabs of an open card.
    AgregarTab(QStringLiteral("Resena"), QStringLiteral("Reseña"));
    AgregarTab(QStringLiteral("DatosCriador"), QStringLiteral("Criador"));
    AgregarTab(QStringLiteral("Localiza"), QStringLiteral("Localización"));
    AgregarTab(QStringLiteral("Preventiva"), QStringLiteral("Preventiva"));
    AgregarTab(QStringLiteral("Curativa"), QStringLiteral("Curativa"));
    AgregarTab(QStringLiteral("AlturaSacro"), QStringLiteral("Altura sacro"));
    AgregarTab(QStringLiteral("MedicionUltrasonido"), QStringLiteral("Ultrasonido"));
}

void frmAnimal::conectar() {
    eventos_->datos.f = eventos_->localiza.f = eventos_->medidas.f = eventos_->cojeras.f = eventos_->mastitis.f = this;
    grdDatos.addObserver(&eventos_->datos);
    grdLocaliza.addObserver(&eventos_->localiza);
    grdAlturaSacro.addObserver(&eventos_->medidas);
    grdCojeras.addObserver(&eventos_->cojeras);
    grdMastitis.addObserver(&eventos_->mastitis);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(tabHistoria, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0) return;
        QSignalBlocker b(tabHistoria);
        tabHistoria->setCurrentIndex(i);
        tabHistoria_Click();
    });
    connect(cmdCapturarMicrochip, &QPushButton::clicked, this, [this] { cmdCapturarMicrochip_Click(); });
    connect(cmdAsignarIdentificacion, &QPushButton::clicked, this, [this] { cmdAsignarIdentificacion_Click(); });
    connect(cmdGrupos, &QPushButton::clicked, this, [this] { cmdGrupos_Click(); });
    connect(cmdTrazabilidad, &QPushButton::clicked, this, [this] { cmdTrazabilidad_Click(); });
    connect(cmdValor, &QPushButton::clicked, this, [this] { cmdValor_Click(); });
    connect(cmdDeps, &QPushButton::clicked, this, [this] { cmdDeps_Click(); });
    connect(cmdEpdAcc, &QPushButton::clicked, this, [this] { cmdEpdAcc_Click(); });
    connect(cmdGenealogia, &QPushButton::clicked, this, [this] { cmdGenealogia_Click(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [this] { cmdEliminar_Click(); });
    connect(cmdRaza, &QPushButton::clicked, this, [this] { cmdRaza_Click(); });
    connect(cmdHijos, &QPushButton::clicked, this, [this] { cmdHijos_Click(); });
    connect(cmdIdentifica, &QPushButton::clicked, this, [this] { cmdIdentifica_Click(); });
    connect(ComdHistoria, &QPushButton::clicked, this, [this] { ComdHistoria_Click(); });
    connect(cmdImpMicro, &QPushButton::clicked, this, [this] { cmdImpMicro_Click(); });
    connect(cmdMadre, &QPushButton::clicked, this, [this] { cmdMadre_Click(); });
    connect(cmdPadre, &QPushButton::clicked, this, [this] { cmdPadre_Click(); });
    const std::pair<QPushButton*, void (frmAnimal::*)()> eventos[] = {
        {cmdCondicionesCorporales, &frmAnimal::cmdCondicionesCorporales_Click},
        {cmdControlLechero, &frmAnimal::cmdControlLechero_Click},
        {cmdPesajes, &frmAnimal::cmdPesajes_Click},
        {cmdSecados, &frmAnimal::cmdSecados_Click},
        {cmdServicios, &frmAnimal::cmdServicios_Click},
        {cmdPalpaciones, &frmAnimal::cmdPalpaciones_Click},
        {cmdPartos, &frmAnimal::cmdPartos_Click},
        {cmdDestete, &frmAnimal::cmdDestete_Click},
        {cmdDesteteCrear, &frmAnimal::cmdDesteteCrear_Click},
        {cmdDatosMastitis, &frmAnimal::cmdDatosMastitis_Click},
        {cmdDatosPreventiva, &frmAnimal::cmdDatosPreventiva_Click},
        {cmdDatosCurativa, &frmAnimal::cmdDatosCurativa_Click},
        {cmdDatosCojeras, &frmAnimal::cmdDatosCojeras_Click},
    };
    for (const auto& [b, f] : eventos) connect(b, &QPushButton::clicked, this, [this, f = f] { (this->*f)(); });
    connect(&ChartPerimetro->content(), &chart::Chart::doubleClicked, this, [this] { ChartPerimetro_DblClick(); });

    // The user's edits only; the loaders call what they rely on themselves.
    for (QLineEdit* t : {txtNombre, txtNombreFamiliar, txtNombreLimousin, txtFamilia, txtColor, txtComentarios,
                         txtPuntaje, txtSiniiga, txtOrejaDerecha, txtOrejaIzquierda, txtPosicionTatuaje, txtAsociacion,
                         txtAsociacionMadre, txtAsociacionPadre, txtEdadEmbrion, txtFechaDestete})
        connect(t, &QLineEdit::textEdited, this, [this] { MarcarModificado(); });
    for (QComboBox* c : {cboTipoDestete, cboTipoServicio, cboMotivoIngreso, cboMotivoSalida})
        connect(c, &QComboBox::activated, this, [this] { MarcarModificado(); });
    for (QCheckBox* c : {chkCuernos, chkPresente, chkReprod})
        connect(c, &QCheckBox::clicked, this, [this] { MarcarModificado(); });
    connect(dtpIngresoGranja, &QDateEdit::dateChanged, this, [this] { MarcarModificado(); });
    connect(dtpNacimiento, &QDateEdit::dateChanged, this, [this] { dtpNacimiento_Change(); });
    connect(txtNumero, &QLineEdit::textEdited, this, [this] { txtNumero_Change(); });
    connect(txtNumeroParto, &QLineEdit::textEdited, this, [this] { txtNumeroParto_Change(); });
    connect(chkCastrado, &QCheckBox::clicked, this, [this] { chkCastrado_Click(); });
    connect(chkEmbrion, &QCheckBox::clicked, this, [this] { chkEmbrion_Click(); });
    connect(chkPajilla, &QCheckBox::clicked, this, [this] { chkPajilla_Click(); });
    connect(optSex[1], &QRadioButton::clicked, this, [this] { optSex_Click(1); });
    connect(optSex[2], &QRadioButton::clicked, this, [this] { optSex_Click(2); });
    connect(cboMadre, &QComboBox::activated, this, [this] { cboMadre_Click(); });
    connect(cboPadre, &QComboBox::activated, this, [this] { cboPadre_Click(); });
    connect(cboMadreReceptora, &QComboBox::editTextChanged, this, [this] {
        if (cboMadreReceptora->lineEdit() && cboMadreReceptora->lineEdit()->isModified()) cboMadreReceptora_Change();
    });
    connect(cboPaisNacimiento, &QComboBox::activated, this, [this] { cboPaisNacimiento_Click(); });
    connect(cboDeptoNacimiento, &QComboBox::activated, this, [this] { cboDeptoNacimiento_Click(); });
    for (QComboBox* c : {cboPaisNacimiento, cboDeptoNacimiento, cboCiudadNacimiento})
        if (c->lineEdit()) connect(c->lineEdit(), &QLineEdit::textEdited, this, [this] { cboLugar_Change(); });

    // Leaving and entering fields.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cboIdentifica_, txtNumero, dtpNacimiento, cboMotivoIngreso, txtFechaDestete, txtFechaSalida, cboMotivoSalida,
             dtFechaParto, cboPaisNacimiento, cboDeptoNacimiento, cboCiudadNacimiento, txtRazaMadre, txtRazaPadre,
             txtCriaParto, txtNumeroParto, txtPuntaje, txtAsociacionMadre, txtAsociacionPadre, txtAsociacion, txtNombre})
        w->installEventFilter(this);
    for (QComboBox* c : {cboPaisNacimiento, cboDeptoNacimiento, cboCiudadNacimiento})
        if (c->lineEdit()) c->lineEdit()->installEventFilter(this);
}

bool frmAnimal::eventFilter(QObject* objeto, QEvent* evento) {
    QObject* o = objeto;
    if (auto* le = qobject_cast<QLineEdit*>(objeto); le && qobject_cast<QComboBox*>(le->parent()))
        o = le->parent();
    switch (evento->type()) {
    case QEvent::FocusOut: {
        // A focus that stays inside the same combo box (its line edit, its list) is no leave.
        if (o == cboIdentifica_) cboIdentifica_LostFocus();
        else if (o == txtNumero) txtNumero_LostFocus();
        else if (o == dtpNacimiento) dtpNacimiento_LostFocus();
        else if (o == cboMotivoIngreso) cboMotivoIngreso_LostFocus();
        else if (o == txtFechaDestete) txtFechaDestete_LostFocus();
        else if (o == txtFechaSalida) txtFechaSalida_LostFocus();
        else if (o == cboMotivoSalida) cboMotivoSalida_LostFocus();
        else if (o == dtFechaParto) dtFechaParto_LostFocus();
        else if (o == cboPaisNacimiento && objeto != o) cboPaisNacimiento_LostFocus();
        else if (o == cboDeptoNacimiento && objeto != o) cboDeptoNacimiento_LostFocus();
        else if (o == cboCiudadNacimiento && objeto != o) cboCiudadNacimiento_LostFocus();
        break;
    }
    case QEvent::FocusIn:
        if (o == dtpNacimiento) dtpNacimiento_GotFocus();
        else if (o == txtNombre) txtNombre->selectAll();
        else if (auto* t = qobject_cast<QLineEdit*>(o)) {
            // The dates show in the short form while they are edited.
            if (o != txtAsociacion) SeleccionarTextoFecha(t);
            else t->selectAll();
        }
        break;
    case QEvent::MouseButtonPress:
        if (o == txtRazaMadre) txtRazaMadre_Click();
        else if (o == txtRazaPadre) txtRazaPadre_Click();
        break;
    case QEvent::MouseButtonRelease:
        if (o == lblMadre) lblMadre_Click();
        break;
    case QEvent::MouseButtonDblClick:
        if (o == txtCriaParto) txtCriaParto_DblClick();
        else if (o == lblPadre) lblPadre_DblClick();
        break;
    case QEvent::KeyRelease:
        if (o == cboIdentifica_) cboIdentifica_KeyUp(static_cast<QKeyEvent*>(evento)->key());
        break;
    default: break;
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmAnimal::mousePressEvent(QMouseEvent* evento) {
    QWidget::mousePressEvent(evento);
    Form_Click();
}

void frmAnimal::closeEvent(QCloseEvent* evento) {
    // Unloading asks nothing; only "Cancelar" asks about unsaved edits.
    for (grid::DataGrid* g : {&grdDatos, &grdLocaliza, &grdAlturaSacro, &grdCojeras, &grdMastitis}) g->unbind();
    QWidget::closeEvent(evento);
}

db::Database& frmAnimal::base() const { return BaseFinca(); }

qint32 frmAnimal::numeroFicha() const { return NumeroDeTexto(txtNumero->text()); }

int frmAnimal::rol() const { return g_iRol; }

CAnimal& frmAnimal::animal() {
    if (!animal_) animal_ = std::make_unique<CAnimal>();
    return *animal_;
}

void frmAnimal::panelAlFrente(int panel) { pilaHistoria->setCurrentWidget(picHistoria[panel]); }

// ---- Load, cancel, background click ------------------------------------------------------------

void frmAnimal::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    cargando_ = true;
    if (g_iTipoDispositivo == 2)
        for (grid::DataGrid* g : {&grdAlturaSacro, &grdDatos, &grdEditar, &grdLocaliza, &grdMastitis})
            basFunciones::ModificarDisenoGrid(*g);
    p.paso = 2;
    if (g_frmPrincipal) move(QPoint(std::max(0, (g_frmPrincipal->width() - width()) / 2), 200 / 15));
    m_vFechaSalidaAnterior = QDate();
    m_bFechaNacimientoModificada = false;
    m_bMensajeMostrado = false;
    g_iTipoIdentificacion = 2;
    p.paso = 3;
    LeeIdentificaciones();
    if (cboIdentifica_->count() > 0) cboIdentifica_->setCurrentIndex(0);
    p.paso = 4;
    if (g_bAbrirFichaEnAnimal) {
        p.ejecutar([&] {
            for (int i = 0; i < cboIdentifica_->count(); ++i)
                if (cboIdentifica_->itemData(i).toLongLong() == g_lIDAnimalActual) {
                    cboIdentifica_->setCurrentIndex(i);
                    break;
                }
        });
        g_bAbrirFichaEnAnimal = false;
    }
    // The open chart windows of an earlier load are not found again.
    NuevaColeccionGraficos();
    cargando_ = false;
    p.paso = 5;
    cboIdentifica_LostFocus();
}

void frmAnimal::PrepararNuevoAnimal() {
    bAnimalNuevo = true;
    txtNumeroParto->setReadOnly(false);
    dtFechaParto->setEnabled(true);
}

void frmAnimal::Form_Click() {
    if (tabHistoria->count() > 0) SeleccionarTab(0);
}

void frmAnimal::cmdCancelar_Click() {
    Procedimiento p(QStringLiteral("cmdCancelar_Click"), kObjeto);
    p.paso = 1;
    if (g_bFichaModificada) {
        if (ui::msgBox(QStringLiteral("Desea perder las modificaciones realizadas."), ui::vbYesNo) != ui::vbYes) return;
        g_bFichaModificada = false;
    }
    basFunciones::descargarFormulario(this);
}

void frmAnimal::cmdCapturarMicrochip_Click() {
    // Only one window reads the tag reader at a time.
    if (g_frmPrincipal) {
        QVariant cerradas = true;
        ventanas::invocar(g_frmPrincipal, "CerrarFormasMicrochip", {}, &cerradas);
        if (!cerradas.toBool()) return;
    }
    frmMicrochipCaptura captura(this);
    captura.mostrarModal();
    if (!captura.bolAceptar) return;
    if (!captura.m_SerialCode.isEmpty()) {
        txtMicrochip->setText(captura.m_SerialCode);
        g_bFichaModificada = true;
    } else if (ui::msgBox(QStringLiteral("¿Desea dejar en blanco el microchip de animal?"), ui::vbYesNo) == ui::vbYes) {
        txtMicrochip->clear();
        g_bFichaModificada = true;
    }
}

void frmAnimal::MostrarListadoEpdAcc() {
    // The individual EPD/ACC listing needs the genetic values and the listings engine's 107.
    ventanas::NoDisponible();
}

// ---- The data-entry window beside the card -----------------------------------------------------

void frmAnimal::DimensionarFrmDatos(int top, int left, int width, int height) {
    Procedimiento p(QStringLiteral("DimensionarFrmDatos"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        QWidget* datos = basFunciones::formularioCargado(QStringLiteral("frmDatos"));
        if (!datos) return;
        QWidget* marco = datos;
        for (QWidget* w = datos; w; w = w->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(w)) marco = w;
        QWidget* propio = this;
        for (QWidget* w = this; w; w = w->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(w)) propio = w;
        const QPoint origen = propio->pos();
        marco->setGeometry(origen.x() + twipsAPixeles(left), origen.y() + twipsAPixeles(top), twipsAPixeles(width),
                           twipsAPixeles(height));
    });
}

void frmAnimal::abrirDatos(const char* lanzador, int top, int left, int width, int height) {
    Procedimiento p(QStringLiteral("abrirDatos"), kObjeto);
    p.paso = 1;
    // The ribbon's launcher of the kind, by its name, on the main window.
    bool ok = false;
    p.ejecutar([&] { ok = g_frmPrincipal && ventanas::invocar(g_frmPrincipal, lanzador); });
    if (ok) DimensionarFrmDatos(top, left, width, height);
}

void frmAnimal::cmdCondicionesCorporales_Click() { abrirDatos("mnuDaProdCondCorp_Click", 3950, 4000, 6000, 4000); }
void frmAnimal::cmdControlLechero_Click() { abrirDatos("mnuDaProdContLech_Click", 3950, 4000, 12000, 4000); }
void frmAnimal::cmdPesajes_Click() { abrirDatos("mnuDaProdPeso_Click", 3950, 4000, 9000, 4000); }
void frmAnimal::cmdSecados_Click() { abrirDatos("mnuDaProdSec_Click", 3950, 4000, 10000, 4000); }
void frmAnimal::cmdServicios_Click() { abrirDatos("mnuDaReprodCalSer_Click", 2750, 400, 10000, 4000); }
void frmAnimal::cmdPalpaciones_Click() { abrirDatos("mnuDaReprodPalp_Click", 3350, 400, 17300, 4000); }
void frmAnimal::cmdPartos_Click() { abrirDatos("mnuDaReprodPart_Click", 4050, 400, 14000, 4000); }
void frmAnimal::cmdDestete_Click() { abrirDatos("mnuDaProdDest_Click", 1900, 500, 10500, 4000); }
void frmAnimal::cmdDesteteCrear_Click() { abrirDatos("mnuDaProdDest_Click", 5600, 5400, 10000, 4000); }
void frmAnimal::cmdDatosMastitis_Click() { abrirDatos("mnuDaSaludMast_Click", 1000, 500, 10500, 4000); }
void frmAnimal::cmdDatosPreventiva_Click() { abrirDatos("mnuDaSaludPrev_Click", 3000, 500, 10500, 4000); }
void frmAnimal::cmdDatosCurativa_Click() { abrirDatos("mnuDaSaludCur_Click", 3000, 500, 10500, 4000); }
void frmAnimal::cmdDatosCojeras_Click() { abrirDatos("mnuDaSaludCojeras_Click", 5000, 500, 10500, 4000); }

void frmAnimal::cmdGrupos_Click() {
    if (IDAnimalSeleccionado() == 0) return;
    // The groups and traceability windows are the herd's, above this folder's: by name.
    ventanas::abrirCon(QStringLiteral("frmGridGrupos"), {cboIdentifica_->currentText()});
}

void frmAnimal::cmdTrazabilidad_Click() {
    if (IDAnimalSeleccionado() == 0) return;
    ventanas::abrirCon(QStringLiteral("frmTrazabilidad"), {cboIdentifica_->currentText()});
}

void frmAnimal::cmdValor_Click() {
    if (IDAnimalSeleccionado() == 0) return;
    ventanas::abrirCon(QStringLiteral("frmValorActual"), {numeroFicha(), conv::isoDate(dtpIngresoGranja->date())});
}
