#pragma once
// Notes (Anotacion.Texto) are stored as RTF. Qt has no RTF codec, so this is a small
// reader and writer covering what the note editor uses: fonts, sizes, bold, italic,
// underline, colour, paragraphs, line breaks, tabs and any Unicode character.
#include <QString>

class QTextDocument;

namespace corv::rtf {

// RTF 1 text of the document (cp1252 header, \uN escapes for anything non-ASCII).
QString escribir(const QTextDocument& doc);

// Replaces the document's contents with the RTF. Text that is not RTF (older notes)
// is loaded as plain text. Never throws on malformed input: whatever can be read is kept.
void leer(const QString& rtf, QTextDocument& doc);

// Plain text of an RTF note (paragraphs separated by '\n').
QString textoPlano(const QString& rtf);

}  // namespace corv::rtf
