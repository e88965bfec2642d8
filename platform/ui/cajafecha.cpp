#include "platform/ui/cajafecha.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace corv::ui {

namespace {

// What may be typed while a date is being written: digits, letters of month names, the
// separators and blanks.
bool caracterDeFecha(QChar c) {
    return c.isDigit() || c.isLetter() || c == QLatin1Char('/') || c == QLatin1Char('-') ||
           c == QLatin1Char('.') || c == QLatin1Char(' ') || c == QLatin1Char(',');
}

// Keys that edit the text itself; the box leaves them to its line edit.
bool teclaDeTexto(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

}  // namespace

CajaFecha::CajaFecha(QWidget* parent) : QDateEdit(parent) { preparar(); }

CajaFecha::CajaFecha(const QDate& fecha, QWidget* parent) : QDateEdit(fecha, parent) { preparar(); }

void CajaFecha::preparar() {
    setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The date changes when the text is taken, not at every key.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QString CajaFecha::mensajeFechaInvalida() { return QStringLiteral("Debe ingresar una fecha válida."); }

std::optional<QDate> CajaFecha::fechaDelTexto(const QString& texto) const {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    std::optional<QDate> d = conv::parseDate(t);
    if (!d) {
        // The box's own rendering (a month name in the box's language).
        const QDate propia = locale().toDate(t, displayFormat());
        if (propia.isValid()) d = propia;
    }
    if (!d || !d->isValid() || *d < minimumDate() || *d > maximumDate()) return std::nullopt;
    return d;
}

QValidator::State CajaFecha::validate(QString& input, int& /*pos*/) const {
    if (fechaDelTexto(input)) return QValidator::Acceptable;
    if (input.size() > 40) return QValidator::Invalid;
    for (const QChar c : input)
        if (!caracterDeFecha(c)) return QValidator::Invalid;
    return QValidator::Intermediate;
}

// Nothing is guessed: a text that is no date stays as it is until it is refused.
void CajaFecha::fixup(QString& /*input*/) const {}

QDateTime CajaFecha::dateTimeFromText(const QString& text) const {
    if (const auto d = fechaDelTexto(text)) return QDateTime(*d, QTime(0, 0));
    return QDateTime(date(), QTime(0, 0));
}

bool CajaFecha::confirmarTexto() {
    QLineEdit* caja = lineEdit();
    const QString texto = caja->text();
    if (texto == textFromDateTime(dateTime())) return true;
    if (const auto d = fechaDelTexto(texto)) {
        if (*d != date()) {
            setDate(*d);
        } else {
            caja->setText(textFromDateTime(dateTime()));
        }
        return true;
    }
    if (m_avisando) return false;
    m_avisando = true;
    // Shown again before the message, so the box never holds a date other than the one shown.
    const QDate anterior = date();
    caja->setText(textFromDateTime(dateTime()));
    msgBox(mensajeFechaInvalida(), vbExclamation + vbOKOnly);
    setDate(anterior);
    setFocus();
    selectAll();
    m_avisando = false;
    return false;
}

void CajaFecha::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A refused text keeps the user in the box: the Enter goes no further (no default
        // button of the window acts on a date the user did not give).
        if (!confirmarTexto()) {
            event->accept();
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (teclaDeTexto(event)) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void CajaFecha::focusOutEvent(QFocusEvent* event) {
    if (!m_avisando) confirmarTexto();
    QDateEdit::focusOutEvent(event);
}

// Tab leaves the box, as in every other box of a window.
bool CajaFecha::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

}  // namespace corv::ui
