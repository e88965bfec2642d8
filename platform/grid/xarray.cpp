#include "platform/grid/xarray.h"

#include "platform/core/error.h"

namespace corv::grid {

namespace {
constexpr int kSubscriptOutOfRange = 9;
Error outOfRange() { return Error(kSubscriptOutOfRange, QStringLiteral("El subíndice está fuera del intervalo.")); }
}  // namespace

void XArray::redim(int rowLower, int rowUpper, int colLower, int colUpper, bool preserve) {
    const int rows = std::max(0, rowUpper - rowLower + 1);
    const int cols = std::max(0, colUpper - colLower + 1);
    QVector<QVariant> values(qsizetype(rows) * cols);
    if (preserve) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int oldR = rowLower + r - rowLower_, oldC = colLower + c - colLower_;
                if (oldR >= 0 && oldR < rows_ && oldC >= 0 && oldC < cols_)
                    values[r * cols + c] = values_[oldR * cols_ + oldC];
            }
    }
    rowLower_ = rowLower;
    colLower_ = colLower;
    rows_ = rows;
    cols_ = cols;
    values_ = std::move(values);
}

int XArray::lowerBound(int dim) const {
    if (dim != 1 && dim != 2) throw outOfRange();
    return dim == 1 ? rowLower_ : colLower_;
}

int XArray::upperBound(int dim) const { return lowerBound(dim) + count(dim) - 1; }

int XArray::count(int dim) const {
    if (dim != 1 && dim != 2) throw outOfRange();
    return dim == 1 ? rows_ : cols_;
}

int XArray::at(int row, int col) const {
    const int r = row - rowLower_, c = col - colLower_;
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) throw outOfRange();
    return r * cols_ + c;
}

const QVariant& XArray::value(int row, int col) const { return values_[at(row, col)]; }

void XArray::setValue(int row, int col, const QVariant& value) { values_[at(row, col)] = value; }

void XArray::insertRows(int row, int count) {
    const int r = row - rowLower_;
    if (r < 0 || r > rows_ || count < 0) throw outOfRange();
    values_.insert(qsizetype(r) * cols_, qsizetype(count) * cols_, QVariant());
    rows_ += count;
}

void XArray::deleteRows(int row, int count) {
    const int r = row - rowLower_;
    if (r < 0 || count < 0 || r + count > rows_) throw outOfRange();
    values_.remove(qsizetype(r) * cols_, qsizetype(count) * cols_);
    rows_ -= count;
}

}  // namespace corv::grid
