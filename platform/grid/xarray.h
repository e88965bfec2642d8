#pragma once
// A two-dimensional array of values with free lower bounds, the in-memory store that a
// grid can show and edit instead of a table (lists of read tags, the calves of a birth,
// the measurement grid of the animal card). Dimension 1 is the rows, 2 the columns.
#include <QVariant>
#include <QVector>

namespace corv::grid {

class XArray {
public:
    XArray() = default;  // no rows and no columns (bounds 0 to -1)
    XArray(int rowLower, int rowUpper, int colLower, int colUpper) { redim(rowLower, rowUpper, colLower, colUpper); }

    // New bounds. Without preserve every value is cleared; with it the values whose row
    // and column stay inside the new bounds are kept. An upper bound below its lower
    // bound leaves that dimension empty.
    void redim(int rowLower, int rowUpper, int colLower, int colUpper, bool preserve = false);
    void clear() { redim(0, -1, 0, -1); }

    int lowerBound(int dim) const;  // 9 for a dimension other than 1 or 2
    int upperBound(int dim) const;
    int count(int dim) const;
    int rowCount() const { return rows_; }
    int columnCount() const { return cols_; }

    // Out of bounds: 9 (subscript out of range).
    const QVariant& value(int row, int col) const;
    void setValue(int row, int col, const QVariant& value);

    // Rows inserted before `row` (which may be upperBound(1) + 1 to append); every later
    // row moves down. Deleting moves later rows up. The upper bound follows.
    void insertRows(int row, int count = 1);
    void deleteRows(int row, int count = 1);

private:
    int at(int row, int col) const;
    int rowLower_ = 0, colLower_ = 0, rows_ = 0, cols_ = 0;
    QVector<QVariant> values_;  // row-major
};

}  // namespace corv::grid
