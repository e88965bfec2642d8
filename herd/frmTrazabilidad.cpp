#include "herd/frmTrazabilidad.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_controles.h"
#include "comun/basFunciones_formularios.h"
#include "herd/CAnimal.h"
#include "platform/core/conv.h"
#include "platform/grid/gridview.h"
#include "platform/ui/cajafecha.h"

using corv::Procedimiento;
namespace bf = corv::basFunciones;

namespace {

const QString kObjeto = QStringLiteral("frmTrazabilidad");

QPointer<frmTrazabilidad> g_cargado;

// Places a control in twips, relative to its parent.
void colocarTwips(QWidget* w, int left, int top, int width, int height) {
    corv::ventana::setLeft(w, left);
    corv::ventana::setTop(w, top);
    corv::ventana::setWidth(w, width);
    corv::ventana::setHeight(w, height);
}

template <class T>
T* control(QWidget* padre, const char* nombre, const char* etiqueta = nullptr) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    // Hiding a field hides its caption too (the label named in its Tag).
    if (etiqueta) w->setProperty("Tag", QString::fromLatin1(etiqueta));
    return w;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = control<QLabel>(padre, nombre);
    l->setText(texto);
    return l;
}

bool esUno(const QString& motivo, std::initializer_list<const char*> lista) {
    for (const char* m : lista)
        if (motivo == QString::fromUtf8(m)) return true;
    return false;
}

}  // namespace

frmTrazabilidad::frmTrazabilidad(QWidget* parent) : QWidget(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Trazabilidad"));
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = etiqueta(this, "Label1", QStringLiteral("Animal:"));
    cboAnimal = control<QComboBox>(this, "cboAnimal");
    Label2 = etiqueta(this, "Label2", QStringLiteral("Valor ingreso:"));
    lblValorIngreso = etiqueta(this, "lblValorIngreso", QString());
    lblFecha = etiqueta(this, "lblFecha", QStringLiteral("Fecha:"));
    dpFecha = control<corv::ui::CajaFecha>(this, "dpFecha", "lblFecha");
    dpFecha->setMinimumDate(FechaCero());
    dpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dpFecha->setReadOnly(true);
    lblMotivoSalida = etiqueta(this, "lblMotivoSalida", QStringLiteral("Motivo salida:"));
    txtMotivoSalida = control<QLineEdit>(this, "txtMotivoSalida", "lblMotivoSalida");
    lblGuiaMovilizacion = etiqueta(this, "lblGuiaMovilizacion", QStringLiteral("Guía mov.:"));
    txtGuiaMovilizacion = control<QLineEdit>(this, "txtGuiaMovilizacion", "lblGuiaMovilizacion");
    lblDestino = etiqueta(this, "lblDestino", QStringLiteral("Cliente / Destino:"));
    txtDestino = control<QLineEdit>(this, "txtDestino", "lblDestino");
    lblPeso = etiqueta(this, "lblPeso", QStringLiteral("Peso:"));
    txtPeso = control<QLineEdit>(this, "txtPeso", "lblPeso");
    lblValor = etiqueta(this, "lblValor", QStringLiteral("Valor:"));
    txtValor = control<QLineEdit>(this, "txtValor", "lblValor");
    lblCausaMuerte = etiqueta(this, "lblCausaMuerte", QStringLiteral("Causa muerte:"));
    txtCausaMuerte = control<QLineEdit>(this, "txtCausaMuerte", "lblCausaMuerte");
    lblActaDefuncion = etiqueta(this, "lblActaDefuncion", QStringLiteral("Acta defunción:"));
    txtActaDefuncion = control<QLineEdit>(this, "txtActaDefuncion", "lblActaDefuncion");
    lblObservaciones = etiqueta(this, "lblObservaciones", QStringLiteral("Observ. salida:"));
    txtObservaciones = control<QLineEdit>(this, "txtObservaciones", "lblObservaciones");
    fraGrid = control<QGroupBox>(this, "fraGrid");
    vwTrazabilidad = new corv::grid::GridView(&grdTrazabilidad, fraGrid);
    vwTrazabilidad->setObjectName(QStringLiteral("grdTrazabilidad"));
    cmdCerrar = control<QPushButton>(this, "cmdCerrar");
    cmdCerrar->setText(QStringLiteral("Cerrar"));

    // Design, in twips. The death fields share the places of destination and weight: the
    // two sets are never shown together.
    resize(880, 480);
    colocarTwips(Label1, 120, 120, 700, 300);
    colocarTwips(cboAnimal, 840, 90, 3600, 330);
    colocarTwips(Label2, 4700, 120, 1300, 300);
    colocarTwips(lblValorIngreso, 6000, 120, 1800, 300);
    colocarTwips(lblFecha, 120, 510, 1200, 300);
    colocarTwips(dpFecha, 1320, 480, 1400, 300);
    colocarTwips(lblMotivoSalida, 2880, 510, 1200, 300);
    colocarTwips(txtMotivoSalida, 4080, 480, 1600, 300);
    colocarTwips(lblGuiaMovilizacion, 5840, 510, 1000, 300);
    colocarTwips(txtGuiaMovilizacion, 6840, 480, 1300, 300);
    colocarTwips(lblDestino, 120, 870, 1200, 300);
    colocarTwips(txtDestino, 1320, 840, 1400, 300);
    colocarTwips(lblCausaMuerte, 120, 870, 1200, 300);
    colocarTwips(txtCausaMuerte, 1320, 840, 1400, 300);
    colocarTwips(lblPeso, 2880, 870, 600, 300);
    colocarTwips(txtPeso, 3480, 840, 900, 300);
    colocarTwips(lblActaDefuncion, 2880, 870, 1200, 300);
    colocarTwips(txtActaDefuncion, 4080, 840, 1600, 300);
    colocarTwips(lblValor, 5840, 870, 600, 300);
    colocarTwips(txtValor, 6440, 840, 1100, 300);
    colocarTwips(lblObservaciones, 8300, 510, 1300, 300);
    colocarTwips(txtObservaciones, 9600, 480, 3400, 300);
    colocarTwips(fraGrid, 120, 1440, 12960, 5100);
    colocarTwips(vwTrazabilidad, 120, 240, 12720, 4740);
    colocarTwips(cmdCerrar, 11580, 6720, 1500, 400);

    connect(cboAnimal, qOverload<int>(&QComboBox::activated), this, [this] { cboAnimal_Click(); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });

    g_cargado = this;
    Form_Load();
}

// The view goes before the grid it shows (members die before the child widgets).
frmTrazabilidad::~frmTrazabilidad() { delete vwTrazabilidad; }

frmTrazabilidad* frmTrazabilidad::Mostrar(const QString& textoAnimal) {
    if (!corv::fincaAbierta()) return nullptr;
    frmTrazabilidad* w = g_cargado.data();
    if (!w) {
        w = new frmTrazabilidad;
        bf::mostrarFormulario(w);
    }
    w->SeleccionarAnimal(textoAnimal);
    bf::mostrarFormulario(w);
    return w;
}

void frmTrazabilidad::Form_Load() {
    AlistaRejillaTrazabilidad(-1);
    CargaAnimales();
}

void frmTrazabilidad::CargaAnimales() {
    Procedimiento p(QStringLiteral("CargaAnimales"), kObjeto);
    p.paso = 1;
    cboAnimal->clear();
    std::vector<corv::db::Row> filas;
    if (!p.ejecutar([&] {
            filas = corv::BaseFinca()
                        .query(QStringLiteral("SELECT IDAnimal, Nombre, Presente FROM Animales ORDER BY Nombre"))
                        .all();
        }))
        return;
    p.paso = 2;
    for (const corv::db::Row& f : filas) {
        if (!p.ejecutar([&] {
                const QVariant nombre = f.value(QStringLiteral("Nombre"));
                const bool presente = f.value(QStringLiteral("Presente")).toLongLong() != 0;
                QString texto;
                if (presente) {
                    if (!nombre.isValid())
                        throw corv::Error(corv::nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
                    texto = nombre.toString();
                } else {
                    texto = QStringLiteral("[") + nombre.toString() + QStringLiteral("  NP]");
                }
                cboAnimal->addItem(texto, f.value(QStringLiteral("IDAnimal")).toLongLong());
            }))
            return;
    }
    cboAnimal->setCurrentIndex(-1);
}

bool frmTrazabilidad::SeleccionarAnimal(const QString& texto) {
    for (int i = 0; i < cboAnimal->count(); ++i)
        if (cboAnimal->itemText(i) == texto) {
            cboAnimal->setCurrentIndex(i);
            cboAnimal_Click();
            return true;
        }
    return false;
}

void frmTrazabilidad::cboAnimal_Click() {
    if (cboAnimal->currentIndex() < 0) return;
    Procedimiento p(QStringLiteral("cboAnimal_LostFocus"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([this] { m_lIDAnimal = static_cast<qint32>(cboAnimal->currentData().toLongLong()); })) return;

    p.paso = 2;
    {
        Procedimiento valor(QStringLiteral("CargarDatosSalida"), kObjeto);
        valor.paso = 1;
        valor.ejecutar([this] {
            if (!animal_) animal_ = std::make_unique<corv::CAnimal>();
            const QString texto = animal_->ObtenerValorEntrada(m_lIDAnimal);
            lblValorIngreso->setText(corv::conv::format(corv::conv::val(texto), QStringLiteral("Currency")));
        });
    }
    p.paso = 3;
    CargarDatosSalida();

    QString motivo;
    p.paso = 4;
    if (!p.ejecutar([&] { motivo = m_oSalida.MotivoSalida().toUpper(); })) return;
    if (!p.ejecutar([&] { colocar(motivo); })) return;
    p.paso = 5;
    if (!p.ejecutar([&] { mostrarCampos(motivo); })) return;
    p.paso = 6;
    AlistaRejillaTrazabilidad(m_lIDAnimal);
    p.paso = 7;
    if (!p.ejecutar([this] { setWindowTitle(QStringLiteral("Trazabilidad animal ") + cboAnimal->currentText()); }))
        return;
    p.paso = 8;
    p.ejecutar([this] { bf::ModificarDisenoGrid(grdTrazabilidad); });
}

void frmTrazabilidad::CargarDatosSalida() {
    Procedimiento p(QStringLiteral("CargarDatosSalida"), kObjeto);
    p.paso = 1;
    m_oSalida = corv::CSalidaAnimal();
    if (!p.ejecutar([this] { m_oSalida.Init(m_lIDAnimal); })) return;
    p.paso = 2;
    p.ejecutar([this] {
        const auto fecha = m_oSalida.Fecha.isEmpty() ? std::nullopt : corv::conv::parseDate(m_oSalida.Fecha);
        dpFecha->setDate(fecha ? *fecha : FechaCero());
        txtActaDefuncion->setText(m_oSalida.ActaDefuncion);
        txtCausaMuerte->setText(m_oSalida.Diagnostico());
        txtDestino->setText(m_oSalida.DestinoDescripcion());
        txtGuiaMovilizacion->setText(m_oSalida.GuiaMovilizacion);
        txtMotivoSalida->setText(m_oSalida.MotivoSalida());
        txtObservaciones->setText(m_oSalida.Observaciones);
        txtPeso->setText(m_oSalida.Peso > 0 ? corv::conv::numberToText(m_oSalida.Peso) : QString());
        txtValor->setText(m_oSalida.Valor > 0 ? corv::conv::numberToText(m_oSalida.Valor) : QString());
    });
}

void frmTrazabilidad::colocar(const QString& motivo) {
    int arriba = 480, observaciones = -1;
    if (motivo == QLatin1String("ROBO")) {
        arriba = 1000;
        observaciones = 480;
    } else if (esUno(motivo, {"DONACIÓN", "DONACION", "TRANSFERENCIA", "VENTA", "MUERTE", "MUERTO"}) ||
               m_oSalida.IDMotivoSalida < 0) {
        arriba = 1440;
        observaciones = 840;
    }
    bf::fnRedimensionarControl(fraGrid, arriba, -1, 1100, -1);
    bf::fnRedimensionarControl(vwTrazabilidad, 240, -1, 120, -1, fraGrid);
    if (observaciones >= 0) {
        corv::ventana::setTop(lblObservaciones, observaciones + 30);
        corv::ventana::setTop(txtObservaciones, observaciones);
    }
}

void frmTrazabilidad::mostrarCampos(const QString& motivo) {
    bf::VisualizarControles(this);
    QList<QWidget*> ocultos;
    if (esUno(motivo, {"DONACIÓN", "DONACION", "TRANSFERENCIA"})) {
        ocultos = {txtValor, txtCausaMuerte, txtActaDefuncion};
    } else if (motivo == QLatin1String("VENTA")) {
        ocultos = {txtCausaMuerte, txtActaDefuncion};
    } else if (esUno(motivo, {"MUERTE", "MUERTO"})) {
        ocultos = {txtGuiaMovilizacion, txtDestino, txtPeso, txtValor};
    } else if (motivo.isEmpty()) {
        ocultos = {dpFecha,  txtMotivoSalida,  txtGuiaMovilizacion, txtDestino,      txtPeso,
                   txtValor, txtCausaMuerte, txtActaDefuncion,    txtObservaciones};
    } else {
        ocultos = {txtGuiaMovilizacion, txtDestino, txtPeso, txtValor, txtCausaMuerte, txtActaDefuncion};
    }
    for (QWidget* w : ocultos) bf::fnOcultarControlEtiqueta(w);
}

void frmTrazabilidad::AlistaRejillaTrazabilidad(qint32 IDAnimal) {
    Procedimiento p(QStringLiteral("AlistaRejillaTrazabilidad"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            corv::db::Database& db = corv::BaseFinca();
            QString sql = QStringLiteral(
                "SELECT t.IDAnimal AS IDAnimal, t.NombreFinca AS NombreFinca, t.NombreBaseDatos AS NombreBaseDatos, "
                "(SELECT d.NombreDepartamento FROM Departamentos d WHERE d.IDDepartamento = t.Departamento) "
                "AS Departamento, "
                "(SELECT m.NombreMunicipio FROM Municipios m WHERE m.IDDepartamento = t.Departamento "
                "AND m.IDMunicipio = t.Municipio) AS Municipio, "
                "t.Vereda AS Vereda, t.FechaEntrada AS FechaEntrada, t.FechaSalida AS FechaSalida "
                "FROM Trazabilidad t WHERE t.IDAnimal = :id");
            // Entries from a named origin; farm files without the origin column have none.
            if (db.columnExists(QStringLiteral("EntradaAnimales"), QStringLiteral("Origen")))
                sql += QStringLiteral(
                    " UNION SELECT e.IDAnimal, e.Origen, '', '', '', '', e.Fecha, s.Fecha "
                    "FROM EntradaAnimales e LEFT JOIN SalidaAnimales s ON s.IDAnimal = e.IDAnimal "
                    "WHERE e.IDAnimal = :id AND e.IDMotivoEntrada IN (2, 3) AND nz(e.Origen, '') <> ''");
            sql += QStringLiteral(" ORDER BY FechaEntrada");
            grdTrazabilidad.bindReadOnly(corv::g_dbFinca, sql, corv::db::Params::named({{QStringLiteral(":id"), IDAnimal}}));
        }))
        return;
    p.paso = 2;
    p.ejecutar([this] {
        grdTrazabilidad.column(QStringLiteral("IDAnimal")).setVisible(false);
        struct Columna {
            const char* campo;
            const char* titulo;
            int ancho;
            bool fecha;
        };
        static const Columna columnas[] = {
            {"NombreFinca", "Finca/Origen", 1500, false},   {"NombreBaseDatos", "Base De Datos", 1500, false},
            {"Departamento", "Departamento", 1500, false},  {"Municipio", "Municipio", 2000, false},
            {"Vereda", "Vereda", 1500, false},              {"FechaEntrada", "Fecha Entrada", 1500, true},
            {"FechaSalida", "Fecha Salida", 1500, true},
        };
        for (const Columna& c : columnas) {
            corv::grid::GridColumn& col = grdTrazabilidad.column(QString::fromLatin1(c.campo));
            col.setCaption(QString::fromUtf8(c.titulo));
            col.setWidth(c.ancho);
            if (c.fecha) col.setNumberFormat(QStringLiteral("dd-MM-yyyy"));
        }
    });
}

void frmTrazabilidad::cmdCerrar_Click() { close(); }
