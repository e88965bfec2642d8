#pragma once
#include <QString>

namespace corv::web {

// The project's one escaper for text written into a page: & < > " ' become entities,
// so the result is safe both as element text and inside a quoted attribute.
QString escapeHtml(const QString& text);

}  // namespace corv::web
