// The card's parent lists, the breed texts of the animal and its parents, and the breed
// window for a parent or the animal.
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/RegistroVentanas.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "herd/CRazaAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "herd/basDatos_razas.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;

namespace {

struct Entrada {
    QString texto;
    qint32 id;
};

void poner(QComboBox* c, const std::vector<Entrada>& entradas) {
    QSignalBlocker b(c);
    c->clear();
    QStringList textos;
    textos.reserve(int(entradas.size()));
    for (const Entrada& e : entradas) textos.append(e.texto);
    c->addItems(textos);
    for (int i = 0; i < int(entradas.size()); ++i) c->setItemData(i, entradas[size_t(i)].id);
    c->setCurrentIndex(-1);
}

std::vector<Entrada> animalesDeSexo(db::Database& db, bool hembras) {
    std::vector<Entrada> v;
    const bool porNombre = g_iTipoIdentificacion == 2;
    auto q = db.query(QStringLiteral("SELECT Animales.IDAnimal, Animales.Nombre, Identificacion.Orejera AS NombreFamiliar "
                                     "FROM Animales LEFT JOIN Identificacion ON Animales.IDAnimal = Identificacion.IDAnimal "
                                     "WHERE Animales.Sexo = ? ORDER BY Animales.Nombre"),
                      {hembras ? -1 : 0});
    while (q.next()) {
        const qint32 id = conv::toInt(q.value(QStringLiteral("IDAnimal")));
        v.push_back({porNombre ? q.value(QStringLiteral("Nombre")).toString() : QString::number(id), id});
    }
    return v;
}

void ordenarPorTexto(std::vector<Entrada>& v) {
    std::stable_sort(v.begin(), v.end(),
                     [](const Entrada& a, const Entrada& b) { return a.texto.compare(b.texto, Qt::CaseInsensitive) < 0; });
}

}  // namespace

void frmAnimal::CargarCombosPadres() {
    CargarComboPadreDBFinca();
    CargarComboMadreDBFinca();
}

void frmAnimal::CargarComboMadreDBFinca() {
    Procedimiento p(QStringLiteral("CargarComboMadreDBFinca"), kObjeto);
    p.paso = 1;
    poner(cboMadre, {});
    poner(cboMadreReceptora, {});
    p.ejecutar([&] {
        std::vector<Entrada> hembras = animalesDeSexo(base(), true);
        poner(cboMadreReceptora, hembras);  // in the statement's order
        ordenarPorTexto(hembras);
        poner(cboMadre, hembras);
    });
}

void frmAnimal::CargarComboPadreDBFinca() {
    Procedimiento p(QStringLiteral("CargarComboPadreDBFinca"), kObjeto);
    p.paso = 1;
    poner(cboPadre, {});
    p.ejecutar([&] {
        std::vector<Entrada> machos = animalesDeSexo(base(), false);
        ordenarPorTexto(machos);
        poner(cboPadre, machos);
    });
}

void frmAnimal::CargarDatosRazaDBFinca(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("CargarDatosRazaDBFinca"), kObjeto);
    p.paso = 1;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] { fila = base().firstRow(QStringLiteral("SELECT * FROM cns_Razas WHERE IDAnimal = ?"), {idAnimal}); }))
        return;
    g_sRazaAnimal.clear();
    g_sNumAsocAnimal.clear();
    // The registration number is the animal's own, with or without a breed row.
    p.paso = 3;
    p.ejecutar([&] {
        const QVariant n = base().scalar(QStringLiteral("SELECT NumAsoc FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        g_sNumAsocAnimal = n.isValid() && !n.isNull() ? n.toString() : QString();
    });
    if (!fila) {
        // No stored composition: the breed window, when open, would give it; it is not.
        txtRaza->setText(g_sRazaAnimal);
        return;
    }
    static const char* const kNum[] = {"Num1", "Num2", "Num3", "Num4"};
    static const char* const kDen[] = {"Den1", "Den2", "Den3", "Den4"};
    static const char* const kCorto[] = {"Razas.NombreCorto", "Razas_1.NombreCorto", "Razas_2.NombreCorto",
                                         "Razas_3.NombreCorto"};
    p.paso = 2;
    for (int i = 0; i < 4; ++i) {
        p.ejecutar([&] {
            const QVariant numV = fila->value(QString::fromLatin1(kNum[i]));
            const double num = numV.isValid() && !numV.isNull() ? conv::toNumber(numV) : 0;
            if (!(num > 0)) return;
            const QVariant denV = fila->value(QString::fromLatin1(kDen[i]));
            if (!denV.isValid() || denV.isNull()) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
            const double den = conv::toNumber(denV);
            if (den == 0) throw Error(11, QStringLiteral("División por cero"));
            const QString parte = QString::number(qint64(conv::roundHalfEven(num / den * 100.0))) + QStringLiteral("% ") +
                                  fila->value(QString::fromLatin1(kCorto[i])).toString();
            g_sRazaAnimal += (i == 0 ? QString() : QStringLiteral(" ")) + parte;
        });
    }
}

namespace {

void padreElegido(frmAnimal& f, QComboBox* combo, QLineEdit* raza, QLineEdit* asociacion) {
    g_bFichaModificada = true;
    if (combo->currentIndex() < 0) {
        raza->setEnabled(false);
        asociacion->setEnabled(false);
        return;
    }
    f.txtRaza->clear();
    asociacion->setEnabled(true);
    f.CargarDatosRazaDBFinca(combo->currentData().toInt());
    raza->setText(g_sRazaAnimal);
    g_sRazaAnimal.clear();
    raza->setEnabled(raza->text().isEmpty());
    // An empty number never replaces the one shown (the stored copy stays).
    if (!g_sNumAsocAnimal.isEmpty()) asociacion->setText(g_sNumAsocAnimal);
    else asociacion->clear();
}

// Opens the breed window modal on an animal; true when it was accepted.
bool ventanaRazas(qint32 idAnimal, const QString& nombre, const QString& titulo) {
    g_bRazaAceptada = false;
    QWidget* w = ventanas::obtener(QStringLiteral("frmRazas"));
    if (!w) {
        ventanas::NoDisponible();
        return false;
    }
    ventanas::invocar(w, "Preparar", {idAnimal, nombre, titulo});
    ventanas::abrirModal(QStringLiteral("frmRazas"));
    return g_bRazaAceptada;
}

}  // namespace

void frmAnimal::cboMadre_Click() { padreElegido(*this, cboMadre, txtRazaMadre, txtAsociacionMadre); }
void frmAnimal::cboPadre_Click() { padreElegido(*this, cboPadre, txtRazaPadre, txtAsociacionPadre); }
void frmAnimal::cboMadreReceptora_Change() { g_bFichaModificada = true; }

void frmAnimal::txtRazaMadre_Click() {
    Procedimiento p(QStringLiteral("txtRazaMadre_Click"), kObjeto);
    if (!txtRazaMadre->isEnabled()) return;
    if (!txtRazaMadre->text().trimmed().isEmpty()) g_sRazaAnimal = txtRazaMadre->text();
    if (cboMadre->currentIndex() < 0) {
        ui::msgBox(QStringLiteral("Debe seleccionar la vaca para continuar."), ui::vbInformation);
        cboMadre->setFocus();
        return;
    }
    const qint32 id = cboMadre->currentData().toInt();
    if (!ventanaRazas(id, cboMadre->currentText(), QString())) return;
    txtRazaMadre->setText(g_sRazaElegida);
    // The parent's composition is written at once: it has its row already.
    p.paso = 1;
    p.ejecutar([&] { GrabarRazaPendiente(base(), g_estadoAnimal.razaPendiente, id); });
    g_estadoAnimal.razaPendiente.vaciar();
}

void frmAnimal::txtRazaPadre_Click() {
    Procedimiento p(QStringLiteral("txtRazaPadre_Click"), kObjeto);
    if (!txtRazaPadre->isEnabled()) return;
    if (cboPadre->currentIndex() < 0) {
        ui::msgBox(QStringLiteral("Debe seleccionar el padre."), ui::vbInformation);
        cboPadre->setFocus();
        return;
    }
    if (!txtRazaPadre->text().trimmed().isEmpty()) g_sRazaAnimal = txtRazaPadre->text();
    const qint32 id = cboPadre->currentData().toInt();
    if (!ventanaRazas(id, cboPadre->currentText(), QString())) return;
    txtRazaPadre->setText(g_sRazaElegida);
    p.paso = 1;
    p.ejecutar([&] { GrabarRazaPendiente(base(), g_estadoAnimal.razaPendiente, id); });
    g_estadoAnimal.razaPendiente.vaciar();
}

void frmAnimal::cmdRaza_Click() {
    Procedimiento p(QStringLiteral("cmdRaza_Click"), kObjeto);
    p.paso = 1;
    // Both parents with their breeds: the composition is theirs, each one half.
    if (cboPadre->currentIndex() >= 0 && cboMadre->currentIndex() >= 0 && !txtRazaPadre->text().isEmpty() &&
        !txtRazaMadre->text().isEmpty()) {
        bool derivada = false;
        p.ejecutar([&] {
            const auto raza =
                CRazaAnimal::Derivar(base(), cboPadre->currentData().toInt(), cboMadre->currentData().toInt());
            if (!raza) return;
            g_estadoAnimal.razaPendiente = *raza;
            txtRaza->setText(basDatos::TextoRazaPendiente(*raza));
            derivada = true;
        });
        if (derivada) {
            g_bFichaModificada = true;
            return;
        }
    }
    g_sRazaAnimal = txtRaza->text();
    if (!ventanaRazas(numeroFicha(), txtNombre->text(), QStringLiteral("Raza Animal ") + txtNombre->text())) return;
    txtRaza->setText(g_sRazaElegida);
    g_bFichaModificada = true;
}
