// The exit and re-entry grid: the window, its two layouts, the drop-down lists, the new
// row's defaults, the grid's events and closing. The checks and writes of each mode are
// in frmEntradas_salidas.cpp and frmEntradas_reingresos.cpp.
#include "herd/frmEntradas.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "herd/GlobalesAnimal.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"
#include "platform/grid/gridview.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
namespace bf = corv::basFunciones;
namespace conv = corv::conv;
namespace grid = corv::grid;

namespace {

const QString kObjeto = QStringLiteral("frmEntradas");
const QString kTituloSalidas = QStringLiteral("Salida de animales");
const QString kTituloReingresos = QStringLiteral("Reingreso de animales");
constexpr int kMotivoReingreso = 5;

QPointer<frmEntradas> g_cargado;

}  // namespace

frmEntradas::frmEntradas(QWidget* parent) : QWidget(parent), tabDatos(new QTabBar(this)) {
    setObjectName(kObjeto);
    setWindowTitle(kTituloSalidas);
    tabDatos->setObjectName(QStringLiteral("tabDatos"));
    tabDatos->addTab(QStringLiteral("Salida animales"));
    vwRegistro = new grid::GridView(&grdRegistro, this);
    vwRegistro->setObjectName(QStringLiteral("grdRegistro"));
    grdRegistro.setObjectName(QStringLiteral("grdRegistro"));
    cmdApply = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdCancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    grdRegistro.addObserver(this);
    // The text typed into a cell, kept while it is edited: a name a list column cannot hold
    // is refused by the grid before any check sees it.
    connect(&grdRegistro, &grid::DataGrid::editTextChanged, this, [this](const QString& texto) {
        m_textoEditado = texto;
        m_columnaEditada = grdRegistro.col();
    });
    connect(tabDatos, &QTabBar::tabBarClicked, this, [this](int) { AlistarRejilla(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    resize(900, 420);
    g_cargado = this;
    Form_Load();
}

frmEntradas::~frmEntradas() {
    terminarTransaccion(false);
    grdRegistro.removeObserver(this);
    delete vwRegistro;
    vwRegistro = nullptr;
}

frmEntradas* frmEntradas::cargado() { return g_cargado.data(); }

frmEntradas* frmEntradas::Mostrar() {
    if (!corv::fincaAbierta()) return nullptr;
    if (frmEntradas* v = cargado()) {
        if (v->m_modoRejilla != v->modo()) {
            bool escrita = true;
            try {
                v->grdRegistro.commitRow();
            } catch (const corv::Error& e) {
                if (e.numero() != grid::dataerr::RefusedWrite)
                    corv::ManejoErrores(e.numero(), e.descripcion(), QStringLiteral("Mostrar"), kObjeto, 1);
                escrita = !v->grdRegistro.rowDirty();
            }
            if (escrita) v->AlistarRejilla();
            else corv::g_estadoAnimal.iModoEntradas = v->m_modoRejilla;
        }
        QWidget* marco = corv::ventana::exterior(v);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(marco); sub && sub->mdiArea()) {
            if (sub->isMinimized()) sub->showNormal();
            sub->mdiArea()->setActiveSubWindow(sub);
        }
        marco->show();
        marco->raise();
        marco->activateWindow();
        return v;
    }
    auto* v = new frmEntradas;
    v->setAttribute(Qt::WA_DeleteOnClose);
    bf::mostrarFormulario(v);
    return v;
}

int frmEntradas::modo() const { return corv::g_estadoAnimal.iModoEntradas; }

void frmEntradas::Form_Load() {
    corv::g_estadoAnimal.bSalidaGrabada = false;
    AlistarRejilla();
    bf::ModificarDisenoGrid(grdRegistro);
    m_dtFechaUltima = QDate::currentDate();
}

void frmEntradas::AlistarRejilla() {
    Procedimiento p(QStringLiteral("AlistarRejilla"), kObjeto);
    p.paso = 1;
    terminarTransaccion(false);
    grdRegistro.cancelRowEdit();
    grdRegistro.unbind();
    grdRegistro.clearColumns();
    m_modoRejilla = modo();
    switch (modo()) {
    case 1:
        tabDatos->setTabText(0, QStringLiteral("Salida animales"));
        AlistarRejillaSalidas();
        break;
    case 2:
        tabDatos->setTabText(0, QStringLiteral("Entrada animales"));
        AlistarRejillaReingresos();
        break;
    default: break;
    }
}

void frmEntradas::AlistarRejillaSalidas() {
    Procedimiento p(QStringLiteral("AlistarRejillaSalidas"), kObjeto);
    p.paso = 1;
    setWindowTitle(kTituloSalidas);
    if (!p.ejecutar([&] {
            grdRegistro.bindQuery(corv::g_dbFinca,
                                  QStringLiteral("SELECT Fecha, IDAnimal, IDMotivoSalida, Destino, GuiaMovilizacion, Peso, "
                                                 "Valor, IDDiagnostico, ActaDefuncion, Observaciones FROM SalidaAnimales "
                                                 "WHERE IDAnimal IS NULL"));
        }))
        return;
    p.paso = 2;
    p.ejecutar([&] {
        const struct {
            const char* titulo;
            int ancho;
        } columnas[] = {{"Fecha", 1000},      {"ID Animal", 1500},   {"Motivo Salida", 1500}, {"Destino/Cliente", 1800},
                        {"Guía Movilización", 1500}, {"Peso", 1500}, {"Valor", 1500},       {"Causa muerte", 1500},
                        {"Acta defunción", 1500},    {"Observaciones", 1500}};
        for (int i = 0; i < 10; ++i) {
            grid::GridColumn& c = grdRegistro.column(i);
            c.setCaption(QString::fromUtf8(columnas[i].titulo));
            c.setWidth(columnas[i].ancho);
            c.setHeadingAlignment(grid::Align::Center);
        }
        grdRegistro.column(0).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
        grdRegistro.column(3).setAlignment(grid::Align::Center);
        grdRegistro.column(6).setNumberFormat(QStringLiteral("Currency"));
        // Empty cells mean "not given" in these columns, not a value the grid refuses.
        for (int i : {3, 4, 5, 6, 7, 8, 9}) grdRegistro.column(i).setEmptyAsNull(true);
        CargarComboGeneral("Animales", 1, "IDAnimal", "Nombre", "Nombre");
        bf::CargarComboGrilla(grdRegistro, 2, "ListaMotivosSalida", "IDMotivoSalida", "NombreMotivo", 1500,
                              "NombreMotivo IN ('Venta', 'Muerte', 'Muerto', 'Robo', 'Donación', 'Donacion', "
                              "'Transferencia', 'Otro')",
                              "", QString(), 0, 3);
        CargarComboGeneral("ListaDestino", 3, "IDDestino", "Descripcion", "Descripcion");
        bf::CargarComboGrilla(grdRegistro, 7, "ListaDiagnosticos", "IDDiagnostico", "Descripcion", 1500, "1",
                              "Descripcion", QString(), 0, 3);
    });
}

void frmEntradas::AlistarRejillaReingresos() {
    Procedimiento p(QStringLiteral("AlistarRejillaReingresos"), kObjeto);
    p.paso = 1;
    setWindowTitle(kTituloReingresos);
    // The origin is kept by its name in the entry's Origen; the entry's motive is always
    // the re-entry's own (5), carried by a hidden column.
    if (!p.ejecutar([&] {
            grdRegistro.bindQuery(corv::g_dbFinca, QStringLiteral("SELECT Fecha, IDAnimal, Origen, IDMotivoEntrada FROM "
                                                                  "EntradaAnimales WHERE IDAnimal IS NULL"));
        }))
        return;
    p.paso = 2;
    p.ejecutar([&] {
        grid::GridColumn& fecha = grdRegistro.column(0);
        fecha.setCaption(QStringLiteral("Fecha"));
        fecha.setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
        fecha.setWidth(1500);
        grdRegistro.column(1).setCaption(QStringLiteral("ID Animal"));
        CargarComboGeneral("Animales", 1, "IDAnimal", "Nombre", "Nombre");
        grdRegistro.column(1).setWidth(1500);
        grdRegistro.column(2).setCaption(QStringLiteral("Origen"));
        CargarComboGeneral("ListaOrigen", 2, "Descripcion", "Descripcion", "Descripcion");
        grdRegistro.column(2).setWidth(1500);
        grid::GridColumn& motivo = grdRegistro.column(3);
        motivo.setDefaultValue(kMotivoReingreso);
        motivo.setVisible(false);
        grid::GridColumn& peso = grdRegistro.insertColumn(3, QStringLiteral("Peso"));
        peso.setWidth(1000);
        peso.setVisible(true);
        grid::GridColumn& valor = grdRegistro.insertColumn(4, QStringLiteral("Valor"));
        valor.setWidth(1000);
        valor.setNumberFormat(QStringLiteral("Currency"));
        valor.setVisible(true);
    });
}

void frmEntradas::CargarComboGeneral(corv::SqlFijo tabla, int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto,
                                     corv::SqlFijo campo) {
    Procedimiento p(QStringLiteral("CargarComboGeneral"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        QString condicion;
        if (tabla.texto() == QLatin1String("Animales")) {
            if (windowTitle() == kTituloReingresos)
                condicion = QStringLiteral(" WHERE IFNULL(Presente, 0) = 0 AND IFNULL(EsPajilla, 0) = 0 AND "
                                           "Fechadesalida IS NOT NULL");
            else if (windowTitle() == kTituloSalidas)
                condicion = QStringLiteral(" WHERE IFNULL(Presente, 0) <> 0");
        }
        const QString sql = QStringLiteral("SELECT ") + campoValor.texto() + QStringLiteral(" AS Valor, ") +
                            campoTexto.texto() + QStringLiteral(" AS Texto FROM ") + tabla.texto() + condicion +
                            QStringLiteral(" ORDER BY ") + campo.texto();
        grid::GridColumn& c = grdRegistro.column(indice);
        c.setTranslate(true);
        c.setPresentation(grid::Presentation::SortedComboBox);
        auto q = corv::BaseFinca().query(sql);
        while (q.next()) c.addItem(q.value(QStringLiteral("Valor")), q.value(QStringLiteral("Texto")).toString());
    });
}

qint32 frmEntradas::AdicionaDatosCombo(corv::SqlFijo tabla, int indice, corv::SqlFijo campoValor,
                                       corv::SqlFijo campoTexto, qint32 id) {
    Procedimiento p(QStringLiteral("AdicionaDatosCombo"), kObjeto);
    p.paso = 1;
    // The row just inserted is found by the id it got, not as "the last row" of a table
    // read in no order; the id is kept whole.
    qint32 resultado = 0;
    p.ejecutar([&] {
        const QString sql = QStringLiteral("SELECT ") + campoValor.texto() + QStringLiteral(" AS Valor, ") +
                            campoTexto.texto() + QStringLiteral(" AS Texto FROM ") + tabla.texto() +
                            QStringLiteral(" WHERE rowid = ?");
        const auto f = corv::BaseFinca().firstRow(sql, {id});
        if (!f) return;
        grdRegistro.column(indice).addItem(f->value(QStringLiteral("Valor")), f->value(QStringLiteral("Texto")).toString());
        resultado = id;
    });
    return resultado;
}

// ---- Cells of the current row -------------------------------------------------------------

QVariant frmEntradas::celda(int columna) const {
    if (columna < 0 || columna >= grdRegistro.columnCount()) return {};
    return grdRegistro.column(columna).value();
}

QString frmEntradas::textoCelda(int columna) const {
    const QVariant v = celda(columna);
    return v.isValid() ? v.toString().trimmed() : QString();
}

bool frmEntradas::celdaVacia(int columna) const { return textoCelda(columna).isEmpty(); }

// ---- Grid events ----------------------------------------------------------------------------

void frmEntradas::BeforeColEdit(int col, int, bool&) {
    Procedimiento p(QStringLiteral("grdRegistro_BeforeColEdit"), kObjeto);
    p.paso = 1;
    grid::GridColumn& c = grdRegistro.column(col);
    if (!c.valueList().isDropDown()) return;
    c.setAutoDropDown(true);
    corv::g_bComboSeleccionado = false;
}

void frmEntradas::ComboSelect(int col) {
    corv::g_bComboSeleccionado = true;
    Procedimiento p(QStringLiteral("grdRegistro_ComboSelect"), kObjeto);
    p.paso = 1;
    if (col != 1 || celdaVacia(0)) return;
    p.ejecutar([&] {
        const QVariant ingreso = corv::BaseFinca().scalar(
            QStringLiteral("SELECT FechaIngresoGranja FROM Animales WHERE IDAnimal = ?"), {celda(1)});
        const QDate fechaIngreso = ingreso.isValid() ? conv::dateFromDb(ingreso, false) : QDate();
        const QDate fecha = conv::dateFromDb(celda(0), false);
        if (!fechaIngreso.isValid() || !fecha.isValid() || fecha >= fechaIngreso) return;
        corv::ui::msgBox(QStringLiteral("La fecha de salida es anterior a la de ingreso"), corv::ui::vbExclamation);
        grdRegistro.column(0).setValue(corv::registro::diaDb(fechaIngreso));
        grdRegistro.setCol(0);
    });
}

void frmEntradas::OnAddNew() {
    Procedimiento p(QStringLiteral("grdRegistro_OnAddNew"), kObjeto);
    p.paso = 1;
    if (modo() != 1) return;
    if (corv::g_estadoAnimal.bSalidaGrabada) {
        // The exit the animal card has just recorded, copied from the card.
        p.ejecutar([&] {
            QWidget* ficha = corv::ventanas::buscar(QStringLiteral("frmAnimal"));
            if (!ficha) return;
            if (auto* fecha = ficha->findChild<QLineEdit*>(QStringLiteral("txtFechaSalida")))
                grdRegistro.column(0).setValue(corv::registro::diaDb(fecha->text()));
            if (auto* animal = ficha->findChild<QComboBox*>(QStringLiteral("cboIdentifica")))
                grdRegistro.column(1).setValue(animal->currentData(bf::kRolItemData));
            if (auto* motivo = ficha->findChild<QComboBox*>(QStringLiteral("cboMotivoSalida")))
                grdRegistro.column(2).setValue(motivo->currentData(bf::kRolItemData));
            grdRegistro.refresh();
        });
        return;
    }
    if (!celdaVacia(0)) return;
    grdRegistro.column(0).setValue(corv::registro::diaDb(m_dtFechaUltima));
    if (grdRegistro.col() == 0) grdRegistro.setSelection(0, grdRegistro.column(0).editText(celda(0)).size());
}

void frmEntradas::Error(int dataError, int& response) {
    response = 0;
    terminarTransaccion(false);
    if (dataError != grid::dataerr::InvalidValue) return;
    const int col = grdRegistro.col();
    const QString texto = m_columnaEditada == col ? m_textoEditado : QString();
    if (modo() == 1) {
        if ((col == 2 || col == 3) && !texto.trimmed().isEmpty()) {
            nombreEscrito(col, texto);
            return;
        }
        if (col == 1 || col == 7) {
            corv::ui::msgBox(QStringLiteral("Debe seleccionar un registro de la lista desplegable."), corv::ui::vbInformation);
            return;
        }
        if (col == 0) {
            corv::ui::msgBox(QStringLiteral("No es fecha"), corv::ui::vbInformation);
            return;
        }
        if (col == 5 || col == 6) {
            corv::ui::msgBox(QStringLiteral("Debe capturar un dato numérico."), corv::ui::vbInformation);
            return;
        }
    } else if (modo() == 2) {
        if (col == 1) {
            corv::ui::msgBox(QStringLiteral("Debe seleccionar un registro de la lista desplegable."), corv::ui::vbInformation);
            return;
        }
        if (col == 0) {
            corv::ui::msgBox(QStringLiteral("Debe capturar una fecha válida. Formato día/mes/año"), corv::ui::vbInformation);
            return;
        }
    }
    corv::ui::msgBox(QStringLiteral("Ingrese valor 0"), corv::ui::vbOKOnly);
}

void frmEntradas::BeforeColUpdate(int col, const QVariant&, bool& cancel) {
    Procedimiento p(QStringLiteral("grdRegistro_BeforeColUpdate"), kObjeto);
    p.paso = 1;
    if (corv::g_bComboSeleccionado) {
        // A choice from the list is never checked.
        corv::g_bComboSeleccionado = false;
        m_bCancelar = false;
        return;
    }
    if (modo() == 1)
        ValidaSalida(col);
    else if (modo() == 2)
        ValidaReingreso(col);
    if (m_bCancelar) {
        cancel = true;
        m_bCancelar = false;
    }
}

void frmEntradas::BeforeUpdate(bool& cancel) {
    Procedimiento p(QStringLiteral("grdRegistro_BeforeUpdate"), kObjeto);
    p.paso = 1;
    if (modo() == 1 || modo() == 2) cancel = ValidaFila(2) != 0;
    const QDate fecha = conv::dateFromDb(celda(0), false);
    if (fecha.isValid()) m_dtFechaUltima = fecha;
    if (cancel) terminarTransaccion(false);
}

void frmEntradas::AfterUpdate() { terminarTransaccion(true); }

void frmEntradas::AfterInsert() { terminarTransaccion(true); }

void frmEntradas::terminarTransaccion(bool confirmar) {
    if (!m_transaccion) return;
    Procedimiento p(QStringLiteral("ValidaFila"), kObjeto);
    p.paso = 9;
    if (confirmar) p.ejecutar([&] { m_transaccion->commit(); });
    m_transaccion.reset();
}

void frmEntradas::UnboundColumnFetch(grid::Bookmark bookmark, int col, QVariant& value) {
    if (modo() != 2 || (col != 3 && col != 4)) return;
    Procedimiento p(QStringLiteral("grdRegistro_UnboundColumnFetch"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        grid::GridCursor clon = grdRegistro.clone();
        if (!clon.seek(bookmark)) return;
        const QVariant animal = clon.value(QStringLiteral("IDAnimal"));
        if (col == 3) {
            const QVariant peso = corv::BaseFinca().scalar(
                QStringLiteral("SELECT Peso FROM Pesajes WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                {animal, clon.value(QStringLiteral("Fecha"))});
            if (peso.isValid()) value = peso;
        } else {
            const QVariant valor =
                corv::BaseFinca().scalar(QStringLiteral("SELECT ValorIngreso FROM Animales WHERE IDAnimal = ?"), {animal});
            if (valor.isValid()) value = valor;
        }
    });
}

// ---- Closing ----------------------------------------------------------------------------------

void frmEntradas::cmdApply_Click() {
    try {
        grdRegistro.commitRow();
    } catch (const corv::Error& e) {
        if (e.numero() != grid::dataerr::RefusedWrite) {
            corv::ManejoErrores(e.numero(), e.descripcion(), QStringLiteral("cmdApply_Click"), kObjeto, 1);
            return;
        }
        // A row the checks refused: they have said why; the window stays with the row
        // (unless the user chose to lose it).
        if (grdRegistro.rowDirty()) return;
    }
    m_cerrando = true;
    bf::descargarFormulario(this);
}

void frmEntradas::cmdCancel_Click() {
    Procedimiento p(QStringLiteral("cmdCancel_Click"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] { grdRegistro.commitRow(); })) return;
    m_cerrando = true;
    bf::descargarFormulario(this);
}

void frmEntradas::closeEvent(QCloseEvent* evento) {
    if (!m_cerrando) {
        // Closed from its frame: a pending row is written first, as the buttons do.
        try {
            grdRegistro.commitRow();
        } catch (const corv::Error&) {
            evento->ignore();
            return;
        }
    }
    QWidget::closeEvent(evento);
}

void frmEntradas::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    const int margen = 8;
    const int alto = height(), ancho = width();
    tabDatos->setGeometry(margen, margen, ancho - 2 * margen, tabDatos->sizeHint().height());
    const int arriba = margen + tabDatos->sizeHint().height() + 4;
    const int botones = 32;
    if (alto - arriba - botones - 3 * margen > 0 && ancho - 4 * margen > 0)
        vwRegistro->setGeometry(2 * margen, arriba, ancho - 4 * margen, alto - arriba - botones - 3 * margen);
    cmdApply->setGeometry(ancho - margen - 90, alto - margen - botones, 90, botones);
    cmdCancel->setGeometry(ancho - 2 * margen - 180, alto - margen - botones, 90, botones);
}
