#include "herd/frmSalud.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <optional>

#include "comun/CLoginInterno.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_catalogos.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basFunciones_tratamientos.h"
#include "entry/frmDatos.h"
#include "comun/CListaGenerica.h"
#include "herd/GlobalesAnimal.h"
#include "herd/frmServicios.h"
#include "inventory/CKardexSalida.h"
#include "platform/core/conv.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
namespace bf = corv::basFunciones;
namespace conv = corv::conv;
namespace ui = corv::ui;

namespace {
const QString kObjeto = QStringLiteral("frmSalud");
const QString kPreventiva = QStringLiteral("Preventiva");
const QString kCurativa = QStringLiteral("Curativa");

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

QComboBox* combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Every fill leaves the box without a chosen item and without typed text.
void sinSeleccion(QComboBox* c) {
    c->setCurrentIndex(-1);
    c->clearEditText();
}
}  // namespace

frmSalud::frmSalud(QWidget* parent) : QDialog(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Salud Múltiple"));
    setModal(true);

    tabSalud = new QTabBar(this);
    tabSalud->setObjectName(QStringLiteral("tabSalud"));
    tabSalud->addTab(kPreventiva);
    tabSalud->setTabData(0, kPreventiva);
    tabSalud->setTabToolTip(0, QStringLiteral("Salud Preventiva"));
    tabSalud->addTab(kCurativa);
    tabSalud->setTabData(1, kCurativa);
    tabSalud->setTabToolTip(1, QStringLiteral("Salud Curativa"));

    Label1 = etiqueta(this, "Label1", QStringLiteral("Tratamiento de salud preventiva"));
    lblFecha = etiqueta(this, "lblFecha", QStringLiteral("Fecha"));
    dpFecha = new corv::ui::CajaFecha(this);
    dpFecha->setObjectName(QStringLiteral("dpFecha"));
    dpFecha->setCalendarPopup(true);
    dpFecha->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    lblTrat = etiqueta(this, "lblTrat", QStringLiteral("Tratamiento"));
    cboTratamientoDiagnostico = combo(this, "cboTratamientoDiagnostico");
    Label2 = etiqueta(this, "Label2", QStringLiteral("Cuenta"));
    cboCuenta = combo(this, "cboCuenta");
    lblValor = etiqueta(this, "lblValor", QStringLiteral("Cantidad"));
    txtValor = new QLineEdit(QStringLiteral("0"), this);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    lblTratCurativa = etiqueta(this, "lblTratCurativa", QStringLiteral("Tratamiento"));
    cboTratamiento = combo(this, "cboTratamiento");
    lblDetalle = etiqueta(this, "lblDetalle", QStringLiteral("Detalle"));
    txtDetalle = new QLineEdit(this);
    txtDetalle->setObjectName(QStringLiteral("txtDetalle"));
    Label3 = etiqueta(this, "Label3", QStringLiteral("Usuario"));
    txtUsuario = new QLineEdit(this);
    txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    Label4 = etiqueta(this, "Label4", QStringLiteral("Contraseña"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    auto* campos = new QFormLayout;
    campos->addRow(Label1);
    campos->addRow(lblFecha, dpFecha);
    campos->addRow(lblTrat, cboTratamientoDiagnostico);
    campos->addRow(Label2, cboCuenta);
    campos->addRow(lblValor, txtValor);
    campos->addRow(lblTratCurativa, cboTratamiento);
    campos->addRow(lblDetalle, txtDetalle);
    campos->addRow(Label3, txtUsuario);
    campos->addRow(Label4, txtPassword);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(tabSalud);
    todo->addLayout(campos);
    todo->addLayout(botones);

    connect(tabSalud, &QTabBar::currentChanged, this, [this](int) { tabSalud_Click(); });
    // Typing raises the change; choosing an item from the list does not.
    connect(cboTratamientoDiagnostico->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString&) { cboTratamientoDiagnostico_Change(); });
    cboTratamientoDiagnostico->installEventFilter(this);
    cboTratamiento->installEventFilter(this);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    Form_Load();
}

frmSalud::~frmSalud() = default;

void frmSalud::Mostrar() {
    if (!corv::fincaAbierta()) return;
    Procedimiento p(QStringLiteral("mnuAnSalud_Click"), QStringLiteral("frmPopup"));
    p.paso = 1;
    p.ejecutar([] {
        frmSalud ventana(corv::g_frmPrincipal);
        ventana.exec();
    });
}

bool frmSalud::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
        if (objeto == cboTratamientoDiagnostico) cboTratamientoDiagnostico_LostFocus();
        else if (objeto == cboTratamiento) cboTratamiento_LostFocus();
    }
    return QDialog::eventFilter(objeto, evento);
}

int frmSalud::IndiceTab() const { return tabSalud->currentIndex() + 1; }
QString frmSalud::ClaveTab() const { return tabSalud->tabData(tabSalud->currentIndex()).toString(); }

void frmSalud::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    m_login = std::make_unique<corv::CLoginInterno>();
    if (!p.ejecutar([&] { txtUsuario->setText(m_login->UsuarioUltimo()); })) return;
    // Every supply item can be chosen as a treatment.
    bf::CrearElementosFaltantes();
    bf::CentrarFormulario(this);
    if (!p.ejecutar([&] {
            bf::CargarComboGral(cboCuenta, "ListaCuentasKardex", "Descripcion", "IDListaCuentasKardex", "Descripcion",
                                false, "1");
            sinSeleccion(cboCuenta);
        }))
        return;
    cargarCboTratamiento(1);
    dpFecha->setDate(QDate::currentDate());
    lblTratCurativa->setVisible(false);
    cboTratamiento->setVisible(false);
    lblDetalle->setVisible(false);
    txtDetalle->setVisible(false);
    m_bTecleado = false;
}

void frmSalud::tabSalud_Click() {
    const bool curativa = IndiceTab() == 2;
    Label1->setText(curativa ? QStringLiteral("Tratamiento de salud curativa")
                             : QStringLiteral("Tratamiento de salud preventiva"));
    lblTrat->setText(curativa ? QStringLiteral("Diagnóstico") : QStringLiteral("Tratamiento"));
    lblTratCurativa->setVisible(curativa);
    cboTratamiento->setVisible(curativa);
    lblDetalle->setVisible(curativa);
    txtDetalle->setVisible(curativa);
    cargarCboTratamiento(curativa ? 2 : 1);
}

void frmSalud::cargarCboTratamiento(qint16 modo) {
    Procedimiento p(QStringLiteral("cargarCboTratamiento"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        if (modo == 1) {
            bf::CargarComboPreventivas(cboTratamientoDiagnostico);
            sinSeleccion(cboTratamientoDiagnostico);
        } else if (modo == 2) {
            bf::CargarComboGralDBFinca(cboTratamientoDiagnostico, "ListaDiagnosticos", "Descripcion", "IDDiagnostico",
                                       "Descripcion", false, "1");
            sinSeleccion(cboTratamientoDiagnostico);
            bf::CargarComboPreventivas(cboTratamiento);
            sinSeleccion(cboTratamiento);
        }
    });
}

void frmSalud::cboTratamientoDiagnostico_Change() { m_bTecleado = true; }

void frmSalud::cboTratamientoDiagnostico_LostFocus() {
    const QString texto = cboTratamientoDiagnostico->currentText();
    if (texto.isEmpty() || !m_bTecleado) return;
    Procedimiento p(QStringLiteral("cboTratamientoDiagnostico_LostFocus"), kObjeto);
    const bool preventiva = ClaveTab() == kPreventiva;
    p.paso = 1;
    bool existe = false;
    if (!p.ejecutar([&] {
            // The columns compare without regard to case.
            existe = !corv::BaseFinca()
                          .scalar(preventiva ? QStringLiteral("SELECT 1 FROM ListaPreventiva WHERE "
                                                              "DescripcionTratamiento = ? LIMIT 1")
                                             : QStringLiteral("SELECT 1 FROM ListaDiagnosticos WHERE "
                                                              "Descripcion = ? LIMIT 1"),
                                  {texto})
                          .isNull();
        }))
        return;
    if (existe) {
        // An inactive treatment is not in the list: the box is left without a choice.
        bf::fncSelLista(cboTratamientoDiagnostico, texto);
        if (bf::ListIndex(cboTratamientoDiagnostico) < 0) cboTratamientoDiagnostico->setCurrentIndex(-1);
        return;
    }
    if (preventiva) {
        if (CrearEventoInsumo(texto, cboTratamientoDiagnostico, 1) == ui::vbCancel) return;
    } else {
        if (ui::msgBox(QStringLiteral("¿Desea agregar el nuevo diagnóstico?"), ui::vbYesNo | ui::vbInformation,
                       QStringLiteral("Nuevos Datos")) != ui::vbYes)
            return;
        if (!p.ejecutar([&] {
                corv::BaseFinca().exec(QStringLiteral("INSERT INTO ListaDiagnosticos (Descripcion, Modificado) "
                                                      "VALUES (?, now())"),
                                       {texto});
            }))
            return;
    }
    cargarCboTratamiento(preventiva ? 1 : 2);
    p.paso = 2;
    p.ejecutar([&] {
        const QVariant ultimo = corv::BaseFinca().scalar(
            preventiva ? QStringLiteral("SELECT DescripcionTratamiento FROM ListaPreventiva ORDER BY IDPreventiva DESC LIMIT 1")
                       : QStringLiteral("SELECT Descripcion FROM ListaDiagnosticos ORDER BY IDDiagnostico DESC LIMIT 1"));
        if (!ultimo.isNull()) bf::fncSelLista(cboTratamientoDiagnostico, ultimo.toString());
    });
}

void frmSalud::cboTratamiento_LostFocus() {
    if (bf::ListIndex(cboTratamiento) >= 0) return;
    const QString texto = cboTratamiento->currentText();
    // Passing through an empty box offers nothing.
    if (texto.trimmed().isEmpty()) return;
    Procedimiento p(QStringLiteral("cboTratamiento_LostFocus"), kObjeto);
    p.paso = 1;
    bool existe = false;
    if (!p.ejecutar([&] {
            existe = !corv::BaseFinca()
                          .scalar(QStringLiteral("SELECT 1 FROM ListaPreventiva WHERE DescripcionTratamiento = ? LIMIT 1"),
                                  {texto})
                          .isNull();
        }))
        return;
    if (existe) {
        // Already in the catalogue (typed in another case, or inactive): no second row.
        bf::fncSelLista(cboTratamiento, texto);
        if (bf::ListIndex(cboTratamiento) < 0) cboTratamiento->setCurrentIndex(-1);
        return;
    }
    CrearEventoInsumo(texto, cboTratamiento, 2);
}

int frmSalud::CrearEventoInsumo(const QString& descripcion, QComboBox* destino, qint16 modo) {
    Procedimiento p(QStringLiteral("CrearEventoInsumo"), kObjeto);
    const int respuesta = ui::msgBox(QStringLiteral("Si desea crear un evento, oprima SI.\r\n"
                                                    "Si desea crear un insumo, oprima NO.\r\n"
                                                    "Cancelar para Salir."),
                                     ui::vbYesNoCancel, QStringLiteral("Tipo de tratamiento"));
    if (respuesta != ui::vbYes && respuesta != ui::vbNo) return respuesta;
    corv::basDatos::InsertarPreventiva(descripcion);
    if (respuesta == ui::vbNo) {
        p.paso = 1;
        p.ejecutar([&] {
            corv::CListaGenerica elemento;
            elemento.ListaActual(1);
            elemento.Init(descripcion);
            elemento.Guardar();
        });
    }
    cargarCboTratamiento(modo);
    bf::fncSelLista(destino, descripcion);
    return respuesta;
}

QString frmSalud::ValidarCampos() {
    QString errores;
    const auto agregar = [&errores](const char* mensaje) { errores += QString::fromUtf8(mensaje) + QStringLiteral("\r\n"); };
    if (dpFecha->date() > QDate::currentDate()) agregar("- La fecha no debería ser superior a la fecha actual");
    // The empty first item of a treatment list is no treatment.
    const auto sinTratamiento = [](QComboBox* c) { return bf::ListIndex(c) < 0 || bf::fncGetItemData(c) == 0; };
    if (IndiceTab() == 1 && sinTratamiento(cboTratamientoDiagnostico)) agregar("- Debe seleccionar un tratamiento");
    if (!conv::isNumeric(txtValor->text())) {
        agregar("- El Valor del tratamiento debe ser numérico");
        txtValor->clear();
    }
    if (IndiceTab() == 2 && sinTratamiento(cboTratamiento)) agregar("- Debe seleccionar un tratamiento");
    m_login->Usuario = txtUsuario->text();
    m_login->Password = txtPassword->text();
    if (!m_login->LoguearUsuario() && !m_login->Aceptar) agregar("- Debe autenticarse para poder ingresar el dato.");
    if (errores.isEmpty()) return {};
    return QStringLiteral("Hubo errores en los siguientes campos:\r\n\r\n") + errores;
}

void frmSalud::cmdCancelar_Click() { reject(); }

void frmSalud::cmdAceptar_Click() { Aceptar(corv::salud::AnimalesSeleccionadosFinca()); }

bool frmSalud::Aceptar(const QList<qint32>& animales) {
    const QString errores = ValidarCampos();
    if (!errores.isEmpty()) {
        ui::msgBox(errores, ui::vbInformation, QStringLiteral("Error en Datos"));
        return false;
    }
    Entrada e;
    e.curativa = ClaveTab() == kCurativa;
    e.fecha = dpFecha->date();
    const qint32 primero = static_cast<qint32>(bf::fncGetItemData(cboTratamientoDiagnostico));
    if (e.curativa) {
        e.idDiagnostico = primero;
        e.idTratamiento = static_cast<qint32>(bf::fncGetItemData(cboTratamiento));
        e.detalle = txtDetalle->text();
    } else {
        e.idTratamiento = primero;
    }
    e.idCuenta = static_cast<qint32>(bf::fncGetItemData(cboCuenta));
    e.valor = conv::toDouble(txtValor->text());
    // The supply issue names a user only when a login checked one: a name typed where the
    // farm asks for no login proves nothing.
    if (corv::basLoginInterno::LoginRequerido() && m_login->Aceptar) e.usuario = m_login->Usuario;
    const Resultado r = RegistrarTratamientos(e, animales);
    if (!r.repetidos.isEmpty()) {
        QStringList nombres;
        for (qint32 id : r.repetidos) {
            QString nombre;
            Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
            p.paso = 1;
            p.ejecutar([&] {
                nombre = corv::BaseFinca()
                             .scalar(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {id})
                             .toString();
            });
            nombres << (nombre.isEmpty() ? QString::number(id) : nombre);
        }
        ui::msgBox(QStringLiteral("Ya existe un registro igual para el animal en la misma fecha.\r\n") +
                       nombres.join(QStringLiteral(", ")),
                   ui::vbInformation, QStringLiteral("Salud Múltiple"));
    }
    hide();
    MostrarTratamientos(e, animales);
    accept();
    return true;
}

frmSalud::Resultado frmSalud::RegistrarTratamientos(const Entrada& e, const QList<qint32>& animales) {
    Resultado r;
    if (!corv::fincaAbierta() || !e.fecha.isValid()) return r;
    const QVariant dia = conv::dateToDb(e.fecha);
    const QString fechaTexto = conv::formatDate(e.fecha, QStringLiteral("dd/mm/yyyy"));
    // One entry is recorded whole or not at all: an error that ends it leaves no row of it.
    Procedimiento inicio(QStringLiteral("cmdAceptar_Click"), kObjeto);
    inicio.paso = 1;
    std::optional<corv::db::Transaction> t;
    if (!inicio.ejecutar([&] { t.emplace(corv::BaseFinca()); })) return r;
    for (qint32 id : animales) {
        Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
        corv::db::Database& base = corv::BaseFinca();
        p.paso = 1;
        bool repetido = false;
        bool escrito = false;
        const bool seguir = p.ejecutar([&] {
            if (e.curativa) {
                repetido = !base.scalar(QStringLiteral("SELECT 1 FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = ? "
                                                       "AND IDTratamiento = ? AND date(Fecha) = date(?) LIMIT 1"),
                                        {id, e.idDiagnostico, e.idTratamiento, dia})
                                .isNull();
                if (repetido) return;
                base.exec(QStringLiteral("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento, Valor, "
                                         "IDTratamiento, IDListaCuentasKardex, Modificado) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, now())"),
                          {id, e.idDiagnostico, dia, e.detalle, e.valor, e.idTratamiento, e.idCuenta});
            } else {
                repetido = !base.scalar(QStringLiteral("SELECT 1 FROM PreventivaAplicada WHERE IDAnimal = ? AND "
                                                       "IDPreventiva = ? AND date(Fecha) = date(?) LIMIT 1"),
                                        {id, e.idTratamiento, dia})
                                .isNull();
                if (repetido) return;
                base.exec(QStringLiteral("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor, "
                                         "IDListaCuentasKardex, Modificado) VALUES (?, ?, ?, ?, ?, now())"),
                          {id, e.idTratamiento, dia, e.valor, e.idCuenta ? QVariant(e.idCuenta) : QVariant()});
            }
            escrito = true;
        });
        if (!seguir) return Resultado();
        if (repetido) {
            r.repetidos.append(id);
            continue;
        }
        if (!escrito) continue;
        r.tratados.append(id);
        // Its supply leaves the stock; a refusal is told and the treatment stays.
        corv::CKardexSalida salida;
        const bool emitida = salida.CrearSalidaKardexDesdePreventiva(e.idTratamiento, fechaTexto, e.curativa ? 2 : 3,
                                                                     e.valor, e.idCuenta, id, e.usuario);
        if (!emitida) ui::msgBox(salida.Error(), ui::vbOKOnly, QString());
    }
    if (!inicio.ejecutar([&] { t->commit(); })) return Resultado();
    return r;
}

void frmSalud::MostrarTratamientos(const Entrada& e, const QList<qint32>& animales) {
    namespace grid = corv::grid;
    if (animales.isEmpty()) return;
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    p.paso = 1;
    frmDatos* datos = nullptr;
    // As the ribbon's commands of the two kinds open it: for the whole herd.
    corv::g_estadoAnimal.bSalidaGrabada = false;
    if (!p.ejecutar([&] {
            datos = e.curativa ? frmDatos::AbrirEn(kCurativa, QStringLiteral("Curativa"))
                               : frmDatos::AbrirEn(kPreventiva, QStringLiteral("Preventiva"));
        }) ||
        !datos)
        return;
    for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
    grid::DataGrid& g = datos->grdDatos;
    p.ejecutar([&] {
        // A herd's selection can be thousands: the ids go in a list the query joins; every
        // other value travels bound.
        auto lista = std::make_shared<corv::db::IdList>(*corv::g_dbFinca, animales);
        const QString enLista = QStringLiteral("t.IDAnimal IN (SELECT ID FROM ") + lista->table() + QStringLiteral(")");
        corv::db::Params valores;
        valores.add(conv::dateToDb(e.fecha));
        QString sql;
        if (e.curativa) {
            valores.add(e.idDiagnostico);
            valores.add(e.idTratamiento);
            sql = QStringLiteral("SELECT t.Fecha, t.IDAnimal, t.IDDiagnostico, lp.DescripcionTratamiento AS Tratamiento, "
                                 "t.Valor, lc.Descripcion AS Cuenta, t.Tratamiento AS Observaciones "
                                 "FROM Curativa t INNER JOIN Animales a ON a.IDAnimal = t.IDAnimal "
                                 "LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = t.IDTratamiento "
                                 "LEFT JOIN ListaCuentasKardex lc ON lc.IDListaCuentasKardex = t.IDListaCuentasKardex "
                                 "WHERE ") +
                  enLista +
                  QStringLiteral(" AND date(t.Fecha) = date(?) AND t.IDDiagnostico = ? AND t.IDTratamiento = ? "
                                 "ORDER BY a.Nombre");
        } else {
            valores.add(e.idTratamiento);
            sql = QStringLiteral("SELECT t.Fecha, t.IDAnimal, t.IDPreventiva, t.Valor, lc.Descripcion AS Cuenta "
                                 "FROM PreventivaAplicada t INNER JOIN Animales a ON a.IDAnimal = t.IDAnimal "
                                 "LEFT JOIN ListaCuentasKardex lc ON lc.IDListaCuentasKardex = t.IDListaCuentasKardex "
                                 "WHERE ") +
                  enLista + QStringLiteral(" AND date(t.Fecha) = date(?) AND t.IDPreventiva = ? ORDER BY a.Nombre");
        }
        g.bindReadOnly(corv::g_dbFinca, sql, valores);
        // The grid may read its rows again while the window is open.
        QObject::connect(datos, &QObject::destroyed, [lista] {});
    });
    p.paso = 2;
    p.ejecutar([&] {
        const int columnas = e.curativa ? 7 : 5;
        for (int c = 0; c < columnas; ++c) {
            g.column(c).setWidth(1500);
            if (c > 0) g.column(c).setAlignment(grid::Align::Left);
        }
        g.column(0).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
        g.column(1).setCaption(QStringLiteral("ID Animal"));
        bf::CargarComboGrilla(g, 1, "Animales", "IDAnimal", "Nombre", 1500,
                              "Fechadesalida IS NULL AND IFNULL(EsPajilla, 0) = 0", "Nombre", QString(), 0, 2);
        if (e.curativa) {
            g.column(2).setCaption(QStringLiteral("Diagnóstico"));
            bf::CargarComboGrilla(g, 2, "ListaDiagnosticos", "IDDiagnostico", "Descripcion", 1500, "1", "Descripcion",
                                  QString(), 0, 2);
            g.column(3).setCaption(QStringLiteral("Tratamiento"));
            g.column(4).setCaption(QStringLiteral("Cantidad"));
            g.column(5).setCaption(QStringLiteral("Cuenta kardex"));
            g.column(6).setCaption(QStringLiteral("Detalle"));
        } else {
            g.column(2).setCaption(QStringLiteral("Tratamiento"));
            bf::CargarGrillaPreventivas(g, 2);
            g.column(3).setCaption(QStringLiteral("Cantidad"));
            g.column(4).setCaption(QStringLiteral("Cuenta kardex"));
        }
        g.setAllowAddNew(false);
        g.setAllowDelete(false);
        g.setAllowUpdate(false);
        g.refresh();
    });
}
