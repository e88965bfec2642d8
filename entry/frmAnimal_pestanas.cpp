// The card's tab strip: the tabs by sex, the tab switch and the measurement chart.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "entry/frmAnimal.h"
#include "entry/GraficaMedicion.h"
#include "entry/frmAnimal_p.h"
#include "herd/CCategoria.h"
#include "platform/chart/chartview.h"
#include "platform/grid/gridview.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;

// ---- The strip ---------------------------------------------------------------------------------

QString frmAnimal::ClaveTab(int indice) const { return tabHistoria->tabData(indice).toString(); }

int frmAnimal::IndiceTab(const QString& clave) const {
    for (int i = 0; i < tabHistoria->count(); ++i)
        if (ClaveTab(i) == clave) return i;
    return -1;
}

QString frmAnimal::ClaveSeleccionada() const {
    return tabHistoria->currentIndex() < 0 ? QString() : ClaveTab(tabHistoria->currentIndex());
}

bool frmAnimal::AgregarTab(const QString& clave, const QString& titulo) {
    if (IndiceTab(clave) >= 0) return false;
    QSignalBlocker b(tabHistoria);
    const int i = tabHistoria->addTab(titulo);
    tabHistoria->setTabData(i, clave);
    return true;
}

void frmAnimal::QuitarTab(int indice) {
    QSignalBlocker b(tabHistoria);
    tabHistoria->removeTab(indice);
}

void frmAnimal::SeleccionarTab(int indice) {
    if (indice < 0 || indice >= tabHistoria->count()) return;
    {
        QSignalBlocker b(tabHistoria);
        tabHistoria->setCurrentIndex(indice);
    }
    tabHistoria_Click();
}

void frmAnimal::SeleccionarTab(const QString& clave) { SeleccionarTab(IndiceTab(clave)); }

// ---- Tabs by sex ----------------------------------------------------------------------------------

void frmAnimal::optSex_Click(int indice) {
    Procedimiento p(QStringLiteral("optSex_Click"), kObjeto);
    p.paso = 1;
    const bool asociacion = RolAsociacion(g_iRol);
    const int tamano = asociacion ? 6 : 7;
    if (tabHistoria->count() < tamano - 1) {
        AgregarTab(QStringLiteral("Localiza"), QStringLiteral("Localización"));
        AgregarTab(QStringLiteral("Preventiva"), QStringLiteral("Preventiva"));
        AgregarTab(QStringLiteral("Curativa"), QStringLiteral("Curativa"));
        AgregarTab(QStringLiteral("AlturaSacro"), QStringLiteral("Altura al sacro"));
        // Under an association role the strip has no ultrasound tab.
        if (!asociacion) AgregarTab(QStringLiteral("MedicionUltrasonido"), QStringLiteral("Medición Ultrasonido"));
    } else {
        while (tabHistoria->count() > tamano) QuitarTab(tabHistoria->count() - 1);
    }
    const bool hembra = indice == 2;
    p.paso = 2;
    p.ejecutar([&] {
        const qint16 categoria = CCategoria::CalculaCategoriaDatos(base(), dtpNacimiento->date(), hembra ? -1 : 0,
                                                                  NumeroDeTexto(txtNumero->text()));
        const QVariant nombre =
            base().scalar(QStringLiteral("SELECT Nombre FROM Categorias WHERE IDCategoria = ?"), {qint32(categoria)});
        if (nombre.isValid() && !nombre.isNull()) txtCategoria->setText(nombre.toString());
    });
    p.paso = 3;
    if (!hembra) {
        AgregarTab(QStringLiteral("Perimetro"), QStringLiteral("P.Escrotal"));
        AgregarTab(QStringLiteral("Fertilidad"), QStringLiteral("Fertilidad"));
        AgregarTab(QStringLiteral("Peso"), QStringLiteral("Peso"));
        tabHistoria->setTabToolTip(IndiceTab(QStringLiteral("Fertilidad")), QStringLiteral("Evaluación de fertilidad"));
        for (QCheckBox* c : {chkCastrado, chkPajilla, chkReprod}) c->show();
        dtFechaCastrado->hide();
        lblParto->hide();
        txtNumeroParto->hide();
        dtFechaParto->hide();
        txtNumeroParto->setText(QStringLiteral("0"));
    } else {
        AgregarTab(QStringLiteral("Peso"), QStringLiteral("Peso"));
        for (QCheckBox* c : {chkCastrado, chkPajilla, chkReprod}) {
            c->setChecked(false);
            c->hide();
        }
        dtFechaCastrado->setEnabled(false);
        lblParto->show();
        txtNumeroParto->show();
        txtNumeroParto->setText(QStringLiteral("0"));
        txtNumeroParto_Change();
    }
    g_bFichaModificada = true;
}

// ---- The tab switch ---------------------------------------------------------------------------

void frmAnimal::tabHistoria_Click() {
    Procedimiento p(QStringLiteral("tabHistoria_Click"), kObjeto);
    p.paso = 1;
    // Without a farm there is nothing to load.
    if (!fincaAbierta()) return;
    const QString clave = ClaveSeleccionada();
    if (clave != QLatin1String("Resena") && (IDAnimalSeleccionado() == 0 || g_lIDAnimalActual == 0)) {
        ui::msgBox(QStringLiteral("Debe seleccionar un animal."), ui::vbInformation);
        SeleccionarTab(0);
        return;
    }
    grdDatos.setAllowAddNew(true);
    grdDatos.setAllowDelete(true);
    grdDatos.setEnabled(true);
    const auto pasoGrafico = [&](const QString& tabla, const QString& columna, chart::ChartView* grafico) {
        const bool dibujado = GraficaMacho(tabla, columna, grafico);
        grafico->setVisible(dibujado);
        LabelNoGraf->setVisible(!dibujado);
    };
    const auto sinUltrasonido = [&] {
        for (chart::ChartView* c : {ChartArea, ChartCobertura, ChartMarmoleo}) c->hide();
    };
    p.paso = 2;
    if (clave == QLatin1String("Resena")) {
        panelAlFrente(1);
        AlistarResenaAnimal();
        AlistarDatosCriador();
    } else if (clave == QLatin1String("DatosCriador")) {
        panelAlFrente(7);
    } else if (clave == QLatin1String("Peso") || clave == QLatin1String("AlturaSacro") ||
               clave == QLatin1String("Perimetro")) {
        panelAlFrente(2);
        if (clave == QLatin1String("Peso")) {
            AlistaRejillaPeso();
            pasoGrafico(QStringLiteral("Pesajes"), QStringLiteral("Peso"), ChartPerimetro);
            vwMastitis->hide();
        } else if (clave == QLatin1String("AlturaSacro")) {
            AlistaRejillaAlturaSacro();
            pasoGrafico(QStringLiteral("ASacro"), QStringLiteral("Altura"), ChartPerimetro);
        } else {
            AlistaRejillaPEscrotal();
            pasoGrafico(QStringLiteral("PEscrotal"), QStringLiteral("PEscrotal"), ChartPerimetro);
        }
    } else if (clave == QLatin1String("MedicionUltrasonido")) {
        panelAlFrente(3);
        AlistaRejillaMedicionUltrasonido();
        cmdGrafSalud->hide();
        vwDatos->setSizeTwips(11000, 6355);
        vwMastitis->hide();
        lblMastitis->hide();
        vwCojeras->hide();
        lblCojeras->hide();
        lblAvisoPreventivaCurativa->hide();
        for (QPushButton* b : {cmdDatosPreventiva, cmdDatosCurativa, cmdDatosMastitis, cmdDatosCojeras}) b->hide();
        pasoGrafico(QStringLiteral("MedicionUltrasonido"), QStringLiteral("Cobertura"), ChartCobertura);
        pasoGrafico(QStringLiteral("MedicionUltrasonido"), QStringLiteral("Marmoleo"), ChartMarmoleo);
        pasoGrafico(QStringLiteral("MedicionUltrasonido"), QStringLiteral("AreaLomo"), ChartArea);
    } else if (clave == QLatin1String("Localiza")) {
        panelAlFrente(3);
        AlistaRejillaLocalizacion();
        grdLocaliza.setEnabled(true);
        grdLocaliza.setAllowAddNew(true);
        grdLocaliza.setAllowDelete(true);
        grdLocaliza.setAllowUpdate(true);
        cmdGrafSalud->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{vwMastitis, lblMastitis, vwCojeras, lblCojeras,
                                                          lblAvisoPreventivaCurativa, cmdDatosPreventiva,
                                                          cmdDatosCurativa, cmdDatosMastitis, cmdDatosCojeras})
            w->hide();
        sinUltrasonido();
    } else if (clave == QLatin1String("Preventiva")) {
        panelAlFrente(3);
        AlistaRejillaSaludPreventiva();
        AlistarRejillaMastitis();
        AlistarRejillaCojeras();
        for (grid::DataGrid* g : {&grdDatos, &grdMastitis, &grdCojeras}) g->setEnabled(true);
        grdDatos.setAllowAddNew(false);
        vwDatos->setSizeTwips(8415, 1580);
        vwMastitis->setSizeTwips(9495, 1580);
        grdMastitis.setAllowAddNew(false);
        grdMastitis.setAllowUpdate(true);
        vwCojeras->setSizeTwips(8415, 1580);
        grdCojeras.setAllowAddNew(true);
        grdCojeras.setAllowUpdate(true);
        for (QWidget* w : std::initializer_list<QWidget*>{vwMastitis, lblMastitis, vwCojeras, lblCojeras, cmdGrafSalud,
                                                          cmdDatosMastitis, cmdDatosCojeras, cmdDatosPreventiva,
                                                          lblAvisoPreventivaCurativa})
            w->show();
        cmdDatosCurativa->hide();
        sinUltrasonido();
        lblAvisoPreventivaCurativa->setText(
            lblAvisoPreventivaCurativa->text().replace(QStringLiteral("curativa"), QStringLiteral("preventiva")));
    } else if (clave == QLatin1String("Curativa")) {
        panelAlFrente(3);
        AlistaRejillaSaludCurativa();
        grdDatos.setEnabled(true);
        // Treatments are entered where their supplies are issued: no new row here.
        grdDatos.setAllowAddNew(false);
        cmdGrafSalud->show();
        vwDatos->setSizeTwips(8415, 6000);
        for (QWidget* w : std::initializer_list<QWidget*>{vwMastitis, lblMastitis, vwCojeras, lblCojeras,
                                                          cmdDatosMastitis, cmdDatosCojeras, cmdDatosPreventiva})
            w->hide();
        cmdDatosCurativa->show();
        lblAvisoPreventivaCurativa->show();
        sinUltrasonido();
        lblAvisoPreventivaCurativa->setText(
            lblAvisoPreventivaCurativa->text().replace(QStringLiteral("preventiva"), QStringLiteral("curativa")));
        lblAvisoPreventivaCurativa->raise();
    } else if (clave == QLatin1String("Fertilidad")) {
        panelAlFrente(3);
        AlistaRejillaFertilidad();
        vwDatos->setSizeTwips(8415, 3975);
        for (QWidget* w : std::initializer_list<QWidget*>{vwMastitis, lblMastitis, vwCojeras, lblCojeras, cmdGrafSalud,
                                                          lblAvisoPreventivaCurativa, cmdDatosPreventiva,
                                                          cmdDatosCurativa, cmdDatosMastitis, cmdDatosCojeras})
            w->hide();
        sinUltrasonido();
        grdDatos.setEnabled(true);
    } else if (clave.startsWith(QLatin1String("Parto"))) {
        panelAlFrente(5);
        CargarDatosParto(clave.mid(5, 2).toInt());
    }
    p.paso = 3;
    if (clave == QLatin1String("Localiza")) {
        vwLocaliza->show();
        vwLocaliza->raise();
        vwDatos->hide();
    } else {
        vwDatos->raise();
        vwDatos->show();
        vwLocaliza->hide();
    }
    if (RolTecnicoLMBN(g_iRol)) DesactivarIngresoDatos(clave);
}

// ---- The measurement chart ---------------------------------------------------------------------

bool frmAnimal::GraficaMacho(const QString& tabla, const QString& columna, chart::ChartView* grafico) {
    Procedimiento p(QStringLiteral("GraficaMacho"), kObjeto);
    // The tables and columns the card draws; nothing else ever reaches the statement.
    static const QStringList kTablas{QStringLiteral("Pesajes"), QStringLiteral("ASacro"), QStringLiteral("PEscrotal"),
                                     QStringLiteral("MedicionUltrasonido")};
    static const QStringList kColumnas{QStringLiteral("Peso"), QStringLiteral("Altura"), QStringLiteral("PEscrotal"),
                                       QStringLiteral("Cobertura"), QStringLiteral("Marmoleo"),
                                       QStringLiteral("AreaLomo")};
    if (!kTablas.contains(tabla) || !kColumnas.contains(columna) || !grafico) return false;
    const qint32 id = IDAnimalSeleccionado();
    bool dibujado = false;
    p.paso = 1;
    p.ejecutar([&] {
        const QString t = db::Database::quoteIdentifier(tabla);
        const QString c = db::Database::quoteIdentifier(columna);
        const qint64 filas = base().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDAnimal = ?").arg(t), {id}).toLongLong();
        if (filas == 0) return;
        // Ages need the birth date: without one the drawing fails (to the error controller).
        const QDate nacimiento =
            conv::dateFromDb(base().scalar(QStringLiteral("SELECT Nacimiento FROM Animales WHERE IDAnimal = ?"), {id}), false);
        std::vector<partos::Medicion> medidas;
        auto q = base().query(
            QStringLiteral("SELECT Fecha, %1 AS Valor FROM %2 WHERE IDAnimal = ? ORDER BY Fecha, rowid").arg(c, t), {id});
        while (q.next()) {
            const QVariant valor = q.value(QStringLiteral("Valor"));
            if (valor.isNull()) throw Error(94, QStringLiteral("Uso no válido de Null"));
            medidas.push_back({conv::dateFromDb(q.value(QStringLiteral("Fecha")), false), valor.toDouble()});
        }
        const std::vector<partos::PuntoGrafica> puntos = partos::MuestrasMedicion(nacimiento, medidas);
        chart::Chart& g = grafico->content();
        g.removeAllSeries();
        g.setLegendVisible(false);
        chart::Series& s = g.addSeries(QString());
        for (const auto& pt : puntos) s.addPoint(QVariant(pt.argumento), QVariant(pt.valor));
        s.setStyle(chart::Style::Line);
        s.setLabelsVisible(false);
        chart::Axis& y = g.diagram().axisY();
        y.setTitle(columna == QLatin1String("PEscrotal") ? QStringLiteral("Perimetro Escrotal") : columna);
        y.setVisible(true);
        y.setTitleVisible(true);
        y.setLabelDecimals(0);
        chart::Axis& x = g.diagram().axisX();
        x.setTitle(QStringLiteral("Fecha"));
        x.setVisible(true);
        x.setTitleVisible(true);
        x.setLabelAngle(270);
        g.setTag(QStringLiteral("0"));
        dibujado = true;
    });
    return dibujado;
}

void frmAnimal::ChartPerimetro_DblClick() {
    chart::Chart& g = ChartPerimetro->content();
    if (g.seriesCount() == 0) return;
    chart::Series& s = g.series(0);
    if (conv::val(g.tag()) != 0) {
        s.setStyle(chart::Style::Line);
        g.setTag(QStringLiteral("0"));
    } else {
        s.setStyle(chart::Style::Bar);
        g.setTag(QStringLiteral("1"));
    }
    s.setLabelsVisible(false);
}
