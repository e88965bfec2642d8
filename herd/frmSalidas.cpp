#include "herd/frmSalidas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "herd/CSalidaAnimal.h"
#include "herd/events/RegistroEvento.h"
#include "herd/frmServicios.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace bf = corv::basFunciones;
using corv::Procedimiento;

namespace {

const QString kObjeto = QStringLiteral("frmSalidas");

QComboBox* combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

bool esMuerte(const QString& motivo) {
    const QString m = motivo.trimmed().toUpper();
    return m == QLatin1String("MUERTE") || m == QLatin1String("MUERTO");
}

}  // namespace

frmSalidas::frmSalidas(QWidget* parent) : QDialog(parent ? parent : corv::g_frmPrincipal) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Salidas Múltiples"));
    auto* marco = new QGroupBox(QStringLiteral("Salidas"), this);
    dpFecha = new QDateEdit(marco);
    dpFecha->setObjectName(QStringLiteral("dpFecha"));
    dpFecha->setCalendarPopup(true);
    dpFecha->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    cboMotivo = combo(marco, "cboMotivo");
    cboDestino = combo(marco, "cboDestino");
    txtGuiaMovilizacion = new QLineEdit(marco);
    txtGuiaMovilizacion->setObjectName(QStringLiteral("txtGuiaMovilizacion"));
    auto* campos = new QFormLayout(marco);
    campos->addRow(QStringLiteral("Fecha"), dpFecha);
    campos->addRow(QStringLiteral("Motivo"), cboMotivo);
    campos->addRow(QStringLiteral("Destino"), cboDestino);
    campos->addRow(QStringLiteral("Guía Mov."), txtGuiaMovilizacion);
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(marco);
    caja->addLayout(botones);
    cboMotivo->installEventFilter(this);
    cboDestino->installEventFilter(this);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    Form_Load();
}

bool frmSalidas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == cboMotivo) cboMotivo_LostFocus();
        else if (objeto == cboDestino) cboDestino_LostFocus();
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmSalidas::Form_Load() {
    bf::CentrarFormulario(this);
    dpFecha->setDate(QDate::currentDate());
    CargarComboMotivo();
    CargarComboDestino();
}

void frmSalidas::CargarComboMotivo() {
    Procedimiento p(QStringLiteral("CargarComboMotivo"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        bf::CargarComboGral(cboMotivo, "ListaMotivosSalida", "NombreMotivo", "IDMotivoSalida", "NombreMotivo", false, "1");
    });
    if (cboMotivo->count() > 0) cboMotivo->setCurrentIndex(0);
}

void frmSalidas::CargarComboDestino() {
    Procedimiento p(QStringLiteral("CargarComboDestino"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        bf::CargarComboGral(cboDestino, "ListaDestino", "Descripcion", "IDDestino", "Descripcion", false, "1");
    });
    if (cboDestino->count() > 0) cboDestino->setCurrentIndex(0);
}

namespace {

// A name typed into a catalogue box: the catalogue's entry is selected, or, when it lacks
// one and the user agrees, the entry is created and selected by the id it got.
void buscarOCrear(QComboBox* combo, const QString& texto, const QString& pregunta, const QString& procedimiento,
                  bool motivo, const std::function<void()>& recargar) {
    Procedimiento p(procedimiento, kObjeto);
    p.paso = 1;
    QVariant id;
    if (!p.ejecutar([&] {
            id = motivo ? corv::BaseFinca().scalar(QStringLiteral("SELECT IDMotivoSalida FROM ListaMotivosSalida WHERE "
                                                                  "NombreMotivo = ? ORDER BY IDMotivoSalida LIMIT 1"),
                                                   {texto})
                        : corv::BaseFinca().scalar(QStringLiteral("SELECT IDDestino FROM ListaDestino WHERE Descripcion = ? "
                                                                  "ORDER BY IDDestino LIMIT 1"),
                                                   {texto});
        }))
        return;
    if (!id.isValid()) {
        if (corv::ui::msgBox(pregunta, corv::ui::vbYesNo + corv::ui::vbInformation, QStringLiteral("Nuevos Datos")) !=
            corv::ui::vbYes)
            return;
        p.paso = 2;
        if (!p.ejecutar([&] {
                corv::db::Database& db = corv::BaseFinca();
                if (motivo)
                    db.exec(QStringLiteral("INSERT INTO ListaMotivosSalida (NombreMotivo) VALUES (?)"), {texto});
                else
                    db.exec(QStringLiteral("INSERT INTO ListaDestino (Descripcion) VALUES (?)"),
                            {texto.isEmpty() ? QStringLiteral(" ") : texto});
                id = db.lastInsertId();
            }))
            return;
        recargar();
    }
    bf::fncSelListaById(combo, corv::conv::toNumber(id));
}

}  // namespace

void frmSalidas::cboMotivo_LostFocus() {
    const QString texto = cboMotivo->currentText();
    if (texto.isEmpty() || bf::ListIndex(cboMotivo) >= 0) return;
    buscarOCrear(cboMotivo, texto, QStringLiteral("¿Desea agregar el nuevo motivo?"), QStringLiteral("cboMotivo_LostFocus"),
                 true, [this] { CargarComboMotivo(); });
}

void frmSalidas::cboDestino_LostFocus() {
    if (cboMotivo->currentText().isEmpty() || bf::ListIndex(cboDestino) >= 0) return;
    buscarOCrear(cboDestino, cboDestino->currentText(), QStringLiteral("¿Desea agregar el nuevo destino?"),
                 QStringLiteral("cboDestino_LostFocus"), false, [this] { CargarComboDestino(); });
}

QString frmSalidas::ValidarFormulario() {
    QString m;
    if (bf::ListIndex(cboMotivo) < 0) corv::registro::agregar(m, QStringLiteral("Debe seleccionar un motivo de salida."));
    if (dpFecha->date() > QDate::currentDate())
        corv::registro::agregar(m, QStringLiteral("La fecha no puede ser superior a la actual."));
    // The research corporation records a death only with its cause and certificate,
    // which this dialog does not ask.
    if (corv::g_iRol == 17 && bf::ListIndex(cboMotivo) >= 0 && esMuerte(cboMotivo->currentText())) {
        corv::registro::agregar(m, QStringLiteral("Debe seleccionar la causa de muerte del animal."));
        corv::registro::agregar(m, QStringLiteral("Debe ingresar el acta de defunción del animal."));
    }
    return m;
}

void frmSalidas::cmdAceptar_Click() { Aceptar(corv::salud::AnimalesSeleccionadosFinca()); }

bool frmSalidas::Aceptar(const QList<qint32>& animales) {
    const QString errores = ValidarFormulario();
    if (!errores.isEmpty()) {
        corv::ui::msgBox(errores, corv::ui::vbOKOnly, QStringLiteral("Salidas Múltiples"));
        return false;
    }
    bool resultado = true;
    const qint32 motivo = static_cast<qint32>(bf::fncGetItemData(cboMotivo));
    const qint32 destino = bf::ListIndex(cboDestino) >= 0 ? static_cast<qint32>(bf::fncGetItemData(cboDestino)) : 0;
    for (qint32 id : animales) {
        // The animal's exit row is the one the record keeps: updated, never doubled.
        corv::CSalidaAnimal salida;
        salida.Init(id);
        salida.IDAnimal = id;
        salida.Fecha = corv::registro::texto(dpFecha->date());
        salida.IDMotivoSalida = motivo;
        salida.Destino = destino;
        salida.GuiaMovilizacion = txtGuiaMovilizacion->text();
        if (!salida.GuardarSalidaPastoreo()) resultado = false;
    }
    hide();
    return resultado;
}

void frmSalidas::cmdCancelar_Click() { reject(); }
