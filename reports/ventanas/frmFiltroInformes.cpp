#include "reports/ventanas/frmFiltroInformes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "platform/core/conv.h"
#include "platform/db/database.h"
#include "reports/engine/basInformes_listas.h"
#include "reports/filter/basReportes.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("frmFiltroInformes");
const QString kPoblacion = QStringLiteral("Poblacion");
const QString kReproduccion = QStringLiteral("Reproduccion");
const QString kPraderas = QStringLiteral("Praderas");
const QString kNumeroParto = QStringLiteral("Número de Parto");

bool esTodos(const QString& texto) { return texto.startsWith(QLatin1Char('(')); }

bool enteroValido(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d{1,9}$"));
    return re.match(texto.trimmed()).hasMatch();
}

}  // namespace

frmFiltroInformes::frmFiltroInformes(QWidget* parent) : frmFiltroInformes(false, parent) {}

frmFiltroInformes::frmFiltroInformes(bool toro, QWidget* parent) : QDialog(parent), toro_(toro) {
    setObjectName(toro ? QStringLiteral("frmFiltroToro") : kObjeto);
    setWindowTitle(QStringLiteral("Filtro Informes"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    tabSubSistema = new QTabBar;
    tabSubSistema->setObjectName(QStringLiteral("tabSubSistema"));
    for (const auto& [titulo, clave] : {std::pair{"Población", "Poblacion"}, std::pair{"Reproducción", "Reproduccion"},
                                        std::pair{"Praderas", "Praderas"}}) {
        const int i = tabSubSistema->addTab(QString::fromUtf8(titulo));
        tabSubSistema->setTabData(i, QString::fromUtf8(clave));
    }
    tabCualitativos = new QTabBar;
    tabCualitativos->setObjectName(QStringLiteral("tabCualitativos"));
    raiz->addWidget(tabSubSistema);
    raiz->addWidget(tabCualitativos);

    auto* pila = new QVBoxLayout;
    lstIncluir = new QListWidget;
    lstIncluir->setObjectName(QStringLiteral("lstIncluir"));
    PicReproduccion = new QWidget;
    PicReproduccion->setObjectName(QStringLiteral("PicReproduccion"));
    auto* g = new QGridLayout(PicReproduccion);
    g->addWidget(new QLabel(QStringLiteral("Mayor que")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Menor que")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Igual a")), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Número Parto:")), 1, 0);
    for (int i = 0; i < 3; ++i) {
        txtNumeroParto[size_t(i)] = new QLineEdit;
        txtNumeroParto[size_t(i)]->setObjectName(QStringLiteral("txtNumeroParto%1").arg(i));
        g->addWidget(txtNumeroParto[size_t(i)], 1, i + 1);
        connect(txtNumeroParto[size_t(i)], &QLineEdit::textEdited, this, [this, i] { txtNumeroParto_Change(i); });
    }
    g->setRowStretch(2, 1);
    pila->addWidget(lstIncluir);
    pila->addWidget(PicReproduccion);
    raiz->addLayout(pila);

    cmdTerminar = new QPushButton(QStringLiteral("&Aceptar"));
    cmdTerminar->setObjectName(QStringLiteral("cmdTerminar"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancelar"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {cmdTerminar, cmdCancel}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    raiz->addLayout(botones);

    connect(tabSubSistema, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0) return;
        tabSubSistema->setCurrentIndex(i);
        tabSubSistema_Click();
    });
    connect(tabCualitativos, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0) return;
        tabCualitativos->setCurrentIndex(i);
        tabCualitativos_Click();
    });
    connect(lstIncluir, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) { lstIncluir_Click(lstIncluir->row(it)); });
    connect(lstIncluir, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { lstIncluir_DblClick(lstIncluir->row(it)); });
    connect(cmdTerminar, &QPushButton::clicked, this, [this] { cmdTerminar_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

frmFiltroToro::frmFiltroToro(QWidget* parent) : frmFiltroInformes(true, parent) {}

void frmFiltroInformes::Form_Load() {
    bInformes = false;
    eventosActivos_ = false;
    // Every showing starts from an empty Filtro.
    basReportes::LimpiarFiltro();
    SeleccionarSubsistema(kPoblacion);
}

QString frmFiltroInformes::SubsistemaActual() const { return tabSubSistema->tabData(tabSubSistema->currentIndex()).toString(); }
QString frmFiltroInformes::CualitativoActual() const {
    return tabCualitativos->currentIndex() < 0 ? QString() : tabCualitativos->tabData(tabCualitativos->currentIndex()).toString();
}

void frmFiltroInformes::SeleccionarSubsistema(const QString& clave) {
    for (int i = 0; i < tabSubSistema->count(); ++i)
        if (tabSubSistema->tabData(i).toString() == clave) tabSubSistema->setCurrentIndex(i);
    tabSubSistema_Click();
}

void frmFiltroInformes::SeleccionarCualitativo(const QString& clave) {
    for (int i = 0; i < tabCualitativos->count(); ++i)
        if (tabCualitativos->tabData(i).toString() == clave) tabCualitativos->setCurrentIndex(i);
    tabCualitativos_Click();
}

void frmFiltroInformes::AgregaTabs(const QString& subsistema) {
    while (tabCualitativos->count() > 0) tabCualitativos->removeTab(0);
    QStringList claves;
    if (subsistema == kPoblacion)
        claves = toro_ ? QStringList{QStringLiteral("Toro Padre"), QStringLiteral("Grupo"), QStringLiteral("Identificación"),
                                     QStringLiteral("Sexo"), QStringLiteral("Vaca Madre")}
                       : QStringList{QStringLiteral("Grupo"), QStringLiteral("Identificación"), QStringLiteral("Sexo"),
                                     QStringLiteral("Toro Padre"), QStringLiteral("Vaca Madre"), QStringLiteral("Familia")};
    else if (subsistema == kReproduccion)
        claves = {kNumeroParto};
    else if (subsistema == kPraderas)
        claves = {QStringLiteral("Pradera")};
    for (const QString& c : claves) tabCualitativos->setTabData(tabCualitativos->addTab(c), c);
}

void frmFiltroInformes::tabSubSistema_Click() {
    Procedimiento p(QStringLiteral("tabSubSistema_Click"), objectName());
    p.paso = 1;
    p.ejecutar([&] {
        eventosActivos_ = false;
        lstIncluir->clear();
        const QString s = SubsistemaActual();
        AgregaTabs(s);
        PicReproduccion->setVisible(s == kReproduccion);
        lstIncluir->setVisible(s != kReproduccion);
        tabCualitativos->setCurrentIndex(0);
        tabCualitativos_Click();
    });
}

void frmFiltroInformes::tabCualitativos_Click() {
    Procedimiento p(QStringLiteral("tabCualitativos_Click"), objectName());
    p.paso = 1;
    p.ejecutar([&] {
        eventosActivos_ = false;
        lstIncluir->clear();
        const QString item = CualitativoActual();
        if (item.isEmpty() || item == kNumeroParto) return;
        const basInformes::ListaCriterio lista = basInformes::ValoresCriterio(item);
        auto* todos = new QListWidgetItem(lista.todos, lstIncluir);
        todos->setFlags(todos->flags() | Qt::ItemIsUserCheckable);
        todos->setCheckState(Qt::Checked);
        QStringList valores = lista.valores;
        std::stable_sort(valores.begin(), valores.end(),
                         [](const QString& a, const QString& b) { return db::compareSinCaso(a, b) < 0; });
        for (const QString& v : valores) {
            auto* it = new QListWidgetItem(v, lstIncluir);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        SeleccionadosLista();
    });
}

bool frmFiltroInformes::marcada(int fila) const { return lstIncluir->item(fila)->checkState() == Qt::Checked; }
void frmFiltroInformes::marcar(int fila, bool si) { lstIncluir->item(fila)->setCheckState(si ? Qt::Checked : Qt::Unchecked); }

void frmFiltroInformes::SeleccionadosLista() {
    Procedimiento p(QStringLiteral("SeleccionadosLista"), objectName());
    eventosActivos_ = false;
    p.paso = 1;
    p.ejecutar([&] {
        QStringList filas;
        auto q = BaseFinca().query(QStringLiteral("SELECT Valor FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = 1"),
                                   {SubsistemaActual(), CualitativoActual()});
        while (q.next()) filas << q.value(0).toString();
        bool alguna = false;
        for (int i = 1; i < lstIncluir->count(); ++i) {
            const bool si = filas.contains(lstIncluir->item(i)->text());
            marcar(i, si);
            alguna = alguna || si;
        }
        if (lstIncluir->count() > 0) marcar(0, !alguna);
    });
    eventosActivos_ = true;
}

void frmFiltroInformes::lstIncluir_Click(int fila) {
    if (!eventosActivos_ || fila < 0 || fila >= lstIncluir->count()) return;
    Procedimiento p(QStringLiteral("lstIncluir_Click"), objectName());
    const QString s = SubsistemaActual(), item = CualitativoActual();
    const QString texto = lstIncluir->item(fila)->text();
    eventosActivos_ = false;
    p.paso = 1;
    p.ejecutar([&] {
        if (marcada(fila)) {
            if (!esTodos(texto)) {
                basReportes::AgregarCriterio(s, item, texto, 1);
                if (marcada(0)) marcar(0, false);
            } else {
                for (int i = 0; i < lstIncluir->count(); ++i) {
                    if (i == fila || !marcada(i)) continue;
                    basReportes::QuitarCriterio(s, item, lstIncluir->item(i)->text(), 1);
                    marcar(i, false);
                }
            }
        } else {
            if (!esTodos(texto)) basReportes::QuitarCriterio(s, item, texto, 1);
            bool alguna = false;
            for (int i = 1; i < lstIncluir->count(); ++i) alguna = alguna || marcada(i);
            // The all-entry cannot stay unmarked while no value is.
            if (!alguna) marcar(0, true);
        }
    });
    eventosActivos_ = true;
}

void frmFiltroInformes::lstIncluir_DblClick(int) { SeleccionadosLista(); }

void frmFiltroInformes::txtNumeroParto_Change(int indice) {
    QLineEdit* caja = txtNumeroParto[size_t(indice)];
    const QString t = caja->text().trimmed();
    if (t.isEmpty()) return;
    if (!enteroValido(t) && !conv::isNumeric(t)) {
        caja->setFocus();
        return;
    }
    if (indice == 2) {
        txtNumeroParto[0]->clear();
        txtNumeroParto[1]->clear();
    } else {
        txtNumeroParto[2]->clear();
    }
}

bool frmFiltroInformes::GuardarCuantitativos() {
    // A filled box must hold a whole number; nothing is written otherwise.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* caja = txtNumeroParto[size_t(i)];
        if (!caja->text().trimmed().isEmpty() && !enteroValido(caja->text())) {
            caja->setFocus();
            return false;
        }
    }
    auto lleno = [&](int i) { return !txtNumeroParto[size_t(i)]->text().trimmed().isEmpty(); };
    auto agregar = [&](const char* signo, int i) {
        basReportes::AgregarCriterio(kPoblacion, QStringLiteral("NumeroParto"),
                                     QString::fromLatin1(signo) + txtNumeroParto[size_t(i)]->text().trimmed(), 2);
    };
    if (lleno(2)) {
        agregar("=", 2);
    } else if (lleno(0)) {
        agregar(">", 0);
        if (lleno(1)) agregar("<", 1);
    } else if (lleno(1)) {
        agregar("<", 1);
    }
    return true;
}

void frmFiltroInformes::cmdTerminar_Click() {
    Procedimiento p(QStringLiteral("cmdTerminar_Click"), objectName());
    p.paso = 1;
    bool guardado = false;
    if (!p.ejecutar([&] { guardado = GuardarCuantitativos(); }) || !guardado) return;
    bInformes = true;
    hide();
}

void frmFiltroInformes::cmdCancel_Click() {
    bInformes = false;
    hide();
}

void frmFiltroInformes::reject() {
    bInformes = false;
    QDialog::reject();
}

}  // namespace corv
