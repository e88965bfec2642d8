#include "herd/frmSalida.h"

#include <QComboBox>
#include <optional>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "herd/CAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
namespace bf = corv::basFunciones;
namespace conv = corv::conv;

namespace {

const QString kObjeto = QStringLiteral("frmSalida");
QPointer<frmSalida> g_ventana;

// The layout is given in twips.
int px(const QWidget* w, int twips) { return qRound(twips / corv::ventana::twipsPorPixelX(w)); }
constexpr int kIzquierdaEtiqueta = 120;
constexpr int kAnchoEtiqueta = 2100;
constexpr int kIzquierdaControl = 2340;
constexpr int kAnchoControl = 3300;

QString mayusculas(const QString& texto) { return texto.trimmed().toUpper(); }

bool esMuerte(const QString& motivo) {
    const QString m = mayusculas(motivo);
    return m == QStringLiteral("MUERTE") || m == QStringLiteral("MUERTO");
}

// Optional inputs a motive shows: permit, destination, invoice, weight, value, cause, certificate.
struct Visibles {
    bool guia, destino, factura, peso, valor, causa, acta;
};

Visibles visiblesPara(const QString& motivo) {
    const QString m = mayusculas(motivo);
    if (m == QStringLiteral("VENTA")) return {true, true, true, true, true, false, false};
    if (m == QStringLiteral("MUERTE") || m == QStringLiteral("MUERTO"))
        return {false, false, false, false, false, true, true};
    if (m == QStringLiteral("ROBO")) return {false, false, false, false, false, false, false};
    if (m == QStringLiteral("DONACIÓN") || m == QStringLiteral("DONACION") || m == QStringLiteral("TRANSFERENCIA"))
        return {true, true, true, true, false, false, false};
    return {false, true, false, true, true, false, false};
}

}  // namespace

frmSalida::frmSalida(QWidget* parent) : QWidget(parent) {
    setObjectName(kObjeto);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Salida de animales"));
    lblTitulo = new QLabel(QStringLiteral("FORMULARIO DE SALIDA DE ANIMALES"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);

    const auto etiquetaNueva = [this](const char* nombre, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    const auto agregar = [this](QWidget* control, const char* nombre, QLabel* etiqueta, int altoTwips) {
        control->setObjectName(QString::fromLatin1(nombre));
        m_orden << control;
        m_etiquetas << etiqueta;
        m_altos << altoTwips;
    };
    txtNombreAnimal = new QLineEdit(this);
    txtNombreAnimal->setReadOnly(true);
    agregar(txtNombreAnimal, "txtNombreAnimal", etiquetaNueva("lblIdAnimal", QStringLiteral("Id. animal")), 285);
    cboMotivoSalida = new QComboBox(this);
    agregar(cboMotivoSalida, "cboMotivoSalida", etiquetaNueva("lblMotivoSalida", QStringLiteral("Motivo salida")), 315);
    dpFecha = new corv::ui::CajaFecha(this);
    dpFecha->setCalendarPopup(true);
    dpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    agregar(dpFecha, "dpFecha", etiquetaNueva("lblFecha", QStringLiteral("Fecha")), 315);
    txtGuiaMovilizacion = new QLineEdit(this);
    agregar(txtGuiaMovilizacion, "txtGuiaMovilizacion",
            etiquetaNueva("lblGuiaMovilizacion", QStringLiteral("Guía de movilización")), 285);
    cboDestino = new QComboBox(this);
    agregar(cboDestino, "cboDestino", etiquetaNueva("lblDestino", QStringLiteral("Cliente / Destino")), 315);
    txtFactura = new QLineEdit(this);
    agregar(txtFactura, "txtFactura", etiquetaNueva("lblFactua", QStringLiteral("Factura")), 285);
    txtPeso = new QLineEdit(this);
    agregar(txtPeso, "txtPeso", etiquetaNueva("lblPeso", QStringLiteral("Peso")), 285);
    txtValor = new QLineEdit(this);
    agregar(txtValor, "txtValor", etiquetaNueva("lblValor", QStringLiteral("Valor")), 285);
    cboCausaMuerte = new QComboBox(this);
    agregar(cboCausaMuerte, "cboCausaMuerte", etiquetaNueva("lblCausaMuerte", QStringLiteral("Causa de muerte")), 315);
    txtActaDefuncion = new QLineEdit(this);
    agregar(txtActaDefuncion, "txtActaDefuncion",
            etiquetaNueva("lblActaDefuncion", QStringLiteral("Acta de defunción")), 285);
    txtObservaciones = new QPlainTextEdit(this);
    agregar(txtObservaciones, "txtObservaciones",
            etiquetaNueva("lblObservaciones", QStringLiteral("Observaciones")), 525);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    QWidget* anterior = nullptr;
    for (QWidget* w : m_orden) {
        if (anterior) setTabOrder(anterior, w);
        anterior = w;
    }
    setTabOrder(anterior, cmdAceptar);
    setTabOrder(cmdAceptar, cmdCancelar);

    connect(cboMotivoSalida, qOverload<int>(&QComboBox::activated), this, [this] { cboMotivoSalida_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

frmSalida::~frmSalida() = default;

frmSalida* frmSalida::cargado() { return g_ventana.data(); }

frmSalida* frmSalida::MostrarSalidaMultiple() {
    if (frmSalida* abierta = cargado()) {
        bf::mostrarFormulario(abierta);
        return abierta;
    }
    auto* ventana = new frmSalida;
    g_ventana = ventana;
    ventana->iTipoSalida = 1;
    ventana->Form_Load();
    bf::CentrarFormulario(bf::mostrarFormulario(ventana));
    return ventana;
}

QLabel* frmSalida::etiqueta(QWidget* control) const {
    const int i = m_orden.indexOf(control);
    return i >= 0 ? m_etiquetas.at(i) : nullptr;
}

qint32 frmSalida::IDAnimalActual() const { return m_animal ? m_animal->IDAnimal() : 0; }

QString frmSalida::nombreActual() const { return m_animal ? m_animal->NombreAnimal() : QString(); }

void frmSalida::anotar(const QString& mensaje) { m_reporte += mensaje + QStringLiteral("\r\n"); }

void frmSalida::cargarAnimal(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    m_animal.reset();
    if (idAnimal <= 0) return;
    p.ejecutar([&] {
        corv::CAnimal buscador;
        m_animal = buscador.BuscarAnimalCorto(idAnimal, false);
    });
    // A miss leaves an animal without a number.
    if (m_animal && m_animal->IDAnimal() != idAnimal) m_animal.reset();
}

// ---- Loading, visibility and layout ---------------------------------------------------------

void frmSalida::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    if (!oSalida) oSalida = std::make_unique<corv::CSalidaAnimal>();
    cargarAnimal(oSalida->IDAnimal);

    p.paso = 2;
    if (!p.ejecutar([&] {
            bf::CargarComboGralDBFinca(cboMotivoSalida, "ListaMotivosSalida", "NombreMotivo", "IDMotivoSalida",
                                       "NombreMotivo", false, "NombreMotivo IN (?, ?, ?, ?, ?, ?, ?, ?)",
                                       {QStringLiteral("Venta"), QStringLiteral("Muerte"), QStringLiteral("Muerto"),
                                        QStringLiteral("Robo"), QStringLiteral("Donación"), QStringLiteral("Donacion"),
                                        QStringLiteral("Transferencia"), QStringLiteral("Otro")});
            bf::CargarComboGralDBFinca(cboDestino, "ListaDestino", "Descripcion", "IDDestino", "Descripcion", false,
                                       "1");
            bf::CargarComboGralDBFinca(cboCausaMuerte, "ListaDiagnosticos", "Descripcion", "IDDiagnostico",
                                       "Descripcion", false, "1");
            cboDestino->setCurrentIndex(-1);
            cboCausaMuerte->setCurrentIndex(-1);
            cboMotivoSalida->setCurrentIndex(-1);
        }))
        return;

    p.paso = 3;
    p.ejecutar([&] {
        if (oSalida->IDAnimal <= 0) {
            dpFecha->setDate(QDate::currentDate());
        } else {
            const QDate dia = oSalida->fechaSalida();
            dpFecha->setDate(dia.isValid() ? dia : QDate::currentDate());
            bf::fncSelListaById(cboMotivoSalida, oSalida->IDMotivoSalida);
            txtNombreAnimal->setText(nombreActual());
        }
    });
    AplicarVisibilidad();
}

void frmSalida::PrepararSalidaFicha(const QString& fecha, int idAnimal, const QString& motivo) {
    oSalida = std::make_unique<corv::CSalidaAnimal>();
    oSalida->Fecha = fecha;
    oSalida->IDAnimal = idAnimal;
    Procedimiento p(QStringLiteral("PrepararSalidaFicha"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { oSalida->setMotivoSalida(motivo); });
    MostrarMensajes = false;
    iTipoSalida = 0;
    Form_Load();
}

void frmSalida::Form_Activate() { PosicionarControles(); }

void frmSalida::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmSalida::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    lblTitulo->setGeometry(px(this, 120), px(this, 120), std::max(0, width() - px(this, 240)), px(this, 315));
}

void frmSalida::cboMotivoSalida_Click() {
    Procedimiento p(QStringLiteral("cboMotivoSalida_Click"), kObjeto);
    p.paso = 1;
    if (!oSalida) oSalida = std::make_unique<corv::CSalidaAnimal>();
    p.ejecutar([&] { oSalida->setMotivoSalida(cboMotivoSalida->currentText()); });
    AplicarVisibilidad();
}

void frmSalida::AplicarVisibilidad() {
    Procedimiento p(QStringLiteral("PosicionarControles"), kObjeto);
    const auto mostrar = [this](QWidget* control, bool visible) {
        control->setVisible(visible);
        if (QLabel* l = etiqueta(control)) l->setVisible(visible);
    };
    for (QWidget* w : m_orden) mostrar(w, true);
    if (multiple()) {
        // Several animals never die together: those motives are not offered.
        bf::fncRemoveLista(cboMotivoSalida, QStringLiteral("Muerte"));
        bf::fncRemoveLista(cboMotivoSalida, QStringLiteral("Muerto"));
    }
    QString motivo;
    p.paso = 1;
    p.ejecutar([&] { motivo = oSalida ? oSalida->MotivoSalida() : QString(); });
    const Visibles v = visiblesPara(motivo);
    mostrar(txtGuiaMovilizacion, v.guia);
    mostrar(cboDestino, v.destino);
    mostrar(txtFactura, v.factura);
    mostrar(txtPeso, v.peso && !multiple());
    mostrar(txtValor, v.valor && !multiple());
    mostrar(cboCausaMuerte, v.causa && !multiple());
    mostrar(txtActaDefuncion, v.acta && !multiple());
    mostrar(txtNombreAnimal, !multiple());
    PosicionarControles();
}

void frmSalida::PosicionarControles() {
    int arriba = 600;
    for (int i = 0; i < m_orden.size(); ++i) {
        QWidget* w = m_orden.at(i);
        if (w->isHidden()) continue;
        w->setGeometry(px(this, kIzquierdaControl), px(this, arriba), px(this, kAnchoControl), px(this, m_altos.at(i)));
        m_etiquetas.at(i)->setGeometry(px(this, kIzquierdaEtiqueta), px(this, arriba), px(this, kAnchoEtiqueta),
                                       px(this, 285));
        arriba += m_altos.at(i) > 315 ? 720 : 360;
    }
    cmdAceptar->setGeometry(px(this, kIzquierdaControl), px(this, arriba), px(this, 1200), px(this, 375));
    cmdCancelar->setGeometry(px(this, kIzquierdaControl + kAnchoControl - 1200), px(this, arriba), px(this, 1200),
                             px(this, 375));
    resize(px(this, kIzquierdaControl + kAnchoControl + 240), px(this, arriba + 1000));
}

// ---- Validation and saves ----------------------------------------------------------------------

bool frmSalida::ValidarFormulario() {
    Procedimiento p(QStringLiteral("ValidarFormulario"), kObjeto);
    m_reporte.clear();
    p.paso = 1;
    if (bf::ListIndex(cboMotivoSalida) < 0) anotar(QStringLiteral("Debe seleccionar un motivo de salida."));
    if (dpFecha->date() > QDate::currentDate()) anotar(QStringLiteral("La fecha no puede ser superior a la actual."));
    if (!multiple() && IDAnimalActual() <= 0) anotar(QStringLiteral("No hay un animal seleccionado."));
    const QString peso = txtPeso->text().trimmed();
    if (!peso.isEmpty() && !conv::isNumeric(peso)) anotar(QStringLiteral("El peso no es válido."));
    const QString valor = txtValor->text().trimmed();
    if (!valor.isEmpty() && !conv::isNumeric(valor)) anotar(QStringLiteral("El valor no es válido."));
    if (corv::g_iRol == 17 && esMuerte(cboMotivoSalida->currentText())) {
        // The research corporation's role needs the death's cause and certificate.
        if (bf::ListIndex(cboCausaMuerte) < 0)
            anotar(QStringLiteral("Debe seleccionar la causa de muerte del animal."));
        if (txtActaDefuncion->text().isEmpty())
            anotar(QStringLiteral("Debe ingresar el acta de defunción del animal."));
    }
    return m_reporte.isEmpty();
}

bool frmSalida::RealizarSalida() {
    Procedimiento p(QStringLiteral("RealizarSalida"), kObjeto);
    bool resultado = false;
    if (iTipoSalida == 0)
        resultado = RealizarSalidaUnica();
    else if (iTipoSalida == 1)
        resultado = RealizarSalidaMultiple();
    p.paso = 1;
    if (resultado) {
        if (MostrarMensajes) corv::ui::msgBox(m_reporte, corv::ui::vbOKOnly, QStringLiteral("Salida de animales"));
        bf::descargarFormulario(this);
    } else {
        corv::ui::msgBox(m_reporte, corv::ui::vbCritical, QStringLiteral("Salida de animales"));
    }
    return resultado;
}

bool frmSalida::RealizarSalidaMultiple() {
    QList<qint32> animales;
    QVariant v;
    if (corv::ventanas::invocar(corv::ventanas::buscar(QStringLiteral("frmPotreros")), "AnimalesSeleccionados", {}, &v))
        animales = v.value<QList<qint32>>();
    return RealizarSalidaMultiple(animales);
}

bool frmSalida::RealizarSalidaMultiple(const QList<qint32>& animales) {
    bool resultado = true;
    for (const qint32 id : animales) {
        cargarAnimal(id);
        oSalida = std::make_unique<corv::CSalidaAnimal>();
        resultado = RealizarSalidaUnica();
    }
    return resultado;
}

bool frmSalida::RealizarSalidaUnica() {
    Procedimiento p(QStringLiteral("RealizarSalidaUnica"), kObjeto);
    if (!oSalida) oSalida = std::make_unique<corv::CSalidaAnimal>();
    const qint32 id = IDAnimalActual();
    const QString nombre = nombreActual();
    if (id <= 0) {
        // An animal removed meanwhile: no exit row may be written for no animal.
        anotar(QStringLiteral("No hay un animal seleccionado."));
        return false;
    }
    bool resultado = true;

    p.paso = 1;
    // An input the motive hides is saved empty: a cause of death typed under "Muerte" does
    // not travel with a sale.
    const auto usado = [](const QWidget* control) { return !control->isHidden(); };
    const QString peso = usado(txtPeso) ? txtPeso->text().trimmed() : QString();
    const QString valor = usado(txtValor) ? txtValor->text().trimmed() : QString();
    corv::CSalidaAnimal& s = *oSalida;
    s.ActaDefuncion = usado(txtActaDefuncion) ? txtActaDefuncion->text() : QString();
    s.Destino = usado(cboDestino) ? static_cast<qint32>(bf::fncGetItemData(cboDestino)) : 0;
    s.Fecha = conv::formatDate(dpFecha->date(), QStringLiteral("dd/mm/yyyy"));
    s.Factura = usado(txtFactura) ? txtFactura->text() : QString();
    s.GuiaMovilizacion = usado(txtGuiaMovilizacion) ? txtGuiaMovilizacion->text() : QString();
    s.IDAnimal = id;
    s.IDDiagnostico = usado(cboCausaMuerte) ? static_cast<qint32>(bf::fncGetItemData(cboCausaMuerte)) : 0;
    s.IDMotivoSalida = static_cast<qint32>(bf::fncGetItemData(cboMotivoSalida));
    s.Observaciones = txtObservaciones->toPlainText();
    if (!peso.isEmpty()) s.Peso = conv::toDouble(peso);
    if (!valor.isEmpty()) s.Valor = conv::toDouble(valor);

    // The value, the exit and the weighing of one animal stand or fall together.
    std::optional<corv::db::Transaction> t;
    if (!p.ejecutar([&] { t.emplace(corv::BaseFinca()); })) {
        anotar(QStringLiteral("Error al guardar los datos de salida del animal ") + nombre + QStringLiteral("."));
        return false;
    }

    // The exit value goes on the animal's own row, and only there: a full record save
    // from the short search would rewrite the row from fewer columns than it has.
    p.paso = 2;
    if (!valor.isEmpty() && !p.ejecutar([&] {
            corv::BaseFinca().exec(
                QStringLiteral("UPDATE Animales SET ValorSalida = ?, Modificado = now() WHERE IDAnimal = ?"),
                {s.Valor, id});
        })) {
        resultado = false;
        anotar(QStringLiteral("Error al guardar el valor de salida del animal ") + nombre + QStringLiteral("."));
    }
    p.paso = 3;
    if (!s.GuardarSalidaPastoreo()) {
        resultado = false;
        anotar(QStringLiteral("Error al guardar los datos de salida del animal ") + nombre + QStringLiteral("."));
    }
    p.paso = 4;
    if (!GuadarPesaje()) {
        resultado = false;
        anotar(QStringLiteral("Error al guardar el pesaje de salida del animal ") + nombre + QStringLiteral("."));
    }
    if (resultado && !p.ejecutar([&] { t->commit(); })) resultado = false;
    if (resultado)
        anotar(QStringLiteral("Salida guardada satisfactoriamente para el animal ") + nombre + QStringLiteral("."));
    return resultado;
}

bool frmSalida::GuadarPesaje() {
    Procedimiento p(QStringLiteral("GuadarPesaje"), kObjeto);
    const QString peso = txtPeso->isHidden() ? QString() : txtPeso->text().trimmed();
    // A weight of 0 (or none) is no weighing: only a real weight is recorded.
    if (peso.isEmpty() || !(conv::toDouble(peso) > 0)) return true;
    p.paso = 1;
    bool guardado = false;
    p.ejecutar([&] {
        guardado = corv::CSalidaAnimal::GrabarPesaje(IDAnimalActual(), dpFecha->date(), conv::toDouble(peso));
    });
    return guardado;
}

void frmSalida::cmdAceptar_Click() {
    if (!ValidarFormulario()) {
        corv::ui::msgBox(m_reporte, corv::ui::vbOKOnly, QStringLiteral("Salida de animales"));
        return;
    }
    // Closing only schedules the deletion: the window is still here to send its answer.
    const bool resultado = RealizarSalida();
    emit Respuesta(0, resultado, m_reporte);
}

void frmSalida::cmdCancelar_Click() {
    emit Respuesta(1, false, m_reporte);
    bf::descargarFormulario(this);
}
