#include "listings/frmPropListados.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_entrada.h"
#include "comun/basFunciones_registros.h"
#include "listings/frmListados.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/ui/prompter.h"

namespace {

const QString kObjeto = QStringLiteral("frmPropListados");
const QString kTitulo = QStringLiteral("Propiedades del listado ");
const QString kPrefijo = QStringLiteral("p_");
constexpr qint32 kCodigoGruposPersonalizado = 106;  // sync code of GruposPersonalizado
constexpr int vbKeyTab = 9;
constexpr int vbCtrlMask = 2;

QListWidget* lista(QWidget* parent, const char* nombre) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

// The saved query of a listing; null when the farm file has none of that name.
std::optional<corv::db::ViewInfo> vistaDelListado(const QString& nombre) {
    const QString buscado = kPrefijo + nombre;
    for (const auto& v : corv::g_dbFinca->viewInfos())
        if (v.name == buscado) return v;
    return std::nullopt;
}

// SQLite compares object names without letter case: another object answering to the
// name is a duplicate unless it is the listing's own view.
bool nombreOcupado(const QString& nuevo, const QString& cargado) {
    auto& db = *corv::g_dbFinca;
    const QString objeto = kPrefijo + nuevo;
    const QString propio = kPrefijo + cargado;
    QStringList nombres = db.views();
    nombres += db.tables();
    for (const QString& n : nombres)
        if (n.compare(objeto, Qt::CaseInsensitive) == 0 && n.compare(propio, Qt::CaseInsensitive) != 0) return true;
    const QVariant n = db.scalar(
        QStringLiteral("SELECT COUNT(*) FROM GruposPersonalizado WHERE Listado = ? AND Listado <> ?"), {nuevo, cargado});
    return n.toInt() > 0;
}

void avisarDuplicado(const QString& nuevo) {
    corv::ui::msgBox(QStringLiteral("Ya existe un listado con el nombre \"") + nuevo +
                         QStringLiteral("\",\r\nseleccione un nombre diferente o elimine\r\nel listado ") + nuevo +
                         QStringLiteral(" para poder usar dicho nombre"),
                     corv::ui::vbCritical + corv::ui::vbOKOnly, QStringLiteral("Ya existe el listado"));
}

}  // namespace

frmPropListados::frmPropListados(QWidget* parent) : QDialog(parent) {
    setObjectName(kObjeto);
    setWindowTitle(kTitulo);
    setModal(true);
    resize(420, 360);

    tabOpciones = new QTabBar(this);
    tabOpciones->setObjectName(QStringLiteral("tabOpciones"));
    tabOpciones->addTab(QStringLiteral("General"));
    tabOpciones->setTabToolTip(0, QStringLiteral("Información general del listado"));
    tabOpciones->setTabData(0, QStringLiteral("Propiedades1"));
    tabOpciones->addTab(QStringLiteral("Grupos y Orden"));
    tabOpciones->setTabToolTip(1, QStringLiteral("Campos incluidos en el listado"));
    tabOpciones->setTabData(1, QStringLiteral("Propiedades2"));

    picOptions = new QStackedWidget(this);
    picOptions->setObjectName(QStringLiteral("picOptions"));

    auto* p0 = new QWidget;
    auto* l0 = new QGridLayout(p0);
    l0->addWidget(new QLabel(QStringLiteral("Nombre:")), 0, 0);
    txtNombre = new QLineEdit(p0);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setToolTip(QStringLiteral("Desde este punto puede renombrar el listado"));
    l0->addWidget(txtNombre, 0, 1);
    l0->addWidget(new QLabel(QStringLiteral("Fecha de creación:")), 1, 0);
    lblFecha = new QLabel(p0);
    lblFecha->setObjectName(QStringLiteral("lblFecha"));
    l0->addWidget(lblFecha, 1, 1);
    l0->addWidget(new QLabel(QStringLiteral("Campos considerados en el listado:")), 2, 0, 1, 2);
    lstCampos = lista(p0, "lstCampos");
    l0->addWidget(lstCampos, 3, 0, 1, 2);

    auto* p1 = new QWidget;
    auto* l1 = new QVBoxLayout(p1);
    l1->addWidget(new QLabel(QStringLiteral("Campos usados para agrupar:")));
    lstGrupos = lista(p1, "lstGrupos");
    l1->addWidget(lstGrupos);
    l1->addWidget(new QLabel(QStringLiteral("Campos usados para ordenar:")));
    lstOrden = lista(p1, "lstOrden");
    l1->addWidget(lstOrden);

    picOptions->addWidget(p0);
    picOptions->addWidget(p1);

    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(tabOpciones);
    todo->addWidget(picOptions, 1);
    todo->addLayout(botones);

    connect(tabOpciones, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0) tabOpciones->setCurrentIndex(i);
        tabOpciones_Click();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    txtNombre->installEventFilter(this);

    Form_Load();
}

bool frmPropListados::eventFilter(QObject* o, QEvent* e) {
    if (o == txtNombre && e->type() == QEvent::FocusIn) txtNombre_GotFocus();
    return QDialog::eventFilter(o, e);
}

void frmPropListados::keyPressEvent(QKeyEvent* e) {
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= vbCtrlMask;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        Form_KeyDown(vbKeyTab, shift);
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmPropListados::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    tabOpciones->setCurrentIndex(0);
    tabOpciones_Click();
    if (const QScreen* pantalla = QApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        move(r.center() - rect().center());
    }

    QString nombre;
    if (frmListados* asistente = frmListados::cargado())
        if (const QListWidgetItem* it = asistente->lstAnteriores->currentItem()) nombre = it->text();

    QString texto;
    p.paso = 1;
    if (!p.ejecutar([&] {
            if (!corv::fincaAbierta())
                throw corv::Error(corv::nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta."));
            const auto vista = vistaDelListado(nombre);
            if (!vista)
                throw corv::Error(corv::nerr::ItemNotFound,
                                  QStringLiteral("Elemento no encontrado en esta colección: ") + kPrefijo + nombre);
            texto = TextoDeVista(vista->sql);
        }))
        return;

    m_sNombreCargado = nombre;
    txtNombre->setText(nombre);
    lblFecha->clear();  // no creation date is kept for a view
    setWindowTitle(windowTitle() + nombre);

    enum class Seccion { Ninguna, Columnas, Ignorada, Orden };
    Seccion seccion = Seccion::Ninguna;
    for (QString palabra : SiguientePalabra(texto)) {
        if (palabra == QLatin1String("SELECT")) {
            seccion = Seccion::Columnas;
        } else if (palabra == QLatin1String("FROM") || palabra == QLatin1String("INTO")) {
            seccion = Seccion::Ignorada;
        } else if (palabra == QLatin1String("ORDER") || palabra == QLatin1String("BY")) {
            seccion = Seccion::Orden;
        } else {
            if (palabra.startsWith(QLatin1Char('['))) {
                const int fin = palabra.indexOf(QLatin1Char(']'), 1);
                palabra = fin < 0 ? palabra.mid(1) : palabra.mid(1, fin - 1);
            }
            if (palabra.isEmpty() || palabra == QLatin1String("IDAnimal")) continue;
            if (seccion == Seccion::Columnas) lstCampos->addItem(palabra);
            if (seccion == Seccion::Orden) lstOrden->addItem(palabra);
        }
    }

    p.paso = 2;
    p.ejecutar([&] {
        auto q = corv::g_dbFinca->query(QStringLiteral("SELECT Campo FROM GruposPersonalizado WHERE Listado = ?"),
                                        {nombre});
        while (q.next()) lstGrupos->addItem(q.value(QStringLiteral("Campo")).toString());
    });
}

void frmPropListados::cmdAceptar_Click() {
    const QString nuevo = txtNombre->text();
    if (nuevo == m_sNombreCargado) {
        accept();
        return;
    }
    corv::Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    if (!corv::fincaAbierta()) return;
    bool ocupado = false;
    p.paso = 1;
    if (!p.ejecutar([&] { ocupado = nombreOcupado(nuevo, m_sNombreCargado); })) return;
    if (ocupado) {
        avisarDuplicado(nuevo);
        txtNombre->setText(m_sNombreCargado);
        return;
    }

    // The grouping rows and the saved query change names together or not at all.
    bool duplicado = false;
    p.paso = 2;
    if (!p.ejecutar([&] {
            duplicado = false;
            auto& db = *corv::g_dbFinca;
            const auto vista = vistaDelListado(m_sNombreCargado);
            if (!vista)
                throw corv::Error(corv::nerr::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección: ") +
                                                                kPrefijo + m_sNombreCargado);
            const QString texto = TextoDeVista(vista->sql);
            corv::db::Transaction t(db);
            try {
                db.exec(QStringLiteral("UPDATE GruposPersonalizado SET Listado = ?, Modificado = now() "
                                       "WHERE Listado = ?"),
                        {nuevo, m_sNombreCargado});
            } catch (const corv::Error& e) {
                if (e.numero() != corv::nerr::DuplicateKey) throw;
                duplicado = true;
                return;
            }
            db.exec(QStringLiteral("DROP VIEW ") + corv::db::Database::quoteIdentifier(vista->name));
            db.exec(QStringLiteral("CREATE VIEW ") + corv::db::Database::quoteIdentifier(kPrefijo + nuevo) +
                    QStringLiteral(" AS ") + texto);
            t.commit();
        }))
        return;
    if (duplicado) {
        avisarDuplicado(nuevo);
        txtNombre->setText(m_sNombreCargado);
        return;
    }

    if (frmListados* asistente = frmListados::cargado()) {
        asistente->lstAnteriores->clear();
        asistente->LLenarAnteriores();
    }
    accept();
}

void frmPropListados::cmdCancelar_Click() { reject(); }

void frmPropListados::tabOpciones_Click() {
    const int i = tabOpciones->currentIndex() < 0 ? 0 : tabOpciones->currentIndex();
    picOptions->setCurrentIndex(i);
    for (int k = 0; k < picOptions->count(); ++k) picOptions->widget(k)->setEnabled(k == i);
}

void frmPropListados::txtNombre_GotFocus() { corv::basDatos::SeleccionarTextoControl(txtNombre, true); }

void frmPropListados::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode != vbKeyTab || Shift != vbCtrlMask) return;
    const int n = tabOpciones->count();
    if (n == 0) return;
    tabOpciones->setCurrentIndex((tabOpciones->currentIndex() + 1) % n);
    tabOpciones_Click();
}

void frmPropListados::EliminaListado(const QString& nombre) {
    corv::Procedimiento p(QStringLiteral("EliminaListado"), kObjeto);
    p.ejecutar([&] {
        corv::basFunciones::EliminarRegistrando(*corv::g_dbFinca, kCodigoGruposPersonalizado,
                                                "GuidPersonalizadoGrupo", "Listado = ?", {nombre});
    });
}

QStringList frmPropListados::SiguientePalabra(const QString& texto) {
    QStringList palabras;
    QString actual;
    auto cerrar = [&] {
        palabras << actual;
        actual.clear();
    };
    const int n = texto.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('[')) {
            const int fin = texto.indexOf(QLatin1Char(']'), i + 1);
            const int hasta = fin < 0 ? n : fin + 1;
            actual += texto.mid(i, hasta - i);
            i = hasta - 1;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
                   c == QLatin1Char('\t')) {
            if (!actual.isEmpty()) cerrar();
        } else if (c == QLatin1Char(',')) {
            cerrar();
            ++i;  // the character after the comma goes with it
        } else if (c == QLatin1Char(';') && texto.mid(i + 1).trimmed().isEmpty()) {
            break;
        } else {
            actual += c;
        }
    }
    if (!actual.isEmpty()) palabras << actual;
    return palabras;
}

QString frmPropListados::TextoDeVista(const QString& sqlCreate) {
    // CREATE [TEMP] VIEW [IF NOT EXISTS] name AS text: the name may be quoted and hold
    // blanks or the word AS.
    static const QRegularExpression cabecera(
        QStringLiteral("^\\s*CREATE\\s+(?:TEMP\\w*\\s+)?VIEW\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = cabecera.match(sqlCreate);
    if (!m.hasMatch()) return sqlCreate;
    int i = m.capturedEnd();
    const int n = sqlCreate.size();
    if (i < n) {
        const QChar c = sqlCreate.at(i);
        const QChar cierre = c == QLatin1Char('"')   ? QLatin1Char('"')
                             : c == QLatin1Char('[') ? QLatin1Char(']')
                             : c == QLatin1Char('`') ? QLatin1Char('`')
                             : c == QLatin1Char('\'') ? QLatin1Char('\'')
                                                      : QChar();
        if (!cierre.isNull()) {
            ++i;
            while (i < n) {
                if (sqlCreate.at(i) == cierre) {
                    if (cierre != QLatin1Char(']') && i + 1 < n && sqlCreate.at(i + 1) == cierre) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else {
            while (i < n && !sqlCreate.at(i).isSpace() && sqlCreate.at(i) != QLatin1Char('(')) ++i;
        }
    }
    static const QRegularExpression as(QStringLiteral("^\\s*AS\\s+"), QRegularExpression::CaseInsensitiveOption);
    const QString resto = sqlCreate.mid(i);
    const auto ma = as.match(resto);
    return ma.hasMatch() ? resto.mid(ma.capturedEnd()) : resto.trimmed();
}
