#include "economy/frmEconomia.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "platform/core/conv.h"
#include "platform/grid/gridview.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
namespace grid = corv::grid;
namespace ui = corv::ui;

namespace {

const QString kObjeto = QStringLiteral("frmEconomia");
const QString kTitulo = QStringLiteral("Economía");
const QString kTablaEconomia = QStringLiteral("Economia");

// The row set's fields; "Concepto" is added as an unbound column at position 2.
const QString kCampos = QStringLiteral(
    "SELECT Fecha, IDActividad AS Actividad, Detalle, Valor, Ingreso, IDRubro, IDTransaccion, GuidEconomia "
    "FROM Economia");

QString nombreVentana(frmEconomia::Tipo t) {
    return t == frmEconomia::Tipo::Ingresos ? QStringLiteral("frmEconomiaIngresos")
                                            : QStringLiteral("frmEconomiaEgresos");
}

QString claveTab(frmEconomia::Tipo t) {
    return t == frmEconomia::Tipo::Ingresos ? QStringLiteral("Ingresos") : QStringLiteral("Egresos");
}

bool vacio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace

frmEconomia::frmEconomia(Tipo tipo, QWidget* parent) : QWidget(parent), m_tipo(tipo) {
    setObjectName(nombreVentana(tipo));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tipo == Tipo::Ingresos ? QStringLiteral("Ingresos Economia") : QStringLiteral("Egresos Economia"));

    cboMes = new QComboBox(this);
    cboMes->setObjectName(QStringLiteral("cboMes"));
    cboMes->setEditable(true);
    const char* meses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    for (int i = 0; i < 12; ++i) cboMes->addItem(QString::fromLatin1(meses[i]), i + 1);
    cboMes->setCurrentIndex(-1);
    cboAnno = new QComboBox(this);
    cboAnno->setObjectName(QStringLiteral("cboAnno"));
    cboAnno->setEditable(true);
    optAllMovement = new QRadioButton(QStringLiteral("Consultas por Fecha"), this);
    optAllMovement->setObjectName(QStringLiteral("optAllMovement"));
    optLastMonth = new QRadioButton(QStringLiteral("Adicionar"), this);
    optLastMonth->setObjectName(QStringLiteral("optLastMonth"));
    optLastMonth->setChecked(true);
    cboMes->setVisible(false);
    cboAnno->setVisible(false);
    tabEconomia = new QTabBar(this);
    tabEconomia->setObjectName(QStringLiteral("tabEconomia"));
    vista = new grid::GridView(&grdEconomia, this);
    vista->setObjectName(QStringLiteral("grdEconomia"));
    cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFixedSize(65, 25);  // 975 by 375 twips

    auto* arriba = new QHBoxLayout;
    arriba->addStretch();
    arriba->addWidget(cboMes);
    arriba->addWidget(cboAnno);
    arriba->addWidget(optAllMovement);
    arriba->addWidget(optLastMonth);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cmdOK);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(tabEconomia);
    l->addWidget(vista, 1);
    l->addLayout(abajo);
    // The income window keeps a minimum size (9200 by 2000 twips); the expense one none.
    if (tipo == Tipo::Ingresos) setMinimumSize(613, 133);

    grdEconomia.setAllowAddNew(true);
    grdEconomia.setAllowUpdate(true);
    grdEconomia.setAllowDelete(true);
    grdEconomia.addObserver(this);
    // The web copy learns of a deletion (its table code 30) in the deletion's own
    // transaction, so a row never goes without its log entry.
    grdEconomia.setDeletionLog(grid::DataGrid::registroEliminado(kTablaEconomia));

    // A click on a box or an option first needs a valid row in the grid.
    auto validar = [this] { return !grdEconomia.rowDirty() || ValidaRegistro(); };
    connect(cboMes, qOverload<int>(&QComboBox::activated), this, [this, validar](int) {
        if (validar()) cboMes_Click();
    });
    connect(cboAnno, qOverload<int>(&QComboBox::activated), this, [this, validar](int) {
        if (validar()) cboAnno_Click();
    });
    connect(optAllMovement, &QRadioButton::clicked, this, [this, validar] {
        if (validar()) optAllMovement_Click();
    });
    connect(optLastMonth, &QRadioButton::clicked, this, [this, validar] {
        if (validar()) optLastMonth_Click();
    });
    connect(tabEconomia, &QTabBar::tabBarClicked, this, [this](int) { tabEconomia_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this, validar] {
        if (validar()) cmdOK_Click();
    });
}

frmEconomia::~frmEconomia() { grdEconomia.removeObserver(this); }

frmEconomia* frmEconomia::Cargado(Tipo tipo) {
    for (QWidget* w : corv::basFunciones::formulariosCargados())
        if (auto* f = dynamic_cast<frmEconomia*>(w); f && f->tipo() == tipo) return f;
    return nullptr;
}

frmEconomia* frmEconomia::Mostrar(Tipo tipo) {
    if (!corv::fincaAbierta()) return nullptr;
    frmEconomia* f = Cargado(tipo);
    if (!f) {
        f = new frmEconomia(tipo);
        f->Form_Load();
    }
    f->tabEconomia->blockSignals(true);
    while (f->tabEconomia->count() > 0) f->tabEconomia->removeTab(0);
    const int i = f->tabEconomia->addTab(claveTab(tipo));
    f->tabEconomia->setTabData(i, claveTab(tipo));
    f->tabEconomia->setCurrentIndex(i);
    f->tabEconomia->blockSignals(false);
    // A loaded window is only brought to the front (framing it again made two child
    // windows share it and maximise each other without end).
    corv::basFunciones::mostrarFormulario(f);
    return f;
}

bool frmEconomia::modoAdicionar() const { return optLastMonth->isChecked(); }

void frmEconomia::enlazar(const QString& where, const corv::db::Params& params, const QString& orden) {
    QString sql = kCampos + QStringLiteral(" WHERE ") + where;
    if (!orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orden;
    grdEconomia.bindQuery(corv::g_dbFinca, sql, params);
}

void frmEconomia::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] { corv::basFunciones::ModificarDisenoGrid(grdEconomia); })) return;
    p.paso = 2;
    // The last month's rows of the kind, today included.
    const QDate hoy = QDate::currentDate();
    if (!p.ejecutar([&] {
            enlazar(QStringLiteral("Ingreso = ? AND Fecha BETWEEN ? AND ?"), {esIngreso(), hoy.addMonths(-1), hoy});
        }))
        return;
    p.paso = 3;
    if (!p.ejecutar([&] { cargarCboAnno(); })) return;
    p.paso = 4;
    p.ejecutar([&] { AlistarRejilla(); });
}

void frmEconomia::cargarCboAnno() {
    cboAnno->clear();
    auto q = corv::g_dbFinca->query(QStringLiteral(
        "SELECT DISTINCT year(Fecha) AS Anno FROM Economia WHERE Fecha IS NOT NULL ORDER BY year(Fecha) DESC"));
    while (q.next()) {
        const int anno = q.value(0).toInt();
        cboAnno->addItem(QString::number(anno), anno);
    }
    cboAnno->setCurrentIndex(-1);
}

void frmEconomia::ConsultarEconomia() {
    Procedimiento p(QStringLiteral("ConsultarEconomia"), kObjeto);
    p.paso = 1;
    QStringList condiciones{QStringLiteral("Ingreso = ?")};
    corv::db::Params params{esIngreso()};
    if (modoAdicionar()) {
        condiciones << QStringLiteral("Fecha > ?");
        params.add(QDate::currentDate());
    }
    // A box filters only while one of its entries is selected.
    if (cboMes->currentIndex() >= 0 && cboMes->currentText() == cboMes->itemText(cboMes->currentIndex())) {
        condiciones << QStringLiteral("month(Fecha) = ?");
        params.add(cboMes->currentData().toInt());
    }
    if (cboAnno->currentIndex() >= 0 && cboAnno->currentText() == cboAnno->itemText(cboAnno->currentIndex())) {
        condiciones << QStringLiteral("year(Fecha) = ?");
        params.add(cboAnno->currentData().toInt());
    }
    if (!p.ejecutar([&] { enlazar(condiciones.join(QStringLiteral(" AND ")), params); })) return;
    p.paso = 2;
    p.ejecutar([&] { AlistarRejilla(); });
}

void frmEconomia::cargarRubros() {
    m_rubros.clear();
    auto q = corv::g_dbFinca->query(QStringLiteral("SELECT IDRubro, Descripcion FROM ListaRubros"));
    while (q.next()) m_rubros.insert(q.value(0).toLongLong(), q.value(1).toString());
}

void frmEconomia::AlistarRejilla() {
    Procedimiento p(QStringLiteral("AlistarRejilla"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        cargarRubros();
        if (grdEconomia.indexOfCaption(QStringLiteral("Concepto")) < 0)
            grdEconomia.insertColumn(kColConcepto, QStringLiteral("Concepto"));
        struct Col {
            int i;
            const char* titulo;
        };
        const Col cols[] = {{kColFecha, "Fecha"},     {kColActividad, "IDActividad"}, {kColConcepto, "Concepto"},
                            {kColDetalle, "Detalle"}, {kColValor, "Valor"}};
        for (const Col& c : cols) {
            auto& col = grdEconomia.column(c.i);
            col.setCaption(QString::fromUtf8(c.titulo));
            col.setWidth(2000);
        }
        grdEconomia.column(kColFecha).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
        grdEconomia.column(kColValor).setNumberFormat(QStringLiteral("Currency"));
        grdEconomia.column(kColValor).setEmptyAsNull(true);
        grdEconomia.column(kColDetalle).setEmptyAsNull(true);
        for (int c : {kColActividad, kColConcepto}) {
            auto& col = grdEconomia.column(c);
            col.setAlignment(grid::Align::Left);
            col.setMaxLength(60);
            col.setAutoDropDown(true);
        }
        CargarComboActividad(kColActividad);
        auto& concepto = grdEconomia.column(kColConcepto);
        concepto.clearItems();
        concepto.setPresentation(grid::Presentation::ComboBox);
        concepto.setValidate(true);
        m_listaConcepto.clear();
        for (int c = kColIngreso; c <= kColGuid; ++c) grdEconomia.column(c).setVisible(false);
        grdEconomia.column(kColIngreso).setPresentation(grid::Presentation::CheckBox);
        grdEconomia.refresh();
    });
}

void frmEconomia::CargarComboActividad(int columna) {
    auto& col = grdEconomia.column(columna);
    col.clearItems();
    auto q = corv::g_dbFinca->query(QStringLiteral("SELECT IDActividad, Descripcion FROM ListaActividades"));
    while (q.next()) col.addItem(q.value(0), q.value(1).toString());
    col.setPresentation(grid::Presentation::SortedComboBox);
    col.setTranslate(true);
    col.setValidate(true);
}

void frmEconomia::CargarComboDescripcion(int idActividad) {
    Procedimiento p(QStringLiteral("CargarComboDescripcion"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        auto& col = grdEconomia.column(kColConcepto);
        col.clearItems();
        m_listaConcepto.clear();
        auto q = corv::g_dbFinca->query(
            QStringLiteral("SELECT IDRubro, Descripcion FROM ListaRubros WHERE IDActividad = ? AND IDTipo = ? "
                           "ORDER BY Descripcion"),
            {idActividad, esIngreso() ? 1 : 2});
        while (q.next()) {
            const QString d = q.value(1).toString();
            col.addItem(d, d);
            m_listaConcepto.append({d, q.value(0).toLongLong()});
        }
    });
}

void frmEconomia::RowColChange(grid::Bookmark, int) {
    if (grdEconomia.col() != kColConcepto) return;
    const QVariant actividad = grdEconomia.column(kColActividad).value();
    if (vacio(actividad)) {
        grdEconomia.column(kColConcepto).clearItems();
        m_listaConcepto.clear();
    } else {
        CargarComboDescripcion(actividad.toInt());
    }
}

void frmEconomia::AfterColEdit(int col) {
    if (col != kColConcepto) return;
    const QString texto = grdEconomia.column(kColConcepto).text();
    // Every entry with that description is scanned: the last one wins.
    for (const auto& e : m_listaConcepto)
        if (e.first == texto) grdEconomia.column(kColIDRubro).setValue(e.second);
}

void frmEconomia::UnboundColumnFetch(grid::Bookmark b, int col, QVariant& value) {
    if (col != kColConcepto) return;
    const QVariant id = grdEconomia.column(kColIDRubro).cellValue(b);
    value = vacio(id) ? QVariant() : QVariant(m_rubros.value(id.toLongLong()));
}

void frmEconomia::HeadClick(int col) {
    Procedimiento p(QStringLiteral("HeadClick"), kObjeto);
    p.paso = 1;
    const QString titulo = grdEconomia.column(col).caption();
    // The order comes from a fixed list: the caption only picks an entry of it.
    static const QHash<QString, QString> kOrden = {
        {QStringLiteral("Fecha"), QStringLiteral("Fecha")},
        {QStringLiteral("IDActividad"), QStringLiteral("IDActividad")},
        {QStringLiteral("Detalle"), QStringLiteral("Detalle")},
        {QStringLiteral("Valor"), QStringLiteral("Valor")},
        {QStringLiteral("Concepto"),
         QStringLiteral("(SELECT r.Descripcion FROM ListaRubros r WHERE r.IDRubro = Economia.IDRubro)")},
    };
    const QString orden = kOrden.value(titulo);
    if (orden.isEmpty()) return;
    QString where = QStringLiteral("Ingreso = ?");
    corv::db::Params params{esIngreso()};
    if (modoAdicionar()) {
        const QDate hoy = QDate::currentDate();
        where += QStringLiteral(" AND Fecha BETWEEN ? AND ?");
        params.add(hoy.addMonths(-1)).add(hoy);
    }
    if (!p.ejecutar([&] { enlazar(where, params, orden); })) return;
    p.paso = 2;
    p.ejecutar([&] { AlistarRejilla(); });
}

bool frmEconomia::ValidaRegistro() {
    if (!grdEconomia.rowDirty()) return true;
    if (grdEconomia.isAddRow(grdEconomia.row()) && !grdEconomia.isPendingNewRow(grdEconomia.row())) return true;
    auto falla = [this](const QString& texto, int col) {
        ui::msgBox(texto, ui::vbExclamation | ui::vbOKOnly, kTitulo);
        grdEconomia.setCol(col);
        return false;
    };
    const QVariant fecha = grdEconomia.column(kColFecha).value();
    const auto dia = vacio(fecha) ? std::nullopt : corv::conv::parseDateTime(fecha.toString());
    if (!dia) return falla(QStringLiteral("Debe relacionar el asiento con una fecha"), kColFecha);
    if (dia->date() > QDate::currentDate())
        return falla(QStringLiteral("La fecha que intenta registrar es posterior a la actual."), kColFecha);
    if (vacio(grdEconomia.column(kColActividad).value()))
        return falla(QStringLiteral("Debe relacionar el asiento con una actividad y un concepto"), kColActividad);
    if (vacio(grdEconomia.column(kColConcepto).value()) || vacio(grdEconomia.column(kColIDRubro).value()))
        return falla(QStringLiteral("Debe relacionar el asiento con un concepto"), kColConcepto);
    const QVariant valor = grdEconomia.column(kColValor).value();
    bool ok = false;
    if (valor.typeId() == QMetaType::QString) ok = corv::conv::parseNumber(valor.toString()).has_value();
    else if (!vacio(valor)) valor.toDouble(&ok);
    if (!ok) return falla(QStringLiteral("Valor no válido"), kColValor);
    return true;
}

void frmEconomia::BeforeUpdate(bool& cancel) {
    if (!ValidaRegistro()) {
        cancel = true;
        return;
    }
    bool ingreso = false;
    if (esIngreso()) {
        const int i = tabEconomia->currentIndex();
        ingreso = i >= 0 && tabEconomia->tabData(i).toString() == QLatin1String("Ingresos");
    }
    grdEconomia.column(kColIngreso).setValue(ingreso);
}

void frmEconomia::optAllMovement_Click() {
    cboMes->setVisible(true);
    cboAnno->setVisible(true);
    ConsultarEconomia();
}

void frmEconomia::optLastMonth_Click() {
    cboMes->setVisible(false);
    cboAnno->setVisible(false);
    ConsultarEconomia();
}

bool frmEconomia::Form_QueryUnload() {
    if (!grdEconomia.rowDirty()) return true;
    if (ui::msgBox(QStringLiteral("Quiere perder el registro que está modificando?"), ui::vbYesNo) != ui::vbYes) {
        vista->setFocus();
        return false;
    }
    vista->setFocus();
    grdEconomia.cancelRowEdit();
    return true;
}

void frmEconomia::cmdOK_Click() { corv::basFunciones::descargarFormulario(this); }

void frmEconomia::closeEvent(QCloseEvent* e) {
    if (!Form_QueryUnload()) {
        e->ignore();
        return;
    }
    e->accept();
}
