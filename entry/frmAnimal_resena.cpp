// The card's record tab: its lists, its loading and emptying, and the locks by
// registration and role.
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/basFunciones_combos.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "herd/CAnimalAdicional.h"
#include "herd/CCategoria.h"
#include "herd/basDatos_razas.h"
#include "herd/events/CPesaje.h"
#include "platform/ui/cajafecha.h"

using namespace corv;
using namespace corv::ficha;
namespace bf = corv::basFunciones;

namespace {

QString texto(const db::Row& f, const char* columna) {
    const QVariant v = f.value(QString::fromLatin1(columna));
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}
bool verdadero(const QVariant& v) { return v.isValid() && !v.isNull() && v.toLongLong() != 0; }

void fijar(ui::CajaFecha* caja, const QDate& d) {
    QSignalBlocker b(caja);
    caja->setDate(d);
}

// Selects the first entry whose item data is the id; the selection stays when none is.
void seleccionarPorId(QComboBox* c, const QVariant& id) {
    if (!id.isValid() || id.isNull()) return;
    const qint32 n = conv::toInt(id);
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toInt() == n) {
            QSignalBlocker b(c);
            c->setCurrentIndex(i);
            return;
        }
}

void llenar(QComboBox* c, db::Database& db, const QString& sql, const char* id, const char* texto, bool blanco,
            const db::Params& params = {}) {
    QSignalBlocker b(c);
    c->clear();
    QStringList textos;
    QList<qint32> ids;
    auto q = db.query(sql, params);
    while (q.next()) {
        textos.append(q.value(QString::fromLatin1(texto)).toString());
        ids.append(conv::toInt(q.value(QString::fromLatin1(id))));
    }
    if (blanco) {
        textos.prepend(QString());
        ids.prepend(0);
    }
    c->addItems(textos);
    for (int i = 0; i < ids.size(); ++i) c->setItemData(i, ids[i]);
    c->setCurrentIndex(-1);
}

}  // namespace

void frmAnimal::CargarComboTipoServicio() {
    Procedimiento p(QStringLiteral("CargarComboTipoServicio"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        llenar(cboTipoServicio, base(), QStringLiteral("SELECT IDTipoServicio, Descripcion FROM TipoServicio ORDER BY Descripcion"),
               "IDTipoServicio", "Descripcion", true);
    });
}

void frmAnimal::CargarComboTipoDestete() {
    Procedimiento p(QStringLiteral("CargarComboTipoDestete"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        llenar(cboTipoDestete, base(),
               QStringLiteral("SELECT IDTipoDestete, Descripcion FROM ListaTipoDestete ORDER BY Descripcion"),
               "IDTipoDestete", "Descripcion", true);
    });
}

void frmAnimal::AlistarResenaAnimal() {
    Procedimiento p(QStringLiteral("AlistarReseñaAnimal"), kObjeto);
    const bool estabaCargando = cargando_;
    cargando_ = true;
    const auto fin = [&] {
        g_bFichaModificada = false;
        g_bNumeroModificado = false;
        g_bFechaPartoModificada = false;
        m_bFechaNacimientoModificada = false;
        cargando_ = estabaCargando;
    };
    p.paso = 1;
    if (!p.ejecutar([&] {
            llenar(cboMotivoIngreso, base(),
                   QStringLiteral("SELECT IDMotivoEntrada, NombreMotivo FROM ListaMotivosEntrada ORDER BY NombreMotivo"),
                   "IDMotivoEntrada", "NombreMotivo", false);
            if (cboMotivoIngreso->count() > 0) {
                QSignalBlocker b(cboMotivoIngreso);
                cboMotivoIngreso->setCurrentIndex(0);
            }
        })) {
        cargando_ = estabaCargando;
        return;
    }
    p.paso = 2;
    CargarComboTipoDestete();
    CargarComboTipoServicio();
    p.paso = 3;
    p.ejecutar([&] {
        llenar(cboMotivoSalida, base(),
               QStringLiteral("SELECT IDMotivoSalida, NombreMotivo FROM ListaMotivosSalida WHERE NombreMotivo IN "
                              "(?, ?, ?, ?, ?, ?, ?, ?) ORDER BY NombreMotivo"),
               "IDMotivoSalida", "NombreMotivo", false,
               {QStringLiteral("Venta"), QStringLiteral("Muerte"), QStringLiteral("Muerto"), QStringLiteral("Robo"),
                QStringLiteral("Donación"), QStringLiteral("Donacion"), QStringLiteral("Transferencia"),
                QStringLiteral("Otro")});
        if (cboMotivoSalida->count() > 0) {
            QSignalBlocker b(cboMotivoSalida);
            cboMotivoSalida->insertItem(0, QString(), 0);
            cboMotivoSalida->setCurrentIndex(-1);
        }
    });
    p.paso = 4;
    CargarCombosPadres();

    p.paso = 5;
    txtEdadAnnos->setText(QStringLiteral("0"));
    txtEdadMeses->setText(QStringLiteral("0"));
    for (QLineEdit* t : {txtAsociacion, txtGrado, txtGradoPadre, txtGradoMadre, txtPosicionTatuaje, txtFechaRegistro,
                         txtSiniiga, txtOrejaDerecha, txtOrejaIzquierda, txtNombreFamiliar, txtPesoDestete, txtFamilia})
        t->clear();
    fijar(dtpIngresoGranja, QDate::currentDate());
    fijar(dtpIngresoSistema, QDate::currentDate());
    fijar(dtpNacimiento, QDate::currentDate());
    chkPresente->setChecked(true);

    p.paso = 6;
    const qint32 id = IDAnimalSeleccionado();
    if (id == 0) {
        BorraDatosResena();
        g_sRazaAnimal.clear();
        fin();
        return;
    }
    for (QLineEdit* t : {txtRazaPadre, txtAsociacionPadre, txtRazaMadre, txtAsociacionMadre}) t->setEnabled(false);
    g_lIDAnimalActual = id;
    std::optional<db::Row> fila;
    p.ejecutar([&] { fila = base().firstRow(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {id}); });

    if (fila) {
        const db::Row& f = *fila;
        // Plain fields.
        p.paso = 7;
        txtNombre->setText(texto(f, "Nombre"));
        txtMicrochip->setText(texto(f, "NumeroMicrochip"));
        txtNombreLimousin->setText(texto(f, "NombreLimousin"));
        txtNumero->setText(QString::number(id));
        txtAsociacion->setText(texto(f, "NumAsoc"));
        txtPosicionTatuaje->setText(texto(f, "PosicionTatuaje"));
        const QDate registro = conv::dateFromDb(f.value(QStringLiteral("FechaRegistro")), false);
        txtFechaRegistro->setText(registro.isValid() ? conv::formatDate(registro, QStringLiteral("Short date")) : QString());
        txtOrejaDerecha->setText(texto(f, "TatuajeOreDer"));
        txtOrejaIzquierda->setText(texto(f, "TatuajeOreIzq"));
        txtFamilia->setText(texto(f, "Familia"));
        const QDate nacimiento = conv::dateFromDb(f.value(QStringLiteral("Nacimiento")), false);
        const QDate salida = conv::dateFromDb(f.value(QStringLiteral("FechaDeSalida")), false);
        if (nacimiento.isValid()) {
            fijar(dtpNacimiento, nacimiento);
            // Years of 365 days and the months beyond them of 30.416 days.
            const QDate hasta = salida.isValid() ? salida : QDate::currentDate();
            const double dias = std::round(double(nacimiento.daysTo(hasta)));
            const double m = dias / conv::kDaysPerMonth;
            txtEdadAnnos->setText(QString::number(qint64(std::floor(dias / 365.0))));
            txtEdadMeses->setText(QString::number(qint64(std::floor((m / 12.0 - std::floor(m / 12.0)) * 12.0))));
        }
        const QDate sistema = conv::dateFromDb(f.value(QStringLiteral("IngresoSistema")), false);
        if (sistema.isValid()) fijar(dtpIngresoSistema, sistema);
        const QDate granja = conv::dateFromDb(f.value(QStringLiteral("FechaIngresoGranja")), false);
        if (granja.isValid()) fijar(dtpIngresoGranja, granja);
        const QDate destete = conv::dateFromDb(f.value(QStringLiteral("FechaDestete")), false);
        txtFechaDestete->setText(TextoFecha(destete));
        if (destete.isValid()) {
            CPesaje pesaje;
            pesaje.Init(g_lIDAnimalActual, destete);
            txtPesoDestete->setText(conv::numberToText(pesaje.Peso));
        }
        const QVariant puntaje = f.value(QStringLiteral("Puntaje"));
        txtPuntaje->setText(puntaje.isValid() && !puntaje.isNull() ? conv::numberToText(conv::toNumber(puntaje))
                                                                   : QString());
        txtColor->setText(texto(f, "Color"));

        // Sire, then dam: the registration number copied onto the row follows the parent's
        // own, but an empty one never replaces a stored number.
        p.paso = 8;
        const auto progenitor = [&](QComboBox* combo, QLineEdit* raza, QLineEdit* asociacion, const char* columnaId,
                                    const char* columnaAsoc) {
            {
                QSignalBlocker b(combo);
                combo->setCurrentIndex(-1);
            }
            raza->clear();
            seleccionarPorId(combo, f.value(QString::fromLatin1(columnaId)));
            if (combo->currentIndex() < 0) {
                asociacion->clear();
                return;
            }
            const qint32 idPadre = combo->currentData().toInt();
            CargarDatosRazaDBFinca(idPadre);
            raza->setText(g_sRazaAnimal);
            asociacion->setText(g_sNumAsocAnimal);
            const QString guardado = texto(f, columnaAsoc);
            if (!g_sNumAsocAnimal.isEmpty() && guardado != g_sNumAsocAnimal)
                p.ejecutar([&] {
                    base().exec(QStringLiteral("UPDATE Animales SET %1 = ?, Modificado = now() WHERE IDAnimal = ?")
                                    .arg(QString::fromLatin1(columnaAsoc)),
                                {g_sNumAsocAnimal, id});
                });
            else if (g_sNumAsocAnimal.isEmpty())
                asociacion->setText(guardado);
        };
        progenitor(cboPadre, txtRazaPadre, txtAsociacionPadre, "IDPadre", "NumAsocPadre");
        progenitor(cboMadre, txtRazaMadre, txtAsociacionMadre, "IDMadre", "NumAsocMadre");

        // Sex, straw, breeding, castration and category.
        p.paso = 9;
        const bool hembra = verdadero(f.value(QStringLiteral("Sexo")));
        optSex[1]->setChecked(false);
        optSex[2]->setChecked(false);
        optSex[hembra ? 2 : 1]->setChecked(true);
        optSex_Click(hembra ? 2 : 1);
        qint16 categoria = -1;
        if (!hembra) {
            if (verdadero(f.value(QStringLiteral("EsPajilla")))) {
                chkPajilla->setChecked(true);
                lblFechaNacimiento->hide();
                dtpNacimiento->hide();
                while (tabHistoria->count() > 2) QuitarTab(tabHistoria->count() - 1);
            } else {
                chkPajilla->setChecked(false);
                lblFechaNacimiento->show();
                dtpNacimiento->show();
            }
            chkReprod->setChecked(verdadero(f.value(QStringLiteral("Rep"))));
            const QDate castracion = conv::dateFromDb(f.value(QStringLiteral("FechaCastracion")), false);
            if (castracion.isValid()) {
                chkCastrado->setChecked(true);
                chkCastrado_Click();
                fijar(dtFechaCastrado, castracion);
                chkCastrado->setEnabled(false);
            } else {
                chkCastrado->setChecked(false);
                dtFechaCastrado->hide();
                chkCastrado->setEnabled(true);
            }
            if (nacimiento.isValid())
                categoria = chkPajilla->isChecked() || chkReprod->isChecked()
                                ? 10
                                : CCategoria::CalculaCategoriaDatos(base(), nacimiento, 0, id);
        } else {
            categoria = CCategoria::CalculaCategoriaDatos(base(), nacimiento, -1, id);
        }
        if (categoria >= 0)
            p.ejecutar([&] {
                const QVariant nombre = base().scalar(QStringLiteral("SELECT Nombre FROM Categorias WHERE IDCategoria = ?"),
                                                      {qint32(categoria)});
                if (nombre.isValid() && !nombre.isNull()) txtCategoria->setText(nombre.toString());
            });

        // Entry and exit, horns, conception type, embryo transfer.
        p.paso = 10;
        seleccionarPorId(cboMotivoIngreso, f.value(QStringLiteral("MotivoDeIngreso")));
        txtFechaSalida->setText(TextoFecha(salida));
        m_vFechaSalidaAnterior = salida;
        {
            QSignalBlocker b(cboMotivoSalida);
            cboMotivoSalida->setCurrentIndex(-1);
        }
        seleccionarPorId(cboMotivoSalida, f.value(QStringLiteral("MotivoSalida")));
        chkCuernos->setChecked(verdadero(f.value(QStringLiteral("Cuernos"))));
        {
            QSignalBlocker b(cboTipoServicio);
            cboTipoServicio->setCurrentIndex(-1);
        }
        seleccionarPorId(cboTipoServicio, f.value(QStringLiteral("IDTipoServicio")));
        if (verdadero(f.value(QStringLiteral("TransferenciaEmbrion")))) {
            chkEmbrion->setChecked(true);
            chkEmbrion_Click();
            seleccionarPorId(cboMadreReceptora, f.value(QStringLiteral("MadreReceptora")));
            txtEdadEmbrion->setText(texto(f, "EdadEmbrion"));
        } else {
            chkEmbrion->setChecked(false);
            fraTransferencia->hide();
        }

        // Calving tabs.
        p.paso = 11;
        for (int i = 0; i < tabHistoria->count();)
            if (ClaveTab(i).startsWith(QLatin1String("Parto"))) QuitarTab(i);
            else ++i;
        if (optSex[2]->isChecked())
            p.ejecutar([&] {
                auto q = base().query(QStringLiteral("SELECT DISTINCT IDParto, Fecha FROM Partos WHERE IDAnimal = ? "
                                                     "ORDER BY IDParto"),
                                      {id});
                while (q.next()) {
                    const qint32 n = conv::toInt(q.value(QStringLiteral("IDParto")));
                    AgregarTab(QStringLiteral("Parto%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("Parto %1").arg(n));
                    txtNumeroParto->setText(QString::number(n));
                }
            });
        txtNumeroParto_Change();
        chkPresente->setChecked(verdadero(f.value(QStringLiteral("Presente"))));
        txtComentarios->setText(texto(f, "Comentarios"));
        CargarDatosRazaDBFinca(id);
        txtRaza->setText(g_sRazaAnimal);
        seleccionarPorId(cboTipoDestete, f.value(QStringLiteral("IDTipoDestete")));
    }

    p.paso = 12;
    bloquearControles(id);

    p.paso = 13;
    p.ejecutar([&] {
        const auto ident = base().firstRow(
            QStringLiteral("SELECT Nombre, Orejera, IdentificacionNacional FROM Identificacion WHERE IDAnimal = ?"), {id});
        if (!ident) return;
        txtNombre->setText(texto(*ident, "Nombre"));
        txtNombreFamiliar->setText(texto(*ident, "Orejera"));
        txtSiniiga->setText(texto(*ident, "IdentificacionNacional"));
    });

    if (g_iPerfilAsociacion == kPerfilLimousin && fila) {
        p.paso = 14;
        const qint32 padre = conv::toInt(fila->value(QStringLiteral("IDPadre")));
        const qint32 madre = conv::toInt(fila->value(QStringLiteral("IDMadre")));
        basDatos::CalcularRazaDesdePadresLM(id, padre, madre);
        CAnimalAdicional adicional;
        adicional.Init(id);
        txtGrado->setText(adicional.DenominacionGradoLM);
        lblRazaGrado->setText(QStringLiteral("Grado"));
        txtGrado->setVisible(!adicional.DenominacionGradoLM.isEmpty());
        const auto grado = [&](QComboBox* combo, QLabel* l, QLineEdit* t, const QString& titulo) {
            l->setText(titulo);
            if (combo->currentIndex() < 0) return;
            CAnimalAdicional a;
            a.Init(combo->currentData().toInt());
            t->setText(a.DenominacionGradoLM);
            t->setVisible(!a.DenominacionGradoLM.isEmpty());
        };
        grado(cboPadre, lblGradoPadre, txtGradoPadre, QStringLiteral("Grado padre"));
        grado(cboMadre, lblGradoMadre, txtGradoMadre, QStringLiteral("Grado madre"));
    }
    fin();
}

void frmAnimal::BorraDatosResena() {
    Procedimiento p(QStringLiteral("BorraDatosResena"), kObjeto);
    p.paso = 1;
    for (QLineEdit* t : {txtNombre, txtMicrochip, txtAsociacion, txtGrado, txtGradoPadre, txtGradoMadre}) t->clear();
    fijar(dtFechaCastrado, QDate::currentDate());
    fijar(dtpIngresoGranja, QDate::currentDate());
    fijar(dtpNacimiento, QDate::currentDate());
    txtFechaDestete->clear();
    txtFechaSalida->clear();
    {
        QSignalBlocker b(cboMotivoSalida);
        cboMotivoSalida->setCurrentIndex(-1);
    }
    for (QLineEdit* t : {txtPuntaje, txtRaza, txtColor, txtComentarios}) t->clear();
    for (auto [combo, raza, asoc] : {std::tuple{cboPadre, txtRazaPadre, txtAsociacionPadre},
                                     std::tuple{cboMadre, txtRazaMadre, txtAsociacionMadre}}) {
        QSignalBlocker b(combo);
        combo->setCurrentIndex(-1);
        raza->clear();
        asoc->clear();
        raza->setEnabled(false);
        asoc->setEnabled(false);
    }
    for (QCheckBox* c : {chkPajilla, chkReprod, chkCastrado, chkEmbrion}) c->setChecked(false);
    fraTransferencia->hide();
    for (QLineEdit* t : {txtCategoria, txtEdadAnnos, txtEdadMeses}) t->clear();
    while (tabHistoria->count() > 6) QuitarTab(tabHistoria->count() - 1);
    for (int i : {1, 2}) {
        optSex[i]->setAutoExclusive(false);
        optSex[i]->setChecked(false);
        optSex[i]->setAutoExclusive(true);
    }
    txtNumeroParto->setText(QStringLiteral("0"));
    dtFechaParto->hide();
    txtComentarios->clear();
    txtNombreLimousin->clear();
    chkCuernos->setChecked(false);
    m_vFechaSalidaAnterior = QDate();
    p.paso = 2;
    bloquearControles(0);
}

void frmAnimal::bloquearControles(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("bloquearControles"), kObjeto);
    p.paso = 1;
    bool registrado = false;
    p.ejecutar([&] {
        registrado = verdadero(
            base().scalar(QStringLiteral("SELECT RegistradoPorAsociacion FROM Animales WHERE IDAnimal = ?"), {idAnimal}));
    });
    p.paso = 2;
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtAsociacion, cboMadre, cmdMadre, txtAsociacionMadre, cboPadre, cmdPadre, txtAsociacionPadre, cmdEliminar,
             cmdAsignarIdentificacion, optSex[1], optSex[2], dtpNacimiento, cboMotivoIngreso, dtpIngresoGranja,
             cboTipoServicio, txtCriador, txtFincaCriador, txtTecnicoRegistrador, cboPaisNacimiento,
             cboDeptoNacimiento, cboCiudadNacimiento})
        w->setEnabled(!registrado);
    txtCertificadoADN->setEnabled(!registrado && !RolSocio(g_iRol));
    p.paso = 3;
    const int perfil = g_iPerfilAsociacion;
    const bool soloLectura = perfil == kPerfilHereford || perfil == kPerfilBrangus ||
                             (perfil == kPerfilLimousin && (g_iRol == 9 || g_iRol == 10));
    txtNombre->setReadOnly(soloLectura);
}

void frmAnimal::DesactivarIngresoDatos(const QString& clave) {
    Procedimiento p(QStringLiteral("DesactivarIngresoDatos"), kObjeto);
    p.paso = 1;
    if (clave == QLatin1String("Peso")) {
        grdAlturaSacro.setEnabled(true);
        return;
    }
    for (grid::DataGrid* g : {&grdDatos, &grdAlturaSacro, &grdLocaliza, &grdDatos, &grdMastitis, &grdEditar})
        g->setEnabled(false);
    for (QPushButton* b : {cmdServicios, cmdPalpaciones, cmdPartos, cmdSecados, cmdControlLechero, cmdPesajes,
                           cmdCondicionesCorporales, cmdDestete, cmdBorrar, cmdValor})
        b->setEnabled(false);
}
