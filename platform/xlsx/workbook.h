#pragma once
// The program's one spreadsheet writer: new .xlsx workbooks (Office Open XML) over
// libxlsxwriter. It writes new workbooks only; an existing workbook is never opened
// or changed, it is replaced as a whole when close() succeeds.
//
// Rows and columns are counted from 1, as the spreadsheet shows them (A1 is 1, 1).
// Failures throw corv::Error: 75 when the file cannot be written, 6 beyond the sheet's
// last row or column, 5 for an invalid or repeated sheet name.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace corv::xlsx {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxTextLength = 32767;  // characters a cell can hold
inline constexpr int kPathError = 75;         // path or file access error

struct Properties {
    QString title;
    QString subject;
    QString author;
};

class Workbook;

class Sheet {
public:
    const QString& name() const { return name_; }

    void writeText(int row, int column, const QString& text);
    void writeNumber(int row, int column, double value);
    void writeDate(int row, int column, const QDate& date);            // shown dd/mm/yyyy
    void writeDateTime(int row, int column, const QDateTime& dateTime); // dd/mm/yyyy hh:mm:ss
    // By type: numbers and booleans as numbers (true = -1, as stored), QDate/QDateTime as
    // dates, anything else as text; a null (invalid) value leaves the cell empty.
    void writeValue(int row, int column, const QVariant& value);
    // Width in characters of the default font.
    void setColumnWidth(int column, double width);

private:
    friend class Workbook;
    Sheet(Workbook* book, lxw_worksheet* ws, QString name) : book_(book), ws_(ws), name_(std::move(name)) {}
    void check(int row, int column) const;

    Workbook* book_;
    lxw_worksheet* ws_;
    QString name_;
};

class Workbook {
public:
    // A workbook to be written at `path` by close(). Nothing touches the file before.
    explicit Workbook(const QString& path);
    // Without close() nothing is written and a file already at the path stays as it was.
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Sheet& addSheet(const QString& name);
    Sheet& sheet(int index);  // 0-based, in the order added
    int sheetCount() const;
    void setProperties(const Properties& properties);

    // Writes the workbook beside the target and then moves it into place, so a failed
    // write leaves any file already at the path untouched.
    void close();
    bool closed() const;
    const QString& path() const;

private:
    friend class Sheet;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace corv::xlsx
