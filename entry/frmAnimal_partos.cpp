// The calving panel of the card (picHistoria(5)): its controls and its loader, a thin copy of
// what partos::CargarDatosParto works out.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/RegistroVentanas.h"
#include "comun/Globales.h"
#include "entry/EdicionParto.h"
#include "entry/PanelParto.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;

namespace {

QLineEdit* soloLectura(QWidget* padre, const char* nombre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromUtf8(nombre));
    t->setReadOnly(true);
    return t;
}
QComboBox* listaPanel(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    QFont f = c->font();
    f.setFamily(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    c->setFont(f);  // the lines are laid out by blank counts
    return c;
}
QLabel* rotulo(QWidget* padre, const QString& texto, const char* nombre = nullptr) {
    auto* l = new QLabel(texto, padre);
    if (nombre) l->setObjectName(QString::fromUtf8(nombre));
    return l;
}
QGroupBox* marco(QWidget* padre, const QString& titulo, const char* nombre) {
    auto* g = new QGroupBox(titulo, padre);
    g->setObjectName(QString::fromUtf8(nombre));
    return g;
}
QPushButton* botonPanel(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}
// A picture beside a list; its click drops the list down.
QToolButton* imagenLista(QWidget* padre, const char* nombre) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setArrowType(Qt::DownArrow);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
// A list with its picture at the right.
QHBoxLayout* conImagen(QComboBox* lista, QToolButton* imagen) {
    auto* h = new QHBoxLayout;
    h->setSpacing(0);
    h->addWidget(lista, 1);
    h->addWidget(imagen);
    return h;
}

// The panel's keys and double-clicks, handed to the card's handlers.
class FiltroPanelParto : public QObject {
public:
    explicit FiltroPanelParto(frmAnimal* f) : QObject(f), f_(f) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2)
            f_->PanelParto_KeyUp(w, 113);
        else if (w && e->type() == QEvent::MouseButtonDblClick)
            f_->PanelParto_DblClick(w);
        return false;
    }

private:
    frmAnimal* f_;
};

void llenar(QComboBox* c, const std::vector<partos::Linea>& lineas) {
    QSignalBlocker b(c);
    c->clear();
    for (const auto& l : lineas) c->addItem(l.texto, l.item);
    if (c->count() > 0) c->setCurrentIndex(0);
}

}  // namespace

void frmAnimal::construirPanelParto() {
    QWidget* p = picHistoria[5];
    auto* pc = new QGridLayout(p);

    fraDatosParto = marco(p, QString(), "fraDatosParto");
    auto* dp = new QGridLayout(fraDatosParto);
    txtFechaParto = soloLectura(fraDatosParto, "txtFechaParto");
    LabelPartoAnterior = rotulo(fraDatosParto, QStringLiteral("Fecha parto anterior"), "LabelPartoAnterior");
    txtFechaPartoAnterior = soloLectura(fraDatosParto, "txtFechaPartoAnterior");
    txtInterparto = soloLectura(fraDatosParto, "txtInterparto");
    txtTipoParto = soloLectura(fraDatosParto, "txtTipoParto");
    dp->addWidget(rotulo(fraDatosParto, QStringLiteral("Fecha parto")), 0, 0);
    dp->addWidget(txtFechaParto, 1, 0);
    dp->addWidget(LabelPartoAnterior, 0, 1);
    dp->addWidget(txtFechaPartoAnterior, 1, 1);
    dp->addWidget(rotulo(fraDatosParto, QStringLiteral("Interparto")), 0, 2);
    dp->addWidget(txtInterparto, 1, 2);
    dp->addWidget(rotulo(fraDatosParto, QStringLiteral("Tipo Parto")), 0, 3);
    dp->addWidget(txtTipoParto, 1, 3);

    fraCria = marco(p, QStringLiteral("Cría"), "fraCria");
    auto* cr = new QGridLayout(fraCria);
    lblCria = rotulo(fraCria, QStringLiteral("Identificación"), "lblCria");
    txtCriaParto = soloLectura(fraCria, "txtCriaParto");
    cboCriaParto = listaPanel(fraCria, "cboCriaParto");
    cboCriaParto->hide();
    txtSexoParto = soloLectura(fraCria, "txtSexoParto");
    txtPesoNacimientoCria = soloLectura(fraCria, "txtPesoNacimientoCria");
    cboCriaPeso = listaPanel(fraCria, "cboCriaPeso");
    imgCboCriaParto = imagenLista(fraCria, "imgCboCriaParto");
    imgCboCriaPeso = imagenLista(fraCria, "imgCboCriaPeso");
    cr->addWidget(lblCria, 0, 0);
    cr->addWidget(txtCriaParto, 1, 0);
    cr->addLayout(conImagen(cboCriaParto, imgCboCriaParto), 1, 0);
    cr->addWidget(rotulo(fraCria, QStringLiteral("Sexo")), 0, 1);
    cr->addWidget(txtSexoParto, 1, 1);
    cr->addWidget(rotulo(fraCria, QStringLiteral("Peso al Nacer")), 0, 2);
    cr->addWidget(txtPesoNacimientoCria, 1, 2);
    auto* cpl = new QHBoxLayout;
    for (const char* t : {"Fecha", "Peso", "Gan. diaria"}) cpl->addWidget(rotulo(fraCria, QString::fromUtf8(t)));
    cr->addLayout(cpl, 2, 0, 1, 3);
    cr->addLayout(conImagen(cboCriaPeso, imgCboCriaPeso), 3, 0, 1, 3);
    cmdCriaGrafPeso = botonPanel(fraCria, "cmdCriaGrafPeso", QStringLiteral("Graf. Peso"));
    cr->addWidget(cmdCriaGrafPeso, 4, 2);
    cmdDestete = botonPanel(fraCria, "cmdDestete", QStringLiteral("..."));
    cr->addWidget(cmdDestete, 4, 0);

    fraReproduccion = marco(p, QStringLiteral("Reproducción"), "fraReproduccion");
    auto* rp = new QGridLayout(fraReproduccion);
    cboServicioParto = listaPanel(fraReproduccion, "cboServicioParto");
    txtTransferenciaEmbrion = soloLectura(fraReproduccion, "txtTransferenciaEmbrion");
    txtMadreGenetica = soloLectura(fraReproduccion, "txtMadreGenetica");
    cboPalpacionParto = listaPanel(fraReproduccion, "cboPalpacionParto");
    txtFechaEsperada = soloLectura(fraReproduccion, "txtFechaEsperada");
    txtPalpServ = soloLectura(fraReproduccion, "txtPalpServ");
    cboAbortos = listaPanel(fraReproduccion, "cboAbortos");
    txtDiasAbiertos = soloLectura(fraReproduccion, "txtDiasAbiertos");
    auto encabezados = [&](std::initializer_list<std::pair<const char*, const char*>> r) {
        auto* h = new QHBoxLayout;
        for (auto [nombre, texto] : r) h->addWidget(rotulo(fraReproduccion, QString::fromUtf8(texto), nombre));
        return h;
    };
    rp->addLayout(encabezados({{"lblServicios", "Servicios"}, {"lblToro", "Toro"}, {"lblRaza", "Raza"},
                               {"lblResponsable", "Responsable"}}),
                  0, 0, 1, 4);
    imgCboServicioParto = imagenLista(fraReproduccion, "imgCboServicioParto");
    imgCboPalpacionParto = imagenLista(fraReproduccion, "imgCboPalpacionParto");
    imgCboAbortos = imagenLista(fraReproduccion, "imgCboAbortos");
    rp->addLayout(conImagen(cboServicioParto, imgCboServicioParto), 1, 0, 1, 4);
    rp->addWidget(rotulo(fraReproduccion, QStringLiteral("Embrión")), 2, 0);
    rp->addWidget(txtTransferenciaEmbrion, 2, 1);
    rp->addWidget(rotulo(fraReproduccion, QStringLiteral("Madre Genética")), 2, 2);
    rp->addWidget(txtMadreGenetica, 2, 3);
    rp->addLayout(encabezados({{"lblPalpacion", "Palpación"}, {"lblDiasGestacion", "Días gest."},
                               {"lblOvarioDer", "Ov.Der."}, {"lblOvarioIzq", "Ov.Izq."}, {"lblUtero", "Utero"},
                               {"lblSecrecion", "Secreción"}, {"lblTratamiento", "Tratamiento"}}),
                  3, 0, 1, 4);
    rp->addLayout(conImagen(cboPalpacionParto, imgCboPalpacionParto), 4, 0, 1, 4);
    rp->addWidget(rotulo(fraReproduccion, QStringLiteral("Parto esperado:")), 5, 0);
    rp->addWidget(txtFechaEsperada, 5, 1);
    rp->addWidget(rotulo(fraReproduccion, QStringLiteral("Serv/palp")), 5, 2);
    rp->addWidget(txtPalpServ, 5, 3);
    rp->addLayout(encabezados({{"lblAbortos", "Abortos"}, {"lblObservaciones", "Observaciones"}}), 6, 0, 1, 4);
    rp->addLayout(conImagen(cboAbortos, imgCboAbortos), 7, 0, 1, 4);
    rp->addWidget(rotulo(fraReproduccion, QStringLiteral("Días Abiertos")), 8, 0);
    rp->addWidget(txtDiasAbiertos, 8, 1);
    cmdGrafReproduccion = botonPanel(fraReproduccion, "cmdGrafReproduccion", QStringLiteral("Graf. Rep."));
    rp->addWidget(cmdGrafReproduccion, 8, 3);

    fraLeche = marco(p, QStringLiteral("Producción lechera"), "fraLeche");
    auto* lc = new QGridLayout(fraLeche);
    cboLeche = listaPanel(fraLeche, "cboLeche");
    txtOrdeno = soloLectura(fraLeche, "txtOrdeño");
    txtSecado = soloLectura(fraLeche, "txtSecado");
    txtDuracion = soloLectura(fraLeche, "txtDuracion");
    txtLitros = soloLectura(fraLeche, "txtLitros");
    txtPromedio = soloLectura(fraLeche, "txtPromedio");
    txtProduccion305Dias = soloLectura(fraLeche, "txtProduccion305Dias");
    txtPromedio305Dias = soloLectura(fraLeche, "txtPromedio305Dias");
    lc->addWidget(rotulo(fraLeche, QStringLiteral("    Controles lecheros:"), "lblControlesLecheros"), 0, 0);
    imgCboLeche = imagenLista(fraLeche, "imgCboLeche");
    cmdControlLechero = botonPanel(fraLeche, "cmdControlLechero", QStringLiteral("..."));
    auto* hl = conImagen(cboLeche, imgCboLeche);
    hl->addWidget(cmdControlLechero);
    lc->addLayout(hl, 0, 1, 1, 3);
    int fl = 1;
    for (auto [texto, caja] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
             {"1er ordeño", txtOrdeno},
             {"Secado", txtSecado},
             {"Días lact.", txtDuracion},
             {"Produc. Lactancia", txtLitros},
             {"Promed. Dia/Lact.", txtPromedio},
             {"Produc. 305 días", txtProduccion305Dias},
             {"Promed. 305 días", txtPromedio305Dias}}) {
        QLabel* l = rotulo(fraLeche, QString::fromUtf8(texto));
        if (caja == txtSecado) l->setObjectName(QStringLiteral("lblSecado"));
        lc->addWidget(l, fl / 2 + 1, (fl % 2) * 2);
        lc->addWidget(caja, fl / 2 + 1, (fl % 2) * 2 + 1);
        ++fl;
    }

    cmdGrafLeche = botonPanel(fraLeche, "cmdGrafLeche", QStringLiteral("Curvas"));
    cmdGrafLecheActual = botonPanel(fraLeche, "cmdGrafLecheActual", QStringLiteral("Curva"));
    cmdGrafDispersionLeche = botonPanel(fraLeche, "cmdGrafDispersionLeche", QStringLiteral("Puntos"));
    cmdGraficaTOrdeno = botonPanel(fraLeche, "cmdGraficaTOrdeno", QStringLiteral("Tiem. Ord."));
    cmdGraficaAlimento = botonPanel(fraLeche, "cmdGraficaAlimento", QStringLiteral("Alimento"));
    cmdGrafPersistencia = botonPanel(fraLeche, "cmdGrafPersistencia", QStringLiteral("Persist."));
    {
        auto* gl = new QHBoxLayout;
        for (QPushButton* b : {cmdGrafLecheActual, cmdGrafLeche, cmdGrafDispersionLeche, cmdGraficaTOrdeno, cmdGraficaAlimento, cmdGrafPersistencia})
            gl->addWidget(b);
        lc->addLayout(gl, 6, 0, 1, 4);
    }

    fraPesos = marco(p, QStringLiteral("Pesajes y condiciones corporales"), "fraPesos");
    auto* ps = new QGridLayout(fraPesos);
    cboPeso = listaPanel(fraPesos, "cboPeso");
    cboCondicion = listaPanel(fraPesos, "cboCondicion");
    auto* hp = new QHBoxLayout;
    hp->addWidget(rotulo(fraPesos, QStringLiteral("Fecha"), "lblFechaPesaje"));
    hp->addWidget(rotulo(fraPesos, QStringLiteral("Peso"), "lblPeso"));
    hp->addWidget(rotulo(fraPesos, QStringLiteral("Gan. diaria"), "lblGananciaDiaria"));
    ps->addLayout(hp, 0, 0);
    imgCboPeso = imagenLista(fraPesos, "imgCboPeso");
    imgCboCondicion = imagenLista(fraPesos, "imgCboCondicion");
    ps->addLayout(conImagen(cboPeso, imgCboPeso), 1, 0);
    auto* hc = new QHBoxLayout;
    hc->addWidget(rotulo(fraPesos, QStringLiteral("Fecha"), "lblFechaCondicionCorp"));
    hc->addWidget(rotulo(fraPesos, QStringLiteral("Condición corporal"), "lblCondicionCorp"));
    ps->addLayout(hc, 0, 1);
    ps->addLayout(conImagen(cboCondicion, imgCboCondicion), 1, 1);
    cmdGrafPeso = botonPanel(fraPesos, "cmdGrafPeso", QStringLiteral("Graf. Peso"));
    ps->addWidget(cmdGrafPeso, 2, 0);
    cmdGrafCondicion = botonPanel(fraPesos, "cmdGrafCondicion", QStringLiteral("Graf. C.C."));
    cmdCondicionesCorporales = botonPanel(fraPesos, "cmdCondicionesCorporales", QStringLiteral("..."));
    {
        auto* hcc = new QHBoxLayout;
        hcc->addWidget(cmdGrafCondicion);
        hcc->addWidget(cmdCondicionesCorporales);
        ps->addLayout(hcc, 2, 1);
    }

    cmdServicios = botonPanel(p, "cmdServicios", QStringLiteral("Servicios ..."));
    cmdPalpaciones = botonPanel(p, "cmdPalpaciones", QStringLiteral("Palpaciones ..."));
    cmdPartos = botonPanel(p, "cmdPartos", QStringLiteral("Partos ..."));
    cmdSecados = botonPanel(p, "cmdSecados", QStringLiteral("Secados ..."));
    cmdPesajes = botonPanel(p, "cmdPesajes", QStringLiteral("Pesajes ..."));
    cmdBorrar = botonPanel(p, "cmdBorrar", QStringLiteral("Borrar Parto ..."));

    pc->addWidget(fraDatosParto, 0, 0, 1, 2);
    pc->addWidget(fraCria, 1, 0);
    pc->addWidget(fraPesos, 1, 1);
    pc->addWidget(fraReproduccion, 2, 0, 1, 2);
    pc->addWidget(fraLeche, 3, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    for (QPushButton* x : {cmdServicios, cmdPalpaciones, cmdPartos, cmdSecados, cmdPesajes, cmdBorrar})
        botones->addWidget(x);
    pc->addLayout(botones, 4, 0, 1, 2);
    pc->setRowStretch(5, 1);
    connect(cmdBorrar, &QPushButton::clicked, this, [this] { cmdBorrar_Click(); });
    for (QToolButton* b : {imgCboServicioParto, imgCboPalpacionParto, imgCboAbortos, imgCboLeche, imgCboPeso,
                           imgCboCondicion, imgCboCriaPeso, imgCboCriaParto})
        connect(b, &QToolButton::clicked, this, [this, b] { imgCbo_Click(b); });
    connect(cmdGrafPeso, &QPushButton::clicked, this, [this] { cmdGrafPeso_Click(); });
    connect(cmdGrafCondicion, &QPushButton::clicked, this, [this] { cmdGrafCondicion_Click(); });
    connect(cmdGrafLeche, &QPushButton::clicked, this, [this] { cmdGrafLeche_Click(); });
    connect(cmdGrafLecheActual, &QPushButton::clicked, this, [this] { cmdGrafLecheActual_Click(); });
    connect(cmdGrafDispersionLeche, &QPushButton::clicked, this, [this] { cmdGrafDispersionLeche_Click(); });
    connect(cmdGraficaTOrdeno, &QPushButton::clicked, this, [this] { cmdGraficaTOrdeno_Click(); });
    connect(cmdGraficaAlimento, &QPushButton::clicked, this, [this] { cmdGraficaAlimento_Click(); });
    connect(cmdGrafPersistencia, &QPushButton::clicked, this, [this] { cmdGrafPersistencia_Click(); });
    connect(cmdGrafReproduccion, &QPushButton::clicked, this, [this] { GraficaReproduccion(); });
    connect(cmdGrafSalud, &QPushButton::clicked, this, [this] { cmdGrafSalud_Click(); });
    connect(cmdCriaGrafPeso, &QPushButton::clicked, this, [this] { cmdCriaGrafPeso_Click(); });
    connect(cboCriaParto, qOverload<int>(&QComboBox::activated), this, [this] { cboCriaParto_Click(); });
    auto* filtro = new FiltroPanelParto(this);
    for (QWidget* w : {static_cast<QWidget*>(cboServicioParto), static_cast<QWidget*>(cboPalpacionParto),
                       static_cast<QWidget*>(cboAbortos), static_cast<QWidget*>(cboLeche), static_cast<QWidget*>(txtSecado),
                       static_cast<QWidget*>(cboPeso), static_cast<QWidget*>(cboCondicion), static_cast<QWidget*>(lblCria)})
        w->installEventFilter(filtro);
    for (QLabel* l : p->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl"))) l->installEventFilter(filtro);
    for (QLabel* l : fraLeche->findChildren<QLabel*>()) l->installEventFilter(filtro);
}

bool frmAnimal::ValidarBorrarParto(int numeroParto) {
    Procedimiento p(QStringLiteral("ValidarBorrarParto"), kObjeto);
    p.paso = 1;
    bool resultado = true;
    p.ejecutar([&] { resultado = partos::ValidarBorrarParto(base(), IDAnimalSeleccionado(), numeroParto); });
    return resultado;
}

void frmAnimal::CargarDatosParto(int numeroParto) {
    Procedimiento p(QStringLiteral("CargarDatosParto"), kObjeto);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    if (cmdApply->text() == QLatin1String("C&errar")) cmdApply->setText(QStringLiteral("Aplicar"));
    txtFechaPartoAnterior->clear();

    p.paso = 1;
    partos::DatosParto d;
    if (!p.ejecutar([&] {
            d = partos::CargarDatosParto(base(), IDAnimalSeleccionado(), numeroParto, dtpNacimiento->date());
        }))
        return;

    p.paso = 2;
    fraDatosParto->setVisible(d.marcosParto);
    fraLeche->setVisible(d.marcosParto);
    if (d.marcosParto) {
        txtFechaParto->setText(d.fechaParto);
        txtTipoParto->setText(d.tipoParto);
        LabelPartoAnterior->setText(d.etiquetaAnterior);
        txtFechaPartoAnterior->setText(d.fechaPartoAnterior);
        txtInterparto->setText(d.interparto);
    }
    txtCriaParto->setText(d.criaParto);
    txtCriaParto->setProperty("tag", d.criaParto.isEmpty() ? QString() : QString::number(d.idCria));
    txtSexoParto->setText(d.sexoParto);
    txtPesoNacimientoCria->setText(d.pesoNacimiento);
    llenar(cboCriaPeso, d.criaPeso);
    if (d.gemelos) {
        CargarComboCriaParto(d.nombreCria, d.idCria1, d.nombreCria2, d.idCria2);
        QSignalBlocker b(cboCriaParto);
        cboCriaParto->setCurrentIndex(0);
    } else {
        cboCriaParto->hide();
    }

    p.paso = 3;
    // The card's locks (a technician's role, events closed to the user) keep the button off.
    const bool bloqueado = RolTecnicoLMBN(g_iRol) || !cmdServicios->isEnabled();
    cmdBorrar->setEnabled(d.borrarHabilitado && !bloqueado);

    p.paso = 4;
    llenar(cboServicioParto, d.servicios);
    txtTransferenciaEmbrion->setText(d.transferencia);
    txtMadreGenetica->setText(d.madreGenetica);
    llenar(cboPalpacionParto, d.palpaciones);
    txtFechaEsperada->setText(d.fechaEsperada);
    txtPalpServ->setText(d.palpServ);
    llenar(cboAbortos, d.abortos);
    llenar(cboPeso, d.peso);
    llenar(cboCondicion, d.condicion);

    p.paso = 5;
    llenar(cboLeche, d.leche);
    txtOrdeno->setText(d.ordeno);
    txtSecado->setText(d.secado);
    txtDuracion->setText(d.duracion);
    txtLitros->setText(d.litros);
    txtPromedio->setText(d.promedio);
    txtProduccion305Dias->setText(d.produccion305);
    txtPromedio305Dias->setText(d.promedio305);
    for (QLineEdit* t : {txtOrdeno, txtSecado, txtLitros, txtProduccion305Dias, txtPromedio, txtDuracion})
        t->setEnabled(false);
    txtProduccion305Dias->setEnabled(d.produccion305Habilitada);
    txtSecado->setEnabled(d.secadoHabilitado);
    if (d.diasAbiertos) txtDiasAbiertos->setText(*d.diasAbiertos);
}

void frmAnimal::cmdBorrar_Click() {
    const QString clave = ClaveSeleccionada();
    if (!clave.startsWith(QLatin1String("Parto"))) return;
    const int numeroParto = clave.mid(5, 2).toInt();
    const qint32 madre = IDAnimalSeleccionado();
    // The button's state is not trusted: the card's locks, an existing female and the
    // deletion rule are checked again here.
    if (madre == 0 || RolTecnicoLMBN(g_iRol) || !cmdServicios->isEnabled()) return;
    Procedimiento p(QStringLiteral("cmdBorrar_Click"), kObjeto);
    p.paso = 1;
    bool permitido = false;
    if (!p.ejecutar([&] {
            permitido = base().scalar(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ?"), {madre}).toInt() > 0 &&
                        !partos::BuscarVentana(base(), madre, numeroParto).siguiente.isValid() &&
                        partos::ValidarBorrarParto(base(), madre, numeroParto);
        }))
        return;
    if (!permitido) {
        cmdBorrar->setEnabled(false);
        return;
    }
    if (ui::msgBox(QStringLiteral("Al borrar este parto se borra toda la información asociada. Desea continuar ?."),
                   ui::vbYesNo) != ui::vbYes)
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    p.paso = 2;
    bool borrado = false;
    if (!p.ejecutar([&] { borrado = partos::BorrarParto(g_dbFinca, madre, numeroParto); }) || !borrado) return;

    p.paso = 3;
    const int posicion = tabHistoria->currentIndex();
    QuitarTab(posicion);
    if (posicion > 0) SeleccionarTab(posicion - 1);

    p.paso = 4;
    LeeIdentificaciones();
    const qint32 numero = NumeroDeTexto(txtNumero->text());
    QComboBox* selector = findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    if (selector) {
        QSignalBlocker b(selector);
        selector->setCurrentIndex(selector->findData(numero));
    }
}

// ---- Openers -------------------------------------------------------------------------------

void frmAnimal::AbrirEdicionParto(const QString& clase) {
    const QString clave = ClaveSeleccionada();
    if (!clave.startsWith(QLatin1String("Parto"))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    EditarDatos(clase, clave.mid(5, 2).toInt(), IDAnimalSeleccionado());
}

void frmAnimal::EditarServicios() { AbrirEdicionParto(QStringLiteral("Servicios")); }
void frmAnimal::EditarPalpaciones() { AbrirEdicionParto(QStringLiteral("Palpaciones")); }
void frmAnimal::EditarControlesLecheros() { AbrirEdicionParto(QStringLiteral("Leche")); }
void frmAnimal::EditarSecados() { AbrirEdicionParto(QStringLiteral("Secado")); }

void frmAnimal::PanelParto_KeyUp(QWidget* control, int tecla) {
    if (tecla != 113) return;
    if (control == cboServicioParto) EditarServicios();
    else if (control == cboPalpacionParto) EditarPalpaciones();
    else if (control == cboAbortos) AbrirEdicionParto(QStringLiteral("Abortos"));
    else if (control == cboLeche) EditarControlesLecheros();
    else if (control == txtSecado) EditarSecados();
    else if (control == cboPeso) AbrirEdicionParto(QStringLiteral("Peso"));
    else if (control == cboCondicion) AbrirEdicionParto(QStringLiteral("Condicion"));
}

void frmAnimal::PanelParto_DblClick(QWidget* etiqueta) {
    const QString n = etiqueta->objectName();
    auto es = [&](std::initializer_list<const char*> nombres) {
        for (const char* x : nombres)
            if (n == QLatin1String(x)) return true;
        return false;
    };
    if (es({"lblServicios", "lblToro", "lblRaza", "lblResponsable"})) EditarServicios();
    else if (es({"lblPalpacion", "lblDiasGestacion", "lblOvarioDer", "lblOvarioIzq", "lblUtero", "lblSecrecion",
                 "lblTratamiento"}))
        EditarPalpaciones();
    else if (es({"lblAbortos", "lblObservaciones"})) AbrirEdicionParto(QStringLiteral("Abortos"));
    else if (es({"lblControlesLecheros"})) EditarControlesLecheros();
    else if (es({"lblSecado"})) EditarSecados();
    else if (es({"lblPeso", "lblFechaPesaje", "lblGananciaDiaria"})) AbrirEdicionParto(QStringLiteral("Peso"));
    else if (es({"lblCondicionCorp", "lblFechaCondicionCorp"})) AbrirEdicionParto(QStringLiteral("Condicion"));
    else if (es({"lblCria"})) lblCria_DblClick();
}

void frmAnimal::cboCriaParto_Click() {
    Procedimiento p(QStringLiteral("cboCriaParto_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila = base().firstRow(QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"),
                                          {cboCriaParto->currentData()});
        if (!fila) txtSexoParto->clear();
        else txtSexoParto->setText(conv::toInt(fila->value(QStringLiteral("Sexo"))) != 0 ? QStringLiteral("Hembra")
                                                                                          : QStringLiteral("Macho"));
    });
}

void frmAnimal::lblCria_DblClick() {
    const QString clave = ClaveSeleccionada();
    if (!clave.startsWith(QLatin1String("Parto"))) return;
    if (txtCriaParto->text().isEmpty() && cboCriaParto->isHidden()) {
        // A calving without a calf: the animals born on its day, when it has one.
        const QDate fecha = partos::BuscarVentana(base(), IDAnimalSeleccionado(), clave.mid(5, 2).toInt()).fecha;
        if (fecha.isValid()) MostrarCriasCandidatas(fecha);
        return;
    }
    const QString nombre = cboCriaParto->isVisible() ? cboCriaParto->currentText() : txtCriaParto->text();
    const qint32 id = conv::toInt(base().scalar(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ?"), {nombre}));
    if (id == 0) return;
    if (!MostrarAnimal(id)) {
        LeeIdentificaciones();
        MostrarAnimal(id);
    }
}

void frmAnimal::imgCbo_Click(QToolButton* imagen) {
    const std::pair<QToolButton*, QComboBox*> pares[] = {
        {imgCboServicioParto, cboServicioParto}, {imgCboPalpacionParto, cboPalpacionParto},
        {imgCboAbortos, cboAbortos},             {imgCboLeche, cboLeche},
        {imgCboPeso, cboPeso},                   {imgCboCondicion, cboCondicion},
        {imgCboCriaPeso, cboCriaPeso},           {imgCboCriaParto, cboCriaParto}};
    for (const auto& [img, lista] : pares) {
        if (img != imagen) continue;
        // The twin list is there only for twins recorded in one row.
        if (lista == cboCriaParto && cboCriaParto->isHidden()) return;
        lista->setFocus();
        lista->showPopup();
        return;
    }
}

void frmAnimal::MostrarCriasCandidatas(const QDate& fecha) {
    // The tab is read before the modal window: the card may reload while it is open.
    const int numeroParto = ClaveSeleccionada().mid(5, 2).toInt();
    ventanas::abrirCon(QStringLiteral("frmCriasCandidatas"), {IDAnimalSeleccionado(), fecha});
    CargarDatosParto(numeroParto);
}
