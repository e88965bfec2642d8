#include "entry/frmAnimal.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSaveFile>
#include <QTabBar>
#include <QUrl>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/Graficos.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_fotos.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmDatos.h"
#include "entry/frmGraficasXY.h"
#include "herd/CCategoria.h"
#include "herd/basDatos_razas.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_catalogo.h"
#include "listings/basListados_pasos.h"
#include "listings/basListados_visor.h"
#include "platform/chart/chart.h"
#include "platform/chart/chartview.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "platform/web/html.h"
#include "platform/web/pageview.h"

namespace {

const QString kObjeto = QStringLiteral("frmAnimal");
const QString kSinControles = QStringLiteral("No hay controles registrados para este parto");

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    return b;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

// The chosen parent's IDAnimal; -1 when none is chosen.
qint32 padreElegido(const QComboBox* c) { return c->currentIndex() < 0 ? -1 : c->currentData().toInt(); }

}  // namespace

frmAnimal::frmAnimal(QWidget* parent) : QWidget(parent), cboIdentifica_(new QComboBox(this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Ficha del animal"));
    cboIdentifica_->setObjectName(QStringLiteral("cboIdentifica"));

    cmdGrupos = boton(this, "cmdGrupos", QStringLiteral("Grupos"));
    cmdTrazabilidad = boton(this, "cmdTrazabilidad", QStringLiteral("Trazabilidad"));
    cmdHijos = boton(this, "cmdHijos", QStringLiteral("Hijos"));
    cmdIdentifica = boton(this, "cmdIdentifica", QStringLiteral("Foto"));
    ComdHistoria = boton(this, "ComdHistoria", QStringLiteral("Historia"));
    cmdImpMicro = boton(this, "cmdImpMicro", QStringLiteral("Cod. Barras"));
    cmdValor = boton(this, "cmdValor", QStringLiteral("Valor"));
    txtNumero = caja(this, "txtNumero");
    txtNombre = caja(this, "txtNombre");
    txtColor = caja(this, "txtColor");
    txtCategoria = caja(this, "txtCategoria");
    txtCategoria->setReadOnly(true);
    cboPadre = new QComboBox(this);
    cboPadre->setObjectName(QStringLiteral("cboPadre"));
    cboMadre = new QComboBox(this);
    cboMadre->setObjectName(QStringLiteral("cboMadre"));
    cmdPadre = boton(this, "cmdPadre", QStringLiteral("..."));
    cmdMadre = boton(this, "cmdMadre", QStringLiteral("..."));
    txtRazaPadre = caja(this, "txtRazaPadre");
    txtRazaMadre = caja(this, "txtRazaMadre");
    txtRaza = caja(this, "txtRaza");
    cmdRaza = boton(this, "cmdRaza", QStringLiteral("..."));
    lblRazaGrado = etiqueta(this, "lblRazaGrado", QStringLiteral("Raza"));
    txtGrado = caja(this, "txtGrado");
    lblGradoPadre = etiqueta(this, "lblGradoPadre", QStringLiteral("Raza padre"));
    txtGradoPadre = caja(this, "txtGradoPadre");
    lblGradoMadre = etiqueta(this, "lblGradoMadre", QStringLiteral("Raza madre"));
    txtGradoMadre = caja(this, "txtGradoMadre");
    tabHistoria = new QTabBar(this);
    tabHistoria->setObjectName(QStringLiteral("tabHistoria"));
    cboLeche = new QComboBox(this);
    cboLeche->setObjectName(QStringLiteral("cboLeche"));
    cmdGrafLecheActual = boton(this, "cmdGrafLecheActual", QStringLiteral("Curva"));
    cmdServicios = boton(this, "cmdServicios", QStringLiteral("..."));
    cmdPalpaciones = boton(this, "cmdPalpaciones", QStringLiteral("..."));
    cmdPartos = boton(this, "cmdPartos", QStringLiteral("..."));
    cmdSecados = boton(this, "cmdSecados", QStringLiteral("..."));
    cmdPesajes = boton(this, "cmdPesajes", QStringLiteral("..."));

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(etiqueta(this, "lblIdentifica", QStringLiteral("Animal")));
    capa->addWidget(cboIdentifica_);
    auto* registro = new QGridLayout;
    int fila = 0;
    auto renglon = [&](const char* nombre, const QString& texto, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        registro->addWidget(etiqueta(this, nombre, texto), fila, 0);
        registro->addWidget(a, fila, 1);
        if (b) registro->addWidget(b, fila, 2);
        if (c) registro->addWidget(c, fila, 3);
        ++fila;
    };
    renglon("lblNumero", QStringLiteral("Número"), txtNumero);
    renglon("lblNombre", QStringLiteral("Nombre"), txtNombre);
    renglon("lblColor", QStringLiteral("Color"), txtColor);
    renglon("lblCategoria", QStringLiteral("Categoría"), txtCategoria);
    renglon("lblPadre", QStringLiteral("Padre"), cboPadre, cmdPadre, txtRazaPadre);
    renglon("lblMadre", QStringLiteral("Madre"), cboMadre, cmdMadre, txtRazaMadre);
    renglon("lblRaza", QStringLiteral("Composición racial"), txtRaza, cmdRaza);
    registro->addWidget(lblRazaGrado, fila, 0);
    registro->addWidget(txtGrado, fila++, 1);
    registro->addWidget(lblGradoPadre, fila, 0);
    registro->addWidget(txtGradoPadre, fila++, 1);
    registro->addWidget(lblGradoMadre, fila, 0);
    registro->addWidget(txtGradoMadre, fila++, 1);
    capa->addLayout(registro);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdGrupos, cmdTrazabilidad, cmdHijos, cmdIdentifica, ComdHistoria, cmdImpMicro, cmdValor})
        botones->addWidget(b);
    botones->addStretch();
    capa->addLayout(botones);
    capa->addWidget(tabHistoria);
    auto* parto = new QGridLayout;
    parto->addWidget(etiqueta(this, "lblReproduccion", QStringLiteral("Reproducción")), 0, 0);
    parto->addWidget(cmdServicios, 0, 1);
    parto->addWidget(cmdPalpaciones, 0, 2);
    parto->addWidget(cmdPartos, 0, 3);
    parto->addWidget(etiqueta(this, "lblProduccion", QStringLiteral("Producción lechera")), 1, 0);
    parto->addWidget(cboLeche, 1, 1, 1, 2);
    parto->addWidget(cmdGrafLecheActual, 1, 3);
    parto->addWidget(cmdSecados, 1, 4);
    parto->addWidget(etiqueta(this, "lblPesajes", QStringLiteral("Pesajes y condiciones corporales")), 2, 0);
    parto->addWidget(cmdPesajes, 2, 1);
    capa->addLayout(parto);
    capa->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(txtGrado), static_cast<QWidget*>(txtGradoPadre),
                       static_cast<QWidget*>(txtGradoMadre)})
        w->setVisible(false);

    connect(cmdGrupos, &QPushButton::clicked, this, [this] { cmdGrupos_Click(); });
    connect(cmdTrazabilidad, &QPushButton::clicked, this, [this] { cmdTrazabilidad_Click(); });
    connect(cmdHijos, &QPushButton::clicked, this, [this] { cmdHijos_Click(); });
    connect(cmdIdentifica, &QPushButton::clicked, this, [this] { cmdIdentifica_Click(); });
    connect(ComdHistoria, &QPushButton::clicked, this, [this] { ComdHistoria_Click(); });
    connect(cmdImpMicro, &QPushButton::clicked, this, [this] { cmdImpMicro_Click(); });
    connect(cmdValor, &QPushButton::clicked, this, [this] { cmdValor_Click(); });
    connect(cmdMadre, &QPushButton::clicked, this, [this] { cmdMadre_Click(); });
    connect(cmdPadre, &QPushButton::clicked, this, [this] { cmdPadre_Click(); });
    connect(cmdServicios, &QPushButton::clicked, this, [this] { cmdServicios_Click(); });
    connect(cmdPalpaciones, &QPushButton::clicked, this, [this] { cmdPalpaciones_Click(); });
    connect(cmdPartos, &QPushButton::clicked, this, [this] { cmdPartos_Click(); });
    connect(cmdSecados, &QPushButton::clicked, this, [this] { cmdSecados_Click(); });
    connect(cmdPesajes, &QPushButton::clicked, this, [this] { cmdPesajes_Click(); });
    connect(cmdGrafLecheActual, &QPushButton::clicked, this, [this] { cmdGrafLecheActual_Click(); });
    connect(cmdRaza, &QPushButton::clicked, this, [this] { cmdRaza_Click(); });
    connect(cboIdentifica_, &QComboBox::activated, this, [this] { CargarAnimal(); });
    connect(tabHistoria, &QTabBar::tabBarClicked, this, [this](int i) {
        tabHistoria->setCurrentIndex(i);
        CargarDatosParto();
    });
    Form_Load();
}

void frmAnimal::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    corv::g_iTipoIdentificacion = 2;
    corv::NuevaColeccionGraficos();  // the open chart windows of an earlier load are not found again
    LeeIdentificaciones();
    p.paso = 2;
    if (corv::g_bAbrirFichaEnAnimal) {
        p.ejecutar([&] {
            for (int i = 0; i < cboIdentifica_->count(); ++i)
                if (cboIdentifica_->itemData(i).toLongLong() == corv::g_lIDAnimalActual) {
                    cboIdentifica_->setCurrentIndex(i);
                    break;
                }
        });
        corv::g_bAbrirFichaEnAnimal = false;
    }
    CargarAnimal();
}

void frmAnimal::LeeIdentificaciones() {
    corv::Procedimiento p(QStringLiteral("LeeIdentificaciones"), kObjeto);
    p.paso = 1;
    cboIdentifica_->clear();
    cboIdentifica_->addItem(QStringLiteral("(Nuevo)"), 0);
    cboPadre->clear();
    cboMadre->clear();
    if (!corv::fincaAbierta()) return;
    p.ejecutar([&] {
        const bool porNombre = corv::g_iTipoIdentificacion == 2;
        auto q = corv::g_dbFinca->query(
            porNombre ? QStringLiteral("SELECT IDAnimal, Nombre, Presente, Sexo FROM Animales ORDER BY Nombre")
                      : QStringLiteral("SELECT IDAnimal, Nombre, Presente, Sexo FROM Animales ORDER BY IDAnimal"));
        while (q.next()) {
            const QVariant id = q.value(QStringLiteral("IDAnimal"));
            QString texto = porNombre ? q.value(QStringLiteral("Nombre")).toString() : id.toString();
            const QVariant presente = q.value(QStringLiteral("Presente"));
            if (presente.isValid() && presente.toLongLong() == 0)
                texto = QStringLiteral("[") + texto + QStringLiteral("  NP]");
            cboIdentifica_->addItem(texto, corv::conv::toInt(id));
            // The parents' lists: the males and the females by name.
            const QVariant sexo = q.value(QStringLiteral("Sexo"));
            const QString nombre = q.value(QStringLiteral("Nombre")).toString();
            if (sexo.isValid() && corv::conv::toInt(sexo) != 0) cboMadre->addItem(nombre, corv::conv::toInt(id));
            else cboPadre->addItem(nombre, corv::conv::toInt(id));
        }
    });
}

qint32 frmAnimal::IDAnimalSeleccionado() const {
    return cboIdentifica_->currentIndex() < 0 ? 0 : cboIdentifica_->currentData().toInt();
}

void frmAnimal::CargarAnimal() {
    corv::Procedimiento p(QStringLiteral("CargarAnimal"), kObjeto);
    const qint32 id = IDAnimalSeleccionado();
    for (QLineEdit* c : {txtNumero, txtNombre, txtColor, txtCategoria, txtRazaPadre, txtRazaMadre, txtRaza}) c->clear();
    cboPadre->setCurrentIndex(-1);
    cboMadre->setCurrentIndex(-1);
    while (tabHistoria->count() > 0) tabHistoria->removeTab(0);
    cboLeche->clear();
    if (id == 0 || !corv::fincaAbierta()) return;
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = corv::BaseFinca();
        const auto a = db.firstRow(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {id});
        if (!a) return;
        txtNumero->setText(QString::number(id));
        txtNombre->setText(a->value(QStringLiteral("Nombre")).toString());
        txtColor->setText(a->value(QStringLiteral("Color")).toString());
        const QVariant sexo = a->value(QStringLiteral("Sexo"));
        // The category needs the sex and the birth date.
        if (sexo.isValid() && a->value(QStringLiteral("Nacimiento")).isValid()) {
            corv::CCategoria categoria;
            categoria.setIDAnimal(id);
            categoria.setSexo(corv::conv::toInt(sexo));
            txtCategoria->setText(categoria.CalculaNombreCategoria(QDate::currentDate()));
        }
        auto elegir = [](QComboBox* c, const QVariant& padre) {
            c->setCurrentIndex(padre.isValid() ? c->findData(corv::conv::toInt(padre)) : -1);
        };
        elegir(cboPadre, a->value(QStringLiteral("IDPadre")));
        elegir(cboMadre, a->value(QStringLiteral("IDMadre")));
        auto texto = [&](qint32 animal) {
            const QString t = corv::basListados::RazaAnimal(animal);
            return t == QLatin1String("-") ? QString() : t;
        };
        txtRaza->setText(texto(id));
        if (cboPadre->currentIndex() >= 0) txtRazaPadre->setText(texto(cboPadre->currentData().toInt()));
        if (cboMadre->currentIndex() >= 0) txtRazaMadre->setText(texto(cboMadre->currentData().toInt()));
        // One tab per calving, its key ending in the calving's number in two digits.
        auto q = db.query(QStringLiteral("SELECT IDParto FROM Partos WHERE IDAnimal = ? AND IDParto > 0 ORDER BY IDParto"),
                          {id});
        while (q.next()) {
            const qint32 n = q.value(0).toInt();
            const int i = tabHistoria->addTab(QStringLiteral("Parto %1").arg(n));
            tabHistoria->setTabData(i, QStringLiteral("Parto") + QString::number(n).rightJustified(2, QLatin1Char('0')));
        }
    });
    CargarDatosParto();
}

void frmAnimal::CargarDatosParto() {
    corv::Procedimiento p(QStringLiteral("CargarDatosParto"), kObjeto);
    cboLeche->clear();
    const int i = tabHistoria->currentIndex();
    if (i < 0 || IDAnimalSeleccionado() == 0) return;
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = corv::BaseFinca();
        const qint32 id = IDAnimalSeleccionado();
        const qint16 n = qint16(tabHistoria->tabData(i).toString().right(2).toInt());
        const QVariant desde =
            db.scalar(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND IDParto = ?"), {id, n});
        const QVariant hasta = db.scalar(
            QStringLiteral("SELECT min(Fecha) FROM Partos WHERE IDAnimal = ? AND IDParto > ? AND Fecha IS NOT NULL"), {id, n});
        const QVariant cuenta = db.scalar(
            QStringLiteral("SELECT count(*) FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? AND (? IS NULL OR Fecha < ?)"),
            {id, desde, hasta, hasta});
        const qint64 c = desde.isValid() ? cuenta.toLongLong() : 0;
        cboLeche->addItem(c > 0 ? QStringLiteral("Controles registrados: %1").arg(c) : kSinControles);
    });
}

// ---- Linked windows ----------------------------------------------------------------------------

void frmAnimal::cmdGrupos_Click() {
    if (IDAnimalSeleccionado() == 0) return;
    // The groups and traceability windows are the herd's, above this folder's: by name.
    corv::ventanas::abrirCon(QStringLiteral("frmGridGrupos"), {cboIdentifica_->currentText()});
}

void frmAnimal::cmdTrazabilidad_Click() {
    if (IDAnimalSeleccionado() == 0) return;
    corv::ventanas::abrirCon(QStringLiteral("frmTrazabilidad"), {cboIdentifica_->currentText()});
}

void frmAnimal::cmdHijos_Click() {
    corv::Procedimiento p(QStringLiteral("cmdHijos_Click"), kObjeto);
    const qint32 n = qint32(corv::conv::val(txtNumero->text()));
    if (n == 0) return;
    // The offspring page comes with its writer: until then the command says so first.
    if (!corv::basListados::RutinaRegistrada(QStringLiteral("ListInventarioHijos"))) {
        corv::basListados::NoDisponible();
        return;
    }
    auto& cp = corv::personalizado();
    p.paso = 1;
    cp.EliminarTablaPersonalizado();
    p.paso = 2;
    if (!cp.CrearTablaPersonalizadoDesdeSQL(
            corv::SqlFijo("SELECT CAST(IdHijo AS TEXT) AS Animal, NombreHijo AS Nombre, Madre, Padre, Raza, "
                          "CAST(EdadHijo AS TEXT) AS Edad, CAST(CAST(SexoHijo AS INTEGER) AS TEXT) AS Sexo, Color, "
                          "UltPesaje, Kg, 'Calculado' AS Categoria FROM vw_ListHijosInventario WHERE IDAnimal = ?"),
            {n}))
        return;
    p.paso = 3;
    cp.GeneraTablaTotales(QStringLiteral("Personalizado"), QString());
    cp.LlenarTotales(QString());
    p.paso = 4;
    corv::fListadoActual = corv::basListados::NuevoVisor();
    p.paso = 5;
    corv::basListados::GenerarListado(105);
    if (corv::fListadoActual) corv::ventanas::mostrar(corv::fListadoActual);
}

void frmAnimal::cmdIdentifica_Click() {
    corv::Procedimiento p(QStringLiteral("cmdIdentifica_Click"), kObjeto);
    // Without a chosen animal (or on "(Nuevo)") there is no picture to show.
    if (IDAnimalSeleccionado() == 0) return;
    const QString identificacion = cboIdentifica_->currentText();
    const QString pagina = corv::paths::dataFile(QStringLiteral("Foto.htm"));
    p.paso = 1;
    if (!p.ejecutar([&] {
            const QString foto = corv::basDatos::RutaFotoAnimal(corv::basDatos::NombreFincaAbierta(), identificacion);
            QStringList l;
            l << QStringLiteral("<HTML><HEAD><LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'>")
              << QStringLiteral("<TITLE>Foto Animal: ") + corv::web::escapeHtml(identificacion) +
                     QStringLiteral("</TITLE></HEAD>");
            // Only a picture inside Fotos, by its file URL.
            if (!foto.isEmpty() && QFileInfo(foto).isFile())
                l << QStringLiteral("<BODY><img src='") +
                         corv::web::escapeHtml(QUrl::fromLocalFile(foto).toString(QUrl::FullyEncoded)) +
                         QStringLiteral("' alt='' align='Center' valign='Center' border='0'>");
            else
                l << QString::fromUtf8("<BODY><TABLE><TR><TD><H2>No existe una foto vinculada a este animal. Para "
                                       "vincular la foto, puede ir al menú Electrónica - Cámara</H2></TD></TR></TABLE>");
            l << QStringLiteral("</BODY>");
            QSaveFile f(pagina);
            if (!f.open(QIODevice::WriteOnly))
                throw corv::Error(corv::nerr::DiskError, QStringLiteral("No se puede escribir la página de la foto."));
            f.write("\xEF\xBB\xBF" + (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
            if (!f.commit())
                throw corv::Error(corv::nerr::DiskError, QStringLiteral("No se puede escribir la página de la foto."));
        }))
        return;
    p.paso = 2;
    p.ejecutar([&] {
        const QString titulo = QStringLiteral("Foto Animal: ") + identificacion;
        // The report viewer of the main window (or the one the program registers).
        if (corv::ventanas::abrirCon(QStringLiteral("frmInforme"), {pagina, titulo, 7000, 3500})) return;
        QWidget* principal = corv::g_frmPrincipal;
        auto* vista = principal ? principal->findChild<corv::web::PageView*>(QStringLiteral("webInforme")) : nullptr;
        auto* ventana = principal ? principal->findChild<QMdiSubWindow*>(QStringLiteral("frmInforme")) : nullptr;
        if (!vista) return;
        if (ventana) {
            ventana->setWindowTitle(titulo);
            ventana->showNormal();
            corv::ventana::setWidth(ventana, 7000);
            corv::ventana::setHeight(ventana, 3500);
            ventana->show();
        }
        vista->navigate(pagina);
    });
}

void frmAnimal::ComdHistoria_Click() {
    if (IDAnimalSeleccionado() == 0) return;
    corv::lIDAnimalHistoria = IDAnimalSeleccionado();
    corv::basListados::PasosListados(62);
}

void frmAnimal::cmdImpMicro_Click() {
    corv::Procedimiento p(QStringLiteral("cmdImpMicro_Click"), kObjeto);
    if (!corv::ventanas::registrada(QStringLiteral("frmC128"))) {
        corv::basListados::NoDisponible();
        return;
    }
    const QString finca = corv::basDatos::NombreFincaAbierta();
    corv::basListados::MostrarModal(QStringLiteral("frmC128"), [&](QWidget& w) {
        w.setProperty("Titulo", corv::BaseFinca().scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = "
                                                                       "'TextoTitulo'")));
        if (auto* texto = w.findChild<QLineEdit*>(QStringLiteral("Texto"))) texto->setText(txtNombre->text());
        w.setProperty("Finca", QStringLiteral("Finca: ") + finca);
        w.setProperty("PalabraNombre", QStringLiteral("Nombre:"));
        w.setProperty("Animal", txtNombre->text());
        w.setProperty("FechaImpresion", QStringLiteral("Fecha: ") + corv::conv::formatDate(QDate::currentDate(),
                                                                                           QStringLiteral("dd/mm/yyyy")));
        w.setProperty("HoraImpresion", QStringLiteral("Hora: ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        w.setProperty("PalabraControlador", QStringLiteral("Controlador:"));
        w.setProperty("Altura", 500.0);
        w.setProperty("Densidad", 15.0);
        w.setProperty("TamañoTexto", 4);
        w.setProperty("ImprimirTexto", true);
        w.setProperty("TipoCodigo", true);
        corv::ventanas::invocar(&w, "Generar");
        if (w.property("tieneChip").toBool()) corv::ventanas::invocar(&w, "Generar");
    });
}

void frmAnimal::cmdValor_Click() {
    if (IDAnimalSeleccionado() == 0) return;
    if (!corv::ventanas::abrirCon(QStringLiteral("frmDatosGrafico"), {IDAnimalSeleccionado(), QStringLiteral("Valorizacion")}))
        corv::basListados::NoDisponible();
}

namespace {
void padrePorReferencia(bool madre) {
    if (!corv::ventanas::registrada(QStringLiteral("frmAnimalRef"))) {
        corv::basListados::NoDisponible();
        return;
    }
    corv::basListados::MostrarModal(QStringLiteral("frmAnimalRef"), [&](QWidget& w) {
        w.setProperty("bSexoAnimal", madre);
        w.setProperty("sFormaInvocadora", QStringLiteral("frmAnimal"));
    });
}
}  // namespace

void frmAnimal::cmdMadre_Click() { padrePorReferencia(true); }
void frmAnimal::cmdPadre_Click() { padrePorReferencia(false); }

// ---- The data-entry grid on one kind -----------------------------------------------------------

void frmAnimal::DimensionarFrmDatos(qint16 arriba, qint16 izquierda, qint16 ancho, qint16 alto) {
    corv::Procedimiento p(QStringLiteral("DimensionarFrmDatos"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        frmDatos* datos = frmDatos::Cargado();
        if (!datos) return;
        QWidget* ficha = corv::ventana::exterior(this);
        QWidget* rejilla = corv::ventana::exterior(datos);
        corv::ventana::setTop(rejilla, corv::ventana::Top(ficha) + arriba);
        corv::ventana::setLeft(rejilla, corv::ventana::Left(ficha) + izquierda);
        corv::ventana::setWidth(rejilla, ancho);
        corv::ventana::setHeight(rejilla, alto);
    });
}

void frmAnimal::cmdServicios_Click() {
    frmDatos::AbrirEn(QStringLiteral("Calores"), QStringLiteral("Calores y servicios"));
    DimensionarFrmDatos(2750, 400, 10000, 4000);
}

void frmAnimal::cmdPalpaciones_Click() {
    frmDatos::AbrirEn(QStringLiteral("Palpaciones"), QStringLiteral("Palpaciones"));
    DimensionarFrmDatos(3350, 400, 17300, 4000);
}

void frmAnimal::cmdPartos_Click() {
    frmDatos::AbrirEn(QStringLiteral("Partos"), QStringLiteral("Partos"));
    DimensionarFrmDatos(4050, 400, 14000, 4000);
}

void frmAnimal::cmdSecados_Click() {
    frmDatos::AbrirEn(QStringLiteral("Secado"), QStringLiteral("Secado"), QStringLiteral("Secado"));
    DimensionarFrmDatos(3950, 4000, 10000, 4000);
}

void frmAnimal::cmdPesajes_Click() {
    frmDatos::AbrirEn(QStringLiteral("Peso"), QStringLiteral("Peso"), QStringLiteral("Ganancia de peso"));
    DimensionarFrmDatos(3950, 4000, 9000, 4000);
}

// ---- The milk curve ------------------------------------------------------------------------------

bool frmAnimal::GraficaControlLechero(qint16 parto, frmGraficasXY* grafico, qint16 marcador) {
    corv::Procedimiento p(QStringLiteral("GraficaControlLechero"), kObjeto);
    bool dibujada = false;
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = corv::BaseFinca();
        const qint32 id = IDAnimalSeleccionado();
        const QDate desde = corv::conv::dateFromDb(
            db.scalar(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND IDParto = ?"), {id, parto}), false);
        if (!desde.isValid()) {
            corv::ui::msgBox(QStringLiteral("Imposible generar gráfico, el parto actual no tiene fecha asociada"),
                             corv::ui::vbExclamation);
            return;
        }
        // To the next calving when there is one, else every later recording.
        const QVariant siguiente = db.scalar(QStringLiteral("SELECT min(Fecha) FROM Partos WHERE IDAnimal = ? "
                                                            "AND Fecha > ? AND IDParto > 0"),
                                             {id, corv::conv::dateToDb(desde)});
        auto q = db.query(QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? "
                                         "AND (? IS NULL OR Fecha < ?) ORDER BY Fecha"),
                          {id, corv::conv::dateToDb(desde), siguiente, siguiente});
        auto& contenido = grafico->MyChart->content();
        auto& serie = contenido.addSeries(QStringLiteral("Parto ") + QString::number(parto));
        serie.setStyle(corv::chart::Style::Line);
        serie.setMarkersVisible(marcador != 0);
        serie.setLabelsVisible(false);
        serie.setArgumentScale(corv::chart::ScaleType::Numerical);
        while (q.next()) {
            const QDate d = corv::conv::dateFromDb(q.value(0), false);
            serie.addPoint(double(desde.daysTo(d)), q.value(1).isValid() ? corv::conv::toNumber(q.value(1)) : 0.0);
        }
        contenido.diagram().axisX().setTitle(QStringLiteral("Días"));
        contenido.diagram().axisX().setTitleVisible(true);
        contenido.diagram().axisY().setTitle(QStringLiteral("Litros"));
        contenido.diagram().axisY().setTitleVisible(true);
        const QString titulo = QStringLiteral("Control Lechero - Animal ") + cboIdentifica_->currentText();
        grafico->setWindowTitle(titulo);
        contenido.addTitle(titulo);
        dibujada = true;
    });
    return dibujada;
}

void frmAnimal::cmdGrafLecheActual_Click() {
    corv::Procedimiento p(QStringLiteral("cmdGrafLecheActual_Click"), kObjeto);
    p.paso = 1;
    if (cboLeche->currentText() == kSinControles) {
        corv::ui::msgBox(QStringLiteral("Es imposible generar el gráfico ya que no hay controles registrados en este parto"),
                         corv::ui::vbExclamation + corv::ui::vbOKOnly);
        return;
    }
    const int pestana = tabHistoria->currentIndex();
    if (pestana < 0) return;
    p.paso = 2;
    const qint16 n = qint16(tabHistoria->tabData(pestana).toString().right(2).toInt());
    const QString titulo = QStringLiteral("Control Lechero - Vaca ") + cboIdentifica_->currentText() +
                           QStringLiteral(" - Parto ") + QString::number(n);
    p.paso = 3;
    if (corv::TraerGraficoAlFrente(titulo)) return;
    p.paso = 4;
    auto* grafico = new frmGraficasXY;
    if (!GraficaControlLechero(n, grafico, 0)) {
        delete grafico;
        return;
    }
    p.paso = 5;
    grafico->setWindowTitle(titulo);
    grafico->MyChart->content().clearTitles();
    grafico->MyChart->content().addTitle(titulo);
    p.paso = 6;
    p.ejecutar([&] {
        if (!corv::colGraficos) corv::NuevaColeccionGraficos();
        corv::colGraficos->agregar(grafico, titulo);
        corv::basFunciones::mostrarFormulario(grafico);
    });
}

// ---- The breed composition ----------------------------------------------------------------------

void frmAnimal::cmdRaza_Click() {
    corv::Procedimiento p(QStringLiteral("cmdRaza_Click"), kObjeto);
    const int perfil = corv::g_iPerfilAsociacion;
    const qint32 padre = padreElegido(cboPadre), madre = padreElegido(cboMadre);
    const bool ambos = padre >= 0 && madre >= 0;
    // The Limousin rules and grades, and the Brangus cross rules, come with their
    // association's screens: until then nothing is touched.
    if (perfil == 2 || (perfil == 3 && ambos)) {
        corv::basListados::NoDisponible();
        return;
    }
    bool n_ok = false;
    const qint32 n = txtNumero->text().trimmed().toInt(&n_ok);

    if (ambos) {
        p.paso = 1;
        corv::g_bFichaModificada = true;
        corv::g_sTextoRaza.clear();
        if (n_ok) txtRaza->setText(corv::basDatos::CalcularRazaDesdePadres(n, padre, madre));
    } else if (!txtRazaMadre->text().isEmpty() && !txtRazaPadre->text().isEmpty()) {
        p.paso = 2;
        corv::g_bFichaModificada = true;
        corv::g_sTextoRaza = txtRaza->text();
        return;
    } else {
        // The breed form: a cancel leaves the card as it was.
        p.paso = 3;
        if (!corv::ventanas::registrada(QStringLiteral("frmRazas"))) {
            corv::basListados::NoDisponible();
            return;
        }
        const int indiceMadre = cboMadre->currentIndex(), indicePadre = cboPadre->currentIndex();
        if (txtRazaMadre->text().isEmpty()) cboMadre->setCurrentIndex(-1);
        if (txtRazaPadre->text().isEmpty()) cboPadre->setCurrentIndex(-1);
        const QString nombre = txtNombre->text();
        bool aceptada = false;
        QString compuesta;
        corv::basListados::MostrarModal(
            QStringLiteral("frmRazas"),
            [&](QWidget& w) {
                if (auto* l = w.findChild<QLabel*>(QStringLiteral("lblTitulo"))) l->setText(QStringLiteral("Animal : "));
                if (auto* t = w.findChild<QLineEdit*>(QStringLiteral("txtNombre"))) {
                    const bool hay = !nombre.trimmed().isEmpty();
                    if (hay) t->setText(nombre);
                    t->setEnabled(!hay);
                }
                if (auto* t = w.findChild<QLineEdit*>(QStringLiteral("txtNumero"))) {
                    const bool hay = corv::conv::val(txtNumero->text()) != 0;
                    if (hay) {
                        w.setProperty("Animal", qint32(corv::conv::val(txtNumero->text())));
                        t->setText(txtNumero->text());
                    }
                    t->setEnabled(!hay);
                }
                w.setWindowTitle(QStringLiteral("Raza Animal ") + nombre);
            },
            [&](QWidget& w) {
                auto* d = qobject_cast<QDialog*>(&w);
                aceptada = d && d->result() == QDialog::Accepted;
                compuesta = w.property("strRazaN").toString();
            });
        if (!aceptada) {
            cboMadre->setCurrentIndex(indiceMadre);
            cboPadre->setCurrentIndex(indicePadre);
            return;
        }
        strRazaN = compuesta;
        corv::g_bFichaModificada = true;
        txtRaza->setText(strRazaN);
    }
    p.paso = 5;
    corv::g_sTextoRaza = txtRaza->text();
    txtColor->setFocus();
    // The Angus grade is computed from the parents by the association's routine.
    if (perfil == 4 && n_ok) {
        p.paso = 7;
        if (!corv::basListados::EjecutarRutina(QStringLiteral("AsignarGradosPurezaAN"), {n}))
            corv::basListados::NoDisponible();
    }
}
