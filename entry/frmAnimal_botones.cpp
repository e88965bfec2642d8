// The record panel's buttons that go from the animal to listings, its picture page and its
// barcode label, and the parents by reference.
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSaveFile>
#include <QTime>
#include <QUrl>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_fotos.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_catalogo.h"
#include "listings/basListados_pasos.h"
#include "listings/basListados_visor.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "platform/web/html.h"
#include "platform/web/pageview.h"

using corv::ficha::kObjeto;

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
