// The card's animal selector: the herd by name (or number) and the new-animal entry.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <vector>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "platform/ui/cajafecha.h"

using namespace corv;
using namespace corv::ficha;

namespace {

// The selector's order: without case, blanks and punctuation before digits and letters.
QString claveOrden(const QString& texto) {
    QString k;
    k.reserve(texto.size());
    for (QChar c : texto) {
        const QChar l = c.toLower();
        k.append(l.isLetterOrNumber() ? QChar(char16_t(0x1000 + l.unicode())) : l);
    }
    return k;
}

}  // namespace

void frmAnimal::LeeIdentificaciones() {
    Procedimiento p(QStringLiteral("LeeIdentificaciones"), kObjeto);
    p.paso = 1;
    QSignalBlocker bloqueo(cboIdentifica_);
    cboIdentifica_->clear();
    struct Entrada {
        QString texto, clave;
        qint32 id;
    };
    std::vector<Entrada> entradas;
    if (!RolSocioLimousin(g_iRol)) entradas.push_back({QString(17, QLatin1Char(' ')) + QStringLiteral("(Nuevo)"), {}, 0});
    if (fincaAbierta()) {
        p.paso = 2;
        p.ejecutar([&] {
            const bool porNombre = g_iTipoIdentificacion == 2;
            auto q = base().query(porNombre
                                      ? QStringLiteral("SELECT IDAnimal, Nombre, Presente FROM Animales ORDER BY Nombre")
                                      : QStringLiteral("SELECT IDAnimal FROM Animales ORDER BY IDAnimal"));
            while (q.next()) {
                const qint32 id = conv::toInt(q.value(QStringLiteral("IDAnimal")));
                QString texto;
                if (porNombre) {
                    texto = q.value(QStringLiteral("Nombre")).toString();
                    const QVariant presente = q.value(QStringLiteral("Presente"));
                    if (presente.isValid() && !presente.isNull() && presente.toLongLong() == 0)
                        texto = QStringLiteral("[") + texto + QStringLiteral("  NP]");
                } else {
                    texto = QString::number(id);
                }
                entradas.push_back({texto, {}, id});
            }
        });
    }
    for (Entrada& e : entradas) e.clave = claveOrden(e.texto);
    std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) { return a.clave < b.clave; });
    QStringList textos;
    textos.reserve(int(entradas.size()));
    for (const Entrada& e : entradas) textos.append(e.texto);
    cboIdentifica_->addItems(textos);
    for (int i = 0; i < int(entradas.size()); ++i) cboIdentifica_->setItemData(i, entradas[size_t(i)].id);
    cboIdentifica_->setCurrentIndex(-1);
}

qint32 frmAnimal::IDAnimalSeleccionado() const {
    return cboIdentifica_->currentIndex() < 0 ? 0 : cboIdentifica_->currentData().toInt();
}

bool frmAnimal::MostrarAnimal(qint32 idAnimal) {
    for (int i = 0; i < cboIdentifica_->count(); ++i)
        if (cboIdentifica_->itemData(i).toInt() == idAnimal) {
            QSignalBlocker b(cboIdentifica_);
            cboIdentifica_->setCurrentIndex(i);
            cboIdentifica_LostFocus();
            return true;
        }
    return false;
}

void frmAnimal::cboIdentifica_KeyUp(int tecla) {
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        tabHistoria->setFocus();
        // Offscreen or without a focus change the leave still has to run.
        if (QApplication::focusWidget() != tabHistoria) cboIdentifica_LostFocus();
    }
}

void frmAnimal::cboIdentifica_LostFocus() {
    if (cargando_) return;
    Procedimiento p(QStringLiteral("cboIdentifica_LostFocus"), kObjeto);
    p.paso = 1;
    if (cboIdentifica_->currentIndex() < 0) {
        // Nothing selected (an empty list for a user without "(Nuevo)"): nothing to load.
        p.ejecutar([] { throw Error(381, QStringLiteral("Índice de matriz de propiedades no válido")); });
        return;
    }
    lblFechaNacimiento->show();
    dtpNacimiento->show();
    QPushButton* const botones[] = {cmdGrupos, cmdGenealogia, cmdValor, cmdEliminar, cmdEpdAcc};
    p.paso = 2;
    if (IDAnimalSeleccionado() == 0) {
        bAnimalNuevo = true;
        for (QPushButton* b : botones) b->setEnabled(false);
        txtNumeroParto->setReadOnly(false);
        dtFechaParto->setEnabled(true);
        if (fincaAbierta()) p.ejecutar([&] {
            const QVariant maximo = base().scalar(QStringLiteral("SELECT MAX(IDAnimal) FROM Animales"));
            txtNumero->setText(maximo.isValid() && !maximo.isNull() ? QString::number(conv::toLong(maximo) + 1000)
                                                                      : QStringLiteral("1"));
        });
    } else {
        bAnimalNuevo = false;
        for (QPushButton* b : botones) b->setEnabled(true);
    }
    // A stored animal is never renumbered, and a new one takes the number proposed.
    txtNumero->setEnabled(false);
    p.paso = 3;
    SeleccionarTab(0);
    panelAlFrente(1);
    // The record's locks enable what a new animal still cannot use.
    for (QPushButton* b : botones) b->setEnabled(!bAnimalNuevo);
    p.paso = 4;
    if (RolTecnicoLMBN(g_iRol))
        for (QPushButton* b : {cmdAceptar, cmdApply, cmdBorrar, cmdEliminar, cmdPadre, cmdMadre, cmdRaza})
            b->setEnabled(false);
    if (g_iPerfilAsociacion == kPerfilLimousin) txtPuntaje->setEnabled(false);
}
