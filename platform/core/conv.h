#pragma once
// Conversions between numbers, dates and text.
//
// Inside the program every number is written and read with "." as the decimal point
// and "," as the thousands separator, whatever the machine's locale says; nothing here
// consults QLocale::system() or the C locale. Dates are shown and typed as
// "dd/mm/yyyy" and stored as ISO text ("yyyy-MM-dd", date-times "yyyy-MM-dd HH:mm:ss").
//
// Failing conversions throw corv::Error with the classic run-time numbers:
// 6 "Desbordamiento", 13 "No coinciden los tipos", 94 "Uso no válido de Null".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace corv::conv {

// ---- Reading numbers -------------------------------------------------------------

// True when the text converts strictly (see parseNumber): blanks around, a sign ("+"/"-"
// before or after the number, or parentheses for a negative one), a "$" sign, digits
// with "," thousands separators, one ".", an exponent ("1e5", "2D3"), or a "&H"/"&O"
// hexadecimal/octal literal. Empty, blank-only and overflowing texts are not numeric.
bool isNumeric(const QString& text);

// The leading number of the text, like BASIC's Val: blanks, tabs and line feeds are
// ignored anywhere; reading stops at the first character that cannot continue the
// number (so the comma stops it: "1,5" gives 1); "&H"/"&O" read hexadecimal/octal
// (values up to 16 bits are taken as signed 16-bit, up to 32 bits as signed 32-bit:
// "&HFFFF" gives -1). No number gives 0. Throws 6 when the number exceeds a double.
double val(const QString& text);

// Strict conversion (CDbl) with the grammar of isNumeric. The thousands commas are
// skipped wherever they stand after a digit of the integer part, as the platform did:
// "1,5" converts to 15, not 1.5. nullopt on anything else (also on overflow).
std::optional<double> parseNumber(const QString& text);
double toDouble(const QString& text, bool* ok = nullptr);  // 0 when not numeric

// Strict conversions of a value (numbers, bool true = -1, numeric text, dates as their
// serial day number). NULL (invalid QVariant) throws 94, text that is not a number or
// another type throws 13, a value outside the target range throws 6. Integer results
// round a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double toNumber(const QVariant& value);     // CDbl
qint16 toShortInt(const QVariant& value);   // CInt: -32768..32767
qint32 toInt(const QVariant& value);        // CLng: 32-bit
qint64 toLong(const QVariant& value);       // 64-bit

// Rounding to a number of decimals on the value's 15-significant-digit decimal form,
// so 2.345 is treated as the decimal 2.345 and not as its binary neighbour.
double roundHalfEven(double value, int decimals = 0);  // Round(): 0.125 -> 0.12
double roundHalfAway(double value, int decimals = 0);  // what the patterns do: 0.125 -> 0.13

// ---- Writing numbers -------------------------------------------------------------

// The plain number text (CStr, Str without its leading blank): at most 15 significant
// digits, no trailing zeros, no thousands separator, no "." for a whole number, "-" for
// negatives, and the exponent form for magnitudes from 1E+15 up or below 1E-04
// ("1E+20", "1.5E-07").
QString numberToText(double value);

// A number through a pattern of the classic Format language.
// Named patterns (any letter case): "General Number" (= numberToText), "Currency"
// ("$1,234.50"), "Standard" ("1,234.50"), "Fixed" ("1234.50"), "Percent" ("12.50%"),
// "Scientific" ("1.23E+03"). An empty pattern gives numberToText.
// Digit patterns: "0" always prints a digit; "#" prints a digit only where the number
// has one (a zero under "#" alone prints nothing); the first "." is the decimal point
// and is always written, even with no digit after it; "," between digit placeholders
// left of the point groups thousands; commas right after the last integer placeholder
// divide by 1000 each; "%" multiplies by 100; "E+0"/"E-0" give an exponent; "\x" and
// "quoted" text are literals, as is any other character; up to three sections
// "positive;negative;zero". Shown decimals round half away from zero; every digit of
// the integer part is printed even beyond the placeholders; a negative number gets a
// leading "-" (also when it rounds to zero) unless a negative section is given.
// "#.###" is therefore NOT a thousands pattern: "." is the decimal point there, as the
// daily-gain columns that use it expect (0.5 -> ".5", 2 -> "2.", 1.23456 -> "1.235").
QString format(double value, const QString& pattern);

// Format for any value: NULL gives "", dates and date-times go through formatDateTime,
// numbers (and numeric text) through format, other text comes back unchanged.
QString formatValue(const QVariant& value, const QString& pattern);

// ---- Dates -----------------------------------------------------------------------

// Typed dates: "dd/mm/yyyy", "d/m/yyyy", "dd/mm/yy" (also with "-" or "."),
// "yyyy-MM-dd", "yyyy/mm/dd", and forms with a month name: "dd-MMM-yyyy",
// "dd-MMM-yy", "d/mmm/yyyy", "MMM-dd-yyyy", "yyyy-MMM-dd", "17 de diciembre de 2026"
// (Spanish names and abbreviations, "sept"/"setiembre" too, any case, optional dot;
// English names as well). Two-digit years 00-29 are 2000s, 30-99 1900s. An optional
// time "H:mm[:ss]" with optional AM/PM ("a. m."/"p. m." too) may follow the date, and
// ISO "T" between them is accepted. Days that do not exist (31/02/2020) give nullopt.
std::optional<QDate> parseDate(const QString& text);
std::optional<QDateTime> parseDateTime(const QString& text);  // time 00:00 when absent

// A date or date-time through the classic Format date language (letters in any case):
// d dd (day), ddd dddd ("jue", "jueves"), ddddd (short date), dddddd (long date),
// m mm (month, or minute right after an hour or right before seconds), mmm mmmm
// ("dic", "diciembre"), y (day of year), yy yyyy, h hh (12-hour when an AM/PM marker
// is present), n nn (minute), s ss, w (weekday, 1 = Sunday), q (quarter),
// "AM/PM" "am/pm" "A/P" "a/p" "AMPM"; "\x" and "quoted" literals; anything else is
// written as it is. Named: "Short date" ("17/12/2026"), "Medium date" ("17-dic-26"),
// "Long date" ("jueves, 17 de diciembre de 2026"), "General date" (short date plus
// " HH:mm:ss" when the time is not midnight), "Long time" ("HH:mm:ss"),
// "Medium time" ("hh:mm AM/PM"), "Short time" ("HH:mm"). Invalid dates give "".
QString formatDate(const QDate& date, const QString& pattern);
QString formatDateTime(const QDateTime& dateTime, const QString& pattern);

// Storage form.
QString isoDate(const QDate& date);              // "yyyy-MM-dd"; "" when invalid
QString isoDateTime(const QDateTime& dateTime);  // "yyyy-MM-dd HH:mm:ss"; "" when invalid
// Strict ISO reading: "yyyy-MM-dd", optionally followed by " HH:mm[:ss[.zzz]]" or "T...".
std::optional<QDate> fromIso(const QString& text);
std::optional<QDateTime> fromIsoDateTime(const QString& text);
QVariant dateToDb(const QDate& date);              // ISO text; NULL when invalid
// A date as a column gives it back: a date or date-time value, ISO text (a time part does
// not count) or "dd/mm/yyyy" text. NULL and blank text give no date; other text throws 13,
// or gives no date when not strict.
QDate dateFromDb(const QVariant& value, bool strict = true);
// The same as an instant at its stored time (midnight for a date); NULL throws 94.
QDateTime dateTimeFromDb(const QVariant& value);
QVariant dateTimeToDb(const QDateTime& dateTime);  // ISO text; NULL when invalid

// Serial day numbers of the classic date type: days since 30/12/1899, the fraction
// being the time of day (dates before that day keep the fraction positive: -1.25 is
// 29/12/1899 06:00).
double toSerial(const QDateTime& dateTime);
QDateTime fromSerial(double serial);

// ---- Ages ------------------------------------------------------------------------

inline constexpr double kDaysPerMonth = 30.416;  // the program's month, for every age

int daysBetween(const QDate& from, const QDate& to);  // to - from; throws 94 if invalid
double ageInMonths(const QDate& birth, const QDate& at);  // days / 30.416
int ageInWholeMonths(const QDate& birth, const QDate& at);  // floor of ageInMonths

// Spanish names: month 1..12, dayOfWeek as QDate::dayOfWeek (1 = lunes .. 7 = domingo).
// Out of range gives "".
QString monthName(int month, bool abbreviated = false);
QString weekdayName(int dayOfWeek, bool abbreviated = false);

}  // namespace corv::conv
